// Attribute and element access shared by every catalogue file reader.
#include "common_xml.h"

#include <QTextStream>

#include <QFile>

#include <QDomNodeList>

QDomElement CCommonXML::getElement(const QDomElement& parent, QString tagName) const {
    if (parent.isNull())
        return QDomElement();
    // elementsByTagName lists descendants only, in document order.
    const QDomNodeList nodes = parent.elementsByTagName(tagName);
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.item(i).toElement();
        if (!element.isNull())
            return element;
    }
    return QDomElement();
}

int CCommonXML::ParseNumber(const QString& text) {
    // Only a lower-case "0x" right at the start selects hexadecimal: " 0x1F" and "0X1F" are
    // read as decimal and so give 0. toInt gives 0 for anything outside the signed 32-bit
    // range or not entirely one number.
    if (text.startsWith(QLatin1String("0x")))
        return text.toInt(nullptr, 16);
    return text.toInt(nullptr, 10);
}

bool CCommonXML::getValue(const QDomElement& element, QString attribute, int& value) const {
    if (element.isNull() || !element.hasAttribute(attribute))
        return false;
    value = ParseNumber(element.attribute(attribute));
    return true;
}

bool CCommonXML::getValue(const QDomElement& element, QString attribute, bool& value) const {
    if (element.isNull() || !element.hasAttribute(attribute))
        return false;
    value = element.attribute(attribute) == QLatin1String("YES");
    return true;
}

bool CCommonXML::GetValue(const QDomElement& element, QString attribute, QString& value) const {
    if (element.isNull() || !element.hasAttribute(attribute))
        return false;
    value = element.attribute(attribute);
    return true;
}

CCommonXML::LoadResult CCommonXML::LoadDocument(QDomDocument& document, const QString& path,
                                                const char* reader, bool withFileError,
                                                QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&error);
        stream << reader << " - File open failed: " << path;
        if (withFileError)
            stream << " fileError=" << static_cast<int>(file.error());
        stream << "\n";
        return LoadResult::kOpenFailed;
    }
    QString parserMessage;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, true, &parserMessage, &line, &column)) {
        // The parser's message replaces the whole error text; our line follows it.
        error = parserMessage;
        QTextStream(&error) << reader << " - Parse failed line=" << line << " colomn=" << column
                            << "\n";
        return LoadResult::kParseFailed;
    }
    return LoadResult::kLoaded;
}

bool CCommonXML::CheckVersion(const QString& version, const QString& expected, QString& error) {
    if (version == expected)
        return true;
    QTextStream(&error) << "Expected data format version '" << expected << "', received '"
                        << version << "\n";
    return false;
}

QString CCommonXML::SingleElementAttribute(const QDomDocument* document, const QString& tagName,
                                           const QString& attribute) {
    const QString unknown = QStringLiteral("unknown");
    if (document == nullptr)
        return unknown;
    const QDomNodeList nodes = document->elementsByTagName(tagName);
    if (nodes.count() != 1)
        return unknown;
    const QDomElement element = nodes.item(0).toElement();
    if (element.isNull() || !element.hasAttribute(attribute))
        return unknown;
    return element.attribute(attribute);
}

int CCommonXML::Number(const QDomElement& element, const char* attribute, int fallback) const {
    int value = fallback;
    getValue(element, QLatin1String(attribute), value);
    return value;
}

QString CCommonXML::Text(const QDomElement& element, const char* attribute) const {
    QString text;
    GetValue(element, QLatin1String(attribute), text);
    return text;
}

CVersion CCommonXML::Version(const QDomElement& element, const char* attribute) const {
    CVersion version;
    QString text;
    if (GetValue(element, QLatin1String(attribute), text))
        version.SetVersion(text);
    return version;
}
