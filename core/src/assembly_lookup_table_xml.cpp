// Reads one LookupTable image element of an assembly file.
#include "assembly_lookup_table_xml.h"

CAssemblyLookupTableXML::CAssemblyLookupTableXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CAssemblyLookupTableXML::GetID() const {
    int value = 0;
    getValue(m_element, QStringLiteral("id"), value);
    return static_cast<unsigned char>(value);
}

CVersion CAssemblyLookupTableXML::GetVersion() const {
    CVersion version;
    QString text;
    if (GetValue(m_element, QStringLiteral("version"), text))
        version.SetVersion(text);
    return version;
}

QString CAssemblyLookupTableXML::GetFilename() const {
    QString name;
    GetValue(m_element, QStringLiteral("filename"), name);
    return name;
}
