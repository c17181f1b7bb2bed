// Reads a module type file: which FPGA answers for the type id, and every FPGA's layout.
#include "module_type_xml.h"

#include "log_categories.h"
#include "module_type.h"
#include "module_type_fpga_xml.h"

#include <QtDebug>

CModuleTypeXML::CModuleTypeXML()
    : m_expectedVersion(QStringLiteral("0.1")) {}

CModuleTypeXML::~CModuleTypeXML() {
    reset();
}

void CModuleTypeXML::reset() {
    delete m_document;
    m_document = nullptr;
}

bool CModuleTypeXML::load(QString, QString path) {
    reset();
    m_document = new QDomDocument();
    const LoadResult result =
        LoadDocument(*m_document, path, "CModuleTypeXML::load", false, m_error);
    // After a failed open the empty document stays held; it answers every query as no
    // document does.
    if (result == LoadResult::kOpenFailed) {
        qCDebug(lcCatalogue, "%s", qPrintable(m_error));
        return false;
    }
    if (result == LoadResult::kParseFailed ||
        !CheckVersion(GetVersion(), m_expectedVersion, m_error)) {
        qCDebug(lcCatalogue, "%s", qPrintable(m_error));
        reset();
        return false;
    }
    return true;
}

QString CModuleTypeXML::getAttrValue(QString tagName, QString attribute) const {
    return SingleElementAttribute(m_document, tagName, attribute);
}

QString CModuleTypeXML::GetVersion() const {
    return getAttrValue(QStringLiteral("ModuleType"), QStringLiteral("version"));
}

ModuleTypeID CModuleTypeXML::GetModuleTypeID() const {
    return CModuleType::GetModuleTypeID(
        getAttrValue(QStringLiteral("ModuleType"), QStringLiteral("type")));
}

QDomElement CModuleTypeXML::moduleTypeElement() const {
    if (m_document == nullptr)
        return QDomElement();
    return getElement(m_document->documentElement(), QStringLiteral("ModuleType"));
}

unsigned char CModuleTypeXML::GetPrimaryFPGA() const {
    int value = 0;
    getValue(moduleTypeElement(), QStringLiteral("fpgaID"), value);
    return static_cast<unsigned char>(value);
}

unsigned short CModuleTypeXML::GetModuleTypeIDAddress() const {
    int value = 0;
    getValue(moduleTypeElement(), QStringLiteral("addr"), value);
    return static_cast<unsigned short>(value);
}

void CModuleTypeXML::GetListOfFPGAs(QList<CModuleTypeFPGAXMLIF*>& list) const {
    AppendReaders<CModuleTypeFPGAXML>(moduleTypeElement(), QStringLiteral("FPGA"), list);
}

bool CModuleTypeXML::HasError() {
    return !m_error.isEmpty();
}

QString CModuleTypeXML::TakeError() {
    QString error = m_error;
    m_error.clear();
    return error;
}
