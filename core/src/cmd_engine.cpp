// The command engine: connection, identity, images, blocks, registers and the command log.
#include "cmd_engine.h"

#include "app_if.h"
#include "assemblies.h"
#include "assemblies_xml_if.h"
#include "catalogue_file.h"
#include "config_block_if.h"
#include "module_type_xml_if.h"
#include "module_types.h"
#include "serial_if.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The announced size of a boot-loader or control-application image is 16 bits.
constexpr unsigned int kMaxProcessorImageSize = 0xFFFF;

// A module whose serial number was never written reports eight 0xFF bytes.
const QString& UnsetSerial() {
    static const QString unset = [] {
        unsigned char field[kSerialIDWidth];
        std::fill(std::begin(field), std::end(field), 0xFF);
        return CCommProtocol::DecodeTextField(field, kSerialIDWidth);
    }();
    return unset;
}

// Fixed lookup-table locations used when the catalogue is not consulted.
constexpr unsigned int kFixedLUTRegisterAddress = 0x80100;
constexpr unsigned int kFixedLUTStartMode0 = 0x60000;
constexpr unsigned int kFixedLUTStartMode2 = 0x70000;

} // namespace

CCmdEngine::ResultCode CCmdEngine::MapResult(int cmdResult, Mapping mapping) {
    const bool image = mapping == Mapping::kImage || mapping == Mapping::kFPGAImage;
    switch (cmdResult) {
    case kOK:
        return kSuccess;
    case kWriteFailed:
        return kPortWriteFailed;
    case kUnknownCommand:
    case kBadCmdByteCount:
    case kWrongResponse:
        return kBadModuleResponse;
    case kTimedOut:
        return kModuleTimedOut;
    case kPacketSizeOfZero:
        return image ? kBadModuleResponse : kCommandFailed;
    case kCannotAllocateMemory:
        return image ? kNoMemory : kCommandFailed;
    case kCannotReadFromStream:
    case kBadByteCountFromStream:
        return image ? kImageStreamError : kCommandFailed;
    case kOpAborted:
        return image ? kTransferAborted : kCommandFailed;
    case kBadInterface:
        return mapping == Mapping::kRegister ? kIllegalInterface : kCommandFailed;
    case kBadFPGAID:
        return mapping == Mapping::kFPGAImage ? kIllegalFPGA : kCommandFailed;
    case kJtagTdoMismatch:
        return mapping == Mapping::kFPGAImage ? kFPGATdoMismatch : kCommandFailed;
    case kJtagUnknownInstruction:
        return mapping == Mapping::kFPGAImage ? kFPGAUnknownInstruction : kCommandFailed;
    default:
        return kCommandFailed;
    }
}

CCmdEngine::CCmdEngine(CSerialIF* port, CErrorReportIF& reporter, CAppIF& app, ModuleTypeID type,
                       QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_reporter(reporter)
    , m_app(app)
    , m_protocol(*port, *this) {
    connect(&m_protocol, &CCommProtocol::CommandProtocol, this, &CCmdEngine::DebugCommandProtocol);
    m_types = std::make_unique<CModuleTypes>(m_app.GetResourcePath());
    m_types->FindTypes();
    ChangeModuleType(type, CVersion::GetNullVersion());
}

CCmdEngine::~CCmdEngine() {
    // The protocol refers to the port: stop its signal before the port goes.
    disconnect(&m_protocol, nullptr, this, nullptr);
    delete m_port;
    m_port = nullptr;
}

void CCmdEngine::SetProgress(float fraction) {
    m_progress.store(fraction);
}

float CCmdEngine::GetProgress() {
    return m_progress.load();
}

// ---------------------------------------------------------------------------------------------
// Module check and connection

CCmdEngine::ResultCode CCmdEngine::CheckModule() const {
    unsigned char version = 0;
    const CmdResultCode result = m_protocol.ReadProtocolVersion(version);
    if (result != kOK) {
        std::fprintf(stderr, "ReadProtocolVersion failed %d\n", static_cast<int>(result));
        return kUnknownDevice;
    }
    return version == 1 ? kSuccess : kProtocolMismatch;
}

bool CCmdEngine::IsModule() const {
    if (m_connected)
        return true;
    return CheckModule() != kUnknownDevice;
}

bool CCmdEngine::IsUnset(const QString& serial) {
    return serial == UnsetSerial();
}

CCmdEngine::ResultCode CCmdEngine::Connect(QString expectedSerial) {
    const ResultCode check = CheckModule();
    if (check != kSuccess)
        return check;

    unsigned char info[kModuleInfoPayloadLength] = {};
    if (m_protocol.ReadModuleInfo(info) != kOK)
        return kNoModuleInformation;
    m_module.StreamIn(info, kModuleInfoPayloadLength);

    m_configHeaderValid = false;
    m_connected = true;

    ResultCode result = kSuccess;
    if (m_module.IsCNCAppRunning()) {
        QString serial;
        m_protocol.ReadSerialID(serial);
        m_module.SetSerial(serial);
        if (!expectedSerial.isEmpty() && expectedSerial != serial && !IsUnset(serial))
            return kWrongModule;

        unsigned char major = 255;
        unsigned char minor = 255;
        m_protocol.ReadReleaseVersion(major, minor);
        m_module.SetReleaseVersion(major, minor);

        QString assembly;
        m_protocol.ReadBoardAssemblyID(assembly);
        m_module.SetBoardAssembly(assembly);

        ModuleTypeID type = kModuleUnknown;
        const CmdResultCode typeRead = m_protocol.ReadModuleTypeID(type);
        if (typeRead != kOK)
            return typeRead == kCannotAllocateMemory ? kNoMemory : MapResult(typeRead);

        if (type != kModuleUnknown && !m_types->IsModuleTypeIDInList(type)) {
            if (!m_app.IsManufacturingMode() && !m_app.IsDevelopmentMode()) {
                m_connected = false;
                return type >= kModuleTypeCount ? kBadModuleType : kTypeSupportNotInstalled;
            }
            type = kModuleUnknown;
        }
        // A module reporting type 0 is described as type 0 too, so that the previous
        // module's type and panel are not carried over to it.
        m_module.SetModuleTypeID(type);
        ChangeModuleType(type, CVersion(major, minor));

        QString name;
        m_protocol.ReadModuleName8(name);
        m_module.SetModuleName(name);

        ReadFPGAAndLUTVersions();
        result = GetConfigData();
    } else {
        m_module.SetModuleTypeID(kModuleUnknown);
        m_module.SetBoardAssembly(QString());
        m_module.SetModuleName(QString());
        m_module.SetReleaseVersion(0, 0);
        m_module.SetSerial(QString());
        ChangeModuleType(kModuleUnknown, CVersion::GetNullVersion());
    }

    m_app.NewConnection();
    return result;
}

void CCmdEngine::ChangeModuleType(ModuleTypeID type, const CVersion& release) {
    if (!m_types->IsModuleTypeIDInList(type))
        return;

    CAssemblies list;
    LoadAssemblyDefinitions(type, list);

    bool loaded = false;
    if (const CAssembly* assembly = list.GetAssembly(release)) {
        std::unique_ptr<CModuleTypeXMLIF> reader(m_app.GetModuleTypeXMLObject());
        if (reader) {
            // A name that is absolute or leads out of the resource folder is refused and
            // treated as a missing file.
            const QString path = ResolveCatalogueFile(m_app.GetResourcePath(),
                                                      assembly->GetModuleTypeFilename(), nullptr);
            if (!path.isEmpty()) {
                m_module.LoadModuleTypeDefinition(*reader, path);
                loaded = true;
            }
        }
    }
    // Without a description for this type nothing of the previous type may remain:
    // its FPGAs, blocks and the models attached to them.
    if (!loaded)
        m_module.ClearModuleTypeDefinition();

    m_module.SetModuleTypeID(type);
    m_app.ChangeModuleType();
}

void CCmdEngine::LoadAssemblyDefinitions(ModuleTypeID type, CAssemblies& list) {
    if (!m_types->IsModuleTypeIDInList(type))
        return;
    const QString file = m_types->GetPath(type) + tr("assembly.xml");
    std::unique_ptr<CAssembliesXMLIF> reader(m_app.GetAssembliesXMLObject());
    if (!reader)
        return;
    if (!reader->load(tr(""), file))
        reader->TakeError();
    list.LoadDefinitions(*reader);
}

bool CCmdEngine::AddConfigBlock(CConfigBlockIF& model) {
    return m_module.AddConfigBlock(model);
}

bool CCmdEngine::AddConfigBlock(CConfigBlockIF* model) {
    return model != nullptr && m_module.AddConfigBlock(*model);
}

CmdResultCode CCmdEngine::ReadFPGARevision(const CFPGAInfo& fpga, unsigned char& major,
                                           unsigned char& minor) {
    return m_protocol.ReadFPGAFirmwareRevision(fpga.GetInterfaceID(), fpga.GetDeviceID(),
                                               fpga.GetFPGAFirmware()->GetVersionStartAddress(),
                                               major, minor);
}

CmdResultCode CCmdEngine::ReadLUTRevision(const CFPGAInfo& fpga, unsigned char lutID,
                                          CLookupTableData& lut) {
    unsigned char major = 0;
    unsigned char minor = 0;
    const CmdResultCode read = m_protocol.ReadLUTFirmwareRevision(
        fpga.GetInterfaceID(), fpga.GetDeviceID(), lutID, lut.GetStartAddress() + 1, major, minor);
    if (read == kOK)
        lut.GetVersion()->SetVersion(major, minor);
    return read;
}

int CCmdEngine::ReadVersions() {
    int firstFailure = kOK;
    std::vector<unsigned char> fpgaIDs;
    m_module.GetFPGAIDList(fpgaIDs);
    for (unsigned char fpgaID : fpgaIDs) {
        CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
        if (!fpga)
            continue;
        unsigned char major = 0;
        unsigned char minor = 0;
        const CmdResultCode read = ReadFPGARevision(*fpga, major, minor);
        if (read != kOK)
            return firstFailure == kOK ? read : firstFailure;
        fpga->GetVersion()->SetVersion(major, minor);

        std::vector<unsigned char> lutIDs;
        fpga->GetLUTIDList(lutIDs);
        for (unsigned char lutID : lutIDs) {
            CLookupTableData* lut = fpga->GetLUT(lutID);
            if (!lut)
                continue;
            const CmdResultCode lutRead = ReadLUTRevision(*fpga, lutID, *lut);
            if (lutRead != kOK && firstFailure == kOK)
                firstFailure = lutRead;
        }
    }
    return firstFailure;
}

void CCmdEngine::ReadFPGAAndLUTVersions() {
    ReadVersions();
}

CCmdEngine::ResultCode CCmdEngine::GetConfigData() {
    const bool valid = m_module.GetConfigDataFromModule(m_protocol);
    m_configHeaderValid = valid;
    return valid ? kSuccess : kDataConfigDisabled;
}

void CCmdEngine::Disconnect() {
    m_app.DisConnection();
    if (m_port)
        m_port->CloseSerialPort();
    m_connected = false;
}

ModuleTypeID CCmdEngine::GetModuleTypeID() const {
    return m_module.GetModuleTypeID();
}

// ---------------------------------------------------------------------------------------------
// Identity

CCmdEngine::ResultCode CCmdEngine::SetModuleType(ModuleTypeID type, const CVersion& release) {
    if (!m_module.IsCNCAppRunning())
        return kApplicationNotRunning;

    const CmdResultCode written = m_protocol.WriteModuleTypeID(type);
    if (written != kOK)
        return MapResult(written);

    // Every later step runs whatever the one before gave; the first failure is the result.
    ResultCode result = SetReleaseVersion(release.GetMajorVersion(), release.GetMinorVersion());
    m_module.SetModuleTypeID(type);
    ChangeModuleType(type, release);

    unsigned char info[kModuleInfoPayloadLength] = {};
    if (m_protocol.ReadModuleInfo(info) != kOK)
        return kNoModuleInformation;
    m_module.StreamIn(info, kModuleInfoPayloadLength);

    const ResultCode header = InitConfigStorage();
    if (result == kSuccess)
        result = header;
    const int versions = ReadVersions();
    if (result == kSuccess)
        result = MapResult(versions);
    const int blocks = WriteAllBlocks();
    if (result == kSuccess)
        result = MapResult(blocks);
    return result;
}

CCmdEngine::ResultCode CCmdEngine::SetReleaseVersion(unsigned char major, unsigned char minor) {
    const CmdResultCode result = m_protocol.WriteReleaseVersion(major, minor);
    if (result == kOK)
        m_module.SetReleaseVersion(major, minor);
    return MapResult(result);
}

bool CCmdEngine::UsesLongModuleName() const {
    const CVersion* app = m_module.GetCNCAppVersion();
    const double v = app->GetMajorVersion() + app->GetMinorVersion() / 100.0;
    return v > 0.39 && v < 1.0;
}

CCmdEngine::ResultCode CCmdEngine::SetModuleName(QString name) {
    m_module.SetModuleName(name);
    return MapResult(UsesLongModuleName() ? m_protocol.WriteModuleName16(name)
                                          : m_protocol.WriteModuleName8(name));
}

CCmdEngine::ResultCode CCmdEngine::GetModuleName(QString& name) const {
    return MapResult(UsesLongModuleName() ? m_protocol.ReadModuleName16(name)
                                          : m_protocol.ReadModuleName8(name));
}

CCmdEngine::ResultCode CCmdEngine::UpdateModuleName() {
    QString name;
    const ResultCode result = GetModuleName(name);
    if (result == kSuccess)
        m_module.SetModuleName(name);
    return result;
}

CCmdEngine::ResultCode CCmdEngine::SetBoardAssemblyID(QString id) {
    m_module.SetBoardAssembly(id);
    return MapResult(m_protocol.WriteBoardAssemblyID(id));
}

CCmdEngine::ResultCode CCmdEngine::SetSerialID(QString serial) {
    m_module.SetSerial(serial);
    return MapResult(m_protocol.WriteSerialID(serial));
}

CCmdEngine::ResultCode CCmdEngine::GetSerialID(QString& serial) const {
    return MapResult(m_protocol.ReadSerialID(serial));
}

CCmdEngine::ResultCode CCmdEngine::InitConfigStorage() {
    QByteArray header;
    m_module.StreamOut(header);
    return MapResult(m_protocol.WriteModuleInfo(header));
}

CCmdEngine::ResultCode CCmdEngine::ResetModule() {
    const CmdResultCode result = m_protocol.ResetModule();
    return result == kUnknownCommand ? kResetNotSupported : MapResult(result);
}

// ---------------------------------------------------------------------------------------------
// Images

CCmdEngine::ResultCode CCmdEngine::CNCAppFirmwareUpdate(std::istream& image, unsigned int size) {
    if (size > kMaxProcessorImageSize)
        return kImageTooLarge;
    return MapResult(m_protocol.CNCAppFirmwareUpdate(image, size), Mapping::kImage);
}

CCmdEngine::ResultCode CCmdEngine::ZevaZadaFirmwareUpdate(std::istream& image, unsigned int size) {
    if (size > kMaxProcessorImageSize)
        return kImageTooLarge;
    return MapResult(m_protocol.ZevaZadaFirmwareUpdate(image, size), Mapping::kImage);
}

CCmdEngine::ResultCode CCmdEngine::FPGAFirmwareUpdate(unsigned char fpgaID, std::istream& image,
                                                      unsigned int size,
                                                      unsigned short packetSize) {
    CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
    // An FPGA, or firmware location, that the description lacks would be flashed at
    // interface 0xFF, address 0: refuse it instead.
    if (!fpga || !IsLegalInterface(fpga->GetFPGAFirmware()->GetInterface()))
        return kIllegalFPGA;

    const CFPGAFirmware* firmware = fpga->GetFPGAFirmware();
    const CmdResultCode sent =
        m_protocol.FPGAFirmwareUpdate(firmware->GetInterface(), firmware->GetDeviceID(),
                                      firmware->GetStartAddress(), image, size, packetSize);
    if (sent != kOK)
        return MapResult(sent, Mapping::kFPGAImage);

    unsigned char major = 0;
    unsigned char minor = 0;
    if (ReadFPGARevision(*fpga, major, minor) == kOK)
        fpga->GetVersion()->SetVersion(major, minor);
    return kSuccess;
}

CCmdEngine::ResultCode CCmdEngine::LookupTableUpdate(unsigned char fpgaID, unsigned char lutID,
                                                     std::istream& image, unsigned int size,
                                                     bool useCatalogue, int mode) {
    if (!useCatalogue) {
        const unsigned int start = mode == 2 ? kFixedLUTStartMode2 : kFixedLUTStartMode0;
        return MapResult(m_protocol.LUTFirmwareUpdate(kInterfaceSPIControl, 0, 1,
                                                      kFixedLUTRegisterAddress, start, image, size),
                         Mapping::kImage);
    }

    CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
    if (!fpga || !IsLegalInterface(fpga->GetInterfaceID()))
        return kIllegalFPGA;
    CLookupTableData* lut = fpga->GetLUT(lutID);
    if (!lut)
        return kIllegalLUT;

    const CmdResultCode sent = m_protocol.LUTFirmwareUpdate(
        fpga->GetInterfaceID(), fpga->GetDeviceID(), lut->GetDeviceID(), fpga->GetLUTRegAddress(),
        lut->GetStartAddress(), image, size);
    if (sent != kOK)
        return MapResult(sent, Mapping::kImage);

    ReadLUTRevision(*fpga, lutID, *lut);
    return kSuccess;
}

void CCmdEngine::checkFPGAReleaseVersion() {
    ReadVersions();
}

unsigned char CCmdEngine::ReadFPGAVersion() {
    unsigned char sum = 0;
    std::vector<unsigned char> fpgaIDs;
    m_module.GetFPGAIDList(fpgaIDs);
    for (unsigned char fpgaID : fpgaIDs) {
        const CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
        if (!fpga)
            continue;
        unsigned char major = 0;
        unsigned char minor = 0;
        if (ReadFPGARevision(*fpga, major, minor) != kOK)
            break;
        sum = static_cast<unsigned char>(major + minor);
    }
    return sum;
}

// ---------------------------------------------------------------------------------------------
// Configuration blocks

bool CCmdEngine::Set(unsigned char fpgaID, unsigned char blockID) {
    return m_module.PutConfigDataToModule(m_protocol, fpgaID, blockID);
}

bool CCmdEngine::Flush(unsigned char fpgaID, unsigned char blockID) {
    return m_module.PutConfigDataToModule(m_protocol, fpgaID, blockID);
}

bool CCmdEngine::SetFPGA(unsigned char fpgaID, unsigned char blockID) {
    return m_module.PutConfigDataToModuleFPGA(m_protocol, fpgaID, blockID);
}

int CCmdEngine::WriteAllBlocks() {
    int firstFailure = kOK;
    m_module.WriteAttachedBlocks([&](CConfigBlockIF& model) {
        const int result = model.StreamOut(m_protocol);
        if (firstFailure == kOK)
            firstFailure = result;
    });
    return firstFailure;
}

// ---------------------------------------------------------------------------------------------
// Registers

CCmdEngine::ResultCode CCmdEngine::PeekDataBuffer(InterfaceDefinition iface, unsigned char device,
                                                  unsigned int address, unsigned char* buffer,
                                                  unsigned char count) {
    // The protocol refuses an interface outside 0 to 3 before sending (register mapping).
    return MapResult(m_protocol.ReadDeviceDataImmediate(iface, device, address, buffer, count),
                     Mapping::kRegister);
}

CCmdEngine::ResultCode CCmdEngine::PokeDataBuffer(InterfaceDefinition iface, unsigned char device,
                                                  unsigned int address, unsigned char* buffer,
                                                  unsigned char count) {
    return MapResult(m_protocol.WriteDeviceDataImmediate(iface, device, address, buffer, count),
                     Mapping::kRegister);
}

CCmdEngine::ResultCode CCmdEngine::PeekData(InterfaceDefinition iface, unsigned char device,
                                            unsigned int address, unsigned char& value) {
    return PeekDataBuffer(iface, device, address, &value, 1);
}

CCmdEngine::ResultCode CCmdEngine::PokeData(InterfaceDefinition iface, unsigned char device,
                                            unsigned int address, unsigned char value) {
    return PokeDataBuffer(iface, device, address, &value, 1);
}

// ---------------------------------------------------------------------------------------------
// Command log

void CCmdEngine::DebugCommandProtocol(const QString& html, const QString& text) {
    QMutexLocker lock(&m_logMutex);
    if (!m_collectLog)
        return;
    m_htmlLog += html;
    m_textLog += text;
}

void CCmdEngine::SetCollectLog(bool on) {
    QMutexLocker lock(&m_logMutex);
    m_collectLog = on;
}

void CCmdEngine::SetRefClock(long long msSinceEpoch) {
    m_protocol.SetRefClock(msSinceEpoch);
}

void CCmdEngine::ResetDebugString() {
    QMutexLocker lock(&m_logMutex);
    m_htmlLog.clear();
    m_textLog.clear();
}

QString CCmdEngine::GetDebugString() const {
    QMutexLocker lock(&m_logMutex);
    return m_htmlLog;
}

QString CCmdEngine::GetDebugStringTxt() const {
    QMutexLocker lock(&m_logMutex);
    return m_textLog;
}
