// One lookup table of an FPGA: where it lives and the version read from the module.
#include "lookup_table_data.h"

#include "module_type_lookup_table_xml_if.h"

void CLookupTableData::LoadDefinitions(const CModuleTypeLookupTableXMLIF& reader) {
    m_lutID = reader.GetID();
    m_name = reader.GetName();
    m_deviceID = reader.GetDeviceID();
    m_startAddress = reader.GetStartAddr();
    m_length = reader.GetByteCount();
}
