// VOG-12G panel: the input, output and audio controls on the setting road, the audio offset on
// its pair, the HDR tab, the status registers shown over the picture and beside the controls,
// and the Debug tabs.
#include "vog12g_panel.h"

#include "audio_offset_pair.h"
#include "command_log_dump.h"
#include "debug_reports.h"
#include "form_setup.h"
#include "hdr_tab.h"
#include "panel_status.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "ui_Vog12GUi.h"
#include "vog12g.h"
#include "vog12g_status.h"
#include "widget_window_panel.h"

#include <QLabel>
#include <QTimer>

namespace {

using U = Ui_Vog12GUi;
using M = CVog12G;

// The 3G-B mode items skip modes 2 and 3: item i is mode i up to 1, then i + 2 (a module
// holding 2 shows "B-DS Link 1", one holding 3 "Level B-DL").
int LinkModeItem(const M& m) {
    const int mode = m.GetInputLinkMode();
    return mode > 2 ? mode - 2 : mode;
}
void SetLinkModeItem(M& m, int item) {
    m.SetInputLinkMode(M::InputLinkMode(item < 2 ? item : item + 2));
}

// "SDI Ch 1-8", "SDI Ch 9-16": the channel group.
void SetAudioSourceItem(M& m, int item) {
    m.SetInputAudioChannelSource(
        M::InputAudioChannelSource(GetAudioChannelSrcVog4kDerivatives(item)));
}

// The order is that of the wiring and of the enable switch. The hidden "P to PsF" box keeps
// its status label hidden.
const ComboRow<U, M> kVog12GControls[] = {
    {"Vog12GInVideoSourceSelect", &U::mInputVideoSourceComboBox, &U::mInputVideoSourceStatusLabel,
     ModelGet<&M::GetInputVideoSource, M>, ModelSet<&M::SetInputVideoSource, M>},
    {"Vog12GInSwitchOverSelect", &U::mInputSwitchOverComboBox, &U::mInputSwitchOverStatusLabel,
     ModelGet<&M::GetSwitchOverMode, M>, ModelSet<&M::SetSwitchOverMode, M>},
    {"Vog12GSelectInputAudioSource", &U::mInputAudioSourceComboBox,
     &U::mInputAudioSourceStatusLabel, ModelGet<&M::GetInputAudioChannelSource, M>,
     SetAudioSourceItem},
    {"Vog12GSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor, M>, ModelSet<&M::SetInputColor, M>},
    {"Vog12GSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth, M>, ModelSet<&M::SetInputBitDepth, M>},
    {"Vog12GSelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange, M>, ModelSet<&M::SetInputRGBRange, M>},
    {"Vog12GSelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&M::GetInputVideoFormat, M>, ModelSet<&M::SetInputVideoFormat, M>},
    {"Vog12GSelectVideoInColor3GMode", &U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel,
     LinkModeItem, SetLinkModeItem},
    {"Vog12GSelectOutputFormat", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputVideoColor, M>, ModelSet<&M::SetOutputVideoColor, M>},
    {"Vog12GSelectOutputBitDepth", &U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel,
     ModelGet<&M::GetOutputBitDepth, M>, ModelSet<&M::SetOutputBitDepth, M>},
    {"Vog12GSelectOutputCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutputVideo2K, M>,
     ModelSet<&M::SetOutputVideo2K, M>},
    {"Vog12GSelectOutputColorRange", &U::mOutputRGBRangeComboBox, &U::mOutputColorRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange, M>, ModelSet<&M::SetOutputRGBRange, M>},
    {"Vog12GSelectOutputHDMIDVI", &U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel,
     ModelGet<&M::GetOutputVideoMode, M>, ModelSet<&M::SetOutputVideoMode, M>},
    {"Vog12GSelectOutputScan", &U::mOutputPtoPsFComboBox, nullptr, ModelGet<&M::GetOutCtrlPsF, M>,
     ModelSet<&M::SetOutCtrlPsF, M>},
    {"Vog12GSelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels, M>,
     ModelSet<&M::SetOutputAudioChannels, M>},
    {"Vog12GSelectAnalogAudioChannels", &U::mAnalogAudioChannelsComboBox,
     &U::mAnalogAudioChannelsStatusLabel, ModelGet<&M::GetOutputAnalogAudChnls, M>,
     ModelSet<&M::SetOutputAnalogAudChnls, M>},
};

// The offset goes to the FPGA's registers at each edit, the block once the edits settle.
const AudioOffsetRow<U, M> kVog12GOffset = {
    &U::mOutputAudioDelaySlider,
    &U::mOutputAudioDelaySpinBox,
    ModelGet<&M::GetOutputAudioDelay, M>,
    [](M& m, int sixteenths) { m.SetOutputAudioDelay(sixteenths); },
    [](M& m) { m.FlushConfig(); },
    Vog12GPanel::kOffsetMinimum,
    Vog12GPanel::kOffsetMaximum};

// The coloured status labels and the decoded text each shows.
const panel_status::Coloured<U, Vog12GStatus> kVog12GStatusLabels[] = {
    {&U::mInSDIFormatStatusLabel, &Vog12GStatus::inSdiFormat},
    {&U::mInSDIRateLevelStatusLabel, &Vog12GStatus::inSdiRateLevel},
    {&U::mInSFPFormatStatusLabel, &Vog12GStatus::inSfpFormat},
    {&U::mInSFPRateLevelStatusLabel, &Vog12GStatus::inSfpRateLevel},
    {&U::mInputImgSourceStatusLabel, &Vog12GStatus::inputImgSource},
    {&U::mInputVideoSourceStatusLabel, &Vog12GStatus::inputVideoSource},
    {&U::mInputColorSpaceStatusLabel, &Vog12GStatus::inputColorSpace},
    {&U::mInputRGBRangeStatusLabel, &Vog12GStatus::inputRGBRange},
    {&U::mInput3gbModeStatusLabel, &Vog12GStatus::input3gbMode},
    {&U::mInputBitDepthStatusLabel, &Vog12GStatus::inputBitDepth},
    {&U::mInputVideoFormatStatusLabel, &Vog12GStatus::inputVideoFormat},
    {&U::mInputSwitchOverStatusLabel, &Vog12GStatus::inputSwitchOver},
    {&U::mInputAudioSourceStatusLabel, &Vog12GStatus::inputAudioSource},
    {&U::mOutputAudioChannelsStatusLabel, &Vog12GStatus::outputAudioChannels},
    {&U::mAnalogAudioChannelsStatusLabel, &Vog12GStatus::analogAudioChannels},
    {&U::mImageConnectLabel, &Vog12GStatus::imageConnect},
    {&U::mImageHdmiOutFormatLabel, &Vog12GStatus::imageHdmiOutFormat},
    {&U::mImageHdmiProtocolLabel, &Vog12GStatus::imageHdmiProtocol},
    {&U::mImageHdmiOutColorRangeLabel, &Vog12GStatus::imageHdmiOutColorRange},
    {&U::mImageHdmiOutColorSpaceLabel, &Vog12GStatus::imageHdmiOutColorSpace},
    {&U::mImageHdmi2kCropLabel, &Vog12GStatus::imageHdmi2kCrop},
    {&U::mImageHdmiOutAudioChLabel, &Vog12GStatus::imageHdmiOutAudioCh},
    {&U::mOutputProtocolStatusLabel, &Vog12GStatus::outputProtocol},
    {&U::mOutputColorRangeStatusLabel, &Vog12GStatus::outputColorRange},
    {&U::mOutputColorSpaceStatusLabel, &Vog12GStatus::outputColorSpace},
    {&U::mOutputBitDepthStatusLabel, &Vog12GStatus::outputBitDepth},
    {&U::mOutput2kCenterCutStatusLabel, &Vog12GStatus::output2kCenterCut},
    {&U::mOutputColorimetryStatusLabel, &Vog12GStatus::outputColorimetry},
    {&U::mOutputHdrStatusLabel, &Vog12GStatus::outputHdr},
};

// The HDMI output captions over the picture: shown only with a sink and a locked input.
QLabel* U::*const kOutputCaptions[] = {
    &U::mImageHdmiOutFormatLabel,     &U::mImageHdmiProtocolLabel, &U::mImageHdmiOutColorRangeLabel,
    &U::mImageHdmiOutColorSpaceLabel, &U::mImageHdmi2kCropLabel,   &U::mImageHdmiOutAudioChLabel,
};

// Picture labels that the enable switch shows and hides with the status labels, in its order.
QLabel* U::*const kVog12GOverlay[] = {
    &U::mImageConnectLabel,           &U::mImageHdmiProtocolLabel,
    &U::mImageHdmi2kCropLabel,        &U::mImageHdmiOutFormatLabel,
    &U::mImageHdmiOutColorSpaceLabel, &U::mImageHdmiOutColorRangeLabel,
    &U::mImageHdmiOutAudioChLabel,
};

// Status after a failed register read: nothing is known, every label says so in black, the
// lamps are off and the output captions hidden.
Vog12GStatus UnknownVog12GStatus() {
    Vog12GStatus s;
    panel_status::MarkUnknown(s, kVog12GStatusLabels);
    s.sdiLamp = s.sfpLamp = DataRateLampPicture(false, 0);
    s.ddrCalibration = panel_status::UnknownStatus();
    return s;
}

} // namespace

Vog12GPanel::Vog12GPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

Vog12GPanel::~Vog12GPanel() = default;

void Vog12GPanel::Init() {
    mUi = std::make_unique<U>();
    SetUpForm(*mUi, Page());
    InitSharedTabs(SharedTabsOf(*mUi), true);
    mControls.Add(*mUi, kVog12GControls);
    mOffset = std::make_unique<AudioOffsetPair>(*this, *mUi, kVog12GOffset);
    // The slider keeps the form's range: offsets below 0 are typed in frames.
    mUi->mOutputAudioDelaySlider->setMinimum(0);
    mHdr = std::make_unique<HdrTab>(*this, HdrWidgetsOf(*mUi), kVog12GHdrRow, *mOffset,
                                    static_cast<const M*>(nullptr));
    // The configuration timer's write and read-back end a pending metadata change.
    mOffset->AfterWrite([this](bool queued) { mHdr->EndPendingChange(queued); });
    // The progressive-to-PsF choice stays hidden: the block has no bit for it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             mUi->mOutputPtoPsFLabel, mUi->mOutputPtoPsFComboBox, mUi->mOutputPtoPsFStatusLabel})
        w->hide();

    // The Update button: the shared update, then the model's FPGA check suspended while it runs.
    disconnect(mUi->mUpdatePushButton, &QPushButton::clicked, this,
               &Panel::UpdatePushButtonChanged);
    connect(mUi->mUpdatePushButton, &QPushButton::clicked, this,
            &Vog12GPanel::Vog12GUpdatePushButtonChanged);

    connect(mUi->mVog12GDebugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabVog12G(true); });
    connect(mUi->mVog12GDebugDumpHtml, &QPushButton::clicked, this,
            &Vog12GPanel::Vog12GDebugDumpHtml);
    connect(mUi->mVog12GDebugDumpTxt, &QPushButton::clicked, this,
            &Vog12GPanel::Vog12GDebugDumpTxt);
    mWidgetWindow = new WidgetWindowPanel(
        *this, {mUi->mWidNumLineEdit, mUi->mWidRegLineEdit, mUi->mWriteWidDataLineEdit,
                mUi->mWriteWidDataButton, mUi->mReadWidDataButton, mUi->mReadWidDataLabel,
                mUi->mReadWidDataLabel_2});
    // The Debug and Debug 2 tabs exist in developer mode only.
    mVog12GDebugTabIndex = KeepDeveloperTab(mUi->mVog12GDebugTab);
    KeepDeveloperTab(mUi->tab);
    // The line rate is a developer's read-out.
    mUi->mVog12GImageHDMILineRateLabel->setText(QString());
    mUi->mVog12GImageHDMILineRateLabel->setVisible(IsDeveloperMode());
    mHdr->ToggleCieDiagram();
}

void Vog12GPanel::Update() {
    RefreshSharedTabs();
    // The first refresh of a model, and the first after a firmware update, lifts the check of
    // its FPGA; the status read that follows probes.
    ReleaseFpgaCheckWhenIdle(Host());
    mHdr->Refresh();
    if (const M* model = ShownModel<M>()) {
        mUi->mVog12GImageHDMILineRateLabel->setVisible(IsDeveloperMode());
        mUi->mEotfSelectComboBox->ShowValue(model->GetEotfStatus(), model->GetEotfStatus());
    }
    mControls.Refresh();
    mOffset->Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void Vog12GPanel::SetEnableState(bool enable, bool showStatus) {
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mOffset->SetEnabled(enable);
        mHdr->SetEnabled(enable);
    }
    const bool show = enable && showStatus;
    if (mUi->mImageConnectLabel->isHidden() != show) {
        return;
    }
    for (QLabel* U::*label : kVog12GOverlay) {
        (mUi.get()->*label)->setVisible(show);
    }
    mControls.SetStatusVisible(show);
}

StatusReads Vog12GPanel::StatusPlan() {
    // Status registers 0 to 255 in reads of 32; until the FPGA has answered, its registers say
    // nothing.
    return FpgaStatusProbe::Plan(Host(), StatusReads::InReadsOf(32, 256));
}

bool Vog12GPanel::RegistersRead(const StatusRead& read) {
    return FpgaStatusProbe::TakeAnswer(read) && Panel::RegistersRead(read);
}

void Vog12GPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    U& ui = *mUi;
    Vog12GRequest request;
    request.analogPair = model->GetOutputAnalogAudChnls();
    request.autoSwitchOver = ui.mInputVideoSourceComboBox->currentIndex() == 0;
    request.developer = IsDeveloperMode();
    // A failed read leaves an image of nothing known; it is never decoded.
    const Vog12GStatus s =
        registersRead ? DecodeVog12GStatus(Host().Registers(), request) : UnknownVog12GStatus();
    for (QLabel* U::*label : kOutputCaptions) {
        (ui.*label)->setVisible(s.outputCaptionsVisible);
    }
    panel_status::Show(ui, s, kVog12GStatusLabels);
    ShowPicture(ui.mImageLockLight1, s.sdiLamp);
    ShowPicture(ui.mImageLockLight2, s.sfpLamp);
    ui.mVog12GImageHDMILineRateLabel->setText(s.hdmiLineRate);
    if (!IsDeveloperMode()) {
        return;
    }
    ui.mDeciderDdrLabel_2->setText(s.ddrCalibration.text);
    SetStatusColor(ui.mDeciderDdrLabel_2, s.ddrCalibration.ok, s.ddrCalibration.automatic);
    if (mVog12GDebugTabIndex >= 0 && ui.mGroupBox->currentIndex() == mVog12GDebugTabIndex) {
        UpdateDebugTabVog12G(false);
    }
}

Panel::PresetWrite Vog12GPanel::PresetLoaded() {
    if (!SettingChangeQueueable()) {
        return PresetWrite::kNotWritten;
    }
    const int custom = kVog12GHdrRow.presetCount;
    mUi->mGamutSelectComboBox->setCurrentIndex(custom);
    Vog12GSelectGamut(custom);
    Vog12GSetGamutLoadPresets();
    return PresetWrite::kByPanel;
}

void Vog12GPanel::Vog12GSelectGamut(int index) {
    mHdr->SelectGamut(index);
}

void Vog12GPanel::Vog12GSetGamutLoadPresets() {
    mHdr->SetGamutLoadPresets();
}

void Vog12GPanel::Vog12GUpdatePushButtonChanged() {
    const bool busyBefore = Host().EngineBusy();
    UpdatePushButtonChanged();
    // Only an update that this button started suspends the check: its writes then pass and no
    // status is read until the first refresh after it.
    if (!busyBefore && Host().EngineBusy()) {
        Host().QueueModelWork(
            [](CConfigBlockIF& block, const LinkRegisters&) {
                if (auto* model = dynamic_cast<M*>(&block)) {
                    model->SetFreshlyUpdated(true);
                    model->setSuspendFpgaCheck(true);
                }
            },
            {});
    }
}

void Vog12GPanel::UpdateDebugTabVog12G(bool withText) {
    const RegisterImage& image = Host().Registers();
    const DebugReadouts r = DebugReadoutsOf(image);
    mUi->mDieTempVal->setText(r.dieTemperature);
    mUi->mFpgaVersionData->setText(r.fpgaVersion);
    mUi->mDeciderVersionData->setText(r.deciderVersion);
    if (withText) {
        ShowDebugReport(mUi->mVog12GDebugTextEdit,
                        DebugReportText(DebugReportPanel::kVog12G, image));
    }
}

QTimer* Vog12GPanel::ReadWidgetTimer() const {
    return mWidgetWindow != nullptr ? mWidgetWindow->ReadTimer() : nullptr;
}

void Vog12GPanel::Vog12GDebugDumpHtml() {
    command_log_dump::WriteHtml(Host(), QStringLiteral("Vog12Gdebug.html"));
}

void Vog12GPanel::Vog12GDebugDumpTxt() {
    command_log_dump::WriteText(Host(), QStringLiteral("Vog12Gdebug.txt"));
}
