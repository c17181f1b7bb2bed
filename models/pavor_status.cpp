// PAVOR status display: register layout and what each label shows.
#include "pavor_status.h"

#include "pavor.h"
#include "status_codes.h"
#include "video_format_names.h"

namespace {

// Status registers (bit 7 .. bit 0), n = 1 to 4 for SDI inputs 1 to 4:
//   7         - - - - - - -  cut            4K conversion read back: 1 centre cut
//   12+4n..15+4n                            SDI input n (vog4k_family_status.h)
//   32        -  2si  depth[2]  color[2]  scan[2]   the input as the converter sees it
//   33        - -  link[2]  -  source[3]    3G level B link mode; video source in use
//   34        depth[2]  color[2]  rate[4]   the HDMI output
//   35        range  valid  hdmi  crop  format[4]   range 1: Full; hdmi 0: DVI; crop: 2K crop
//   36        rate[4]  -  p2i  levelB  passthrough  the SDI output
//   37        8ch  - - - - - - -            the HDMI output carries eight audio channels
//   38        - - - -  format[4]            the SDI output format
//   46        lamp4[2]  lamp3[2]  lamp2[2]  lamp1[2]
constexpr int kInputBase = 16;
// Each BitField names a register, its lowest bit and its width: {32, 4, 2} takes bits 5 and 4 of
// register 32. A register 32 of 0x25 therefore reads as depth 2, colour 1, scan 1 and 2SI 0.
constexpr BitField kConvertCut{7, 0, 1};
// Lies in the first register of input 1's block, 12 + 4 * 1 = 16, so it must move together with
// kInputBase.
constexpr BitField kInput1Raster{16, 4, 3};
constexpr BitField kInScan{32, 0, 2};
constexpr BitField kInColor{32, 2, 2};
constexpr BitField kInDepth{32, 4, 2};
constexpr BitField kIn2SI{32, 6, 1};
constexpr BitField kSource{33, 0, 3};
constexpr BitField kLinkMode{33, 4, 2};
constexpr BitField kHdmiColor{34, 4, 2};
constexpr BitField kHdmiDepth{34, 6, 2};
constexpr BitField kOutFormat{35, 0, 4};
constexpr BitField kCrop{35, 4, 1};
constexpr BitField kHdmi{35, 5, 1};
constexpr BitField kHdmiValid{35, 6, 1};
constexpr BitField kHdmiFull{35, 7, 1};
constexpr BitField kPassthrough{36, 0, 1};
constexpr BitField kSdiLevelB{36, 1, 1};
constexpr BitField kP2I{36, 2, 1};
constexpr BitField kHdmi8Channels{37, 7, 1};
// Plain register numbers, because the format name helpers take the image and registers, not a
// BitField.
constexpr unsigned char kHdmiFormatReg = 35;
constexpr unsigned char kHdmiRateReg = 34;
constexpr unsigned char kSdiFormatReg = 38;
constexpr unsigned char kSdiRateReg = 36;
constexpr int kLampReg = 46;

constexpr unsigned kScanProgressive = 1;
constexpr unsigned kColorRGB = 1;

// A 2K raster on input 1: 2048x1556 or 2048x1080p.
bool Is2kRaster(unsigned raster) {
    return raster == 5 || raster == 6;
}
// 720p, 480i and 576i go out without a 3G level.
bool HasNo3GLevel(unsigned format) {
    return format >= 1 && format <= 3;
}

// The input text with its level suffix taken off, as the SDI output passes it through.
QString WithoutLevel(QString text) {
    // The two leading blanks belong to the suffix, so none trail behind the remaining text. The
    // parameter is a copy: the caller's string keeps its suffix, and a text without one comes back
    // unchanged.
    return text.remove(QStringLiteral("  3G-A")).remove(QStringLiteral("  3G-B"));
}

const char* const kNotApplicable = "------";

} // namespace

// Texts come from the registers where the module reports a value and from the model where only the
// setting is known. In most labels the second member tells whether the signal behind the text is
// there and the third whether the setting is on Auto; labels without such a condition pass
// constants.
PavorStatus DecodePavorStatus(const RegisterImage& image, const Cpavor& model) {
    const SdiInputLinks links = DecodeSdiInputLinksVog4kDerivatives(image, kInputBase);
    // The first link alone decides this, whichever source is in use; the input labels and both
    // output format texts depend on it.
    const bool locked = links[0].present;
    const bool hdmiValid = ReadField(image, kHdmiValid) != 0;
    const bool passthrough = ReadField(image, kPassthrough) != 0;
    const unsigned source = ReadField(image, kSource);
    const bool source4K = IsSource4kVog4kDerivatives(source);
    const bool progressive = ReadField(image, kInScan) == kScanProgressive;
    const unsigned linkMode = ReadField(image, kLinkMode);
    const unsigned hdmiColor = ReadField(image, kHdmiColor);
    const bool hdmi = ReadField(image, kHdmi) != 0;
    const bool eightChannels = ReadField(image, kHdmi8Channels) != 0;
    const bool highGroup = model.GetInputAudioChannelSource() == Cpavor::kAudioChannels9To16;

    PavorStatus s;
    s.inputVideoSource = {Vog4kSourceText(source), locked,
                          model.GetInputVideoSource() == Cpavor::kVideoSourceAuto};
    s.inputColorSpace = {Vog4kColorSpaceText(ReadField(image, kInColor)), locked,
                         model.GetInputColor() == Cpavor::kInputColorAuto};
    s.inputBitDepth = {Vog4kBitDepthText(ReadField(image, kInDepth)), locked,
                       model.GetInputBitDepth() == Cpavor::kInputBitDepthAuto};
    // Taken from the setting, not from a register, so neither the lock nor an Auto mark applies.
    s.inputRGBRange = {Vog4kInputRangeItem(model.GetInputRGBRange()), true, false};
    // The link mode bits are shown only while input 1 carries level B; otherwise the label is
    // "---" whatever register 33 holds.
    s.input3gbMode = {links[0].levelB ? Vog4kLinkModeText(linkMode) : TrStatus("---"), locked,
                      model.GetInputLinkMode() == Cpavor::kLinkModeAuto};
    s.inputVideoFormat = {Vog4kScanText(ReadField(image, kInScan)), locked,
                          model.GetInputVideoFormat() == Cpavor::kInputFormatAuto};
    s.inputMapping = {source4K ? TrStatus(ReadField(image, kIn2SI) ? "2SI" : "Quadrant")
                               : TrStatus("---"),
                      locked, model.GetInputMapping() == Cpavor::kMappingAuto};

    s.output4kConvert = QLatin1String(ReadField(image, kConvertCut) ? "Center Cut" : "Downconvert");
    // The crop bit counts only for raster codes 5 and 6; with any other raster the label shows
    // dashes even if the bit is set.
    s.output2kCenterCut = {Is2kRaster(ReadField(image, kInput1Raster))
                               ? OnOffText(ReadField(image, kCrop) != 0)
                               : QLatin1String(kNotApplicable),
                           true, false};
    s.outputEdgeFiltering = {OnOffText(model.GetEdgeFiltering() == Cpavor::kEdgeFilteringOn), true,
                             false};
    // The text is the state read back and the mark comes from the setting, so Auto with the bit at
    // 1 shows "On" marked as automatic.
    s.outputSdiPassthrough = {TrStatus(passthrough ? "On" : "Off"), true,
                              model.GetOutputSdiPassthrough() == Cpavor::kPassthroughAuto};
    s.outputSdi3GMode = {HasNo3GLevel(ReadField(image, kOutFormat))
                             ? TrStatus(kNotApplicable)
                             : TrStatus(ReadField(image, kSdiLevelB) ? "3G-B" : "3G-A"),
                         true, model.GetOutputSdi3GMode() == Cpavor::kSdi3GAuto};
    // Needs both a progressive scan and a 4K source; if either is missing the P2I bit is ignored.
    s.outputP2I = {progressive && source4K ? OnOffText(ReadField(image, kP2I) != 0)
                                           : QLatin1String(kNotApplicable),
                   true, false};

    // The Auto mark comes from the output video format setting because that field of the block
    // holds the HDMI colour.
    s.outputColorSpace = {Vog4kColorSpaceText(hdmiColor), hdmiValid,
                          model.GetOutputVideoFormat() == Cpavor::kOutputFormatAuto};
    s.outputBitDepth = {Vog4kBitDepthText(ReadField(image, kHdmiDepth)), hdmiValid,
                        model.GetOutputBitDepth() == Cpavor::kOutputBitDepthAuto};
    s.outputColorRange = {Vog4kRangeText(ReadField(image, kHdmiFull)), hdmiValid,
                          model.GetOutputRGBRange() == Cpavor::kOutputRangeAuto};
    s.outputProtocol = {Vog4kProtocolText(hdmi), hdmiValid,
                        model.GetOutputVideoMode() == Cpavor::kOutputModeAuto};
    s.outputColorDither = OnOffText(model.GetOutputVideoDitherMode());

    // Two settings, the SDI input and the channel group, fold into one item.
    s.inputAudioSource = {Vog4kAudioSourceItem(GetInputAudioSDISrcVog4kDerivatives(
                              model.GetInputAudioSDISource(), model.GetInputAudioChannelSource())),
                          true, false};
    s.outputAudioChannels = {QLatin1String(eightChannels ? "8 Channels" : "2 Channels"), hdmiValid,
                             model.GetOutputAudioChannels() == Cpavor::kOutputAudioAuto};

    // The lamp register goes over whole, two bits for each input with input 1 lowest.
    s.sdiInputs = SdiInputBlocksVog4kDerivatives(
        links, source, linkMode, model.GetInputVideoSource() == Cpavor::kVideoSourceAuto,
        image[kLampReg]);

    // The picture repeats labels of the HDMI tab, so these copies must stay below the assignments
    // they read.
    s.imageHdmiProtocol = s.outputProtocol;
    // Without a lock the text is "No Video", while the second member still follows the HDMI valid
    // bit.
    s.imageHdmiOutFormat = {
        locked ? GetVideoOutFormatVog4kDerivatives(image, kHdmiFormatReg, kHdmiRateReg)
               : QStringLiteral("No Video"),
        hdmiValid, true};
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    s.imageHdmiOutColorRangeVisible = hdmiColor == kColorRGB;
    // The setting counts from 0, so code 1 gives "SDI2". This arg call fills only %1; %2 stays
    // open for the HDMI and SDI labels, which each add their own channel range.
    const QString sdiAudio =
        QStringLiteral("Audio: SDI%1 Ch%2").arg(model.GetInputAudioSDISource() + 1);
    s.imageHdmiOutAudioCh = {hdmi ? sdiAudio.arg(Vog4kChannelRange(highGroup, eightChannels))
                                  : QStringLiteral("Audio: None (DVI)"),
                             true, false};

    // Stays as it is when input 1 is not locked, even with passthrough on.
    QString sdiOut = QStringLiteral("No Video");
    if (locked && passthrough) {
        sdiOut = WithoutLevel(links[0].format);
    } else if (locked) {
        // Format and rate sit in different halves of their registers, hence a mask and shift for
        // each: 0x94 in register 36 gives rate 9, its low half being flags.
        sdiOut = GetVideoOutFormatVog4kDerivativesShift(image, kSdiFormatReg, 0x0F, 0, kSdiRateReg,
                                                        0xF0, 4);
    }
    s.imageSdiOutFormat = {sdiOut, true, true};
    // Only the text is shared with the input label; the lock and Auto members are not carried
    // over.
    s.imageSdiOutColorSpace = {s.inputColorSpace.text, true, true};
    // Passes true for eight channels regardless of register 37, which describes the HDMI output
    // alone.
    s.imageSdiOutAudioCh = {sdiAudio.arg(Vog4kChannelRange(highGroup, true)), true, false};
    return s;
}
