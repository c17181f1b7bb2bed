// Q6DIGITL and Q6ANALOG status: registers in, the models' decoded values, the texts, braces and
// lamp of the panels, the Debug tab's mode lines and the payload report out.
#include "q6_settings.h"
#include "q6_status.h"
#include "status_check.h"
#include "test_main.h"

#include <QtTest>

namespace {

// The rows give registers as "3=A5 7=63" (number=hex value).
template <class Model>
struct Parsed {
    OfflineRig rig;
    Model model{*rig.engine, 0, 0};
    RegisterImage image;
    Parsed(const QString& registers, const Values& settings)
        : image(ImageOf(registers)) {
        Apply(model, settings);
        model.ParseHardwareStatusRegisters(image.data());
    }
};

// What a row checks of a decoding, as text.
template <class Model, class Status>
using Field = QString (*)(const Model&, const Status&);

QString Text(const StatusText& s) {
    return s.text + " (" + Colour(s) + ")";
}
QString At(const QPoint& p, bool shown) {
    return QString("%1,%2 %3").arg(p.x()).arg(p.y()).arg(shown ? "shown" : "hidden");
}
QString Braces(const Q6Grouping& g) {
    return QString(g.group2 ? "2" : "-") + (g.group3 ? "3" : "-");
}

const QMap<QString, Field<CQ6Digital, Q6DigitalStatus>> kDigital = {
    {"lock",
     [](const CQ6Digital& m, const Q6DigitalStatus&) { return QString::number(m.GetInputLock()); }},
    {"standard", [](const CQ6Digital& m,
                    const Q6DigitalStatus&) { return QString::number(m.GetInputVideoStandard()); }},
    {"rate", [](const CQ6Digital& m,
                const Q6DigitalStatus&) { return QString::number(m.GetInputFrameRate()); }},
    {"adc",
     [](const CQ6Digital& m, const Q6DigitalStatus&) { return QString::number(m.GetAdcMode()); }},
    {"clock", [](const CQ6Digital& m,
                 const Q6DigitalStatus&) { return QString::number(m.GetPixelClock()); }},
    {"valid", [](const CQ6Digital& m,
                 const Q6DigitalStatus&) { return QString::number(m.GetInputValid()); }},
    {"in force",
     [](const CQ6Digital& m, const Q6DigitalStatus&) {
         return QString("%1 %2 %3")
             .arg(m.GetInputFormatStatus())
             .arg(m.GetInputColorSpaceStatus())
             .arg(m.GetInputPedestalStatus());
     }},
    {"format", [](const CQ6Digital&, const Q6DigitalStatus& s) { return Text(s.inputFormatMode); }},
    {"colour space",
     [](const CQ6Digital&, const Q6DigitalStatus& s) { return Text(s.inputColorSpaceMode); }},
    {"pedestal",
     [](const CQ6Digital&, const Q6DigitalStatus& s) { return Text(s.inputPedestalMode); }},
    {"control",
     [](const CQ6Digital&, const Q6DigitalStatus& s) { return QString::number(s.controlAllowed); }},
    {"locked", [](const CQ6Digital&, const Q6DigitalStatus& s) { return s.lockedStatus; }},
    {"inputs",
     [](const CQ6Digital&, const Q6DigitalStatus& s) {
         return s.ygInputStatus + "|" + s.pbbInputStatus + "|" + s.prrInputStatus;
     }},
    {"vid format",
     [](const CQ6Digital&, const Q6DigitalStatus& s) {
         return s.vidInFormat + " at " + At(s.grouping.formatAt, s.grouping.captions);
     }},
    {"vid signal",
     [](const CQ6Digital&, const Q6DigitalStatus& s) {
         return s.vidInColorSpace + " at " + At(s.grouping.colorSpaceAt, s.grouping.captions);
     }},
    {"braces", [](const CQ6Digital&, const Q6DigitalStatus& s) { return Braces(s.grouping); }},
    {"sdi out",
     [](const CQ6Digital&, const Q6DigitalStatus& s) {
         return Text(s.sdiOutFormat) + " " + Text(s.sdiOutColorSpace);
     }},
    {"debug", [](const CQ6Digital&,
                 const Q6DigitalStatus& s) { return s.fpgaVersion + " " + s.adcModeLine; }},
};

const QMap<QString, Field<CQ6Analog, Q6AnalogStatus>> kAnalog = {
    {"standard", [](const CQ6Analog& m,
                    const Q6AnalogStatus&) { return QString::number(m.GetVideoStandard()); }},
    {"rate",
     [](const CQ6Analog& m, const Q6AnalogStatus&) { return QString::number(m.GetFrameRate()); }},
    {"dac",
     [](const CQ6Analog& m, const Q6AnalogStatus&) { return QString::number(m.GetDacMode()); }},
    {"lamp state", [](const CQ6Analog& m,
                      const Q6AnalogStatus&) { return QString::number(m.GetSdiInLedState()); }},
    {"in force",
     [](const CQ6Analog& m, const Q6AnalogStatus&) {
         return QString("%1 %2 %3")
             .arg(m.GetOutputFormatStatus())
             .arg(m.GetOutputColorSpaceStatus())
             .arg(m.GetOutputPedestalStatus());
     }},
    {"format", [](const CQ6Analog&, const Q6AnalogStatus& s) { return Text(s.outputFormatMode); }},
    {"colour space",
     [](const CQ6Analog&, const Q6AnalogStatus& s) { return Text(s.outputColorSpaceMode); }},
    {"pedestal",
     [](const CQ6Analog&, const Q6AnalogStatus& s) { return Text(s.outputPedestalMode); }},
    {"control",
     [](const CQ6Analog&, const Q6AnalogStatus& s) { return QString::number(s.controlAllowed); }},
    {"sdi in",
     [](const CQ6Analog&, const Q6AnalogStatus& s) {
         return Text(s.sdiInFormat) + " " + Text(s.sdiInColorSpace);
     }},
    {"outputs",
     [](const CQ6Analog&, const Q6AnalogStatus& s) {
         return s.ygOutputStatus + "|" + s.pbbOutputStatus + "|" + s.prrOutputStatus;
     }},
    {"vid format",
     [](const CQ6Analog&, const Q6AnalogStatus& s) {
         return s.vidOutFormat + " at " + At(s.grouping.formatAt, s.grouping.captions);
     }},
    {"vid signal",
     [](const CQ6Analog&, const Q6AnalogStatus& s) {
         return s.vidOutColorSpace + " at " + At(s.grouping.colorSpaceAt, s.grouping.captions);
     }},
    {"braces", [](const CQ6Analog&, const Q6AnalogStatus& s) { return Braces(s.grouping); }},
    {"lamp", [](const CQ6Analog&, const Q6AnalogStatus& s) { return s.ledIcon; }},
    {"debug",
     [](const CQ6Analog&, const Q6AnalogStatus& s) { return s.fpgaVersion + " " + s.dacModeLine; }},
};

void AddColumns() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("registers");
    QTest::addColumn<Values>("settings");
    QTest::addColumn<QString>("text");
}

void Row(const char* name, const char* field, const char* registers, const Values& settings,
         const QString& text) {
    QTest::newRow(name) << QString(field) << QString(registers) << settings << text;
}

const Values f = kQ6Factory;
const char* const kBlue = " (blue)";
const char* const kBlack = " (black)";

} // namespace

class TestQ6Status : public QObject {
    Q_OBJECT
private slots:
    void digital_data();
    void digital();
    void analog_data();
    void analog();
    void adcModeCodes();
    void dacModeRegisters_data();
    void dacModeRegisters();
    void payloadReport_data();
    void payloadReport();
};

void TestQ6Status::digital_data() {
    AddColumns();
    // Register 3: lock, standard, rate.
    Row("3=A5 lock", "lock", "3=A5", f, "1");
    Row("3=A5 standard", "standard", "3=A5", f, "2");
    Row("3=A5 rate", "rate", "3=A5", f, "5");
    Row("3=0C rate 12 is none", "rate", "3=0C", f, "0");
    Row("3=09 rate 9 is none", "rate", "3=09", f, "0");
    // Register 7: ADC mode, pixel clock, validity.
    Row("7=63 mode", "adc", "7=63", f, "1");
    Row("7=63 clock", "clock", "7=63", f, "0");
    Row("7=63 valid", "valid", "7=63", f, "1");
    Row("7=05 mode", "adc", "7=05", f, "0");
    Row("7=05 clock", "clock", "7=05", f, "1");
    Row("7=05 valid", "valid", "7=05", f, "0");
    Row("code 21 is mode 11 too", "adc", "7=15", f, "11");
    // Register 5: the switches take over while Remote is off.
    Row("remote off: S-Video, SMPTE, off", "in force", "5=00", {0, 2, 1}, "2 1 0");
    Row("remote on: the settings", "in force", "5=01", {0, 2, 1}, "0 2 1");
    Row("format switch: component", "in force", "5=0E", f, "0 0 1");
    Row("colour-space switch: composite, RGB", "in force", "5=04", f, "1 0 0");
    Row("pedestal switch: Betacam, on", "in force", "5=08", f, "2 2 1");
    Row("tab format", "format", "5=02", f, QString("Component") + kBlack);
    Row("tab colour space", "colour space", "5=08", f, QString("YPbPr (Betacam)") + kBlack);
    Row("tab pedestal", "pedestal", "5=08", f, QString("On") + kBlack);
    Row("format out of range", "format", "5=01", {7, 0, 0}, QString("???") + kBlack);
    Row("remote on: control", "control", "5=01", f, "1");
    Row("remote off: no control", "control", "5=0E", f, "0");
    // A valid 525-line composite input: mode 1, standard 2, rate 4.
    const char* composite525 = "3=A4 5=01 7=63";
    Row("composite: inputs empty", "inputs", composite525, f, "||");
    Row("composite: signal first", "vid signal", composite525, f, "Composite at 536,64 shown");
    Row("composite: raster after", "vid format", composite525, f, "525i59.94 at 615,64 shown");
    Row("composite: no brace", "braces", composite525, f, "--");
    Row("composite: SDI out", "sdi out", composite525, f, "525i59.94 (blue) YCbCr (blue)");
    Row("composite: locked", "locked", composite525, f, "");
    Row("unlocked", "locked", "3=24 7=63", f, "Unlocked");
    // 1080i YPbPr (mode 23, code 13): the raster by the pixel clock.
    Row("1080i integer", "vid format", "3=01 5=01 7=6D", f, "1080i60 at 588,104 shown");
    Row("1080i fractional", "vid format", "3=02 5=01 7=4D", f, "1080i59.94 at 588,104 shown");
    Row("1080i brace", "braces", "3=01 5=01 7=6D", f, "-3");
    Row("1080i inputs", "inputs", "3=01 5=01 7=6D", f, "Y|Pb|Pr");
    Row("1080i signal", "vid signal", "3=01 5=01 7=6D", f, "SMPTE/EBU N10 at 588,120 shown");
    Row("S-Video 525: brace over two", "braces", "3=24 5=01 7=42", f, "2-");
    Row("S-Video 525: caption", "vid format", "3=24 5=01 7=42", f, "525i59.94 at 588,82 shown");
    Row("S-Video in HD: no brace", "braces", "3=01 5=01 7=42", f, "--");
    // A valid input in no known mode: texts empty, placed by the format in use.
    Row("mode 0: empty", "inputs", "3=01 5=01 7=45", {0, 0, 0}, "||");
    Row("mode 0: component brace", "braces", "3=01 5=01 7=45", {0, 0, 0}, "-3");
    // No valid input: the connectors of the format in use, no brace, no SDI output.
    Row("invalid, component RGB", "inputs", "3=01 5=01", {0, 0, 0}, "G|B|R");
    Row("invalid, component SMPTE", "inputs", "3=01 5=01", {0, 1, 0}, "Y|Pb|Pr");
    Row("invalid, S-Video", "inputs", "5=01", {2, 0, 0}, "Y|C|");
    Row("invalid, composite", "inputs", "5=01", f, "Composite||");
    Row("invalid: captions hidden", "vid format", "3=01 5=01", {0, 0, 0}, " at 615,64 hidden");
    Row("invalid: no brace", "braces", "3=01 5=01", {0, 0, 0}, "--");
    Row("invalid: SDI out empty", "sdi out", "3=A4", f, " (blue)  (blue)");
    Row("rate 0: the raster alone", "sdi out", "3=80 7=6D", f, "1080 (blue) YCbCr (blue)");
    // The Debug tab.
    Row("debug mode 1", "debug", "1=02 2=0A 7=63", f, "2.10 ADC Mode Index: 3  (525i60 NTSC)");
    Row("debug mode 11", "debug", "7=75", f, "0.0 ADC Mode Index: 17  (525i60 SMPTE)");
    Row("debug mode 6", "debug", "7=61", f, "0.0 ADC Mode Index: 1  (525i60 SMPTE)");
    Row("debug mode 0", "debug", "7=65", f, "0.0 ADC Mode Index: 99  (Unknown)");
}

void TestQ6Status::digital() {
    QFETCH(QString, field);
    QFETCH(QString, registers);
    QFETCH(Values, settings);
    QVERIFY2(kDigital.contains(field), qPrintable(field));
    Parsed<CQ6Digital> p(registers, settings);
    QTEST(kDigital[field](p.model, DecodeQ6DigitalStatus(p.image, p.model)), "text");
}

void TestQ6Status::analog_data() {
    AddColumns();
    Row("8=22 (0x16): DAC 1", "dac", "8=16", f, "1");
    Row("8=0: DAC 4", "dac", "8=00", f, "4");
    Row("8=5: none", "dac", "8=05", f, "0");
    Row("8=8: none", "dac", "8=08", f, "0");
    Row("8=29: none", "dac", "8=1D", f, "0");
    Row("8=28: DAC 26", "dac", "8=1C", f, "26");
    Row("3=28 standard", "standard", "3=28", f, "2");
    Row("3=28 rate", "rate", "3=28", f, "8");
    Row("3=0F rate none", "rate", "3=0F", f, "0");
    Row("5=0C: composite, RGB, on", "in force", "5=0C", {0, 2, 0}, "1 0 1");
    Row("5=00: composite, SMPTE, off", "in force", "5=00", {0, 2, 1}, "1 1 0");
    Row("5=02: component", "in force", "5=02", f, "0 1 0");
    Row("5=01: the settings", "in force", "5=01", {0, 2, 1}, "0 2 1");
    Row("tab format", "format", "5=01", {0, 2, 1}, QString("Component") + kBlack);
    Row("tab colour space", "colour space", "5=01", {0, 2, 1}, QString("YPbPr (Betacam)") + kBlack);
    Row("tab colour space 5", "colour space", "5=01", {0, 5, 1}, QString("???") + kBlack);
    Row("tab pedestal", "pedestal", "5=01", {0, 2, 1}, QString("On") + kBlack);
    Row("control", "control", "5=01", f, "1");
    Row("no control", "control", "5=0C", f, "0");
    // The lamp: bits 5-4 of register 5.
    Row("lamp off", "lamp", "5=00", f, kLedOffIcon);
    Row("lamp green", "lamp", "5=10", f, kLedGreenIcon);
    Row("lamp red", "lamp", "5=20", f, kLedRedIcon);
    Row("lamp amber", "lamp", "5=30", f, kLedAmberIcon);
    Row("lamp state amber", "lamp state", "5=30", f, "4");
    // SDI input: both locks needed.
    Row("locked 1080i59.94", "sdi in", "3=04 4=0C", f, "1080i59.94 (blue) YCbCr (blue)");
    Row("locked 1080psf24", "sdi in", "3=06 4=0C", f, "1080psf24 (blue) YCbCr (blue)");
    Row("locked 720p50", "sdi in", "3=18 4=0C", f, "720p50 (blue) YCbCr (blue)");
    Row("lock without mode lock", "sdi in", "3=04 4=08", f, "No Input (blue)  (blue)");
    // Outputs by DAC mode and input rate.
    Row("DAC 1 at 59.94", "outputs", "3=24 4=0C 8=16", f, "Composite   525i59.94|Y|C");
    Row("DAC 1 at 60", "outputs", "3=23 4=0C 8=16", f, "Composite   525i60|Y|C");
    Row("DAC 1 without a rate", "outputs", "3=20 4=0C 8=16", f, "Composite   525i59.94|Y|C");
    Row("DAC 1 brace", "braces", "3=24 4=0C 8=16", f, "2-");
    Row("DAC 1 caption", "vid signal", "3=24 4=0C 8=16", f, "S-Video at 588,146 shown");
    Row("DAC 9", "outputs", "3=35 4=0C 8=18", f, "Composite   625i50|Y|C");
    Row("DAC 18 at 60", "vid format", "3=01 4=0C 8=09", f, "1080i60 at 588,104 shown");
    Row("DAC 18 outputs", "outputs", "3=01 4=0C 8=09", f, "G|B|R");
    Row("DAC 18 brace", "braces", "3=01 4=0C 8=09", f, "-3");
    Row("DAC 0 locked: empty, all three", "outputs", "3=01 4=0C 8=05", f, "||");
    Row("DAC 0 locked: brace", "braces", "3=01 4=0C 8=05", f, "-3");
    Row("not locked: no brace", "braces", "3=01 8=16", f, "--");
    Row("not locked: captions hidden", "vid format", "3=01 8=16", f, "525i60 at 615,66 hidden");
    Row("debug DAC 1", "debug", "1=01 2=03 8=16", f, "1.3 DAC Mode Index: 22  (525i60 NTSC)");
    Row("debug DAC 0", "debug", "8=05", f, "0.0 DAC Mode Index: 99  (Unknown)");
}

void TestQ6Status::analog() {
    QFETCH(QString, field);
    QFETCH(QString, registers);
    QFETCH(Values, settings);
    QVERIFY2(kAnalog.contains(field), qPrintable(field));
    Parsed<CQ6Analog> p(registers, settings);
    QTEST(kAnalog[field](p.model, DecodeQ6AnalogStatus(p.image, p.model)), "text");
}

// Every ADC code gives its mode; the codes no mode has give 0.
void TestQ6Status::adcModeCodes() {
    const int modes[32] = {7, 6,  4, 1, 8,  0,  5, 2, 25, 14, 15, 12, 19, 23, 17, 21,
                           9, 11, 0, 0, 10, 11, 0, 0, 24, 13, 0,  0,  18, 22, 16, 20};
    for (unsigned code = 0; code < 32; ++code)
        QCOMPARE(Q6AdcModeOfCode(code), modes[code]);
    QCOMPARE(Q6AdcModeLine(3, true), QString("ADC Mode Index: 99  (Unknown)"));
    QCOMPARE(Q6AdcModeLine(26, true), QString("ADC Mode Index: 99  (Unknown)"));
    QCOMPARE(Q6AdcModeLine(1, false), QString("ADC Mode Index: "));
    QCOMPARE(Q6DacModeLine(1, false), QString("DAC Mode Index: "));
}

void TestQ6Status::dacModeRegisters_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    const int table[][2] = {{22, 1},  {23, 2},  {25, 3},  {0, 4},   {1, 5},   {2, 6},   {3, 7},
                            {4, 8},   {24, 9},  {6, 10},  {7, 11},  {11, 12}, {18, 13}, {21, 14},
                            {14, 15}, {20, 16}, {19, 17}, {9, 18},  {12, 19}, {10, 20}, {13, 21},
                            {26, 22}, {15, 23}, {27, 24}, {17, 25}, {28, 26}, {16, 27}, {5, 0},
                            {8, 0},   {29, 0},  {255, 0}};
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

// The DAC register's values and the Debug tab's index, the same number.
void TestQ6Status::dacModeRegisters() {
    QFETCH(int, value);
    QFETCH(int, mode);
    QCOMPARE(Q6DacModeOfRegister(unsigned(value)), mode);
    if (mode != 0)
        QVERIFY(Q6DacModeLine(mode, true).startsWith(QString("DAC Mode Index: %1  (").arg(value)));
}

void TestQ6Status::payloadReport_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::newRow("1080i59.94 10-bit")
        << "6=82 7=04"
        << "SDI Input Payload ID:\n   1080i59.94 YCbCr 4:2:2 10-bit\n"
           "   Transport: Single-Link, Interlaced\n";
    QTest::newRow("absent") << "6=7F 7=FF"
                            << "SDI Input Payload ID:\n   No Payload ID detected.\n";
    QTest::newRow("1080p50 dual link") << "6=C8 7=75"
                                       << "SDI Input Payload ID:\n   1080p50 RGB 4:4:4 10-bit\n"
                                          "   Transport: Dual-Link, Progressive\n";
}

void TestQ6Status::payloadReport() {
    QFETCH(QString, registers);
    Parsed<CQ6Analog> p(registers, kQ6Factory);
    QTEST(Q6AnalogPayloadReport(&p.model), "text");
    QCOMPARE(Q6AnalogPayloadReport(nullptr), QString("SDI Input Payload ID:\n"));
}

DALVOR_TEST_APPLESS_MAIN(test_q6_status, TestQ6Status)
#include "test_q6_status.moc"
