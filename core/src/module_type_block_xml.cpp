// Reads one ParamBlock element (a configuration block) of a module type file.
#include "module_type_block_xml.h"

CModuleTypeBlockXML::CModuleTypeBlockXML(const QDomElement& element)
    : m_element(element) {}

int CModuleTypeBlockXML::number(const char* attribute) const {
    int value = 0;
    getValue(m_element, QLatin1String(attribute), value);
    return value;
}

unsigned char CModuleTypeBlockXML::GetID() const {
    return static_cast<unsigned char>(number("id"));
}

QString CModuleTypeBlockXML::GetName() const {
    QString name;
    GetValue(m_element, QStringLiteral("name"), name);
    return name;
}

unsigned short CModuleTypeBlockXML::GetStartAddr() const {
    return static_cast<unsigned short>(number("start"));
}

unsigned short CModuleTypeBlockXML::GetByteCount() const {
    return static_cast<unsigned short>(number("length"));
}
