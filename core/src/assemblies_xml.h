// Reads a module type's assembly file ("assembly.xml"): its released builds.
#pragma once

#include "assemblies_xml_if.h"
#include "common_xml.h"

#include <QDomDocument>

class CAssembliesXML : public CAssembliesXMLIF, public CCommonXML {
public:
    CAssembliesXML();
    ~CAssembliesXML() override;
    CAssembliesXML(const CAssembliesXML&) = delete;
    CAssembliesXML& operator=(const CAssembliesXML&) = delete;

    bool load(QString, QString path) override;
    ModuleTypeID GetModuleTypeID() const override;
    void GetListOfAssemblies(QList<CAssemblyXMLIF*>& list) const override;
    QString GetVersion() const override;
    void StopReadingWhen(std::function<bool()> stop) override;
    bool HasError() override;
    QString TakeError() override;

    // Drops the held document.
    void reset();
    // The attribute of the only element named tagName in the document (root included);
    // "unknown" without a document, without exactly one such element or without the attribute.
    QString getAttrValue(QString tagName, QString attribute) const;

private:
    // False, with the first problem added to the error text, when a value the file gives does
    // not fit where it goes.
    bool checkContents();

    QString m_expectedVersion;
    QDomDocument* m_document = nullptr;
    QString m_error;
};
