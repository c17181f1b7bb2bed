// Reads a module type file: which FPGA answers for the type id, and every FPGA's layout.
#pragma once

#include "common_xml.h"
#include "module_type_xml_if.h"

#include <QDomDocument>

class CModuleTypeXML : public CModuleTypeXMLIF, public CCommonXML {
public:
    CModuleTypeXML();
    ~CModuleTypeXML() override;
    CModuleTypeXML(const CModuleTypeXML&) = delete;
    CModuleTypeXML& operator=(const CModuleTypeXML&) = delete;

    bool load(QString, QString path) override;
    QString GetVersion() const override;
    ModuleTypeID GetModuleTypeID() const override;
    unsigned char GetPrimaryFPGA() const override;
    unsigned short GetModuleTypeIDAddress() const override;
    void GetListOfFPGAs(QList<CModuleTypeFPGAXMLIF*>& list) const override;
    void StopReadingWhen(std::function<bool()> stop) override;
    bool HasError() override;
    QString TakeError() override;

    // Drops the held document.
    void reset();
    // The attribute of the only element named tagName in the document (root included);
    // "unknown" without a document, without exactly one such element or without the attribute.
    QString getAttrValue(QString tagName, QString attribute) const;

private:
    QDomElement moduleTypeElement() const;
    // False, with the first problem added to the error text, when a value the file gives does
    // not fit where it goes.
    bool checkContents();

    QString m_expectedVersion;
    QDomDocument* m_document = nullptr;
    QString m_error;
};
