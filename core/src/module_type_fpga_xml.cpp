// Reads one FPGA element of a module type file.
#include "module_type_fpga_xml.h"

#include "module_type.h"
#include "module_type_block_xml.h"
#include "module_type_lookup_table_xml.h"

// Answers queries about one FPGA element from the DOM node it holds, caching nothing, so a getter
// looks its data up again on each call. Attributes of the element itself are read directly,
// numbers from the nested Firmware, FirmwareRevision and LookupTableRegister elements go through
// childNumber, and both interface getters share interfaceOf. Parameter blocks and lookup tables
// are handed out as readers of their own.
CModuleTypeFPGAXML::CModuleTypeFPGAXML(const QDomElement& element)
    : m_element(element) {}

unsigned char CModuleTypeFPGAXML::GetID() const {
    return static_cast<unsigned char>(Number(m_element, "id"));
}

QString CModuleTypeFPGAXML::GetName() const {
    return Text(m_element, "name");
}

InterfaceDefinition CModuleTypeFPGAXML::interfaceOf(const QDomElement& element) const {
    QString name;
    // When GetValue finds no interfaceID the answer is kInterfaceNone at once, and the name table
    // of CModuleType is not asked.
    if (!GetValue(element, QStringLiteral("interfaceID"), name))
        return kInterfaceNone;
    return CModuleType::GetInterfaceID(name);
}

InterfaceDefinition CModuleTypeFPGAXML::GetFPGAInterfaceID() const {
    return interfaceOf(m_element);
}

unsigned char CModuleTypeFPGAXML::GetFPGADeviceID() const {
    return static_cast<unsigned char>(Number(m_element, "deviceID"));
}

void CModuleTypeFPGAXML::GetListOfBlocks(QList<CModuleTypeBlockXMLIF*>& list) const {
    AppendReaders<CModuleTypeBlockXML>(m_element, QStringLiteral("ParamBlock"), list);
}

void CModuleTypeFPGAXML::GetListOfLookupTables(QList<CModuleTypeLookupTableXMLIF*>& list) const {
    AppendReaders<CModuleTypeLookupTableXML>(m_element, QStringLiteral("LookupTable"), list);
}

int CModuleTypeFPGAXML::childNumber(const char* tagName, const char* attribute,
                                    int missingAttribute) const {
    const QDomElement child = getElement(m_element, QLatin1String(tagName));
    if (child.isNull())
        return 0;
    // The fallback goes in first and stays when the attribute is missing: a Firmware without start
    // gives 0x77, one with start 4096 gives 4096, and no Firmware at all has already returned 0.
    int value = missingAttribute;
    getValue(child, QLatin1String(attribute), value);
    return value;
}

InterfaceDefinition CModuleTypeFPGAXML::GetFirmwareInterfaceID() const {
    const QDomElement firmware = getElement(m_element, QStringLiteral("Firmware"));
    // A missing Firmware and a Firmware without interfaceID both end as kInterfaceNone, so unlike
    // the numbers below, this result does not tell them apart.
    if (firmware.isNull())
        return kInterfaceNone;
    return interfaceOf(firmware);
}

// 0x66, 0x77 and 0x55 are the catalogue's own markers for a Firmware, FirmwareRevision or
// LookupTableRegister element that is present but lacks the attribute; they tell such a file
// apart from one without the element (0).
unsigned char CModuleTypeFPGAXML::GetFirmwareDeviceID() const {
    return static_cast<unsigned char>(childNumber("Firmware", "deviceID", 0x66));
}

unsigned int CModuleTypeFPGAXML::GetFirmwareStart() const {
    return static_cast<unsigned int>(childNumber("Firmware", "start", 0x77));
}

unsigned int CModuleTypeFPGAXML::GetFirmwareVersionStart() const {
    return static_cast<unsigned int>(childNumber("FirmwareRevision", "start", 0x55));
}

unsigned int CModuleTypeFPGAXML::GetLUTRegAddress() const {
    return static_cast<unsigned int>(childNumber("LookupTableRegister", "start", 0x55));
}
