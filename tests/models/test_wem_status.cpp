// WEM2 and WEM3 status display: register bytes and settings in, label texts, colours, the
// lamp and the conditional captions out. Rows that hold for both twins run on both decoders.
#include "status_check.h"
#include "wem_settings.h"
#include "wem_status.h"

#include <QtTest>

namespace {

// The rows give registers as "13=06 15=80" (register=hex value, others 0).
template <class Model>
WemStatus Decode(const QString& registers, const Values& settings) {
    // A fresh rig and model for each call keep settings from leaking between rows. The rig is
    // declared first because the model refers to its engine, so the model is also destroyed before
    // it. The result is returned by value and outlives both.
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    // The settings have to be in the model before the decode, which reads them beside the register
    // image. They decide whether a label counts as Auto, and for a few labels, such as the analog
    // pair, they supply the text.
    Apply(model, settings);
    return DecodeWemStatus(ImageOf(registers), model);
}

// Maps the field name given in a row to the way its value is read from the decoded status. The
// name in a row's second column has to match a key here exactly, so a renamed key needs its rows
// changed too.
const StatusFields<WemStatus> kLabels = {
    {"videoColorSpace", &WemStatus::videoColorSpace},
    {"videoDeepColor", &WemStatus::videoDeepColor},
    {"videoColorRange", &WemStatus::videoColorRange},
    {"videoScaling", &WemStatus::videoScaling},
    {"videoSDFormat", &WemStatus::videoSDFormat},
    {"videoStandard", &WemStatus::videoStandard},
    {"videoFrameRate", &WemStatus::videoFrameRate},
    {"videoProtocol", &WemStatus::videoProtocol},
    {"videoHdmiChannel", &WemStatus::videoHdmiChannel},
    {"videoAnalogChannel", &WemStatus::videoAnalogChannel},
    {"imageSdiInFormat", &WemStatus::imageSdiInFormat},
    {"imageSdiOutFormat", &WemStatus::imageSdiOutFormat},
    {"imageDviOutStandard", &WemStatus::imageDviOutStandard},
    {"imageDviOutRate", &WemStatus::imageDviOutRate},
    {"imageDviOutColorSpace", &WemStatus::imageDviOutColorSpace},
    {"imageDviOutColorRange", &WemStatus::imageDviOutColorRange},
    {"imageDviOutProtocol", &WemStatus::imageDviOutProtocol},
    {"imageDviOutDeepColor",
     [](const WemStatus& s) {
         // This caption has a fixed text, and the status holds only its two colour flags. The
         // lambda builds a StatusText from them so that the caption can be checked like the other
         // labels. With Auto set, the first flag chooses blue or dark red; without Auto the colour
         // is black.
         return StatusText{"Deep-Color", s.imageDviOutDeepColorOk, s.imageDviOutDeepColorAuto};
     }},
    {"imageHdmiGeometry", &WemStatus::imageHdmiGeometry},
    {"imageHdmiScale", &WemStatus::imageHdmiScale},
    {"imageHdmiOutAudioCh", &WemStatus::imageHdmiOutAudioCh},
    {"imageAudioLeftStatus", &WemStatus::imageAudioLeftStatus},
    {"imageAudioRightStatus", &WemStatus::imageAudioRightStatus},
};

// Turns a visibility flag into a word, so that the captions share one text column with the lamp's
// image path.
QString Shown(bool visible) {
    return visible ? "shown" : "hidden";
}

// The lamp and the three captions shown only under a condition.
const StatusFields<WemStatus, QString> kPictures = {
    {"lamp", [](const WemStatus& s) { return s.ledIcon; }},
    {"range", [](const WemStatus& s) { return Shown(s.imageDviOutColorRangeVisible); }},
    {"deep", [](const WemStatus& s) { return Shown(s.imageDviOutDeepColorVisible); }},
    {"anamorphic", [](const WemStatus& s) { return Shown(s.imageHdmiSdFormatVisible); }},
};

// Resource paths compared as plain text with the status's ledIcon; the rows do not load the
// images.
const QString kOff = ":/media/images/ledoff.png";
const QString kGreen = ":/media/images/ledgreen.png";
const QString kRed = ":/media/images/ledred.png";
const QString kAmber = ":/media/images/ledamber.png";

// Output valid (register 20 bit 7), so Auto labels are blue.
const QString kValid = "20=80";

// Rows that hold for both models: registers 13, 15, 20 (valid, audio), 45 (but the colour
// space), 46.
void AddSharedLabelRows() {
    // With(f, index, value) replaces one setting by its position: 0 colour space, 1 deep colour, 2
    // range, 3 standard, 4 protocol, 5 frame rate, 6 scaling, 7 SD format, 8 HDMI channels, 9
    // analog pair. In the factory values these are Auto or, for 7 and 9, the first choice.
    const Values f = kWemFactory;
    // Input format names.
    AddStatusRow("1080psf24", "imageSdiInFormat", "13=06 15=80", f, "1080psf24", "blue");
    AddStatusRow("1080psf23.98", "imageSdiInFormat", "13=07 15=80", f, "1080psf23.98", "blue");
    AddStatusRow("1080i59.94", "imageSdiInFormat", "13=02 15=80", f, "1080i59.94", "blue");
    AddStatusRow("line 6 as 0", "imageSdiInFormat", "13=62 15=80", f, "1080i59.94", "blue");
    AddStatusRow("2K1080p24", "imageSdiInFormat", "13=46 15=C0", f, "2K1080p24", "blue");
    AddStatusRow("2K1556psf", "imageSdiInFormat", "13=58 15=C0", f, "2K2K1556psf50", "blue");
    AddStatusRow("720p50", "imageSdiInFormat", "13=18 15=80", f, "720p50", "blue");
    AddStatusRow("625i25", "imageSdiInFormat", "13=35 15=80", f, "625i25", "blue");
    AddStatusRow("rate 13", "imageSdiInFormat", "13=0D 15=80", f, "1080i15", "blue");
    AddStatusRow("rate 14", "imageSdiInFormat", "13=0E 15=80", f, "1080i14.98", "blue");
    AddStatusRow("rate 0 reads 60", "imageSdiInFormat", "13=40 15=80", f, "1080p60", "blue");
    AddStatusRow("rate 11 reads 60", "imageSdiInFormat", "13=4B 15=80", f, "1080p60", "blue");
    AddStatusRow("rate 15 reads 60", "imageSdiInFormat", "13=4F 15=80", f, "1080p60", "blue");
    // Without the present bit the text is "No Video", whatever format register 13 still holds. The
    // colour differs by side: red for the input, blue for the output, although register 20 does
    // not mark the output valid here.
    AddStatusRow("no input", "imageSdiInFormat", "13=46", f, "No Video", "red");
    AddStatusRow("no input, out", "imageSdiOutFormat", "13=46", f, "No Video", "blue");
    AddStatusRow("input, out", "imageSdiOutFormat", "13=02 15=80", f, "1080i59.94", "blue");

    // Two-choice output fields, Auto: blue while the output is valid, dark red when not.
    AddStatusRow("HDMI", "videoProtocol", kValid, f, "HDMI", "blue");
    AddStatusRow("DVI", "imageDviOutProtocol", kValid + " 45=02", f, "DVI", "blue");
    AddStatusRow("DVI, not valid", "videoProtocol", "45=02", f, "DVI", "red");
    // A setting other than Auto makes the label black, and black wins over the validity colour:
    // register 20 is 0 here, yet the label is not red.
    AddStatusRow("DVI forced", "videoProtocol", "45=02", With(f, 4, 2), "DVI", "black");
    AddStatusRow("deep colour on", "videoDeepColor", kValid + " 45=20", f, "On", "blue");
    AddStatusRow("deep colour 1 off", "videoDeepColor", kValid + " 45=10", f, "Off", "blue");
    AddStatusRow("deep caption, not valid", "imageDviOutDeepColor", "45=20", f, "Deep-Color",
                 "red");
    AddStatusRow("deep caption, forced", "imageDviOutDeepColor", "45=20", With(f, 1, 2),
                 "Deep-Color", "black");
    AddStatusRow("full range", "videoColorRange", kValid + " 45=80", f, "Full", "blue");
    AddStatusRow("range 3 SMPTE", "imageDviOutColorRange", kValid + " 45=C0", f, "SMPTE", "blue");
    AddStatusRow("range forced", "videoColorRange", "45=80", With(f, 2, 1), "Full", "black");
    AddStatusRow("scale", "imageHdmiScale", kValid + " 46=20", f, "Scale", "blue");
    AddStatusRow("1:1", "videoScaling", "46=10", f, "1:1", "red");
    // The setting asks for Scale (2) while the register reports 1:1 (code 1), and the text follows
    // the register. For this field the setting changes only the colour.
    AddStatusRow("scaling forced", "videoScaling", "46=10", With(f, 6, 2), "1:1", "black");

    // HDMI audio: the setting when not Auto, else the detected bit.
    AddStatusRow("audio bit 0", "videoHdmiChannel", kValid, f, "2 Channels", "blue");
    AddStatusRow("audio bit 1", "videoHdmiChannel", "20=A0", f, "8 Channels", "blue");
    AddStatusRow("audio bit, not valid", "imageHdmiOutAudioCh", "20=20", f, "8 Channels", "red");
    // Unlike scaling, a channel setting other than Auto replaces the detected text: A0 has the
    // 8-channel bit set, but setting 1 shows "2 Channels".
    AddStatusRow("2 channel set", "videoHdmiChannel", "20=A0", With(f, 8, 1), "2 Channels",
                 "black");
    AddStatusRow("8 channel set", "imageHdmiOutAudioCh", kValid, With(f, 8, 2), "8 Channels",
                 "black");
    // In DVI mode the picture label ignores the channel setting for both text and colour. Setting
    // 2 would otherwise give a black "8 Channels"; here the text is "No Audio" and the colour
    // follows the valid bit.
    AddStatusRow("DVI: no audio", "imageHdmiOutAudioCh", kValid + " 45=02", With(f, 8, 2),
                 "No Audio", "blue");
    AddStatusRow("DVI, not valid: no audio", "imageHdmiOutAudioCh", "45=02", With(f, 8, 2),
                 "No Audio", "red");
    // The same DVI register leaves the settings tab's label alone, so the two audio labels have to
    // be decoded separately.
    AddStatusRow("DVI: tab keeps channels", "videoHdmiChannel", kValid + " 45=02", f, "2 Channels",
                 "blue");

    // Settings shown as they are, in black.
    AddStatusRow("analog 1+2", "videoAnalogChannel", "", f, "Channel 1+2", "black");
    AddStatusRow("analog 5+6", "videoAnalogChannel", "", With(f, 9, 2), "Channel 5+6", "black");
    AddStatusRow("analog 7+8 left", "imageAudioLeftStatus", "", With(f, 9, 3), "Channel 7",
                 "black");
    AddStatusRow("analog 7+8 right", "imageAudioRightStatus", "", With(f, 9, 3), "Channel 8",
                 "black");
    AddStatusRow("analog 4 as 1+2", "imageAudioRightStatus", "", With(f, 9, 4), "Channel 2",
                 "black");
    // The display falls back to pair 0 for a value outside 0 to 3. The settings block treats -1
    // differently and carries its low two bits as 3, so the two conversions are not
    // interchangeable.
    AddStatusRow("analog -1 as 1+2", "videoAnalogChannel", "", With(f, 9, -1), "Channel 1+2",
                 "black");
    AddStatusRow("SD normal", "videoSDFormat", "", f, "Normal", "black");
    AddStatusRow("SD anamorphic", "videoSDFormat", "", With(f, 7, 1), "Anamorphic", "black");
}

void AddSharedPictureRows() {
    const Values f = kWemFactory;
    const Values anamorphic = With(f, 7, 1);
    // Register 13 still holds the 525-line code, which would light the lamp green. The missing
    // present bit is decided first and turns it off.
    AddStatusTextRow("no input: off", "lamp", "13=26", f, kOff);
    AddStatusTextRow("525i: green", "lamp", "13=22 15=80", f, kGreen);
    AddStatusTextRow("625i: green", "lamp", "13=35 15=80", f, kGreen);
    AddStatusTextRow("1080i: red", "lamp", "13=02 15=80", f, kRed);
    // 1080p at 30 is red on both models. The 60, 59.94 and 50 rates are in the separate lists
    // below, because there the lamp colours differ.
    AddStatusTextRow("1080p30: red", "lamp", "13=43 15=80", f, kRed);
    // The caption needs three things together: an input present, an SD line code and the
    // anamorphic setting. The next three rows each take one of them away.
    AddStatusTextRow("SD anamorphic shown", "anamorphic", "13=22 15=80", anamorphic, "shown");
    AddStatusTextRow("SD normal hidden", "anamorphic", "13=22 15=80", f, "hidden");
    AddStatusTextRow("HD anamorphic hidden", "anamorphic", "13=02 15=80", anamorphic, "hidden");
    AddStatusTextRow("no input anamorphic hidden", "anamorphic", "13=22", anamorphic, "hidden");
    // Only deep colour code 2 shows the caption; code 3, in bits 5-4 of 30, hides it. Neither row
    // sets the valid bit, so visibility does not depend on it.
    AddStatusTextRow("deep colour on shown", "deep", "45=20", f, "shown");
    AddStatusTextRow("deep colour 3 hidden", "deep", "45=30", f, "hidden");
}

// Writes one register in the notation of the rows: the register number in decimal, the value in
// hex padded to two digits. Reg(45, 2) gives "45=02". Values must fit one byte, since padding does
// not shorten a longer one.
QString Reg(int reg, unsigned value) {
    return QString("%1=%2").arg(reg).arg(QString::number(value, 16).rightJustified(2, '0'));
}

// Every code of the tables both models share: the input's rate and line codes, the two-choice
// output fields, the HDMI audio and analog pair texts and the SD format. The output is valid
// and every setting Auto.
void AddSharedTableRows() {
    const Values f = kWemFactory;
    // Indexed by the rate code. Codes that name no rate of their own, such as 0 and 9 to 12, read
    // as 60.
    const char* const rates[] = {"60", "60", "59.94", "30", "29.97", "25", "24",    "23.98",
                                 "50", "60", "60",    "60", "60",    "15", "14.98", "60"};
    for (unsigned rate = 0; rate < 16; ++rate)
        QTest::addRow("input rate %u", rate)
            << "imageSdiInFormat" << Reg(13, 0x10 | rate) + " 15=80" << f
            << QString("720p") + rates[rate] << "blue";
    const char* const lines[] = {"1080i", "720p",      "525i",  "625i",
                                 "1080p", "2K1556psf", "1080i", "1080i"};
    for (unsigned line = 0; line < 8; ++line)
        QTest::addRow("input line %u", line)
            << "imageSdiInFormat" << Reg(13, line << 4 | 5) + " 15=80" << f
            << QString(lines[line]) + "25"
            << "blue";
    AddStatusRow("line 6 at 23.98", "imageSdiInFormat", "13=67 15=80", f, "1080psf23.98", "blue");
    AddStatusRow("line 7 at 24", "imageSdiInFormat", "13=76 15=80", f, "1080psf24", "blue");
    AddStatusRow("line 7 at 59.94", "imageSdiInFormat", "13=72 15=80", f, "1080i59.94", "blue");

    // Register 45: range bits 7-6, deep colour 5-4, mode 1-0; register 46 bits 5-4: scaling.
    // The other fields of the byte hold another code, so a field read from the wrong bits
    // fails.
    const char* const mode[] = {"HDMI", "HDMI", "DVI", "HDMI"};
    const char* const deep[] = {"Off", "Off", "On", "Off"};
    const char* const range[] = {"SMPTE", "SMPTE", "Full", "SMPTE"};
    const char* const scaling[] = {"1:1", "1:1", "Scale", "1:1"};
    for (unsigned code = 0; code < 4; ++code) {
        // The fields' other bits get a code with the opposite meaning. For mode 2, o is 1 and the
        // byte is 0x40|0x10|0x04|0x02 = 0x56; for mode 0, o is 2 and the byte is 0xA8. A decoder
        // that took the wrong bit pair would show the other text.
        const unsigned o = code == 2 ? 1 : 2; // a code giving the other text
        QTest::addRow("mode %u", code)
            << "videoProtocol" << kValid + " " + Reg(45, o << 6 | o << 4 | o << 2 | code) << f
            << mode[code] << "blue";
        QTest::addRow("deep colour %u", code)
            << "videoDeepColor" << kValid + " " + Reg(45, o << 6 | code << 4 | o << 2 | o) << f
            << deep[code] << "blue";
        QTest::addRow("range %u", code)
            << "videoColorRange" << kValid + " " + Reg(45, code << 6 | o << 4 | o << 2 | o) << f
            << range[code] << "blue";
        // Scaling has bits 5-4 of register 46, and its neighbours in bits 7-6 and 1-0 hold the
        // opposite code: code 2 gives 0x20|0x40|0x01 = 0x61.
        QTest::addRow("scaling %u", code)
            << "videoScaling" << kValid + " " + Reg(46, code << 4 | (o << 6) | o) << f
            << scaling[code] << "blue";
    }

    // HDMI audio: the detected bit (register 20 bit 5) under Auto, else the setting.
    AddStatusRow("HDMI audio detected 0", "videoHdmiChannel", kValid, f, "2 Channels", "blue");
    AddStatusRow("HDMI audio detected 1", "videoHdmiChannel", "20=A0", f, "8 Channels", "blue");
    AddStatusRow("HDMI audio set 1", "videoHdmiChannel", "20=A0", With(f, 8, 1), "2 Channels",
                 "black");
    AddStatusRow("HDMI audio set 2", "videoHdmiChannel", kValid, With(f, 8, 2), "8 Channels",
                 "black");

    // The analog pair setting; any other value as pair 0.
    const struct {
        // One pair setting feeds three labels, the joint text and the left and right channel. Pair
        // 4 stands for values out of range and must give the same texts as pair 0.
        int pair;
        const char* text;
        const char* left;
        const char* right;
    } pairs[] = {
        {0, "Channel 1+2", "Channel 1", "Channel 2"}, {1, "Channel 3+4", "Channel 3", "Channel 4"},
        {2, "Channel 5+6", "Channel 5", "Channel 6"}, {3, "Channel 7+8", "Channel 7", "Channel 8"},
        {4, "Channel 1+2", "Channel 1", "Channel 2"},
    };
    for (const auto& p : pairs) {
        const Values set = With(f, 9, p.pair);
        QTest::addRow("analog pair %d", p.pair)
            << "videoAnalogChannel" << kValid << set << p.text << "black";
        QTest::addRow("analog pair %d left", p.pair)
            << "imageAudioLeftStatus" << kValid << set << p.left << "black";
        QTest::addRow("analog pair %d right", p.pair)
            << "imageAudioRightStatus" << kValid << set << p.right << "black";
    }

    // The SD format setting: 1 Anamorphic, any other Normal.
    AddStatusRow("SD format 0", "videoSDFormat", kValid, f, "Normal", "black");
    AddStatusRow("SD format 1", "videoSDFormat", kValid, With(f, 7, 1), "Anamorphic", "black");
    // The display compares with 1 exactly, so 2 reads as Normal. This agrees with the settings
    // block, where an SD value of 2 carries 0.
    AddStatusRow("SD format 2", "videoSDFormat", kValid, With(f, 7, 2), "Normal", "black");
}

// The output colour space, frame rate and standard codes, read from the model's registers;
// the standard and rate share one byte, the colour space has its own.
void AddOutputTableRows(int colourRegister, unsigned colourBase, int formatRegister,
                        bool computerStandards) {
    // The WEM2 passes register 45 with base 0, the WEM3 register 20 with base 0x80. The WEM3's
    // colour code shares its byte with the valid bit, so the row's second entry for register 20
    // has to carry that bit as well, or the labels would not stay blue.
    const Values f = kWemFactory;
    const char* const colours[] = {"422 YCbCr", "422 YCbCr", "444 RGB", "444 YCbCr"};
    // The code goes into bits 3-2 and its complement into bits 5-4. Code 2 gives 0x08|0x10 = 0x18;
    // reading the upper pair instead would find code 1 and show 422 YCbCr rather than 444 RGB.
    for (unsigned code = 0; code < 4; ++code)
        QTest::addRow("colour space %u", code)
            << "videoColorSpace"
            << kValid + " " + Reg(colourRegister, colourBase | code << 2 | (3 - code) << 4) << f
            << colours[code] << "blue";
    const char* const rates[] = {"24/23.98", "24/23.98", "25",       "30/29.97",
                                 "48/47.95", "50",       "60/59.94", "24/23.98",
                                 "24/23.98", "24/23.98", "24/23.98", "24/23.98",
                                 "24/23.98", "24/23.98", "24/23.98", "VESA"};
    // The rate is the low half of the byte, and the high half holds 15 minus the code. Code 6
    // gives 0x96 and must read 60/59.94; the high half, 9, would read 24/23.98.
    for (unsigned code = 0; code < 16; ++code)
        QTest::addRow("frame rate %u", code)
            << "videoFrameRate" << kValid + " " + Reg(formatRegister, (15 - code) << 4 | code) << f
            << rates[code] << "blue";
    const char* const standards[] = {"Native", "Native", "720p",   "1080p", "1080i", "480i",
                                     "480p",   "576i",   "576p",   "WUXGA", "UXGA",  "WSXGA+",
                                     "SXGA",   "XGA",    "Native", "Native"};
    for (unsigned code = 0; code < 16; ++code) {
        // Codes 10 to 13 are computer formats that only the WEM3 names; for the WEM2 they read
        // Native. Code 9, WUXGA, is below the limit and is named on both.
        const char* text = code >= 10 && !computerStandards ? "Native" : standards[code];
        // Here the halves are the other way round: the standard is the high half. Code 5 gives
        // 0x5A, expected as 480i.
        QTest::addRow("standard %u", code)
            << "videoStandard" << kValid + " " + Reg(formatRegister, code << 4 | (15 - code)) << f
            << text << "blue";
    }
}

// The shared rows carry no model; the template argument picks the twin whose decoder they run
// through.
template <class Model>
void VerifyLabel() {
    VerifyStatusField(kLabels, Decode<Model>);
}

template <class Model>
void VerifyPicture() {
    VerifyStatusField(kPictures, Decode<Model>);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data", which fills the table before
// the test runs once per row. The names must stay in step, or the test loses its rows.
class TestWemStatus : public QObject {
    Q_OBJECT
private slots:
    void wem2Labels_data();
    void wem2Labels() { VerifyLabel<CWem2>(); }
    void wem3Labels_data();
    void wem3Labels() { VerifyLabel<CWem3>(); }
    void wem2Pictures_data();
    void wem2Pictures() { VerifyPicture<CWem2>(); }
    void wem3Pictures_data();
    void wem3Pictures() { VerifyPicture<CWem3>(); }
    void inputFlags_data();
    void inputFlags();
    // The table tests use the same check as the label tests, so their data slots have to set up
    // the same columns.
    void wem2Tables_data();
    void wem2Tables() { VerifyLabel<CWem2>(); }
    void wem3Tables_data();
    void wem3Tables() { VerifyLabel<CWem3>(); }
};

void TestWemStatus::wem2Labels_data() {
    AddStatusColumns();
    AddSharedLabelRows();
    const Values f = kWemFactory;
    // Colour space in register 45; standard and frame rate in 47; picture size by the timing
    // index in 24.
    AddStatusRow("422", "videoColorSpace", kValid + " 45=04", f, "422 YCbCr", "blue");
    AddStatusRow("RGB", "imageDviOutColorSpace", kValid + " 45=08", f, "444 RGB", "blue");
    AddStatusRow("YCbCr 444", "videoColorSpace", "45=0C", f, "444 YCbCr", "red");
    // Value 88 keeps the valid bit and adds colour code 2, which the WEM3 shows as RGB. The WEM2
    // must go by register 45, still 0, and show 422.
    AddStatusRow("WEM3 register ignored", "videoColorSpace", kValid + " 20=88", f, "422 YCbCr",
                 "blue");
    AddStatusRow("standard 5", "videoStandard", kValid + " 47=50", f, "480i", "blue");
    AddStatusRow("standard 9", "imageDviOutStandard", "47=90", With(f, 3, 9), "WUXGA", "black");
    AddStatusRow("standard 13 Native", "videoStandard", kValid + " 47=D0", f, "Native", "blue");
    AddStatusRow("standard 1 Native", "videoStandard", "47=10", f, "Native", "red");
    AddStatusRow("rate VESA", "videoFrameRate", kValid + " 47=0F", f, "VESA", "blue");
    AddStatusRow("rate 6", "imageDviOutRate", kValid + " 47=06", f, "60/59.94", "blue");
    AddStatusRow("rate 1 as 0", "videoFrameRate", kValid + " 47=01", f, "24/23.98", "blue");
    // Frame-rate setting 6 is 60/59.94, but the label shows what register 47 reports, code 9. The
    // setting only makes it black.
    AddStatusRow("rate 9", "videoFrameRate", "47=09", With(f, 5, 6), "24/23.98", "black");
    AddStatusRow("timing 0", "imageHdmiGeometry", kValid, f, "(1920x1200)", "blue");
    AddStatusRow("timing 4", "imageHdmiGeometry", kValid + " 24=04", f, "(1920x1080p)", "blue");
    AddStatusRow("timing 11", "imageHdmiGeometry", kValid + " 24=0B", f, "(1920x1080p)", "blue");
    AddStatusRow("timing 35", "imageHdmiGeometry", kValid + " 24=23", f, "(1024x768)", "blue");
    AddStatusRow("timing 55", "imageHdmiGeometry", kValid + " 24=37", f, "(1920x1080i)", "blue");
    AddStatusRow("timing 56", "imageHdmiGeometry", kValid + " 24=38", f, "(?x?)", "blue");
    // Only the low six bits are the timing index, so FF reads as 63. The black colour comes from
    // the output standard setting, which the picture size follows.
    AddStatusRow("timing 63", "imageHdmiGeometry", "24=FF", With(f, 3, 3), "(?x?)", "black");
}

void TestWemStatus::wem3Labels_data() {
    AddStatusColumns();
    AddSharedLabelRows();
    const Values f = kWemFactory;
    // Colour space in register 20; standard, frame rate and picture size in 22.
    AddStatusRow("RGB", "videoColorSpace", "20=88", f, "444 RGB", "blue");
    AddStatusRow("YCbCr 444", "imageDviOutColorSpace", "20=0C", f, "444 YCbCr", "red");
    // Code 2 in register 45 would be RGB on the WEM2; the WEM3 leaves it aside and reads register
    // 20, whose colour bits are 0.
    AddStatusRow("WEM2 register ignored", "videoColorSpace", kValid + " 45=08", f, "422 YCbCr",
                 "blue");
    AddStatusRow("standard 5", "videoStandard", kValid + " 22=50", f, "480i", "blue");
    AddStatusRow("standard 13", "videoStandard", kValid + " 22=D0", f, "XGA", "blue");
    AddStatusRow("standard 11", "imageDviOutStandard", "22=B0", With(f, 3, 11), "WSXGA+", "black");
    AddStatusRow("standard 14 Native", "videoStandard", kValid + " 22=E0", f, "Native", "blue");
    AddStatusRow("WEM2 standard ignored", "videoStandard", kValid + " 47=90", f, "Native", "blue");
    AddStatusRow("rate VESA", "videoFrameRate", kValid + " 22=0F", f, "VESA", "blue");
    AddStatusRow("rate 2", "imageDviOutRate", "22=02", f, "25", "red");
    // The number is the standard code left in its upper four bits and printed in decimal: code 1
    // is 0x10, so 16, and code 5 is 0x50, so 80.
    AddStatusRow("size 1", "imageHdmiGeometry", kValid + " 22=10", f, "ERROR 16", "blue");
    AddStatusRow("size 5", "imageHdmiGeometry", kValid + " 22=50", f, "ERROR 80", "blue");
    AddStatusRow("size 9", "imageHdmiGeometry", kValid + " 22=90", f, "(1920x1200p)", "blue");
    AddStatusRow("size 13", "imageHdmiGeometry", kValid + " 22=D0", f, "(1024x768p)", "blue");
    AddStatusRow("size 0", "imageHdmiGeometry", kValid, f, "(?x?)", "blue");
    AddStatusRow("size 15", "imageHdmiGeometry", "22=F0", With(f, 3, 13), "(?x?)", "black");
    // Index 3F in register 24 would give "(?x?)" on the WEM2. The WEM3 takes the size from
    // standard code 3 in register 22.
    AddStatusRow("timing index ignored", "imageHdmiGeometry", kValid + " 22=30 24=3F", f,
                 "(1920x1080p)", "blue");
}

void TestWemStatus::wem2Pictures_data() {
    // The false goes with AddStatusTextRow, whose rows give an expected text but no colour.
    AddStatusColumns(false);
    AddSharedPictureRows();
    const Values f = kWemFactory;
    AddStatusTextRow("1080p60: red", "lamp", "13=41 15=80", f, kRed);
    AddStatusTextRow("1080p50: red", "lamp", "13=48 15=80", f, kRed);
    // The range caption belongs to RGB output only, colour code 2. YCbCr 444, code 3 in 0C, hides
    // it.
    AddStatusTextRow("RGB: range shown", "range", "45=08", f, "shown");
    AddStatusTextRow("YCbCr: range hidden", "range", "45=0C", f, "hidden");
    AddStatusTextRow("WEM3 colour register: range hidden", "range", "20=08", f, "hidden");
}

void TestWemStatus::wem3Pictures_data() {
    AddStatusColumns(false);
    AddSharedPictureRows();
    const Values f = kWemFactory;
    // Amber marks 1080p at 60, 59.94 or 50 on the WEM3; the WEM2 shows red for the same registers.
    AddStatusTextRow("1080p60: amber", "lamp", "13=41 15=80", f, kAmber);
    AddStatusTextRow("1080p59.94: amber", "lamp", "13=42 15=80", f, kAmber);
    AddStatusTextRow("1080p50: amber", "lamp", "13=48 15=80", f, kAmber);
    AddStatusTextRow("2K 1080p60: amber", "lamp", "13=41 15=C0", f, kAmber);
    // The present bit is decided before the rate, so a leftover 1080p60 code does not light the
    // amber lamp.
    AddStatusTextRow("1080p60 absent: off", "lamp", "13=41", f, kOff);
    AddStatusTextRow("1080i60: red", "lamp", "13=01 15=80", f, kRed);
    AddStatusTextRow("RGB: range shown", "range", "20=08", f, "shown");
    AddStatusTextRow("422: range hidden", "range", "20=04", f, "hidden");
}

// The namer sets both flags on every call.
void TestWemStatus::inputFlags_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<bool>("isSD");
    QTest::addColumn<bool>("is3G");
    // The rows leave out register 15, so the flags come from the format code alone. Whether an
    // input is present is a separate check, which the lamp and the anamorphic caption make.
    QTest::newRow("525i") << "13=22" << true << false;
    QTest::newRow("625i") << "13=35" << true << false;
    QTest::newRow("1080p59.94") << "13=42" << false << true;
    QTest::newRow("1080p30") << "13=43" << false << false;
    QTest::newRow("1080i60") << "13=01" << false << false;
}

void TestWemStatus::inputFlags() {
    QFETCH(QString, registers);
    QFETCH(bool, isSD);
    QFETCH(bool, is3G);
    // Both flags start as the opposite of what is expected, so a flag the call leaves untouched
    // fails the comparison instead of passing by chance.
    bool sd = !isSD;
    bool threeG = !is3G;
    WemVideoInFormat(ImageOf(registers), sd, threeG);
    QCOMPARE(sd, isSD);
    QCOMPARE(threeG, is3G);
}

// One row per code of every table the WEM2 decodes.
void TestWemStatus::wem2Tables_data() {
    AddStatusColumns();
    AddSharedTableRows();
    AddOutputTableRows(45, 0x00, 47, false);
    // Picture size by the timing index of register 24, four or eight indexes a size.
    const struct {
        unsigned first;
        unsigned last;
        const char* text;
    } sizes[] = {
        {0, 3, "(1920x1200)"},   {4, 11, "(1920x1080p)"}, {12, 15, "(1680x1050)"},
        {16, 19, "(1600x1200)"}, {20, 23, "(1280x1024)"}, {24, 31, "(1280x720p)"},
        {32, 35, "(1024x768)"},  {36, 39, "(720x576p)"},  {40, 43, "(720x480p)"},
        {44, 47, "(720x576i)"},  {48, 51, "(720x480i)"},  {52, 55, "(1920x1080i)"},
        {56, 63, "(?x?)"},
    };
    // The 0xC0 sets the two bits above the index, which must not affect the size: index 5 is sent
    // as C5 and still reads "(1920x1080p)".
    for (const auto& range : sizes)
        for (unsigned t = range.first; t <= range.last; ++t)
            QTest::addRow("timing %u", t) << "imageHdmiGeometry" << kValid + " " + Reg(24, 0xC0 | t)
                                          << kWemFactory << range.text << "blue";
}

// One row per code of every table the WEM3 decodes.
void TestWemStatus::wem3Tables_data() {
    AddStatusColumns();
    AddSharedTableRows();
    AddOutputTableRows(20, 0x80, 22, true);
    // Picture size by the output standard code of register 22.
    const char* const sizes[] = {"(?x?)",        "ERROR 16",     "(1280x720p)",  "(1920x1080p)",
                                 "(1920x1080i)", "ERROR 80",     "(720x480p)",   "(720x576i)",
                                 "(720x576p)",   "(1920x1200p)", "(1600x1200p)", "(1680x1050p)",
                                 "(1280x1024p)", "(1024x768p)",  "(?x?)",        "(?x?)"};
    // The low half holds 15 minus the code and must not reach the result: code 1 is sent as 1E,
    // yet the text is "ERROR 16", not 30. Register 24 is set to an index without a size to prove
    // it is not used.
    for (unsigned code = 0; code < 16; ++code)
        QTest::addRow("size %u", code)
            << "imageHdmiGeometry" << kValid + " " + Reg(22, code << 4 | (15 - code)) + " 24=3F"
            << kWemFactory << sizes[code] << "blue";
}

// Supplies a main that runs the test class without creating a QCoreApplication.
QTEST_APPLESS_MAIN(TestWemStatus)

#include "test_wem_status.moc"
