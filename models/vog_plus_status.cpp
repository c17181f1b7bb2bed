// VOG-PLUS and VOG-FIBR status display: its own labels beside the line's
// (vog_plus_line_status.h).
#include "vog_plus_status.h"

#include "vog_plus.h"

namespace {

// Its row: "No Video" translated; the input lamp faces left.
constexpr VogPlusLineStatusRow kVogPlusRow{true, false};

// Indexed by register 35 bit 5. QT_TRANSLATE_NOOP only marks the texts for the translation files;
// the lookup is left to TrStatus at each decode, so a constant table can hold them.
const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};

} // namespace

QString VogPlusFpgaVersion(const RegisterImage& image) {
    using namespace vog_plus_line_registers;
    return QString("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
}

VogPlusStatus DecodeVogPlusStatus(const RegisterImage& image, const CVogPlus& model) {
    VogPlusStatus s;
    // The call fills the inherited part of s, the line's labels. It must stay ahead of the copies
    // below, which read outputBitDepth, outputColorSpace and outputColorRange.
    const VogPlusLineSignal r = DecodeVogPlusLineStatus(s, image, model, kVogPlusRow);
    const bool sink = r.output;
    s.outputProtocol = {TrStatus(kProtocolTexts[r.protocol ? 1 : 0]), sink,
                        model.GetOutputVideoMode() == CVogPlus::kOutputModeAuto};
    s.outputColorDither = r.dither;

    s.imageHdmiProtocol = s.outputProtocol;
    s.imageHdmiOutFormat = {r.outputFormat, sink, true};
    s.imageHdmiBitDepth = s.outputBitDepth;
    s.imageHdmiOutColorSpace = s.outputColorSpace;
    s.imageHdmiOutColorRange = s.outputColorRange;
    s.imageHdmi2kCrop = QString("Crop:%1").arg(r.crop);
    // Both flags are constants, so unlike the picture's other output labels this caption follows
    // neither the sink bit nor an Auto setting.
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(r.protocol, r.eight, model.GetInputAudioSDISource(),
                                              model.GetInputAudioChannelSource()),
                             true, false};
    s.fpgaVersion = VogPlusFpgaVersion(image);
    return s;
}
