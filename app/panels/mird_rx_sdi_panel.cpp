// ZUDERA-R panel: the settings on the setting road, written as they change, and the status
// registers shown over the picture, beside the controls and on the Debug tab.
#include "mird_rx_sdi_panel.h"

#include "command_log_dump.h"
#include "debug_reports.h"
#include "form_setup.h"
#include "mird_rx_sdi.h"
#include "panel_status.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_MirdRxSdiUi.h"

#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

namespace {

using U = Ui_MirdRxSdiUi;
using M = CMirdRxSdi;

// The order is that of the wiring and of the enable switch. Every control, the 1080p HFR and
// PtoPsF combos among them, shows the model's value after each refresh.
const ComboRow<U, M> kMirdRxSdiControls[] = {
    {"MirdRxSdiSelectInputRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"MirdRxSdiSelectOutputColorSpace", &U::mOutputColorSpaceComboBox,
     &U::mOutputColorSpaceStatusLabel, ModelGet<&M::GetOutputColorSpace>,
     ModelSet<&M::SetOutputColorSpace>},
    {"MirdRxSdiSelectOutput3GSDIMode", &U::mOutput3GSDIModeComboBox,
     &U::mOutput3GSDIModeStatusLabel, ModelGet<&M::GetOutput3GSDIMode>,
     ModelSet<&M::SetOutput3GSDIMode>},
    {"MirdRxSdiSelectOutputRGBRange", &U::mOutputRGBRangeComboBox, &U::mOutputRGBRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange>, ModelSet<&M::SetOutputRGBRange>},
    {"MirdRxSdiSelectOutputDaFunction", &U::mOutputDaFunctionComboBox,
     &U::mOutputDaFunctionStatusLabel, ModelGet<&M::GetOutputDaFunction>,
     ModelSet<&M::SetOutputDaFunction>},
    {"MirdRxSdiSelectOutputLFR", &U::mOutputLFRComboBox, &U::mOutputLFRStatusLabel,
     ModelGet<&M::GetOutputLFR>, ModelSet<&M::SetOutputLFR>},
    {"MirdRxSdiSelectGenlock", &U::mGenlockComboBox, &U::mGenlockLabelStatus,
     ModelGet<&M::GetGenlock>, ModelSet<&M::SetGenlock>},
    {"MirdRxSdiSelectVideoOutMapping", &U::mOutputMappingComboBox, &U::mOutputMappingStatusLabel,
     ModelGet<&M::GetOutputMapping>, ModelSet<&M::SetOutputMapping>},
    {"MirdRxSdiSelectOutputFdrop", &U::mOutputFdropComboBox, &U::mOutputFdropStatusLabel,
     ModelGet<&M::GetOutputFdrop>, ModelSet<&M::SetOutputFdrop>},
    {"MirdRxSdiSelectOutputDcv", &U::mOutputDcvComboBox, &U::mOutputDcvStatusLabel,
     ModelGet<&M::GetOutputDownconvert>, ModelSet<&M::SetOutputDownconvert>},
    {"MirdRxSdiSelectOutputEnablePtoPsF", &U::mOutputEnablePtoPsFComboBox,
     &U::mOutputEnablePtoPsFStatusLabel, ModelGet<&M::GetOutputEnablePtoPsF>,
     ModelSet<&M::SetOutputEnablePtoPsF>},
    {"MirdRxSdiSelectAudioSuppress", &U::mAudioSuppressComboBox, nullptr,
     ModelGet<&M::GetAudioSuppress>, ModelSet<&M::SetAudioSuppress>},
};

const CheckRow<U, M> kMirdRxSdiMute[] = {
    {"MirdRxSdiSelectAudio12Mute", &U::mMuteCh12CheckBox, nullptr,
     [](const M& m) { return m.GetAudioMute12() != 0; },
     [](M& m, bool on) { m.SetAudioMute12(on ? M::kAudioMuted : M::kAudioUnmuted); }},
};

using S = MirdRxSdiStatus;

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<U, S> kMirdRxSdiStatusLabels[] = {
    {&U::mImageHbInProtocolLabel, &S::imageHbInProtocol},
    {&U::mImageHbInFormatLabel, &S::imageHbInFormat},
    {&U::mImageHbInColorSpaceLabel, &S::imageHbInColorSpace},
    {&U::mImageHbInBitDepthLabel, &S::imageHbInBitDepth},
    {&U::mInputRGBRangeStatusLabel, &S::inputRGBRange},
    {&U::mImageHdmiOutProtocolLabel, &S::imageHdmiOutProtocol},
    {&U::mImageHdmiOutFormatLabel, &S::imageHdmiOutFormat},
    {&U::mImageHdmiOutColorSpaceLabel, &S::imageHdmiOutColorSpace},
    {&U::mImageHdmiOutBitDepthLabel, &S::imageHdmiOutBitDepth},
    {&U::mOutputColorSpaceStatusLabel, &S::outputColorSpace},
    {&U::mOutputRGBRangeStatusLabel, &S::outputRGBRange},
    {&U::mOutputEnablePtoPsFStatusLabel, &S::outputEnablePtoPsF},
    {&U::mOutput3GSDIModeStatusLabel, &S::output3GSDIMode},
    {&U::mOutputDaFunctionStatusLabel, &S::outputDaFunction},
    {&U::mOutputLFRStatusLabel, &S::outputLFR},
    {&U::mOutputMappingStatusLabel, &S::outputMapping},
    {&U::mOutputDcvStatusLabel, &S::outputDcv},
    {&U::mOutputFdropStatusLabel, &S::outputFdrop},
    {&U::mMirdRxSdiExtRefValidLabel, &S::extRefValid},
    {&U::mGenlockLabelStatus, &S::genlock},
    {&U::mMirdRxSdiExtRefLabel, &S::extRef},
};
const panel_status::Plain<U, S> kMirdRxSdiPlainLabels[] = {
    {&U::mTempDebugLineEdit, &S::temperature},
    {&U::mBoardVersionDebugLineEdit, &S::boardVersion},
};

// The labels of SDI outputs 1 to 4 over the picture.
struct SdiOutputLabels {
    QLabel* U::*format;
    QLabel* U::*colorSpace;
};
const SdiOutputLabels kSdiOutputs[4] = {
    {&U::mImageSdiOut1FormatLabel, &U::mImageSdiOut1ColorSpaceLabel},
    {&U::mImageSdiOut2FormatLabel, &U::mImageSdiOut2ColorSpaceLabel},
    {&U::mImageSdiOut3FormatLabel, &U::mImageSdiOut3ColorSpaceLabel},
    {&U::mImageSdiOut4FormatLabel, &U::mImageSdiOut4ColorSpaceLabel},
};

// After a failed register read nothing is known: every label says so in black and the lamps
// are off; the missing bytes are never decoded as a locked input.
S UnknownMirdRxSdiStatus() {
    S s;
    panel_status::MarkUnknown(s, kMirdRxSdiStatusLabels, kMirdRxSdiPlainLabels);
    for (int n = 0; n < 4; ++n) {
        s.imageSdiOutFormat[n] = panel_status::UnknownStatus();
        s.imageSdiOutColorSpace[n] = panel_status::UnknownStatus();
    }
    s.ledIcon = s.linkLed = s.lockLed = QLatin1String(kLedOffDotIcon);
    return s;
}

void ShowLabel(QLabel* label, const StatusText& text) {
    label->setText(text.text);
    SetStatusColor(label, text.ok, text.automatic);
}

} // namespace

MirdRxSdiPanel::MirdRxSdiPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

MirdRxSdiPanel::~MirdRxSdiPanel() = default;

void MirdRxSdiPanel::Init() {
    mUi = std::make_unique<U>();
    U& ui = *mUi;
    SetUpForm(ui, Page());
    InitSharedTabs(SharedTabsOf(ui), true);
    mControls.Add(ui, kMirdRxSdiControls);
    mControls.Add(ui, kMirdRxSdiMute);
    connect(ui.mMirdRxSdiDebugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabMirdRxSdi(true); });
    connect(ui.mMirdRxSdiDebugDumpHtml, &QPushButton::clicked, this,
            &MirdRxSdiPanel::MirdRxSdiDebugDumpHtml);
    connect(ui.mMirdRxSdiDebugDumpTxt, &QPushButton::clicked, this,
            &MirdRxSdiPanel::MirdRxSdiDebugDumpTxt);
    connect(ui.mMirdRxSdiDebugFpgaUpdate, &QPushButton::clicked, this,
            &MirdRxSdiPanel::MirdRxSdiDebugFpgaUpdate);
    mDebugTabIndex = KeepDeveloperTab(ui.mMirdRxSdiDebugTab);
}

void MirdRxSdiPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

void MirdRxSdiPanel::SetEnableState(bool enable, bool) {
    mControls.SetEnabled(enable);
}

StatusReads MirdRxSdiPanel::StatusPlan() {
    // Status registers 0 to 29 and 30 to 60; the second read is made whatever the first gave.
    return {{{0, 30}, {30, 31}}};
}

void MirdRxSdiPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    // A chain that owns the link keeps the controls as it left them.
    SetEnableState(!Host().EngineBusy(), true);
    Host().SetOfflineNoticeVisible(false);
    S s;
    if (registersRead) {
        const MirdRxSdiSignals decoded = model->ParseHardwareStatusRegisters(Host().Registers());
        ParseMirdSdiOutStatus(decoded.sdiOutTransport, mTransport);
        s = DescribeMirdRxSdiStatus(decoded, mTransport, *model);
    } else {
        s = UnknownMirdRxSdiStatus();
    }
    U& ui = *mUi;
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);
    ShowPicture(ui.mImageLinkLed, s.linkLed);
    ShowPicture(ui.mImageLockLed, s.lockLed);
    panel_status::Show(ui, s, kMirdRxSdiStatusLabels, kMirdRxSdiPlainLabels);
    for (int n = 0; n < 4; ++n) {
        ShowLabel(ui.*kSdiOutputs[n].format, s.imageSdiOutFormat[n]);
        ShowLabel(ui.*kSdiOutputs[n].colorSpace, s.imageSdiOutColorSpace[n]);
    }
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mDebugTabIndex) {
        UpdateDebugTabMirdRxSdi(false);
    }
}

void MirdRxSdiPanel::Terminate() {
    mTransport = MirdSdiTransport();
}

void MirdRxSdiPanel::UpdateDebugTabMirdRxSdi(bool updateText) {
    const RegisterImage& image = Host().Registers();
    mUi->mFpgaVersionData->setText(QStringLiteral("%1.%2").arg(image[1]).arg(image[2]));
    if (!updateText) {
        return;
    }
    ShowDebugReport(mUi->mMirdRxSdiDebugTextEdit,
                    DebugReportText(DebugReportPanel::kMirdRxSdi, image));
}

void MirdRxSdiPanel::MirdRxSdiDebugDumpHtml() {
    command_log_dump::WriteHtml(Host(), QStringLiteral("mirdrxdebug.html"));
}

void MirdRxSdiPanel::MirdRxSdiDebugDumpTxt() {
    command_log_dump::WriteText(Host(), QStringLiteral("mirdrxdebug.txt"));
}

void MirdRxSdiPanel::MirdRxSdiDebugFpgaUpdate() {
    const SharedTabs& tabs = Widgets();
    Host().SharedTabs().UpdatePushButtonChanged(
        tabs.installed, tabs.desired, static_cast<unsigned short>(mUi->mTunePacketSize->value()));
}
