// Reads one LookupTable image element of an assembly file.
#pragma once

#include "assembly_lookup_table_xml_if.h"
#include "common_xml.h"

class CAssemblyLookupTableXML : public CAssemblyLookupTableXMLIF, public CCommonXML {
public:
    explicit CAssemblyLookupTableXML(const QDomElement& element);

    unsigned char GetID() const override;
    CVersion GetVersion() const override;
    QString GetFilename() const override;

private:
    QDomElement m_element;
};
