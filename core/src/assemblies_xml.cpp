// Reads a module type's assembly file ("assembly.xml"): its released builds.
#include "assemblies_xml.h"

#include "assembly_xml.h"
#include "module_type.h"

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
// loads every type's file at start-up and names the ones that fail in its own problems.
bool CAssembliesXML::load(QString, QString path) {
    reset();
    m_document = new QDomDocument();
    const LoadResult result =
        LoadDocument(*m_document, path, "CAssembliesXML::load", true, m_stopReading, m_error);
    // After a failed open the empty document stays held; it answers every query as no
    // document does.
    if (result == LoadResult::kOpenFailed) {
        return false;
    }
    if (result == LoadResult::kParseFailed ||
        !CheckVersion(GetVersion(), m_expectedVersion, m_error) || !checkContents()) {
        reset();
        return false;
    }
    return true;
}

// Every value the element readers read, checked against the field it goes into: the type
// name, the 8-bit ids and every version text.
bool CAssembliesXML::checkContents() {
    QString problem;
    const QDomNodeList modules = m_document->elementsByTagName(QStringLiteral("Module"));
    CheckTypeName(modules.item(0).toElement(), problem);

    const QDomElement module = getElement(m_document->documentElement(), QStringLiteral("Module"));
    const QDomNodeList assemblies =
        module.isNull() ? QDomNodeList() : module.elementsByTagName(QStringLiteral("Assembly"));
    for (int i = 0; i < assemblies.count() && problem.isEmpty(); ++i) {
        const QDomElement assembly = assemblies.item(i).toElement();
        CheckNumber(assembly, "id", kMax8Bit, problem);
        for (const char* tagName : {"Release", "ZevaZada", "CNCApp"})
            CheckVersionText(getElement(assembly, QLatin1String(tagName)), "version", problem);
        const QDomNodeList fpgas = assembly.elementsByTagName(QStringLiteral("FPGA"));
        for (int f = 0; f < fpgas.count(); ++f) {
            const QDomElement fpga = fpgas.item(f).toElement();
            CheckNumber(fpga, "id", kMax8Bit, problem);
            CheckVersionText(fpga, "version", problem);
            const QDomNodeList luts = fpga.elementsByTagName(QStringLiteral("LookupTable"));
            for (int l = 0; l < luts.count(); ++l) {
                CheckNumber(luts.item(l).toElement(), "id", kMax8Bit, problem);
                CheckVersionText(luts.item(l).toElement(), "version", problem);
            }
        }
    }
    if (problem.isEmpty())
        return true;
    m_error += problem + QLatin1Char('\n');
    return false;
}

QString CAssembliesXML::getAttrValue(QString tagName, QString attribute) const {
    return SingleElementAttribute(m_document, tagName, attribute);
}

ModuleTypeID CAssembliesXML::GetModuleTypeID() const {
    return CModuleType::GetModuleTypeID(
        getAttrValue(QStringLiteral("Module"), QStringLiteral("type")));
}

void CAssembliesXML::GetListOfAssemblies(QList<CAssemblyXMLIF*>& list) const {
    if (m_document == nullptr)
        return;
    const QDomElement module = getElement(m_document->documentElement(), QStringLiteral("Module"));
    AppendReaders<CAssemblyXML>(module, QStringLiteral("Assembly"), list);
}

QString CAssembliesXML::GetVersion() const {
    return getAttrValue(QStringLiteral("Module"), QStringLiteral("version"));
}

void CAssembliesXML::StopReadingWhen(std::function<bool()> stop) {
    m_stopReading = std::move(stop);
}

bool CAssembliesXML::HasError() {
    return !m_error.isEmpty();
}

QString CAssembliesXML::TakeError() {
    QString error = m_error;
    m_error.clear();
    return error;
}
