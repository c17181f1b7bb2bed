// One lookup-table image of a released build: its version and file.
#include "assembly_lookup_table.h"

#include "assembly_lookup_table_xml_if.h"

void CAssemblyLookupTable::LoadDefinitions(const CAssemblyLookupTableXMLIF& reader) {
    m_version = reader.GetVersion();
    m_filename = reader.GetFilename();
}
