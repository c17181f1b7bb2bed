// VOG-PLUS and VOG-FIBR status display: register layout and the code-to-text tables of its
// labels.
#include "vog_plus_status.h"

#include "sdi_input_status.h"
#include "status_codes.h"
#include "video_format_names.h"
#include "vog4k_family_status.h"
#include "vog_plus.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor
//   16    levelB  raster[3]  rate[4]               SDI input 1 without a payload identifier
//   17    - - - -  present[2]  rate3g[2]            present: both bits set; 3G: rate3g = 2
//   18-31 payload identifiers of links 1 to 4 (read by the input-format namer and the
//         Debug reports)
//   32    - -  depth[2]  color[2]  scan[2]          input; scan 0 none
//   33    - -  3gb[2]  - - - -                      3G-B link mode
//   34    depth[2]  color[2]  rate[4]               output
//   35    range  sink  hdmi  crop  raster[4]        output; sink: an HDMI sink is connected
//   37    eight  - - - - - - -                      output audio: 1 eight channels, 0 two
//   46    - - - - - -  lamp[2]                      0 off, 1 green, 2 red, 3 amber
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kLevelB{16, 7, 1};
constexpr BitField kInputPresent{17, 2, 2};
constexpr BitField kInputRate{17, 0, 2};
constexpr BitField kInputScan{32, 0, 2};
constexpr BitField kInputColor{32, 2, 2};
constexpr BitField kInputDepth{32, 4, 2};
constexpr BitField k3gbMode{33, 4, 2};
constexpr BitField kOutputColor{34, 4, 2};
constexpr BitField kOutputDepth{34, 6, 2};
constexpr BitField kCrop{35, 4, 1};
constexpr BitField kHdmi{35, 5, 1};
constexpr BitField kSink{35, 6, 1};
constexpr BitField kOutputRange{35, 7, 1};
constexpr BitField kEightChannels{37, 7, 1};
constexpr BitField kLamp{46, 0, 2};

constexpr unsigned char kInputFormatRegister = 16;
constexpr unsigned char kOutputRasterRegister = 35;
constexpr unsigned char kOutputRateRegister = 34;
constexpr unsigned kPresent = 3;
constexpr unsigned k3GRate = 2;

const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};

template <std::size_t N>
QString Text(const char* const (&table)[N], const RegisterImage& image, BitField field) {
    static const char* const kNone = "---";
    return TrStatus(CodeEntry(table, ReadField(image, field), kNone));
}

} // namespace

QString VogPlusFpgaVersion(const RegisterImage& image) {
    return QString("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
}

VogPlusStatus DecodeVogPlusStatus(const RegisterImage& image, const CVogPlus& model) {
    const bool input = ReadField(image, kInputPresent) == kPresent;
    const bool is3G = input && ReadField(image, kInputRate) == k3GRate;
    const bool levelB = ReadField(image, kLevelB) != 0;
    const bool sink = ReadField(image, kSink) != 0;
    const QString inputFormat =
        input ? GetVideoInFormatVog4kDerivatives(image, kInputFormatRegister, is3G, levelB)
              : TrStatus("No Video");
    const QString outputFormat =
        input ? GetVideoOutFormatVog4kDerivatives(image, kOutputRasterRegister, kOutputRateRegister)
              : QStringLiteral("No Video");

    VogPlusStatus s;
    s.inputColorSpace = {SdiColorText(ReadField(image, kInputColor)), input,
                         model.GetInputColor() == CVogPlus::kInputVideoColorAuto};
    s.inputBitDepth = {SdiDepthText(ReadField(image, kInputDepth)), input,
                       model.GetInputBitDepth() == CVogPlus::kInputVideoBitDepthAuto};
    s.input3gbMode = {Sdi3gbModeText(ReadField(image, k3gbMode)), input,
                      model.GetInputLinkMode() == CVogPlus::kInputLinkModeAuto};
    s.inputVideoFormat = {SdiScanText(ReadField(image, kInputScan)), input,
                          model.GetInputVideoFormat() == CVogPlus::kInputVideoFormatAuto};

    s.outputColorSpace = {SdiColorText(ReadField(image, kOutputColor)), sink,
                          model.GetOutputVideoFormat() == CVogPlus::kOutputVideoFormatAuto};
    s.outputBitDepth = {SdiDepthText(ReadField(image, kOutputDepth)), sink,
                        model.GetOutputBitDepth() == CVogPlus::kOutputVideoBitDepthAuto};
    s.outputColorRange = {SdiRangeText(ReadField(image, kOutputRange)), sink,
                          model.GetOutputRGBRange() == CVogPlus::kOutputVideoRGBRangeAuto};
    s.outputProtocol = {TrStatus(kProtocolTexts[ReadField(image, kHdmi)]), sink,
                        model.GetOutputVideoMode() == CVogPlus::kOutputModeAuto};
    const QString crop = OnOffText(ReadField(image, kCrop) != 0);
    s.output2kCenterCut = {crop, sink, model.GetOutputVideo2K() == CVogPlus::kOutput2KAuto};
    const QString dither = OnOffText(model.GetOutputVideoDitherMode());
    s.outputColorDither = dither;
    const bool eight = ReadField(image, kEightChannels) != 0;
    s.outputAudioChannels = {eight ? QStringLiteral("8 Channels") : QStringLiteral("2 Channels"),
                             sink,
                             model.GetOutputAudioChannels() == CVogPlus::kOutputAudioChannelsAuto};

    s.imageSdiIn1Format = {inputFormat, input, true};
    s.imageConnect = {sink ? QStringLiteral("Connected") : QStringLiteral("Disconnected"), sink,
                      true};
    s.imageHdmiProtocol = s.outputProtocol;
    s.imageHdmiOutFormat = {outputFormat, sink, true};
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    s.imageDither = QString("Dither:%1").arg(dither);
    s.imageHdmi2kCrop = QString("Crop:%1").arg(crop);
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(ReadField(image, kHdmi) != 0, eight,
                                              model.GetInputAudioSDISource(),
                                              model.GetInputAudioChannelSource()),
                             true, false};
    s.ledIcon = LampPicture(LampRow::Vog4kFamily, int(ReadField(image, kLamp)), false);
    s.fpgaVersion = VogPlusFpgaVersion(image);
    return s;
}
