// Reads one LookupTable element of a module type file.
#include "module_type_lookup_table_xml.h"

// Reads one lookup table's id, name, device and address range from the held element on each call,
// narrowing the parsed numbers to the width of each return type.
CModuleTypeLookupTableXML::CModuleTypeLookupTableXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CModuleTypeLookupTableXML::GetID() const {
    // Only the low 8 bits survive the cast: 258 would come out as 2.
    return static_cast<unsigned char>(Number(m_element, "id"));
}

QString CModuleTypeLookupTableXML::GetName() const {
    return Text(m_element, "name");
}

unsigned char CModuleTypeLookupTableXML::GetDeviceID() const {
    return static_cast<unsigned char>(Number(m_element, "deviceID"));
}

unsigned int CModuleTypeLookupTableXML::GetStartAddr() const {
    return static_cast<unsigned int>(Number(m_element, "start"));
}

unsigned int CModuleTypeLookupTableXML::GetByteCount() const {
    return static_cast<unsigned int>(Number(m_element, "length"));
}
