// Reads a module type file: which FPGA answers for the type id, and every FPGA's layout.
#include "module_type_xml.h"

#include "module_type.h"
#include "module_type_fpga_xml.h"

#include <QDomNodeList>
#include <QFile>
#include <QTextStream>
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

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(&m_error) << "CModuleTypeXML::load - File open failed: " << path << "\n";
        qDebug("%s", qPrintable(m_error));
        // The empty document stays held; it answers every query as no document does.
        return false;
    }

    QString parserMessage;
    int line = 0;
    int column = 0;
    if (!m_document->setContent(&file, true, &parserMessage, &line, &column)) {
        // The parser's message replaces the whole error text; our line follows it.
        m_error = parserMessage;
        QTextStream(&m_error) << "CModuleTypeXML::load - Parse failed line=" << line
                              << " colomn=" << column << "\n";
        qDebug("%s", qPrintable(m_error));
        reset();
        return false;
    }

    const QString version = GetVersion();
    if (version != m_expectedVersion) {
        QTextStream(&m_error) << "Expected data format version '" << m_expectedVersion
                              << "', received '" << version << "\n";
        qDebug("%s", qPrintable(m_error));
        reset();
        return false;
    }
    return true;
}

QString CModuleTypeXML::getAttrValue(QString tagName, QString attribute) const {
    const QString unknown = QStringLiteral("unknown");
    if (m_document == nullptr)
        return unknown;
    const QDomNodeList nodes = m_document->elementsByTagName(tagName);
    if (nodes.count() != 1)
        return unknown;
    const QDomElement element = nodes.item(0).toElement();
    if (element.isNull() || !element.hasAttribute(attribute))
        return unknown;
    return element.attribute(attribute);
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
    const QDomElement moduleType = moduleTypeElement();
    if (moduleType.isNull())
        return;
    const QDomNodeList nodes = moduleType.elementsByTagName(QStringLiteral("FPGA"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.item(i).toElement();
        if (!element.isNull())
            list.append(new CModuleTypeFPGAXML(element));
    }
}

bool CModuleTypeXML::HasError() {
    return !m_error.isEmpty();
}

QString CModuleTypeXML::TakeError() {
    QString error = m_error;
    m_error.clear();
    return error;
}
