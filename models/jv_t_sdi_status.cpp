// JV-T-SDI status display: its own labels beside the line's (vog_plus_line_status.h).
#include "jv_t_sdi_status.h"

#include "jv_t_sdi.h"

namespace {

// Its row: "No Video" untranslated; the input lamp faces right.
constexpr VogPlusLineStatusRow kJvTSdiRow{false, true};

// "Audio SDI1 Ch9-16": the SDI input and the channels of the chosen group that the output
// carries (eight or two); "Audio None" without the HDBaseT protocol.
QString AudioCaption(const VogPlusLineSignal& r, const CJvTSdi& model) {
    if (!r.protocol) {
        return QStringLiteral("Audio None");
    }
    return EmbeddedAudioCaption(model.GetInputAudioSDISource(), model.GetInputAudioChannelSource(),
                                r.eight);
}

} // namespace

JvTSdiStatus DecodeJvTSdiStatus(const RegisterImage& image, const CJvTSdi& model) {
    JvTSdiStatus s;
    const VogPlusLineSignal r = DecodeVogPlusLineStatus(s, image, model, kJvTSdiRow);
    const bool linkUp = r.output;
    s.outputColorDither = {r.dither, linkUp, false};
    s.imageHdBaseTProtocol = {!linkUp      ? QString()
                              : r.protocol ? QStringLiteral("HDBaseT")
                                           : QStringLiteral("---"),
                              linkUp, true};
    s.imageHdBaseTOutFormat = {r.outputFormat, linkUp, true};
    s.imageHdBaseTBitDepth = s.outputBitDepth;
    s.imageHdBaseTOutColorSpace = s.outputColorSpace;
    s.imageHdBaseTOutColorRange = s.outputColorRange;
    s.imageHdBaseT2kCrop = {QString("Crop:%1").arg(r.crop), linkUp, s.output2kCenterCut.automatic};
    s.imageHdBaseTOutAudioCh = {AudioCaption(r, model), linkUp, false};
    return s;
}
