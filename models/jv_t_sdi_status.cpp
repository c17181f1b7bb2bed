// JV-T-SDI status display: register layout and the code-to-text tables of its labels.
#include "jv_t_sdi_status.h"

#include "jv_t_sdi.h"
#include "sdi_input_status.h"
#include "status_codes.h"
#include "video_format_names.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   16    levelB  raster[3]  rate[4]               SDI input 1 without a payload identifier
//   17    - - - -  lock[2]  rate3g[2]              locked: both lock bits set; 3G: rate3g = 2
//   18-31 payload identifiers of links 1 to 4 (read by the input-format namer and the
//         Debug reports)
//   32    - -  depth[2]  color[2]  scan[2]          input; scan 0 none
//   33    - -  3gb[2]  - - - -                      3G-B link mode
//   34    depth[2]  color[2]  rate[4]               HDBaseT output
//   35    range  link  hdbaset  crop  raster[4]     link: the HDBaseT link is up
//   37    eight  - - - - - - -                      output audio: 1 eight channels, 0 two
//   46    - - - - - -  lamp[2]                      0 off, 1 green, 2 red, 3 amber
constexpr BitField kLevelB{16, 7, 1};
constexpr BitField kInputLock{17, 2, 2};
constexpr BitField kInputRate{17, 0, 2};
constexpr BitField kInputScan{32, 0, 2};
constexpr BitField kInputColor{32, 2, 2};
constexpr BitField kInputDepth{32, 4, 2};
constexpr BitField k3gbMode{33, 4, 2};
constexpr BitField kOutputColor{34, 4, 2};
constexpr BitField kOutputDepth{34, 6, 2};
constexpr BitField kCrop{35, 4, 1};
constexpr BitField kProtocol{35, 5, 1};
constexpr BitField kLinkUp{35, 6, 1};
constexpr BitField kOutputRange{35, 7, 1};
constexpr BitField kEightChannels{37, 7, 1};
constexpr BitField kLamp{46, 0, 2};

constexpr unsigned char kInputFormatRegister = 16;
constexpr unsigned char kOutputRasterRegister = 35;
constexpr unsigned char kOutputRateRegister = 34;
constexpr unsigned kLocked = 3;
constexpr unsigned k3GRate = 2;

QString OnOff(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

// "Audio SDI1 Ch9-16": the SDI input and the channels of the chosen group that the output
// carries (eight or two); "Audio None" without the HDBaseT protocol.
QString AudioCaption(const RegisterImage& image, const CJvTSdi& model) {
    if (ReadField(image, kProtocol) == 0) {
        return QStringLiteral("Audio None");
    }
    return EmbeddedAudioCaption(model.GetInputAudioSDISource(), model.GetInputAudioChannelSource(),
                                ReadField(image, kEightChannels) != 0);
}

} // namespace

JvTSdiStatus DecodeJvTSdiStatus(const RegisterImage& image, const CJvTSdi& model) {
    const bool locked = ReadField(image, kInputLock) == kLocked;
    const bool is3G = locked && ReadField(image, kInputRate) == k3GRate;
    const bool levelB = ReadField(image, kLevelB) != 0;
    const bool linkUp = ReadField(image, kLinkUp) != 0;
    const bool protocol = ReadField(image, kProtocol) != 0;
    const QString inputFormat =
        locked ? GetVideoInFormatVog4kDerivatives(image, kInputFormatRegister, is3G, levelB)
               : QStringLiteral("No Video");
    const QString outputFormat =
        locked
            ? GetVideoOutFormatVog4kDerivatives(image, kOutputRasterRegister, kOutputRateRegister)
            : QStringLiteral("No Video");

    JvTSdiStatus s;
    s.inputColorSpace = {SdiColorText(ReadField(image, kInputColor)), locked,
                         model.GetInputColor() == CJvTSdi::kInputVideoColorAuto};
    s.inputBitDepth = {SdiDepthText(ReadField(image, kInputDepth)), locked,
                       model.GetInputBitDepth() == CJvTSdi::kInputVideoBitDepthAuto};
    s.input3gbMode = {Sdi3gbModeText(ReadField(image, k3gbMode)), locked,
                      model.GetInputLinkMode() == CJvTSdi::kInputLinkModeAuto};
    s.inputVideoFormat = {SdiScanText(ReadField(image, kInputScan)), locked,
                          model.GetInputVideoFormat() == CJvTSdi::kInputVideoFormatAuto};

    s.outputColorSpace = {SdiColorText(ReadField(image, kOutputColor)), linkUp,
                          model.GetOutputVideoFormat() == CJvTSdi::kOutputVideoFormatAuto};
    s.outputBitDepth = {SdiDepthText(ReadField(image, kOutputDepth)), linkUp,
                        model.GetOutputBitDepth() == CJvTSdi::kOutputVideoBitDepthAuto};
    s.outputColorRange = {SdiRangeText(ReadField(image, kOutputRange)), linkUp,
                          model.GetOutputRGBRange() == CJvTSdi::kOutputVideoRGBRangeAuto};
    const QString crop = OnOff(ReadField(image, kCrop) != 0);
    const bool cropAuto = model.GetOutputVideo2K() == CJvTSdi::kOutput2KAuto;
    s.output2kCenterCut = {crop, linkUp, cropAuto};
    const QString dither = OnOff(model.GetOutputVideoDitherMode());
    s.outputColorDither = {dither, linkUp, false};
    const bool eight = ReadField(image, kEightChannels) != 0;
    s.outputAudioChannels = {eight ? QStringLiteral("8 Channels") : QStringLiteral("2 Channels"),
                             linkUp,
                             model.GetOutputAudioChannels() == CJvTSdi::kOutputAudioChannelsAuto};

    s.imageSdiIn1Format = {inputFormat, locked, true};
    s.imageConnect = {linkUp ? QStringLiteral("Connected") : QStringLiteral("Disconnected"), linkUp,
                      true};
    s.imageHdBaseTProtocol = {!linkUp    ? QString()
                              : protocol ? QStringLiteral("HDBaseT")
                                         : QStringLiteral("---"),
                              linkUp, true};
    s.imageHdBaseTOutFormat = {outputFormat, linkUp, true};
    s.imageHdBaseTBitDepth = s.outputBitDepth;
    s.imageHdBaseTOutColorSpace = s.outputColorSpace;
    s.imageHdBaseTOutColorRange = s.outputColorRange;
    s.imageDither = QString("Dither:%1").arg(dither);
    s.imageHdBaseT2kCrop = {QString("Crop:%1").arg(crop), linkUp, cropAuto};
    s.imageHdBaseTOutAudioCh = {AudioCaption(image, model), linkUp, false};
    s.ledIcon = LampPicture(LampRow::Vog4kFamily, int(ReadField(image, kLamp)), true);
    return s;
}
