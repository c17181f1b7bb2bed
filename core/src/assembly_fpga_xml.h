// Reads one FPGA image element of an assembly file.
#pragma once

#include "assembly_fpga_xml_if.h"
#include "common_xml.h"

// Adapts one FPGA element to the reader interface that CAssemblyFPGA loads from.
class CAssemblyFPGAXML : public CAssemblyFPGAXMLIF, public CCommonXML {
public:
    explicit CAssemblyFPGAXML(const QDomElement& element);

    unsigned char GetID() const override;
    CVersion GetVersion() const override;
    QString GetFilename() const override;
    void GetListOfLookupTables(QList<CAssemblyLookupTableXMLIF*>& list) const override;

private:
    // A QDomElement is a handle to the document's node, not a copy of it.
    QDomElement m_element;
};
