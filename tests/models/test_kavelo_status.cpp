// KAVELO status display: register bytes and settings in, label texts, colours, the lamp and
// the remote-control switch out.
#include "kavelo_settings.h"
#include "kavelo_status.h"
#include "status_check.h"

#include <QtTest>

namespace {

// The rows give registers as "17=0C 27=60" (decimal register, hex value).
KaveloStatus Decode(const QString& registers, const Values& settings) {
    // The rig comes first because the model is built on its engine: locals are destroyed in
    // reverse order, so the engine outlives the model.
    OfflineRig rig;
    Kavelo model(*rig.engine, 0, 0);
    // The settings go into the model before decoding, because several texts and colours are taken
    // from the model and not from a register.
    Apply(model, settings);
    return DecodeKaveloStatus(ImageOf(registers), model);
}

// Ties the field name used in a row to the member it checks. A new label needs an entry here
// before a row can name it.
const StatusFields<KaveloStatus> kLabels = {
    {"inputColorSpace", &KaveloStatus::inputColorSpace},
    {"inputBitDepth", &KaveloStatus::inputBitDepth},
    {"inputVideoFormat", &KaveloStatus::inputVideoFormat},
    {"hdmiOutputBitDepth", &KaveloStatus::hdmiOutputBitDepth},
    {"hdmiOutputRange", &KaveloStatus::hdmiOutputRange},
    {"hdmiOutputProtocol", &KaveloStatus::hdmiOutputProtocol},
    {"hdmiOutput2kCenterCut", &KaveloStatus::hdmiOutput2kCenterCut},
    {"sdiOutputRange", &KaveloStatus::sdiOutputRange},
    {"sdiOutputPsFMode", &KaveloStatus::sdiOutputPsFMode},
    {"sdiOutputPassThrough", &KaveloStatus::sdiOutputPassThrough},
    {"sdiOutput3GLevelB", &KaveloStatus::sdiOutput3GLevelB},
    {"outputAudioChannels", &KaveloStatus::outputAudioChannels},
    {"lutColorRange", &KaveloStatus::lutColorRange},
    {"imageSdiIn1Enabled", &KaveloStatus::imageSdiIn1Enabled},
    {"imageSdiIn2Enabled", &KaveloStatus::imageSdiIn2Enabled},
    {"imageSdiIn1Format", &KaveloStatus::imageSdiIn1Format},
    {"imageSdiIn2Format", &KaveloStatus::imageSdiIn2Format},
    {"imageConnect", &KaveloStatus::imageConnect},
    {"imageHdmiProtocol", &KaveloStatus::imageHdmiProtocol},
    {"imageHdmiOutFormat", &KaveloStatus::imageHdmiOutFormat},
    {"imageHdmiOutColorSpace", &KaveloStatus::imageHdmiOutColorSpace},
    {"imageHdmiOutAudioCh", &KaveloStatus::imageHdmiOutAudioCh},
    {"imageSdiOutFormat", &KaveloStatus::imageSdiOutFormat},
};

// These members are bare strings without a colour, so they need a table of their own type.
const StatusFields<KaveloStatus, QString> kPlainTexts = {
    {"imageHdmi2kCrop", &KaveloStatus::imageHdmi2kCrop},
    {"ledIcon", &KaveloStatus::ledIcon},
};

// SDI input 1 locked to 1080i59.94; a display on the HDMI output (27 bit 6).
const QString kIn1 = "16=02 17=0C";
// Kept apart from the input registers so that a row can combine signal and display freely; the
// display decides the colour of several Auto labels.
const QString kSink = "27=40";
// Input 2 locked to 1080i59.94 too, or to 1080i50.
const QString kIn2Same = "20=02 21=0C";
// The inputs differ only in the rate code, 5 against 2, which is enough for a dual link mismatch.
const QString kIn2Other = "20=05 21=0C";

} // namespace

// Each row turns a register string and a list of settings into one decoded status and checks a
// single field of it. The labels rows cover how signal, display and settings act together; the
// codeTables rows go through the register and setting codes one by one. Both use the same table
// and check, while texts and remoteSwitch cover the members that aren't coloured labels.
class TestKaveloStatus : public QObject {
    Q_OBJECT

private slots:
    void labels_data() {
        // The columns must be set up before the first row is added.
        AddStatusColumns();
        const Values f = kKaveloFactory;
        // Dual link reads both inputs as one signal, so the rows using this list also test input 2
        // against input 1.
        const Values dual = With(f, 11, CKavelo::kVideoSourceSDI1And2);
        // SDI inputs: an SD signal counts as none.
        AddStatusRow("input 1 HD", "imageSdiIn1Format", kIn1, f, "1920x1080i59.94  ", "blue");
        AddStatusRow("input 1 625 lines", "imageSdiIn1Format", "16=32 17=0C", f, "No Video", "red");
        // Registers 16 and 17 are those of the valid 1080i59.94 row; the code added in register 18
        // is enough to make it No Video.
        AddStatusRow("line code from 18", "imageSdiIn1Format", "16=02 17=0C 18=A0", f, "No Video",
                     "red");
        AddStatusRow("SD: invalid signal", "imageSdiIn1Enabled", "16=32 17=0C", f, "Invalid Signal",
                     "red");
        AddStatusRow("SD: SDI1 required", "imageSdiIn2Enabled", "16=32 17=0C", f, "(SDI1 Required)",
                     "red");
        // Blue, since the display is there even though the SD input gives it no picture; the SDI
        // output below has no such display and is red.
        AddStatusRow("SD: no HDMI video", "imageHdmiOutFormat", "16=32 17=0C " + kSink, f,
                     "No Video", "blue");
        AddStatusRow("SD: no SDI video", "imageSdiOutFormat", "16=32 17=0C", f, "No Video", "red");
        // An SD signal is still a lock, so the input tab goes on decoding the scan and stays blue.
        AddStatusRow("SD: scan still decoded", "inputVideoFormat", "16=32 17=0C 25=03", f, "PsF",
                     "blue");
        AddStatusRow("SDI 1 alone", "imageSdiIn1Enabled", kIn1, f, "Select SDI1 ", "black");
        // Input 2 carries a good signal here, but the factory source is SDI1 alone, so it is shown
        // as disabled.
        AddStatusRow("SDI 2 disabled", "imageSdiIn2Enabled", kIn1 + " " + kIn2Same, f, "Disabled",
                     "black");
        // The formats differ in this row, yet input 1 doesn't report it: the mismatch is shown on
        // input 2 only. The space at the end is part of the text.
        AddStatusRow("dual link input 1", "imageSdiIn1Enabled", kIn1 + " " + kIn2Other, dual,
                     "Select HD-DL ", "black");
        AddStatusRow("dual link mismatch", "imageSdiIn2Enabled", kIn1 + " " + kIn2Other, dual,
                     "Select HD-DL (Mismatch)", "black");
        AddStatusRow("dual link matched", "imageSdiIn2Enabled", kIn1 + " " + kIn2Same, dual,
                     "Select HD-DL ", "black");
        // An input without a signal can't match input 1, so it is a mismatch too.
        AddStatusRow("dual link, input 2 absent", "imageSdiIn2Enabled", kIn1, dual,
                     "Select HD-DL (Mismatch)", "black");
        // SDI output: PsF from the input scan.
        AddStatusRow("1080psf24", "imageSdiOutFormat", kIn1 + " 25=03 26=06 28=00", f, "1080psf24",
                     "blue");
        // Scan code 2 instead of 3 turns the same line and rate codes from psf into i.
        AddStatusRow("1080i24", "imageSdiOutFormat", kIn1 + " 25=02 26=06 28=00", f, "1080i24",
                     "blue");
        // The input scan says PsF, but 720 lines stay p: only the formats with an interlaced form
        // change to psf.
        AddStatusRow("720p has no PsF", "imageSdiOutFormat", kIn1 + " 25=03 26=05 28=01", f,
                     "720p25", "blue");
        AddStatusRow("2K1080psf23.98", "imageSdiOutFormat", kIn1 + " 25=03 26=07 28=07", f,
                     "2K1080psf23.98", "blue");
        // Line codes above 7 fall back to 1080i, as 12, 9 and 15 show in this class. Rate 8 is 50.
        AddStatusRow("line code 12 is 1080i", "imageSdiOutFormat", kIn1 + " 26=08 28=0C", f,
                     "1080i50", "blue");
        AddStatusRow("rate 0", "imageSdiOutFormat", kIn1 + " 26=00", f, "?? video", "blue");
        AddStatusRow("rate 9", "imageSdiOutFormat", kIn1 + " 26=09", f, "?? video", "blue");
        // Input tab: Auto colours by input 1's lock.
        AddStatusRow("input colour", "inputColorSpace", kIn1 + " 25=04", f, "444 RGB", "blue");
        // Without a lock the text is still decoded from register 25; only the colour changes to
        // red.
        AddStatusRow("input colour unlocked", "inputColorSpace", "25=04", f, "444 RGB", "red");
        // 0x0C is colour code 3, which has no name. The colour is forced by setting 2, so the
        // missing lock doesn't make it red.
        AddStatusRow("input colour forced", "inputColorSpace", "25=0C", With(f, 2, 1), "---",
                     "black");
        AddStatusRow("input depth", "inputBitDepth", kIn1 + " 25=20", f, "12 Bit", "blue");
        AddStatusRow("input scan none", "inputVideoFormat", kIn1, f, "---", "blue");
        // HDMI output tab: Auto colours by the display.
        AddStatusRow("HDMI depth", "hdmiOutputBitDepth", kSink + " 26=40", f, "10 Bit", "blue");
        // 0xC0 puts the unnamed code 3 in bits 6-7. The depth is on Auto and no display is there,
        // hence red.
        AddStatusRow("HDMI depth, no display", "hdmiOutputBitDepth", "26=C0", f, "---", "red");
        // No register is given: the range is read from the model's setting and is black.
        AddStatusRow("HDMI range from the model", "hdmiOutputRange", "", With(f, 9, 1), "Full",
                     "black");
        AddStatusRow("HDMI range 3", "hdmiOutputRange", "", With(f, 9, 3), "---", "black");
        // Bit 5 of register 27 is the HDMI flag; with only the display bit set, the protocol is
        // DVI.
        AddStatusRow("DVI", "hdmiOutputProtocol", kSink, f, "DVI", "blue");
        // The display bit is missing, but a forced protocol is black in any case, and the text
        // comes from bit 5.
        AddStatusRow("HDMI forced", "hdmiOutputProtocol", "27=20", With(f, 10, 1), "HDMI", "black");
        AddStatusRow("crop", "hdmiOutput2kCenterCut", "27=10", f, "On", "black");
        // SDI output tab.
        AddStatusRow("SDI range", "sdiOutputRange", "", With(f, 13, 1), "Full", "black");
        AddStatusRow("SDI progressive", "sdiOutputPsFMode", "", With(f, 14, 1), "Progressive",
                     "black");
        AddStatusRow("pass-through", "sdiOutputPassThrough", "", With(f, 15, 1), "On", "black");
        AddStatusRow("level B", "sdiOutput3GLevelB", kSink + " 28=10", f, "Level B", "blue");
        AddStatusRow("level A, no display", "sdiOutput3GLevelB", "", f, "Level A", "red");
        // Audio and LUT tabs.
        AddStatusRow("8 channels, set", "outputAudioChannels", kSink + " 29=80", f, "8 Channels",
                     "black");
        // Setting 0 is Auto, so the colour depends on the display, which is absent here; the row
        // above has a fixed setting and stays black.
        AddStatusRow("2 channels, Auto", "outputAudioChannels", "", With(f, 20, 0), "2 Channels",
                     "red");
        AddStatusRow("LUT range full", "lutColorRange", "", f, "Full", "black");
        // An unknown LUT range shows question marks, not the dashes used for the other ranges.
        AddStatusRow("LUT range 2", "lutColorRange", "", With(f, kKaveloLutIn, 2), "???", "black");
        // Picture.
        AddStatusRow("disconnected", "imageConnect", "", f, "Disconnected", "red");
        AddStatusRow("connected", "imageConnect", kSink, f, "Connected", "blue");
        // Register 27 is given twice, first as 40 by kSink and then as 44, and the later value has
        // to win: its low bits hold line code 4, 1080p, where 40 would mean 1080i.
        AddStatusRow("HDMI output", "imageHdmiOutFormat", kIn1 + " " + kSink + " 26=05 27=44", f,
                     "1920x1080p25", "blue");
        AddStatusRow("HDMI colour", "imageHdmiOutColorSpace", "", f, "444 RGB", "red");
        // DVI carries no audio, so the eight-channel bit in register 29 is not shown.
        AddStatusRow("audio DVI", "imageHdmiOutAudioCh", "29=80", f, "Audio None (DVI)", "black");
        AddStatusRow("audio SDI1 Ch1-8", "imageHdmiOutAudioCh", "27=20 29=80", f,
                     "Audio SDI1 Ch1-8", "black");
        // Setting 18 picks the upper half and setting 19 counts inputs from 0, so 1 is SDI2. With
        // bit 7 of register 29 clear there are two channels: Ch9-10.
        AddStatusRow("audio SDI2 Ch9-10", "imageHdmiOutAudioCh", "27=20",
                     With(With(f, 18, 1), 19, 1), "Audio SDI2 Ch9-10", "black");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    // Every code of every table, once. Register 25 holds three fields; each image puts them at
    // different codes, as register 26 does its depth and rate.
    void codeTables_data() {
        AddStatusColumns();
        const Values f = kKaveloFactory;
        // Register 25: depth (bits 4-5), colour (2-3), scan (0-1).
        AddStatusRow("colour 0", "inputColorSpace", kIn1 + " 25=12", f, "422 YCbCr", "blue");
        // 0x27 is 10 01 11 in bits 5 to 0: depth 2, colour 1, scan 3. The images 12, 27, 38 and 0D
        // together give each field its four codes, and no image has the same code in two fields.
        AddStatusRow("colour 1", "inputColorSpace", kIn1 + " 25=27", f, "444 RGB", "blue");
        AddStatusRow("colour 2", "inputColorSpace", kIn1 + " 25=38", f, "444 YCbCr", "blue");
        AddStatusRow("colour 3", "inputColorSpace", kIn1 + " 25=0D", f, "---", "blue");
        // Register 26 holds depth code 2 here, so taking the HDMI depth by mistake would show 12
        // Bit instead of 8 Bit.
        AddStatusRow("depth 0", "inputBitDepth", kIn1 + " 25=0D 26=80", f, "8 Bit", "blue");
        AddStatusRow("depth 1", "inputBitDepth", kIn1 + " 25=12", f, "10 Bit", "blue");
        AddStatusRow("depth 2", "inputBitDepth", kIn1 + " 25=27", f, "12 Bit", "blue");
        AddStatusRow("depth 3", "inputBitDepth", kIn1 + " 25=38", f, "---", "blue");
        AddStatusRow("scan 0", "inputVideoFormat", kIn1 + " 25=38", f, "---", "blue");
        AddStatusRow("scan 1", "inputVideoFormat", kIn1 + " 25=0D", f, "Progressive", "blue");
        AddStatusRow("scan 2", "inputVideoFormat", kIn1 + " 25=12", f, "Interlaced", "blue");
        AddStatusRow("scan 3", "inputVideoFormat", kIn1 + " 25=27", f, "PsF", "blue");
        // Register 26: HDMI depth (bits 6-7), rate (0-3); register 25 at another depth.
        AddStatusRow("HDMI depth 0", "hdmiOutputBitDepth", kSink + " 25=30 26=05", f, "8 Bit",
                     "blue");
        // 0x46 is depth 1 in bits 6-7 and rate 6 in the low bits, which must not leak into the
        // depth.
        AddStatusRow("HDMI depth 1", "hdmiOutputBitDepth", kSink + " 26=46", f, "10 Bit", "blue");
        AddStatusRow("HDMI depth 2", "hdmiOutputBitDepth", kSink + " 26=87", f, "12 Bit", "blue");
        AddStatusRow("HDMI depth 3", "hdmiOutputBitDepth", kSink + " 26=C8", f, "---", "blue");
        // 0x5F sets the bits around bit 5 but not bit 5 itself, so a wrong mask would show HDMI.
        AddStatusRow("protocol 0", "hdmiOutputProtocol", kSink + " 27=5F", f, "DVI", "blue");
        AddStatusRow("protocol 1", "hdmiOutputProtocol", kSink + " 27=60", f, "HDMI", "blue");
        // 0x6F leaves out bit 4 in the same way: the protocol and display bits beside it must not
        // turn the crop on.
        AddStatusRow("crop off", "hdmiOutput2kCenterCut", "27=6F", f, "Off", "black");
        AddStatusRow("crop on", "hdmiOutput2kCenterCut", "27=10", f, "On", "black");
        AddStatusRow("level A", "sdiOutput3GLevelB", kSink + " 28=0F", f, "Level A", "blue");
        AddStatusRow("level B", "sdiOutput3GLevelB", kSink + " 28=10", f, "Level B", "blue");
        // 0x7F sets the seven bits below the one that counts, and the result is still two
        // channels.
        AddStatusRow("2 channels", "outputAudioChannels", kSink + " 29=7F", f, "2 Channels",
                     "black");
        AddStatusRow("8 channels", "outputAudioChannels", kSink + " 29=80", f, "8 Channels",
                     "black");
        // Labels from the model's settings.
        AddStatusRow("HDMI range 0", "hdmiOutputRange", "", With(f, 9, 0), "SMPTE", "black");
        AddStatusRow("HDMI range 1", "hdmiOutputRange", "", With(f, 9, 1), "Full", "black");
        // The range has two named codes; 2 is the first without a name and gets dashes.
        AddStatusRow("HDMI range 2", "hdmiOutputRange", "", With(f, 9, 2), "---", "black");
        AddStatusRow("SDI range 0", "sdiOutputRange", "", With(f, 13, 0), "SMPTE", "black");
        AddStatusRow("SDI range 1", "sdiOutputRange", "", With(f, 13, 1), "Full", "black");
        AddStatusRow("SDI range 2", "sdiOutputRange", "", With(f, 13, 2), "---", "black");
        AddStatusRow("PsF mode 0", "sdiOutputPsFMode", "", With(f, 14, 0), "PsF", "black");
        AddStatusRow("PsF mode 1", "sdiOutputPsFMode", "", With(f, 14, 1), "Progressive", "black");
        AddStatusRow("PsF mode 2", "sdiOutputPsFMode", "", With(f, 14, 2), "---", "black");
        AddStatusRow("pass-through 0", "sdiOutputPassThrough", "", With(f, 15, 0), "Off", "black");
        AddStatusRow("pass-through 1", "sdiOutputPassThrough", "", With(f, 15, 1), "On", "black");
        AddStatusRow("pass-through 2", "sdiOutputPassThrough", "", With(f, 15, 2), "---", "black");
        AddStatusRow("LUT range 0", "lutColorRange", "", With(f, kKaveloLutIn, 0), "SMPTE",
                     "black");
        AddStatusRow("LUT range 1", "lutColorRange", "", With(f, kKaveloLutIn, 1), "Full", "black");
        AddStatusRow("LUT range 2", "lutColorRange", "", With(f, kKaveloLutIn, 2), "???", "black");
        // SDI output: line code (28 bits 0-3, bit 4 the level) and rate code (26 bits 0-3, bits
        // 6-7 the HDMI depth); PsF when the input scan (25 bits 0-1) is 3.
        const QString out = kIn1 + " 25=02 ";
        // 0x07 is scan code 3 with colour code 1 above it, so only a decoder that masks the low
        // two bits sees PsF.
        const QString psf = kIn1 + " 25=07 ";
        AddStatusRow("line 0 rate 1", "imageSdiOutFormat", out + "26=C1 28=10", f, "1080i60",
                     "blue");
        AddStatusRow("line 1 rate 2", "imageSdiOutFormat", out + "26=02 28=11", f, "720p59.94",
                     "blue");
        AddStatusRow("line 2 rate 3", "imageSdiOutFormat", out + "26=03 28=02", f, "525i30",
                     "blue");
        AddStatusRow("line 3 rate 4", "imageSdiOutFormat", out + "26=04 28=03", f, "625i29.97",
                     "blue");
        AddStatusRow("line 4 rate 5", "imageSdiOutFormat", out + "26=45 28=04", f, "1080p25",
                     "blue");
        // The name of line code 5 is 1556 without a scan letter, and rate 6 adds 24 directly
        // behind it.
        AddStatusRow("line 5 rate 6", "imageSdiOutFormat", out + "26=06 28=05", f, "155624",
                     "blue");
        AddStatusRow("line 6 rate 7", "imageSdiOutFormat", out + "26=07 28=06", f, "2K1080p23.98",
                     "blue");
        // 0x17 is line code 7 with the level bit set above it.
        AddStatusRow("line 7 rate 8", "imageSdiOutFormat", out + "26=08 28=17", f, "2K1080i50",
                     "blue");
        AddStatusRow("line 15 is 1080i", "imageSdiOutFormat", out + "26=01 28=0F", f, "1080i60",
                     "blue");
        AddStatusRow("rate 15", "imageSdiOutFormat", out + "26=0F 28=00", f, "?? video", "blue");
        AddStatusRow("PsF line 0", "imageSdiOutFormat", psf + "26=01 28=00", f, "1080psf60",
                     "blue");
        // From here on the input scan is PsF. Line codes 0, 2, 3 and 7 change from i to psf, while
        // 1, 4, 5 and 6 keep the text they have without it.
        AddStatusRow("PsF line 1", "imageSdiOutFormat", psf + "26=02 28=01", f, "720p59.94",
                     "blue");
        AddStatusRow("PsF line 2", "imageSdiOutFormat", psf + "26=03 28=02", f, "525psf30", "blue");
        AddStatusRow("PsF line 3", "imageSdiOutFormat", psf + "26=05 28=03", f, "625psf25", "blue");
        AddStatusRow("PsF line 4", "imageSdiOutFormat", psf + "26=05 28=04", f, "1080p25", "blue");
        AddStatusRow("PsF line 5", "imageSdiOutFormat", psf + "26=06 28=05", f, "155624", "blue");
        AddStatusRow("PsF line 6", "imageSdiOutFormat", psf + "26=07 28=06", f, "2K1080p23.98",
                     "blue");
        AddStatusRow("PsF line 7", "imageSdiOutFormat", psf + "26=08 28=07", f, "2K1080psf50",
                     "blue");
        // The 1080i fallback for line codes above 7 follows the PsF scan as well.
        AddStatusRow("PsF line 9", "imageSdiOutFormat", psf + "26=04 28=09", f, "1080psf29.97",
                     "blue");
    }
    // The check is the one labels uses, so these rows compare the colour too, not only the text.
    void codeTables() { VerifyStatusField(kLabels, Decode); }

    void texts_data() {
        // No colour column, as these rows check bare strings.
        AddStatusColumns(false);
        const Values f = kKaveloFactory;
        AddStatusTextRow("crop caption", "imageHdmi2kCrop", "27=10", f, "Crop:On");
        AddStatusTextRow("lamp off", "ledIcon", "", f, kLedOffIcon);
        AddStatusTextRow("lamp green", "ledIcon", "36=01", f, kLedGreenIcon);
        AddStatusTextRow("lamp red", "ledIcon", "36=02", f, kLedRedIcon);
        // 0xFB has both lamp bits set, 1 for green and 2 for red, which makes amber; the higher
        // bits have no say.
        AddStatusTextRow("lamp amber", "ledIcon", "36=FB", f, kLedAmberIcon);
    }
    void texts() { VerifyStatusField(kPlainTexts, Decode); }

    void remoteSwitch() {
        // The switch follows bit 0 of register 24 alone: 0xFE sets the seven other bits and must
        // still read as off.
        QVERIFY(!Decode("", kKaveloFactory).remote);
        QVERIFY(Decode("24=01", kKaveloFactory).remote);
        QVERIFY(!Decode("24=FE", kKaveloFactory).remote);
    }
};

// No application object is needed, since decoding works on values held in memory and no timer or
// event loop is used by these tests.
QTEST_APPLESS_MAIN(TestKaveloStatus)

#include "test_kavelo_status.moc"
