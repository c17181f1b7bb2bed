// Attribute and element access shared by every catalogue file reader.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QList>
#include <QString>

#include <functional>

#include "version.h"

class CCommonXML {
public:
    // First element named tagName below parent (parent itself never counts), in document
    // order; a null element when there is none or parent is null.
    QDomElement getElement(const QDomElement& parent, QString tagName) const;

    // Number attribute: hexadecimal only when the text starts with exactly "0x", decimal
    // otherwise; a text that is not a number gives 0. False, value untouched, when the
    // attribute is missing.
    bool getValue(const QDomElement& element, QString attribute, int& value) const;
    // Flag attribute: true exactly for "YES". False, value untouched, when missing.
    bool getValue(const QDomElement& element, QString attribute, bool& value) const;
    // Text attribute as it stands. False, value untouched, when missing.
    bool GetValue(const QDomElement& element, QString attribute, QString& value) const;

    // The same as values: a missing attribute gives fallback, the empty text, version 0.0.
    int Number(const QDomElement& element, const char* attribute, int fallback = 0) const;
    QString Text(const QDomElement& element, const char* attribute) const;
    CVersion Version(const QDomElement& element, const char* attribute) const;

    // Appends a new Reader over every element named tagName below parent, in document order;
    // nothing for a null parent. The caller deletes the readers.
    template <class Reader, class Base>
    static void AppendReaders(const QDomElement& parent, const QString& tagName,
                              QList<Base*>& list) {
        if (parent.isNull())
            return;
        const QDomNodeList nodes = parent.elementsByTagName(tagName);
        for (int i = 0; i < nodes.count(); ++i) {
            const QDomElement element = nodes.item(i).toElement();
            if (!element.isNull())
                list.append(new Reader(element));
        }
    }

    // The catalogue's number rule on its own, for a text already in hand.
    static int ParseNumber(const QString& text);

    // Deepest element nesting a catalogue file may have, the root being level 1. The shipped
    // files need 4; the document parser recurses per level, so a deeper file is refused before
    // it reaches the parser.
    static constexpr int kMaxNesting = 64;
    // Largest catalogue file read. The shipped files hold well under a kilobyte each, and the
    // assembly file of a type with a thousand releases some hundred kilobytes; a larger file
    // cannot be one and is refused unread: read and parsed whole, one of tens of megabytes held
    // the connection, and the program's end after it, for many seconds.
    static constexpr qint64 kMaxFileBytes = 1 << 20;
    // Parses data into document, namespace processing on. Before the document is built, refuses
    // a text that is not valid in its encoding (UTF-8 unless it declares another) and elements
    // nested deeper than kMaxNesting. False on failure, with the problem and where it is.
    static bool ParseDocument(QDomDocument& document, const QByteArray& data, QString& message,
                              int& line, int& column);

    // Largest values of the fields catalogue numbers go into. A 32-bit field takes at most
    // what the number rule reads, 0x7FFFFFFF.
    static constexpr qint64 kMax8Bit = 0xFF;
    static constexpr qint64 kMax16Bit = 0xFFFF;
    static constexpr qint64 kMax32Bit = 0x7FFFFFFF;

    // Content checks of a loaded document. Each leaves problem alone when it already holds one,
    // else sets it to a line naming the element, the attribute, the text and the element's line
    // when the attribute is present and wrong: a number that lies outside 0 to max (a text that
    // is no number at all reads as 0 and passes), a version text that IsVersionText refuses.
    // A missing attribute passes. The module type name ("type") must be there and be a name of
    // the type table.
    static void CheckNumber(const QDomElement& element, const char* attribute, qint64 max,
                            QString& problem);
    static void CheckVersionText(const QDomElement& element, const char* attribute,
                                 QString& problem);
    static void CheckTypeName(const QDomElement& element, QString& problem);

    // kOpenFailed: the file was not read whole (not opened, refused, or its reading stopped).
    enum class LoadResult { kLoaded, kOpenFailed, kParseFailed };
    // Reads the file at path into document; one that is not a regular file (a FIFO, a device) or
    // is larger than kMaxFileBytes fails to open unopened. The file is read in chunks, and once
    // stop (when given) says so before one, the reading stops there. Failures add the reader's
    // line (named by reader) to error; a parse failure first replaces error with the parser's own
    // message, on a line of its own.
    static LoadResult LoadDocument(QDomDocument& document, const QString& path, const char* reader,
                                   bool withFileError, const std::function<bool()>& stop,
                                   QString& error);
    // Reads back from a reader's error text the parse failure LoadDocument put there: the
    // parser's message and where it is. False when the text holds none.
    static bool ParseFailure(const QString& error, QString& message, int& line, int& column);
    // Whether a reader's error text says that LoadDocument could not open the file.
    static bool OpenFailure(const QString& error);
    // True when the document's data-format version is the expected one, else adds the
    // mismatch line to error.
    static bool CheckVersion(const QString& version, const QString& expected, QString& error);
    // The attribute of the one element named tagName; "unknown" without a document, without
    // exactly one such element or without the attribute.
    static QString SingleElementAttribute(const QDomDocument* document, const QString& tagName,
                                          const QString& attribute);

protected:
    // The reading of a load under way stops once it says so (the readers' StopReadingWhen).
    std::function<bool()> m_stopReading;
};
