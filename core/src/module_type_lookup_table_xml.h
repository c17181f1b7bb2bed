// Reads one LookupTable element of a module type file.
#pragma once

#include "common_xml.h"
#include "module_type_lookup_table_xml_if.h"

// Serves the lookup table interface from one XML element, kept as a member so that values are
// looked up when a getter is called, not at construction.
class CModuleTypeLookupTableXML : public CModuleTypeLookupTableXMLIF, public CCommonXML {
public:
    explicit CModuleTypeLookupTableXML(const QDomElement& element);

    unsigned char GetID() const override;
    QString GetName() const override;
    unsigned char GetDeviceID() const override;
    unsigned int GetStartAddr() const override;
    unsigned int GetByteCount() const override;

private:
    QDomElement m_element;
};
