// Reads one FPGA image element of an assembly file.
#include "assembly_fpga_xml.h"

#include "assembly_lookup_table_xml.h"

#include <QDomNodeList>

CAssemblyFPGAXML::CAssemblyFPGAXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CAssemblyFPGAXML::GetID() const {
    int value = 0;
    getValue(m_element, QStringLiteral("id"), value);
    return static_cast<unsigned char>(value);
}

CVersion CAssemblyFPGAXML::GetVersion() const {
    CVersion version;
    QString text;
    if (GetValue(m_element, QStringLiteral("version"), text))
        version.SetVersion(text);
    return version;
}

QString CAssemblyFPGAXML::GetFilename() const {
    QString name;
    GetValue(m_element, QStringLiteral("filename"), name);
    return name;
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
