// Reads one Assembly element (one released build) of an assembly file.
#pragma once

#include "assembly_xml_if.h"
#include "common_xml.h"

class CAssemblyXML : public CAssemblyXMLIF, public CCommonXML {
public:
    explicit CAssemblyXML(const QDomElement& element);

    unsigned char GetID() const override;
    CVersion GetReleaseVersion() const override;
    QString GetBoardAssemblyNumber() const override;
    QString GetModuleTypeFilename() const override;
    CVersion GetZevaZadaVersion() const override;
    QString GetZevaZadaFilename() const override;
    CVersion GetCNCAppVersion() const override;
    QString GetCNCAppFilename() const override;
    void GetListOfFPGAs(QList<CAssemblyFPGAXMLIF*>& list) const override;

private:
    // Text attribute of the first child element named tagName; empty when either is missing.
    QString childText(const char* tagName, const char* attribute) const;
    // Version attribute of the first child element named tagName; 0.0 when either is missing.
    CVersion childVersion(const char* tagName) const;

    QDomElement m_element;
};
