// Shared checks of the status decoders, run from each model's rows: a register image and the
// settings in, a label's text and the colour the window gives it out.
#pragma once

#include "model_check.h"
#include "status_text.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <type_traits>

/// The register image whose bytes from first on are the given hex text; every other byte 0.
inline RegisterImage ImageAt(int first, const QString& hex) {
    RegisterImage image{};
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    for (int i = 0; i < bytes.size(); ++i)
        image[first + i] = static_cast<unsigned char>(bytes[i]);
    return image;
}

/// The register image of "6=C7 7=01": register number, hex value; every other byte 0.
inline RegisterImage ImageOf(const QString& registers) {
    RegisterImage image{};
    for (const QString& item : registers.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('=');
        image[parts[0].toInt()] = static_cast<unsigned char>(parts[1].toUInt(nullptr, 16));
    }
    return image;
}

/// The window's status colour of a label.
inline QString Colour(const StatusText& s) {
    if (!s.automatic)
        return "black";
    return s.ok ? "blue" : "red";
}

/// A decoder's fields by the names the rows use: StatusText labels or plain texts (T).
template <class Status, class T = StatusText>
using StatusFields = QMap<QString, std::function<T(const Status&)>>;

/// The columns of a table of status fields: the field, the registers (as the model's rows write
/// them), the settings, the text shown and, for StatusText labels, its colour.
inline void AddStatusColumns(bool withColour = true) {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("registers");
    QTest::addColumn<Values>("settings");
    QTest::addColumn<QString>("text");
    if (withColour)
        QTest::addColumn<QString>("colour");
}

/// A row of a table with AddStatusColumns().
inline void AddStatusRow(const char* name, const QString& label, const QString& registers,
                         const Values& settings, const QString& text, const QString& colour) {
    QTest::newRow(name) << label << registers << settings << text << colour;
}

/// A row of a table with AddStatusColumns(false).
inline void AddStatusTextRow(const char* name, const QString& label, const QString& registers,
                             const Values& settings, const QString& text) {
    QTest::newRow(name) << label << registers << settings << text;
}

/// Decodes the row's registers and settings and compares the row's field.
/// decode(registers, settings) gives the Status.
template <class Status, class T, class Decode>
void VerifyStatusField(const StatusFields<Status, T>& fields, Decode decode) {
    QFETCH(QString, label);
    QFETCH(QString, registers);
    QFETCH(Values, settings);
    QVERIFY2(fields.contains(label), qPrintable(label));
    const T value = fields.value(label)(decode(registers, settings));
    if constexpr (std::is_same_v<T, StatusText>) {
        QTEST(value.text, "text");
        QTEST(Colour(value), "colour");
    } else {
        QTEST(value, "text");
    }
}

// The code rows the single-SDI-input converters (VOG-PLUS, JV-T-SDI) show alike: input and
// output colour, depth, 3G-B mode, scan and output range (registers 32 to 35). row(label,
// registers, text) adds one.
template <class Row>
void AddSingleSdiCodeRows(Row row) {
    row("inputColorSpace", "32=00", "422 YCbCr");
    row("inputColorSpace", "32=04", "444 RGB");
    row("inputColorSpace", "32=08", "444 YCbCr");
    row("inputColorSpace", "32=0C", "---");
    row("inputBitDepth", "32=00", "8 Bit");
    row("inputBitDepth", "32=10", "10 Bit");
    row("inputBitDepth", "32=20", "12 Bit");
    row("inputBitDepth", "32=30", "---");
    row("input3gbMode", "33=00", "Dual Link");
    row("input3gbMode", "33=10", "2xHD");
    row("input3gbMode", "33=20", "1xHD DS1");
    row("input3gbMode", "33=30", "1xHD DS2");
    row("inputVideoFormat", "32=00", "---");
    row("inputVideoFormat", "32=01", "Progressive");
    row("inputVideoFormat", "32=02", "Interlaced");
    row("inputVideoFormat", "32=03", "PsF");
    row("outputColorSpace", "34=00", "422 YCbCr");
    row("outputColorSpace", "34=10", "444 RGB");
    row("outputColorSpace", "34=20", "444 YCbCr");
    row("outputColorSpace", "34=30", "---");
    row("outputBitDepth", "34=00", "8 Bit");
    row("outputBitDepth", "34=40", "10 Bit");
    row("outputBitDepth", "34=80", "12 Bit");
    row("outputBitDepth", "34=C0", "---");
    row("outputColorRange", "35=00", "SMPTE");
    row("outputColorRange", "35=80", "Full");
}
// Their crop, audio channel and connection rows (registers 35 and 37).
template <class Row>
void AddSingleSdiOutputCodeRows(Row row) {
    row("output2kCenterCut", "35=00", "Off");
    row("output2kCenterCut", "35=10", "On");
    row("outputAudioChannels", "37=00", "2 Channels");
    row("outputAudioChannels", "37=80", "8 Channels");
    row("imageConnect", "35=00", "Disconnected");
    row("imageConnect", "35=40", "Connected");
}
