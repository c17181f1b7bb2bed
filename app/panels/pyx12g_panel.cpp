// PYX-12G panel: the settings on the setting road, the status registers shown over the picture,
// beside the controls, on the HDR tab and the Debug tabs, the received gamut on the CIE plot.
#include "pyx12g_panel.h"

#include "command_log_dump.h"
#include "debug_reports.h"
#include "form_setup.h"
#include "fpga_gate_panel.h"
#include "hdmi_readout.h"
#include "panel_status.h"
#include "pyx12g.h"
#include "pyx12g_status.h"
#include "received_hdr.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_Pyx12GUi.h"
#include "vog12g_status.h"
#include "widget_window_panel.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

using U = Ui_Pyx12GUi;
using M = CPyx12G;

// The order is that of the wiring and of the enable switch. The Debug 2 freeze and pair-mute
// combos show the model's values like every other.
const ComboRow<U, M> kPyx12GControls[] = {
    {"Pyx12GSelectInputRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::getInCtrlColorRange>, ModelSet<&M::setInCtrlColorRange>},
    {"Pyx12GSelectOutputColorSpace", &U::mOutputColorSpaceComboBox,
     &U::mOutputColorSpaceStatusLabel, ModelGet<&M::getOutCtrlSampStr>,
     ModelSet<&M::setOutCtrlSampStr>},
    {"Pyx12GSelectOutput3GSDIMode", &U::mOutput3GSDIModeComboBox, &U::mOutput3GSDIModeStatusLabel,
     ModelGet<&M::getOutCtrlSdiLevelB>, ModelSet<&M::setOutCtrlSdiLevelB>},
    {"Pyx12GSelectOutputRGBRange", &U::mOutputRGBRangeComboBox, &U::mOutputRGBRangeStatusLabel,
     ModelGet<&M::getOutCtrlColorRange>, ModelSet<&M::setOutCtrlColorRange>},
    {"Pyx12GSelectInVidScan", &U::mInputScanComboBox, nullptr, ModelGet<&M::GetInCtrlScan>,
     ModelSet<&M::SetInCtrlScan>},
    {"Pyx12GSelectOutput2kCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::getOutCtrl4k2kCrop>,
     ModelSet<&M::setOutCtrl4k2kCrop>},
    {"Pyx12GSelectInputHdmiFreeze", &U::mInputHdmiFreezeComboBox, nullptr,
     ModelGet<&M::getHdmiFreeze>, ModelSet<&M::setHdmiFreeze>},
    {"Pyx12GSelectAudioSRC", &U::mAudioInputSelectComboBox, nullptr, ModelGet<&M::GetAudioInput>,
     ModelSet<&M::SetAudioInput>},
    {"Pyx12GSelectAudioEmbedToSDI", &U::mAudioEmbedToSDIComboBox, nullptr,
     ModelGet<&M::getOutCtrlAudGroupSel>, ModelSet<&M::setOutCtrlAudGroupSel>},
    {"Pyx12GSelectAnalogAudioChannels", &U::mAnalogAudioChannelsComboBox, nullptr,
     ModelGet<&M::GetOutputAnalogAudSrc>, ModelSet<&M::SelectAnalogAudioPair>},
    {"Pyx12GSelectOutputScan", &U::mOutputPtoPsFComboBox, &U::mOutputPtoPsFStatusLabel,
     ModelGet<&M::GetOutCtrlPsF>, ModelSet<&M::SetOutCtrlPsF>},
    {"Pyx12GEDIDColorSpace", &U::mEDIDColorSpaceComboBox, nullptr, ModelGet<&M::GetEDIDSampStr>,
     ModelSet<&M::SetEDIDSampStr>},
    // Items stand for the EDID codes of the shared table; a code no item offers shows none.
    {"Pyx12GDebugEDIDSet", &U::mSetEDIDComboBox, nullptr, ModelGet<&M::getOutCtrlEDIDOverride>,
     ModelSet<&M::setOutCtrlEDIDOverride>, false, &EdidFormatMenu()},
    {"Pyx12GDebugEDIDAudioSet", &U::mSetEDIDAudioComboBox, nullptr,
     ModelGet<&M::getOutCtrlEDIDAudOverride>, ModelSet<&M::setOutCtrlEDIDAudOverride>},
    {"Pyx12GSelectFRC", &U::mOutputFRCComboBox, nullptr, ModelGet<&M::GetFRC>,
     ModelSet<&M::SetFRC>},
    {"Pyx12GSelectAudioMute12", &U::mAudioMute12ComboBox, nullptr, ModelGet<&M::getPair1Mute>,
     ModelSet<&M::setPair1Mute>},
    {"Pyx12GSelectAudioMute34", &U::mAudioMute34ComboBox, nullptr, ModelGet<&M::getPair2Mute>,
     ModelSet<&M::setPair2Mute>},
    {"Pyx12GSelectAudioMute56", &U::mAudioMute56ComboBox, nullptr, ModelGet<&M::getPair3Mute>,
     ModelSet<&M::setPair3Mute>},
    {"Pyx12GSelectAudioMute78", &U::mAudioMute78ComboBox, nullptr, ModelGet<&M::getPair4Mute>,
     ModelSet<&M::setPair4Mute>},
};

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<U, Pyx12GStatus> kPyx12GStatusLabels[] = {
    {&U::mImageHdmiInProtocolLabel, &Pyx12GStatus::imageHdmiInProtocol},
    {&U::mInputEDIDStatusLabel, &Pyx12GStatus::inputEDID},
    {&U::mInputEDIDAudioStatusLabel, &Pyx12GStatus::inputEDIDAudio},
    {&U::mImageHdmiInFormatLabel, &Pyx12GStatus::imageHdmiInFormat},
    {&U::mImageHdmiInColorSpaceLabel, &Pyx12GStatus::imageHdmiInColorSpace},
    {&U::mImageHdmiInBitDepthLabel, &Pyx12GStatus::imageHdmiInBitDepth},
    {&U::mImageHdmiInColorRangeLabel, &Pyx12GStatus::imageHdmiInColorRange},
    {&U::mInputRGBRangeStatusLabel, &Pyx12GStatus::inputRGBRange},
    {&U::mOutSDI1FormatStatusLabel, &Pyx12GStatus::outSDI1Format},
    {&U::mOutSDI1RateLevelStatusLabel, &Pyx12GStatus::outSDI1RateLevel},
    {&U::mOutSDI2FormatStatusLabel, &Pyx12GStatus::outSDI2Format},
    {&U::mOutSDI2RateLevelStatusLabel, &Pyx12GStatus::outSDI2RateLevel},
    {&U::mOutSFP1FormatStatusLabel, &Pyx12GStatus::outSFP1Format},
    {&U::mOutSFP1RateLevelStatusLabel, &Pyx12GStatus::outSFP1RateLevel},
    {&U::mOutSFP2FormatStatusLabel, &Pyx12GStatus::outSFP2Format},
    {&U::mOutSFP2RateLevelStatusLabel, &Pyx12GStatus::outSFP2RateLevel},
    {&U::mOutputColorSpaceStatusLabel, &Pyx12GStatus::outputColorSpace},
    {&U::mOutputRGBRangeStatusLabel, &Pyx12GStatus::outputRGBRange},
    {&U::mOutputPtoPsFStatusLabel, &Pyx12GStatus::outputPtoPsF},
    {&U::mOutput3GSDIModeStatusLabel, &Pyx12GStatus::output3GSDIMode},
    {&U::mOutput2kCenterCutStatusLabel, &Pyx12GStatus::output2kCenterCut},
    {&U::mHdrStatusStatTag, &Pyx12GStatus::hdrStatus},
    {&U::mExtColorStatTag, &Pyx12GStatus::extColorStatus},
    {&U::mEotfStatTag, &Pyx12GStatus::eotfStatus},
    {&U::mDeciderDdrLabel_2, &Pyx12GStatus::ddrCalibration},
};
const panel_status::Plain<U, Pyx12GStatus> kPyx12GPlainLabels[] = {
    {&U::mImagePcmAudioStatusLabel, &Pyx12GStatus::imagePcmAudioStatus},
    {&U::mPyx12GImageHDMILineRateLabel, &Pyx12GStatus::lineRate},
};

// Debug 2's latched diagnostics, from bit 5 down.
QLabel* U::*const kDiagnosticLabels[kPyx12GDiagnosticCount] = {
    &U::m5DetLabel_2,       &U::mEdidReadLabel_2,   &U::mLossOfLockLabel_2,
    &U::mDriverHpd2Label_2, &U::mDriverHpd1Label_2, &U::mDeciderHpdLabel_2,
};

// After a failed register read nothing is known: every label says so in black, the lamp is
// off and the plot at its origin.
Pyx12GStatus UnknownPyx12GStatus() {
    Pyx12GStatus s;
    panel_status::MarkUnknown(s, kPyx12GStatusLabels, kPyx12GPlainLabels);
    for (StatusText& value : s.hdrValues) {
        value = panel_status::UnknownStatus();
    }
    for (QString& bit : s.diagnostics) {
        bit = panel_status::UnknownText();
    }
    s.lockLamp = DataRateLampPicture(false, 0);
    s.freezeStatus = panel_status::UnknownText();
    s.dieTemperature = panel_status::UnknownText();
    return s;
}

} // namespace

Pyx12GPanel::Pyx12GPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

Pyx12GPanel::~Pyx12GPanel() = default;

void Pyx12GPanel::Init() {
    mUi = std::make_unique<U>();
    U& ui = *mUi;
    SetUpForm(ui, Page());
    mPlot = received_hdr::CreatePlot(ui);
    InitSharedTabs(SharedTabsOf(ui), true);
    connect(ui.mGroupBox, &QTabWidget::currentChanged, this, [this] { Update(); });
    mControls.Add(ui, kPyx12GControls);
    for (QRadioButton* radio : {ui.mAudioHDMIConvRadio1, ui.mAudioHDMIConvRadio2}) {
        connect(radio, &QRadioButton::toggled, this, &Pyx12GPanel::Pyx12GSelectAudioPassthru);
    }
    connect(ui.mShowGamutGraphCheckbox, &QCheckBox::stateChanged, this,
            &Pyx12GPanel::Pyx12GUpdateConfig);
    connect(ui.mResetDiagnosticsButton, &QPushButton::clicked, this,
            &Pyx12GPanel::Pyx12GDebugResetLatch);
    connect(ui.mPyx12GDebugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabPyx12G(true); });
    connect(ui.mPyx12GDebugDumpHtml, &QPushButton::clicked, this,
            &Pyx12GPanel::Pyx12GDebugDumpHtml);
    connect(ui.mPyx12GDebugDumpTxt, &QPushButton::clicked, this, &Pyx12GPanel::Pyx12GDebugDumpTxt);
    connect(ui.mPyx12GDebugFpgaUpdate, &QPushButton::clicked, this,
            &Pyx12GPanel::Pyx12GDebugFpgaUpdate);
    mWidgetWindow = new WidgetWindowPanel(*this, {ui.mWidNumLineEdit, ui.mWidRegLineEdit,
                                                  ui.mWriteWidDataLineEdit, ui.mWriteWidDataButton,
                                                  ui.mReadWidDataButton, ui.mReadWidDataLabel,
                                                  ui.mReadWidDataLabel_2});
    // The Debug and Debug 2 tabs exist in developer mode only.
    mDebugTabIndex = KeepDeveloperTab(ui.mPyx12GDebugTab);
    KeepDeveloperTab(ui.mPyx12GDebugTab2);
    // The first optical output's labels stay hidden: the converter has one.
    ui.mOutSFP1FormatStatusLabel->hide();
    ui.mOutSFP1RateLevelStatusLabel->hide();
    ui.mPyx12GImageHDMILineRateLabel->setVisible(IsDeveloperMode());
    HideUnused();
}

void Pyx12GPanel::HideUnused() {
    // The converter reports no input scan, and the EDID in force only in codes of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{
             mUi->mInputScanLabel, mUi->mInputScanComboBox, mUi->mInputScanStatusLabel,
             mUi->mInputEDIDStatusLabel, mUi->mInputEDIDAudioStatusLabel}) {
        w->hide();
    }
}

void Pyx12GPanel::Update() {
    RefreshSharedTabs();
    // A new connection's model, or the first refresh after a firmware update: the registers
    // are read afresh once the FPGA is up.
    if (ReleaseFpgaCheckWhenIdle(Host())) {
        mRegistersHeld = false;
    }
    mControls.Refresh();
    if (const M* model = ShownModel<M>()) {
        mUi->mPyx12GImageHDMILineRateLabel->setVisible(IsDeveloperMode());
        // A refresh from the model never writes.
        const bool bypass = model->getCtrlBypassAudSampleRateConvert();
        QSignalBlocker block1(mUi->mAudioHDMIConvRadio1);
        QSignalBlocker block2(mUi->mAudioHDMIConvRadio2);
        (bypass ? mUi->mAudioHDMIConvRadio2 : mUi->mAudioHDMIConvRadio1)->setChecked(true);
        ShowCieDiagram();
    }
    HideUnused();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void Pyx12GPanel::ShowCieDiagram() {
    received_hdr::ShowPlot(*mUi, mPlot, kHdrTabIndex);
}

void Pyx12GPanel::SetEnableState(bool enable, bool) {
    mControls.SetEnabled(enable);
    mUi->mAudioHDMIConvRadio1->setEnabled(enable);
    mUi->mAudioHDMIConvRadio2->setEnabled(enable);
}

void Pyx12GPanel::UpdateChainStarted() {
    SuspendFpgaCheck(Host());
}

void Pyx12GPanel::Pyx12GSelectAudioPassthru(bool checked) {
    // The button that lost its check says nothing.
    if (!checked) {
        return;
    }
    // The window refreshes once the write has ended.
    setting_road::Apply<M, bool>(
        *this, [](M& model, bool bypass) { model.setCtrlBypassAudSampleRateConvert(bypass); },
        !mUi->mAudioHDMIConvRadio1->isChecked());
}

void Pyx12GPanel::Pyx12GUpdateConfig() {
    setting_road::QueueFlush<M>(*this);
}

void Pyx12GPanel::Pyx12GDebugResetLatch() {
    // The window refreshes once the latches are cleared.
    WidgetWindowPanel::Queue(
        *this,
        [](const LinkRegisters& registers) {
            return registers.write(kDiagnosticsRegister, static_cast<unsigned char>(0));
        },
        [this](int) { Host().UpdateUi(); });
}

StatusReads Pyx12GPanel::StatusPlan() {
    // Status registers 0 to 255 in reads of 32.
    return FpgaStatusProbe::Plan(Host(), StatusReads::InReadsOf(32, 256));
}

bool Pyx12GPanel::RegistersRead(const StatusRead& read) {
    // Until the FPGA has answered, its registers say nothing: the image stays as it was.
    if (FpgaStatusProbe::TakeAnswer(read) && read.plan.readable) {
        mRegistersHeld = read.ok;
    }
    return mRegistersHeld;
}

void Pyx12GPanel::Terminate() {
    mRegistersHeld = false;
}

void Pyx12GPanel::UpdateStatus(bool registersRead) {
    // The status follows the connection, whether or not the block was read.
    if (!Host().IsConnected() || Host().CurrentDeviceUi() != Type()) {
        return;
    }
    const auto* model = dynamic_cast<const M*>(Host().ConfigBlock());
    if (model == nullptr) {
        return;
    }
    const bool developer = IsDeveloperMode();
    Pyx12GStatus s;
    if (registersRead) {
        s = DescribePyx12GStatus(model->ParseHardwareStatusRegisters(Host().Registers()), *model,
                                 developer);
    } else {
        // A failed read is never decoded.
        s = UnknownPyx12GStatus();
    }
    U& ui = *mUi;
    // A chain that owns the link keeps the controls as it left them.
    if (developer && !Host().EngineBusy()) {
        ui.mImageHdmiFreezeLabel->setVisible(s.frozen);
        if (s.frozen) {
            ui.mImageHdmiFreezeLabel->setText(QStringLiteral("HDMI FROZEN!"));
            ui.mImageHdmiFreezeLabel->setStyleSheet(QStringLiteral("color: rgb(153,0,0)"));
        }
        ui.mInputHdmiFreezeStatusLabel->setText(s.freezeStatus);
        ui.mDieTempVal->setText(s.dieTemperature);
    }
    SetEnableState(Host().ConfigValid() && !Host().EngineBusy(), true);
    Host().SetOfflineNoticeVisible(false);
    ShowPicture(ui.mImageLockLight, s.lockLamp);
    panel_status::Show(ui, s, kPyx12GStatusLabels, kPyx12GPlainLabels);
    received_hdr::Show(ui, mPlot, s.hdrValues, s.gamut);
    for (int n = 0; n < kPyx12GDiagnosticCount; ++n) {
        (ui.*kDiagnosticLabels[n])->setText(s.diagnostics[n]);
    }
    if (developer && mDebugTabIndex >= 0 && ui.mGroupBox->currentIndex() == mDebugTabIndex) {
        UpdateDebugTabPyx12G(false);
    }
}

void Pyx12GPanel::UpdateDebugTabPyx12G(bool withText) {
    const RegisterImage& image = Host().Registers();
    const DebugReadouts r = DebugReadoutsOf(image);
    mUi->mFpgaVersionData->setText(r.fpgaVersion);
    mUi->mDeciderVersionData->setText(r.deciderVersion);
    if (withText) {
        ShowDebugReport(mUi->mPyx12GDebugTextEdit,
                        DebugReportText(DebugReportPanel::kPyx12G, image));
    }
}

void Pyx12GPanel::Pyx12GDebugDumpHtml() {
    command_log_dump::WriteHtml(Host(), QStringLiteral("pyx12gdebug.html"));
}

void Pyx12GPanel::Pyx12GDebugDumpTxt() {
    command_log_dump::WriteText(Host(), QStringLiteral("pyx12gdebug.txt"));
}

void Pyx12GPanel::Pyx12GDebugFpgaUpdate() {
    const SharedTabs& tabs = Widgets();
    Host().SharedTabs().UpdatePushButtonChanged(
        tabs.installed, tabs.desired, static_cast<unsigned short>(mUi->mTunePacketSize->value()));
}
