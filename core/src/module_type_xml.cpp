// Reads a module type file: which FPGA answers for the type id, and every FPGA's layout.
#include "module_type_xml.h"

#include "log_categories.h"
#include "module_type.h"
#include "module_type_fpga_xml.h"

#include <QtDebug>

// Loads a module type file into a DOM document and answers queries from it. A load drops the
// previous document, parses the new one, then checks its version and its contents; a file that
// fails parsing or a check is dropped again, so the getters can narrow numbers without testing
// their range. Problems gather in the error text, which the caller collects with TakeError.
CModuleTypeXML::CModuleTypeXML()
    : m_expectedVersion(QStringLiteral("0.1")) {}

CModuleTypeXML::~CModuleTypeXML() {
    reset();
}

void CModuleTypeXML::reset() {
    // Deleting null does nothing, so this may run with no document held. The pointer must be
    // cleared because load and the destructor both come through here, and a stale one would be
    // deleted twice.
    delete m_document;
    m_document = nullptr;
}

bool CModuleTypeXML::load(QString, QString path) {
    reset();
    m_document = new QDomDocument();
    // The stop condition set by StopReadingWhen is handed on here, so it has to be set before the
    // load it should be able to end.
    const LoadResult result =
        LoadDocument(*m_document, path, "CModuleTypeXML::load", false, m_stopReading, m_error);
    // After a failed open the empty document stays held; it answers every query as no
    // document does.
    if (result == LoadResult::kOpenFailed) {
        qCDebug(lcCatalogue, "%s", qPrintable(m_error));
        return false;
    }
    // The order matters: the version is looked at only in a parsed document, and the contents only
    // once the version matches. A file without a version attribute is compared as "unknown" and so
    // fails against "0.1".
    if (result == LoadResult::kParseFailed ||
        !CheckVersion(GetVersion(), m_expectedVersion, m_error) || !checkContents()) {
        qCDebug(lcCatalogue, "%s", qPrintable(m_error));
        reset();
        return false;
    }
    return true;
}

// Every value the queries below read, checked against the field it goes into: the type name,
// and each number against its width (the firmware revision address is kept in 16 bits).
bool CModuleTypeXML::checkContents() {
    QString problem;
    const QDomNodeList types = m_document->elementsByTagName(QStringLiteral("ModuleType"));
    CheckTypeName(types.item(0).toElement(), problem);

    const QDomElement top = moduleTypeElement();
    CheckNumber(top, "fpgaID", kMax8Bit, problem);
    CheckNumber(top, "addr", kMax16Bit, problem);
    // Without a ModuleType element the list is empty and the loop below does not run.
    const QDomNodeList fpgas =
        top.isNull() ? QDomNodeList() : top.elementsByTagName(QStringLiteral("FPGA"));
    // One problem text is shared by all the checks; once it is filled, no further FPGA is looked
    // at, though the current one is still gone through to its end.
    for (int i = 0; i < fpgas.count() && problem.isEmpty(); ++i) {
        const QDomElement fpga = fpgas.item(i).toElement();
        CheckNumber(fpga, "id", kMax8Bit, problem);
        CheckNumber(fpga, "deviceID", kMax8Bit, problem);
        const QDomElement firmware = getElement(fpga, QStringLiteral("Firmware"));
        CheckNumber(firmware, "deviceID", kMax8Bit, problem);
        CheckNumber(firmware, "start", kMax32Bit, problem);
        CheckNumber(getElement(fpga, QStringLiteral("FirmwareRevision")), "start", kMax16Bit,
                    problem);
        CheckNumber(getElement(fpga, QStringLiteral("LookupTableRegister")), "start", kMax32Bit,
                    problem);
        const QDomNodeList blocks = fpga.elementsByTagName(QStringLiteral("ParamBlock"));
        for (int b = 0; b < blocks.count(); ++b) {
            const QDomElement block = blocks.item(b).toElement();
            CheckNumber(block, "id", kMax8Bit, problem);
            CheckNumber(block, "start", kMax16Bit, problem);
            CheckNumber(block, "length", kMax16Bit, problem);
        }
        const QDomNodeList luts = fpga.elementsByTagName(QStringLiteral("LookupTable"));
        for (int l = 0; l < luts.count(); ++l) {
            const QDomElement lut = luts.item(l).toElement();
            CheckNumber(lut, "id", kMax8Bit, problem);
            CheckNumber(lut, "deviceID", kMax8Bit, problem);
            CheckNumber(lut, "start", kMax32Bit, problem);
            CheckNumber(lut, "length", kMax32Bit, problem);
        }
    }
    if (problem.isEmpty())
        return true;
    // Added to the text already there, one problem per line, so that an earlier message not yet
    // taken is kept.
    m_error += problem + QLatin1Char('\n');
    return false;
}

QString CModuleTypeXML::getAttrValue(QString tagName, QString attribute) const {
    return SingleElementAttribute(m_document, tagName, attribute);
}

QString CModuleTypeXML::GetVersion() const {
    return getAttrValue(QStringLiteral("ModuleType"), QStringLiteral("version"));
}

ModuleTypeID CModuleTypeXML::GetModuleTypeID() const {
    // Without exactly one ModuleType element, or without its type, the name looked up is
    // "unknown".
    return CModuleType::GetModuleTypeID(
        getAttrValue(QStringLiteral("ModuleType"), QStringLiteral("type")));
}

QDomElement CModuleTypeXML::moduleTypeElement() const {
    // Before a load, or after one that dropped its document, the null element returned here makes
    // the number getters below answer 0.
    if (m_document == nullptr)
        return QDomElement();
    return getElement(m_document->documentElement(), QStringLiteral("ModuleType"));
}

unsigned char CModuleTypeXML::GetPrimaryFPGA() const {
    // Stays 0 when the element or its attribute is missing, so a caller cannot tell that from a
    // file that says 0.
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

void CModuleTypeXML::StopReadingWhen(std::function<bool()> stop) {
    m_stopReading = std::move(stop);
}

bool CModuleTypeXML::HasError() {
    return !m_error.isEmpty();
}

QString CModuleTypeXML::TakeError() {
    // Copied before the clearing, so the text is handed over once and HasError is false
    // afterwards.
    QString error = m_error;
    m_error.clear();
    return error;
}
