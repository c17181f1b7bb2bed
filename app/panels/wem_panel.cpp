// WEM2 and WEM3 panels: their controls wired to the models, the status registers shown in
// their labels. One implementation for the twins; the forms share every widget name, the
// models every accessor, so the tables below serve both.
#include "wem_panel.h"

#include "form_setup.h"
#include "panel_status.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_Wem2Ui.h"
#include "ui_Wem3Ui.h"
#include "wem.h"
#include "wem_status.h"

#include <QLabel>

#include <iterator>

namespace {

// What the twins' panels name differently: the prefix of their handlers.
template <class M>
constexpr const char* kHandlerPrefix = nullptr;
template <>
constexpr const char* kHandlerPrefix<CWem2> = "Wem2";
template <>
constexpr const char* kHandlerPrefix<CWem3> = "Wem3";

// The settings in the order of the wiring and of the enable switch; a row's handler is the
// name after the model's prefix ("Wem2" + "SelectVideoOutFormat").
template <class U, class M>
const ComboRow<U, M> kWemControls[] = {
    {"SelectVideoOutFormat", &U::mVideoColorSpaceComboBox, &U::mVideoColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoFormat>, ModelSet<&M::SetOutputVideoFormat>},
    {"SelectVideoOutDeepColor", &U::mVideoDeepColorComboBox, &U::mVideoDeepColorStatusLabel,
     ModelGet<&M::GetOutputDeepColor>, ModelSet<&M::SetOutputDeepColor>},
    {"SelectVideoOutColorRange", &U::mVideoColorRangeComboBox, &U::mVideoColorRangeStatusLabel,
     ModelGet<&M::GetOutputColorRange>, ModelSet<&M::SetOutputColorRange>},
    {"SelectVideoOutScaling", &U::mVideoScalingComboBox, &U::mVideoScalingStatusLabel,
     ModelGet<&M::GetOutputScaling>, ModelSet<&M::SetOutputScaling>},
    {"SelectVideoOutSDFormat", &U::mVideoSDFormatComboBox, &U::mVideoSDFormatStatusLabel,
     ModelGet<&M::GetOutputSDFormat>, ModelSet<&M::SetOutputSDFormat>},
    {"SelectVideoOutStandard", &U::mVideoStandardComboBox, &U::mVideoStandardStatusLabel,
     ModelGet<&M::GetOutputFormat>, ModelSet<&M::SetOutputFormat>, true},
    {"SelectVideoOutFrameRate", &U::mVideoFrameRateComboBox, &U::mVideoFrameRateStatusLabel,
     ModelGet<&M::GetOutputFrameRate>, ModelSet<&M::SetOutputFrameRate>, true},
    {"SelectVideoOutHDMIDVI", &U::mVideoProtocolComboBox, &U::mVideoProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode>, ModelSet<&M::SetOutputVideoMode>},
    {"SelectAudioOutHDMI", &U::mAudioHdmiChannelComboBox, &U::mVideoHdmiChannelStatusLabel,
     ModelGet<&M::GetHDMIAudio>, ModelSet<&M::SetHDMIAudio>},
    {"SelectAudioOutAnalog", &U::mAudioAnalogChannelComboBox, &U::mVideoAnalogChannelStatusLabel,
     ModelGet<&M::GetAnalogAudio>, ModelSet<&M::SetAnalogAudio>},
};

// The coloured labels and the decoded text each shows (the deep-colour caption keeps its
// text and is coloured on its own).
template <class U>
const panel_status::Coloured<U, WemStatus> kWemStatusLabels[] = {
    {&U::mVideoColorSpaceStatusLabel, &WemStatus::videoColorSpace},
    {&U::mVideoSDFormatStatusLabel, &WemStatus::videoSDFormat},
    {&U::mVideoProtocolStatusLabel, &WemStatus::videoProtocol},
    {&U::mVideoDeepColorStatusLabel, &WemStatus::videoDeepColor},
    {&U::mVideoColorRangeStatusLabel, &WemStatus::videoColorRange},
    {&U::mVideoHdmiChannelStatusLabel, &WemStatus::videoHdmiChannel},
    {&U::mVideoAnalogChannelStatusLabel, &WemStatus::videoAnalogChannel},
    {&U::mVideoScalingStatusLabel, &WemStatus::videoScaling},
    {&U::mVideoFrameRateStatusLabel, &WemStatus::videoFrameRate},
    {&U::mVideoStandardStatusLabel, &WemStatus::videoStandard},
    {&U::mImageSdiInFormatLabel, &WemStatus::imageSdiInFormat},
    {&U::mImageSdiOutFormatLabel, &WemStatus::imageSdiOutFormat},
    {&U::mImageAudioLeftStatusLabel, &WemStatus::imageAudioLeftStatus},
    {&U::mImageAudioRightStatusLabel, &WemStatus::imageAudioRightStatus},
    {&U::mImageDviOutStandardLabel, &WemStatus::imageDviOutStandard},
    {&U::mImageDviOutRateLabel, &WemStatus::imageDviOutRate},
    {&U::mImageDviOutColorSpaceLabel, &WemStatus::imageDviOutColorSpace},
    {&U::mImageDviOutColorRangeLabel, &WemStatus::imageDviOutColorRange},
    {&U::mImageDviOutProtocolLabel, &WemStatus::imageDviOutProtocol},
    {&U::mImageHdmiGeometryLabel, &WemStatus::imageHdmiGeometry},
    {&U::mImageHdmiScaleLabel, &WemStatus::imageHdmiScale},
    {&U::mImageHdmiOutAudioChLabel, &WemStatus::imageHdmiOutAudioCh},
};

// The picture's status labels that the enable switch shows and hides, in its order, before
// the status labels of the controls.
template <class U>
QLabel* U::*const kWemOverlay[] = {
    &U::mImageSdiInFormatLabel,      &U::mImageSdiOutFormatLabel,
    &U::mImageAudioRightStatusLabel, &U::mImageAudioLeftStatusLabel,
    &U::mImageDviOutStandardLabel,   &U::mImageDviOutRateLabel,
    &U::mImageDviOutColorSpaceLabel, &U::mImageDviOutColorRangeLabel,
    &U::mImageDviOutProtocolLabel,   &U::mImageDviOutDeepColorLabel,
    &U::mImageHdmiScaleLabel,        &U::mImageHdmiSdFormatLabel,
    &U::mImageHdmiOutAudioChLabel,   &U::mImageHdmiGeometryLabel,
};

// Status after a failed register read: nothing is known, every label says so in black, the
// conditional captions are hidden and the lamp is off.
template <class U>
WemStatus UnknownWemStatus() {
    WemStatus s;
    panel_status::MarkUnknown(s, kWemStatusLabels<U>);
    s.imageDviOutDeepColorAuto = false;
    s.ledIcon = QLatin1String(kLedOffIcon);
    return s;
}

// The items of a combo the panel fills: each carries its value as data.
template <class Pick>
void AddChoices(QComboBox* combo, const ChoiceItem* begin, const ChoiceItem* end, Pick offered) {
    for (const ChoiceItem* item = begin; item != end; ++item) {
        if (offered(item->value)) {
            combo->addItem(TrStatus(item->text), item->value);
        }
    }
}

} // namespace

template <class Ui, class Model>
WemPanel<Ui, Model>::WemPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

template <class Ui, class Model>
WemPanel<Ui, Model>::~WemPanel() = default;

template <class Ui, class Model>
void WemPanel<Ui, Model>::Init() {
    mUi = std::make_unique<Ui>();
    SetUpForm(*mUi, Page());
    for (int i = 0; i < kSettingCount; ++i) {
        mRows[i] = kWemControls<Ui, typename Model::Accessors>[i];
        mHandlers[i] = QByteArray(kHandlerPrefix<Model>) + mRows[i].handler;
        mRows[i].handler = mHandlers[i].constData();
    }
    mControls.Add(*mUi, mRows);
    InitSharedTabs(SharedTabsOf(*mUi), true);
    const auto standards = std::begin(WemSettings::kStandardItems);
    AddChoices(mUi->mVideoStandardComboBox, standards, std::end(WemSettings::kStandardItems),
               [](int value) { return Model::OffersStandard(value); });
    AddChoices(mUi->mVideoFrameRateComboBox, std::begin(WemSettings::kFrameRateItems),
               std::end(WemSettings::kFrameRateItems), [](int) { return true; });
}

template <class Ui, class Model>
void WemPanel<Ui, Model>::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

template <class Ui, class Model>
void WemPanel<Ui, Model>::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    if (mUi->mImageSdiInFormatLabel->isHidden() != showStatus) {
        return;
    }
    for (QLabel* Ui::*label : kWemOverlay<Ui>) {
        (mUi.get()->*label)->setHidden(!showStatus);
    }
    mControls.SetStatusVisible(showStatus);
}

template <class Ui, class Model>
StatusReads WemPanel<Ui, Model>::StatusPlan() {
    // Status registers 0 to 47.
    return {{{0, 48}}};
}

template <class Ui, class Model>
void WemPanel<Ui, Model>::UpdateStatus(bool registersRead) {
    const Model* model = ShownModel<Model>();
    if (model == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const WemStatus s =
        registersRead ? DecodeWemStatus(Host().Registers(), *model) : UnknownWemStatus<Ui>();
    Ui& ui = *mUi;
    panel_status::Show(ui, s, kWemStatusLabels<Ui>);
    PositionToRightOfText(ui.mImageDviOutStandardLabel, ui.mImageDviOutRateLabel, 4);
    ui.mImageDviOutColorRangeLabel->setVisible(s.imageDviOutColorRangeVisible);
    PositionToRightOfText(ui.mImageDviOutColorSpaceLabel, ui.mImageDviOutColorRangeLabel, 4);
    SetStatusColor(ui.mImageDviOutDeepColorLabel, s.imageDviOutDeepColorOk,
                   s.imageDviOutDeepColorAuto);
    ui.mImageDviOutDeepColorLabel->setVisible(s.imageDviOutDeepColorVisible);
    PositionToRightOfText(ui.mImageDviOutProtocolLabel, ui.mImageDviOutDeepColorLabel, 4);
    PositionToRightOfText(ui.mImageHdmiGeometryLabel, ui.mImageHdmiScaleLabel, 4);
    SetStatusColor(ui.mImageHdmiSdFormatLabel, true, false);
    ui.mImageHdmiSdFormatLabel->setVisible(s.imageHdmiSdFormatVisible);
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);
}

template class WemPanel<Ui_Wem2Ui, CWem2>;
template class WemPanel<Ui_Wem3Ui, CWem3>;
