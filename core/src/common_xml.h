// Attribute and element access shared by every catalogue file reader.
#pragma once

#include <QDomElement>
#include <QString>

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

    // The catalogue's number rule on its own, for a text already in hand.
    static int ParseNumber(const QString& text);
};
