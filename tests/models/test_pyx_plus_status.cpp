// Status display of the PYX-PLUS, PYX-FIBR and JV-R-SDI: signals decoded from the register
// image, format names, and each model's texts, colours and lamp.
#include "model_rig.h"
#include "pyx_plus_status.h"
#include "status_check.h"

#include <QtTest>

// Makes the enum known to Qt's metatype system, because addColumn<PyxModel> and QFETCH below carry
// the model as a test data column. The macro has to stand outside any namespace and before the
// first such use.
Q_DECLARE_METATYPE(PyxModel)

namespace {

const QString kLedOff = ":/media/images/ledoff.png";
const QString kLedGreen = ":/media/images/ledgreen.png";
const QString kLedRed = ":/media/images/ledred.png";
const QString kLedAmber = ":/media/images/ledamber.png";
const QString kLedOffRight = ":/media/images/ledoffright.png";
const QString kLedGreenRight = ":/media/images/ledgreenright.png";
const QString kUnchanged; // the lamp keeps its picture

// Settings: PsF, 3G level.
const Values kPsFOff = {0, 0};
const Values kPsFOn = {1, 0};
// The second value reaches the decoder as a number, not a flag: 0 is named level A, 1 level B, and
// display_data() also tries 2, which has no name.
const Values kLevelB = {0, 1};

// Turns one row into a status: the register text becomes an image, the signals are decoded from
// its raw data, and both go to DecodePyxStatus with the settings. The settings must hold two
// values, since they are indexed without a check.
PyxStatus Decode(PyxModel model, const QString& registers, const Values& settings) {
    const RegisterImage image = ImageOf(registers);
    return DecodePyxStatus(image, DecodePyxSignals(image.data()), settings[0] != 0, settings[1],
                           model);
}

// Maps the label a row gives to the status member it checks. A row's label has to match a key here
// exactly. Note that inputProtocol is a coloured text in PyxStatus but a yes/no signal in
// PyxSignals.
const StatusFields<PyxStatus> kFields = {
    {"input protocol", [](const PyxStatus& s) { return s.inputProtocol; }},
    {"input format", [](const PyxStatus& s) { return s.inputFormat; }},
    {"input colour", [](const PyxStatus& s) { return s.inputColorSpace; }},
    {"sdi format", [](const PyxStatus& s) { return s.sdiFormat; }},
    {"sdi colour", [](const PyxStatus& s) { return s.sdiColorSpace; }},
    {"3G", [](const PyxStatus& s) { return s.level3G; }},
};

} // namespace

// The slots ending in _data fill the table for the slot of the same name, which Qt Test then runs
// once per row. The other slots run once and carry their own values.
class TestPyxPlusStatus : public QObject {
    Q_OBJECT

private slots:
    // Registers 5, 9 and 12 as the model keeps them.
    void signalsDecoded() {
        // Register 9 = 92 is 1001 0010: bit 7 is the lock, bits 6-4 give standard 1 (720p), bits
        // 3-0 give rate 2 (59.94). Register 12 has the same layout, so 17 means no lock, standard
        // 1, rate 7 (23.98). In register 5, 0A sets bit 1 (protocol) and puts 2 in bits 3-2
        // (colour).
        const RegisterImage image = ImageOf("5=0A 9=92 12=17");
        const PyxSignals s = DecodePyxSignals(image.data());
        QVERIFY(s.inputLock);
        QCOMPARE(s.inputStandard, PyxSignals::kVideoStandard720p);
        QCOMPARE(s.inputFrameRate, PyxSignals::kFrameRate5994);
        QVERIFY(s.inputProtocol);
        QCOMPARE(int(s.inputColorSpace), 2);
        // Standard and rate are decoded even without a lock; leaving them out of the texts is the
        // job of the later status step.
        QVERIFY(!s.sdiLock);
        QCOMPARE(s.sdiStandard, PyxSignals::kVideoStandard720p);
        QCOMPARE(s.sdiFrameRate, PyxSignals::kFrameRate2398);
        // Only bit 0 is set, which must show up neither in the protocol (bit 1) nor in the colour
        // code (bits 3-2).
        const RegisterImage dvi = ImageOf("5=01");
        const PyxSignals d = DecodePyxSignals(dvi.data());
        QVERIFY(!d.inputProtocol);
        QCOMPARE(int(d.inputColorSpace), 0);
    }

    // Each model decodes the image alike, the input being its HDMI or HDBaseT input.
    void modelParsesRegisters() {
        // Declared before the models built on its engine, so it is destroyed after them.
        OfflineRig rig;
        const CPyxPlus plus(*rig.engine, 0, 0);
        const CJvRSdi jv(*rig.engine, 0, 0);
        // Register 12 = C5 is 1100 0101: locked, standard 4 (1080p), rate 5 (25), which gives the
        // 1080p25 checked at the end.
        const RegisterImage image = ImageOf("5=0A 9=92 12=C5");
        const PyxSignals hdmi = plus.ParseHardwareStatusRegisters(image);
        const PyxSignals hdbt = jv.ParseHardwareStatusRegisters(image);
        QVERIFY(hdmi.inputLock && hdbt.inputLock);
        QCOMPARE(hdmi.inputStandard, CPyxPlus::kVideoStandard720p);
        QCOMPARE(hdbt.inputFrameRate, CJvRSdi::kFrameRate5994);
        QVERIFY(hdmi.inputProtocol && hdbt.inputProtocol);
        QCOMPARE(int(hdbt.inputColorSpace), 2);
        QVERIFY(hdmi.sdiLock);
        QCOMPARE(hdmi.sdiStandard, CPyxPlus::kVideoStandard1080p);
        QCOMPARE(hdbt.sdiFrameRate, CJvRSdi::kFrameRate25);
        QCOMPARE(CJvRSdi::GetVideoFormatString(hdbt.sdiStandard, hdbt.sdiFrameRate),
                 QString("1080p25"));
    }

    // The rate codes 1 to 8 stand for 60, 59.94, 30, 29.97, 25, 24, 23.98 and 50. An interlaced
    // standard at 24 or 23.98 swaps its "i" for "psf"; a progressive one keeps its "p".
    void formatNames_data() {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("1080i 59.94") << 0 << 2 << "1080i59.94";
        QTest::newRow("1080i 60") << 0 << 1 << "1080i60";
        QTest::newRow("1080i 30") << 0 << 3 << "1080i30";
        QTest::newRow("1080i 29.97") << 0 << 4 << "1080i29.97";
        QTest::newRow("1080i 25") << 0 << 5 << "1080i25";
        QTest::newRow("1080i 24: psf") << 0 << 6 << "1080psf24";
        QTest::newRow("1080i 23.98: psf") << 0 << 7 << "1080psf23.98";
        QTest::newRow("525i 23.98: psf") << 2 << 7 << "525psf23.98";
        QTest::newRow("625i 24: psf") << 3 << 6 << "625psf24";
        QTest::newRow("720p 50") << 1 << 8 << "720p50";
        QTest::newRow("1080p 24 stays") << 4 << 6 << "1080p24";
        // This standard has no scan letter, so name and rate run together: 1556 and 30 give
        // "155630".
        QTest::newRow("1556 30") << 5 << 3 << "155630";
        QTest::newRow("2K 24") << 6 << 6 << "2K1080p24";
        QTest::newRow("unknown standard: 1080i") << 7 << 1 << "1080i60";
        // Code 7 borrows the name 1080i but not its psf rule, so the swap depends on the
        // standard's code and not on the name shown.
        QTest::newRow("unknown standard at 24: never psf") << 7 << 6 << "1080i24";
        // Cutting 9 down to three bits would give 1 and so 720p; the expected 1080i shows that
        // such a value falls back instead.
        QTest::newRow("standard beyond the codes") << 9 << 2 << "1080i59.94";
        // A rate without a name replaces the whole text, whatever the standard.
        QTest::newRow("rate 0") << 0 << 0 << "?? video";
        QTest::newRow("rate 9") << 1 << 9 << "?? video";
        QTest::newRow("rate 15") << 4 << 15 << "?? video";
    }
    void formatNames() {
        QFETCH(int, standard);
        QFETCH(int, rate);
        QFETCH(QString, text);
        // Codes up to 7 are cast directly; larger ones go through VideoStandard(), the conversion
        // that has to cope with them.
        const auto s = standard <= 7 ? PyxVideoStandard(quint8(standard))
                                     : PyxSignals::VideoStandard(standard);
        QCOMPARE(PyxVideoFormatName(s, PyxFrameRate(quint8(rate))), text);
    }

    // Texts and colours; registers written "register=hex value".
    void display_data() {
        // Adds the columns shared by the status tests. The model column must come after them,
        // because a row's values are matched to columns by position and type.
        AddStatusColumns();
        QTest::addColumn<PyxModel>("model");
        const PyxModel plus = PyxModel::kPyxPlus;
        const PyxModel fibr = PyxModel::kPyxFiber;
        const PyxModel jv = PyxModel::kJvRSdi;
        // Takes the model next to the row's name for easy reading, but streams it last to fit the
        // column order.
        auto row = [](const char* name, PyxModel model, const QString& label,
                      const QString& registers, const Values& settings, const QString& text,
                      const QString& colour) {
            QTest::newRow(name) << label << registers << settings << text << colour << model;
        };
        // The input.
        row("locked 720p", plus, "input format", "9=92", kPsFOff, "720p59.94", "blue");
        // A2 is standard 2 (525i) at rate 2. The input text turns the two SD standards
        // progressive, while 1080i below keeps its letter.
        row("525i 59.94 arrives progressive", plus, "input format", "9=A2", kPsFOff, "525p59.94",
            "blue");
        row("625i 50 arrives progressive", plus, "input format", "9=B8", kPsFOff, "625p50", "blue");
        row("1080i stays", plus, "input format", "9=82", kPsFOff, "1080i59.94", "blue");
        row("HDMI", plus, "input protocol", "5=06 9=82", kPsFOff, "HDMI", "blue");
        row("RGB", plus, "input colour", "5=32 9=82", kPsFOff, "RGB", "blue");
        row("YCbCr 4:2:2", plus, "input colour", "5=06 9=82", kPsFOff, "YCbCr 4:2:2", "blue");
        row("YCbCr 4:4:4", plus, "input colour", "5=0A 9=82", kPsFOff, "YCbCr 4:4:4", "blue");
        row("DVI", plus, "input protocol", "5=0C 9=82", kPsFOff, "DVI", "blue");
        // 0C puts 3 in the colour bits, which has no name. The text is empty but the colour stays
        // blue, since the input is still good.
        row("colour code 3: empty", plus, "input colour", "5=0C 9=82", kPsFOff, "", "blue");
        row("HDBaseT", jv, "input protocol", "5=02 9=C2", kPsFOff, "HDBaseT", "blue");
        // The row names no register 5, so its protocol bit counts as clear and the input reads as
        // DVI.
        row("HDBaseT DVI", jv, "input protocol", "9=C2", kPsFOff, "DVI", "blue");
        // In 17 bit 7 is clear, so the 720p and 23.98 in the lower bits must not be shown.
        row("unlocked: no input", plus, "input protocol", "9=17", kPsFOff, "No Input", "red");
        row("unlocked: no format", plus, "input format", "9=17", kPsFOff, "", "red");
        // Bit 0 of register 5 marks HDCP and wins over the locked 1080i input in register 9.
        row("HDCP input", plus, "input protocol", "5=01 9=82", kPsFOff, "HDCP", "red");
        row("HDCP input has no format", jv, "input format", "5=01 9=82", kPsFOff, "", "red");
        row("HDCP input has no colour", fibr, "input colour", "5=05", kPsFOff, "", "red");

        // The SDI output and the PsF rule.
        row("1080p25 as 1080p25", plus, "sdi format", "9=C5 12=85", kPsFOff, "1080p25", "blue");
        // The output register says 1080i at 25 (85) while the input is 1080p25 (C5). The output is
        // then named after the progressive input: 1080p25 with PsF off, 1080psf25 with it on.
        row("1080p25 as PsF", plus, "sdi format", "9=C5 12=85", kPsFOn, "1080psf25", "blue");
        // At 24 the setting makes no difference: 86 is 1080i at rate 6, which the format name
        // already turns into psf.
        row("1080p24, PsF off", plus, "sdi format", "9=C6 12=86", kPsFOff, "1080psf24", "blue");
        row("1080p24, PsF on", jv, "sdi format", "9=C6 12=86", kPsFOn, "1080psf24", "blue");
        // The input is progressive here too, but at 59.94 the output keeps its own interlaced name
        // even with PsF on.
        row("59.94 not replaced", fibr, "sdi format", "9=C2 12=82", kPsFOn, "1080i59.94", "blue");
        row("interlaced input not replaced", plus, "sdi format", "9=85 12=85", kPsFOn, "1080i25",
            "blue");
        row("SDI colour", plus, "sdi colour", "9=C2 12=C2", kPsFOff, "YCbCr", "blue");
        row("no input", plus, "sdi format", "", kPsFOff, "No Input", "red");

        // The SDI colours of each model.
        row("PYX-PLUS no output: blue", plus, "sdi format", "9=C2", kPsFOff, "No Output", "blue");
        row("PYX-FIBR no output: red", fibr, "sdi format", "9=C2", kPsFOff, "No Output", "red");
        row("JV-R-SDI no output: red", jv, "sdi format", "9=C2", kPsFOff, "No Output", "red");
        row("PYX-PLUS HDCP, no output: blue", plus, "sdi format", "5=01", kPsFOff, "No Output",
            "blue");
        row("PYX-PLUS HDCP, SDI locked: blue", plus, "sdi format", "5=01 12=82", kPsFOff,
            "1080i59.94", "blue");
        // Register 9 is not locked, yet the text is the output's format and not "No Input": HDCP
        // counts as a present input. The models differ in the colour, blue on the PYX-PLUS and red
        // here.
        row("PYX-FIBR HDCP, SDI locked: red", fibr, "sdi format", "5=01 12=82", kPsFOff,
            "1080i59.94", "red");
        row("PYX-FIBR HDCP colour: red", fibr, "sdi colour", "5=01 12=82", kPsFOff, "YCbCr", "red");
        row("JV-R-SDI HDCP: output skipped", jv, "sdi format", "5=01 9=C2 12=82", kPsFOff, "HDCP",
            "red");
        row("JV-R-SDI HDCP: no colour", jv, "sdi colour", "5=01 9=C2 12=82", kPsFOff, "", "red");
        row("PYX-FIBR locked both: blue", fibr, "sdi format", "9=C2 12=82", kPsFOff, "1080i59.94",
            "blue");
        row("JV-R-SDI locked both: blue", jv, "sdi colour", "9=C2 12=82", kPsFOff, "YCbCr", "blue");

        // The 3G level.
        row("level A", plus, "3G", "", kPsFOff, "3G-Level A", "black");
        // Level B is black for a 1080p or 2K1080p input at 50, 59.94 or 60. C2 is standard 4 at
        // rate 2; E8 below is standard 6 at rate 8.
        row("level B, 1080p59.94", plus, "3G", "9=C2", kLevelB, "3G-Level B", "black");
        row("level B, 1080p50", plus, "3G", "9=C8", kLevelB, "3G-Level B", "black");
        row("level B, 1080p60", jv, "3G", "9=C1", kLevelB, "3G-Level B", "black");
        row("level B, 2K1080p50", plus, "3G", "9=E8", kLevelB, "3G-Level B", "black");
        row("level B, 2K1080p59.94", plus, "3G", "9=E2", kLevelB, "3G-Level B", "black");
        row("level B, 2K1080p60", fibr, "3G", "9=E1", kLevelB, "3G-Level B", "black");
        row("level B, 1080p30", plus, "3G", "9=C3", kLevelB, "3G-Level B", "red");
        row("level B, 1080i59.94", plus, "3G", "9=82", kLevelB, "3G-Level B", "red");
        // C2 alone would give black, so this row shows that HDCP overrides a fitting format.
        row("level B, HDCP", plus, "3G", "5=01 9=C2", kLevelB, "3G-Level B", "red");
        row("level B, no input", plus, "3G", "", kLevelB, "3G-Level B", "red");
        row("level B, unknown rate", plus, "3G", "9=C0", kLevelB, "3G-Level B", "red");
        row("level 2: empty", plus, "3G", "9=C2", Values{0, 2}, "", "black");
    }
    // The shared checker knows nothing of the model column, so the lambda fetches it itself while
    // the row is running.
    void display() {
        VerifyStatusField(kFields, [](const QString& registers, const Values& settings) {
            QFETCH(PyxModel, model);
            return Decode(model, registers, settings);
        });
    }

    // The lamp of each model; empty: it keeps its picture.
    void lamp_data() {
        // Bits 5-4 of register 5 hold the lamp state: 0 red, 1 green, 2 amber, 3 no change. Hex
        // 10, 20 and 30 are therefore states 1, 2 and 3.
        QTest::addColumn<PyxModel>("model");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("lamp");
        const PyxModel plus = PyxModel::kPyxPlus;
        const PyxModel fibr = PyxModel::kPyxFiber;
        const PyxModel jv = PyxModel::kJvRSdi;
        QTest::newRow("PYX-PLUS red") << plus << "5=00 9=C2" << kLedRed;
        QTest::newRow("PYX-PLUS green") << plus << "5=10 9=C2 12=C2" << kLedGreen;
        QTest::newRow("PYX-PLUS amber") << plus << "5=20 9=C2" << kLedAmber;
        QTest::newRow("PYX-PLUS state 3 unchanged") << plus << "5=30 9=C2" << kUnchanged;
        // No input is locked, but HDCP counts as one, so state 0 lights red instead of the lamp
        // going off.
        QTest::newRow("PYX-PLUS HDCP lamp") << plus << "5=01" << kLedRed;
        QTest::newRow("PYX-PLUS no input") << plus << "5=10" << kLedOff;
        QTest::newRow("PYX-FIBR green without output") << fibr << "5=10 9=C2" << kLedGreen;
        QTest::newRow("PYX-FIBR no input") << fibr << "5=20" << kLedOff;
        QTest::newRow("JV-R-SDI green right") << jv << "5=10 9=C2 12=C2" << kLedGreenRight;
        // This model also needs a locked output: state 1 with an input but no output is off, where
        // the PYX-FIBR shows green.
        QTest::newRow("JV-R-SDI off without output") << jv << "5=10 9=C2" << kLedOffRight;
        QTest::newRow("JV-R-SDI state 3 unchanged") << jv << "5=30 9=C2 12=C2" << kUnchanged;
        // State 1 with both locks would be green; HDCP keeps the picture as it was.
        QTest::newRow("JV-R-SDI HDCP unchanged") << jv << "5=11 9=C2 12=C2" << kUnchanged;
        QTest::newRow("JV-R-SDI no input") << jv << "5=10" << kLedOffRight;
    }
    void lamp() {
        QFETCH(PyxModel, model);
        QFETCH(QString, registers);
        QTEST(Decode(model, registers, kPsFOff).lamp, "lamp");
    }

    // The version is written in hex without padding (12 and 0A give "12.a"), while register 8 is
    // shown in decimal, so hex 10 gives 16.
    void debugTab() {
        const PyxStatus s = Decode(PyxModel::kPyxPlus, "1=12 2=0A 8=10", kPsFOff);
        QCOMPARE(s.fpgaVersion, QString("12.a"));
        QCOMPARE(s.vic, QString("16"));
    }
};

// Runs the tests without an application object, so they must not need widgets or an event loop.
// The lamp pictures are compared as paths only.
QTEST_APPLESS_MAIN(TestPyxPlusStatus)

#include "test_pyx_plus_status.moc"
