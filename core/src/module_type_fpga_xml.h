// Reads one FPGA element of a module type file.
#pragma once

#include "common_xml.h"
#include "module_type_fpga_xml_if.h"

class CModuleTypeFPGAXML : public CModuleTypeFPGAXMLIF, public CCommonXML {
public:
    explicit CModuleTypeFPGAXML(const QDomElement& element);

    unsigned char GetID() const override;
    QString GetName() const override;
    InterfaceDefinition GetFPGAInterfaceID() const override;
    unsigned char GetFPGADeviceID() const override;
    void GetListOfBlocks(QList<CModuleTypeBlockXMLIF*>& list) const override;
    void GetListOfLookupTables(QList<CModuleTypeLookupTableXMLIF*>& list) const override;
    InterfaceDefinition GetFirmwareInterfaceID() const override;
    unsigned char GetFirmwareDeviceID() const override;
    unsigned int GetFirmwareStart() const override;
    unsigned int GetFirmwareVersionStart() const override;
    unsigned int GetLUTRegAddress() const override;

private:
    // Number attribute of the first child element named tagName: 0 when that element is
    // missing, missingAttribute when it lacks the attribute.
    int childNumber(const char* tagName, const char* attribute, int missingAttribute) const;
    InterfaceDefinition interfaceOf(const QDomElement& element) const;

    QDomElement m_element;
};
