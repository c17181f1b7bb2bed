// VOG-4K status display: register layout and the code-to-text tables of its labels.
#include "vog4k_status.h"

#include "status_codes.h"
#include "video_format_names.h"
#include "vog4k.h"

namespace {

// Status registers (bit 7 .. bit 0), n = 0 to 3 for SDI inputs 1 to 4:
//   1, 2      FPGA version, major and minor
//   48+4n     levelB  -  raster[3]  rate[4]       levelB: the input carries 3G level B
//   49+4n     - - -  2si  lock[2]  link[2]        lock 3: signal present; link 2: 3G; 2si set:
//                                                 two-sample interleave, clear: quadrants
//   48+4n..51+4n                                  the input format (the shared namer reads it)
//   64        -  2si  depth[2]  color[2]  scan[2] the input as the converter sees it
//   65        - -  link[2]  -  source[3]          3G level B link mode; video source in use
//   66        depth[2]  color[2]  rate[4]         the output
//   67        range  connected  hdmi  crop  raster[4]
//   69        8ch  - - - - - - -                  the output carries eight audio channels
//   78        lamp4[2]  lamp3[2]  lamp2[2]  lamp1[2]
constexpr int kInputBase = 48;
constexpr BitField kInScan{64, 0, 2};
constexpr BitField kInColor{64, 2, 2};
constexpr BitField kInDepth{64, 4, 2};
constexpr BitField kIn2SI{64, 6, 1};
constexpr BitField kSource{65, 0, 3};
constexpr BitField kLinkMode{65, 4, 2};
constexpr BitField kOutColor{66, 4, 2};
constexpr BitField kOutDepth{66, 6, 2};
constexpr BitField kOutCrop{67, 4, 1};
constexpr BitField kOutHdmi{67, 5, 1};
constexpr BitField kOutConnected{67, 6, 1};
constexpr BitField kOutFull{67, 7, 1};
constexpr BitField kOut8Channels{69, 7, 1};
constexpr unsigned char kOutFormatReg = 67;
constexpr unsigned char kOutRateReg = 66;
constexpr int kLampReg = 78;

BitField LevelB(int n) {
    return {kInputBase + 4 * n, 7, 1};
}
BitField LinkType(int n) {
    return {kInputBase + 4 * n + 1, 0, 2};
}
BitField Lock(int n) {
    return {kInputBase + 4 * n + 1, 2, 2};
}
BitField Interleaved(int n) {
    return {kInputBase + 4 * n + 1, 4, 1};
}
BitField Lamp(int n) {
    return {kLampReg, 2 * n, 2};
}

constexpr unsigned kLocked = 3;
constexpr unsigned kLink3G = 2;
constexpr unsigned kOutputRGB = 1;
constexpr unsigned kOutput420 = 3;

// Texts by register code; every code of the field has an entry.
const char* const kSourceTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"),      QT_TRANSLATE_NOOP("MainWindow", "4xSDI 4K"),
    QT_TRANSLATE_NOOP("MainWindow", "2xSDI 4K"), QT_TRANSLATE_NOOP("MainWindow", "2xSDI Dual Link"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI 1"),    QT_TRANSLATE_NOOP("MainWindow", "SDI 2"),
    QT_TRANSLATE_NOOP("MainWindow", "SDI 3"),    QT_TRANSLATE_NOOP("MainWindow", "SDI 4")};
const char* const kInColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "---")};
const char* const kOutColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "420 YCbCr")};
const char* const kDepthTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "8 Bit"), QT_TRANSLATE_NOOP("MainWindow", "10 Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "12 Bit"), QT_TRANSLATE_NOOP("MainWindow", "---")};
const char* const kLinkModeTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Level B-DL"), QT_TRANSLATE_NOOP("MainWindow", "Level B-DS"),
    QT_TRANSLATE_NOOP("MainWindow", "B-DS Link 1"), QT_TRANSLATE_NOOP("MainWindow", "B-DS Link 2")};
const char* const kScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"), QT_TRANSLATE_NOOP("MainWindow", "Progressive"),
    QT_TRANSLATE_NOOP("MainWindow", "Interlaced"), QT_TRANSLATE_NOOP("MainWindow", "PsF")};
const char* const kRangeTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "SMPTE"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Full")};
const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};
// The form's input range items and audio source items (index 2 x SDI input + group).
const char* const kInputRangeItems[] = {"SMPTE", "Full"};
const char* const kAudioSourceItems[] = {"SDI1 Ch 1-8", "SDI1 Ch 9-16", "SDI2 Ch1-8",
                                         "SDI2 Ch9-16", "SDI3 Ch1-8",   "SDI3 Ch9-16",
                                         "SDI4 Ch1-8",  "SDI4 Ch9-16"};

template <std::size_t N>
QString Item(const char* const (&items)[N], int index) {
    static const char* const kNone = "";
    return QLatin1String(index >= 0 ? CodeEntry(items, unsigned(index), kNone) : kNone);
}

template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code) {
    static const char* const kUnknown = "---";
    return TrStatus(CodeEntry(table, code, kUnknown));
}

QString OnOff(bool on) {
    return QLatin1String(on ? "On" : "Off");
}

} // namespace

QString Vog4kFpgaVersion(const RegisterImage& image) {
    return QStringLiteral("%1.%2").arg(image[1]).arg(image[2]);
}

Vog4kStatus DecodeVog4kStatus(const RegisterImage& image, const CVog4k& model) {
    bool present[4];
    bool is3G[4];
    bool levelB[4];
    QString format[4];
    for (int n = 0; n < 4; ++n) {
        present[n] = ReadField(image, Lock(n)) == kLocked;
        is3G[n] = present[n] && ReadField(image, LinkType(n)) == kLink3G;
        levelB[n] = ReadField(image, LevelB(n)) != 0;
        format[n] = present[n] ? GetVideoInFormatVog4kDerivatives(
                                     image, static_cast<unsigned char>(kInputBase + 4 * n), is3G[n],
                                     levelB[n])
                               : TrStatus("No Video");
    }
    const bool connected = ReadField(image, kOutConnected) != 0;
    const unsigned source = ReadField(image, kSource);
    const bool source4K =
        source == CVog4k::kVideoSource4xSdi4K || source == CVog4k::kVideoSource2xSdi4K;
    const unsigned linkMode = ReadField(image, kLinkMode);
    const unsigned outColor = ReadField(image, kOutColor);
    const bool hdmi = ReadField(image, kOutHdmi) != 0;
    const bool eightChannels = ReadField(image, kOut8Channels) != 0;

    Vog4kStatus s;
    s.inputVideoSource = {Text(kSourceTexts, source), present[0],
                          model.GetInputVideoSource() == CVog4k::kVideoSourceAuto};
    s.inputColorSpace = {Text(kInColorTexts, ReadField(image, kInColor)), present[0],
                         model.GetInputColor() == CVog4k::kInputColorAuto};
    s.inputBitDepth = {Text(kDepthTexts, ReadField(image, kInDepth)), present[0],
                       model.GetInputBitDepth() == CVog4k::kInputBitDepthAuto};
    s.inputRGBRange = {Item(kInputRangeItems, model.GetInputRGBRange()), true, false};
    s.input3gbMode = {levelB[0] ? Text(kLinkModeTexts, linkMode) : TrStatus("---"), present[0],
                      model.GetInputLinkMode() == CVog4k::kLinkModeAuto};
    s.inputVideoFormat = {Text(kScanTexts, ReadField(image, kInScan)), present[0],
                          model.GetInputVideoFormat() == CVog4k::kInputFormatAuto};
    s.inputMapping = {source4K ? TrStatus(ReadField(image, kIn2SI) ? "2SI" : "Quadrant")
                               : TrStatus("---"),
                      present[0], model.GetInputMapping() == CVog4k::kMappingAuto};

    s.outputColorSpace = {Text(kOutColorTexts, outColor), connected,
                          model.GetOutputVideoFormat() == CVog4k::kOutputFormatAuto};
    s.outputUHDFrameSpec = {QLatin1String(outColor == kOutput420 ? "4:2:0" : "Frame Drop"), true,
                            false};
    s.outputBitDepth = {Text(kDepthTexts, ReadField(image, kOutDepth)), connected,
                        model.GetOutputBitDepth() == CVog4k::kOutputBitDepthAuto};
    s.outputColorRange = {Text(kRangeTexts, ReadField(image, kOutFull)), connected,
                          model.GetOutputRGBRange() == CVog4k::kOutputRangeAuto};
    s.outputProtocol = {Text(kProtocolTexts, hdmi), connected,
                        model.GetOutputVideoMode() == CVog4k::kOutputModeAuto};
    const bool cropOn = ReadField(image, kOutCrop) != 0;
    s.output2kCenterCut = {OnOff(cropOn), connected,
                           model.GetOutputVideo2K() == CVog4k::kOutput2KAuto};
    s.outputColorDither = OnOff(model.GetOutputVideoDitherMode());

    const int audioIndex = GetInputAudioSDISrcVog4kDerivatives(model.GetInputAudioSDISource(),
                                                               model.GetInputAudioChannelSource());
    s.inputAudioSource = {Item(kAudioSourceItems, audioIndex), true, false};
    s.outputAudioChannels = {QLatin1String(eightChannels ? "8 Channels" : "2 Channels"), connected,
                             model.GetOutputAudioChannels() == CVog4k::kOutputAudioAuto};

    const bool sourceAuto = model.GetInputVideoSource() == CVog4k::kVideoSourceAuto;
    for (int n = 0; n < 4; ++n) {
        if (!present[0]) {
            // Nothing can be said of the other links without the first one.
            s.imageSdiInEnabled[n] = {QLatin1String(n == 0 ? "Invalid Signal" : "(SDI1 Required)"),
                                      false, true};
        } else {
            s.imageSdiInEnabled[n] = {
                SdiInputStatusTextVog4kDerivatives(n + 1, static_cast<int>(source), present[n],
                                                   is3G[n] && levelB[n], static_cast<int>(linkMode),
                                                   format[0], format[n]),
                present[0], sourceAuto};
        }
        s.imageSdiInFormat[n] = {format[n], present[n], true};
        s.imageSdiInMapping[n] = {TrStatus(ReadField(image, Interleaved(n)) ? "2SI" : "Quad"),
                                  present[n], true};
        s.imageSdiInMappingVisible[n] = present[n] && source4K;
        s.ledIcon[n] = LampPicture(LampRow::Vog4kFamily, ReadField(image, Lamp(n)), true);
    }

    s.imageConnect = {QLatin1String(connected ? "Connected" : "Disconnected"), connected, true};
    s.imageHdmiProtocol = s.outputProtocol;
    s.imageHdmiOutFormat = {
        present[0] ? GetVideoOutFormatVog4kDerivatives(image, kOutFormatReg, kOutRateReg)
                   : QStringLiteral("No Video"),
        connected, true};
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    s.imageHdmiOutColorRangeVisible = outColor == kOutputRGB;
    s.imageDither = QStringLiteral("Dither:%1").arg(s.outputColorDither);
    s.imageHdmi2kCrop = QStringLiteral("Crop:%1").arg(OnOff(cropOn));
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(hdmi, eightChannels, model.GetInputAudioSDISource(),
                                              model.GetInputAudioChannelSource()),
                             true, false};
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}
