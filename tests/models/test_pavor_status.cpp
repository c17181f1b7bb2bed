// PAVOR status display: register bytes and settings in, label texts, colours, lamps and the
// captions shown only under a condition out.
#include "pavor_settings.h"
#include "pavor_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "17=0C 35=40" (decimal register=hex value, others 0).
PavorStatus Decode(const QString& registers, const Values& settings) {
    // The model holds a reference into the rig's engine, so the rig is declared first and is
    // destroyed last.
    OfflineRig rig;
    Cpavor model(*rig.engine, 0, 0);
    Apply(model, settings);
    // Decoding takes two inputs, the register image and the model's settings. A row can therefore
    // set one against the other, such as a register that reports one state while the setting asks
    // for another.
    return DecodePavorStatus(ImageOf(registers), model);
}

// A pointer to member cannot name one element of an array, so these templates supply a plain
// function for each index of the per-input arrays. N counts from 0: Enabled<3> is the caption of
// SDI 4.
template <int N>
StatusText Enabled(const PavorStatus& s) {
    return s.sdiInputs.enabled[N];
}
template <int N>
StatusText Format(const PavorStatus& s) {
    return s.sdiInputs.format[N];
}

// Maps the field name in a row to the way its text and colour are fetched. The names must match
// the strings in the rows, so rename both together.
const StatusFields<PavorStatus> kLabels = {
    {"inputVideoSource", &PavorStatus::inputVideoSource},
    {"inputColorSpace", &PavorStatus::inputColorSpace},
    {"inputBitDepth", &PavorStatus::inputBitDepth},
    {"inputVideoFormat", &PavorStatus::inputVideoFormat},
    {"inputRGBRange", &PavorStatus::inputRGBRange},
    {"input3gbMode", &PavorStatus::input3gbMode},
    {"inputMapping", &PavorStatus::inputMapping},
    {"output2kCenterCut", &PavorStatus::output2kCenterCut},
    {"outputEdgeFiltering", &PavorStatus::outputEdgeFiltering},
    {"outputSdiPassthrough", &PavorStatus::outputSdiPassthrough},
    {"outputSdi3GMode", &PavorStatus::outputSdi3GMode},
    {"outputP2I", &PavorStatus::outputP2I},
    {"outputColorSpace", &PavorStatus::outputColorSpace},
    {"outputBitDepth", &PavorStatus::outputBitDepth},
    {"outputColorRange", &PavorStatus::outputColorRange},
    {"outputProtocol", &PavorStatus::outputProtocol},
    {"outputAudioChannels", &PavorStatus::outputAudioChannels},
    {"inputAudioSource", &PavorStatus::inputAudioSource},
    {"sdi1", &Enabled<0>},
    {"sdi2", &Enabled<1>},
    {"sdi4", &Enabled<3>},
    {"format1", &Format<0>},
    {"format2", &Format<1>},
    {"hdmiFormat", &PavorStatus::imageHdmiOutFormat},
    {"hdmiAudio", &PavorStatus::imageHdmiOutAudioCh},
    {"sdiFormat", &PavorStatus::imageSdiOutFormat},
    {"sdiColor", &PavorStatus::imageSdiOutColorSpace},
    {"sdiAudio", &PavorStatus::imageSdiOutAudioCh},
};

// Turns a visibility flag into text, so flags can be compared in the same string column as the
// pictures and captions.
QString Shown(bool visible) {
    return visible ? "shown" : "hidden";
}

// These fields have no colour to check, so each is reduced to one string. Arrays are joined with
// blanks in index order, which makes the order of the inputs part of the comparison.
const StatusFields<PavorStatus, QString> kPictures = {
    {"lamps",
     [](const PavorStatus& s) {
         return QStringList(s.sdiInputs.lamp.begin(), s.sdiInputs.lamp.end()).join(' ');
     }},
    {"mappings",
     [](const PavorStatus& s) {
         QStringList shown;
         for (bool v : s.sdiInputs.mappingVisible)
             shown << Shown(v);
         return shown.join(' ');
     }},
    {"range", [](const PavorStatus& s) { return Shown(s.imageHdmiOutColorRangeVisible); }},
    {"convert", [](const PavorStatus& s) { return s.output4kConvert; }},
    {"dither", [](const PavorStatus& s) { return s.outputColorDither; }},
};

// Input 1 locked (lock 3); input 1 locked on a 3G link; the HDMI output valid, with HDMI.
const QString kIn1 = "17=0C";
// 0x0E keeps the lock bits of 0x0C and sets bits 0-1 to 2, the code for a 3G link.
const QString kIn1As3G = "17=0E";
// Bit 6 marks the output as valid and bit 5 selects HDMI over DVI. The low nibble stays 0, so rows
// that need a format write register 35 themselves.
const QString kHdmi = "35=60";

} // namespace

// Each data slot fills the rows and the slot of the same name without _data checks them, one field
// per row. In most captions blue goes with a setting left at its factory value, black with one
// that was set, and red with a missing input or an invalid output.
class TestPavorStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        // Qt Test needs the columns defined before the first row is added, so this call has to
        // come first.
        AddStatusColumns();
        const Values f = kPavorFactory;
        // Without input 1: the picture says so in dark red, the outputs carry no video.
        AddStatusRow("no input 1: link 1", "sdi1", "21=0C", f, "Invalid Signal", "red");
        // Input 2 is locked here, yet its caption still asks for SDI 1: the check on input 1 comes
        // before the link's own state.
        AddStatusRow("no input 1: link 2", "sdi2", "21=0C", f, "(SDI1 Required)", "red");
        // Setting a source does not turn this caption black, unlike the source caption below.
        AddStatusRow("no input 1: link 4", "sdi4", "", With(f, kPavorSource, 1), "(SDI1 Required)",
                     "red");
        AddStatusRow("no input 1: input 2 locked", "format2", "21=0C 20=48", f, "1920x1080p50  ",
                     "blue");
        // Each format caption follows its own input's lock.
        AddStatusRow("no input 1: its format", "format1", "21=0C 20=48", f, "No Video", "red");
        // The HDMI output is marked valid and has a rate, but without input 1 the format is still
        // replaced by "No Video". It stays blue, while an input without lock uses red.
        AddStatusRow("no input 1: HDMI", "hdmiFormat", "21=0C " + kHdmi + " 34=08", f, "No Video",
                     "blue");
        AddStatusRow("no input 1: SDI", "sdiFormat", "21=0C 38=04", f, "No Video", "blue");
        AddStatusRow("no input 1: source", "inputVideoSource", "33=01", f, "4xSDI 4K", "red");
        // A source that was set wins over the red of the missing input. The text still comes from
        // register 33.
        AddStatusRow("source set: black", "inputVideoSource", "33=01", With(f, kPavorSource, 1),
                     "4xSDI 4K", "black");

        // The input at base 12 + 4n: locked when bits 2-3 of base + 1 are 3, 3G when bits 0-1
        // are 2.
        AddStatusRow("input 1 3G-A", "format1", kIn1As3G + " 16=48", f, "1920x1080p50  3G-A",
                     "blue");
        // In the format byte, bits 4-6 hold the format, the low nibble the rate and bit 7 level B.
        // 0x48 is format 4 (1920x1080p) at rate 8 (50), and 0xC8 is the same with level B.
        AddStatusRow("input 1 3G-B", "format1", kIn1As3G + " 16=C8", f, "1920x1080p50  3G-B",
                     "blue");
        // The two trailing blanks belong to the expected text. They separate the format from the
        // 3G level and remain when the link is not 3G.
        AddStatusRow("input 1 locked, link 1", "format1", "17=0D 16=48", f, "1920x1080p50  ",
                     "blue");
        // 0x08 puts 2 in bits 2-3. Only 3 counts as locked, so the valid format in register 16 is
        // ignored.
        AddStatusRow("input 1 lock 2", "format1", "17=08 16=48", f, "No Video", "red");
        AddStatusRow("444 YCbCr", "inputColorSpace", kIn1 + " 32=08", f, "444 YCbCr", "blue");
        // This caption ignores the registers: none is given, and a missing input does not turn it
        // red.
        AddStatusRow("range: the setting", "inputRGBRange", "", With(f, 3, 1), "Full", "black");
        // The link mode is bits 4-5 of register 33, so 0x30 is mode 3. It depends on the level B
        // bit of register 16 and not on the 3G code in register 17, which is 0 here.
        AddStatusRow("link B-DS Link 2", "input3gbMode", kIn1 + " 16=80 33=30", f, "B-DS Link 2",
                     "blue");
        AddStatusRow("link without level B", "input3gbMode", kIn1 + " 33=30", f, "---", "blue");
        // Bit 6 of register 32 chooses 2SI over quadrant. It has a meaning for the 4K sources, so
        // the dual link source (3) in the next row shows dashes for the same bit.
        AddStatusRow("mapping 2SI", "inputMapping", kIn1 + " 32=40 33=02", f, "2SI", "blue");
        AddStatusRow("mapping of dual link", "inputMapping", kIn1 + " 32=40 33=03", f, "---",
                     "blue");

        // The output tab.
        AddStatusRow("2K crop on a 2K input", "output2kCenterCut", "16=62 35=10", f, "On", "black");
        AddStatusRow("2K crop off", "output2kCenterCut", "16=50", f, "Off", "black");
        // 0x42 is an HD format, so the crop flag in bit 4 of register 35 is set but not shown. The
        // rows above use formats 6 and 5, where On and Off apply.
        AddStatusRow("2K crop of HD", "output2kCenterCut", "16=42 35=10", f, "------", "black");
        AddStatusRow("edge filter: the setting", "outputEdgeFiltering", "", f, "On", "black");
        AddStatusRow("passthrough on", "outputSdiPassthrough", "36=01", f, "On", "blue");
        // The text and the colour have different origins: register 36 reports Off, while the
        // setting alone makes the caption black.
        AddStatusRow("passthrough set", "outputSdiPassthrough", "", With(f, 10, 1), "Off", "black");
        // The 3G level in bit 1 of register 36 is shown only for formats that can use it. The low
        // nibble of register 35 decides, and 480i, 576i and 720p give dashes.
        AddStatusRow("3G mode of 480i", "outputSdi3GMode", "35=02 36=02", f, "------", "blue");
        AddStatusRow("3G-B of 1080p", "outputSdi3GMode", "35=04 36=02", f, "3G-B", "blue");
        AddStatusRow("3G-A of 1080i", "outputSdi3GMode", "35=00", With(f, 11, 1), "3G-A", "black");
        // P2I needs a progressive scan (32=01) together with a 4K source. If either condition
        // fails, the caption shows dashes even with bit 2 of register 36 set, as the dual link row
        // shows. It is black at factory settings too.
        AddStatusRow("P2I of a progressive 4K input", "outputP2I", "32=01 33=02 36=04", f, "On",
                     "black");
        AddStatusRow("P2I of dual link", "outputP2I", "32=01 33=03 36=04", f, "------", "black");
        AddStatusRow("P2I of an interlaced input", "outputP2I", "32=02 33=01", f, "------",
                     "black");

        // The HDMI tab: blue while the output is valid, dark red when not.
        AddStatusRow("HDMI colour, code 3", "outputColorSpace", kHdmi + " 34=30", f, "---", "blue");
        // An invalid output changes the colour but not the text: 0x80 still decodes to depth code
        // 2.
        AddStatusRow("HDMI 12 Bit, invalid", "outputBitDepth", "34=80", f, "12 Bit", "red");
        AddStatusRow("HDMI full", "outputColorRange", "35=C0", f, "Full", "blue");
        AddStatusRow("DVI", "outputProtocol", "35=40", f, "DVI", "blue");
        // Bit 6 is clear, so the output is invalid, but black for a chosen protocol takes
        // precedence over red.
        AddStatusRow("HDMI set", "outputProtocol", "35=20", With(f, 15, 1), "HDMI", "black");

        // The audio tab and the picture's audio lines.
        AddStatusRow("8 channels", "outputAudioChannels", kHdmi + " 37=80", f, "8 Channels",
                     "blue");
        AddStatusRow("audio source: the setting", "inputAudioSource", "",
                     With(With(f, kPavorSdi, 2), kPavorGroup, 1), "SDI3 Ch9-16", "black");
        // DVI is tested before the channel count, so the 8 channel bit in register 37 has no
        // effect.
        AddStatusRow("DVI: no audio", "hdmiAudio", "35=40 37=80", f, "Audio: None (DVI)", "black");
        // The text joins three parts. SDI index 1 is input 2, group 1 starts at channel 9, and bit
        // 7 of register 37 is clear, so two channels give 9-10. With the bit set, the next row
        // spans eight.
        AddStatusRow("SDI2 Ch9-10", "hdmiAudio", kHdmi, With(With(f, kPavorSdi, 1), kPavorGroup, 1),
                     "Audio: SDI2 Ch9-10", "black");
        AddStatusRow("SDI1 Ch1-8", "hdmiAudio", kHdmi + " 37=80", f, "Audio: SDI1 Ch1-8", "black");
        // The SDI output line names all eight channels of the group although register 37 is 0, so
        // it does not follow the HDMI channel count.
        AddStatusRow("SDI out SDI4 Ch9-16", "sdiAudio", "",
                     With(With(f, kPavorSdi, 3), kPavorGroup, 1), "Audio: SDI4 Ch9-16", "black");

        // The outputs' formats.
        AddStatusRow("HDMI 720p59.94", "hdmiFormat", kIn1 + " 35=41 34=02", f, "1280x720p59.94",
                     "blue");
        // A format code outside the table falls back to 1920x1080i, and a rate code outside it
        // prints as 00, so the caption never stays empty.
        AddStatusRow("SDI format 12 rate 0", "sdiFormat", kIn1 + " 38=0C", f, "1920x1080i00",
                     "blue");
        // The SDI output splits its format over two registers: the format is in the low nibble of
        // 38 and the rate in the high nibble of 36. Rate 8 is 50.
        AddStatusRow("SDI 1080p, rate in the high nibble", "sdiFormat", kIn1 + " 38=04 36=80", f,
                     "1920x1080p50", "blue");
        // With bit 0 of register 36 set, the caption repeats input 1's format without its level.
        // The blanks before the level go with it.
        AddStatusRow("passthrough strips 3G-B", "sdiFormat", kIn1As3G + " 16=C8 36=01", f,
                     "1920x1080p50", "blue");
        AddStatusRow("passthrough strips 3G-A", "sdiFormat", kIn1As3G + " 16=48 36=01", f,
                     "1920x1080p50", "blue");
        // No level follows the blanks here, so nothing matches the suffix to strip and both blanks
        // stay.
        AddStatusRow("passthrough keeps the blanks", "sdiFormat", kIn1 + " 16=48 36=01", f,
                     "1920x1080p50  ", "blue");
        AddStatusRow("SDI colour: the input's", "sdiColor", kIn1 + " 32=04", f, "444 RGB", "blue");

        // The links over the picture, with input 1 locked.
        AddStatusRow("4x4K, link 2 absent", "sdi2", kIn1 + " 16=48 33=01", f,
                     "Select-4x4K (Invalid Fmt)", "blue");
        // The source is set to 5 and register 33 agrees, so the link reads as selected, in black.
        // The blank at the end of the text is part of the match.
        AddStatusRow("SDI 2 alone", "sdi2", kIn1 + " 16=48 21=0C 20=48 33=05",
                     With(f, kPavorSource, 5), "Select SDI2 ", "black");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    // The rows of the register code tables the labels above leave out, one per code.
    void codeTables_data() {
        AddStatusColumns();
        const Values f = kPavorFactory;
        AddStatusRow("source 0", "inputVideoSource", kIn1 + " 33=00", f, "---", "blue");
        AddStatusRow("source 2", "inputVideoSource", kIn1 + " 33=02", f, "2xSDI 4K", "blue");
        AddStatusRow("source 3", "inputVideoSource", kIn1 + " 33=03", f, "2xSDI Dual Link", "blue");
        AddStatusRow("source 4", "inputVideoSource", kIn1 + " 33=04", f, "SDI 1", "blue");
        AddStatusRow("source 5", "inputVideoSource", kIn1 + " 33=05", f, "SDI 2", "blue");
        AddStatusRow("source 6", "inputVideoSource", kIn1 + " 33=06", f, "SDI 3", "blue");
        AddStatusRow("source 7", "inputVideoSource", kIn1 + " 33=07", f, "SDI 4", "blue");
        AddStatusRow("input colour 0", "inputColorSpace", kIn1 + " 32=00", f, "422 YCbCr", "blue");
        AddStatusRow("input colour 1", "inputColorSpace", kIn1 + " 32=04", f, "444 RGB", "blue");
        AddStatusRow("input colour 3", "inputColorSpace", kIn1 + " 32=0C", f, "---", "blue");
        AddStatusRow("input depth 0", "inputBitDepth", kIn1 + " 32=00", f, "8 Bit", "blue");
        AddStatusRow("input depth 1", "inputBitDepth", kIn1 + " 32=10", f, "10 Bit", "blue");
        AddStatusRow("input depth 2", "inputBitDepth", kIn1 + " 32=20", f, "12 Bit", "blue");
        AddStatusRow("input depth 3", "inputBitDepth", kIn1 + " 32=30", f, "---", "blue");
        AddStatusRow("link mode 0", "input3gbMode", kIn1 + " 16=80 33=00", f, "Level B-DL", "blue");
        AddStatusRow("link mode 1", "input3gbMode", kIn1 + " 16=80 33=10", f, "Level B-DS", "blue");
        AddStatusRow("link mode 2", "input3gbMode", kIn1 + " 16=80 33=20", f, "B-DS Link 1",
                     "blue");
        AddStatusRow("scan 0", "inputVideoFormat", kIn1 + " 32=00", f, "---", "blue");
        AddStatusRow("scan 1", "inputVideoFormat", kIn1 + " 32=01", f, "Progressive", "blue");
        AddStatusRow("scan 2", "inputVideoFormat", kIn1 + " 32=02", f, "Interlaced", "blue");
        AddStatusRow("scan 3", "inputVideoFormat", kIn1 + " 32=03", f, "PsF", "blue");
        AddStatusRow("mapping quadrant", "inputMapping", kIn1 + " 32=00 33=01", f, "Quadrant",
                     "blue");
        AddStatusRow("passthrough off", "outputSdiPassthrough", "", f, "Off", "blue");
        AddStatusRow("3G mode of 720p", "outputSdi3GMode", "35=01 36=02", f, "------", "blue");
        AddStatusRow("3G mode of 576i", "outputSdi3GMode", "35=03 36=02", f, "------", "blue");
        AddStatusRow("3G-A of 2160p", "outputSdi3GMode", "35=08", f, "3G-A", "blue");
        AddStatusRow("P2I off", "outputP2I", "32=01 33=01", f, "Off", "black");
        AddStatusRow("HDMI colour 0", "outputColorSpace", kHdmi + " 34=00", f, "422 YCbCr", "blue");
        AddStatusRow("HDMI colour 1", "outputColorSpace", kHdmi + " 34=10", f, "444 RGB", "blue");
        AddStatusRow("HDMI colour 2", "outputColorSpace", kHdmi + " 34=20", f, "444 YCbCr", "blue");
        AddStatusRow("HDMI depth 0", "outputBitDepth", kHdmi + " 34=00", f, "8 Bit", "blue");
        AddStatusRow("HDMI depth 1", "outputBitDepth", kHdmi + " 34=40", f, "10 Bit", "blue");
        AddStatusRow("HDMI depth 3", "outputBitDepth", kHdmi + " 34=C0", f, "---", "blue");
        AddStatusRow("HDMI SMPTE", "outputColorRange", kHdmi, f, "SMPTE", "blue");
        AddStatusRow("HDMI", "outputProtocol", kHdmi, f, "HDMI", "blue");
        AddStatusRow("2 channels", "outputAudioChannels", kHdmi, f, "2 Channels", "blue");
        AddStatusRow("SDI format 0", "sdiFormat", kIn1 + " 38=00 36=50", f, "1920x1080i25", "blue");
        AddStatusRow("SDI format 1", "sdiFormat", kIn1 + " 38=01 36=50", f, "1280x720p25", "blue");
        AddStatusRow("SDI format 2", "sdiFormat", kIn1 + " 38=02 36=50", f, "480i25", "blue");
        AddStatusRow("SDI format 3", "sdiFormat", kIn1 + " 38=03 36=50", f, "576i25", "blue");
        AddStatusRow("SDI format 4", "sdiFormat", kIn1 + " 38=04 36=50", f, "1920x1080p25", "blue");
        // Format 5 carries no scan letter, so 2048x1556 and the rate 25 run together as
        // 2048x155625.
        AddStatusRow("SDI format 5", "sdiFormat", kIn1 + " 38=05 36=50", f, "2048x155625", "blue");
        AddStatusRow("SDI format 6", "sdiFormat", kIn1 + " 38=06 36=50", f, "2048x1080p25", "blue");
        AddStatusRow("SDI format 7", "sdiFormat", kIn1 + " 38=07 36=50", f, "2048x1080i25", "blue");
        AddStatusRow("SDI format 8", "sdiFormat", kIn1 + " 38=08 36=50", f, "3840x2160p25", "blue");
        AddStatusRow("SDI format 9", "sdiFormat", kIn1 + " 38=09 36=50", f, "4096x2160p25", "blue");
        // Code 10 is the first one past the table and already takes the 1920x1080i fallback.
        AddStatusRow("SDI format 10", "sdiFormat", kIn1 + " 38=0A 36=50", f, "1920x1080i25",
                     "blue");
        AddStatusRow("SDI rate 0", "sdiFormat", kIn1 + " 38=04 36=00", f, "1920x1080p00", "blue");
        AddStatusRow("SDI rate 1", "sdiFormat", kIn1 + " 38=04 36=10", f, "1920x1080p60", "blue");
        AddStatusRow("SDI rate 2", "sdiFormat", kIn1 + " 38=04 36=20", f, "1920x1080p59.94",
                     "blue");
        AddStatusRow("SDI rate 3", "sdiFormat", kIn1 + " 38=04 36=30", f, "1920x1080p30", "blue");
        AddStatusRow("SDI rate 4", "sdiFormat", kIn1 + " 38=04 36=40", f, "1920x1080p29.97",
                     "blue");
        AddStatusRow("SDI rate 5", "sdiFormat", kIn1 + " 38=04 36=50", f, "1920x1080p25", "blue");
        AddStatusRow("SDI rate 6", "sdiFormat", kIn1 + " 38=04 36=60", f, "1920x1080p24", "blue");
        AddStatusRow("SDI rate 7", "sdiFormat", kIn1 + " 38=04 36=70", f, "1920x1080p23.98",
                     "blue");
        AddStatusRow("SDI rate 9", "sdiFormat", kIn1 + " 38=04 36=90", f, "1920x1080p00", "blue");
    }
    // Qt Test fetches data from the slot that is running, so calling labels() here checks the rows
    // of codeTables_data() and not those of labels_data().
    void codeTables() { labels(); }

    void pictures_data() {
        // Rows in this table carry no colour, so the columns are set up without one and
        // AddStatusTextRow is used in place of AddStatusRow.
        AddStatusColumns(false);
        const Values f = kPavorFactory;
        // 0x1B is 00 01 10 11 in binary, so one byte holds each two-bit lamp code once and a
        // single row covers all four pictures.
        AddStatusTextRow("0x1B: amber, red, green, off", "lamps", "46=1B", f,
                         ":/media/images/ledamberright.png :/media/images/ledredright.png "
                         ":/media/images/ledgreenright.png :/media/images/ledoffright.png");
        AddStatusTextRow("mappings of a 4K source", "mappings", kIn1 + " 21=0C 33=01", f,
                         "shown shown hidden hidden");
        // All four inputs are locked, so the dual link source alone hides the mappings. In the row
        // above the source is 4K and only the two locked inputs show theirs.
        AddStatusTextRow("mappings of dual link", "mappings", kIn1 + " 21=0C 25=0C 29=0C 33=03", f,
                         "hidden hidden hidden hidden");
        AddStatusTextRow("range of RGB", "range", "34=10", f, "shown");
        AddStatusTextRow("range of 444 YCbCr", "range", "34=20", f, "hidden");
        // Bit 0 of register 7 decides. The settings are factory ones here, so the caption follows
        // the register and not the model.
        AddStatusTextRow("center cut read back", "convert", "7=01", f, "Center Cut");
        // 0xFE sets every bit except bit 0, which shows that the other bits have no influence on
        // the text.
        AddStatusTextRow("downconvert", "convert", "7=FE", f, "Downconvert");
        AddStatusTextRow("dither: the setting", "dither", "", With(f, kPavorDither, 1), "On");
    }
    void pictures() { VerifyStatusField(kPictures, Decode); }
};

QTEST_APPLESS_MAIN(TestPavorStatus)

#include "test_pavor_status.moc"
