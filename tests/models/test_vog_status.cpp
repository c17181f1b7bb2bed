// VOG-3G status display: register bytes and settings in, label texts, colours and lamp out.
#include "status_check.h"
#include "vog_settings.h"
#include "vog_status.h"

#include <QtTest>

namespace {

// The rows give registers 8 to 12 as hex text.
VogStatus Decode(const QString& bytes, const Values& settings) {
    // The model is built on the rig's engine, so the rig is declared first and destroyed last.
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    // Settings go in before decoding, since the decoder reads them from the model to choose
    // colours and some texts.
    Apply(model, settings);
    // The first byte of the text lands in register 8 and the rest follow in order.
    return DecodeVogStatus(ImageAt(8, bytes), model);
}

// Labels that a row can pick by name. The link formats are absent because links() checks them
// directly, together with the lamp.
const StatusFields<VogStatus> kLabels = {
    {"input3gbMode", &VogStatus::input3gbMode},
    {"inputColorSpace", &VogStatus::inputColorSpace},
    {"inputBitDepth", &VogStatus::inputBitDepth},
    {"inputColorRange", &VogStatus::inputColorRange},
    {"inputVideoFormat", &VogStatus::inputVideoFormat},
    {"inputForceSingle", &VogStatus::inputForceSingle},
    {"outputColorSpace", &VogStatus::outputColorSpace},
    {"outputBitDepth", &VogStatus::outputBitDepth},
    {"outputColorRange", &VogStatus::outputColorRange},
    {"outputProtocol", &VogStatus::outputProtocol},
    {"output2xHD", &VogStatus::output2xHD},
    {"output2kCenterCut", &VogStatus::output2kCenterCut},
    {"outputAnalogAudio", &VogStatus::outputAnalogAudio},
    {"outputHdmiAudio", &VogStatus::outputHdmiAudio},
    {"imageHdmiProtocol", &VogStatus::imageHdmiProtocol},
    {"imageHdmiOutFormat", &VogStatus::imageHdmiOutFormat},
    {"imageHdmiOutColorSpace", &VogStatus::imageHdmiOutColorSpace},
    {"imageHdmiOutColorRange", &VogStatus::imageHdmiOutColorRange},
    {"imageHdmiBitDepth", &VogStatus::imageHdmiBitDepth},
    {"imageHdmiOutAudioCh", &VogStatus::imageHdmiOutAudioCh},
    {"imageAudioLeftStatus", &VogStatus::imageAudioLeftStatus},
    {"imageAudioRightStatus", &VogStatus::imageAudioRightStatus},
};

} // namespace

// Checks the VOG-3G status at two levels. links, labels, crop and colorRangeShownForRgbOnly send
// five register bytes and a set of settings through Decode and look at the finished VogStatus.
// formats calls the two format namers directly on registers 9 and 10, and codeEntryPastTableEnd
// tests the table lookup by itself. The data slots hold the register codes, so they also show the
// bit layout the decoder relies on.
class TestVogStatus : public QObject {
    Q_OBJECT
private slots:
    void codeEntryPastTableEnd();
    void links_data();
    void links();
    void formats_data();
    void formats();
    void labels_data();
    void labels();
    void crop_data();
    void crop();
    void colorRangeShownForRgbOnly_data();
    void colorRangeShownForRgbOnly();
};

// Register 8 holds link A in its top bits, the lamp code in bits 4-5 and link B in bits 2-3. Bit 6
// of register 9 marks a dual link, and bits 6-7 of register 12 hold the 3G-B code that chooses
// between 3Gb Enabled and Link Enabled.
void TestVogStatus::links_data() {
    QTest::addColumn<QString>("bytes"); // registers 8 to 12
    QTest::addColumn<bool>("forceSingle");
    QTest::addColumn<QString>("linkA");
    QTest::addColumn<QString>("linkB");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("enabled1");
    QTest::addColumn<QString>("enabled2");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("colourA");
    QTest::addColumn<QString>("colourB");

    const QString off = ":/media/images/ledoff.png";
    const QString green = ":/media/images/ledgreen.png";
    const QString red = ":/media/images/ledred.png";
    const QString amber = ":/media/images/ledamber.png";
    // The enabled texts do not wait for a signal: 3G-B code 0 already gives 3Gb Enabled with both
    // links empty.
    QTest::newRow("no signal") << "00 00 00 00 00" << false << "No Video"
                               << "No Video"
                               << "No Video"
                               << "3Gb Enabled"
                               << "Link Disabled" << off << "red"
                               << "red";
    // Force single replaces link B's text with dashes and its state with Force Disabled, but its
    // colour still reports the missing signal.
    QTest::newRow("no signal, force single") << "00 00 00 00 00" << true << "No Video"
                                             << "---"
                                             << "No Video"
                                             << "3Gb Enabled"
                                             << "Force Disabled" << off << "red"
                                             << "red";
    // Bits 2-3 (0x0C) say link B has a signal. Without link A there is nothing for it to match, so
    // it shows Video Mismatch, in blue because a signal is there, and the output has no video.
    QTest::newRow("link B only") << "0C 00 00 00 00" << false << "No Video"
                                 << "Video Mismatch"
                                 << "No Video"
                                 << "3Gb Enabled"
                                 << "Link Disabled" << off << "red"
                                 << "blue";
    // 0xCC has both links present with lamp code 0, which is green. In register 9, 0x60 is the
    // dual link bit plus scan code 2, interlaced; in register 10, 0x82 is the valid output bit
    // plus rate code 2, 59.94.
    QTest::newRow("dual link") << "CC 60 82 00 80" << false << "1080i59.94"
                               << "1080i59.94"
                               << "1080i59.94"
                               << "Dual Link"
                               << "Dual Link" << green << "blue"
                               << "blue";
    // 0x44 sets one bit for each link, and that is enough for the signal. Link B shows dashes but
    // stays blue, and the dual link texts remain, so force single does not override register 9
    // here.
    QTest::newRow("dual link, force single") << "44 60 82 00 80" << true << "1080i59.94"
                                             << "---"
                                             << "1080i59.94"
                                             << "Dual Link"
                                             << "Dual Link" << green << "blue"
                                             << "blue";
    // Without the dual link bit (0x20 in place of 0x60) the 3G-B code decides: 0 in register 12
    // gives 3Gb Enabled.
    QTest::newRow("link A only, 3G-B") << "C0 20 82 00 00" << false << "1080i59.94"
                                       << "No Video"
                                       << "1080i59.94"
                                       << "3Gb Enabled"
                                       << "Link Disabled" << green << "blue"
                                       << "red";
    // 0xC0 in register 12 is 3G-B code 3, which gives Link Enabled, as code 2 (0x80) does in the
    // rows below.
    QTest::newRow("link A only, no 3G-B") << "C0 20 82 00 C0" << false << "1080i59.94"
                                          << "No Video"
                                          << "1080i59.94"
                                          << "Link Enabled"
                                          << "Link Disabled" << green << "blue"
                                          << "red";
    // 0xD0 is link A (0xC0) plus lamp code 1 (0x10). The input reads 1080p60 and the output
    // 1080i60 from the same bytes, since the input takes its scan from register 9 and the output
    // from the raster code.
    QTest::newRow("lamp red") << "D0 00 00 00 80" << false << "1080p60"
                              << "No Video"
                              << "1080i60"
                              << "Link Enabled"
                              << "Link Disabled" << red << "blue"
                              << "red";
    // Lamp codes 2 (0xE0) and 3 (0xF0) look alike, so the next row repeats this result.
    QTest::newRow("lamp 2 amber") << "E0 00 00 00 80" << false << "1080p60"
                                  << "No Video"
                                  << "1080i60"
                                  << "Link Enabled"
                                  << "Link Disabled" << amber << "blue"
                                  << "red";
    QTest::newRow("lamp 3 amber") << "F0 00 00 00 80" << false << "1080p60"
                                  << "No Video"
                                  << "1080i60"
                                  << "Link Enabled"
                                  << "Link Disabled" << amber << "blue"
                                  << "red";
    // Lamp code 1 is present but link A is not, and the lamp stays off: the code counts only while
    // link A has a signal.
    QTest::newRow("lamp red without link A") << "10 00 00 00 80" << false << "No Video"
                                             << "No Video"
                                             << "No Video"
                                             << "Link Enabled"
                                             << "Link Disabled" << off << "red"
                                             << "red";
}

void TestVogStatus::links() {
    QFETCH(QString, bytes);
    QFETCH(bool, forceSingle);
    // Setting 5 is force single; the other settings stay at the factory values.
    const VogStatus s = Decode(bytes, With(kVogFactory, 5, forceSingle ? 1 : 0));
    QTEST(s.imageSdiIn1Format.text, "linkA");
    QTEST(s.imageSdiIn2Format.text, "linkB");
    QTEST(s.imageHdmiOutFormat.text, "output");
    QTEST(s.imageSdiIn1Enabled, "enabled1");
    QTEST(s.imageSdiIn2Enabled, "enabled2");
    QTEST(s.ledIcon, "lamp");
    // The lines above compare texts, these the colours, so a wrong colour under a right text is
    // still caught.
    QTEST(Colour(s.imageSdiIn1Format), "colourA");
    QTEST(Colour(s.imageSdiIn2Format), "colourB");
}

// Register 10 holds the rate in bits 0-3 and the raster in bits 4-6; register 9 holds the input
// scan in bits 4-5. The output has no scan field in these bytes: its letter comes with the raster,
// so input and output can differ.
void TestVogStatus::formats_data() {
    QTest::addColumn<QString>("bytes"); // registers 9 and 10
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("is2K");
    QTest::addColumn<QString>("output");
    QTest::newRow("1080i59.94") << "20 02"
                                << "1080i59.94" << false << "1080i59.94";
    // 0x30 is scan 3, psf, for the input. 0x67 is raster 6 with rate 7, 23.98, and raster 6 names
    // the output 2K1080p, so psf does not carry over.
    QTest::newRow("2K PsF 23.98") << "30 67"
                                  << "2K1080psf23.98" << true << "2K1080p23.98";
    // Scan code 1 (0x10) reads as p like code 0, while raster 7 makes the output interlaced.
    QTest::newRow("raster 7") << "10 74"
                              << "2K1080p29.97" << true << "2K1080i29.97";
    // Raster 5 has no scan letter in its output name, so 1556 and 50 run together as 155650. The
    // input adds its p from register 9. Rasters 5, 6 and 7 count as 2K.
    QTest::newRow("raster 5 reads 1556") << "00 58"
                                         << "1556p50" << true << "155650";
    // Raster 4 gives the same 1080 input name as raster 0; the difference is on the output, p here
    // and i for raster 0.
    QTest::newRow("raster 4") << "00 43"
                              << "1080p30" << false << "1080p30";
    QTest::newRow("720") << "00 18"
                         << "720p50" << false << "720p50";
    QTest::newRow("525") << "20 22"
                         << "525i59.94" << false << "525i59.94";
    QTest::newRow("625") << "20 35"
                         << "625i25" << false << "625i25";
    // Raster 0 names the output interlaced even for a progressive input at 24.
    QTest::newRow("rate 6") << "00 06"
                            << "1080p24" << false << "1080i24";
    // Codes without a rate of their own fall back to 60 here: 0, 1, 9 and 15 in these rows and 10
    // to 14 in the table below.
    QTest::newRow("rate 0 reads 60") << "00 00"
                                     << "1080p60" << false << "1080i60";
    QTest::newRow("rate 1 reads 60") << "00 01"
                                     << "1080p60" << false << "1080i60";
    QTest::newRow("rate 9 reads 60") << "00 09"
                                     << "1080p60" << false << "1080i60";
    QTest::newRow("rate 15 reads 60") << "00 0F"
                                      << "1080p60" << false << "1080i60";
    // The rest of the rate codes, one row each, on an interlaced 1080 input.
    const struct {
        int code;
        const char* rate;
    } rates[] = {{2, "59.94"}, {3, "30"},  {4, "29.97"}, {5, "25"},  {7, "23.98"}, {8, "50"},
                 {10, "60"},   {11, "60"}, {12, "60"},   {13, "60"}, {14, "60"}};
    // The code is written as one hex digit after the 0, so 10 becomes 0a: raster 0 with rate 10.
    // Scan 2 in 0x20 and raster 0 both give i, which is why one expected name serves input and
    // output.
    for (const auto& r : rates)
        QTest::addRow("interlaced rate %d", r.code)
            << QString("20 0%1").arg(r.code, 0, 16) << QString("1080i") + r.rate << false
            << QString("1080i") + r.rate;
}

void TestVogStatus::formats() {
    QFETCH(QString, bytes);
    // The image starts at register 9 here, not 8, because these rows carry two bytes.
    const RegisterImage image = ImageAt(9, bytes);
    QFETCH(bool, is2K);
    bool got = !is2K; // the namer must set it either way
    QTEST(VogVideoInFormat(image, got), "input");
    QCOMPARE(got, is2K);
    QTEST(VogVideoOutFormat(image), "output");
}

void TestVogStatus::labels_data() {
    AddStatusColumns(); // registers 8 to 12
    const Values f = kVogFactory;
    // Bit 7 of register 10 marks a valid output, which makes Auto output labels blue instead of
    // red. The blank at the end lets the rows append registers 11 and 12.
    const QString valid = "00 00 80 ";
    const auto row = &AddStatusRow;
    row("input colour 0", "inputColorSpace", "00 00 00 00 00", f, "YCbCr", "blue");
    // Input colour is in bits 1-2 of register 9, so codes 1, 2 and 3 are 0x02, 0x04 and 0x06.
    // Codes 0 and 2 both read YCbCr.
    row("input colour 1", "inputColorSpace", "00 02 00 00 00", f, "RGB", "blue");
    row("input colour 2", "inputColorSpace", "00 04 00 00 00", f, "YCbCr", "blue");
    row("input colour 3", "inputColorSpace", "00 06 00 00 00", f, "XYZ", "blue");
    // A setting other than Auto turns the label black, but the text still comes from the register.
    row("input colour forced", "inputColorSpace", "00 06 00 00 00", With(f, 2, 1), "XYZ", "black");
    // Depth is bit 3 of register 9: 0x08 is 12 Bit, clear is 10 Bit.
    row("input 12 bit", "inputBitDepth", "00 08 00 00 00", f, "12 Bit", "blue");
    row("input 10 bit forced", "inputBitDepth", "00 00 00 00 00", With(f, 1, 3), "10 Bit", "black");
    // Range is bit 0 of register 9. These two rows expect black on factory settings, unlike the
    // blue Auto labels around them.
    row("input range full", "inputColorRange", "00 01 00 00 00", f, "Full", "black");
    row("input range SMPTE", "inputColorRange", "00 00 00 00 00", f, "SMPTE", "black");
    row("input scan 0", "inputVideoFormat", "00 00 00 00 00", f, "Progressive", "blue");
    row("input scan 1", "inputVideoFormat", "00 10 00 00 00", f, "Progressive", "blue");
    row("input scan 2", "inputVideoFormat", "00 20 00 00 00", f, "Interlaced", "blue");
    row("input scan 3 forced", "inputVideoFormat", "00 30 00 00 00", With(f, 0, 1), "PsF", "black");
    // The 3G-B code is in bits 6-7 of register 12: 0x40 is code 1. Codes 2 and 3 have no name and
    // show dashes.
    row("3G-B 0", "input3gbMode", "00 00 00 00 00", f, "DualLink", "blue");
    row("3G-B 1", "input3gbMode", "00 00 00 00 40", f, "2xHD", "blue");
    row("3G-B 2", "input3gbMode", "00 00 00 00 80", f, "---", "blue");
    row("3G-B 3 forced", "input3gbMode", "00 00 00 00 C0", With(f, 4, 2), "---", "black");
    // Force single is read from setting 5; the registers are all zero in both rows.
    row("force single on", "inputForceSingle", "00 00 00 00 00", With(f, 5, 1), "On", "black");
    row("force single off", "inputForceSingle", "00 00 00 00 00", f, "Off", "black");
    row("output colour 0", "outputColorSpace", valid + "00 00", f, "422 YCbCr", "blue");
    // Output colour is in bits 6-7 of register 11, so 0x40 is code 1. Code 3 falls back to the
    // text of code 0.
    row("output colour 1", "outputColorSpace", valid + "40 00", f, "444 RGB", "blue");
    row("output colour 2", "outputColorSpace", valid + "80 00", f, "444 YCbCr", "blue");
    row("output colour 3", "outputColorSpace", valid + "C0 00", f, "422 YCbCr", "blue");
    // With the valid bit clear the text is still decoded and the colour alone turns red.
    row("output colour, output invalid", "outputColorSpace", "00 00 00 40 00", f, "444 RGB", "red");
    // Same bytes as the row above: a forced setting gives black even while the output is invalid.
    row("output colour forced", "outputColorSpace", "00 00 00 40 00", With(f, 6, 2), "444 RGB",
        "black");
    row("output depth 0", "outputBitDepth", valid + "00 00", f, "24 Bit", "blue");
    // Depth is in bits 4-5 of register 11: 0x10 is code 1, and code 3 (0x30) reads as code 0.
    row("output depth 1", "outputBitDepth", valid + "10 00", f, "20/30 Bit", "blue");
    row("output depth 2", "outputBitDepth", valid + "20 00", f, "36 Bit", "blue");
    row("output depth 3", "outputBitDepth", valid + "30 00", f, "24 Bit", "blue");
    row("output range full", "outputColorRange", valid + "04 00", f, "Full", "blue");
    row("output range, output invalid", "outputColorRange", "00 00 00 00 00", f, "SMPTE", "red");
    // Register 11 also holds three single bits: 0x08 for HDMI, 0x04 for full range and 0x02 for 8
    // audio channels.
    row("output HDMI", "outputProtocol", valid + "08 00", f, "HDMI", "blue");
    row("output DVI forced", "outputProtocol", valid + "00 00", With(f, 9, 1), "DVI", "black");
    row("HDMI audio 8", "outputHdmiAudio", valid + "02 00", f, "8 Channel", "blue");
    row("HDMI audio 2, output invalid", "outputHdmiAudio", "00 00 00 00 00", f, "2 Channel", "red");
    // The channel itself comes from setting 10, 0 for Channel 1 and 1 for Channel 2. The register
    // decides whether it is shown: without 3G-B code 1 (0x40) the field is dashes.
    row("2xHD channel 2", "output2xHD", "00 00 00 00 40", With(f, 10, 1), "Channel 2", "black");
    row("2xHD channel 1", "output2xHD", "00 00 00 00 40", f, "Channel 1", "black");
    row("not 2xHD", "output2xHD", "00 00 00 00 00", With(f, 10, 1), "---", "black");
    // The cut shows for a 2K raster with link A present: 0x60 is raster 6 and 0x10 is cut code 1.
    // Codes 0 and 2 read Off.
    row("2K cut on", "output2kCenterCut", "C0 00 60 00 10", f, "On", "black");
    row("2K cut 2 reads off", "output2kCenterCut", "C0 00 60 00 20", f, "Off", "black");
    row("2K cut 0 reads off", "output2kCenterCut", "C0 00 60 00 00", f, "Off", "black");
    row("not 2K", "output2kCenterCut", "C0 00 00 00 10", f, "---", "black");
    // The raster and cut bits are those of the On row, but register 8 is 0, so the field falls
    // back to dashes.
    row("2K raster, no link A", "output2kCenterCut", "00 00 60 00 10", f, "---", "black");
    // Analog audio uses bits 0-1 of register 12. 0xF0 fills the upper half and still reads pair 0,
    // so the other fields of that register do not leak in.
    row("analog 1+2", "outputAnalogAudio", "00 00 00 00 F0", f, "Ch 1+2", "black");
    row("analog 3+4", "outputAnalogAudio", "00 00 00 00 01", f, "Ch 3+4", "black");
    row("analog 5+6", "outputAnalogAudio", "00 00 00 00 02", f, "Ch 5+6", "black");
    row("analog 7+8", "outputAnalogAudio", "00 00 00 00 03", f, "Ch 7+8", "black");
    // The left channel is twice the code plus 1 and the right one more: code 2 gives 5 and 6.
    row("analog left 5", "imageAudioLeftStatus", "00 00 00 00 02", f, "Channel 5", "black");
    row("analog right 6", "imageAudioRightStatus", "00 00 00 00 02", f, "Channel 6", "black");
    row("analog left 1", "imageAudioLeftStatus", "00 00 00 00 00", f, "Channel 1", "black");
    row("analog right 2", "imageAudioRightStatus", "00 00 00 00 00", f, "Channel 2", "black");
    row("analog left 3", "imageAudioLeftStatus", "00 00 00 00 01", f, "Channel 3", "black");
    row("analog right 4", "imageAudioRightStatus", "00 00 00 00 01", f, "Channel 4", "black");
    row("analog left 7", "imageAudioLeftStatus", "00 00 00 00 03", f, "Channel 7", "black");
    row("analog right 8", "imageAudioRightStatus", "00 00 00 00 03", f, "Channel 8", "black");
    row("picture protocol", "imageHdmiProtocol", valid + "08 00", With(f, 9, 2), "HDMI", "black");
    // The output colour setting is forced here, yet the format label stays blue: it follows the
    // valid bit, not that setting.
    row("picture output format", "imageHdmiOutFormat", "C0 00 82 00 00", With(f, 6, 1),
        "1080i59.94", "blue");
    // 0x02 lacks the valid bit. Link A is present, so the format is still named, in red.
    row("picture output format, invalid", "imageHdmiOutFormat", "C0 00 02 00 00", f, "1080i59.94",
        "red");
    row("picture colour space forced", "imageHdmiOutColorSpace", valid + "40 00", With(f, 6, 1),
        "444 RGB", "black");
    // 0x44 is RGB (0x40) with full range (0x04).
    row("picture colour range", "imageHdmiOutColorRange", valid + "44 00", f, "Full", "blue");
    row("picture bit depth forced", "imageHdmiBitDepth", valid + "10 00", With(f, 7, 2),
        "20/30 Bit", "black");
    row("picture HDMI audio", "imageHdmiOutAudioCh", "00 00 00 02 00", f, "8 Channel", "red");
}

// The row names the field and VerifyStatusField picks it from kLabels, so one test body serves all
// the rows above.
void TestVogStatus::labels() {
    VerifyStatusField(kLabels, Decode);
}

// The caption joins two independent parts: the channel, shown for 2xHD, and the crop state, shown
// for a 2K raster with link A.
void TestVogStatus::crop_data() {
    QTest::addColumn<QString>("bytes"); // registers 8 to 12
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    // 0x50 is 3G-B code 1 (0x40) plus cut code 1 (0x10), so both parts appear; channel 0 reads
    // Ch1.
    QTest::newRow("2xHD and 2K, cut on") << "C0 00 60 00 50" << 0 << "Ch1 Crop-On" << true;
    QTest::newRow("2xHD and 2K, cut off") << "C0 00 60 00 40" << 0 << "Ch1 Crop-Off" << true;
    QTest::newRow("channel 2") << "C0 00 60 00 40" << 1 << "Ch2 Crop-Off" << true;
    // Without 2xHD the channel setting is ignored, although it is 1 here.
    QTest::newRow("2K only") << "C0 00 60 00 10" << 1 << "Crop-On" << true;
    QTest::newRow("2xHD only") << "C0 00 00 00 40" << 1 << "Ch2" << true;
    // Raster 6 without link A does not count as 2K, so the crop part drops out and Ch1 remains.
    QTest::newRow("2xHD, no link A") << "00 00 60 00 40" << 0 << "Ch1" << true;
    // With neither part the text is empty and the field is hidden.
    QTest::newRow("neither") << "C0 00 00 00 00" << 1 << "" << false;
}

void TestVogStatus::crop() {
    QFETCH(QString, bytes);
    QFETCH(int, channel);
    // Setting 10 selects the 2xHD channel, counted from 0.
    const VogStatus s = Decode(bytes, With(kVogFactory, 10, channel));
    QTEST(s.imageHdmi2kCrop, "text");
    QTEST(s.imageHdmi2kCropVisible, "visible");
}

void TestVogStatus::colorRangeShownForRgbOnly_data() {
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<bool>("visible");
    QTest::newRow("422 YCbCr") << "00 00 80 00 00" << false;
    // 0x40 is output colour code 1, the one code of the four that shows the range.
    QTest::newRow("444 RGB") << "00 00 80 40 00" << true;
    QTest::newRow("444 YCbCr") << "00 00 80 80 00" << false;
    QTest::newRow("code 3") << "00 00 80 C0 00" << false;
}

void TestVogStatus::colorRangeShownForRgbOnly() {
    QFETCH(QString, bytes);
    QTEST(Decode(bytes, kVogFactory).imageHdmiOutColorRangeVisible, "visible");
}

// A code table shorter than its field's codes gives its placeholder, never a read past its end.
void TestVogStatus::codeEntryPastTableEnd() {
    // No length is passed to CodeEntry, so it has to come from the array type; a plain pointer
    // would lose it.
    const char* const table[] = {"zero", "one"};
    const char* const unknown = "??";
    QCOMPARE(QString(CodeEntry(table, 1, unknown)), QString("one"));
    // Index 2 is the first one past a table of two entries, the place where an off-by-one check
    // would fail.
    QCOMPARE(QString(CodeEntry(table, 2, unknown)), QString("??"));
    QCOMPARE(QString(CodeEntry(table, 255, unknown)), QString("??"));
}

QTEST_APPLESS_MAIN(TestVogStatus)

#include "test_vog_status.moc"
