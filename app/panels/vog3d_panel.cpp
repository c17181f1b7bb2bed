// VOG-3D panel: its controls wired to the model CVog3d, the status registers shown in its
// labels, orientation icons and lamp, and the developer Debug tab with its command-log dumps.
// It follows the pattern of the VOG-3G panel (vog_panel.cpp).
#include "vog3d_panel.h"

#include "command_log_dump.h"
#include "form_setup.h"
#include "panel_status.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_Vog3dUi.h"
#include "vog3d.h"
#include "vog3d_status.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

namespace {

using U = Ui_Vog3dUi;

// The combo settings (the value is the item index), then the check boxes, in the order of the
// wiring and of the enable switch.
const ComboRow<U, CVog3d> kVog3dCombos[] = {
    {"Vog3dVideoSdiInSelectComboBoxChanged", &U::mVideoSdiInSelectComboBox, nullptr,
     ModelGet<&CVog3d::GetHdmiVideoSelect>, ModelSet<&CVog3d::SetHdmiVideoSelect>},
    {"Vog3dVideoLeftFlipComboBoxChanged", &U::mVideoLeftFlipComboBox, nullptr,
     ModelGet<&CVog3d::GetLeftFlip>, ModelSet<&CVog3d::SetLeftFlip>},
    {"Vog3dVideoRightFlipComboBoxChanged", &U::mVideoRightFlipComboBox, nullptr,
     ModelGet<&CVog3d::GetRightFlip>, ModelSet<&CVog3d::SetRightFlip>},
    {"Vog3dVideo3dModeComboBoxChanged", &U::mVideo3dModeComboBox, nullptr,
     ModelGet<&CVog3d::GetHdmi3dMode>, ModelSet<&CVog3d::SetHdmi3dMode>},
    {"Vog3dVideoHdmiProtocolComboBoxChanged", &U::mVideoHdmiProtocolComboBox, nullptr,
     ModelGet<&CVog3d::GetProtocol>, ModelSet<&CVog3d::SetProtocol>},
    {"Vog3dVideoHdmiColorSpaceComboBoxChanged", &U::mVideoHdmiColorSpaceComboBox, nullptr,
     ModelGet<&CVog3d::GetColorSpace>, ModelSet<&CVog3d::SetColorSpace>},
    {"Vog3dVideoHdmiColorRangeComboBoxChanged", &U::mVideoHdmiColorRangeComboBox, nullptr,
     ModelGet<&CVog3d::GetColorRange>, ModelSet<&CVog3d::SetColorRange>},
    {"Vog3dAnalogAudioSelectComboBoxChanged", &U::mAudioAnalogSelectComboBox, nullptr,
     ModelGet<&CVog3d::GetAnalogAudio>, ModelSet<&CVog3d::SetAnalogAudio>},
    {"Vog3dHdmiAudioSelectComboBoxChanged", &U::mAudioHdmiSelectComboBox, nullptr,
     ModelGet<&CVog3d::GetHDMIAudio>, ModelSet<&CVog3d::SetHDMIAudio>},
};
const CheckRow<U, CVog3d> kVog3dChecks[] = {
    {"Vog3dVideoSwapInputsCheckboxChanged", &U::mVideoSwapInputsCheckBox, nullptr,
     [](const CVog3d& m) { return m.GetSwapInputs() != CVog3d::kSwapOff; },
     [](CVog3d& m, bool on) { m.SetSwapInputs(on ? CVog3d::kSwapOn : CVog3d::kSwapOff); }},
    // "Synchronize L/R: " is checked while the synchroniser runs (value 0).
    {"Vog3dVideoLRSynchronizerCheckboxChanged", &U::mVideoLRSyncCheckBox, nullptr,
     [](const CVog3d& m) { return m.GetLRSynchronizer() != CVog3d::kSynchronizerOff; },
     [](CVog3d& m, bool on) {
         m.SetLRSynchronizer(on ? CVog3d::kSynchronizerOn : CVog3d::kSynchronizerOff);
     }},
};

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<U, Vog3dStatus> kVog3dStatusLabels[] = {
    {&U::mVideoSdiInSelectStatusLabel, &Vog3dStatus::videoSdiInSelectStatus},
    {&U::mVideo3dModeStatusLabel, &Vog3dStatus::video3dModeStatus},
    {&U::mVideoHdmiProtocolStatusLabel, &Vog3dStatus::videoHdmiProtocolStatus},
    {&U::mVideoHdmiColorSpaceStatusLabel, &Vog3dStatus::videoHdmiColorSpaceStatus},
    {&U::mVideoHdmiColorRangeStatusLabel, &Vog3dStatus::videoHdmiColorRangeStatus},
    {&U::mAudioSelectStatusLabel, &Vog3dStatus::audioSelectStatus},
    {&U::mImageSdiIn1FormatLabel, &Vog3dStatus::imageSdiIn1Format},
    {&U::mImageSdiIn2FormatLabel, &Vog3dStatus::imageSdiIn2Format},
    {&U::mImageHdmiOutFormatLabel, &Vog3dStatus::imageHdmiOutFormat},
    {&U::mImageSdiOutFormatLabel, &Vog3dStatus::imageSdiOutFormat},
    {&U::mImageHdmiOutProtocolLabel, &Vog3dStatus::imageHdmiOutProtocol},
    {&U::mImageHdmiOutColorSpaceLabel, &Vog3dStatus::imageHdmiOutColorSpace},
    {&U::mImageHdmiOutColorRangeLabel, &Vog3dStatus::imageHdmiOutColorRange},
    {&U::mImageHdmiOutAudioChannelsLabel, &Vog3dStatus::imageHdmiOutAudioChannels},
};

// The uncoloured ones.
const panel_status::Plain<U, Vog3dStatus> kVog3dPlainLabels[] = {
    {&U::mVideoLeftFlipStatusLabel, &Vog3dStatus::videoLeftFlipStatus},
    {&U::mVideoRightFlipStatusLabel, &Vog3dStatus::videoRightFlipStatus},
    {&U::mAudioAnalogStatusLabel, &Vog3dStatus::audioAnalogStatus},
    {&U::mImageSdiIn1TransLabel, &Vog3dStatus::imageSdiIn1Trans},
    {&U::mImageSdiIn2TransLabel, &Vog3dStatus::imageSdiIn2Trans},
    {&U::mImageAudioLeftStatusLabel, &Vog3dStatus::imageAudioLeftStatus},
    {&U::mImageAudioRightStatusLabel, &Vog3dStatus::imageAudioRightStatus},
};

// The status display the enable switch shows and hides, in its order.
QLabel* Ui_Vog3dUi::*const kVog3dStatusDisplay[] = {
    &U::mImageSdiOutSelectLabel,         &U::mImageSdiOut3dModeLabel,
    &U::mImageSdiOutFormatLabel,         &U::mImageSdiOutIconLabel,
    &U::mImageSdiOutIcon2Label,          &U::mImageHdmiOutSelectLabel,
    &U::mImageHdmiOut3dModeLabel,        &U::mImageHdmiOutFormatLabel,
    &U::mImageHdmiOutColorSpaceLabel,    &U::mImageHdmiOutColorRangeLabel,
    &U::mImageHdmiOutAudioChannelsLabel, &U::mImageHdmiOutIconLabel,
    &U::mImageHdmiOutIcon2Label,         &U::mImageAudioRightStatusLabel,
    &U::mImageAudioLeftStatusLabel,      &U::mImageSdiIn1TransLabel,
    &U::mImageSdiIn1FormatLabel,         &U::mImageSdiIn1IconLabel,
    &U::mImageSdiIn2TransLabel,          &U::mImageSdiIn2FormatLabel,
    &U::mImageSdiIn2IconLabel,           &U::mImageHdmiOutProtocolLabel,
    &U::mVideoSdiInSelectStatusLabel,    &U::mVideoLeftFlipStatusLabel,
    &U::mVideoRightFlipStatusLabel,      &U::mVideo3dModeStatusLabel,
    &U::mVideoHdmiProtocolStatusLabel,   &U::mVideoHdmiColorSpaceStatusLabel,
    &U::mVideoHdmiColorRangeStatusLabel, &U::mAudioSelectStatusLabel,
    &U::mAudioAnalogStatusLabel,
};

// One output on the picture: caption, 3D-mode caption and its one or two icons.
void ShowOutputPicture(const Vog3dOutputPicture& p, QLabel* select, QLabel* mode3d, QLabel* icon,
                       QLabel* icon2) {
    select->setText(p.select.text);
    SetStatusColor(select, p.select.ok, p.select.automatic);
    mode3d->setText(p.mode3d.text);
    SetStatusColor(mode3d, p.mode3d.ok, p.mode3d.automatic);
    mode3d->setVisible(p.mode3dVisible);
    icon->setGeometry(p.geometry);
    ShowPicture(icon, p.icon);
    icon2->setVisible(p.icon2Visible);
    if (p.icon2Visible) {
        icon2->setGeometry(p.geometry2);
        ShowPicture(icon2, p.icon2);
    }
}

// Status after a failed register read: nothing is known; every label says so in black, the
// inputs show no video and each output one icon.
Vog3dStatus UnknownVog3dStatus(const QRect& hdmiReference, const QRect& sdiReference) {
    Vog3dStatus s;
    panel_status::MarkUnknown(s, kVog3dStatusLabels, kVog3dPlainLabels);
    s.imageSdiIn1Icon = Vog3dFlipIcon(CVog3d::kFlipNone, false, true, false);
    s.imageSdiIn2Icon = Vog3dFlipIcon(CVog3d::kFlipNone, false, false, false);
    for (Vog3dOutputPicture* out : {&s.hdmiOut, &s.sdiOut}) {
        out->select = panel_status::UnknownStatus();
        out->icon = s.imageSdiIn1Icon;
    }
    s.hdmiOut.geometry = hdmiReference;
    s.sdiOut.geometry = sdiReference;
    s.imageHdmiOutColorRangeVisible = false;
    s.ledIcon = QLatin1String(kLedOffIcon);
    s.fpgaVersion = panel_status::UnknownText();
    return s;
}

} // namespace

Vog3dPanel::Vog3dPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

Vog3dPanel::~Vog3dPanel() = default;

void Vog3dPanel::Init() {
    mUi = std::make_unique<Ui_Vog3dUi>();
    Ui_Vog3dUi& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kVog3dCombos);
    mControls.Add(ui, kVog3dChecks);
    connect(ui.mVog3dDebugDumpHtml, &QPushButton::clicked, this, &Vog3dPanel::Vog3dDebugDumpHtml);
    connect(ui.mVog3dDebugDumpTxt, &QPushButton::clicked, this, &Vog3dPanel::Vog3dDebugDumpTxt);
    InitSharedTabs(SharedTabsOf(ui), true);

    // The Debug tab exists in developer mode only.
    mVog3dDebugTabIndex = KeepDeveloperTab(ui.mVog3dDebugTab);

    mVog3dHdmiOutIconGeometry = ui.mImageHdmiOutIconLabel->geometry();
    mVog3dSdiOutIconGeometry = ui.mImageSdiOutIconLabel->geometry();
}

void Vog3dPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    // While the configuration is good the status refresh decides: it shows the notice while
    // the converter refuses control.
    if (!valid) {
        Host().SetOfflineNoticeVisible(false);
    }
}

void Vog3dPanel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    // Visibility follows the status flag alone.
    if (mUi->mImageSdiOutSelectLabel->isHidden() != showStatus) {
        return;
    }
    for (QLabel* Ui_Vog3dUi::*label : kVog3dStatusDisplay) {
        (mUi.get()->*label)->setVisible(showStatus);
    }
}

StatusReads Vog3dPanel::StatusPlan() {
    // Status registers 0 to 15.
    return {{{0, 16}}};
}

void Vog3dPanel::UpdateStatus(bool registersRead) {
    const CVog3d* vog3d = ShownModel<CVog3d>();
    if (vog3d == nullptr) {
        return;
    }
    Ui_Vog3dUi& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const Vog3dStatus s =
        registersRead ? DecodeVog3dStatus(Host().Registers(), *vog3d, mVog3dHdmiOutIconGeometry,
                                          mVog3dSdiOutIconGeometry)
                      : UnknownVog3dStatus(mVog3dHdmiOutIconGeometry, mVog3dSdiOutIconGeometry);

    panel_status::Show(ui, s, kVog3dStatusLabels, kVog3dPlainLabels);
    ShowPicture(ui.mImageSdiIn1IconLabel, s.imageSdiIn1Icon);
    ShowPicture(ui.mImageSdiIn2IconLabel, s.imageSdiIn2Icon);

    // Control permission (the converter's DIP switch 1); unknown after a failed read, when the
    // controls stay as the configuration left them.
    if (registersRead) {
        SetEnableState(s.controlAllowed, true);
        Host().SetOfflineNoticeVisible(!s.controlAllowed);
    }

    ShowOutputPicture(s.hdmiOut, ui.mImageHdmiOutSelectLabel, ui.mImageHdmiOut3dModeLabel,
                      ui.mImageHdmiOutIconLabel, ui.mImageHdmiOutIcon2Label);
    ShowOutputPicture(s.sdiOut, ui.mImageSdiOutSelectLabel, ui.mImageSdiOut3dModeLabel,
                      ui.mImageSdiOutIconLabel, ui.mImageSdiOutIcon2Label);
    // The HDMI line reads, for example, "HDMI 3D-SS" and the SDI line "SDI 3D-SS".
    PositionToRightOfText(ui.mImageHdmiOutProtocolLabel, ui.mImageHdmiOutSelectLabel, 4);
    PositionToRightOfText(ui.mImageHdmiOutSelectLabel, ui.mImageHdmiOut3dModeLabel, 0);
    PositionToRightOfText(ui.mImageSdiOutSelectLabel, ui.mImageSdiOut3dModeLabel, 0);

    ui.mImageHdmiOutColorRangeLabel->setVisible(s.imageHdmiOutColorRangeVisible);
    PositionToRightOfText(ui.mImageHdmiOutColorSpaceLabel, ui.mImageHdmiOutColorRangeLabel, 4);

    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);

    if (IsDeveloperMode() && mVog3dDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mVog3dDebugTabIndex) {
        UpdateDebugTabVog3d(s.fpgaVersion);
    }
}

void Vog3dPanel::UpdateDebugTabVog3d(const QString& fpgaVersion) {
    mUi->mFpgaVersionData->setText(fpgaVersion);
}

void Vog3dPanel::Vog3dDebugDumpHtml() {
    if (IsDeveloperMode()) {
        command_log_dump::WriteHtml(Host(), "vog3ddebug.html");
    }
}

void Vog3dPanel::Vog3dDebugDumpTxt() {
    if (IsDeveloperMode()) {
        command_log_dump::WriteText(Host(), "vog3ddebug.txt");
    }
}
