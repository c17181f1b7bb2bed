// Reads one LookupTable image element of an assembly file.
#include "assembly_lookup_table_xml.h"

// Reads the id, version and file name of one LookupTable element from its attributes at each call.
CAssemblyLookupTableXML::CAssemblyLookupTableXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CAssemblyLookupTableXML::GetID() const {
    // Keeps the low 8 bits only; checkContents tests the range at load.
    return static_cast<unsigned char>(Number(m_element, "id"));
}

CVersion CAssemblyLookupTableXML::GetVersion() const {
    return Version(m_element, "version");
}

QString CAssemblyLookupTableXML::GetFilename() const {
    return Text(m_element, "filename");
}
