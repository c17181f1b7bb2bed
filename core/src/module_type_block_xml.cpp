// Reads one ParamBlock element (a configuration block) of a module type file.
#include "module_type_block_xml.h"

CModuleTypeBlockXML::CModuleTypeBlockXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CModuleTypeBlockXML::GetID() const {
    return static_cast<unsigned char>(Number(m_element, "id"));
}

QString CModuleTypeBlockXML::GetName() const {
    return Text(m_element, "name");
}

unsigned short CModuleTypeBlockXML::GetStartAddr() const {
    return static_cast<unsigned short>(Number(m_element, "start"));
}

unsigned short CModuleTypeBlockXML::GetByteCount() const {
    return static_cast<unsigned short>(Number(m_element, "length"));
}
