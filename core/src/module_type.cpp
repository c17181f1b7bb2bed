// Description of the connected module, and the catalogue's name tables.
#include "module_type.h"

#include "comm_protocol.h"
#include "config_block_if.h"
#include "module_type_fpga_xml_if.h"
#include "module_type_xml_if.h"
#include "protocol_codes.h"

#include <QCoreApplication>
#include <QList>

#define DALVOR_NAME_ROW(id, name)                                                                  \
    { id, QCoreApplication::translate("CModuleType", name), name }

// Built at start-up after the (constant) null version: interfaces first, then module types.
const CModuleType::InterfaceIDName CModuleType::_InterfaceIDNames[kInterfaceCount] = {
    DALVOR_NAME_ROW(kInterfaceI2C, "I2C"),
    DALVOR_NAME_ROW(kInterfaceSPIControl, "SPI Control"),
    DALVOR_NAME_ROW(kInterfaceSPIConfig, "SPI Config"),
    DALVOR_NAME_ROW(kInterfaceJTAG, "JTAG"),
};

const CModuleType::ModuleTypeIDName CModuleType::_moduleTypeIDNames[kModuleTypeCount] = {
    DALVOR_NAME_ROW(kModuleUnknown, "Unknown"),
    DALVOR_NAME_ROW(kModuleVog3G, "VOG-3G"),
    DALVOR_NAME_ROW(kModuleWem2, "WEM2"),
    DALVOR_NAME_ROW(kModuleVog3D, "VOG-3D"),
    DALVOR_NAME_ROW(kModuleQum, "QUM"),
    DALVOR_NAME_ROW(kModuleZun, "TYV"),
    DALVOR_NAME_ROW(kModuleVog4k, "VOG-4K"),
    DALVOR_NAME_ROW(kModulePavor, "PAVOR"),
    DALVOR_NAME_ROW(kModuleQ6Digital, "Q6DIGITL"),
    DALVOR_NAME_ROW(kModuleQ6Analog, "Q6ANALOG"),
    DALVOR_NAME_ROW(kModulePyxPlus, "PYX-PLUS"),
    DALVOR_NAME_ROW(kModuleVogPlus, "VOG-PLUS"),
    DALVOR_NAME_ROW(kModuleKavelo, "KAVELO"),
    DALVOR_NAME_ROW(kModule3gQxA, "3G-QXA"),
    DALVOR_NAME_ROW(kModuleTyvDp, "TYV-DP"),
    DALVOR_NAME_ROW(kModule3gQx, "3G-QX"),
    DALVOR_NAME_ROW(kModulePyx4k, "PYX-4K"),
    DALVOR_NAME_ROW(kModuleQuenna, "QUENNA"),
    DALVOR_NAME_ROW(kModuleTyvDvi, "TYV-DVI"),
    DALVOR_NAME_ROW(kModuleTyvHdmi, "TYV-HDMI"),
    DALVOR_NAME_ROW(kModuleJvRSdi, "JV-R-SDI"),
    DALVOR_NAME_ROW(kModuleJvTSdi, "JV-T-SDI"),
    DALVOR_NAME_ROW(kModuleWem3, "WEM3"),
    DALVOR_NAME_ROW(kModuleVog4kPlus, "VOG-4K-P"),
    DALVOR_NAME_ROW(kModuleKv3gQx, "KV3GQX"),
    DALVOR_NAME_ROW(kModuleVogFiber, "VOG-FIBR"),
    DALVOR_NAME_ROW(kModulePyxFiber, "PYX-FIBR"),
    DALVOR_NAME_ROW(kModuleDidariva, "DIDARIVA"),
    DALVOR_NAME_ROW(kModuleDozudaz, "DOZUDAZ"),
    DALVOR_NAME_ROW(kModuleTyvSdi, "TYV-SDI"),
    DALVOR_NAME_ROW(kModuleMirdRxSdi, "ZUDERA-R"),
    DALVOR_NAME_ROW(kModuleTovo, "TOVO"),
    DALVOR_NAME_ROW(kModuleVog12G, "VOG-12G"),
    DALVOR_NAME_ROW(kModulePyx12G, "PYX-12G"),
    DALVOR_NAME_ROW(kModuleKv3gQxA, "KV3GQXA"),
    DALVOR_NAME_ROW(kModuleVoPyx12G, "VOPYX12G"),
    DALVOR_NAME_ROW(kModulePyx12GT2, "PYX12GT2"),
    DALVOR_NAME_ROW(kModuleDovrin, "DOVRIN"),
    DALVOR_NAME_ROW(kModule12gQxA, "12G-QXA"),
    DALVOR_NAME_ROW(kModuleTovoFull, "TOVOF"),
    DALVOR_NAME_ROW(kModuleSarn, "SARN"),
    DALVOR_NAME_ROW(kModule12gQx, "12G-QX"),
};

#undef DALVOR_NAME_ROW

// The catalogue files carry the plain names, so lookups compare with those; a translated
// display name would make a translated program misread its own catalogue.
ModuleTypeID CModuleType::GetModuleTypeID(QString name) {
    for (const ModuleTypeIDName& row : _moduleTypeIDNames) {
        if (name == QLatin1String(row.name))
            return row.id;
    }
    return kModuleUnknown;
}

InterfaceDefinition CModuleType::GetInterfaceID(QString name) {
    for (const InterfaceIDName& row : _InterfaceIDNames) {
        if (name == QLatin1String(row.name))
            return row.id;
    }
    return kInterfaceNone;
}

QString CModuleType::GetModuleTypeIDName(ModuleTypeID id) {
    const int index = static_cast<int>(id);
    if (index < 0 || index >= kModuleTypeCount)
        return QString();
    return QString::fromLatin1(_moduleTypeIDNames[index].name);
}

QString CModuleType::LoadModuleTypeDefinition(CModuleTypeXMLIF& reader, const QString& path) {
    m_fpgas.clear();
    if (!reader.load(QString(), path)) {
        const QString error = reader.TakeError();
        return error.isEmpty() ? QStringLiteral("not loaded") : error;
    }
    m_moduleType = reader.GetModuleTypeID();
    m_primaryFPGA = reader.GetPrimaryFPGA();
    m_typeIDAddress = reader.GetModuleTypeIDAddress();

    QList<CModuleTypeFPGAXMLIF*> fpgas;
    reader.GetListOfFPGAs(fpgas);
    for (const CModuleTypeFPGAXMLIF* fpgaReader : fpgas) {
        CFPGAInfo fpga;
        fpga.LoadDefinitions(*fpgaReader);
        m_fpgas[fpga.GetFPGAID()] = fpga; // a later FPGA of the same id wins
    }
    qDeleteAll(fpgas);
    return QString();
}

void CModuleType::ClearModuleTypeDefinition() {
    m_fpgas.clear();
}

bool CModuleType::AddConfigBlock(unsigned char fpgaId, unsigned char blockId,
                                 CConfigBlockIF& model) {
    CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    const bool attached = fpga != nullptr && fpga->AddConfigBlock(blockId, model);
    m_modelRefused = !attached;
    return attached;
}

void CModuleType::DetachConfigBlocks() {
    m_modelRefused = false;
    for (auto& entry : m_fpgas)
        entry.second.DetachConfigBlocks();
}

CModuleType CModuleType::WithoutModels() const {
    CModuleType copy(*this);
    copy.DetachConfigBlocks();
    return copy;
}

bool CModuleType::ReadAttachedBlocks(const std::function<bool(CConfigBlockIF&)>& read) {
    // Controls whose model is not attached would write nowhere.
    if (m_modelRefused)
        return false;
    const bool result = !m_fpgas.empty();
    // A module of type 0 has no model of its own: nothing to read.
    if (m_moduleType == kModuleUnknown)
        return result;
    for (auto& entry : m_fpgas) {
        if (!entry.second.ReadAttachedBlocks(read))
            return false;
    }
    return result;
}

void CModuleType::WriteAttachedBlocks(const std::function<void(CConfigBlockIF&)>& write) {
    for (auto& entry : m_fpgas)
        entry.second.WriteAttachedBlocks(write);
}

bool CModuleType::WriteAttachedBlock(unsigned char fpgaId, unsigned char blockId,
                                     const std::function<void(CConfigBlockIF&)>& write) {
    CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga != nullptr && fpga->WriteAttachedBlock(blockId, write);
}

// Module-information payload (reply to 0x81):
// [0] boot loader major, [1] boot loader minor, [2] control app major, [3] control app minor,
// [4] status: bit 7 status flag, bits 0-6 running application (0 boot loader, 1 control app).
unsigned int CModuleType::StreamIn(const unsigned char* data, unsigned int length) {
    // A short payload is never handed over; should one come, it is left whole, untaken.
    if (data == nullptr || length < 5)
        return 0;
    unsigned int taken = m_zevaZada.StreamIn(data, length);
    taken += m_cncApp.StreamIn(data + taken, length - taken);
    const unsigned char status = data[taken++];
    m_statusFlag = (status & 0x80) != 0;
    m_runningApplication = status & 0x7F;
    return taken;
}

// Configuration header (sent with 0x82):
// [0] FPGA count, then per FPGA in ascending id: FPGA id, block count, interface, device id,
// then per block in ascending id: block id, start (2 bytes, big-endian), length (2, BE).
void CModuleType::StreamOut(QByteArray& out) const {
    out.append(static_cast<char>(m_fpgas.size() & 0xFF));
    for (const auto& entry : m_fpgas)
        entry.second.StreamOut(out);
}

CFPGAInfo* CModuleType::GetFPGAInfo(unsigned char fpgaId) {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? nullptr : &it->second;
}

const CFPGAInfo* CModuleType::GetFPGAInfo(unsigned char fpgaId) const {
    const auto it = m_fpgas.find(fpgaId);
    return it == m_fpgas.end() ? nullptr : &it->second;
}

void CModuleType::GetFPGAIDList(std::vector<unsigned char>& ids) const {
    ids.clear();
    for (const auto& entry : m_fpgas)
        ids.push_back(entry.first);
}

QString CModuleType::GetFPGAName(unsigned char fpgaId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga == nullptr ? QString() : fpga->GetFpgaName();
}

InterfaceDefinition CModuleType::GetFPGAFirmwareInterface(unsigned char fpgaId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga == nullptr ? kInterfaceNone : fpga->GetFPGAFirmware()->GetInterface();
}

unsigned char CModuleType::GetFPGAFirmwareDeviceID(unsigned char fpgaId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga == nullptr ? 0 : fpga->GetFPGAFirmware()->GetDeviceID();
}

unsigned int CModuleType::GetFPGAFirmwareStartAddress(unsigned char fpgaId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga == nullptr ? 0 : fpga->GetFPGAFirmware()->GetStartAddress();
}

const CVersion* CModuleType::GetFPGAFirmwareVersion(unsigned char fpgaId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    return fpga == nullptr ? nullptr : fpga->GetVersion();
}

const CVersion* CModuleType::GetLUTFirmwareVersion(unsigned char fpgaId,
                                                   unsigned char lutId) const {
    const CFPGAInfo* fpga = GetFPGAInfo(fpgaId);
    const CLookupTableData* lut = fpga == nullptr ? nullptr : fpga->GetLUT(lutId);
    return lut == nullptr ? nullptr : lut->GetVersion();
}

void CModuleType::ClearActual() {
    m_moduleType = kModuleUnknown;
    m_zevaZada.SetVersion(CVersion::GetNullVersion());
    m_cncApp.SetVersion(CVersion::GetNullVersion());
    for (auto& entry : m_fpgas)
        *entry.second.GetVersion() = CVersion::GetNullVersion();
}

bool CModuleType::AddConfigBlock(CConfigBlockIF& model) {
    return AddConfigBlock(model.GetFPGAID(), model.GetBlockID(), model);
}

bool CModuleType::GetConfigDataFromModule(CCommProtocol& protocol) {
    return ReadAttachedBlocks(
        [&protocol](CConfigBlockIF& model) { return model.StreamIn(protocol) != 0; });
}

// Every attached block is written; false when any write failed.
bool CModuleType::PutConfigDataToModule(CCommProtocol& protocol) {
    bool written = true;
    WriteAttachedBlocks([&](CConfigBlockIF& model) {
        if (model.StreamOut(protocol) != kOK)
            written = false;
    });
    return written;
}

// False when the FPGA or block is missing or the model's write failed; true when written or
// when no model is attached.
bool CModuleType::PutConfigDataToModule(CCommProtocol& protocol, unsigned char fpgaId,
                                        unsigned char blockId) {
    bool written = true;
    const bool found = WriteAttachedBlock(fpgaId, blockId, [&](CConfigBlockIF& model) {
        written = model.StreamOut(protocol) == kOK;
    });
    return found && written;
}

bool CModuleType::PutConfigDataToModuleFPGA(CCommProtocol& protocol, unsigned char fpgaId,
                                            unsigned char blockId) {
    bool written = true;
    const bool found = WriteAttachedBlock(fpgaId, blockId, [&](CConfigBlockIF& model) {
        written = model.StreamOutFPGA(protocol) == kOK;
    });
    return found && written;
}

void CModuleType::Commit(CCommProtocol& protocol) {
    PutConfigDataToModule(protocol);
}

void CModuleType::Commit(CCommProtocol& protocol, unsigned char fpgaId, unsigned char blockId) {
    PutConfigDataToModule(protocol, fpgaId, blockId);
}

namespace {

void RestoreBlock(CCommProtocol& protocol, CConfigBlockIF& model) {
    protocol.RefreshFPGA(model.GetFPGAID(), model.GetBlockID());
    model.StreamIn(protocol);
}

} // namespace

void CModuleType::Restore(CCommProtocol& protocol) {
    WriteAttachedBlocks([&protocol](CConfigBlockIF& model) { RestoreBlock(protocol, model); });
}

void CModuleType::Restore(CCommProtocol& protocol, unsigned char fpgaId, unsigned char blockId) {
    WriteAttachedBlock(fpgaId, blockId,
                       [&protocol](CConfigBlockIF& model) { RestoreBlock(protocol, model); });
}
