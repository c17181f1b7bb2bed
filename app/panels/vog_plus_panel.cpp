// VOG-PLUS and VOG-FIBR panels: one implementation over the twins' forms. Its controls are rows
// on the setting road, the audio offset is the shared pair with its settling timer, the status
// labels are rows filled from the pure decoder, and the Debug tab shows the family's reports.
#include "vog_plus_panel.h"

#include "audio_offset_pair.h"
#include "form_setup.h"
#include "panel_status.h"
#include "run_mode.h"
#include "sdi_input_choices.h"
#include "shared_tabs.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "ui_VogFiberUi.h"
#include "ui_VogPlusUi.h"
#include "vog4k_line_rows.h"
#include "vog_plus.h"
#include "vog_plus_status.h"

#include <QLabel>
#include <QTextEdit>

namespace {

using M = CVogPlus;

// The VOG-PLUS's own setting rows, after the line's: the output video mode and the analog pair.
// The analog pair's status label stays visible with the controls disabled, so its row names
// none.
template <class F>
const ComboRow<F, M> kOwnControls[] = {
    {"SelectOutputHDMIDVI", &F::mOutputProtocolComboBox, &F::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode, M>, ModelSet<&M::SetOutputVideoMode, M>},
    {"SelectAnalogAudioSelect", &F::mAnalogAudioSelectComboBox, nullptr,
     ModelGet<&M::GetAnalogAudioSelect, M>, ModelSet<&M::SetAnalogAudioSelect, M>},
};

// The coloured status labels and the decoded text each shows.
template <class F>
const panel_status::Coloured<F, VogPlusStatus> kStatusLabels[] = {
    {&F::mInputColorSpaceStatusLabel, &VogPlusStatus::inputColorSpace},
    {&F::mInputBitDepthStatusLabel, &VogPlusStatus::inputBitDepth},
    {&F::mInput3gbModeStatusLabel, &VogPlusStatus::input3gbMode},
    {&F::mInputVideoFormatStatusLabel, &VogPlusStatus::inputVideoFormat},
    {&F::mOutputColorSpaceStatusLabel, &VogPlusStatus::outputColorSpace},
    {&F::mOutputBitDepthStatusLabel, &VogPlusStatus::outputBitDepth},
    {&F::mOutputColorRangeStatusLabel, &VogPlusStatus::outputColorRange},
    {&F::mOutputProtocolStatusLabel, &VogPlusStatus::outputProtocol},
    {&F::mOutput2kCenterCutStatusLabel, &VogPlusStatus::output2kCenterCut},
    {&F::mOutputAudioChannelsStatusLabel, &VogPlusStatus::outputAudioChannels},
    {&F::mImageSdiIn1FormatLabel, &VogPlusStatus::imageSdiIn1Format},
    {&F::mImageConnectLabel, &VogPlusStatus::imageConnect},
    {&F::mImageHdmiProtocolLabel, &VogPlusStatus::imageHdmiProtocol},
    {&F::mImageHdmiOutFormatLabel, &VogPlusStatus::imageHdmiOutFormat},
    {&F::mImageHdmiBitDepthLabel, &VogPlusStatus::imageHdmiBitDepth},
    {&F::mImageHdmiOutColorSpaceLabel, &VogPlusStatus::imageHdmiOutColorSpace},
    {&F::mImageHdmiOutColorRangeLabel, &VogPlusStatus::imageHdmiOutColorRange},
    {&F::mImageHdmiOutAudioChLabel, &VogPlusStatus::imageHdmiOutAudioCh},
};

// The uncoloured ones.
template <class F>
const panel_status::Plain<F, VogPlusStatus> kPlainLabels[] = {
    {&F::mOutputColorDitherStatusLabel, &VogPlusStatus::outputColorDither},
    {&F::mImageDitherLabel, &VogPlusStatus::imageDither},
    {&F::mImageHdmi2kCropLabel, &VogPlusStatus::imageHdmi2kCrop},
};

// Status labels that repeat their combo box's choice.
template <class F>
const ChoiceEcho<F> kChoiceEchoes[] = {
    {&F::mInputRGBRangeStatusLabel, &F::mInputRGBRangeComboBox},
    {&F::mInputAudioSourceStatusLabel, &F::mInputAudioSourceComboBox},
    {&F::mAnalogAudioSelectStatusLabel, &F::mAnalogAudioSelectComboBox},
};

// Picture labels that the enable switch shows and hides with the status labels; the first
// decides.
template <class F>
QLabel* F::*const kOverlay[] = {
    &F::mImageHdmiProtocolLabel,      &F::mImageSdiIn1FormatLabel,
    &F::mImageConnectLabel,           &F::mImageDitherLabel,
    &F::mImageHdmi2kCropLabel,        &F::mImageHdmiOutFormatLabel,
    &F::mImageHdmiOutColorSpaceLabel, &F::mImageHdmiOutColorRangeLabel,
    &F::mImageHdmiBitDepthLabel,      &F::mImageHdmiOutAudioChLabel,
};

// Status after a failed register read: nothing is known, every label says so in black.
template <class F>
VogPlusStatus UnknownVogPlusStatus() {
    VogPlusStatus s;
    panel_status::MarkUnknown(s, kStatusLabels<F>, kPlainLabels<F>);
    s.ledIcon = QLatin1String(kLedOffIcon);
    s.fpgaVersion = panel_status::UnknownText();
    return s;
}

const VogPlusTwinRow<Ui_VogPlusUi> kVogPlusTwin{
    "VogPlus", &Ui_VogPlusUi::mVogPlusDebugTab, &Ui_VogPlusUi::mVogPlusDebugTextEdit,
    &Ui_VogPlusUi::mVogPlusDebugUpdatePushButton, DebugReportPanel::kVogPlus};
const VogPlusTwinRow<Ui_VogFiberUi> kVogFiberTwin{
    "VogFiber", &Ui_VogFiberUi::mVogFiberDebugTab, &Ui_VogFiberUi::mVogFiberDebugTextEdit,
    &Ui_VogFiberUi::mVogFiberDebugUpdatePushButton, DebugReportPanel::kVogFiber};

} // namespace

VogPlusLinePanel::VogPlusLinePanel(PanelHost& host, int type, QWidget* page, const char* prefix)
    : Panel(host, type, page)
    , mControls(*this, QString::fromLatin1(prefix)) {}

VogPlusLinePanel::~VogPlusLinePanel() = default;

void VogPlusLinePanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    mAudioOffset->Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

StatusReads VogPlusLinePanel::StatusPlan() {
    // Status registers 0 to 63 in two reads; the second is made whatever the first gave.
    return StatusReads::InReadsOf(32, 64);
}

void VogPlusLinePanel::StartConfigTimer() {
    mAudioOffset->StartConfigTimer();
}

void VogPlusLinePanel::UpdateConfig() {
    mAudioOffset->UpdateConfig();
}

template <class UiForm>
VogPlusFamilyPanel<UiForm>::VogPlusFamilyPanel(PanelHost& host, int type, QWidget* page,
                                               const VogPlusTwinRow<UiForm>& twin)
    : VogPlusLinePanel(host, type, page, twin.prefix)
    , mTwin(twin) {}

template <class UiForm>
VogPlusFamilyPanel<UiForm>::~VogPlusFamilyPanel() = default;

template <class UiForm>
void VogPlusFamilyPanel<UiForm>::Init() {
    mUi = std::make_unique<UiForm>();
    UiForm& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kVog4kLineControls<UiForm, M>);
    mControls.Add(ui, kVogPlusLineControls<UiForm, M>);
    mControls.Add(ui, kOwnControls<UiForm>);
    mAudioOffset = std::make_unique<AudioOffsetPair>(*this, ui, kVogPlusLineOffset<UiForm, M>);
    connect(ui.*mTwin.debugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTab(true); });
    InitSharedTabs(SharedTabsOf(ui), true);
    // The Debug tab exists in developer mode only.
    mDebugTabIndex = KeepDeveloperTab(ui.*mTwin.debugTab);
}

template <class UiForm>
void VogPlusFamilyPanel<UiForm>::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    mAudioOffset->SetEnabled(enable);
    ShowVogPlusLineOverlay(*mUi, mControls, kOverlay<UiForm>, enable && showStatus);
}

template <class UiForm>
void VogPlusFamilyPanel<UiForm>::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    UiForm& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const VogPlusStatus s = registersRead ? DecodeVogPlusStatus(Host().Registers(), *model)
                                          : UnknownVogPlusStatus<UiForm>();
    panel_status::Show(ui, s, kStatusLabels<UiForm>, kPlainLabels<UiForm>);
    ShowChoiceEchoes(ui, kChoiceEchoes<UiForm>);
    ShowPicture(ui.mImageLed1IconLabel, s.ledIcon);
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mDebugTabIndex) {
        ui.mFpgaVersionData->setText(s.fpgaVersion);
    }
}

template <class UiForm>
void VogPlusFamilyPanel<UiForm>::UpdateDebugTab(bool updateText) {
    mUi->mFpgaVersionData->setText(VogPlusFpgaVersion(Host().Registers()));
    if (updateText) {
        UpdateDebugTabTextEdit();
    }
}

template <class UiForm>
void VogPlusFamilyPanel<UiForm>::UpdateDebugTabTextEdit() {
    QTextEdit* view = mUi.get()->*mTwin.debugTextEdit;
    ClearDebugText(view);
    view->insertPlainText(DebugReportText(mTwin.reports, Host().Registers()));
}

template class VogPlusFamilyPanel<Ui_VogPlusUi>;
template class VogPlusFamilyPanel<Ui_VogFiberUi>;

VogPlusPanel::VogPlusPanel(PanelHost& host, int type, QWidget* page)
    : VogPlusFamilyPanel(host, type, page, kVogPlusTwin) {}

VogFiberPanel::VogFiberPanel(PanelHost& host, int type, QWidget* page)
    : VogPlusFamilyPanel(host, type, page, kVogFiberTwin) {}
