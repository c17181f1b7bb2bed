// Reads one FPGA image element of an assembly file.
#include "assembly_fpga_xml.h"

#include "assembly_lookup_table_xml.h"

// Turns one FPGA element into typed values on demand, reading the attribute again at each call.
CAssemblyFPGAXML::CAssemblyFPGAXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CAssemblyFPGAXML::GetID() const {
    // The cast would cut 257 to 1; CAssembliesXML::checkContents tests ids against kMax8Bit when
    // the file loads.
    return static_cast<unsigned char>(Number(m_element, "id"));
}

CVersion CAssemblyFPGAXML::GetVersion() const {
    return Version(m_element, "version");
}

QString CAssemblyFPGAXML::GetFilename() const {
    return Text(m_element, "filename");
}

void CAssemblyFPGAXML::GetListOfLookupTables(QList<CAssemblyLookupTableXMLIF*>& list) const {
    AppendReaders<CAssemblyLookupTableXML>(m_element, QStringLiteral("LookupTable"), list);
}
