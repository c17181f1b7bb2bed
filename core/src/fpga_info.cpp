// One FPGA of a module: its bus and device, firmware location, configuration blocks and LUTs.
#include "fpga_info.h"

#include "module_type_block_xml_if.h"
#include "module_type_fpga_xml_if.h"
#include "module_type_lookup_table_xml_if.h"

#include <QList>

void CFPGAInfo::LoadDefinitions(const CModuleTypeFPGAXMLIF& reader) {
    m_fpgaID = reader.GetID();
    m_name = reader.GetName();
    m_interface = reader.GetFPGAInterfaceID();
    m_deviceID = reader.GetFPGADeviceID();
    m_lutRegAddress = reader.GetLUTRegAddress();
    m_firmware.LoadDefinitions(reader);

    QList<CModuleTypeBlockXMLIF*> blocks;
    reader.GetListOfBlocks(blocks);
    for (const CModuleTypeBlockXMLIF* blockReader : blocks) {
        CParameterBlock block;
        block.LoadDefinitions(*blockReader);
        m_blocks[block.GetBlockID()] = block; // a later block of the same id wins
    }
    qDeleteAll(blocks);

    QList<CModuleTypeLookupTableXMLIF*> luts;
    reader.GetListOfLookupTables(luts);
    for (const CModuleTypeLookupTableXMLIF* lutReader : luts) {
        CLookupTableData lut;
        lut.LoadDefinitions(*lutReader);
        m_luts[lut.GetLUTID()] = lut;
    }
    qDeleteAll(luts);
}

const CParameterBlock* CFPGAInfo::GetConfigBlock(unsigned char blockId) const {
    const auto it = m_blocks.find(blockId);
    return it == m_blocks.end() ? nullptr : &it->second;
}

CLookupTableData* CFPGAInfo::GetLUT(unsigned char lutId) {
    const auto it = m_luts.find(lutId);
    return it == m_luts.end() ? nullptr : &it->second;
}

const CLookupTableData* CFPGAInfo::GetLUT(unsigned char lutId) const {
    const auto it = m_luts.find(lutId);
    return it == m_luts.end() ? nullptr : &it->second;
}

void CFPGAInfo::GetLUTIDList(std::vector<unsigned char>& ids) const {
    ids.clear();
    for (const auto& entry : m_luts)
        ids.push_back(entry.first);
}

void CFPGAInfo::GetBlockIDList(std::vector<unsigned char>& ids) const {
    ids.clear();
    for (const auto& entry : m_blocks)
        ids.push_back(entry.first);
}

bool CFPGAInfo::AddConfigBlock(unsigned char blockId, CConfigBlockIF& model) {
    const auto it = m_blocks.find(blockId);
    if (it == m_blocks.end())
        return false;
    it->second.AddConfigBlock(model);
    return true;
}

void CFPGAInfo::DetachConfigBlocks() {
    for (auto& entry : m_blocks)
        entry.second.DetachConfigBlock();
}

bool CFPGAInfo::ReadAttachedBlocks(const std::function<bool(CConfigBlockIF&)>& read) {
    for (auto& entry : m_blocks) {
        CConfigBlockIF* model = entry.second.GetConfigBlock();
        if (model != nullptr && !read(*model))
            return false;
    }
    return true;
}

void CFPGAInfo::WriteAttachedBlocks(const std::function<void(CConfigBlockIF&)>& write) {
    for (auto& entry : m_blocks) {
        if (CConfigBlockIF* model = entry.second.GetConfigBlock())
            write(*model);
    }
}

bool CFPGAInfo::WriteAttachedBlock(unsigned char blockId,
                                   const std::function<void(CConfigBlockIF&)>& write) {
    const auto it = m_blocks.find(blockId);
    if (it == m_blocks.end())
        return false;
    if (CConfigBlockIF* model = it->second.GetConfigBlock())
        write(*model);
    return true;
}

void CFPGAInfo::StreamOut(QByteArray& out) const {
    out.append(static_cast<char>(m_fpgaID));
    out.append(static_cast<char>(m_blocks.size() & 0xFF));
    out.append(static_cast<char>(static_cast<int>(m_interface) & 0xFF));
    out.append(static_cast<char>(m_deviceID));
    for (const auto& entry : m_blocks)
        entry.second.StreamOut(out);
}
