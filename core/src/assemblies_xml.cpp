// Reads a module type's assembly file ("assembly.xml"): its released builds.
#include "assemblies_xml.h"

#include "assembly_xml.h"
#include "module_type.h"

#include <QDomNodeList>
#include <QFile>
#include <QTextStream>

CAssembliesXML::CAssembliesXML()
    : m_expectedVersion(QStringLiteral("0.1")) {}

CAssembliesXML::~CAssembliesXML() {
    reset();
}

void CAssembliesXML::reset() {
    delete m_document;
    m_document = nullptr;
}

// Unlike the module type reader, this one leaves the debug log alone: the directory scan
// loads every type's file at start-up and skips the ones that fail without a word.
bool CAssembliesXML::load(QString, QString path) {
    reset();
    m_document = new QDomDocument();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(&m_error) << "CAssembliesXML::load - File open failed: " << path
                              << " fileError=" << static_cast<int>(file.error()) << "\n";
        return false;
    }

    QString parserMessage;
    int line = 0;
    int column = 0;
    if (!m_document->setContent(&file, true, &parserMessage, &line, &column)) {
        // The parser's message replaces the whole error text; our line follows it.
        m_error = parserMessage;
        QTextStream(&m_error) << "CAssembliesXML::load - Parse failed line=" << line
                              << " colomn=" << column << "\n";
        reset();
        return false;
    }

    const QString version = GetVersion();
    if (version != m_expectedVersion) {
        QTextStream(&m_error) << "Expected data format version '" << m_expectedVersion
                              << "', received '" << version << "\n";
        reset();
        return false;
    }
    return true;
}

QString CAssembliesXML::getAttrValue(QString tagName, QString attribute) const {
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

ModuleTypeID CAssembliesXML::GetModuleTypeID() const {
    return CModuleType::GetModuleTypeID(
        getAttrValue(QStringLiteral("Module"), QStringLiteral("type")));
}

void CAssembliesXML::GetListOfAssemblies(QList<CAssemblyXMLIF*>& list) const {
    if (m_document == nullptr)
        return;
    const QDomElement module = getElement(m_document->documentElement(), QStringLiteral("Module"));
    if (module.isNull())
        return;
    const QDomNodeList nodes = module.elementsByTagName(QStringLiteral("Assembly"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.item(i).toElement();
        if (!element.isNull())
            list.append(new CAssemblyXML(element));
    }
}

QString CAssembliesXML::GetVersion() const {
    return getAttrValue(QStringLiteral("Module"), QStringLiteral("version"));
}

bool CAssembliesXML::HasError() {
    return !m_error.isEmpty();
}

QString CAssembliesXML::TakeError() {
    QString error = m_error;
    m_error.clear();
    return error;
}
