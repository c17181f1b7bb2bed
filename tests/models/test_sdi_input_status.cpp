// The status texts the single-SDI-input converters share: every register code of the input's
// colour, depth, scan and 3G-B link mode and of the output's range, and the embedded audio
// caption.
#include "sdi_input_status.h"

#include <QtTest>

#include <functional>

namespace {

using CodeText = std::function<QString(unsigned)>;

// The keys must match the field names in the rows of codeTexts_data, which select the function to
// call.
const QMap<QString, CodeText> kFields = {
    {"colour", SdiColorText}, {"depth", SdiDepthText}, {"scan", SdiScanText},
    {"3G-B", Sdi3gbModeText}, {"range", SdiRangeText},
};

} // namespace

class TestSdiInputStatus : public QObject {
    Q_OBJECT
private slots:
    void codeTexts_data();
    void codeTexts();
    void audioCaption_data();
    void audioCaption();
};

void TestSdiInputStatus::codeTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QString>("text");
    // Plain rows keep the codes readable in one table; the loop below turns them into Qt Test
    // rows.
    const struct {
        const char* field;
        unsigned code;
        const char* text;
    } rows[] = {
        // Register 32 bits 2-3 (input) and register 34 bits 4-5 (output).
        {"colour", 0, "422 YCbCr"},
        {"colour", 1, "444 RGB"},
        {"colour", 2, "444 YCbCr"},
        {"colour", 3, "---"},
        // Register 32 bits 4-5 (input) and register 34 bits 6-7 (output).
        {"depth", 0, "8 Bit"},
        {"depth", 1, "10 Bit"},
        {"depth", 2, "12 Bit"},
        {"depth", 3, "---"},
        // Register 32 bits 0-1.
        {"scan", 0, "---"},
        {"scan", 1, "Progressive"},
        {"scan", 2, "Interlaced"},
        {"scan", 3, "PsF"},
        // Register 33 bits 4-5.
        {"3G-B", 0, "Dual Link"},
        {"3G-B", 1, "2xHD"},
        {"3G-B", 2, "1xHD DS1"},
        {"3G-B", 3, "1xHD DS2"},
        // Register 35 bit 7.
        {"range", 0, "SMPTE"},
        {"range", 1, "Full"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %u", r.field, r.code) << QString(r.field) << r.code << QString(r.text);
}

void TestSdiInputStatus::codeTexts() {
    QFETCH(QString, field);
    QFETCH(unsigned, code);
    // On a const map, operator[] returns an empty function for an unknown key, and calling that
    // throws. The check reports the wrong name instead.
    QVERIFY2(kFields.contains(field), qPrintable(field));
    QTEST(kFields[field](code), "text");
}

void TestSdiInputStatus::audioCaption_data() {
    QTest::addColumn<int>("sdiSource");
    QTest::addColumn<int>("channelSource");
    QTest::addColumn<bool>("eightChannels");
    QTest::addColumn<QString>("caption");
    // Both sources count from 0, while the caption counts from 1: source 0 is SDI1, and channel
    // source 0 starts at channel 1.
    QTest::newRow("SDI 1, 1-8, eight") << 0 << 0 << true << "Audio SDI1 Ch1-8";
    QTest::newRow("SDI 1, 1-8, two") << 0 << 0 << false << "Audio SDI1 Ch1-2";
    // Channel source 1 starts at 1 × 8 + 1 = 9, and two channels end at 10.
    QTest::newRow("SDI 1, 9-16, two") << 0 << 1 << false << "Audio SDI1 Ch9-10";
    QTest::newRow("SDI 4, 9-16, eight") << 3 << 1 << true << "Audio SDI4 Ch9-16";
}

void TestSdiInputStatus::audioCaption() {
    QFETCH(int, sdiSource);
    QFETCH(int, channelSource);
    QFETCH(bool, eightChannels);
    QTEST(EmbeddedAudioCaption(sdiSource, channelSource, eightChannels), "caption");
}

// The functions tested only turn codes into text, so no application object is needed.
QTEST_APPLESS_MAIN(TestSdiInputStatus)

#include "test_sdi_input_status.moc"
