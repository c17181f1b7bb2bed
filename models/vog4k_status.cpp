// VOG-4K status display: register layout and the code-to-text tables of its labels.
#include "vog4k_status.h"

#include "status_codes.h"
#include "video_format_names.h"
#include "vog4k.h"
#include "vog4k_quad_registers.h"

using namespace vog4k_quad_registers;

// Combines two sources: the register image says what the converter is doing, the model says what
// was asked for. Most labels take their text from the first and their automatic mark from the
// second; range, dither and audio input have their text from the model.
Vog4kStatus DecodeVog4kStatus(const RegisterImage& image, const CVog4k& model) {
    const SdiInputLinks links = DecodeSdiInputLinksVog4kDerivatives(image, kInputBase);
    // Presence is judged by SDI input 1 alone, and the input labels and the output format caption
    // below depend on it.
    const bool present = links[0].present;
    const bool connected = ReadField(image, kOutConnected) != 0;
    const unsigned source = ReadField(image, kSource);
    const bool source4K = IsSource4kVog4kDerivatives(source);
    const unsigned linkMode = ReadField(image, kLinkMode);
    const unsigned outColor = ReadField(image, kOutColor);
    const bool hdmi = ReadField(image, kOutHdmi) != 0;
    const bool eightChannels = ReadField(image, kOut8Channels) != 0;

    Vog4kStatus s;
    s.inputVideoSource = {Vog4kSourceText(source), present,
                          model.GetInputVideoSource() == CVog4k::kVideoSourceAuto};
    s.inputColorSpace = {Vog4kColorSpaceText(ReadField(image, kInColor)), present,
                         model.GetInputColor() == CVog4k::kInputColorAuto};
    s.inputBitDepth = {Vog4kBitDepthText(ReadField(image, kInDepth)), present,
                       model.GetInputBitDepth() == CVog4k::kInputBitDepthAuto};
    // The text comes from the setting, not from a register, so both flags are constants and do not
    // change with the input signal.
    s.inputRGBRange = {Vog4kInputRangeItem(model.GetInputRGBRange()), true, false};
    // The link mode field is shown just while input 1 carries level B; otherwise the label has
    // dashes, whatever the field holds.
    s.input3gbMode = {links[0].levelB ? Vog4kLinkModeText(linkMode) : TrStatus("---"), present,
                      model.GetInputLinkMode() == CVog4k::kLinkModeAuto};
    s.inputVideoFormat = {Vog4kScanText(ReadField(image, kInScan)), present,
                          model.GetInputVideoFormat() == CVog4k::kInputFormatAuto};
    // The 2SI bit is read for 4K sources alone, since the arrangement of a picture over links is
    // not shown for the others.
    s.inputMapping = {source4K ? TrStatus(ReadField(image, kIn2SI) ? "2SI" : "Quadrant")
                               : TrStatus("---"),
                      present, model.GetInputMapping() == CVog4k::kMappingAuto};

    s.outputColorSpace = {OutColorText(outColor), connected,
                          model.GetOutputVideoFormat() == CVog4k::kOutputFormatAuto};
    // This label is derived from the output colour code: 3 gives "4:2:0", and 0, 1 and 2 give
    // "Frame Drop". It does not depend on the connection.
    s.outputUHDFrameSpec = {QLatin1String(outColor == kOutput420 ? "4:2:0" : "Frame Drop"), true,
                            false};
    s.outputBitDepth = {Vog4kBitDepthText(ReadField(image, kOutDepth)), connected,
                        model.GetOutputBitDepth() == CVog4k::kOutputBitDepthAuto};
    s.outputColorRange = {Vog4kRangeText(ReadField(image, kOutFull)), connected,
                          model.GetOutputRGBRange() == CVog4k::kOutputRangeAuto};
    s.outputProtocol = {Vog4kProtocolText(hdmi), connected,
                        model.GetOutputVideoMode() == CVog4k::kOutputModeAuto};
    const bool cropOn = ReadField(image, kOutCrop) != 0;
    s.output2kCenterCut = {OnOffText(cropOn), connected,
                           model.GetOutputVideo2K() == CVog4k::kOutput2KAuto};
    s.outputColorDither = OnOffText(model.GetOutputVideoDitherMode());

    // SDI input and channel group are two settings in the model but one entry in the label, so
    // they are first turned into a single index.
    const int audioIndex = GetInputAudioSDISrcVog4kDerivatives(model.GetInputAudioSDISource(),
                                                               model.GetInputAudioChannelSource());
    s.inputAudioSource = {Vog4kAudioSourceItem(audioIndex), true, false};
    s.outputAudioChannels = {QLatin1String(eightChannels ? "8 Channels" : "2 Channels"), connected,
                             model.GetOutputAudioChannels() == CVog4k::kOutputAudioAuto};

    s.sdiInputs = SdiInputBlocksVog4kDerivatives(
        links, source, linkMode, model.GetInputVideoSource() == CVog4k::kVideoSourceAuto,
        image[kLampReg]);

    s.imageConnect = {QLatin1String(connected ? "Connected" : "Disconnected"), connected, true};
    s.imageHdmiProtocol = s.outputProtocol;
    // Without a signal on input 1 the format and rate registers are not decoded, and the caption
    // reads "No Video" even while the HDMI side is connected.
    s.imageHdmiOutFormat = {
        present ? GetVideoOutFormatVog4kDerivatives(image, kOutFormatReg, kOutRateReg)
                : QStringLiteral("No Video"),
        connected, true};
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    // The range text above is filled in for every colour space, so this flag is what limits the
    // picture's range caption to RGB output (code 1).
    s.imageHdmiOutColorRangeVisible = outColor == kOutputRGB;
    s.imageDither = QStringLiteral("Dither:%1").arg(s.outputColorDither);
    s.imageHdmi2kCrop = QStringLiteral("Crop:%1").arg(OnOffText(cropOn));
    // HDMI or DVI and the channel count are read from the registers, while the audio input and
    // group are the model's settings.
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(hdmi, eightChannels, model.GetInputAudioSDISource(),
                                              model.GetInputAudioChannelSource()),
                             true, false};
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}
