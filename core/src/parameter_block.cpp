// One configuration block of an FPGA, with the model attached to it (not owned).
#include "parameter_block.h"

#include "module_type_block_xml_if.h"

void CParameterBlock::LoadDefinitions(const CModuleTypeBlockXMLIF& reader) {
    m_blockID = reader.GetID();
    m_name = reader.GetName();
    m_start = reader.GetStartAddr();
    m_length = reader.GetByteCount();
}

void CParameterBlock::StreamOut(QByteArray& out) const {
    out.append(static_cast<char>(m_blockID));
    out.append(static_cast<char>(m_start >> 8));
    out.append(static_cast<char>(m_start & 0xFF));
    out.append(static_cast<char>(m_length >> 8));
    out.append(static_cast<char>(m_length & 0xFF));
}
