// Reads one FPGA image element of an assembly file.
#include "assembly_fpga_xml.h"

#include "assembly_lookup_table_xml.h"

#include <QDomNodeList>

CAssemblyFPGAXML::CAssemblyFPGAXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CAssemblyFPGAXML::GetID() const {
    return static_cast<unsigned char>(Number(m_element, "id"));
}

CVersion CAssemblyFPGAXML::GetVersion() const {
    return Version(m_element, "version");
}

QString CAssemblyFPGAXML::GetFilename() const {
    return Text(m_element, "filename");
}

void CAssemblyFPGAXML::GetListOfLookupTables(QList<CAssemblyLookupTableXMLIF*>& list) const {
    if (m_element.isNull())
        return;
    const QDomNodeList nodes = m_element.elementsByTagName(QStringLiteral("LookupTable"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.item(i).toElement();
        if (!element.isNull())
            list.append(new CAssemblyLookupTableXML(element));
    }
}
