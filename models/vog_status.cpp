// VOG-3G status display: register layout and the code-to-text tables of its labels.
#include "vog_status.h"

#include "vog.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   8   linkA[2]  lamp[2]  linkB[2]  - -          non-zero link: signal present
//   9   -  dual  scan[2]  depth  color[2]  range  dual: A and B carry one dual-link signal
//   10  valid  raster[3]  rate[4]                 valid: the output is valid
//   11  color[2]  depth[2]  hdmi  range  audio -  output colour, bit depth, HDMI/DVI, range,
//                                                 audio 0 two / 1 eight channels
//   12  3gb[2]  cut[2]  - -  analog[2]            3G-B: 0 dual link, 1 2xHD; cut 1: on
constexpr BitField kLinkA{8, 6, 2};
// The numbers are register, lowest bit and width. With register 8 at 0x60, link A (bits 7..6)
// reads 1 and the lamp (bits 5..4) reads 2.
constexpr BitField kLamp{8, 4, 2};
constexpr BitField kLinkB{8, 2, 2};
constexpr BitField kDualLink{9, 6, 1};
constexpr BitField kInputScan{9, 4, 2};
constexpr BitField kInputDepth{9, 3, 1};
constexpr BitField kInputColor{9, 1, 2};
constexpr BitField kInputRange{9, 0, 1};
constexpr BitField kOutputValid{10, 7, 1};
// One raster code and one rate code serve both the input and the output format; register 10 has no
// separate pair for each.
constexpr BitField kRaster{10, 4, 3};
constexpr BitField kFrameRate{10, 0, 4};
constexpr BitField kOutputColor{11, 6, 2};
constexpr BitField kOutputDepth{11, 4, 2};
constexpr BitField kOutputHdmi{11, 3, 1};
constexpr BitField kOutputRange{11, 2, 1};
constexpr BitField kHdmiAudio{11, 1, 1};
constexpr BitField k3gbMode{12, 6, 2};
constexpr BitField kCenterCut{12, 4, 2};
constexpr BitField kAnalogPair{12, 0, 2};

// Codes 2 and 3 are neither mode: their text is "---" and the decoder does not count them as 3G-B.
constexpr unsigned k3gbDualLink = 0;
constexpr unsigned k3gb2xHD = 1;
constexpr unsigned kOutputRGB = 1;

// Texts by register code; every code of the field has an entry.
const char* const k3gbModeTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "DualLink"), QT_TRANSLATE_NOOP("MainWindow", "2xHD"),
    QT_TRANSLATE_NOOP("MainWindow", "---"), QT_TRANSLATE_NOOP("MainWindow", "---")};
// Codes 0 and 2 share a text, so the label does not tell them apart.
const char* const kInputColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "XYZ")};
const char* const kInputDepthTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "10 Bit"),
                                        QT_TRANSLATE_NOOP("MainWindow", "12 Bit")};
const char* const kRangeTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "SMPTE"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Full")};
const char* const kInputScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Progressive"), QT_TRANSLATE_NOOP("MainWindow", "Progressive"),
    QT_TRANSLATE_NOOP("MainWindow", "Interlaced"), QT_TRANSLATE_NOOP("MainWindow", "PsF")};
const char* const kOutputColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr")};
const char* const kOutputDepthTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "24 Bit"), QT_TRANSLATE_NOOP("MainWindow", "20/30 Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "36 Bit"), QT_TRANSLATE_NOOP("MainWindow", "24 Bit")};
const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};
const char* const kHdmiAudioTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "2 Channel"),
                                       QT_TRANSLATE_NOOP("MainWindow", "8 Channel")};

// The analog pair: its status text and the channels beside L and R on the picture.
struct AnalogPairRow {
    const char* pair;
    const char* left;
    const char* right;
};
// Indexed straight by the two-bit analog field, without a bounds check: the four rows must stay in
// code order and cover codes 0 to 3.
const AnalogPairRow kAnalogPairs[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Ch 1+2"), QT_TRANSLATE_NOOP("MainWindow", "Channel 1"),
     QT_TRANSLATE_NOOP("MainWindow", "Channel 2")},
    {QT_TRANSLATE_NOOP("MainWindow", "Ch 3+4"), QT_TRANSLATE_NOOP("MainWindow", "Channel 3"),
     QT_TRANSLATE_NOOP("MainWindow", "Channel 4")},
    {QT_TRANSLATE_NOOP("MainWindow", "Ch 5+6"), QT_TRANSLATE_NOOP("MainWindow", "Channel 5"),
     QT_TRANSLATE_NOOP("MainWindow", "Channel 6")},
    {QT_TRANSLATE_NOOP("MainWindow", "Ch 7+8"), QT_TRANSLATE_NOOP("MainWindow", "Channel 7"),
     QT_TRANSLATE_NOOP("MainWindow", "Channel 8")},
};

// The raster code names the input raster, whether it is 2K, and the output raster with its
// scan (the output scan follows the raster code, not the input scan register).
struct RasterRow {
    const char* input;
    bool is2K;
    const char* output;
};
// Indexed straight by the three-bit raster code, so all eight rows are needed. Codes 0 and 4 have
// the same input text and differ only in the output scan, 1080i against 1080p.
const RasterRow kRasters[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "1080"), false, QT_TRANSLATE_NOOP("MainWindow", "1080i")},
    {QT_TRANSLATE_NOOP("MainWindow", "720"), false, QT_TRANSLATE_NOOP("MainWindow", "720p")},
    {QT_TRANSLATE_NOOP("MainWindow", "525"), false, QT_TRANSLATE_NOOP("MainWindow", "525i")},
    {QT_TRANSLATE_NOOP("MainWindow", "625"), false, QT_TRANSLATE_NOOP("MainWindow", "625i")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080"), false, QT_TRANSLATE_NOOP("MainWindow", "1080p")},
    {QT_TRANSLATE_NOOP("MainWindow", "1556"), true, QT_TRANSLATE_NOOP("MainWindow", "1556")},
    {QT_TRANSLATE_NOOP("MainWindow", "2K1080"), true, QT_TRANSLATE_NOOP("MainWindow", "2K1080p")},
    {QT_TRANSLATE_NOOP("MainWindow", "2K1080"), true, QT_TRANSLATE_NOOP("MainWindow", "2K1080i")},
};
// The short suffixes for the same scan codes as kInputScanTexts; the two tables must agree code by
// code.
const char* const kScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "p"), QT_TRANSLATE_NOOP("MainWindow", "p"),
    QT_TRANSLATE_NOOP("MainWindow", "i"), QT_TRANSLATE_NOOP("MainWindow", "psf")};
// Frame rates are not translated; codes 0, 1 and 9 to 15 read 60.
const char* const kFrameRates[] = {"60", "60", "59.94", "30", "29.97", "25", "24", "23.98",
                                   "50", "60", "60",    "60", "60",    "60", "60", "60"};

// No code means "off" here: 0 is already green, and the dark lamp comes from the link A test in
// the decoder. The VOG-PLUS line numbers its lamp differently, with 0 as off.
const char* const kLampIcons[] = {kLedGreenIcon, kLedRedIcon, kLedAmberIcon, kLedAmberIcon};

// Takes the table by reference to an array so that its size N is known to CodeEntry; a plain
// pointer would not compile.
template <std::size_t N>
QString Text(const char* const (&table)[N], const RegisterImage& image, BitField field) {
    static const char* const kUnknown = "??";
    return TrStatus(CodeEntry(table, ReadField(image, field), kUnknown));
}

} // namespace

// Joins raster, scan suffix and rate. Register 10 = 0xE7 holds raster 6 and rate 7; with scan code
// 3 in register 9 the result is "2K1080psf23.98" and is2K becomes true. is2K is written on every
// call, whatever it held before.
QString VogVideoInFormat(const RegisterImage& image, bool& is2K) {
    const RasterRow& raster = kRasters[ReadField(image, kRaster)];
    is2K = raster.is2K;
    // The three-argument arg() replaces all places in one pass, so a percent sign in a translated
    // text cannot be taken for a place marker.
    return QStringLiteral("%1%2%3").arg(TrStatus(raster.input), Text(kScanTexts, image, kInputScan),
                                        QLatin1String(kFrameRates[ReadField(image, kFrameRate)]));
}

// The scan is part of the raster's output text, so register 9 is not read. Register 10 = 0x82
// holds raster 0 and rate 2 and gives "1080i59.94"; raster 5 gives "1556" and the rate with no
// scan letter.
QString VogVideoOutFormat(const RegisterImage& image) {
    return QStringLiteral("%1%2").arg(TrStatus(kRasters[ReadField(image, kRaster)].output),
                                      QLatin1String(kFrameRates[ReadField(image, kFrameRate)]));
}

// Works in three steps: read the link, mode and validity flags, fill the tab labels, then build
// the picture overlay, which reuses several tab labels and so has to come last.
VogStatus DecodeVogStatus(const RegisterImage& image, const CVog& model) {
    const bool linkA = ReadField(image, kLinkA) != 0;
    const bool linkB = ReadField(image, kLinkB) != 0;
    const bool matched = ReadField(image, kDualLink) != 0;
    const bool outputValid = ReadField(image, kOutputValid) != 0;
    const bool forceSingle = model.GetForceSingleLink() == CVog::kForceSingleOn;
    const unsigned mode3gb = ReadField(image, k3gbMode);
    const bool is2xHD = mode3gb == k3gb2xHD;
    const bool is3gb = mode3gb == k3gbDualLink || mode3gb == k3gb2xHD;
    // Set only through the VogVideoInFormat call for link A. Without a signal there it stays
    // false, whatever raster code the register holds, and the 2K labels below read as not
    // applicable.
    bool is2K = false;

    const QString noVideo = QStringLiteral("No Video");
    const QString linkAText = linkA ? VogVideoInFormat(image, is2K) : noVideo;
    // Link B has no format of its own in the registers. With the dual-link bit set it repeats link
    // A's text; a signal without that bit reads "Video Mismatch".
    QString linkBText = linkB ? (matched ? linkAText : QStringLiteral("Video Mismatch")) : noVideo;
    // Comes after the choice above because the forced single link overrides each of its results.
    if (forceSingle)
        linkBText = QStringLiteral("---");
    // The text depends on link A while the label's flag depends on outputValid, so a format can be
    // present with the flag false.
    const QString outputText = linkA ? VogVideoOutFormat(image) : noVideo;

    VogStatus s;
    // Each label gets its text, a state flag and whether its setting is on Auto. The input labels
    // pass a constant true as the flag; most output labels pass outputValid.
    s.input3gbMode = {Text(k3gbModeTexts, image, k3gbMode), true,
                      model.GetInputMode() == CVog::kInput3GBAuto};
    s.inputColorSpace = {Text(kInputColorTexts, image, kInputColor), true,
                         model.GetInputColor() == CVog::kInputColorAuto};
    s.inputBitDepth = {Text(kInputDepthTexts, image, kInputDepth), true,
                       model.GetInputBitDepth() == CVog::kInputBitDepthAuto};
    // The last value is a constant false: no model setting is consulted for the input range.
    s.inputColorRange = {Text(kRangeTexts, image, kInputRange), true, false};
    s.inputVideoFormat = {Text(kInputScanTexts, image, kInputScan), true,
                          model.GetInputVideoFormat() == CVog::kInputFormatAuto};
    s.inputForceSingle = {TrStatus(forceSingle ? "On" : "Off"), true, false};

    s.outputColorSpace = {Text(kOutputColorTexts, image, kOutputColor), outputValid,
                          model.GetOutputVideoFormat() == CVog::kOutputFormatAuto};
    s.outputBitDepth = {Text(kOutputDepthTexts, image, kOutputDepth), outputValid,
                        model.GetOutputBitDepth() == CVog::kOutputBitDepthAuto};
    s.outputColorRange = {Text(kRangeTexts, image, kOutputRange), outputValid,
                          model.GetOutputColorRange() == CVog::kOutputRangeAuto};
    s.outputProtocol = {Text(kProtocolTexts, image, kOutputHdmi), outputValid,
                        model.GetOutputVideoMode() == CVog::kOutputModeAuto};
    const bool channel2 = model.Get2xHDChannel() == CVog::k2xHDChannel2;
    // The channel comes from the model's setting, but it is shown only while the register reports
    // 2xHD.
    s.output2xHD = {is2xHD ? TrStatus(channel2 ? "Channel 2" : "Channel 1") : TrStatus("---"), true,
                    false};
    // Only code 1 means on; 0, 2 and 3 all read "Off".
    const bool cutOn = ReadField(image, kCenterCut) == 1;
    s.output2kCenterCut = {is2K ? TrStatus(cutOn ? "On" : "Off") : TrStatus("---"), true, false};
    // One row supplies three labels, which keeps them in step: code 2 gives "Ch 5+6" here, and
    // "Channel 5" and "Channel 6" beside L and R on the picture.
    const AnalogPairRow& pair = kAnalogPairs[ReadField(image, kAnalogPair)];
    s.outputAnalogAudio = {TrStatus(pair.pair), true, false};
    s.outputHdmiAudio = {Text(kHdmiAudioTexts, image, kHdmiAudio), outputValid,
                         model.GetHDMIAudio() == CVog::kHDMIAudioAuto};

    s.imageSdiIn1Format = {linkAText, linkA, true};
    s.imageSdiIn2Format = {linkBText, linkB, true};
    // The dual-link bit wins over the 3G-B mode. Otherwise modes 0 and 1 give "3Gb Enabled", and 2
    // and 3 "Link Enabled".
    s.imageSdiIn1Enabled = matched ? QStringLiteral("Dual Link")
                           : is3gb ? QStringLiteral("3Gb Enabled")
                                   : QStringLiteral("Link Enabled");
    // Dual link is tested first here too, so "Force Disabled" appears only when the dual-link bit
    // is clear.
    s.imageSdiIn2Enabled = matched       ? QStringLiteral("Dual Link")
                           : forceSingle ? QStringLiteral("Force Disabled")
                                         : QStringLiteral("Link Disabled");
    s.imageHdmiProtocol = s.outputProtocol;

    // Crop caption: the 2xHD channel and the 2K centre cut, whichever apply.
    const QString channel = channel2 ? QStringLiteral("Ch2") : QStringLiteral("Ch1");
    // The combined case must be tested first, or one of the two parts would be lost. Channel 2
    // with the cut on gives "Ch2 Crop-On". The cut's text is taken from output2kCenterCut, which
    // has to be filled by now.
    if (is2xHD && is2K)
        s.imageHdmi2kCrop = QStringLiteral("%1 Crop-%2").arg(channel, s.output2kCenterCut.text);
    else if (is2K)
        s.imageHdmi2kCrop = QStringLiteral("Crop-%1").arg(s.output2kCenterCut.text);
    else if (is2xHD)
        s.imageHdmi2kCrop = channel;
    // Repeats the conditions of the branches above: when neither applies, the caption is left
    // empty and hidden.
    s.imageHdmi2kCropVisible = is2xHD || is2K;

    s.imageHdmiOutFormat = {outputText, outputValid, true};
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    // Decided by the colour code the register reports, not by the output format setting, so it
    // also works while that setting is on Auto.
    s.imageHdmiOutColorRangeVisible = ReadField(image, kOutputColor) == kOutputRGB;
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutAudioCh = s.outputHdmiAudio;
    s.imageAudioRightStatus = {TrStatus(pair.right), true, false};
    s.imageAudioLeftStatus = {TrStatus(pair.left), true, false};

    // Link A is tested first because lamp code 0 would show green without a signal. The four icons
    // cover each value of the two-bit field, which is used as the index unchecked.
    s.ledIcon = QLatin1String(linkA ? kLampIcons[ReadField(image, kLamp)] : kLedOffIcon);
    return s;
}
