// Reads one ParamBlock element (a configuration block) of a module type file.
#pragma once

#include "common_xml.h"
#include "module_type_block_xml_if.h"

class CModuleTypeBlockXML : public CModuleTypeBlockXMLIF, public CCommonXML {
public:
    explicit CModuleTypeBlockXML(const QDomElement& element);

    unsigned char GetID() const override;
    QString GetName() const override;
    unsigned short GetStartAddr() const override;
    unsigned short GetByteCount() const override;

private:
    QDomElement m_element;
};
