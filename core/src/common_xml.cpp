// Attribute and element access shared by every catalogue file reader.
#include "common_xml.h"

#include "module_type.h"
#include "user_file.h"

#include <QCoreApplication>
#include <QDomNodeList>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Catalogue", text);
}

// Offset of the first byte that does not start a valid UTF-8 sequence (overlong forms,
// surrogates and code points above U+10FFFF included), or -1 when the whole text is valid.
int FirstInvalidUtf8(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const int size = data.size();
    int i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned int code = 0;
        unsigned int least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

// Whether the document is in UTF-8: it declares UTF-8 or no encoding, and has no UTF-16 or
// UTF-32 byte order mark or zero byte at the start by which the parser would take it for one.
bool IsUtf8Document(const QString& declaredEncoding, const QByteArray& data) {
    if (!declaredEncoding.isEmpty()) {
        return declaredEncoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
               declaredEncoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    }
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF"))
        return false;
    return !(data.size() >= 2 && (data.at(0) == '\0' || data.at(1) == '\0'));
}

// Line and column (both from 1, the column in characters) of a byte offset of UTF-8 text.
void PositionOf(const QByteArray& data, int offset, int& line, int& column) {
    // A negative start would search from the end: a bad first byte is on the first line.
    const int lineStart = offset > 0 ? data.lastIndexOf('\n', offset - 1) + 1 : 0;
    line = data.left(lineStart).count('\n') + 1;
    column = QString::fromUtf8(data.constData() + lineStart, offset - lineStart).size() + 1;
}

QString Located(const QDomElement& element, const char* attribute) {
    return QStringLiteral("%1 %2=\"%3\" at line %4")
        .arg(element.tagName(), QLatin1String(attribute),
             element.attribute(QLatin1String(attribute)))
        .arg(element.lineNumber());
}

} // namespace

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
                                                const std::function<bool()>& stop, QString& error) {
    const auto openFailed = [&](const QString& reason, const QFile& file) {
        QTextStream stream(&error);
        stream << reader << " - File open failed: " << path;
        if (!reason.isEmpty())
            stream << " (" << reason << ")";
        else if (withFileError)
            stream << " fileError=" << static_cast<int>(file.error());
        stream << "\n";
        return LoadResult::kOpenFailed;
    };
    // A FIFO or a device is not opened: opening one waits for a writer for good (the catalogue
    // is read while the program starts), and reading one may never end. A file too large to be
    // a catalogue file is not opened either.
    QString refused = user_file::NotRegular(path);
    if (refused.isEmpty())
        refused = user_file::TooLarge(path, kMaxFileBytes, tr("a catalogue file"));
    QFile file(path);
    if (!refused.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return openFailed(refused, file);
    // In chunks, and no further than the bound allows (the file may grow meanwhile): the
    // program's end stops the reading at the next chunk, whatever the file holds.
    constexpr qint64 kChunkBytes = 64 * 1024;
    QByteArray data;
    while (!file.atEnd() && data.size() <= kMaxFileBytes) {
        if (stop && stop()) {
            QTextStream(&error) << reader << " - Read stopped: " << path << "\n";
            return LoadResult::kOpenFailed;
        }
        const QByteArray chunk = file.read(kChunkBytes);
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    if (data.size() > kMaxFileBytes)
        return openFailed(user_file::TooLarge(path, kMaxFileBytes, tr("a catalogue file")), file);
    QString parserMessage;
    int line = 0;
    int column = 0;
    if (!ParseDocument(document, data, parserMessage, line, column)) {
        // The parser's message replaces the whole error text; our line follows it.
        error = parserMessage + QLatin1Char('\n');
        QTextStream(&error) << reader << " - Parse failed line=" << line << " colomn=" << column
                            << "\n";
        return LoadResult::kParseFailed;
    }
    return LoadResult::kLoaded;
}

bool CCommonXML::ParseFailure(const QString& error, QString& message, int& line, int& column) {
    // The parser's message, then LoadDocument's line, the last one.
    static const QRegularExpression readerLine(
        QStringLiteral("\\n\\S+ - Parse failed line=(-?\\d+) colomn=(-?\\d+)\\n$"));
    const QRegularExpressionMatch match = readerLine.match(error);
    if (!match.hasMatch())
        return false;
    message = error.left(match.capturedStart());
    line = match.captured(1).toInt();
    column = match.captured(2).toInt();
    return true;
}

bool CCommonXML::OpenFailure(const QString& error) {
    return error.contains(QLatin1String(" - File open failed: "));
}

bool CCommonXML::ParseDocument(QDomDocument& document, const QByteArray& data, QString& message,
                               int& line, int& column) {
    // A first pass that builds nothing: nesting and encoding are judged here, so the document
    // parser below only ever sees a shallow, well-formed text (the same parser, so the same
    // text is read the same way).
    QXmlStreamReader scan(data);
    scan.setNamespaceProcessing(true);
    QString encoding;
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::StartDocument:
            encoding = scan.documentEncoding().toString();
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxNesting) {
                message = tr("elements nested deeper than %1 levels").arg(kMaxNesting);
                line = static_cast<int>(scan.lineNumber());
                column = static_cast<int>(scan.columnNumber());
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The parser notices a bad sequence only where it decodes a whole chunk, and not at all at
    // the very end; the byte itself is found here.
    if (IsUtf8Document(encoding, data)) {
        const int offset = FirstInvalidUtf8(data);
        if (offset >= 0) {
            message = tr("text is not valid UTF-8");
            PositionOf(data, offset, line, column);
            return false;
        }
    }
    if (scan.hasError()) {
        message = scan.errorString();
        line = static_cast<int>(scan.lineNumber());
        column = static_cast<int>(scan.columnNumber());
        return false;
    }

    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(true);
    return document.setContent(&reader, true, &message, &line, &column);
}

void CCommonXML::CheckNumber(const QDomElement& element, const char* attribute, qint64 max,
                             QString& problem) {
    if (!problem.isEmpty() || !element.hasAttribute(QLatin1String(attribute)))
        return;
    // The number rule of ParseNumber, read wide enough to tell a value that does not fit.
    const QString text = element.attribute(QLatin1String(attribute));
    const bool hex = text.startsWith(QLatin1String("0x"));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, hex ? 16 : 10);
    if (ok && value >= 0 && value <= max)
        return;
    if (!ok) {
        // Digits beyond 64 bits are a number out of range; anything else is no number.
        static const QRegularExpression hexDigits(QStringLiteral("^0x[0-9A-Fa-f]+\\s*$"));
        static const QRegularExpression decimalDigits(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        if (!(hex ? hexDigits : decimalDigits).match(text).hasMatch())
            return;
    }
    problem = tr("%1 is out of range 0 to %2").arg(Located(element, attribute)).arg(max);
}

void CCommonXML::CheckVersionText(const QDomElement& element, const char* attribute,
                                  QString& problem) {
    if (!problem.isEmpty() || !element.hasAttribute(QLatin1String(attribute)))
        return;
    if (!CVersion::IsVersionText(element.attribute(QLatin1String(attribute))))
        problem =
            tr("%1 is not a version (major.minor, each 0 to 255)").arg(Located(element, attribute));
}

void CCommonXML::CheckTypeName(const QDomElement& element, QString& problem) {
    if (!problem.isEmpty() || element.isNull())
        return;
    if (!element.hasAttribute(QStringLiteral("type"))) {
        problem = tr("%1 at line %2 names no module type")
                      .arg(element.tagName())
                      .arg(element.lineNumber());
        return;
    }
    // The type table's own row 0, "Unknown", is a name of the table like any other.
    const QString name = element.attribute(QStringLiteral("type"));
    if (CModuleType::GetModuleTypeID(name) == kModuleUnknown &&
        name != CModuleType::GetModuleTypeIDName(kModuleUnknown))
        problem = tr("%1 is not a module type name").arg(Located(element, "type"));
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
