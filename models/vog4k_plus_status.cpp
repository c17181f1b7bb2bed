// VOG-4K-P status display: register layout, the HDMI 2.0 notes and the dropped-feature test.
#include "vog4k_plus_status.h"

#include "line_rate.h"
#include "status_codes.h"
#include "video_format_names.h"
#include "vog4k_plus.h"
#include "vog4k_quad_registers.h"

namespace {

using M = CVog4kPlus;

using namespace vog4k_quad_registers;

// Status registers beside the line's (vog4k_quad_registers.h), bit 7 .. bit 0:
//   70        hdmi2  -  lineRate[6]               HDMI 2.0 signalling; the HDMI line rate
//   79        - -  sdi[2]  - - -  group           the SDI input and channel group heard
constexpr BitField kLineRate{70, 0, 6};
// The initialiser gives register, lowest bit and width, so this takes bit 7 of register 70 and
// leaves bits 5 to 0 to the line rate.
constexpr BitField kHdmi20{70, 7, 1};
constexpr BitField kAudioGroup{79, 0, 1};
// With register 79 at 0x21 this field reads 2 and kAudioGroup reads 1, which the audio labels show
// as "SDI 3" and "9-16".
constexpr BitField kAudioSdi{79, 4, 2};

// What the output gave up against the input in use: a lower frame rate, a bit depth short of
// a fixed request; one per line.
StatusText DroppedText(const RegisterImage& image, const SdiInputLinks& links, unsigned source,
                       int depthRequest) {
    // The index selects both the entry in links and the input's group of four registers, so
    // presence and rate are taken from the same input.
    const int inUse = SdiReferenceLink(SdiReference::kLinkInUse, source);
    // The rate code sits in the low four bits of the input's first register; for index 2 that is
    // register 48 + 4 * 2 = 56.
    const int inputRate = FrameRateMilliHz(image[kInputBase + 4 * inUse] & 0x0F);
    const int outputRate = FrameRateMilliHz(ReadField(image, kOutRate));
    QStringList dropped;
    // A rate of 0 stands for a code without a rate, so both must be known before they are
    // compared. An input at 60000 with an output at 30000 counts as a drop, and so does 59940
    // against 60000.
    if (links[inUse].present && inputRate != 0 && outputRate != 0 && outputRate < inputRate)
        dropped << QStringLiteral("Frame Rate");
    // The setting counts from 1 because 0 is Auto, while the register code counts from 0: a
    // request for 12 bits is 3 and matches code 2. Auto asks for no particular depth, so it is
    // left out.
    if (depthRequest != M::kOutputBitDepthAuto &&
        unsigned(depthRequest - 1) != ReadField(image, kOutDepth))
        dropped << QStringLiteral("Bit Depth");
    return {dropped.join(QLatin1Char('\n')), dropped.isEmpty(), true};
}

} // namespace

// The codes are not in order of speed (8 gives 50000, 3 gives 30000), so rates have to be compared
// through this table and not by code. Whole millihertz keep 59.94 and 60 Hz apart in integers.
int FrameRateMilliHz(unsigned code) {
    static const int kRates[] = {0, 60000, 59940, 30000, 29970, 25000, 24000, 23976, 50000};
    // A four-bit field can also hold 9 to 15, which lie past the end of the table and give 0, as
    // code 0 does.
    return code < sizeof kRates / sizeof kRates[0] ? kRates[code] : 0;
}

Vog4kPlusStatus DecodeVog4kPlusStatus(const RegisterImage& image, const CVog4kPlus& model) {
    const SdiInputLinks links = DecodeSdiInputLinksVog4kDerivatives(image, kInputBase);
    bool anyLocked = false;
    bool anyLevelB = false;
    // One present input out of the four is enough to mark the input labels as locked, and one
    // level B input is enough to show the link mode.
    for (const SdiInputLink& link : links) {
        anyLocked = anyLocked || link.present;
        anyLevelB = anyLevelB || link.levelB;
    }
    const bool connected = ReadField(image, kOutConnected) != 0;
    const unsigned source = ReadField(image, kSource);
    const unsigned linkMode = ReadField(image, kLinkMode);
    const unsigned outColor = ReadField(image, kOutColor);
    const bool hdmi = ReadField(image, kOutHdmi) != 0;
    const bool eightChannels = ReadField(image, kOut8Channels) != 0;
    const int depthRequest = model.GetOutputBitDepth();
    const unsigned outDepth = ReadField(image, kOutDepth);

    Vog4kPlusStatus s;
    // In the labels tied to a setting, the text is what the converter reports and the last member
    // tells whether the setting leaves the choice to it.
    s.inputVideoSource = {Vog4kSourceText(source), anyLocked,
                          model.GetInputVideoSource() == M::kVideoSourceAuto};
    s.inputColorSpace = {Vog4kColorSpaceText(ReadField(image, kInColor)), anyLocked,
                         model.GetInputColor() == M::kInputColorAuto};
    s.inputBitDepth = {Vog4kBitDepthText(ReadField(image, kInDepth)), anyLocked,
                       model.GetInputBitDepth() == M::kInputBitDepthAuto};
    // The converter does not report the range it detects.
    s.inputRGBRange = {TrStatus("---"), true, false};
    s.input3gbMode = {anyLevelB ? Vog4kLinkModeText(linkMode) : TrStatus("---"), anyLocked,
                      model.GetInputLinkMode() == M::kLinkModeAuto};
    s.inputVideoFormat = {Vog4kScanText(ReadField(image, kInScan)), anyLocked,
                          model.GetInputVideoFormat() == M::kInputFormatAuto};
    s.inputMapping = {IsSource4kVog4kDerivatives(source)
                          ? TrStatus(ReadField(image, kIn2SI) ? "2SI" : "Quadrant")
                          : TrStatus("---"),
                      anyLocked, model.GetInputMapping() == M::kMappingAuto};

    s.outputColorSpace = {OutColorText(outColor), connected,
                          model.GetOutputVideoFormat() == M::kOutputFormatAuto};
    s.outputUHDFrameSpec = {QLatin1String(ReadField(image, kHdmi20) ? "HDMI 2.0\n18 Gbps Max"
                                                                    : "HDMI 1.4\n10.2 Gbps Max"),
                            connected, model.GetOutputUHDFrameSpec() == M::kUHDFrameSpecAuto};
    // The last member is also true when a fixed request was not met: a request of 12 bits (3 - 1 =
    // 2) against an output code of 1 sets it, a matching code 2 clears it.
    s.outputBitDepth = {Vog4kBitDepthText(outDepth), connected,
                        depthRequest == M::kOutputBitDepthAuto ||
                            unsigned(depthRequest - 1) != outDepth};
    s.outputWhatDropped = DroppedText(image, links, source, depthRequest);
    // The range bit is put into words for RGB output alone; the other colour spaces show dashes.
    s.outputColorRange = {outColor == kOutputRGB ? Vog4kRangeText(ReadField(image, kOutFull))
                                                 : TrStatus("---"),
                          connected, model.GetOutputRGBRange() == M::kOutputRangeAuto};
    s.outputProtocol = {Vog4kProtocolText(hdmi), connected,
                        model.GetOutputVideoMode() == M::kOutputModeAuto};
    const bool cropOn = ReadField(image, kOutCrop) != 0;
    s.output2kCenterCut = {OnOffText(cropOn), connected,
                           model.GetOutputVideo2K() == M::kOutput2KAuto};

    // Input and group come from register 79 and not from the model, so the labels follow what the
    // converter reports. The field counts from 0, hence the + 1 in the text.
    const int audioSdi = int(ReadField(image, kAudioSdi));
    const int audioGroup = int(ReadField(image, kAudioGroup));
    s.inputAudioSource = {QStringLiteral("SDI %1").arg(audioSdi + 1), true, false};
    s.inputAudioChannel = {TrStatus(audioGroup ? "9-16" : "Ch 1-8"), true, false};
    s.outputAudioChannels = {QLatin1String(eightChannels ? "8 Channels" : "2 Channels"), connected,
                             model.GetOutputAudioChannels() == M::kOutputAudioAuto};

    s.sdiInputs = SdiInputBlocksVog4kDerivatives(links, source, linkMode,
                                                 model.GetInputVideoSource() == M::kVideoSourceAuto,
                                                 image[kLampReg], SdiReference::kLinkInUse);

    s.imageConnect = {QLatin1String(connected ? "Connected" : "Disconnected"), connected, true};
    // The picture repeats labels of the output tab, so those have to be filled in before these
    // copies are made.
    s.imageHdmiProtocol = s.outputProtocol;
    s.imageHdmiOutFormat = {
        anyLocked ? GetVideoOutFormatVog4kDerivatives(image, kOutFormatReg, kOutRateReg)
                  : QStringLiteral("No Video"),
        connected, true};
    // This takes the tab's text but not its last member: here a fixed request that was not met
    // does not count as automatic.
    s.imageHdmiBitDepth = {s.outputBitDepth.text, connected,
                           depthRequest == M::kOutputBitDepthAuto};
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    s.imageHdmiOutColorRangeVisible = outColor == kOutputRGB;
    s.imageHdmi2kCrop = QStringLiteral("Crop:%1").arg(OnOffText(cropOn));
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(hdmi, eightChannels, audioSdi, audioGroup), connected,
                             false};
    s.hdmiLineRate = HdmiLineRateText(ReadField(image, kLineRate));
    s.hdrEnableIndex = model.GetHdrMode() ? 1 : 0;
    s.eotfIndex = model.GetEotfStatus();
    return s;
}
