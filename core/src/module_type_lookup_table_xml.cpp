// Reads one LookupTable element of a module type file.
#include "module_type_lookup_table_xml.h"

CModuleTypeLookupTableXML::CModuleTypeLookupTableXML(const QDomElement& element)
    : m_element(element) {}

int CModuleTypeLookupTableXML::number(const char* attribute) const {
    int value = 0;
    getValue(m_element, QLatin1String(attribute), value);
    return value;
}

unsigned char CModuleTypeLookupTableXML::GetID() const {
    return static_cast<unsigned char>(number("id"));
}

QString CModuleTypeLookupTableXML::GetName() const {
    QString name;
    GetValue(m_element, QStringLiteral("name"), name);
    return name;
}

unsigned char CModuleTypeLookupTableXML::GetDeviceID() const {
    return static_cast<unsigned char>(number("deviceID"));
}

unsigned int CModuleTypeLookupTableXML::GetStartAddr() const {
    return static_cast<unsigned int>(number("start"));
}

unsigned int CModuleTypeLookupTableXML::GetByteCount() const {
    return static_cast<unsigned int>(number("length"));
}
