// QUM and DOVRIN status display: register bytes and settings in, label texts, colours, lamp,
// lock-out and the memory bandwidth figures of the Debug tab out.
#include "qum_settings.h"
#include "qum_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "10=C2 11=01" (number=hex value).
QumStatus Decode(const QString& registers, const Values& settings) {
    // The model is built on the rig's engine, so the rig is declared first and destroyed last.
    // Each call starts with a new rig and model, so no setting leaks from one row to the next. The
    // rows count on registers they do not list reading as 0: "12=44" alone, without register 13,
    // has to give "No Ref".
    OfflineRig rig;
    CQUM model(*rig.engine, 0, 0);
    Apply(model, settings);
    return DecodeQumStatus(ImageOf(registers), model);
}

// Ties the field name in a row to the member it checks, so one test function can serve all labels.
// A new label needs an entry here before a row can name it. These fields carry a text and a
// colour; the plain strings are in kTexts.
const StatusFields<QumStatus> kLabels = {
    {"videoOutputFormat", &QumStatus::videoOutputFormat},
    {"videoGenlockMode", &QumStatus::videoGenlockMode},
    {"videoUpConvert", &QumStatus::videoUpConvert},
    {"videoDownConvert", &QumStatus::videoDownConvert},
    {"videoAspectConvert", &QumStatus::videoAspectConvert},
    {"videoLossOfInput", &QumStatus::videoLossOfInput},
    {"videoHdmiProtocol", &QumStatus::videoHdmiProtocol},
    {"videoHdmiColorSpace", &QumStatus::videoHdmiColorSpace},
    {"videoHdmiColorRange", &QumStatus::videoHdmiColorRange},
    {"audioSelect", &QumStatus::audioSelect},
    {"audioAnalog", &QumStatus::audioAnalog},
    {"imageSdiIn1Format", &QumStatus::imageSdiIn1Format},
    {"imageRefInFormat", &QumStatus::imageRefInFormat},
    {"imageSdiOutFormat", &QumStatus::imageSdiOutFormat},
    {"imageHdmiOutFormat", &QumStatus::imageHdmiOutFormat},
    {"imageHdmiOutProtocol", &QumStatus::imageHdmiOutProtocol},
    {"imageHdmiOutColorSpace", &QumStatus::imageHdmiOutColorSpace},
    {"imageHdmiOutColorRange", &QumStatus::imageHdmiOutColorRange},
    {"imageHdmiOutAudioChannels", &QumStatus::imageHdmiOutAudioChannels},
};

// A separate table because these members are bare QStrings: their rows have no colour to compare.
const StatusFields<QumStatus, QString> kTexts = {
    {"imageAudioLeftStatus", &QumStatus::imageAudioLeftStatus},
    {"imageAudioRightStatus", &QumStatus::imageAudioRightStatus},
    {"imageVidOutStatus", &QumStatus::imageVidOutStatus},
    {"ledIcon", &QumStatus::ledIcon},
};

// The base for most rows. Its genlock and HDMI settings are the Auto ones, so rows using it expect
// the blue or red of an automatic choice; With(f, ...) gives the cases where the user has set a
// value, which turn black. Its analog pair is 0.
const Values f = kQumFactory;

} // namespace

// Qt Test runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data, so the two names of a pair must change together. The label, code and text
// tests share Decode and a field table; flags and memory figures compare several results per row
// and fetch their own columns.
class TestQumStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void codeTables_data();
    void codeTables();
    void texts_data();
    void texts();
    void flags_data();
    void flags();
    void memoryFigures_data();
    void memoryFigures();
};

// Picks out the cases where several registers or a setting act together; codeTables_data() walks
// through the codes one by one. A row gives its name, the field, the registers, the settings, then
// the expected text and colour.
void TestQumStatus::labels_data() {
    AddStatusColumns();
    const char* in = "imageSdiIn1Format";
    // SDI input: lock, standard and format code (register 10), SD lines and the fractional flag
    // (11), PsF (22).
    AddStatusRow("input not locked", in, "10=82", f, "No Video", "red");
    // Register 10 splits into lock (bits 7-6), standard (5-4) and format code (3-0). 0xCF is lock
    // 3, standard 0, code 15, a code without a format, so the PsF flag in register 22 must not
    // produce a text.
    AddStatusRow("locked, HD code 15, PsF", in, "10=CF 22=80", f, "No Video", "red");
    AddStatusRow("locked, standard 3, PsF", in, "10=F0 22=80", f, "No Video", "red");
    AddStatusRow("locked, 3G code 12", in, "10=EC 11=01", f, "No Video", "red");
    AddStatusRow("HD 1080i29.97", in, "10=C0 11=01", f, "1080i29.97", "blue");
    AddStatusRow("HD 1080i30", in, "10=C2", f, "1080i30", "blue");
    // Code 8 is PsF by itself, without register 22. The fractional flag, bit 0 of register 11,
    // only lowers the rate from 24 to 23.98.
    AddStatusRow("HD code 8 fractional", in, "10=C8 11=01", f, "1080PsF23.98", "blue");
    // The PsF flag turns the interlaced text of code 0 into PsF and keeps the rate, which the
    // fractional flag still lowers from 30 to 29.97.
    AddStatusRow("HD code 0 with PsF, fractional", in, "10=C0 11=01 22=80", f, "1080PsF29.97",
                 "blue");
    AddStatusRow("HD code 0 with PsF", in, "10=C0 22=80", f, "1080PsF30", "blue");
    AddStatusRow("HD 720p60", in, "10=C7", f, "720p60", "blue");
    // For codes 10 to 12 the fractional flag is set but must have no effect: the rates stay 30, 25
    // and 24.
    AddStatusRow("HD code 10", in, "10=CA 11=01", f, "720p30", "blue");
    AddStatusRow("HD code 11", in, "10=CB 11=01", f, "720p25", "blue");
    AddStatusRow("HD code 12", in, "10=CC 11=01", f, "720p24", "blue");
    AddStatusRow("HD code 14", in, "10=CE", f, "1080i50", "blue");
    AddStatusRow("3G 13 fractional", in, "10=ED 11=01", f, "1080p59.94", "blue");
    AddStatusRow("3G 13", in, "10=ED", f, "1080p60", "blue");
    AddStatusRow("3G 14", in, "10=EE 11=01", f, "1080p50", "blue");
    AddStatusRow("3G 13 PsF", in, "10=ED 22=80", f, "1080PsF60", "blue");
    // Register 11 = 0x04 holds 2 in bits 3-1, which means 525 lines. The rate is 29.97 although
    // the fractional flag is clear, as SD has one fixed rate for each line count.
    AddStatusRow("SD 525 ignores PsF", in, "10=D0 11=04 22=80", f, "525i29.97", "blue");
    AddStatusRow("SD 625", in, "10=D0 11=02", f, "625i25", "blue");

    // Reference: present (13 bit 7), progressive, lines and rate (12).
    const char* ref = "imageRefInFormat";
    // Register 12 holds a complete format, but without the presence bit in register 13 it must not
    // be shown.
    AddStatusRow("no reference", ref, "12=44", f, "No Ref", "blue");
    AddStatusRow("reference line 0 rate 0", ref, "13=80", f, "??", "blue");
    // 0x44 is lines code 4 (1080) and rate code 4 (29.97) with bit 7 clear, hence interlaced; 0xC4
    // in the next row sets bit 7 and gives 1080p.
    AddStatusRow("reference 1080i29.97", ref, "13=80 12=44", f, "1080i29.97", "blue");
    AddStatusRow("reference 1080p29.97", ref, "13=80 12=C4", f, "1080p29.97", "blue");
    AddStatusRow("reference 1080psf24", ref, "13=80 12=46", f, "1080psf24", "blue");
    AddStatusRow("reference 625i25", ref, "13=80 12=25", f, "625i25", "blue");
    // 720 lines read as progressive even with bit 7 clear: 0x32 is lines code 3 and rate code 2.
    AddStatusRow("reference 720p59.94", ref, "13=80 12=32", f, "720p59.94", "blue");
    AddStatusRow("reference line 5 rate 9", ref, "13=80 12=D9", f, "??", "blue");

    // Output: format, rate (17), PsF (15 bit 4), 2K width (17 bit 7), HDMI OK (18 bit 6).
    AddStatusRow("output 5 rate 2", "imageSdiOutFormat", "17=52", f, "?59.94", "blue");
    AddStatusRow("output 5 rate 2 on HDMI", "imageHdmiOutFormat", "17=52 18=40", f, "?59.94",
                 "blue");
    // The HDMI OK bit affects the colour and not the text: with it clear, the format is still
    // named, but in red.
    AddStatusRow("HDMI not OK", "imageHdmiOutFormat", "17=02", f, "1080i59.94", "red");
    AddStatusRow("output 1080psf23.98", "imageSdiOutFormat", "15=10 17=07", f, "1080psf23.98",
                 "blue");
    // 0xC6 is the 2K bit (0x80), format 4 (0x40) and rate 6, so the width goes in front of
    // 1080p24.
    AddStatusRow("output 2K", "imageSdiOutFormat", "17=C6", f, "2Kx1080p24", "blue");
    AddStatusRow("output 525i29.97", "imageSdiOutFormat", "17=24", f, "525i29.97", "blue");
    AddStatusRow("output rate 0", "imageSdiOutFormat", "17=10", f, "720p?", "blue");
    const char* family = "videoOutputFormat";
    AddStatusRow("family of format 5", family, "17=52", f, "??", "black");
    AddStatusRow("family 1080i", family, "17=02", f, "1080i", "black");
    AddStatusRow("family 1080psf", family, "15=10 17=02", f, "1080psf", "black");
    AddStatusRow("family 720p", family, "17=12", f, "720p", "black");
    AddStatusRow("family SD 625", family, "17=35", f, "SD", "black");
    // Rates 1, 2 and 8, that is 60, 59.94 and 50, form the high family of 1080p; the other rates
    // tested, including the unknown 0, fall into the low one.
    AddStatusRow("family 1080p rate 1", family, "17=41", f, "1080p (high)", "black");
    AddStatusRow("family 1080p rate 2", family, "17=42", f, "1080p (high)", "black");
    AddStatusRow("family 1080p rate 8", family, "17=48", f, "1080p (high)", "black");
    AddStatusRow("family 1080p rate 4", family, "17=44", f, "1080p (low)", "black");

    // Conversions in effect (14, 15); blue only where the setting is Auto.
    AddStatusRow("genlock auto", "videoGenlockMode", "15=03", f, "?Auto?", "blue");
    AddStatusRow("genlock input under auto", "videoGenlockMode", "15=01", f, "Input", "blue");
    // The same register could be read under Auto too; it is the setting 0 that makes the label
    // black.
    AddStatusRow("genlock reference, set", "videoGenlockMode", "15=00", With(f, kQumGenlock, 0),
                 "Reference", "black");
    AddStatusRow("up LB to full", "videoUpConvert", "14=18", f, "LB To Full", "black");
    AddStatusRow("up 7", "videoUpConvert", "14=38", f, "???", "black");
    AddStatusRow("down auto AFD", "videoDownConvert", "14=04", f, "Auto AFD", "black");
    AddStatusRow("down 5", "videoDownConvert", "14=05", f, "???", "black");
    AddStatusRow("aspect off", "videoAspectConvert", "15=A0", f, "Off", "black");
    AddStatusRow("aspect 6", "videoAspectConvert", "15=C0", f, "???", "black");

    // Loss of input names the setting; dark red while the output is black or frozen.
    const char* loss = "videoLossOfInput";
    AddStatusRow("loss black, running", loss, "15=00", f, "Black", "black");
    // Bit 3 of register 15 means frozen and bit 2 black. The text comes from the setting, so the
    // last row, with both bits set and setting 0, still reads "Black".
    AddStatusRow("loss freeze, frozen", loss, "15=08", With(f, kQumLoss, 1), "Freeze", "red");
    AddStatusRow("loss mute, black", loss, "15=04", With(f, kQumLoss, 2), "Mute", "red");
    AddStatusRow("loss 3 reads Black", loss, "15=00", With(f, kQumLoss, 3), "Black", "black");
    AddStatusRow("black and frozen", loss, "15=0C", f, "Black", "red");

    // HDMI (18): protocol, colour space, range; coloured by HDMI OK where the setting is Auto.
    AddStatusRow("DVI, not OK, auto", "videoHdmiProtocol", "18=20", f, "DVI", "red");
    // With a protocol set by hand the label stays black, although the HDMI OK bit is clear just as
    // in the row above.
    AddStatusRow("DVI, not OK, set", "videoHdmiProtocol", "18=20", With(f, kQumProtocol, 2), "DVI",
                 "black");
    AddStatusRow("HDMI, OK, auto", "imageHdmiOutProtocol", "18=50", f, "HDMI", "blue");
    AddStatusRow("YCbCr", "videoHdmiColorSpace", "18=4C", f, "YCbCr 10Bit", "blue");
    AddStatusRow("RGB 10", "imageHdmiOutColorSpace", "18=48", f, "RGB 10Bit", "blue");
    AddStatusRow("space 1 RGB 8", "videoHdmiColorSpace", "18=44", With(f, kQumSpace, 1), "RGB 8Bit",
                 "black");
    AddStatusRow("range full", "videoHdmiColorRange", "18=42", f, "FULL", "blue");
    // 0x03 leaves bit 6 clear, so the text is red; range code 3 reads as SMPTE, like 0 and 1.
    AddStatusRow("range 3 SMPTE", "imageHdmiOutColorRange", "18=03", f, "SMPTE", "red");

    // Audio (19): the analog pair, blue while it differs from the setting; HDMI channels.
    AddStatusRow("analog pair as set", "audioAnalog", "19=03", With(f, kQumAnalog, 3),
                 "Channel 7+8", "black");
    // Pair 3 is channels 2 * 3 + 1 = 7 and 8. The factory setting is pair 0, so the register
    // disagrees with it and the label turns blue.
    AddStatusRow("analog pair not as set", "audioAnalog", "19=03", f, "Channel 7+8", "blue");
    AddStatusRow("analog 15+16", "audioAnalog", "19=07", With(f, kQumAnalog, 7), "Channel 15+16",
                 "black");
    AddStatusRow("HDMI 8 channels", "audioSelect", "18=40 19=20", f, "8 Channel", "blue");
    // Code 3 reads as two channels. The setting is 1 here, not Auto, so the colour is black even
    // with HDMI OK.
    AddStatusRow("HDMI code 3: 2 channels", "audioSelect", "18=40 19=30", With(f, kQumHdmiAudio, 1),
                 "2 Channel", "black");
    AddStatusRow("HDMI audio on picture", "imageHdmiOutAudioChannels", "19=20", f, "8 Ch Audio",
                 "red");
}

// The field name in the row selects the entry of kLabels, and Decode makes the status whose text
// and colour are compared.
void TestQumStatus::labels() {
    VerifyStatusField(kLabels, Decode);
}

namespace {

// Two upper-case digits, as the register strings are written: 5 becomes "05" and 0xCF "CF".
// Callers must keep the value within a byte, since a longer number is not cut.
QString Hex(unsigned value) {
    return QString::number(value, 16).rightJustified(2, '0').toUpper();
}

} // namespace

// Where registers share several fields, the loops often fill the neighbouring bits with a
// different code, so that a decoder reading the wrong bits gives the wrong text.
void TestQumStatus::codeTables_data() {
    AddStatusColumns();
    // SDI input, HD format codes (register 10: locked, standard 0), with the fractional flag of
    // register 11 set and clear.
    const struct {
        // The table has a line for each of the sixteen codes. Where both texts are equal, as for
        // 25 and 50 Hz or codes 10 to 12, the fractional flag must be ignored.
        unsigned code;
        const char* fractional;
        const char* whole;
    } hd[] = {
        {0, "1080i29.97", "1080i30"},     {1, "1080i25", "1080i25"},
        {2, "1080i29.97", "1080i30"},     {3, "1080i25", "1080i25"},
        {4, "1080p29.97", "1080p30"},     {5, "1080p25", "1080p25"},
        {6, "1080p23.98", "1080p24"},     {7, "720p59.94", "720p60"},
        {8, "1080PsF23.98", "1080PsF24"}, {9, "720p50", "720p50"},
        {10, "720p30", "720p30"},         {11, "720p25", "720p25"},
        {12, "720p24", "720p24"},         {13, "1080p59.94", "1080p60"},
        {14, "1080i50", "1080i50"},       {15, "No Video", "No Video"},
    };
    const char* in = "imageSdiIn1Format";
    for (const auto& r : hd) {
        // 0xC0 is lock 3 with standard 0, leaving the low four bits for the code: code 4 gives
        // "10=C4".
        const QString reg10 = "10=" + Hex(0xC0 | r.code);
        const char* colour = r.code == 15 ? "red" : "blue";
        QTest::addRow("HD code %u fractional", r.code)
            << in << reg10 + " 11=01" << f << r.fractional << colour;
        QTest::addRow("HD code %u whole", r.code) << in << reg10 << f << r.whole << colour;
    }
    // 3G (standard 2): codes 13 and 14 only.
    AddStatusRow("3G code 13 fractional", in, "10=ED 11=01", f, "1080p59.94", "blue");
    AddStatusRow("3G code 13 whole", in, "10=ED", f, "1080p60", "blue");
    AddStatusRow("3G code 14 fractional", in, "10=EE 11=01", f, "1080p50", "blue");
    AddStatusRow("3G code 14 whole", in, "10=EE", f, "1080p50", "blue");
    AddStatusRow("3G code 0", in, "10=E0", f, "No Video", "red");
    AddStatusRow("3G code 15", in, "10=EF", f, "No Video", "red");
    // SD (standard 1): 525 lines by register 11 bits 3-1 = 2, else 625.
    AddStatusRow("SD lines 2", in, "10=D0 11=05", f, "525i29.97", "blue");
    AddStatusRow("SD lines 0", in, "10=D0 11=01", f, "625i25", "blue");
    AddStatusRow("SD lines 3", in, "10=D0 11=06", f, "625i25", "blue");
    AddStatusRow("SD lines 7", in, "10=D0 11=0E", f, "625i25", "blue");
    // Lock codes 0 to 2.
    AddStatusRow("lock 0", in, "10=07", f, "No Video", "red");
    AddStatusRow("lock 1", in, "10=47", f, "No Video", "red");
    AddStatusRow("lock 2", in, "10=87", f, "No Video", "red");

    // Reference lines (register 12 bits 6-4) at rate 8, present (13 bit 7).
    const char* ref = "imageRefInFormat";
    const char* const lines[] = {"?", "525", "625", "720", "1080", "?", "?", "?"};
    for (unsigned line = 0; line < 8; ++line)
        QTest::addRow("reference lines %u", line)
            << ref << "13=80 12=" + Hex(line << 4 | 8) << f << QString(lines[line]) + "p50"
            << "blue";
    // Reference rates, progressive (bit 7 set) and not, on 1080 lines.
    const struct {
        // With bit 7 clear, rates 3 to 5 become interlaced and 6 and 7 psf, while 1, 2 and 8 stay
        // progressive. An unknown rate drops the scan letter too, which leaves "1080?".
        unsigned rate;
        const char* progressive;
        const char* other;
    } refRates[] = {
        {1, "1080p60", "1080p60"},
        {2, "1080p59.94", "1080p59.94"},
        {3, "1080p30", "1080i30"},
        {4, "1080p29.97", "1080i29.97"},
        {5, "1080p25", "1080i25"},
        {6, "1080p24", "1080psf24"},
        {7, "1080p23.98", "1080psf23.98"},
        {8, "1080p50", "1080p50"},
        {0, "1080?", "1080?"},
        {9, "1080?", "1080?"},
        {15, "1080?", "1080?"},
    };
    for (const auto& r : refRates) {
        // 0xC0 is the progressive bit plus lines code 4 (0x40), so rate 6 gives 0xC6; the second
        // row of each pair leaves out the 0x80.
        QTest::addRow("reference rate %u progressive", r.rate)
            << ref << "13=80 12=" + Hex(0xC0 | r.rate) << f << r.progressive << "blue";
        QTest::addRow("reference rate %u other", r.rate)
            << ref << "13=80 12=" + Hex(0x40 | r.rate) << f << r.other << "blue";
    }

    // Output format codes (register 17 bits 6-4) at rate 5, PsF (15 bit 4), 2K (17 bit 7).
    const char* out = "imageSdiOutFormat";
    AddStatusRow("output 0", out, "17=05", f, "1080i25", "blue");
    AddStatusRow("output 0 PsF", out, "15=10 17=05", f, "1080psf25", "blue");
    AddStatusRow("output 1", out, "17=15", f, "720p25", "blue");
    AddStatusRow("output 2", out, "17=25", f, "525i25", "blue");
    AddStatusRow("output 3", out, "17=35", f, "625i25", "blue");
    AddStatusRow("output 4", out, "17=45", f, "1080p25", "blue");
    AddStatusRow("output 4 2K", out, "17=C5", f, "2Kx1080p25", "blue");
    AddStatusRow("output 6", out, "17=65", f, "?25", "blue");
    AddStatusRow("output 7", out, "17=75", f, "?25", "blue");
    // Output rates on 720p.
    const char* const outRates[] = {"?",  "60", "59.94", "30", "29.97", "25", "24", "23.98",
                                    "50", "?",  "?",     "?",  "?",     "?",  "?",  "?"};
    // The loop covers all sixteen values of the four rate bits, so outRates needs sixteen entries.
    // 0x10 is format 1, 720p, whose text keeps its "p" even when the rate is unknown.
    for (unsigned rate = 0; rate < 16; ++rate)
        QTest::addRow("output rate %u", rate)
            << out << "17=" + Hex(0x10 | rate) << f << QString("720p") + outRates[rate] << "blue";
    // The family on the Video tab.
    const char* family = "videoOutputFormat";
    AddStatusRow("family 2", family, "17=25", f, "SD", "black");
    AddStatusRow("family 3", family, "17=34", f, "SD", "black");
    AddStatusRow("family 4 rate 3", family, "17=43", f, "1080p (low)", "black");
    AddStatusRow("family 4 rate 5", family, "17=45", f, "1080p (low)", "black");
    AddStatusRow("family 4 rate 6", family, "17=46", f, "1080p (low)", "black");
    AddStatusRow("family 4 rate 7", family, "17=47", f, "1080p (low)", "black");
    AddStatusRow("family 4 rate 0", family, "17=40", f, "1080p (low)", "black");
    AddStatusRow("family 6", family, "17=62", f, "??", "black");
    AddStatusRow("family 7", family, "17=72", f, "??", "black");

    // Genlock in effect (register 15 bits 1-0); the setting is Auto.
    const char* const genlock[] = {"Reference", "Input", "Free Run", "?Auto?"};
    for (unsigned code = 0; code < 4; ++code)
        QTest::addRow("genlock %u", code) << "videoGenlockMode"
                                          << "15=" + Hex(code) << f << genlock[code] << "blue";
    // Conversions in effect: up (14 bits 5-3), down (14 bits 2-0), aspect (15 bits 7-5).
    const char* const up[] = {"Full Screen", "4x3 Pillar", "14x9 Pillar", "LB To Full",
                              "Wide Zoom",   "???",        "???",         "???"};
    const char* const down[] = {"Letterbox", "Crop", "Anamorphic", "14x9",
                                "Auto AFD",  "???",  "???",        "???"};
    const char* const aspect[] = {"Letterbox", "H Crop", "Pillarbox", "V Crop",
                                  "14x9",      "Off",    "???",       "???"};
    for (unsigned code = 0; code < 8; ++code) {
        QTest::addRow("up %u", code)
            << "videoUpConvert"
            << "14=" + Hex(code << 3 | (7 - code)) << f << up[code] << "black";
        QTest::addRow("down %u", code)
            << "videoDownConvert"
            << "14=" + Hex((7 - code) << 3 | code) << f << down[code] << "black";
        QTest::addRow("aspect %u", code) << "videoAspectConvert"
                                         << "15=" + Hex(code << 5) << f << aspect[code] << "black";
    }

    // HDMI in effect (register 18, HDMI OK): protocol bits 5-4, colour space 3-2, range 1-0.
    const char* const protocol[] = {"HDMI", "HDMI", "DVI", "HDMI"};
    const char* const space[] = {"RGB 8Bit", "RGB 8Bit", "RGB 10Bit", "YCbCr 10Bit"};
    const char* const range[] = {"SMPTE", "SMPTE", "FULL", "SMPTE"};
    const char* const channels[] = {"2 Channel", "2 Channel", "8 Channel", "2 Channel"};
    for (unsigned code = 0; code < 4; ++code) {
        // Never equal to code, as the two add up to 3. Protocol 2 gives 0x40 | 0x20 | 0x04 | 0x01
        // = 0x65, so its neighbours hold 1. The 0x40 is HDMI OK, which makes the expected colour
        // blue.
        const unsigned other = 3 - code;
        QTest::addRow("protocol %u", code)
            << "videoHdmiProtocol"
            << "18=" + Hex(0x40 | code << 4 | other << 2 | other) << f << protocol[code] << "blue";
        QTest::addRow("colour space %u", code)
            << "videoHdmiColorSpace"
            << "18=" + Hex(0x40 | other << 4 | code << 2 | other) << f << space[code] << "blue";
        QTest::addRow("colour range %u", code)
            << "videoHdmiColorRange"
            << "18=" + Hex(0x40 | other << 4 | other << 2 | code) << f << range[code] << "blue";
        // HDMI audio channels: register 19 bits 5-4.
        QTest::addRow("HDMI audio %u", code)
            << "audioSelect"
            << "18=40 19=" + Hex(code << 4 | other) << f << channels[code] << "blue";
    }
    // Analog pair (register 19 bits 2-0), as set.
    for (unsigned pair = 0; pair < 8; ++pair)
        QTest::addRow("analog pair %u", pair)
            << "audioAnalog"
            << "19=" + Hex(pair) << With(f, kQumAnalog, int(pair))
            << QString("Channel %1+%2").arg(2 * pair + 1).arg(2 * pair + 2) << "black";
}

// One row per code of every table of the status labels.
void TestQumStatus::codeTables() {
    VerifyStatusField(kLabels, Decode);
}

void TestQumStatus::texts_data() {
    // false leaves out the colour column, matching the rows below, which end with the text.
    AddStatusColumns(false);
    AddStatusTextRow("left channel of pair 3", "imageAudioLeftStatus", "19=03", f, "Channel 7");
    AddStatusTextRow("right channel of pair 3", "imageAudioRightStatus", "19=03", f, "Channel 8");
    AddStatusTextRow("right channel of pair 7", "imageAudioRightStatus", "19=07", f, "Channel 16");
    const char* const left[] = {"Channel 1", "Channel 3",  "Channel 5",  "Channel 7",
                                "Channel 9", "Channel 11", "Channel 13", "Channel 15"};
    const char* const right[] = {"Channel 2",  "Channel 4",  "Channel 6",  "Channel 8",
                                 "Channel 10", "Channel 12", "Channel 14", "Channel 16"};
    for (int pair = 0; pair < 8; ++pair) {
        const QString reg19 = QString("19=0%1").arg(pair);
        QTest::addRow("pair %d left", pair)
            << "imageAudioLeftStatus" << reg19 << f << QString(left[pair]);
        QTest::addRow("pair %d right", pair)
            << "imageAudioRightStatus" << reg19 << f << QString(right[pair]);
    }
    AddStatusTextRow("output running", "imageVidOutStatus", "15=00", f, "");
    AddStatusTextRow("output frozen", "imageVidOutStatus", "15=08", f, "FREEZE");
    AddStatusTextRow("BLACK beats FREEZE", "imageVidOutStatus", "15=0C", f, "BLACK");
    // Bits 7-6 of register 19 select the lamp. 0x3F sets all the bits below them, so the audio
    // codes in the same register must not light it.
    AddStatusTextRow("lamp off", "ledIcon", "19=3F", f, ":/media/images/ledoff.png");
    AddStatusTextRow("lamp green", "ledIcon", "19=40", f, ":/media/images/ledgreen.png");
    AddStatusTextRow("lamp red", "ledIcon", "19=80", f, ":/media/images/ledred.png");
    AddStatusTextRow("lamp amber", "ledIcon", "19=C0", f, ":/media/images/ledamber.png");
}

void TestQumStatus::texts() {
    VerifyStatusField(kTexts, Decode);
}

// Registers 16 and 17 carry the input and output rate codes, with the same numbering as the output
// rates above: 7 is 23.98, 6 is 24, 4 is 29.97 and 2 is 59.94. Pulldown shows when a film rate
// goes out at another rate, even 24 to 23.98, but not from 29.97 to 59.94.
void TestQumStatus::flags_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<bool>("pulldown");       // "+ 3:2" shown
    QTest::addColumn<bool>("controlAllowed"); // 18 bit 7
    QTest::addColumn<bool>("rangeShown");     // the picture's colour range: not for YCbCr
    QTest::newRow("23.98 in, 59.94 out") << "16=07 17=02" << true << false << true;
    QTest::newRow("23.98 in and out") << "16=07 17=07" << false << false << true;
    QTest::newRow("24 in, 23.98 out") << "16=06 17=07" << true << false << true;
    QTest::newRow("24 in and out") << "16=06 17=06" << false << false << true;
    QTest::newRow("29.97 in, 59.94 out") << "16=04 17=02" << false << false << true;
    QTest::newRow("remote allowed") << "18=80" << false << true << true;
    // 0xCC combines remote control (0x80), HDMI OK (0x40) and colour space 3, YCbCr (0x0C), so the
    // colour range is hidden while control stays allowed.
    QTest::newRow("YCbCr output") << "18=CC" << false << true << false;
    QTest::newRow("RGB 10 output") << "18=08" << false << false << true;
}

void TestQumStatus::flags() {
    QFETCH(QString, registers);
    const QumStatus s = Decode(registers, f);
    QTEST(s.videoOutput32AddVisible, "pulldown");
    QTEST(s.controlAllowed, "controlAllowed");
    QTEST(s.imageHdmiOutColorRangeVisible, "rangeShown");
}

// Writes are timed by the input rate and reads by the output rate. The expected totals are
// 83,250,000 cycles a second divided by the rate: 1387500 at 60, 1665000 at 50. The used bandwidth
// counts 16 bytes per data cycle, in units of 1048576 bytes: 100000 * 16 * 60 / 1048576 = 91.6.
void TestQumStatus::memoryFigures_data() {
    QTest::addColumn<QString>("registers"); // input rate 16, output rate 17, FPGA version 1, 2
    QTest::addColumn<QVector<unsigned>>("counts");
    QTest::addColumn<QStringList>("write"); // total, REQ, data, efficiency, peak, used, capacity
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QStringList>("totals"); // bandwidth, capacity, FPGA version
    // With no cycles counted there is no efficiency to divide out, so it and the peak show "-",
    // while the used figures show zero. The total is that of 29.97, the rate used for code 0.
    const QStringList idle{"2777778", "0", "0", "-", "-", "0.0 MB/s", "0.0%"};
    // Counts 100000 and 25000 add up to 125000 REQ cycles, so the efficiency is 100000 / 125000 =
    // 80%. The peak is 80% of 1270.3, which is 1016.2, and 91.6 of that is 9.0%.
    const QStringList busy60{"1387500",     "125000",    "100000", "80.0%",
                             "1016.2 MB/s", "91.6 MB/s", "9.0%"};
    QTest::newRow("writes at 60") << "16=01 1=01 2=0C" << QVector<unsigned>{100000, 25000, 0, 0}
                                  << busy60 << idle << QStringList{"91.6 MB/s", "9.0%", "1.12"};
    QTest::newRow("reads at 60") << "17=01" << QVector<unsigned>{0, 0, 100000, 25000} << idle
                                 << busy60 << QStringList{"91.6 MB/s", "9.0%", "0.0"};
    QTest::newRow("both at 60") << "16=01 17=01" << QVector<unsigned>{100000, 25000, 100000, 25000}
                                << busy60 << busy60 << QStringList{"183.1 MB/s", "18.0%", "0.0"};
    QTest::newRow("rate 9 as 29.97, rate 7 at 23.976")
        << "16=09 17=07" << QVector<unsigned>{0, 0, 0, 0} << idle
        << QStringList{"3472222", "0", "0", "-", "-", "0.0 MB/s", "0.0%"}
        << QStringList{"0.0 MB/s", "0.0%", "0.0"};
    // Equal counts at different rates show that each side uses its own: 76.3 MB/s at 50 and 45.7
    // at 29.97. The totals add the two sides, 122.0 MB/s and 9.6%.
    QTest::newRow("used bandwidth at 50")
        << "16=08 17=04" << QVector<unsigned>{100000, 0, 100000, 0}
        << QStringList{"1665000", "100000", "100000", "100.0%", "1270.3 MB/s", "76.3 MB/s", "6.0%"}
        << QStringList{"2777778", "100000", "100000", "100.0%", "1270.3 MB/s", "45.7 MB/s", "3.6%"}
        << QStringList{"122.0 MB/s", "9.6%", "0.0"};
    // The largest 24-bit count checks that nothing overflows and that the capacity is not limited
    // to 100%. The version bytes print in decimal, so 0xFF reads as 255.
    QTest::newRow("rate 2 at 59.94, 24-bit counts")
        << "16=02 2=FF" << QVector<unsigned>{16777215, 0, 0, 0}
        << QStringList{"1388889",     "16777215",     "16777215", "100.0%",
                       "1270.3 MB/s", "15344.6 MB/s", "1208.0%"}
        << idle << QStringList{"15344.6 MB/s", "1208.0%", "0.255"};
}

void TestQumStatus::memoryFigures() {
    QFETCH(QString, registers);
    QFETCH(QVector<unsigned>, counts);
    // The first two counts belong to the write side and the last two to the read side, data cycles
    // first in each pair.
    const QumMemoryFigures m =
        DecodeQumMemoryFigures(ImageOf(registers), {counts[0], counts[1], counts[2], counts[3]});
    // Must keep the column order of the expected lists, since QTEST compares them by position.
    const auto side = [](const QumMemorySide& s) {
        return QStringList{s.totalCycles,   s.reqCycles,     s.dataCycles, s.efficiency,
                           s.peakBandwidth, s.usedBandwidth, s.capacity};
    };
    QTEST(side(m.write), "write");
    QTEST(side(m.read), "read");
    // The extra parentheses keep the commas in the braces from splitting the macro's argument.
    QTEST((QStringList{m.totalBandwidth, m.totalCapacity, m.fpgaVersion}), "totals");
}

// This main creates no QCoreApplication; a test added here that needs an event loop would need a
// different macro.
QTEST_APPLESS_MAIN(TestQumStatus)

#include "test_qum_status.moc"
