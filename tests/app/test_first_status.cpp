// What every panel shows at the first good status read of a connection, over all 36 models, each
// with an input it measures and with none: each status label the model's status display sets
// shows the text and colour its status decoder gives for those registers (a form's sample text
// left standing fails), the controls taken away without an input are disabled, and in the first
// 30 s after the connection nothing but the panel's own first-refresh writes reaches the
// converter. The 30 s pass on a clock of the test's: every timer of the window due in them times
// out in its turn.
#include "drawn_picture.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "panel_registry.h"
#include "panel_rig.h"
#include "protocol_codes.h"
#include "status_poller.h"

#include "embedder12g.h"
#include "embedder12g_status.h"
#include "embedder3g.h"
#include "embedder3g_status.h"
#include "embedder_status.h"
#include "jv_t_sdi.h"
#include "jv_t_sdi_status.h"
#include "kavelo.h"
#include "kavelo_status.h"
#include "mird_rx_sdi.h"
#include "mird_rx_sdi_status.h"
#include "pavor.h"
#include "pavor_status.h"
#include "pyx12g.h"
#include "pyx12g_status.h"
#include "pyx4k.h"
#include "pyx4k_status.h"
#include "pyx_plus.h"
#include "pyx_plus_status.h"
#include "q6_status.h"
#include "q6analog.h"
#include "q6digital.h"
#include "quenna.h"
#include "quenna_status.h"
#include "qum.h"
#include "qum_status.h"
#include "roi_status.h"
#include "tovo_core.h"
#include "tovo_display.h"
#include "tyv_dp_status.h"
#include "tyv_hdmi_status.h"
#include "tyv_sdi.h"
#include "tyv_sdi_status.h"
#include "vog.h"
#include "vog12g.h"
#include "vog12g_status.h"
#include "vog3d.h"
#include "vog3d_status.h"
#include "vog4k.h"
#include "vog4k_plus.h"
#include "vog4k_plus_status.h"
#include "vog4k_status.h"
#include "vog_plus.h"
#include "vog_plus_status.h"
#include "vog_status.h"
#include "wem.h"
#include "wem_status.h"
#include "zun_status.h"

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include <climits>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

// What a label (or a check box whose text is a status) shows: its text, a ":/" picture for a
// lamp, and its style sheet where the status colours it (empty: its colour is the form's).
struct Shown {
    QString text;
    QString style;
};
// The labels a status sets, by object name.
using Expected = QMap<QString, Shown>;

// The style sheet of a status colour: black unless automatic, then blue when ok, dark red when
// not.
QString Sheet(const StatusText& t) {
    return QString::fromLatin1(!t.automatic ? kBlack : t.ok ? kBlue : kDarkRed);
}
Shown Coloured(const StatusText& t) {
    return {t.text, Sheet(t)};
}
Shown Coloured(const QString& text, bool ok, bool automatic) {
    return Coloured(StatusText{text, ok, automatic});
}

// A label and the field of a decoded status it shows: a coloured text, a plain one (a lamp's
// picture is a plain ":/" path) or what a function of the status gives.
template <class S>
struct Field {
    Field(const char* name, StatusText S::*text)
        : label(name)
        , shown([text](const S& s) { return Coloured(s.*text); }) {}
    Field(const char* name, QString S::*text)
        : label(name)
        , shown([text](const S& s) {
            return Shown{s.*text, {}};
        }) {}
    Field(const char* name, std::function<Shown(const S&)> f)
        : label(name)
        , shown(std::move(f)) {}
    const char* label;
    std::function<Shown(const S&)> shown;
};

template <class S>
Expected Labels(const S& s, std::initializer_list<Field<S>> fields) {
    Expected expected;
    // An empty plain text is a lamp left as it was, or a caption the status leaves alone.
    for (const Field<S>& field : fields) {
        const Shown shown = field.shown(s);
        if (!shown.text.isEmpty() || !shown.style.isEmpty())
            expected[field.label] = shown;
    }
    return expected;
}

// The model copy the window shows, as its class.
template <class M>
const M& ModelAs(const CConfigBlockIF& model) {
    return dynamic_cast<const M&>(model);
}

// What the page shows of one widget.
struct Seen {
    QString text;
    QString style;
    QImage picture;
    bool enabled = false;
};

// Register bytes at addresses from 0: (address, byte).
using Bytes = QVector<QPair<int, int>>;

// One model: its shipped example, the status registers of an input it measures and of none
// (over the example's registers), what its decoder says its labels show, the controls it takes
// away without an input, and the writes its first refresh may make.
struct Model {
    int type;
    const char* example;
    Bytes input;
    Bytes none;
    // The labels as the decoder gives them for the registers and the model copy shown; page:
    // the panel's page, for what the decoder takes from a control (a check box's state).
    Expected (*expect)(const RegisterImage& image, const CConfigBlockIF& model,
                       const QWidget& page);
    QStringList inputControls = {};
    // The writes its first refresh (and what that refresh sets going) may make: "block" (the
    // configuration block), "poke A N" (N registers from A written directly).
    QStringList firstWrites = {};
};

// Registers first to last, all 0.
Bytes Zeros(int first, int last) {
    Bytes bytes;
    for (int address = first; address <= last; ++address)
        bytes.append({address, 0});
    return bytes;
}

// --- The region converters ---

// The region converters' input labels: the input text while connected (or why it is not
// shown), the region and size beside it, the input's audio.
struct RegionInput {
    bool connected;
    QString text; // the input text, or "Sync mode", "Exceeds max rate"
    bool ok;      // the input text is the input's
};
void AddRegionInput(Expected& e, const RegionInput& in, const char* enabled, const char* size,
                    const char* roi) {
    e[enabled] = Coloured(in.connected ? in.text : QStringLiteral("Disconnected"), in.ok, true);
    // While connected the size and the region follow the input and the region logic: only
    // their colour is the status's.
    e[size] = Coloured(in.connected ? QString() : QStringLiteral("0x0"), in.connected, true);
    e[roi] = Coloured(in.connected ? QString() : QStringLiteral("Sel: 0x0"), in.connected, true);
}

// The genlock labels every region converter shows alike.
template <class S>
void AddGenlock(Expected& e, const S& s) {
    e["mImageGenlockFormatLabel"] = Coloured(s.imageGenlockFormat);
    e["mOutGenlockComboBoxStatusLabel"] = Coloured(s.outGenlockStatus);
    e["mImageSdiOutGenLock"] = Coloured(s.imageSdiOutGenLock);
}

Expected ZunExpected(const RegisterImage& image, const CConfigBlockIF&, const QWidget&) {
    const ZunStatus s = DecodeZunStatus(image);
    Expected e;
    AddRegionInput(e, {s.inputConnected, s.inputText, s.inputConnected}, "mImageDviInEnabledLabel",
                   "mImageDviInSizeLabel", "mImageDviInRoiLabel");
    e["mImageDviInAudioLabel"] = Coloured(s.imageDviInAudio.text, s.inputConnected, true);
    e["mImageDviOutEnabledLabel"] = Coloured(s.imageDviOutEnabled);
    AddGenlock(e, s);
    return e;
}

// The TYV-HDMI and TYV-DVI: one decoder, the input kind in the labels' names.
Expected TyvHdmiLabels(const TyvHdmiStatus& s, const char* kind) {
    const QString stem = QStringLiteral("mImage%1In").arg(kind);
    Expected e;
    const QString text = s.syncMode      ? QStringLiteral("Sync mode")
                         : s.exceedsRate ? QStringLiteral("Exceeds max rate")
                                         : s.inputText;
    AddRegionInput(e, {s.inputConnected, text, s.inputConnected && !s.syncMode && !s.exceedsRate},
                   qPrintable(stem + "EnabledLabel"), qPrintable(stem + "SizeLabel"),
                   qPrintable(stem + "RoiLabel"));
    e[stem + "AudioLabel"] = Coloured(s.imageHdmiInAudio.text, s.inputConnected, true);
    e[QStringLiteral("mImage%1OutEnabledLabel").arg(kind)] = Coloured(s.imageHdmiOutEnabled);
    AddGenlock(e, s);
    return e;
}
Expected TyvHdmiExpected(const RegisterImage& image, const CConfigBlockIF&, const QWidget&) {
    return TyvHdmiLabels(DecodeTyvHdmiStatus(image), "Hdmi");
}
Expected TyvDviExpected(const RegisterImage& image, const CConfigBlockIF&, const QWidget&) {
    return TyvHdmiLabels(DecodeTyvDviStatus(image), "Dvi");
}

Expected TyvDpExpected(const RegisterImage& image, const CConfigBlockIF&, const QWidget&) {
    const TyvDpStatus s = DecodeTyvDpStatus(image);
    Expected e;
    const QString text = s.syncMode       ? QStringLiteral("Sync mode")
                         : s.clockTooHigh ? QStringLiteral("Exceeds max rate")
                                          : s.inputText;
    AddRegionInput(e, {s.inputConnected, text, s.inputConnected && !s.syncMode && !s.clockTooHigh},
                   "mImageDviInEnabledLabel", "mImageDviInSizeLabel", "mImageDviInRoiLabel");
    e["mImageDviInAudioLabel"] = Coloured(s.imageDviInAudio.text, s.inputConnected, true);
    e["mImageDviOutEnabledLabel"] = Coloured(s.imageDviOutEnabled);
    AddGenlock(e, s);
    return e;
}

Expected TyvSdiExpected(const RegisterImage& image, const CConfigBlockIF& model,
                        const QWidget& page) {
    const auto& m = ModelAs<CTyvSdi>(model);
    TyvSdiOrientation o;
    o.procLimit = m.IsProcLimitExceeded();
    o.rotation = m.GetRotation();
    o.frameDelay = m.GetFrameDelay();
    o.hFlip = m.GetHorizontalFlip();
    o.vFlip = m.GetVerticalFlip();
    o.frameDelayChecked = page.findChild<QAbstractButton*>("mFrameDelayCheckBox")->isChecked();
    const TyvSdiStatus s = DecodeTyvSdiStatus(image, o);
    Expected e = Labels(s, {
                               {"mImageHdmiInEnabledLabel", &TyvSdiStatus::imageInEnabled},
                               {"mImageProcessingLimitLabel", &TyvSdiStatus::processingLimit},
                               {"mImageProcessingLimitLabel_2", &TyvSdiStatus::processingLimit2},
                               {"mRotationComboBoxStatusLabel", &TyvSdiStatus::rotation},
                               {"mFrameDelayCheckBox", &TyvSdiStatus::frameDelayBox},
                               {"mHorizontalFlipCheckBox", &TyvSdiStatus::hFlipBox},
                               {"mVerticalFlipCheckBox", &TyvSdiStatus::vFlipBox},
                               {"mImageFrameDelayLabel", &TyvSdiStatus::imageFrameDelay},
                           });
    // While connected the region label's text follows the region logic: only its colour is
    // the status's.
    const StatusText roi = s.imageInRoi;
    e["mImageHdmiInRoiLabel"] = Coloured(s.inputConnected ? QString() : roi.text, roi.ok, true);
    AddGenlock(e, s);
    return e;
}

// --- The other models ---

Expected Vog3dExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = Vog3dStatus;
    // The icons' places are not looked at here.
    const S s = DecodeVog3dStatus(image, ModelAs<CVog3d>(model), QRect(), QRect());
    return Labels(
        s, {
               {"mVideoSdiInSelectStatusLabel", &S::videoSdiInSelectStatus},
               {"mVideoLeftFlipStatusLabel", &S::videoLeftFlipStatus},
               {"mVideoRightFlipStatusLabel", &S::videoRightFlipStatus},
               {"mVideo3dModeStatusLabel", &S::video3dModeStatus},
               {"mVideoHdmiProtocolStatusLabel", &S::videoHdmiProtocolStatus},
               {"mVideoHdmiColorSpaceStatusLabel", &S::videoHdmiColorSpaceStatus},
               {"mVideoHdmiColorRangeStatusLabel", &S::videoHdmiColorRangeStatus},
               {"mAudioAnalogStatusLabel", &S::audioAnalogStatus},
               {"mAudioSelectStatusLabel", &S::audioSelectStatus},
               {"mImageSdiIn1IconLabel", &S::imageSdiIn1Icon},
               {"mImageSdiIn2IconLabel", &S::imageSdiIn2Icon},
               {"mImageSdiIn1TransLabel", &S::imageSdiIn1Trans},
               {"mImageSdiIn2TransLabel", &S::imageSdiIn2Trans},
               {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
               {"mImageSdiIn2FormatLabel", &S::imageSdiIn2Format},
               {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
               {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
               {"mImageHdmiOutProtocolLabel", &S::imageHdmiOutProtocol},
               {"mImageHdmiOutSelectLabel", [](const S& t) { return Coloured(t.hdmiOut.select); }},
               {"mImageSdiOutSelectLabel", [](const S& t) { return Coloured(t.sdiOut.select); }},
               {"mImageHdmiOutIconLabel",
                [](const S& t) {
                    return Shown{t.hdmiOut.icon, {}};
                }},
               {"mImageSdiOutIconLabel",
                [](const S& t) {
                    return Shown{t.sdiOut.icon, {}};
                }},
               {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
               {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
               {"mImageHdmiOutAudioChannelsLabel", &S::imageHdmiOutAudioChannels},
               {"mImageAudioLeftStatusLabel", &S::imageAudioLeftStatus},
               {"mImageAudioRightStatusLabel", &S::imageAudioRightStatus},
               {"mImageLedIconLabel", &S::ledIcon},
           });
}

Expected WemLabels(const WemStatus& s) {
    using S = WemStatus;
    return Labels(s, {
                         {"mVideoColorSpaceStatusLabel", &S::videoColorSpace},
                         {"mVideoDeepColorStatusLabel", &S::videoDeepColor},
                         {"mVideoColorRangeStatusLabel", &S::videoColorRange},
                         {"mVideoScalingStatusLabel", &S::videoScaling},
                         {"mVideoSDFormatStatusLabel", &S::videoSDFormat},
                         {"mVideoStandardStatusLabel", &S::videoStandard},
                         {"mVideoFrameRateStatusLabel", &S::videoFrameRate},
                         {"mVideoProtocolStatusLabel", &S::videoProtocol},
                         {"mVideoHdmiChannelStatusLabel", &S::videoHdmiChannel},
                         {"mVideoAnalogChannelStatusLabel", &S::videoAnalogChannel},
                         {"mImageSdiInFormatLabel", &S::imageSdiInFormat},
                         {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                         {"mImageDviOutStandardLabel", &S::imageDviOutStandard},
                         {"mImageDviOutRateLabel", &S::imageDviOutRate},
                         {"mImageDviOutColorSpaceLabel", &S::imageDviOutColorSpace},
                         {"mImageDviOutColorRangeLabel", &S::imageDviOutColorRange},
                         {"mImageDviOutProtocolLabel", &S::imageDviOutProtocol},
                         {"mImageHdmiGeometryLabel", &S::imageHdmiGeometry},
                         {"mImageHdmiScaleLabel", &S::imageHdmiScale},
                         {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                         {"mImageAudioLeftStatusLabel", &S::imageAudioLeftStatus},
                         {"mImageAudioRightStatusLabel", &S::imageAudioRightStatus},
                         {"mImageLedIconLabel", &S::ledIcon},
                     });
}
template <class M>
Expected WemExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    return WemLabels(DecodeWemStatus(image, ModelAs<M>(model)));
}

Expected QumExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = QumStatus;
    return Labels(DecodeQumStatus(image, ModelAs<CQumBlock>(model)),
                  {
                      {"mVideoOutputFormatStatusLabel", &S::videoOutputFormat},
                      {"mVideoGenlockModeStatusLabel", &S::videoGenlockMode},
                      {"mVideoUpConvertStatusLabel", &S::videoUpConvert},
                      {"mVideoDownConvertStatusLabel", &S::videoDownConvert},
                      {"mVideoAspectConvertStatusLabel", &S::videoAspectConvert},
                      {"mVideoLossOfInputStatusLabel", &S::videoLossOfInput},
                      {"mVideoHdmiProtocolStatusLabel", &S::videoHdmiProtocol},
                      {"mVideoHdmiColorSpaceStatusLabel", &S::videoHdmiColorSpace},
                      {"mVideoHdmiColorRangeStatusLabel", &S::videoHdmiColorRange},
                      {"mAudioSelectStatusLabel", &S::audioSelect},
                      {"mAudioAnalogStatusLabel", &S::audioAnalog},
                      {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                      {"mImageRefInFormatLabel", &S::imageRefInFormat},
                      {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                      {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                      {"mImageHdmiOutProtocolLabel", &S::imageHdmiOutProtocol},
                      {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                      {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                      {"mImageHdmiOutAudioChannelsLabel", &S::imageHdmiOutAudioChannels},
                      {"mImageAudioLeftStatusLabel", &S::imageAudioLeftStatus},
                      {"mImageAudioRightStatusLabel", &S::imageAudioRightStatus},
                      {"mImageVidOutStatusLabel", &S::imageVidOutStatus},
                      {"mImageLedIconLabel", &S::ledIcon},
                  });
}

Expected KaveloExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = KaveloStatus;
    return Labels(DecodeKaveloStatus(image, ModelAs<CKavelo>(model)),
                  {
                      {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                      {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                      {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                      {"mHdmiOutputBitDepthStatusLabel", &S::hdmiOutputBitDepth},
                      {"mHdmiOutputRangeStatusLabel", &S::hdmiOutputRange},
                      {"mHdmiOutputProtocolStatusLabel", &S::hdmiOutputProtocol},
                      {"mHdmiOutput2kCenterCutStatusLabel", &S::hdmiOutput2kCenterCut},
                      {"mSDIOutputRangeStatusLabel", &S::sdiOutputRange},
                      {"mSDIOutputPsFModeStatusLabel", &S::sdiOutputPsFMode},
                      {"mSDIOutputPassThroughStatusLabel", &S::sdiOutputPassThrough},
                      {"mSDIOutput3GLevelBStatusLabel", &S::sdiOutput3GLevelB},
                      {"mOutputAudioChannelsStatusLabel", &S::outputAudioChannels},
                      {"mLutColorRangeStatusLabel", &S::lutColorRange},
                      {"mImageSdiIn1EnabledLabel", &S::imageSdiIn1Enabled},
                      {"mImageSdiIn2EnabledLabel", &S::imageSdiIn2Enabled},
                      {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                      {"mImageSdiIn2FormatLabel", &S::imageSdiIn2Format},
                      {"mImageLed1IconLabel", &S::ledIcon},
                      {"mImageConnectLabel", &S::imageConnect},
                      {"mImageHdmiProtocolLabel", &S::imageHdmiProtocol},
                      {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                      {"mImageHdmiBitDepthLabel", &S::imageHdmiBitDepth},
                      {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                      {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                      {"mImageHdmi2kCropLabel", &S::imageHdmi2kCrop},
                      {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                      {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                  });
}

// The picture's four SDI input blocks of the quad-link inputs.
template <class S>
void AddSdiInputs(Expected& e, const S& s) {
    for (int n = 0; n < 4; ++n) {
        const QString stem = QStringLiteral("mImageSdiIn%1").arg(n + 1);
        e[stem + "EnabledLabel"] = Coloured(s.sdiInputs.enabled[n]);
        e[stem + "FormatLabel"] = Coloured(s.sdiInputs.format[n]);
        e[QStringLiteral("mImageLed%1IconLabel").arg(n + 1)] = {s.sdiInputs.lamp[n], {}};
    }
}

// The labels of the VOG-4K family's quad-link inputs (the VOG-4K, VOG-4K-P and PAVOR), which
// every member's status names alike.
template <class S>
Expected Vog4kFamilyLabels(const S& s) {
    Expected e = Labels(s, {
                               {"mInputVideoSourceStatusLabel", &S::inputVideoSource},
                               {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                               {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                               {"mInputRGBRangeStatusLabel", &S::inputRGBRange},
                               {"mInput3gbModeStatusLabel", &S::input3gbMode},
                               {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                               {"mInputMappingStatusLabel", &S::inputMapping},
                               {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                               {"mOutputBitDepthStatusLabel", &S::outputBitDepth},
                               {"mOutputColorRangeStatusLabel", &S::outputColorRange},
                               {"mOutputProtocolStatusLabel", &S::outputProtocol},
                               {"mInputAudioSourceStatusLabel", &S::inputAudioSource},
                               {"mOutputAudioChannelsStatusLabel", &S::outputAudioChannels},
                               {"mImageHdmiProtocolLabel", &S::imageHdmiProtocol},
                               {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                               {"mImageHdmiBitDepthLabel", &S::imageHdmiBitDepth},
                               {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                               {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                               {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                           });
    AddSdiInputs(e, s);
    return e;
}

Expected PavorExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = PavorStatus;
    const S s = DecodePavorStatus(image, ModelAs<Cpavor>(model));
    Expected e = Vog4kFamilyLabels(s);
    e.insert(Labels(s, {
                           {"mOutput4kConvertStatusLabel", &S::output4kConvert},
                           {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                           {"mOutputEdgeFilteringStatusLabel", &S::outputEdgeFiltering},
                           {"mOutputSdiPassthroughStatusLabel", &S::outputSdiPassthrough},
                           {"mOutputSdi3GModeStatusLabel", &S::outputSdi3GMode},
                           {"mOutputP2IStatusLabel", &S::outputP2I},
                           {"mOutputColorDitherStatusLabel", &S::outputColorDither},
                           {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                           {"mImageSdiOutColorSpaceLabel", &S::imageSdiOutColorSpace},
                           {"mImageSdiOutAudioChLabel", &S::imageSdiOutAudioCh},
                       }));
    return e;
}

Expected QuennaExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = QuennaStatus;
    return Labels(DecodeQuennaStatus(image, ModelAs<CQuenna>(model)),
                  {
                      {"mVideoDownconvertStatusLabel", &S::downconvert},
                      {"mVideoAspectConvertStatusLabel", &S::aspectConvert},
                      {"mVideoFocusStatusLabel", &S::focus},
                      {"mVideoGraticuleStatusLabel", &S::graticule},
                      {"mOutputFormatModeStatusLabel", &S::analogFormat},
                      {"mOutputColorSpaceModeStatusLabel", &S::colorSpace},
                      {"mOutputPedestalModeStatusLabel", &S::pedestal},
                      {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                      {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                      {"mImageHdSdiOutFormatLabel", &S::imageHdSdiOutFormat},
                      {"mImageYGOutputStatusLabel", &S::imageYGOutput},
                      {"mImagePbBOutputStatusLabel", &S::imagePbBOutput},
                      {"mImagePrROutputStatusLabel", &S::imagePrROutput},
                      {"mImageAnalogOutFormatLabel", &S::imageAnalogOutFormat},
                      {"mImageAnalogOutCmpstFormatLabel", &S::imageAnalogOutCmpstFormat},
                      {"mImageAnalogOutColorSpaceLabel", &S::imageAnalogOutColorSpace},
                      {"mImageLedIconLabel", &S::ledIcon},
                  });
}

Expected Vog12GExpected(const RegisterImage& image, const CConfigBlockIF& model,
                        const QWidget& page) {
    using S = Vog12GStatus;
    Vog12GRequest request;
    request.analogPair = ModelAs<CVog12G>(model).GetOutputAnalogAudChnls();
    request.autoSwitchOver =
        page.findChild<QComboBox*>("mInputVideoSourceComboBox")->currentIndex() == 0;
    return Labels(DecodeVog12GStatus(image, request),
                  {
                      {"mInSDIFormatStatusLabel", &S::inSdiFormat},
                      {"mInSDIRateLevelStatusLabel", &S::inSdiRateLevel},
                      {"mInSFPFormatStatusLabel", &S::inSfpFormat},
                      {"mInSFPRateLevelStatusLabel", &S::inSfpRateLevel},
                      {"mInputImgSourceStatusLabel", &S::inputImgSource},
                      {"mImageLockLight1", &S::sdiLamp},
                      {"mImageLockLight2", &S::sfpLamp},
                      {"mInputVideoSourceStatusLabel", &S::inputVideoSource},
                      {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                      {"mInputRGBRangeStatusLabel", &S::inputRGBRange},
                      {"mInput3gbModeStatusLabel", &S::input3gbMode},
                      {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                      {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                      {"mInputSwitchOverStatusLabel", &S::inputSwitchOver},
                      {"mInputAudioSourceStatusLabel", &S::inputAudioSource},
                      {"mOutputAudioChannelsStatusLabel", &S::outputAudioChannels},
                      {"mAnalogAudioChannelsStatusLabel", &S::analogAudioChannels},
                      {"mImageConnectLabel", &S::imageConnect},
                      {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                      {"mImageHdmiProtocolLabel", &S::imageHdmiProtocol},
                      {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                      {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                      {"mImageHdmi2kCropLabel", &S::imageHdmi2kCrop},
                      {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                      {"mOutputProtocolStatusLabel", &S::outputProtocol},
                      {"mOutputColorRangeStatusLabel", &S::outputColorRange},
                      {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                      {"mOutputBitDepthStatusLabel", &S::outputBitDepth},
                      {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                      {"mOutputColorimetryStatusLabel", &S::outputColorimetry},
                      {"mOutputHdrStatusLabel", &S::outputHdr},
                  });
}

// The picture's four SDI outputs of the HDMI to quad-link converters.
template <class S>
void AddSdiOutputs(Expected& e, const S& s) {
    for (int n = 0; n < 4; ++n) {
        e[QStringLiteral("mImageSdiOut%1FormatLabel").arg(n + 1)] =
            Coloured(s.imageSdiOutFormat[n]);
        e[QStringLiteral("mImageSdiOut%1ColorSpaceLabel").arg(n + 1)] =
            Coloured(s.imageSdiOutColorSpace[n]);
    }
}

Expected Pyx4kExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = Pyx4kStatus;
    const auto& m = ModelAs<CPyx4k>(model);
    const S s = DescribePyx4kStatus(m.ParseHardwareStatusRegisters(image), m);
    Expected e = Labels(s, {
                               {"mImageLedIconLabel", &S::ledIcon},
                               {"mImageHdmiInProtocolLabel", &S::imageHdmiInProtocol},
                               {"mImageHdmiInFormatLabel", &S::imageHdmiInFormat},
                               {"mImageHdmiInColorSpaceLabel", &S::imageHdmiInColorSpace},
                               {"mImageHdmiInBitDepthLabel", &S::imageHdmiInBitDepth},
                               {"mImagePcmAudioStatusLabel", &S::imagePcmAudioStatus},
                               {"mInputRGBRangeStatusLabel", &S::inputRGBRange},
                               {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                               {"mOutputRGBRangeStatusLabel", &S::outputRGBRange},
                               {"mOutput3GSDIModeStatusLabel", &S::output3GSDIMode},
                               {"mOutputEnablePtoPsFStatusLabel", &S::outputEnablePtoPsF},
                               {"mOutputDaFunctionStatusLabel", &S::outputDaFunction},
                               {"mOutputLFRStatusLabel", &S::outputLFR},
                               {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                               {"mOutputMappingStatusLabel", &S::outputMapping},
                               {"mHdrStatusStatTag", &S::hdrStatus},
                               {"mExtColorStatTag", &S::extColorStatus},
                               {"mEotfStatTag", &S::eotfStatus},
                           });
    AddSdiOutputs(e, s);
    return e;
}

Expected Pyx12GExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = Pyx12GStatus;
    const auto& m = ModelAs<CPyx12G>(model);
    return Labels(DescribePyx12GStatus(m.ParseHardwareStatusRegisters(image), m, false),
                  {
                      {"mImageLockLight", &S::lockLamp},
                      {"mImageHdmiInProtocolLabel", &S::imageHdmiInProtocol},
                      {"mInputEDIDStatusLabel", &S::inputEDID},
                      {"mInputEDIDAudioStatusLabel", &S::inputEDIDAudio},
                      {"mImageHdmiInFormatLabel", &S::imageHdmiInFormat},
                      {"mImageHdmiInColorSpaceLabel", &S::imageHdmiInColorSpace},
                      {"mImageHdmiInBitDepthLabel", &S::imageHdmiInBitDepth},
                      {"mImageHdmiInColorRangeLabel", &S::imageHdmiInColorRange},
                      {"mInputRGBRangeStatusLabel", &S::inputRGBRange},
                      {"mOutSDI1FormatStatusLabel", &S::outSDI1Format},
                      {"mOutSDI1RateLevelStatusLabel", &S::outSDI1RateLevel},
                      {"mOutSDI2FormatStatusLabel", &S::outSDI2Format},
                      {"mOutSDI2RateLevelStatusLabel", &S::outSDI2RateLevel},
                      {"mOutSFP1FormatStatusLabel", &S::outSFP1Format},
                      {"mOutSFP1RateLevelStatusLabel", &S::outSFP1RateLevel},
                      {"mOutSFP2FormatStatusLabel", &S::outSFP2Format},
                      {"mOutSFP2RateLevelStatusLabel", &S::outSFP2RateLevel},
                      {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                      {"mOutputRGBRangeStatusLabel", &S::outputRGBRange},
                      {"mOutputPtoPsFStatusLabel", &S::outputPtoPsF},
                      {"mOutput3GSDIModeStatusLabel", &S::output3GSDIMode},
                      {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                      {"mImagePcmAudioStatusLabel", &S::imagePcmAudioStatus},
                      {"mHdrStatusStatTag", &S::hdrStatus},
                      {"mExtColorStatTag", &S::extColorStatus},
                      {"mEotfStatTag", &S::eotfStatus},
                  });
}

Expected MirdRxSdiExpected(const RegisterImage& image, const CConfigBlockIF& model,
                           const QWidget&) {
    using S = MirdRxSdiStatus;
    const auto& m = ModelAs<CMirdRxSdi>(model);
    const MirdRxSdiSignals decoded = m.ParseHardwareStatusRegisters(image);
    // The first read of a connection starts from the default transport.
    MirdSdiTransport transport;
    ParseMirdSdiOutStatus(decoded.sdiOutTransport, transport);
    const S s = DescribeMirdRxSdiStatus(decoded, transport, m);
    Expected e = Labels(s, {
                               {"mImageLedIconLabel", &S::ledIcon},
                               {"mImageHbInProtocolLabel", &S::imageHbInProtocol},
                               {"mImageHbInFormatLabel", &S::imageHbInFormat},
                               {"mImageHbInColorSpaceLabel", &S::imageHbInColorSpace},
                               {"mImageHbInBitDepthLabel", &S::imageHbInBitDepth},
                               {"mInputRGBRangeStatusLabel", &S::inputRGBRange},
                               {"mImageHdmiOutProtocolLabel", &S::imageHdmiOutProtocol},
                               {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                               {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                               {"mImageHdmiOutBitDepthLabel", &S::imageHdmiOutBitDepth},
                               {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                               {"mOutputRGBRangeStatusLabel", &S::outputRGBRange},
                               {"mOutputEnablePtoPsFStatusLabel", &S::outputEnablePtoPsF},
                               {"mOutput3GSDIModeStatusLabel", &S::output3GSDIMode},
                               {"mOutputDaFunctionStatusLabel", &S::outputDaFunction},
                               {"mOutputLFRStatusLabel", &S::outputLFR},
                               {"mOutputMappingStatusLabel", &S::outputMapping},
                               {"mOutputDcvStatusLabel", &S::outputDcv},
                               {"mOutputFdropStatusLabel", &S::outputFdrop},
                               {"mMirdRxSdiExtRefValidLabel", &S::extRefValid},
                               {"mGenlockLabelStatus", &S::genlock},
                               {"mMirdRxSdiExtRefLabel", &S::extRef},
                           });
    AddSdiOutputs(e, s);
    return e;
}

Expected JvTSdiExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = JvTSdiStatus;
    return Labels(DecodeJvTSdiStatus(image, ModelAs<CJvTSdi>(model)),
                  {
                      {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                      {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                      {"mInput3gbModeStatusLabel", &S::input3gbMode},
                      {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                      {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                      {"mOutputBitDepthStatusLabel", &S::outputBitDepth},
                      {"mOutputColorRangeStatusLabel", &S::outputColorRange},
                      {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                      {"mOutputColorDitherStatusLabel", &S::outputColorDither},
                      {"mOutputAudioChannelsStatusLabel", &S::outputAudioChannels},
                      {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                      {"mImageConnectLabel", &S::imageConnect},
                      {"mImageDitherLabel", &S::imageDither},
                      {"mImageLed1IconLabel", &S::ledIcon},
                      {"mImageHdBaseTProtocolLabel", &S::imageHdBaseTProtocol},
                      {"mImageHdBaseTOutFormatLabel", &S::imageHdBaseTOutFormat},
                      {"mImageHdBaseTBitDepthLabel", &S::imageHdBaseTBitDepth},
                      {"mImageHdBaseTOutColorSpaceLabel", &S::imageHdBaseTOutColorSpace},
                      {"mImageHdBaseTOutColorRangeLabel", &S::imageHdBaseTOutColorRange},
                      {"mImageHdBaseT2kCropLabel", &S::imageHdBaseT2kCrop},
                      {"mImageHdBaseTOutAudioChLabel", &S::imageHdBaseTOutAudioCh},
                  });
}

Expected VogPlusExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = VogPlusStatus;
    return Labels(DecodeVogPlusStatus(image, ModelAs<CVogPlus>(model)),
                  {
                      {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                      {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                      {"mInput3gbModeStatusLabel", &S::input3gbMode},
                      {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                      {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                      {"mOutputBitDepthStatusLabel", &S::outputBitDepth},
                      {"mOutputColorRangeStatusLabel", &S::outputColorRange},
                      {"mOutputProtocolStatusLabel", &S::outputProtocol},
                      {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                      {"mOutputAudioChannelsStatusLabel", &S::outputAudioChannels},
                      {"mOutputColorDitherStatusLabel", &S::outputColorDither},
                      {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                      {"mImageConnectLabel", &S::imageConnect},
                      {"mImageDitherLabel", &S::imageDither},
                      {"mImageLed1IconLabel", &S::ledIcon},
                      {"mImageHdmiProtocolLabel", &S::imageHdmiProtocol},
                      {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                      {"mImageHdmiBitDepthLabel", &S::imageHdmiBitDepth},
                      {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                      {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                      {"mImageHdmi2kCropLabel", &S::imageHdmi2kCrop},
                      {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                  });
}

// The HDMI and HDBaseT to SDI converters: the input labels named after the input kind.
template <class M, PyxModel kModel>
Expected PyxExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = PyxStatus;
    const auto& m = ModelAs<M>(model);
    const S s = DecodePyxStatus(image, m.ParseHardwareStatusRegisters(image),
                                m.GetPtoPsF() != CPyxFamily::kPtoPsFOff, m.Get3GMode(), kModel);
    const char* kind = kModel == PyxModel::kJvRSdi ? "HdBaseT" : "Hdmi";
    Expected e = Labels(s, {
                               {"mImageSdiOutFormatLabel", &S::sdiFormat},
                               {"mImageSdiOutColorSpaceLabel", &S::sdiColorSpace},
                               {"m3GModeStatusLabel", &S::level3G},
                               {"mImageLed1IconLabel", &S::lamp},
                           });
    e[QStringLiteral("mImage%1InProtocolLabel").arg(kind)] = Coloured(s.inputProtocol);
    e[QStringLiteral("mImage%1InFormatLabel").arg(kind)] = Coloured(s.inputFormat);
    e[QStringLiteral("mImage%1InColorSpaceLabel").arg(kind)] = Coloured(s.inputColorSpace);
    return e;
}

// The quad-link models' own labels besides the family's.
template <class S>
Expected Vog4kQuadLabels(const S& s) {
    Expected e = Vog4kFamilyLabels(s);
    e.insert(Labels(s, {
                           {"mOutputUHDFrameSpecStatusLabel", &S::outputUHDFrameSpec},
                           {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                           {"mImageConnectLabel", &S::imageConnect},
                           {"mImageHdmi2kCropLabel", &S::imageHdmi2kCrop},
                       }));
    return e;
}

Expected Vog4kExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = Vog4kStatus;
    const S s = DecodeVog4kStatus(image, ModelAs<CVog4k>(model));
    Expected e = Vog4kQuadLabels(s);
    e.insert(Labels(s, {
                           {"mOutputColorDitherStatusLabel", &S::outputColorDither},
                           {"mImageDitherLabel", &S::imageDither},
                       }));
    return e;
}

Expected Vog4kPlusExpected(const RegisterImage& image, const CConfigBlockIF& model,
                           const QWidget&) {
    using S = Vog4kPlusStatus;
    const S s = DecodeVog4kPlusStatus(image, ModelAs<CVog4kPlus>(model));
    Expected e = Vog4kQuadLabels(s);
    e.insert(Labels(s, {
                           {"mOutputWhatDroppedLabel", &S::outputWhatDropped},
                           {"mInputAudioChannelStatusLabel", &S::inputAudioChannel},
                       }));
    return e;
}

// The audio embedders: the labels of the one status every embedder form shares, those its form
// has.
Expected EmbedderLabels(const EmbedderStatus& s, const QWidget& page) {
    using S = EmbedderStatus;
    const auto pair = [](int n) {
        return std::function<Shown(const S&)>([n](const S& t) { return Coloured(t.aesInPair[n]); });
    };
    const auto src = [](int n) {
        return std::function<Shown(const S&)>([n](const S& t) { return Shown{t.srcMode[n], {}}; });
    };
    const auto out = [](const S& t) { return Shown{t.aesOutPair, {}}; };
    const Expected all =
        Labels(s, {
                      {"mImageSdiInFormatLabel", &S::imageSdiInFormat},
                      {"mImageSdiOutFormatLabel", &S::imageSdiOutFormat},
                      {"mImageSfpInFormatLabel", &S::imageSfpInFormat},
                      {"mImageSelectedInputLabel", &S::imageSelectedInput},
                      {"mAudioLinkABStatusLabel", &S::audioLinkABStatus},
                      {"mEmbInGrpPresentStatusLabel", &S::embInGrpPresentStatus},
                      {"mSfpEmbInGrpPresentStatusLabel", &S::sfpEmbInGrpPresentStatus},
                      {"mEmbOutGrpPresentStatusLabel", &S::embOutGrpPresentStatus},
                      {"mAESInStatusLabel", &S::aesInStatus},
                      {"mAESCh12InStatusLabel", pair(0)},
                      {"mAESCh34InStatusLabel", pair(1)},
                      {"mAESCh56InStatusLabel", pair(2)},
                      {"mAESCh78InStatusLabel", pair(3)},
                      {"mAudioOutStatusLabel", &S::audioOutStatus},
                      {"mAESCh12OutStatusLabel", out},
                      {"mAESCh34OutStatusLabel", out},
                      {"mAESCh56OutStatusLabel", out},
                      {"mAESCh78OutStatusLabel", out},
                      {"mSrc12Label", src(0)},
                      {"mSrc34Label", src(1)},
                      {"mSrc56Label", src(2)},
                      {"mSrc78Label", src(3)},
                      {"mImageLed1IconLabel", &S::imageLed1Icon},
                      {"mImageLed1SfpIconLabel", &S::imageLed1SfpIcon},
                      {"mSdiInLedSD", &S::sdiInLedSD},
                      {"mSdiInLedHD", &S::sdiInLedHD},
                  });
    Expected e;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (page.findChild<QWidget*>(it.key()) != nullptr)
            e[it.key()] = it.value();
    return e;
}

template <class M>
Expected Embedder3gExpected(const RegisterImage& image, const CConfigBlockIF& model,
                            const QWidget& page) {
    const auto& m = ModelAs<M>(model);
    const Embedder3gRegisters r = m.ParseHardwareStatusRegisters(image);
    return EmbedderLabels(DescribeEmbedder3gStatus(&r, ShownSettings(m)), page);
}

template <class M, bool kAes>
Expected Embedder12gExpected(const RegisterImage& image, const CConfigBlockIF& model,
                             const QWidget& page) {
    const auto& m = ModelAs<M>(model);
    Embedder12gShown shown;
    shown.aes = kAes;
    shown.bncSelected = m.GetCtrlInSelectBncIn();
    shown.hancPass = m.GetAudioPassAnc();
    shown.disembedGroup = m.GetAudioDisembedGroup();
    shown.streamBShown = page.findChild<QComboBox*>("mAudioLinkABComboBox")->currentIndex() != 0;
    const Embedder12gRegisters r = m.ParseHardwareStatusRegisters(image);
    return EmbedderLabels(DescribeEmbedder12gStatus(&r, shown), page);
}

Expected Q6DigitalExpected(const RegisterImage& image, const CConfigBlockIF& model,
                           const QWidget&) {
    using S = Q6DigitalStatus;
    const auto& m = ModelAs<CQ6Digital>(model);
    return Labels(DecodeQ6DigitalStatus(image, m.ParseHardwareStatusRegisters(image), m),
                  {
                      {"mInputFormatModeStatusLabel", &S::inputFormatMode},
                      {"mInputColorSpaceModeStatusLabel", &S::inputColorSpaceMode},
                      {"mInputPedestalModeStatusLabel", &S::inputPedestalMode},
                      {"mImageSdiOutFormatLabel", &S::sdiOutFormat},
                      {"mImageSdiOutColorSpaceLabel", &S::sdiOutColorSpace},
                      {"mImageLockedStatusLabel", &S::lockedStatus},
                      {"mImageYGInputStatusLabel", &S::ygInputStatus},
                      {"mImagePbBInputStatusLabel", &S::pbbInputStatus},
                      {"mImagePrRInputStatusLabel", &S::prrInputStatus},
                      {"mImageVidInFormatLabel", &S::vidInFormat},
                      {"mImageVidInColorSpaceLabel", &S::vidInColorSpace},
                  });
}

Expected Q6AnalogExpected(const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
    using S = Q6AnalogStatus;
    const auto& m = ModelAs<CQ6Analog>(model);
    return Labels(DecodeQ6AnalogStatus(image, m.ParseHardwareStatusRegisters(image), m),
                  {
                      {"mOutputFormatModeStatusLabel", &S::outputFormatMode},
                      {"mOutputColorSpaceModeStatusLabel", &S::outputColorSpaceMode},
                      {"mOutputPedestalModeStatusLabel", &S::outputPedestalMode},
                      {"mImageSdiInFormatLabel", &S::sdiInFormat},
                      {"mImageSdiInColorSpaceLabel", &S::sdiInColorSpace},
                      {"mImageYGOutputStatusLabel", &S::ygOutputStatus},
                      {"mImagePbBOutputStatusLabel", &S::pbbOutputStatus},
                      {"mImagePrROutputStatusLabel", &S::prrOutputStatus},
                      {"mImageVidOutFormatLabel", &S::vidOutFormat},
                      {"mImageVidOutColorSpaceLabel", &S::vidOutColorSpace},
                      {"mImageLedIconLabel", &S::ledIcon},
                  });
}

// The TOVO family: the caption of each input and output link, on the picture and, for the
// inputs, on the detail page.
Expected TovoExpected(const RegisterImage& image, const CConfigBlockIF& model,
                      const QWidget& page) {
    const auto& m = dynamic_cast<const TovoFamilyModel&>(model);
    TovoDisplayRequest request;
    request.settings = m.DisplaySettings();
    const int source = page.findChild<QComboBox*>("mInputVideoSourceComboBox")->currentIndex();
    request.singleLinkChosen = source >= 1 && source <= 4;
    const TovoStatusView v =
        DescribeTovoStatus(m.ParseHardwareStatusRegisters(image.data()), request);
    Expected e;
    for (int n = 0; n < 4; ++n) {
        const QString in = QStringLiteral("mSdiIn%1").arg(n + 1);
        e[in + "SelectedLabel"] = Coloured(v.inputCaptions[n]);
        e[in + "EnabledStatusLabel"] = Coloured(v.inputCaptions[n]);
        e[QStringLiteral("mSdiOut%1SelectedLabel").arg(n + 1)] = Coloured(v.outputCaptions[n]);
    }
    return e;
}

// The controls a region converter takes away without an input, whatever the editing modes:
// the region selection and the output's fit and format; the position and size controls
// follow the modes as well.
const QStringList kZunInputControls = {"mInConstraintsComboBox", "mOutFitComboBox",
                                       "mOutVideoFormatComboBox"};
const QStringList kTyvInputControls =
    kZunInputControls + QStringList{"mInFixedAspectsComboBox", "mInFixedSizesComboBox"};
// Taken away without an input, and given back with one only in some editing modes.
const QStringList kRegionModeControls = {
    "mInXOffsetSpinner", "mInYOffsetSpinner", "mInCenterButton",    "mInWidthSpinner",
    "mInHeightSpinner",  "mInAllButton",      "mOutXOffsetSpinner", "mOutYOffsetSpinner",
    "mOutWidthSpinner",  "mOutHeightSpinner", "mOutCenterButton"};

// --- The models ---

const Model kModels[] = {
    {kModuleVog3G,
     "vog.json",
     {{8, 0xD0}, {9, 0x2B}, {10, 0x82}, {11, 0x6E}},
     {},
     [](const RegisterImage& image, const CConfigBlockIF& model, const QWidget&) {
         using S = VogStatus;
         return Labels(DecodeVogStatus(image, ModelAs<CVog>(model)),
                       {
                           {"mInput3gbModeStatusLabel", &S::input3gbMode},
                           {"mInputColorSpaceStatusLabel", &S::inputColorSpace},
                           {"mInputBitDepthStatusLabel", &S::inputBitDepth},
                           {"mInputColorRangeStatusLabel", &S::inputColorRange},
                           {"mInputVideoFormatStatusLabel", &S::inputVideoFormat},
                           {"mInputForceSingleStatusLabel", &S::inputForceSingle},
                           {"mOutputColorSpaceStatusLabel", &S::outputColorSpace},
                           {"mOutputBitDepthStatusLabel", &S::outputBitDepth},
                           {"mOutputColorRangeStatusLabel", &S::outputColorRange},
                           {"mOutputProtocolStatusLabel", &S::outputProtocol},
                           {"mOutput2xHDStatusLabel", &S::output2xHD},
                           {"mOutput2kCenterCutStatusLabel", &S::output2kCenterCut},
                           {"mOutputAnalogAudioStatusLabel", &S::outputAnalogAudio},
                           {"mOutputHdmiAudioStatusLabel", &S::outputHdmiAudio},
                           {"mImageSdiIn1FormatLabel", &S::imageSdiIn1Format},
                           {"mImageSdiIn2FormatLabel", &S::imageSdiIn2Format},
                           {"mImageSdiIn1EnabledLabel", &S::imageSdiIn1Enabled},
                           {"mImageSdiIn2EnabledLabel", &S::imageSdiIn2Enabled},
                           {"mImageHdmiProtocolLabel", &S::imageHdmiProtocol},
                           {"mImageHdmi2kCropLabel", &S::imageHdmi2kCrop},
                           {"mImageHdmiOutFormatLabel", &S::imageHdmiOutFormat},
                           {"mImageHdmiOutColorSpaceLabel", &S::imageHdmiOutColorSpace},
                           {"mImageHdmiOutColorRangeLabel", &S::imageHdmiOutColorRange},
                           {"mImageHdmiBitDepthLabel", &S::imageHdmiBitDepth},
                           {"mImageHdmiOutAudioChLabel", &S::imageHdmiOutAudioCh},
                           {"mImageAudioRightStatusLabel", &S::imageAudioRightStatus},
                           {"mImageAudioLeftStatusLabel", &S::imageAudioLeftStatus},
                           {"mImageLedIconLabel", &S::ledIcon},
                       });
     }},
    {kModuleVog3D, "vog3d.json", {}, Zeros(0, 255), Vog3dExpected},
    {kModuleWem2, "wem2.json", {}, Zeros(0, 255), WemExpected<CWem2>},
    {kModuleWem3, "wem3.json", {}, Zeros(0, 255), WemExpected<CWem3>},
    {kModuleQum, "qum.json", {}, Zeros(0, 255), QumExpected},
    {kModuleDovrin, "dovrin.json", {}, Zeros(0, 255), QumExpected},
    // The first status read that finds software control allowed writes the model's block.
    {kModuleKavelo, "kavelo.json", {}, Zeros(0, 255), KaveloExpected, {}, {"block", "poke 3 32"}},
    {kModulePavor, "pavor.json", {}, Zeros(0, 255), PavorExpected},
    {kModuleQuenna, "quenna.json", {}, Zeros(0, 255), QuennaExpected},
    // The first refresh of the VOG-4K line shows the audio offset with the controls' signals
    // on: their handler sets the configuration timer going, which writes the block.
    {kModuleVog12G, "vog12g.json", {}, Zeros(0, 255), Vog12GExpected, {}, {"block"}},
    {kModuleVog4k, "vog4k.json", {}, Zeros(0, 255), Vog4kExpected, {}, {"block"}},
    {kModuleVog4kPlus, "vog4k_plus.json", {}, Zeros(0, 255), Vog4kPlusExpected, {}, {"block"}},
    {kModulePyx4k, "pyx4k.json", {}, Zeros(0, 255), Pyx4kExpected},
    {kModulePyx12G, "pyx12g.json", {}, Zeros(0, 255), Pyx12GExpected},
    {kModuleMirdRxSdi, "zudera_r.json", {}, Zeros(0, 255), MirdRxSdiExpected},
    {kModuleJvTSdi, "jv_t_sdi.json", {}, Zeros(0, 255), JvTSdiExpected},
    {kModuleVogPlus, "vog_plus.json", {}, Zeros(0, 255), VogPlusExpected},
    {kModuleVogFiber, "vog_fibr.json", {}, Zeros(0, 255), VogPlusExpected},
    // The first refresh checks the audio conversion radio the block names with its signals
    // on: where the pair showed the other, its handler writes the block.
    {kModulePyxPlus,
     "pyx_plus.json",
     {},
     Zeros(0, 255),
     PyxExpected<CPyxPlus, PyxModel::kPyxPlus>,
     {},
     {"block"}},
    {kModulePyxFiber,
     "pyx_fibr.json",
     {},
     Zeros(0, 255),
     PyxExpected<CPyxFiber, PyxModel::kPyxFiber>,
     {},
     {"block"}},
    {kModuleJvRSdi,
     "jv_r_sdi.json",
     {},
     Zeros(0, 255),
     PyxExpected<CJvRSdi, PyxModel::kJvRSdi>,
     {},
     {"block"}},
    {kModuleQ6Digital, "q6digital.json", {}, Zeros(0, 255), Q6DigitalExpected},
    {kModuleQ6Analog, "q6analog.json", {}, Zeros(0, 255), Q6AnalogExpected},
    {kModule3gQxA, "3g_qxa.json", {}, Zeros(0, 255), Embedder3gExpected<C3gQxA>},
    {kModule3gQx, "3g_qx.json", {}, Zeros(0, 255), Embedder3gExpected<C3gQx>},
    {kModuleKv3gQx, "kv3gqx.json", {}, Zeros(0, 255), Embedder3gExpected<CKv3gQx>},
    {kModule12gQxA, "12g_qxa.json", {}, Zeros(0, 255), Embedder12gExpected<C12gQxA, false>},
    {kModule12gQx, "12g_qx.json", {}, Zeros(0, 255), Embedder12gExpected<C12gQx, true>},
    {kModuleTovo, "tovo.json", {}, Zeros(0, 255), TovoExpected},
    {kModuleTovoFull, "tovof.json", {}, Zeros(0, 255), TovoExpected},
    {kModuleSarn, "sarn.json", {}, Zeros(0, 255), TovoExpected},
    // The region converters: their examples have an input connected (ZUN register 43 bit 7,
    // TYV-DP 58, TYV-DVI and TYV-HDMI 58, TYV-SDI 47).
    // Without a source the converter measures nothing: the flag clear and the live input
    // registers 0. What their first refresh writes is their block, on the configuration path
    // and straight into the registers from address 3, each followed by register 23 (bit 4
    // set).
    {kModuleZun,
     "zun.json",
     {},
     Zeros(43, 56),
     ZunExpected,
     kZunInputControls,
     {"block", "poke 3 41", "poke 23 1"}},
    {kModuleTyvDp,
     "tyv_dp.json",
     {},
     Zeros(58, 74),
     TyvDpExpected,
     kTyvInputControls,
     {"block", "poke 3 42", "poke 23 1"}},
    {kModuleTyvDvi,
     "tyv_dvi.json",
     {},
     Zeros(58, 74),
     TyvDviExpected,
     kTyvInputControls,
     {"block", "poke 3 42", "poke 23 1"}},
    {kModuleTyvHdmi,
     "tyv_hdmi.json",
     {},
     Zeros(58, 74),
     TyvHdmiExpected,
     kTyvInputControls,
     {"block", "poke 3 42", "poke 23 1"}},
    {kModuleTyvSdi,
     "tyv_sdi.json",
     {},
     Zeros(47, 74),
     TyvSdiExpected,
     kTyvInputControls,
     {"block", "poke 3 43", "poke 23 1"}},
};

// The request codes that change the converter.
bool IsWrite(quint8 code) {
    switch (code) {
    case kWriteModuleInfoCmd:
    case kZevaZadaFirmwareUpdateCmd:
    case kCNCAppFirmwareUpdateCmd:
    case kFPGAFirmwareUpdateCmd:
    case kWriteConfigDataCmd:
    case kWriteConfigParameterCmd:
    case kWriteConfigSubblockCmd:
    case kRefreshConfigCmd:
    case kWriteDeviceDataCmd:
    case kWriteReleaseVersionCmd:
    case kWriteModuleNameCmd:
    case kWriteBoardAssemblyIDCmd:
    case kWriteSerialIDCmd:
    case kWriteDeviceDataImmediateCmd:
    case kWriteModuleTypeIDCmd:
    case kResetCmd:
    case kLUTFirmwareUpdateCmd:
        return true;
    default:
        return false;
    }
}

// The writes of the record: "block" for a configuration block, "poke A N" for N registers from
// A written directly, the code in hex for any other.
QStringList Writes(const SimConverter& sim) {
    QStringList writes;
    for (const QByteArray& r : sim.requests()) {
        if (r.isEmpty() || !IsWrite(quint8(r[0])))
            continue;
        const quint8 code = quint8(r[0]);
        if (code == kWriteConfigDataCmd)
            writes << QStringLiteral("block");
        else if (code == kWriteDeviceDataImmediateCmd && r.size() > 9)
            writes << QStringLiteral("poke %1 %2").arg(quint8(r[8])).arg(quint8(r[9]));
        else
            writes << QString::number(code, 16);
    }
    return writes;
}

// The window's own timers (the status poll's, the connection's, the panels' and their saves),
// not the widgets' inner ones.
QList<QTimer*> WindowTimers(MainWindow& w) {
    QList<QTimer*> timers;
    for (QTimer* timer : w.findChildren<QTimer*>()) {
        QObject* parent = timer->parent();
        if (parent == &w || qobject_cast<QWidget*>(parent) == nullptr)
            timers << timer;
    }
    return timers;
}

// The window's next ms milliseconds on the test's clock: each of its timers that falls due
// meanwhile times out in its turn, as the event loop would deliver it, and what it set going
// on the link ends before the clock moves on.
void RunFor(MainWindow& w, int ms) {
    // When each running timer was last started, on the test's clock: a start gives it a new
    // timer id.
    QHash<QTimer*, QPair<int, int>> started;
    int now = 0;
    for (;;) {
        Settle(&w);
        QTimer* next = nullptr;
        int due = INT_MAX;
        for (QTimer* timer : WindowTimers(w)) {
            if (!timer->isActive())
                continue;
            QPair<int, int>& start = started[timer];
            if (start.first != timer->timerId())
                start = {timer->timerId(), now};
            const int at = start.second + timer->interval();
            if (at < due) {
                due = at;
                next = timer;
            }
        }
        if (next == nullptr || due > ms)
            return;
        now = std::max(now, due);
        if (next->isSingleShot()) {
            FirePanelTimer(next);
        } else {
            started[next].second = now;
            QMetaObject::invokeMethod(next, "timeout", Qt::DirectConnection);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(const Model*)

class TestFirstStatus : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }

    // Every model once with an input it measures and once with none.
    void firstStatusRead_data() {
        QTest::addColumn<const Model*>("model");
        QTest::addColumn<bool>("input");
        for (const Model& model : kModels) {
            const QString name = QString(model.example).section('.', 0, 0);
            QTest::newRow(qPrintable(name + " input")) << &model << true;
            QTest::newRow(qPrintable(name + " no input")) << &model << false;
        }
    }
    void firstStatusRead() {
        QFETCH(const Model*, model);
        QFETCH(bool, input);
        SimSettings settings;
        QVERIFY(ReadExample(model->example, settings));
        QCOMPARE(int(settings.identity.moduleType), model->type);
        for (const auto& [address, byte] : input ? model->input : model->none)
            settings.registers[{kInterfaceSPIControl, 0, quint32(address)}] = quint8(byte);
        WindowRig rig(settings);
        QVERIFY(StartSimulator(rig.sim));
        rig.window = NewWindow(0);
        MainWindow& w = *rig.window;
        QWidget* page = w.MainUi().*(PanelRegistry::Row(model->type).page);

        // What the page shows when the first good status read of the connection has been shown,
        // and what the decoder says of the registers it showed.
        bool taken = false;
        Expected expected;
        QMap<QString, Seen> seen;
        const QStringList controls = model->inputControls + kRegionModeControls;
        const auto take = [&] {
            if (taken || !w.IsConnected() || !w.Status().ImageValid() ||
                w.CurrentDeviceUi() != model->type || w.ConfigBlock() == nullptr)
                return;
            taken = true;
            expected = model->expect(w.Registers(), *w.ConfigBlock(), *page);
            QStringList names = expected.keys();
            if (!model->inputControls.isEmpty())
                names += controls;
            for (const QString& name : names) {
                auto* widget = page->findChild<QWidget*>(name);
                if (widget == nullptr)
                    continue;
                Seen s;
                s.enabled = widget->isEnabled();
                s.style = widget->styleSheet();
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    s.text = label->text();
                    s.picture = Picture(label);
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    s.text = button->text();
                }
                seen[name] = s;
            }
        };
        connect(&w.Status(), &StatusPoller::Shown, &w, take);
        // The caption under the picture names the converter, its release and serial number,
        // from the moment its page shows on: at the page's showing, at the connection's end and
        // at every status shown. Never the form's sample.
        // The page's form is built when it first shows.
        const QString captionEnd = "  Sn: " + QString::fromLatin1(settings.identity.serial);
        QStringList captions;
        const auto look = [&] {
            const auto* caption = page->findChild<QLabel*>("mImageSerialNumberLabel");
            if (caption != nullptr && !page->isHidden())
                captions << caption->text();
        };
        connect(&w.Panels(), &PanelDeck::PageShown, &w, look);
        connect(&w.Connection(), &ModuleConnection::ConnectionSettled, &w, look);
        connect(&w.Status(), &StatusPoller::Shown, &w, look);
        QVERIFY(WaitForSearch(w));
        QVERIFY(LinkOf(w).IsConnected());
        QTRY_VERIFY_WITH_TIMEOUT(taken, 15000);
        QVERIFY(!captions.isEmpty());
        for (const QString& text : captions) {
            const bool names = text.startsWith("Version: ") && text.endsWith(captionEnd) &&
                               text.size() > QString("Version: ").size() + captionEnd.size();
            QVERIFY2(names, qPrintable("the caption reads \"" + text + "\""));
        }

        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString& name = it.key();
            QVERIFY2(seen.contains(name), qPrintable("no widget " + name));
            const Seen& s = seen[name];
            const Shown& e = it.value();
            if (e.text.startsWith(":/")) {
                QVERIFY2(s.picture == PictureFile(e.text),
                         qPrintable(name + " shows another picture than " + e.text));
                continue;
            }
            if (!e.text.isEmpty() || e.style.isEmpty())
                QVERIFY2(
                    s.text == e.text,
                    qPrintable(
                        QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(name, s.text, e.text)));
            if (!e.style.isEmpty())
                QVERIFY2(s.style == e.style,
                         qPrintable(QStringLiteral("%1 (\"%2\") is \"%3\", not \"%4\"")
                                        .arg(name, s.text, s.style, e.style)));
        }
        // Without an input the region and output controls are taken away; with one, those
        // that no editing mode holds back are there.
        const bool regionControls = !input && !model->inputControls.isEmpty();
        for (const QString& name :
             model->inputControls + (regionControls ? kRegionModeControls : QStringList())) {
            QVERIFY2(seen.contains(name), qPrintable("no control " + name));
            QVERIFY2(seen[name].enabled == input,
                     qPrintable(name + (input ? " is disabled" : " is enabled")));
        }

        // The first 30 s: nothing written but what the first refresh may write.
        RunFor(w, 30000);
        QStringList writes = Writes(rig.sim);
        for (const QString& allowed : model->firstWrites)
            writes.removeAll(allowed);
        QVERIFY2(writes.isEmpty(), qPrintable("written: " + writes.join(", ")));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestFirstStatus>(argc, argv);
}

#include "test_first_status.moc"
