// VOG-PLUS and VOG-FIBR status display: register bytes and settings in, label texts, colours,
// the lamp and the FPGA version out.
#include "single_sdi_status_check.h"
#include "vog_plus_settings.h"
#include "vog_plus_status.h"

#include <QtTest>

namespace {

// The rows give registers as "17=0E 35=64" (decimal register, hex value).
VogPlusStatus Decode(const QString& registers, const Values& settings) {
    // Registers and settings go in together because a label's text can come from a register while
    // its colour depends on whether the setting is Auto or forced.
    return DecodeWithSettings<VogPlus>(DecodeVogPlusStatus, registers, settings);
}

// Lists the labels this display adds. Rows also use names absent here, such as imageSdiIn1Format
// and inputColorSpace, so SingleSdiLabels has to supply those.
const StatusFields<VogPlusStatus> kLabels = SingleSdiLabels<VogPlusStatus>({
    {"outputProtocol", &VogPlusStatus::outputProtocol},
    {"imageHdmiProtocol", &VogPlusStatus::imageHdmiProtocol},
    {"imageHdmiOutFormat", &VogPlusStatus::imageHdmiOutFormat},
    {"imageHdmiBitDepth", &VogPlusStatus::imageHdmiBitDepth},
    {"imageHdmiOutColorSpace", &VogPlusStatus::imageHdmiOutColorSpace},
    {"imageHdmiOutColorRange", &VogPlusStatus::imageHdmiOutColorRange},
    {"imageHdmiOutAudioCh", &VogPlusStatus::imageHdmiOutAudioCh},
});

// Fields without a colour. The names ledIcon and imageDither used by the text rows have to come
// from SingleSdiTexts.
const StatusFields<VogPlusStatus, QString> kPlainTexts = SingleSdiTexts<VogPlusStatus>({
    {"outputColorDither", &VogPlusStatus::outputColorDither},
    {"imageHdmi2kCrop", &VogPlusStatus::imageHdmi2kCrop},
    {"fpgaVersion", &VogPlusStatus::fpgaVersion},
});

// Input present (17 bits 2-3), 1080i59.94; an HDMI sink on an HDMI output (35 bits 6, 5).
const QString kLive = "16=02 17=0C 35=60";

} // namespace

// Checks DecodeVogPlusStatus one field at a time. A row names the field, the registers and the
// settings; labels checks text and colour, texts checks plain strings, and codeTables runs
// register codes on the factory settings. All three go through the same Decode, and a name used in
// a row has to be in the table passed with it.
class TestVogPlusStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        AddStatusColumns();
        const Values f = kVogPlusFactory;
        // Input format and its 3G level.
        AddStatusRow("3G-B", "imageSdiIn1Format", "16=82 17=0E", f, "1920x1080i59.94  3G-B",
                     "blue");
        // Bit 7 of register 16 is clear here, which turns the level from B to A.
        AddStatusRow("3G-A", "imageSdiIn1Format", "16=02 17=0E", f, "1920x1080i59.94  3G-A",
                     "blue");
        // The low two bits of register 17 are 2 for 3G. 0x0D has 1 there, so the level is left out
        // although register 16 still has bit 7 set; the two separating blanks remain.
        AddStatusRow("not 3G: two blanks", "imageSdiIn1Format", "16=82 17=0D", f,
                     "1920x1080i59.94  ", "blue");
        // With register 18 filled in, the format no longer comes from register 16, whose 0x82
        // gives 1080i59.94 in the row above.
        AddStatusRow("payload identifier", "imageSdiIn1Format", "16=82 17=0C 18=95 19=00", f,
                     "1280x720p25  ", "blue");
        // 0x0B is binary 1011: bit 3 is set but bit 2 is clear, and that does not count as an
        // input.
        AddStatusRow("no input", "imageSdiIn1Format", "16=82 17=0B", f, "No Video", "red");
        // Output format.
        AddStatusRow("output 1080p25", "imageHdmiOutFormat", "17=0C 34=05 35=64", f, "1920x1080p25",
                     "blue");
        // Bit 2 of register 35 gives p (0x44) and its absence i (0x40). Rate codes 0, 9 and 15
        // have no rate of their own and show 00.
        AddStatusRow("output rate 0", "imageHdmiOutFormat", "17=0C 34=00 35=44", f, "1920x1080p00",
                     "blue");
        AddStatusRow("output rate 9", "imageHdmiOutFormat", "17=0C 34=09 35=40", f, "1920x1080i00",
                     "blue");
        AddStatusRow("output rate 15", "imageHdmiOutFormat", "17=0C 34=0F 35=40", f, "1920x1080i00",
                     "blue");
        // The text follows the input and the colour follows the sink: No Video is blue while bit 6
        // of register 35 is set (0x64) and red when it is clear (0x24).
        AddStatusRow("no input, sink", "imageHdmiOutFormat", "34=05 35=64", f, "No Video", "blue");
        AddStatusRow("no input, no sink", "imageHdmiOutFormat", "34=05 35=24", f, "No Video",
                     "red");
        // Input tab: Auto colours by the input, a forced setting is black.
        AddStatusRow("input colour Auto", "inputColorSpace", kLive + " 32=04", f, "444 RGB",
                     "blue");
        AddStatusRow("input colour Auto, no input", "inputColorSpace", "32=04", f, "444 RGB",
                     "red");
        // The row gives no input, yet the label is black and not red: a forced setting outranks
        // the input check.
        AddStatusRow("input colour forced", "inputColorSpace", "32=04", With(f, 2, 2), "444 RGB",
                     "black");
        // Colour is in bits 2-3 of register 32: 0x04 is code 1, 444 RGB, while 0x0C is code 3,
        // which has no name and shows dashes.
        AddStatusRow("input colour none", "inputColorSpace", kLive + " 32=0C", f, "---", "blue");
        // Depth is in bits 4-5: 0x20 is code 2, and 0x30 in the next row is the unnamed code 3.
        AddStatusRow("input depth 12", "inputBitDepth", kLive + " 32=20", f, "12 Bit", "blue");
        AddStatusRow("input depth none", "inputBitDepth", kLive + " 32=30", f, "---", "blue");
        AddStatusRow("input scan none", "inputVideoFormat", kLive + " 32=00", f, "---", "blue");
        AddStatusRow("input PsF", "inputVideoFormat", kLive + " 32=03", f, "PsF", "blue");
        AddStatusRow("2xHD", "input3gbMode", kLive + " 33=10", f, "2xHD", "blue");
        AddStatusRow("DS2 forced", "input3gbMode", kLive + " 33=30", With(f, kLinkMode, 5),
                     "1xHD DS2", "black");
        // Output tab: Auto colours by the sink.
        AddStatusRow("output colour", "outputColorSpace", "34=20 35=40", f, "444 YCbCr", "blue");
        // Register 35 is left out, so the sink bit counts as clear and the Auto label turns red.
        AddStatusRow("output colour, no sink", "outputColorSpace", "34=20", f, "444 YCbCr", "red");
        AddStatusRow("output depth", "outputBitDepth", "34=40 35=40", f, "10 Bit", "blue");
        AddStatusRow("output depth forced", "outputBitDepth", "34=40", With(f, 6, 3), "10 Bit",
                     "black");
        // 0xC0 joins bit 7, the full range, with bit 6, the sink that makes the label blue.
        AddStatusRow("output range full", "outputColorRange", "35=C0", f, "Full", "blue");
        AddStatusRow("DVI", "outputProtocol", "35=40", f, "DVI", "blue");
        AddStatusRow("HDMI forced", "outputProtocol", "35=60", With(f, 8, 1), "HDMI", "black");
        AddStatusRow("crop on", "output2kCenterCut", "35=50", f, "On", "blue");
        AddStatusRow("crop off forced", "output2kCenterCut", "35=40", With(f, 10, 2), "Off",
                     "black");
        AddStatusRow("8 channels, set", "outputAudioChannels", "35=40 37=80", f, "8 Channels",
                     "black");
        // 8 channels is the factory setting, not Auto.
        AddStatusRow("2 channels, Auto", "outputAudioChannels", "35=00", With(f, 15, 0),
                     "2 Channels", "red");
        // Picture.
        AddStatusRow("connected", "imageConnect", "35=40", f, "Connected", "blue");
        AddStatusRow("disconnected", "imageConnect", "35=00", f, "Disconnected", "red");
        AddStatusRow("picture protocol", "imageHdmiProtocol", "35=60", f, "HDMI", "blue");
        AddStatusRow("picture depth", "imageHdmiBitDepth", "34=80 35=40", f, "12 Bit", "blue");
        AddStatusRow("picture colour", "imageHdmiOutColorSpace", "34=10", f, "444 RGB", "red");
        AddStatusRow("picture range", "imageHdmiOutColorRange", "35=40", f, "SMPTE", "blue");
        // The audio caption, never coloured.
        AddStatusRow("audio DVI", "imageHdmiOutAudioCh", "35=40 37=80", With(f, 13, 1),
                     "Audio None (DVI)", "black");
        // The caption mixes both sources: register 35 bit 5 tells HDMI from DVI and register 37
        // gives 2 or 8 channels, while setting 13 picks the start at 1 or 9. Here 9 and two
        // channels make Ch9-10.
        AddStatusRow("audio SDI1 Ch9-10", "imageHdmiOutAudioCh", "35=60", With(f, 13, 1),
                     "Audio SDI1 Ch9-10", "black");
        AddStatusRow("audio SDI1 Ch1-8", "imageHdmiOutAudioCh", "35=60 37=80", f,
                     "Audio SDI1 Ch1-8", "black");
        AddStatusRow("audio SDI1 Ch1-2", "imageHdmiOutAudioCh", "35=20", f, "Audio SDI1 Ch1-2",
                     "black");
        // Setting 14 counts sources from 0, so 2 reads SDI3; 8 channels from 9 end at 16.
        AddStatusRow("audio SDI3 Ch9-16", "imageHdmiOutAudioCh", "35=20 37=80",
                     With(With(f, 13, 1), 14, 2), "Audio SDI3 Ch9-16", "black");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    void texts_data() {
        // Plain strings have no colour, so the colour column is left out.
        AddStatusColumns(false);
        const Values f = kVogPlusFactory;
        const Values dither = With(f, kDither, 1);
        AddStatusTextRow("dither requested on", "outputColorDither", "", dither, "On");
        // All bits of register 35 are set and the text is still Off, because dither follows the
        // setting.
        AddStatusTextRow("dither off", "outputColorDither", "35=FF", f, "Off");
        AddStatusTextRow("dither caption", "imageDither", "", dither, "Dither:On");
        AddStatusTextRow("crop follows the register", "imageHdmi2kCrop", "35=10", f, "Crop:On");
        // The opposite of dither: the setting asks for On, but bit 4 of register 35 is clear and
        // decides.
        AddStatusTextRow("crop off, 2K crop On asked", "imageHdmi2kCrop", "", With(f, 10, 2),
                         "Crop:Off");
        AddStatusTextRow("lamp off", "ledIcon", "46=00", f, ":/media/images/ledoff.png");
        AddStatusTextRow("lamp green", "ledIcon", "46=01", f, ":/media/images/ledgreen.png");
        // Bit 0 lights green and bit 1 red, and both together give amber (0x03). 0xFE has bit 1
        // without bit 0.
        AddStatusTextRow("lamp red", "ledIcon", "46=FE", f, ":/media/images/ledred.png");
        AddStatusTextRow("lamp amber", "ledIcon", "46=03", f, ":/media/images/ledamber.png");
        // The two registers are printed as decimal numbers around the dot, so 0x0A reads 10.
        AddStatusTextRow("FPGA 2.10", "fpgaVersion", "1=02 2=0A", f, "2.10");
        AddStatusTextRow("FPGA 1.5", "fpgaVersion", "1=01 2=05", f, "1.5");
    }
    void texts() { VerifyStatusField(kPlainTexts, Decode); }

    // Every code of the register tables: the text each field shows, whatever its colour.
    void codeTables_data() {
        // The rows passed in are this model's own: bit 5 of register 35 is clear for DVI and set
        // for HDMI (0x20).
        AddSingleSdiCodeTable(
            {{"outputProtocol", "35=00", "DVI"}, {"outputProtocol", "35=20", "HDMI"}});
    }
    void codeTables() { VerifyCodeRow(kLabels, Decode, kVogPlusFactory); }
};

QTEST_APPLESS_MAIN(TestVogPlusStatus)

#include "test_vog_plus_status.moc"
