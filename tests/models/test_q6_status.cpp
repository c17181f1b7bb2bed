// Q6DIGITL and Q6ANALOG status: registers in, the models' decodings, the texts, braces and
// lamp of the panels, the Debug tab's mode lines and the payload report out.
#include "q6_settings.h"
#include "q6_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "3=A5 7=63" (number=hex value).
template <class Model>
struct Parsed {
    // Members are built in this order and destroyed in reverse, so the rig must come before the
    // model that uses its engine.
    OfflineRig rig;
    Model model{*rig.engine, 0, 0};
    RegisterImage image;
    // Takes the type from the model's own parse function, so one template serves both models. It
    // must follow model and image, which the expression names.
    decltype(model.ParseHardwareStatusRegisters(image)) decoded;
    // The image is built first, then the model gets its settings, and only then are the registers
    // parsed. Both the decoding and the later model getters thus see the row's settings.
    Parsed(const QString& registers, const Values& settings)
        : image(ImageOf(registers)) {
        Apply(model, settings);
        decoded = model.ParseHardwareStatusRegisters(image);
    }
};
using DigitalParsed = Parsed<CQ6Digital>;
using AnalogParsed = Parsed<CQ6Analog>;

// What a row checks of a decoding, as text.
template <class Model, class Status>
using Field = QString (*)(const Parsed<Model>&, const Status&);

// Joins text and colour so that one expected string checks both. An empty text still shows its
// colour, as " (blue)".
QString Text(const StatusText& s) {
    return s.text + " (" + Colour(s) + ")";
}
// Writes a caption's place and visibility as one text, such as "536,64 shown", so a row can check
// a hidden caption's place too.
QString At(const QPoint& p, bool shown) {
    return QString("%1,%2 %3").arg(p.x()).arg(p.y()).arg(shown ? "shown" : "hidden");
}
// Shows the two brace flags at fixed places: "2-" is the brace over two connectors, "-3" the one
// over three, "--" none.
QString Braces(const Q6Grouping& g) {
    return QString(g.group2 ? "2" : "-") + (g.group3 ? "3" : "-");
}

// Maps a row's field name to a function that writes the value as text. The lambdas capture nothing
// and so convert to plain function pointers. Register-level fields read the parsed data and ignore
// the status; the panel fields do the opposite.
const QMap<QString, Field<CQ6Digital, Q6DigitalStatus>> kDigital = {
    {"lock", [](const DigitalParsed& m,
                const Q6DigitalStatus&) { return QString::number(m.decoded.inputLock); }},
    {"standard", [](const DigitalParsed& m,
                    const Q6DigitalStatus&) { return QString::number(m.decoded.videoStandard); }},
    {"rate", [](const DigitalParsed& m,
                const Q6DigitalStatus&) { return QString::number(m.decoded.frameRate); }},
    {"adc", [](const DigitalParsed& m,
               const Q6DigitalStatus&) { return QString::number(m.decoded.adcMode); }},
    {"clock", [](const DigitalParsed& m,
                 const Q6DigitalStatus&) { return QString::number(m.decoded.pixelClock); }},
    {"valid", [](const DigitalParsed& m,
                 const Q6DigitalStatus&) { return QString::number(m.decoded.inputValid); }},
    {"in force",
     [](const DigitalParsed& m, const Q6DigitalStatus&) {
         // Format, colour space and pedestal, in the order of the settings. The getters choose
         // between the settings and the switches in the registers, so the model is needed as well
         // as the decoding.
         return QString("%1 %2 %3")
             .arg(m.model.GetInputFormatStatus(m.decoded))
             .arg(m.model.GetInputColorSpaceStatus(m.decoded))
             .arg(m.model.GetInputPedestalStatus(m.decoded));
     }},
    {"format",
     [](const DigitalParsed&, const Q6DigitalStatus& s) { return Text(s.inputFormatMode); }},
    {"colour space",
     [](const DigitalParsed&, const Q6DigitalStatus& s) { return Text(s.inputColorSpaceMode); }},
    {"pedestal",
     [](const DigitalParsed&, const Q6DigitalStatus& s) { return Text(s.inputPedestalMode); }},
    {"control", [](const DigitalParsed&,
                   const Q6DigitalStatus& s) { return QString::number(s.controlAllowed); }},
    {"locked", [](const DigitalParsed&, const Q6DigitalStatus& s) { return s.lockedStatus; }},
    {"inputs",
     [](const DigitalParsed&, const Q6DigitalStatus& s) {
         // The bars keep the three connectors apart, so an empty one stays visible: "Y|C|" has
         // nothing on the third.
         return s.ygInputStatus + "|" + s.pbbInputStatus + "|" + s.prrInputStatus;
     }},
    {"vid format",
     [](const DigitalParsed&, const Q6DigitalStatus& s) {
         return s.vidInFormat + " at " + At(s.grouping.formatAt, s.grouping.captions);
     }},
    {"vid signal",
     [](const DigitalParsed&, const Q6DigitalStatus& s) {
         return s.vidInColorSpace + " at " + At(s.grouping.colorSpaceAt, s.grouping.captions);
     }},
    {"braces", [](const DigitalParsed&, const Q6DigitalStatus& s) { return Braces(s.grouping); }},
    {"sdi out",
     [](const DigitalParsed&, const Q6DigitalStatus& s) {
         return Text(s.sdiOutFormat) + " " + Text(s.sdiOutColorSpace);
     }},
    {"debug", [](const DigitalParsed&,
                 const Q6DigitalStatus& s) { return s.fpgaVersion + " " + s.adcModeLine; }},
};

// The same scheme for the Q6ANALOG, with outputs in place of inputs, the DAC mode in place of the
// ADC mode, and the lamp.
const QMap<QString, Field<CQ6Analog, Q6AnalogStatus>> kAnalog = {
    {"standard", [](const AnalogParsed& m,
                    const Q6AnalogStatus&) { return QString::number(m.decoded.videoStandard); }},
    {"rate", [](const AnalogParsed& m,
                const Q6AnalogStatus&) { return QString::number(m.decoded.frameRate); }},
    {"dac", [](const AnalogParsed& m,
               const Q6AnalogStatus&) { return QString::number(m.decoded.dacMode); }},
    {"lamp state", [](const AnalogParsed& m,
                      const Q6AnalogStatus&) { return QString::number(m.decoded.sdiInLedState); }},
    {"in force",
     [](const AnalogParsed& m, const Q6AnalogStatus&) {
         return QString("%1 %2 %3")
             .arg(m.model.GetOutputFormatStatus(m.decoded))
             .arg(m.model.GetOutputColorSpaceStatus(m.decoded))
             .arg(m.model.GetOutputPedestalStatus(m.decoded));
     }},
    {"format",
     [](const AnalogParsed&, const Q6AnalogStatus& s) { return Text(s.outputFormatMode); }},
    {"colour space",
     [](const AnalogParsed&, const Q6AnalogStatus& s) { return Text(s.outputColorSpaceMode); }},
    {"pedestal",
     [](const AnalogParsed&, const Q6AnalogStatus& s) { return Text(s.outputPedestalMode); }},
    {"control", [](const AnalogParsed&,
                   const Q6AnalogStatus& s) { return QString::number(s.controlAllowed); }},
    {"sdi in",
     [](const AnalogParsed&, const Q6AnalogStatus& s) {
         return Text(s.sdiInFormat) + " " + Text(s.sdiInColorSpace);
     }},
    {"outputs",
     [](const AnalogParsed&, const Q6AnalogStatus& s) {
         return s.ygOutputStatus + "|" + s.pbbOutputStatus + "|" + s.prrOutputStatus;
     }},
    {"vid format",
     [](const AnalogParsed&, const Q6AnalogStatus& s) {
         return s.vidOutFormat + " at " + At(s.grouping.formatAt, s.grouping.captions);
     }},
    {"vid signal",
     [](const AnalogParsed&, const Q6AnalogStatus& s) {
         return s.vidOutColorSpace + " at " + At(s.grouping.colorSpaceAt, s.grouping.captions);
     }},
    {"braces", [](const AnalogParsed&, const Q6AnalogStatus& s) { return Braces(s.grouping); }},
    {"lamp", [](const AnalogParsed&, const Q6AnalogStatus& s) { return s.ledIcon; }},
    {"debug", [](const AnalogParsed&,
                 const Q6AnalogStatus& s) { return s.fpgaVersion + " " + s.dacModeLine; }},
};

// The columns shared by the digital and analog tables. Row() streams its values in this order, so
// the two must change together.
void AddColumns() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("registers");
    QTest::addColumn<Values>("settings");
    QTest::addColumn<QString>("text");
}

// Adds one row. The character strings are turned into QString because a value's type has to match
// its column.
void Row(const char* name, const char* field, const char* registers, const Values& settings,
         const QString& text) {
    QTest::newRow(name) << QString(field) << QString(registers) << settings << text;
}

const Values f = kQ6Factory;
const char* const kBlue = " (blue)";
// The ending Text() adds, with its leading space. The rows wrap the text before it in QString
// because two character pointers cannot be added.
const char* const kBlack = " (black)";

} // namespace

// Qt Test finds the slots through the meta-object and pairs each _data slot with the test of the
// same name. adcModeCodes() has no table and loops over the codes itself.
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
    void adcModeTexts_data();
    void adcModeTexts();
    void dacModeTexts_data();
    void dacModeTexts();
    void sdiRasters_data();
    void sdiRasters();
    void settingTexts_data();
    void settingTexts();
};

// Each row picks one field by name, so the same registers can appear in several rows that check
// different parts of the result.
void TestQ6Status::digital_data() {
    AddColumns();
    // Register 3: lock, standard, rate.
    Row("3=A5 lock", "lock", "3=A5", f, "1");
    // A5 is 1010 0101: bit 7 is the lock, bits 6-4 give standard 2, bits 3-0 give rate 5.
    Row("3=A5 standard", "standard", "3=A5", f, "2");
    Row("3=A5 rate", "rate", "3=A5", f, "5");
    // Codes above 8 name no rate and are decoded as 0, so the later steps have just one "no rate"
    // value to handle.
    Row("3=0C rate 12 is none", "rate", "3=0C", f, "0");
    Row("3=09 rate 9 is none", "rate", "3=09", f, "0");
    // Register 7: ADC mode, pixel clock, validity.
    Row("7=63 mode", "adc", "7=63", f, "1");
    // 63 is 0110 0011: bit 6 is validity, bit 5 the clock and bits 4-0 the ADC code, here 3. The
    // decoded clock is the reverse of its bit: set gives 0, as here, and clear gives 1, as in 05
    // below.
    Row("7=63 clock", "clock", "7=63", f, "0");
    Row("7=63 valid", "valid", "7=63", f, "1");
    Row("7=05 mode", "adc", "7=05", f, "0");
    Row("7=05 clock", "clock", "7=05", f, "1");
    Row("7=05 valid", "valid", "7=05", f, "0");
    // Hex 15 is code 21, which shares mode 11 with code 17.
    Row("code 21 is mode 11 too", "adc", "7=15", f, "11");
    // Register 5: the switches take over while Remote is off.
    Row("remote off: S-Video, SMPTE, off", "in force", "5=00", {0, 2, 1}, "2 1 0");
    // Bit 0 of register 5 is Remote. With it set, the settings {0, 2, 1} come back unchanged; the
    // row before has the same settings but a clear bit, and gets the switches' "2 1 0".
    Row("remote on: the settings", "in force", "5=01", {0, 2, 1}, "0 2 1");
    // These rows fit one rule. Bit 1 gives component, otherwise bit 2 gives composite, otherwise
    // S-Video. Bit 2 gives RGB, otherwise bit 3 gives Betacam, otherwise SMPTE. Bit 3 alone is the
    // pedestal. So 0E, with all three set, reads component, RGB, on.
    Row("format switch: component", "in force", "5=0E", f, "0 0 1");
    Row("colour-space switch: composite, RGB", "in force", "5=04", f, "1 0 0");
    Row("pedestal switch: Betacam, on", "in force", "5=08", f, "2 2 1");
    Row("tab format", "format", "5=02", f, QString("Component") + kBlack);
    Row("tab colour space", "colour space", "5=08", f, QString("YPbPr (Betacam)") + kBlack);
    Row("tab pedestal", "pedestal", "5=08", f, QString("On") + kBlack);
    // A setting outside the known formats must still give a text.
    Row("format out of range", "format", "5=01", {7, 0, 0}, QString("???") + kBlack);
    Row("remote on: control", "control", "5=01", f, "1");
    Row("remote off: no control", "control", "5=0E", f, "0");
    // A valid 525-line composite input: mode 1, standard 2, rate 4.
    const char* composite525 = "3=A4 5=01 7=63";
    // With a valid composite input the three connector texts stay empty, and the captions name the
    // signal instead. Without a valid input, further down, the first connector itself reads
    // "Composite".
    Row("composite: inputs empty", "inputs", composite525, f, "||");
    Row("composite: signal first", "vid signal", composite525, f, "Composite at 536,64 shown");
    Row("composite: raster after", "vid format", composite525, f, "525i59.94 at 615,64 shown");
    Row("composite: no brace", "braces", composite525, f, "--");
    Row("composite: SDI out", "sdi out", composite525, f, "525i59.94 (blue) YCbCr (blue)");
    Row("composite: locked", "locked", composite525, f, "");
    // 24 is A4 without bit 7. The input is still valid by register 7, so validity and lock are
    // separate facts.
    Row("unlocked", "locked", "3=24 7=63", f, "Unlocked");
    // 1080i YPbPr (mode 23, code 13): the raster by the pixel clock.
    Row("1080i integer", "vid format", "3=01 5=01 7=6D", f, "1080i60 at 588,104 shown");
    // 4D is 6D without the clock bit: the same code 13 and mode 23, but the fractional rate.
    Row("1080i fractional", "vid format", "3=02 5=01 7=4D", f, "1080i59.94 at 588,104 shown");
    Row("1080i brace", "braces", "3=01 5=01 7=6D", f, "-3");
    Row("1080i inputs", "inputs", "3=01 5=01 7=6D", f, "Y|Pb|Pr");
    Row("1080i signal", "vid signal", "3=01 5=01 7=6D", f, "SMPTE/EBU N10 at 588,120 shown");
    // 42 is valid with code 2, which is mode 4, S-Video. The brace over two also depends on
    // register 3: standard 2 gets it, while standard 0, two rows down, does not.
    Row("S-Video 525: brace over two", "braces", "3=24 5=01 7=42", f, "2-");
    Row("S-Video 525: caption", "vid format", "3=24 5=01 7=42", f, "525i59.94 at 588,82 shown");
    Row("S-Video in HD: no brace", "braces", "3=01 5=01 7=42", f, "--");
    // A valid input in no known mode: texts empty, placed by the format in use.
    Row("mode 0: empty", "inputs", "3=01 5=01 7=45", {0, 0, 0}, "||");
    // Code 5 has no mode, so nothing is named, but the brace still follows the component format in
    // the settings.
    Row("mode 0: component brace", "braces", "3=01 5=01 7=45", {0, 0, 0}, "-3");
    // No valid input: the connectors of the format in use, no brace, no SDI output.
    Row("invalid, component RGB", "inputs", "3=01 5=01", {0, 0, 0}, "G|B|R");
    // Without a valid input the connector names follow the colour space setting: RGB gives G, B, R
    // and SMPTE gives Y, Pb, Pr.
    Row("invalid, component SMPTE", "inputs", "3=01 5=01", {0, 1, 0}, "Y|Pb|Pr");
    Row("invalid, S-Video", "inputs", "5=01", {2, 0, 0}, "Y|C|");
    // The factory settings stand for composite here, so one connector is named and the other two
    // stay empty.
    Row("invalid, composite", "inputs", "5=01", f, "Composite||");
    // The format text is empty and the caption is hidden, yet it still has a place.
    Row("invalid: captions hidden", "vid format", "3=01 5=01", {0, 0, 0}, " at 615,64 hidden");
    Row("invalid: no brace", "braces", "3=01 5=01", {0, 0, 0}, "--");
    // Register 3 is locked with a full format, but register 7 is not valid, so the SDI output
    // names nothing. The two spaces in the middle are the joining space and the start of the
    // second empty text.
    Row("invalid: SDI out empty", "sdi out", "3=A4", f, " (blue)  (blue)");
    // 80 is locked, standard 0, rate 0. Without a rate the scan letter goes too, leaving "1080".
    Row("rate 0: the raster alone", "sdi out", "3=80 7=6D", f, "1080 (blue) YCbCr (blue)");
    // The Debug tab.
    Row("debug mode 1", "debug", "1=02 2=0A 7=63", f, "2.10 ADC Mode Index: 3  (525i60 NTSC)");
    // Hex 75 holds code 21. The index shown is 17, so it is found from mode 11 and not copied from
    // the register. The version reads 0.0 when registers 1 and 2 are not given; the row before
    // shows 0A as 10, in decimal, unlike the PYX models.
    Row("debug mode 11", "debug", "7=75", f, "0.0 ADC Mode Index: 17  (525i60 SMPTE)");
    Row("debug mode 6", "debug", "7=61", f, "0.0 ADC Mode Index: 1  (525i60 SMPTE)");
    Row("debug mode 0", "debug", "7=65", f, "0.0 ADC Mode Index: 99  (Unknown)");
}

// Builds the parsed model for the row, decodes the panel status from it and lets the chosen field
// write its text for comparison.
void TestQ6Status::digital() {
    QFETCH(QString, field);
    QFETCH(QString, registers);
    QFETCH(Values, settings);
    // A misspelt field would make the lookup return a null function pointer, and calling it would
    // crash the run. This fails the row and names the field instead.
    QVERIFY2(kDigital.contains(field), qPrintable(field));
    Parsed<CQ6Digital> p(registers, settings);
    QTEST(kDigital[field](p, DecodeQ6DigitalStatus(p.image, p.decoded, p.model)), "text");
}

// Register values are hex in the rows but decimal in the row names: 8=16 is value 22, which is DAC
// mode 1.
void TestQ6Status::analog_data() {
    AddColumns();
    Row("8=22 (0x16): DAC 1", "dac", "8=16", f, "1");
    // Value 0 is a real mode, so a register 8 left at zero means mode 4 and not "none". The values
    // without a mode give 0.
    Row("8=0: DAC 4", "dac", "8=00", f, "4");
    Row("8=5: none", "dac", "8=05", f, "0");
    Row("8=8: none", "dac", "8=08", f, "0");
    Row("8=29: none", "dac", "8=1D", f, "0");
    Row("8=28: DAC 26", "dac", "8=1C", f, "26");
    // 28 is 0010 1000: standard 2, rate 8, in the same places as on the Q6DIGITL.
    Row("3=28 standard", "standard", "3=28", f, "2");
    Row("3=28 rate", "rate", "3=28", f, "8");
    Row("3=0F rate none", "rate", "3=0F", f, "0");
    // The switches differ from the Q6DIGITL's: with bit 1 clear the format is composite, and there
    // is no S-Video. So 0C reads composite, RGB (bit 2) and pedestal on (bit 3), against settings
    // that say otherwise.
    Row("5=0C: composite, RGB, on", "in force", "5=0C", {0, 2, 0}, "1 0 1");
    Row("5=00: composite, SMPTE, off", "in force", "5=00", {0, 2, 1}, "1 1 0");
    Row("5=02: component", "in force", "5=02", f, "0 1 0");
    Row("5=01: the settings", "in force", "5=01", {0, 2, 1}, "0 2 1");
    Row("tab format", "format", "5=01", {0, 2, 1}, QString("Component") + kBlack);
    Row("tab colour space", "colour space", "5=01", {0, 2, 1}, QString("YPbPr (Betacam)") + kBlack);
    // A colour space outside the known ones is shown as question marks, like the format on the
    // Q6DIGITL.
    Row("tab colour space 5", "colour space", "5=01", {0, 5, 1}, QString("???") + kBlack);
    Row("tab pedestal", "pedestal", "5=01", {0, 2, 1}, QString("On") + kBlack);
    Row("control", "control", "5=01", f, "1");
    Row("no control", "control", "5=0C", f, "0");
    // The lamp: bits 5-4 of register 5.
    Row("lamp off", "lamp", "5=00", f, kLedOffIcon);
    // The order of the states is this model's own: 1 green, 2 red, 3 amber. On the PYX models 0 is
    // red and 2 is amber.
    Row("lamp green", "lamp", "5=10", f, kLedGreenIcon);
    Row("lamp red", "lamp", "5=20", f, kLedRedIcon);
    Row("lamp amber", "lamp", "5=30", f, kLedAmberIcon);
    // The decoded state is not the raw bit pair: bits 11, which are 3, come out as 4.
    Row("lamp state amber", "lamp state", "5=30", f, "4");
    // SDI input: both locks needed.
    Row("locked 1080i59.94", "sdi in", "3=04 4=0C", f, "1080i59.94 (blue) YCbCr (blue)");
    // 0C sets bits 3 and 2 of register 4, both needed for a lock. Bit 7 of register 3 is clear in
    // these rows, so it plays no part here.
    Row("locked 1080psf24", "sdi in", "3=06 4=0C", f, "1080psf24 (blue) YCbCr (blue)");
    Row("locked 720p50", "sdi in", "3=18 4=0C", f, "720p50 (blue) YCbCr (blue)");
    // 08 leaves bit 2 clear, and the format in register 3 must then be ignored. The missing input
    // is blue here, not red as on the PYX models.
    Row("lock without mode lock", "sdi in", "3=04 4=08", f, "No Input (blue)  (blue)");
    // Outputs by DAC mode and input rate.
    Row("DAC 1 at 59.94", "outputs", "3=24 4=0C 8=16", f, "Composite   525i59.94|Y|C");
    // Rate 3 counts as the integer rate, so the 525-line output reads 60. Rate 4 in the row before
    // gives 59.94, and so does rate 0 in the row after.
    Row("DAC 1 at 60", "outputs", "3=23 4=0C 8=16", f, "Composite   525i60|Y|C");
    Row("DAC 1 without a rate", "outputs", "3=20 4=0C 8=16", f, "Composite   525i59.94|Y|C");
    Row("DAC 1 brace", "braces", "3=24 4=0C 8=16", f, "2-");
    // The first output text already names the composite signal and its raster, so the caption
    // under the brace describes the S-Video pair.
    Row("DAC 1 caption", "vid signal", "3=24 4=0C 8=16", f, "S-Video at 588,146 shown");
    // 8=18 is value 24, which is DAC mode 9. Register 3 = 35 is standard 3 at rate 5, but the 50
    // in the text belongs to the mode.
    Row("DAC 9", "outputs", "3=35 4=0C 8=18", f, "Composite   625i50|Y|C");
    Row("DAC 18 at 60", "vid format", "3=01 4=0C 8=09", f, "1080i60 at 588,104 shown");
    Row("DAC 18 outputs", "outputs", "3=01 4=0C 8=09", f, "G|B|R");
    Row("DAC 18 brace", "braces", "3=01 4=0C 8=09", f, "-3");
    // Value 5 has no mode, so the output texts are empty, but a locked input still joins all three
    // connectors. The Q6DIGITL instead lets the format setting choose the brace.
    Row("DAC 0 locked: empty, all three", "outputs", "3=01 4=0C 8=05", f, "||");
    Row("DAC 0 locked: brace", "braces", "3=01 4=0C 8=05", f, "-3");
    Row("not locked: no brace", "braces", "3=01 8=16", f, "--");
    // Without a lock the text is still worked out from the DAC mode and rate 1; only the
    // visibility flag keeps it off the panel.
    Row("not locked: captions hidden", "vid format", "3=01 8=16", f, "525i60 at 615,66 hidden");
    Row("debug DAC 1", "debug", "1=01 2=03 8=16", f, "1.3 DAC Mode Index: 22  (525i60 NTSC)");
    Row("debug DAC 0", "debug", "8=05", f, "0.0 DAC Mode Index: 99  (Unknown)");
}

// The same steps as digital(), with the analog model, decoder and field table.
void TestQ6Status::analog() {
    QFETCH(QString, field);
    QFETCH(QString, registers);
    QFETCH(Values, settings);
    // Guards the lookup below, which would return a null function for an unknown name.
    QVERIFY2(kAnalog.contains(field), qPrintable(field));
    Parsed<CQ6Analog> p(registers, settings);
    QTEST(kAnalog[field](p, DecodeQ6AnalogStatus(p.image, p.decoded, p.model)), "text");
}

// Every ADC code gives its mode; the codes no mode has give 0.
void TestQ6Status::adcModeCodes() {
    // The index is the five-bit code of register 7: entry 3 is mode 1 and entry 13 is mode 23.
    // Codes 17 and 21 both give 11.
    const int modes[32] = {7, 6,  4, 1, 8,  0,  5, 2, 25, 14, 15, 12, 19, 23, 17, 21,
                           9, 11, 0, 0, 10, 11, 0, 0, 24, 13, 0,  0,  18, 22, 16, 20};
    for (unsigned code = 0; code < 32; ++code)
        QCOMPARE(Q6AdcModeOfCode(code), modes[code]);
    // No code gives mode 3, and 26 lies past the highest mode, 25. Both must fall to the unknown
    // text with index 99.
    QCOMPARE(Q6AdcModeLine(3, true), QString("ADC Mode Index: 99  (Unknown)"));
    QCOMPARE(Q6AdcModeLine(26, true), QString("ADC Mode Index: 99  (Unknown)"));
    // With false as the second argument the line stops after its caption, even though mode 1 has a
    // name.
    QCOMPARE(Q6AdcModeLine(1, false), QString("ADC Mode Index: "));
    QCOMPARE(Q6DacModeLine(1, false), QString("DAC Mode Index: "));
}

void TestQ6Status::dacModeRegisters_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    // Pairs of register value and mode. The values 0 to 28 without 5 and 8 cover the modes 1 to 27
    // once each; 5, 8, 29 and 255 have no mode.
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
    // Mode 0 is left out because its line shows 99 and not the register's value. The prefix runs
    // up to the bracket, so that an index of 22 cannot pass for 2.
    if (mode != 0)
        QVERIFY(Q6DacModeLine(mode, true).startsWith(QString("DAC Mode Index: %1  (").arg(value)));
}

// Register 6 has the familiar layout: 82 is present, standard 0, rate 2, and C8 is present,
// standard 4, rate 8. Rate 2 reads 1080i59.94 here, whereas the same codes in register 3 read
// 1080p59.94 in sdiRasters_data().
void TestQ6Status::payloadReport_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::newRow("1080i59.94 10-bit")
        << "6=82 7=04"
        << "SDI Input Payload ID:\n   1080i59.94 YCbCr 4:2:2 10-bit\n"
           "   Transport: Single-Link, Interlaced\n";
    // Bit 7 of register 6 is clear in 7F, so the report must ignore the other bits, although they
    // are set.
    QTest::newRow("absent") << "6=7F 7=FF"
                            << "SDI Input Payload ID:\n   No Payload ID detected.\n";
    QTest::newRow("1080p50 dual link") << "6=C8 7=75"
                                       << "SDI Input Payload ID:\n   1080p50 RGB 4:4:4 10-bit\n"
                                          "   Transport: Dual-Link, Progressive\n";
}

void TestQ6Status::payloadReport() {
    QFETCH(QString, registers);
    Parsed<CQ6Analog> p(registers, kQ6Factory);
    QTEST(Q6AnalogPayloadReport(&p.decoded), "text");
    // A null decoding gives the heading alone, which differs from the "No Payload ID detected." of
    // a decoding without an ID.
    QCOMPARE(Q6AnalogPayloadReport(nullptr), QString("SDI Input Payload ID:\n"));
}

// One long text checks the whole panel for a code. For code 2 it reads "Y|C|" for the inputs, then
// 525i59.94, S-Video, "2-" for the brace, and index 2 with its name.
void TestQ6Status::adcModeTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("integerRate");
    // The three inputs, the raster, the signal, the brace of the format the mode implies and the
    // Debug tab's index and name.
    QTest::addColumn<QString>("text");
    const struct {
        int code;
        // Changes the raster of the 720p60, 1080i60 and 1080psf24 modes only. The 525-line rows
        // read 59.94 even when it is true, 625i50 is the same both ways, and the Debug tab keeps
        // the nominal name.
        bool integerRate;
        const char* text;
    } rows[] = {
        {3, true, "|| 525i59.94 Composite -- 3  (525i60 NTSC)"},
        {7, true, "|| 525i59.94 Composite-J -- 7  (525i60 NTSC-J)"},
        {2, true, "Y|C| 525i59.94 S-Video 2- 2  (525i60 S-Video)"},
        {6, true, "Y|C| 525i59.94 S-Video J 2- 6  (525i60 S-Video-J)"},
        {1, true, "Y|Pb|Pr 525i59.94 SMPTE/EBU N10 -3 1  (525i60 SMPTE)"},
        {0, true, "Y|Pb|Pr 525i59.94 Betacam -3 0  (525i60 Betacam)"},
        {4, true, "Y|Pb|Pr 525i59.94 Betacam-J -3 4  (525i60 Betacam-J)"},
        {16, true, "G|B|R 525i59.94 RGB (NTSC) -3 16  (525i60 RGB)"},
        {20, true, "G|B|R 525i59.94 RGB (NTSC-J) -3 20  (525i60 RGB (No Setup))"},
        {17, true, "G|B|R 525i59.94 RGB (SMPTE) -3 17  (525i60 SMPTE)"},
        {21, true, "G|B|R 525i59.94 RGB (SMPTE) -3 17  (525i60 SMPTE)"},
        {11, true, "|| 625i50 Composite -- 11  (576i50 PAL)"},
        {11, false, "|| 625i50 Composite -- 11  (576i50 PAL)"},
        {25, true, "G|B|R 625i50 RGB -3 25  (576i50 RGB)"},
        {9, true, "Y|Pb|Pr 625i50 SMPTE/EBU N10 -3 9  (576i50 SMPTE)"},
        {10, true, "Y|C| 625i50 S-Video 2- 10  (576i50 S-Video)"},
        {30, true, "G|B|R 720p50 RGB -3 30  (720p50 RGB)"},
        {14, true, "Y|Pb|Pr 720p50 SMPTE/EBU N10 -3 14  (720p50 SMPTE)"},
        {28, true, "G|B|R 720p60 RGB -3 28  (720p60 RGB)"},
        {28, false, "G|B|R 720p59.94 RGB -3 28  (720p60 RGB)"},
        {12, true, "Y|Pb|Pr 720p60 SMPTE/EBU N10 -3 12  (720p60 SMPTE)"},
        {12, false, "Y|Pb|Pr 720p59.94 SMPTE/EBU N10 -3 12  (720p60 SMPTE)"},
        {31, true, "G|B|R 1080i50 RGB -3 31  (1080i50 RGB)"},
        {15, true, "Y|Pb|Pr 1080i50 SMPTE/EBU N10 -3 15  (1080i50 SMPTE)"},
        {29, true, "G|B|R 1080i60 RGB -3 29  (1080i60 RGB)"},
        {29, false, "G|B|R 1080i59.94 RGB -3 29  (1080i60 RGB)"},
        {13, true, "Y|Pb|Pr 1080i60 SMPTE/EBU N10 -3 13  (1080i60 SMPTE)"},
        {13, false, "Y|Pb|Pr 1080i59.94 SMPTE/EBU N10 -3 13  (1080i60 SMPTE)"},
        {24, true, "G|B|R 1080psf24 RGB -3 24  (1080psf24 RGB)"},
        {24, false, "G|B|R 1080psf23.98 RGB -3 24  (1080psf24 RGB)"},
        {8, true, "Y|Pb|Pr 1080psf24 SMPTE/EBU N10 -3 8  (1080psf24 SMPTE)"},
        {8, false, "Y|Pb|Pr 1080psf23.98 SMPTE/EBU N10 -3 8  (1080psf24 SMPTE)"},
        // No mode: nothing named; the brace of the format set (composite).
        {5, true, "||   -- 99  (Unknown)"},
        {18, true, "||   -- 99  (Unknown)"},
        {19, true, "||   -- 99  (Unknown)"},
        {22, true, "||   -- 99  (Unknown)"},
        {23, true, "||   -- 99  (Unknown)"},
        {26, true, "||   -- 99  (Unknown)"},
        {27, true, "||   -- 99  (Unknown)"},
    };
    // The rate is part of the row's name because a code such as 28 appears twice, and equal names
    // could not be told apart in the results.
    for (const auto& r : rows)
        QTest::addRow("code %d %s", r.code, r.integerRate ? "integer" : "1/1.001")
            << r.code << r.integerRate << QString(r.text);
}

// Every ADC code of a valid 525-line input: the texts of its mode, the format it implies and
// the Debug tab's line.
void TestQ6Status::adcModeTexts() {
    QFETCH(int, code);
    QFETCH(bool, integerRate);
    // Bit 6 makes the input valid and bit 5 is the integer clock: code 13 gives 6D with it and 4D
    // without.
    const int reg7 = 0x40 | (integerRate ? 0x20 : 0) | code;
    // Register 3 = 20 sets standard 2, which the S-Video modes need for their brace. Remote is on,
    // so the codes without a mode take their brace from the factory settings and not from the
    // switches.
    Parsed<CQ6Digital> p(QString("3=20 5=01 7=%1").arg(reg7, 2, 16, QChar('0')), kQ6Factory);
    const Q6DigitalStatus s = DecodeQ6DigitalStatus(p.image, p.decoded, p.model);
    // The parts are joined with single spaces, so empty ones leave a run of them: a code without a
    // mode reads "||", three spaces, then "--". The caption of the Debug line is cut off because
    // it is the same in every row.
    QTEST(QStringList({s.ygInputStatus + "|" + s.pbbInputStatus + "|" + s.prrInputStatus,
                       s.vidInFormat, s.vidInColorSpace, Braces(s.grouping),
                       s.adcModeLine.mid(QString("ADC Mode Index: ").size())})
              .join(' '),
          "text");
}

// Unlike on the Q6DIGITL, the 525-line rasters follow the input rate: 525i60 when integer,
// 525i59.94 otherwise. The Debug name stays nominal in both cases.
void TestQ6Status::dacModeTexts_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("integerRate");
    // The three outputs, the raster, the signal, the brace and the Debug tab's index and name.
    QTest::addColumn<QString>("text");
    const struct {
        // Written in decimal, as the Debug tab shows it, and turned into hex when the registers
        // are built.
        int value;
        bool integerRate;
        const char* text;
    } rows[] = {
        {22, true, "Composite   525i60|Y|C 525i60 S-Video 2- 22  (525i60 NTSC)"},
        {22, false, "Composite   525i59.94|Y|C 525i59.94 S-Video 2- 22  (525i60 NTSC)"},
        {23, true, "Composite-J   525i60|Y|C 525i60 S-Video J 2- 23  (525i60 NTSC-J)"},
        {23, false, "Composite-J   525i59.94|Y|C 525i59.94 S-Video J 2- 23  (525i60 NTSC-J)"},
        {25, true, "PAL-M   525i60|Y|C 525i60 S-Video PAL-M 2- 25  (525i60 PAL-M)"},
        {25, false, "PAL-M   525i59.94|Y|C 525i59.94 S-Video PAL-M 2- 25  (525i60 PAL-M)"},
        {0, true, "G|B|R 525i60 RGB (NTSC) -3 0  (525i60 RGB)"},
        {0, false, "G|B|R 525i59.94 RGB (NTSC) -3 0  (525i60 RGB)"},
        {1, true, "Y|Pb|Pr 525i60 SMPTE/EBU N10 -3 1  (525i60 SMPTE)"},
        {1, false, "Y|Pb|Pr 525i59.94 SMPTE/EBU N10 -3 1  (525i60 SMPTE)"},
        {2, true, "Y|Pb|Pr 525i60 Betacam -3 2  (525i60 Betacam)"},
        {2, false, "Y|Pb|Pr 525i59.94 Betacam -3 2  (525i60 Betacam)"},
        {3, true, "Y|Pb|Pr 525i60 Betacam-J -3 3  (525i60 Betacam-J)"},
        {3, false, "Y|Pb|Pr 525i59.94 Betacam-J -3 3  (525i60 Betacam-J)"},
        {4, true, "G|B|R 525i60 RGB -3 4  (525i60 RGB (No Setup))"},
        {4, false, "G|B|R 525i59.94 RGB -3 4  (525i60 RGB (No Setup))"},
        {24, true, "Composite   625i50|Y|C 625i50 S-Video 2- 24  (576i50 PAL)"},
        {24, false, "Composite   625i50|Y|C 625i50 S-Video 2- 24  (576i50 PAL)"},
        {6, true, "G|B|R 625i50 RGB -3 6  (576i50 RGB)"},
        {7, true, "Y|Pb|Pr 625i50 SMPTE/EBU N10 -3 7  (576i50 SMPTE)"},
        {11, true, "G|B|R 720p50 RGB -3 11  (720p50 RGB)"},
        {18, true, "Y|Pb|Pr 720p50 SMPTE/EBU N10 -3 18  (720p50 SMPTE)"},
        {21, true, "G|B|R 720p60 RGB -3 21  (720p60 RGB)"},
        {21, false, "G|B|R 720p59.94 RGB -3 21  (720p60 RGB)"},
        {14, true, "Y|Pb|Pr 720p60 SMPTE/EBU N10 -3 14  (720p60 SMPTE)"},
        {14, false, "Y|Pb|Pr 720p59.94 SMPTE/EBU N10 -3 14  (720p60 SMPTE)"},
        {20, true, "G|B|R 1080i50 RGB -3 20  (1080i50 RGB)"},
        {19, true, "Y|Pb|Pr 1080i50 SMPTE/EBU N10 -3 19  (1080i50 SMPTE)"},
        {9, true, "G|B|R 1080i60 RGB -3 9  (1080i60 RGB)"},
        {9, false, "G|B|R 1080i59.94 RGB -3 9  (1080i60 RGB)"},
        {12, true, "Y|Pb|Pr 1080i60 SMPTE/EBU N10 -3 12  (1080i60 SMPTE)"},
        {12, false, "Y|Pb|Pr 1080i59.94 SMPTE/EBU N10 -3 12  (1080i60 SMPTE)"},
        {10, true, "G|B|R 1080psf24 RGB -3 10  (1080psf24 RGB)"},
        {10, false, "G|B|R 1080psf23.98 RGB -3 10  (1080psf24 RGB)"},
        {13, true, "Y|Pb|Pr 1080psf24 SMPTE/EBU N10 -3 13  (1080psf24 SMPTE)"},
        {13, false, "Y|Pb|Pr 1080psf23.98 SMPTE/EBU N10 -3 13  (1080psf24 SMPTE)"},
        {26, true, "G|B|R 1080p24 RGB -3 26  (1080p24 RGB)"},
        {26, false, "G|B|R 1080p23.98 RGB -3 26  (1080p24 RGB)"},
        {15, true, "Y|Pb|Pr 1080p24 SMPTE/EBU N10 -3 15  (1080p24 SMPTE)"},
        {15, false, "Y|Pb|Pr 1080p23.98 SMPTE/EBU N10 -3 15  (1080p24 SMPTE)"},
        {27, true, "G|B|R 1080p25 RGB -3 27  (1080p25 RGB)"},
        {17, true, "Y|Pb|Pr 1080p25 SMPTE/EBU N10 -3 17  (1080p25 SMPTE)"},
        {28, true, "G|B|R 1080p30 RGB -3 28  (1080p30 RGB)"},
        {28, false, "G|B|R 1080p29.97 RGB -3 28  (1080p30 RGB)"},
        {16, true, "Y|Pb|Pr 1080p30 SMPTE/EBU N10 -3 16  (1080p30 SMPTE)"},
        {16, false, "Y|Pb|Pr 1080p29.97 SMPTE/EBU N10 -3 16  (1080p30 SMPTE)"},
        // No mode: everything empty, all three outputs joined.
        {5, true, "||   -3 99  (Unknown)"},
        {8, true, "||   -3 99  (Unknown)"},
        {29, true, "||   -3 99  (Unknown)"},
        {255, true, "||   -3 99  (Unknown)"},
    };
    // A value may have an integer and a fractional row, so the row's name carries both.
    for (const auto& r : rows)
        QTest::addRow("%d %s", r.value, r.integerRate ? "integer" : "1/1.001")
            << r.value << r.integerRate << QString(r.text);
}

// Every DAC register value of a locked input at 60 (integer) or 59.94 Hz: the outputs' texts,
// the brace and the Debug tab's line.
void TestQ6Status::dacModeTexts() {
    QFETCH(int, value);
    QFETCH(bool, integerRate);
    // Register 3 is 01 for 60 or 02 for 59.94, both with standard 0, so the 525 and 625 rasters in
    // the results can only come from the DAC mode. 0C supplies both locks, without which the brace
    // and captions would be off.
    const QString registers =
        QString("3=%1 4=0C 8=%2").arg(integerRate ? "01" : "02").arg(value, 2, 16, QChar('0'));
    Parsed<CQ6Analog> p(registers, kQ6Factory);
    const Q6AnalogStatus s = DecodeQ6AnalogStatus(p.image, p.decoded, p.model);
    // Built like the ADC text, with the outputs in place of the inputs. Modes with a composite
    // output carry the raster twice, once in the first connector's text and once as the caption.
    QTEST(QStringList({s.ygOutputStatus + "|" + s.pbbOutputStatus + "|" + s.prrOutputStatus,
                       s.vidOutFormat, s.vidOutColorSpace, Braces(s.grouping),
                       s.dacModeLine.mid(QString("DAC Mode Index: ").size())})
              .join(' '),
          "text");
}

// Interlaced rasters are named by fields and progressive ones by frames, so rate 5 is 50 for
// standard 0 and 25 for standard 1.
void TestQ6Status::sdiRasters_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");
    // Every standard at rate 5 (25 frames, 50 fields).
    QTest::newRow("standard 0") << 0 << 5 << "1080i50";
    QTest::newRow("standard 1") << 1 << 5 << "720p25";
    QTest::newRow("standard 2") << 2 << 5 << "525i50";
    QTest::newRow("standard 3") << 3 << 5 << "625i50";
    QTest::newRow("standard 4") << 4 << 5 << "1080p25";
    // The names differ from the PYX models here: this standard gets a "p", and code 7 has a name
    // of its own, 2K1080i, in place of the fallback to 1080i.
    QTest::newRow("standard 5") << 5 << 5 << "1556p25";
    QTest::newRow("standard 6") << 6 << 5 << "2K1080p25";
    QTest::newRow("standard 7") << 7 << 5 << "2K1080i50";
    // Every rate, progressive (720) and interlaced (1080).
    const struct {
        // Rates 1, 2 and 8 are too fast for interlaced frames, so standard 0 reads 1080p there.
        // Rates 3 and 4 double into fields (30 gives 1080i60), 6 and 7 become psf, and 0, 9 and 15
        // leave the raster bare.
        int rate;
        const char* progressive;
        const char* interlaced;
    } rates[] = {
        {1, "720p60", "1080p60"},   {2, "720p59.94", "1080p59.94"},
        {3, "720p30", "1080i60"},   {4, "720p29.97", "1080i59.94"},
        {6, "720p24", "1080psf24"}, {7, "720p23.98", "1080psf23.98"},
        {8, "720p50", "1080p50"},   {0, "720", "1080"},
        {9, "720", "1080"},         {15, "720", "1080"},
    };
    // Each rate gives two rows: standard 1 (720) for the progressive name and standard 0 (1080)
    // for the interlaced one.
    for (const auto& r : rates) {
        QTest::addRow("rate %d progressive", r.rate) << 1 << r.rate << QString(r.progressive);
        QTest::addRow("rate %d interlaced", r.rate) << 0 << r.rate << QString(r.interlaced);
    }
}

// The SDI raster of register 3, as the Q6DIGITL's output and the Q6ANALOG's input name it.
void TestQ6Status::sdiRasters() {
    QFETCH(int, standard);
    QFETCH(int, rate);
    // The standard goes into bits 6-4 and the rate into bits 3-0, padded to two digits: standard 7
    // at rate 5 is "75", standard 0 at rate 5 is "05". Bit 7 stays clear, so neither name depends
    // on it.
    const QString reg3 = QString::number(standard << 4 | rate, 16).rightJustified(2, '0');
    // 6D makes the analog input valid, which the SDI output text needs. Its code means 1080i, so a
    // result such as 720p25 proves that the raster comes from register 3.
    Parsed<CQ6Digital> digital("3=" + reg3 + " 5=01 7=6D", kQ6Factory);
    QTEST(DecodeQ6DigitalStatus(digital.image, digital.decoded, digital.model).sdiOutFormat.text,
          "text");
    // The same register 3, now read as the SDI input. 0C gives both locks; without them the text
    // would be "No Input".
    Parsed<CQ6Analog> analog("3=" + reg3 + " 4=0C 5=01", kQ6Factory);
    QTEST(DecodeQ6AnalogStatus(analog.image, analog.decoded, analog.model).sdiInFormat.text,
          "text");
}

void TestQ6Status::settingTexts_data() {
    QTest::addColumn<Values>("settings"); // format, colour space, pedestal; Remote on
    QTest::addColumn<QString>("digital");
    QTest::addColumn<QString>("analog");
    QTest::newRow("0 0 0") << Values{0, 0, 0} << "Component RGB Off"
                           << "Component RGB Off";
    QTest::newRow("1 1 1") << Values{1, 1, 1} << "Composite YPbPr (SMPTE) On"
                           << "Composite YPbPr (SMPTE) On";
    // The models read the same number differently: format 2 is S-Video on the Q6DIGITL but
    // Component on the Q6ANALOG.
    QTest::newRow("2 2 0") << Values{2, 2, 0} << "S-Video YPbPr (Betacam) Off"
                           << "Component YPbPr (Betacam) Off";
    // Format 3 is unknown to the Q6DIGITL, while the Q6ANALOG again reads it as Component. Both
    // agree that colour space 3 has no name.
    QTest::newRow("3 3 1") << Values{3, 3, 1} << "??? ??? On"
                           << "Component ??? On";
}

// The Input and Output tabs' texts of the settings in force.
void TestQ6Status::settingTexts() {
    QFETCH(Values, settings);
    // Only the Remote bit is set, so the settings decide and the switches are ignored. With the
    // bit clear, every row would show the same switch positions.
    Parsed<CQ6Digital> digital("5=01", settings);
    const Q6DigitalStatus d = DecodeQ6DigitalStatus(digital.image, digital.decoded, digital.model);
    // Only the texts are joined here; the colours of these modes are checked by the "tab" rows of
    // digital_data() and analog_data().
    QTEST(d.inputFormatMode.text + " " + d.inputColorSpaceMode.text + " " +
              d.inputPedestalMode.text,
          "digital");
    Parsed<CQ6Analog> analog("5=01", settings);
    const Q6AnalogStatus a = DecodeQ6AnalogStatus(analog.image, analog.decoded, analog.model);
    QTEST(a.outputFormatMode.text + " " + a.outputColorSpaceMode.text + " " +
              a.outputPedestalMode.text,
          "analog");
}

// No application object is created, so the models and decoders under test have to work without an
// event loop.
QTEST_APPLESS_MAIN(TestQ6Status)

#include "test_q6_status.moc"
