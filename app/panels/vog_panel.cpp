// VOG-3G panel: its controls wired to the model CVog, the status registers shown in its labels.
//
// The pattern of every model panel: a table of setting controls (each on the one road of a
// setting, setting_road.h), tables of status labels filled from the pure decoder of the
// register image, and the shared Update and Info tabs of the panel base.
#include "vog_panel.h"

#include "form_setup.h"
#include "panel_status.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_VogUi.h"
#include "vog.h"
#include "vog_status.h"

#include <QLabel>

namespace {

using U = Ui_VogUi;

// The order is that of the wiring and of the enable switch.
const ComboRow<U, CVog> kVogControls[] = {
    {"VogSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&CVog::GetInputColor>, ModelSet<&CVog::SetInputColor>},
    {"VogSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&CVog::GetInputBitDepth>, ModelSet<&CVog::SetInputBitDepth>, true},
    {"VogSelectVideoInColorRange", &U::mInputColorRangeComboBox, &U::mInputColorRangeStatusLabel,
     ModelGet<&CVog::GetInputColorRange>, ModelSet<&CVog::SetInputColorRange>},
    {"VogSelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&CVog::GetInputVideoFormat>, ModelSet<&CVog::SetInputVideoFormat>},
    {"VogSelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     ModelGet<&CVog::GetInputMode>, ModelSet<&CVog::SetInputMode>},
    {"VogSelectVideoInForceSingleLink", &U::mInputForceSingleComboBox,
     &U::mInputForceSingleStatusLabel, ModelGet<&CVog::GetForceSingleLink>,
     ModelSet<&CVog::SetForceSingleLink>},
    {"VogSelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&CVog::GetOutputVideoFormat>, ModelSet<&CVog::SetOutputVideoFormat>},
    {"VogSelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&CVog::GetOutputBitDepth>, ModelSet<&CVog::SetOutputBitDepth>},
    {"VogSelectOutputColorRange", &U::mOutputColorRangeComboBox, &U::mOutputColorRangeStatusLabel,
     ModelGet<&CVog::GetOutputColorRange>, ModelSet<&CVog::SetOutputColorRange>},
    {"VogSelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&CVog::GetOutputVideoMode>, ModelSet<&CVog::SetOutputVideoMode>},
    {"VogSelectOutput2xHD", &U::mOutput2xHDComboBox, &U::mOutput2xHDStatusLabel,
     ModelGet<&CVog::Get2xHDChannel>, ModelSet<&CVog::Set2xHDChannel>},
    // Items "Off", "On".
    {"VogSelectOutputCenterCut", &U::mOutput2kCenterCutComboBox, &U::mOutput2kCenterCutStatusLabel,
     ModelGet<&CVog::Is2KCenterCutOn>, ModelSet<&CVog::Set2KCenterCut>},
    {"VogSelectOutputAnalogAudio", &U::mOutputAnalogAudioComboBox,
     &U::mOutputAnalogAudioStatusLabel, ModelGet<&CVog::GetAnalogAudio>,
     ModelSet<&CVog::SetAnalogAudio>},
    {"VogSelectOutputHDMIAudio", &U::mOutputHdmiAudioComboBox, &U::mOutputHdmiAudioStatusLabel,
     ModelGet<&CVog::GetHDMIAudio>, ModelSet<&CVog::SetHDMIAudio>},
};

// The coloured status labels and the decoded text each shows.
const panel_status::Coloured<U, VogStatus> kVogStatusLabels[] = {
    {&U::mInput3gbModeStatusLabel, &VogStatus::input3gbMode},
    {&U::mInputColorSpaceStatusLabel, &VogStatus::inputColorSpace},
    {&U::mInputBitDepthStatusLabel, &VogStatus::inputBitDepth},
    {&U::mInputColorRangeStatusLabel, &VogStatus::inputColorRange},
    {&U::mInputVideoFormatStatusLabel, &VogStatus::inputVideoFormat},
    {&U::mInputForceSingleStatusLabel, &VogStatus::inputForceSingle},
    {&U::mOutputColorSpaceStatusLabel, &VogStatus::outputColorSpace},
    {&U::mOutputBitDepthStatusLabel, &VogStatus::outputBitDepth},
    {&U::mOutputColorRangeStatusLabel, &VogStatus::outputColorRange},
    {&U::mOutputProtocolStatusLabel, &VogStatus::outputProtocol},
    {&U::mOutput2xHDStatusLabel, &VogStatus::output2xHD},
    {&U::mOutput2kCenterCutStatusLabel, &VogStatus::output2kCenterCut},
    {&U::mOutputAnalogAudioStatusLabel, &VogStatus::outputAnalogAudio},
    {&U::mOutputHdmiAudioStatusLabel, &VogStatus::outputHdmiAudio},
    {&U::mImageSdiIn1FormatLabel, &VogStatus::imageSdiIn1Format},
    {&U::mImageSdiIn2FormatLabel, &VogStatus::imageSdiIn2Format},
    {&U::mImageHdmiProtocolLabel, &VogStatus::imageHdmiProtocol},
    {&U::mImageHdmiOutFormatLabel, &VogStatus::imageHdmiOutFormat},
    {&U::mImageHdmiOutColorSpaceLabel, &VogStatus::imageHdmiOutColorSpace},
    {&U::mImageHdmiOutColorRangeLabel, &VogStatus::imageHdmiOutColorRange},
    {&U::mImageHdmiBitDepthLabel, &VogStatus::imageHdmiBitDepth},
    {&U::mImageHdmiOutAudioChLabel, &VogStatus::imageHdmiOutAudioCh},
    {&U::mImageAudioRightStatusLabel, &VogStatus::imageAudioRightStatus},
    {&U::mImageAudioLeftStatusLabel, &VogStatus::imageAudioLeftStatus},
};

// The uncoloured ones.
const panel_status::Plain<U, VogStatus> kVogPlainLabels[] = {
    {&U::mImageSdiIn1EnabledLabel, &VogStatus::imageSdiIn1Enabled},
    {&U::mImageSdiIn2EnabledLabel, &VogStatus::imageSdiIn2Enabled},
    {&U::mImageHdmi2kCropLabel, &VogStatus::imageHdmi2kCrop},
};

// Picture labels that the enable switch shows and hides with the status labels, in its order.
QLabel* Ui_VogUi::*const kVogOverlay[] = {
    &U::mImageHdmiProtocolLabel,      &U::mImageHdmi2kCropLabel,
    &U::mImageHdmiOutFormatLabel,     &U::mImageHdmiOutColorSpaceLabel,
    &U::mImageHdmiOutColorRangeLabel, &U::mImageHdmiBitDepthLabel,
    &U::mImageHdmiOutAudioChLabel,    &U::mImageAudioRightStatusLabel,
    &U::mImageAudioLeftStatusLabel,   &U::mImageSdiIn1EnabledLabel,
    &U::mImageSdiIn1FormatLabel,      &U::mImageSdiIn2EnabledLabel,
    &U::mImageSdiIn2FormatLabel,
};

// Status after a failed register read: nothing is known, every label says so in black.
VogStatus UnknownVogStatus() {
    VogStatus s;
    panel_status::MarkUnknown(s, kVogStatusLabels, kVogPlainLabels);
    s.imageHdmi2kCropVisible = false;
    s.imageHdmiOutColorRangeVisible = false;
    s.ledIcon = QLatin1String(kLedOffIcon);
    return s;
}

} // namespace

VogPanel::VogPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

VogPanel::~VogPanel() = default;

void VogPanel::Init() {
    mUi = std::make_unique<Ui_VogUi>();
    SetUpForm(*mUi, Page());
    // The only combo the panel fills: its items carry the setting value as data.
    for (const ChoiceItem& item : CVog::kInputBitDepthItems) {
        mUi->mInputBitDepthComboBox->addItem(TrStatus(item.text), item.value);
    }
    mControls.Add(*mUi, kVogControls);
    InitSharedTabs(SharedTabsOf(*mUi), true);
}

void VogPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void VogPanel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    const bool show = enable && showStatus;
    if (mUi->mImageHdmiProtocolLabel->isHidden() != show) {
        return;
    }
    for (QLabel* Ui_VogUi::*label : kVogOverlay) {
        (mUi.get()->*label)->setVisible(show);
    }
    mControls.SetStatusVisible(show);
}

StatusReads VogPanel::StatusPlan() {
    // Status registers 0 to 14.
    return {{{0, 15}}};
}

void VogPanel::UpdateStatus(bool registersRead) {
    const CVog* vog = ShownModel<CVog>();
    if (vog == nullptr) {
        return;
    }
    if (mStatusShown.Same({vog, registersRead, Host().Registers(), vog->GetterSnapshot()})) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const VogStatus s =
        registersRead ? DecodeVogStatus(Host().Registers(), *vog) : UnknownVogStatus();
    Ui_VogUi& ui = *mUi;
    panel_status::Show(ui, s, kVogStatusLabels, kVogPlainLabels);
    ui.mImageHdmiOutColorRangeLabel->setVisible(s.imageHdmiOutColorRangeVisible);
    ui.mImageHdmi2kCropLabel->setVisible(s.imageHdmi2kCropVisible);
    if (s.imageHdmi2kCropVisible) {
        PositionToRightOfText(ui.mImageHdmiProtocolLabel, ui.mImageHdmi2kCropLabel, 4);
    }
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);
}
