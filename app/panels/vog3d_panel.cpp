// VOG-3D panel: its controls wired to the model CVog3d, the status registers shown in its
// labels, orientation icons and lamp, and the developer Debug tab with its command-log dumps.
// It follows the pattern of the VOG-3G panel (vog_panel.cpp).
#include "mainwindow.h"

#include "cmd_engine.h"
#include "panel_status.h"
#include "panel_tabs.h"
#include "run_mode.h"
#include "vog3d.h"
#include "vog3d_status.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

namespace {

using U = Ui_Vog3dUi;
using W = MainWindow;

// One combo box setting: the combo, its handler and the model's value (the item index).
struct Vog3dCombo {
    QYRComboBox* Ui_Vog3dUi::*combo;
    void (MainWindow::*handler)(int);
    int (*value)(const CVog3d&);
};
const Vog3dCombo kVog3dCombos[] = {
    {&U::mVideoSdiInSelectComboBox, &W::Vog3dVideoSdiInSelectComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetHdmiVideoSelect()); }},
    {&U::mVideoLeftFlipComboBox, &W::Vog3dVideoLeftFlipComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetLeftFlip()); }},
    {&U::mVideoRightFlipComboBox, &W::Vog3dVideoRightFlipComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetRightFlip()); }},
    {&U::mVideo3dModeComboBox, &W::Vog3dVideo3dModeComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetHdmi3dMode()); }},
    {&U::mVideoHdmiProtocolComboBox, &W::Vog3dVideoHdmiProtocolComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetProtocol()); }},
    {&U::mVideoHdmiColorSpaceComboBox, &W::Vog3dVideoHdmiColorSpaceComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetColorSpace()); }},
    {&U::mVideoHdmiColorRangeComboBox, &W::Vog3dVideoHdmiColorRangeComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetColorRange()); }},
    {&U::mAudioAnalogSelectComboBox, &W::Vog3dAnalogAudioSelectComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetAnalogAudio()); }},
    {&U::mAudioHdmiSelectComboBox, &W::Vog3dHdmiAudioSelectComboBoxChanged,
     [](const CVog3d& m) { return int(m.GetHDMIAudio()); }},
};

// One check box setting: the box, its handler and whether the model's value checks it.
struct Vog3dCheck {
    QCheckBox* Ui_Vog3dUi::*box;
    void (MainWindow::*handler)(bool);
    bool (*checked)(const CVog3d&);
};
const Vog3dCheck kVog3dChecks[] = {
    {&U::mVideoSwapInputsCheckBox, &W::Vog3dVideoSwapInputsCheckboxChanged,
     [](const CVog3d& m) { return m.GetSwapInputs() != CVog3d::kSwapOff; }},
    // "Synchronize L/R: " is checked while the synchroniser runs (value 0).
    {&U::mVideoLRSyncCheckBox, &W::Vog3dVideoLRSynchronizerCheckboxChanged,
     [](const CVog3d& m) { return m.GetLRSynchronizer() != CVog3d::kSynchronizerOff; }},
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
    MainWindow::SetStatusColor(select, p.select.ok, p.select.automatic);
    mode3d->setText(p.mode3d.text);
    MainWindow::SetStatusColor(mode3d, p.mode3d.ok, p.mode3d.automatic);
    mode3d->setVisible(p.mode3dVisible);
    icon->setGeometry(p.geometry);
    icon->setPixmap(QPixmap(p.icon));
    icon2->setVisible(p.icon2Visible);
    if (p.icon2Visible) {
        icon2->setGeometry(p.geometry2);
        icon2->setPixmap(QPixmap(p.icon2));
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

void MainWindow::InitVog3dUi() {
    Ui_Vog3dUi& ui = mVog3dUi;
    for (const Vog3dCombo& control : kVog3dCombos) {
        connect(ui.*control.combo, QOverload<int>::of(&QComboBox::activated), this,
                control.handler);
    }
    for (const Vog3dCheck& control : kVog3dChecks) {
        connect(ui.*control.box, &QCheckBox::clicked, this, control.handler);
    }
    connect(ui.mVog3dDebugDumpHtml, &QPushButton::clicked, this, &MainWindow::Vog3dDebugDumpHtml);
    connect(ui.mVog3dDebugDumpTxt, &QPushButton::clicked, this, &MainWindow::Vog3dDebugDumpTxt);
    panel_tabs::Init(*this, ui,
                     {&MainWindow::Vog3dGroupBoxChanged, &MainWindow::Vog3dUpdatePushButtonChanged,
                      &MainWindow::Vog3dInfoSetPushButtonChanged,
                      &MainWindow::Vog3dInfoRecallPushButtonChanged});

    // The Debug tab exists in developer mode only; a shared tab index on it falls back to 0.
    mVog3dDebugTabIndex = ui.mGroupBox->indexOf(ui.mVog3dDebugTab);
    if (!IsDeveloperMode() && mVog3dDebugTabIndex >= 0) {
        if (ui.mGroupBox->currentIndex() == mVog3dDebugTabIndex) {
            mCurrentTabIndex = 0;
            ui.mGroupBox->setCurrentIndex(0);
        }
        ui.mGroupBox->removeTab(mVog3dDebugTabIndex);
        mVog3dDebugTabIndex = -1;
    }

    mVog3dHdmiOutIconGeometry = ui.mImageHdmiOutIconLabel->geometry();
    mVog3dSdiOutIconGeometry = ui.mImageSdiOutIconLabel->geometry();
}

void MainWindow::UpdateVog3dUi() {
    Ui_Vog3dUi& ui = mVog3dUi;
    panel_tabs::Refresh(*this, ui);
    const CVog3d* vog3d = dynamic_cast<const CVog3d*>(mConfigBlock);
    if (mCmdEngine != nullptr && mCmdEngine->IsConnected() && mConfigValid && vog3d != nullptr) {
        // A value no item carries leaves the combo without a current item.
        for (const Vog3dCombo& control : kVog3dCombos) {
            (ui.*control.combo)->setCurrentIndex(control.value(*vog3d));
        }
        for (const Vog3dCheck& control : kVog3dChecks) {
            (ui.*control.box)->setChecked(control.checked(*vog3d));
        }
    }
    SetEnableStateVog3d(mConfigValid, mConfigValid);
    // While the configuration is good the status refresh decides: it shows the label while
    // the converter refuses control.
    if (!mConfigValid) {
        mMainWindowUi.mGlobalOfflineStatusLabel->hide();
    }
}

void MainWindow::SetEnableStateVog3d(bool enable, bool showStatus) {
    Ui_Vog3dUi& ui = mVog3dUi;
    if (ui.mVideoSdiInSelectComboBox->isEnabled() != enable) {
        for (const Vog3dCombo& control : kVog3dCombos) {
            (ui.*control.combo)->setEnabled(enable);
        }
        for (const Vog3dCheck& control : kVog3dChecks) {
            (ui.*control.box)->setEnabled(enable);
        }
    }
    // Visibility follows the status flag alone.
    if (ui.mImageSdiOutSelectLabel->isHidden() != showStatus) {
        return;
    }
    for (QLabel* Ui_Vog3dUi::*label : kVog3dStatusDisplay) {
        (ui.*label)->setVisible(showStatus);
    }
}

bool MainWindow::LoadRegistersVog3d() {
    // Status registers 0 to 15.
    return panel_status::LoadStatusRegisters(*this, 16);
}

void MainWindow::UpdateStatusVog3dUi(bool registersRead) {
    const CVog3d* vog3d = dynamic_cast<const CVog3d*>(mConfigBlock);
    if (!mConfigValid || mCmdEngine == nullptr || !mCmdEngine->IsConnected() || vog3d == nullptr) {
        return;
    }
    Ui_Vog3dUi& ui = mVog3dUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const Vog3dStatus s =
        registersRead ? DecodeVog3dStatus(mRegisterImage, *vog3d, mVog3dHdmiOutIconGeometry,
                                          mVog3dSdiOutIconGeometry)
                      : UnknownVog3dStatus(mVog3dHdmiOutIconGeometry, mVog3dSdiOutIconGeometry);

    panel_status::Show(ui, s, kVog3dStatusLabels, kVog3dPlainLabels);
    ui.mImageSdiIn1IconLabel->setPixmap(QPixmap(s.imageSdiIn1Icon));
    ui.mImageSdiIn2IconLabel->setPixmap(QPixmap(s.imageSdiIn2Icon));

    // Control permission (the converter's DIP switch 1); unknown after a failed read, when the
    // controls stay as the configuration left them.
    if (registersRead) {
        SetEnableStateVog3d(s.controlAllowed, true);
        mMainWindowUi.mGlobalOfflineStatusLabel->setVisible(!s.controlAllowed);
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

    ui.mImageLedIconLabel->setPixmap(QPixmap(s.ledIcon));

    if (IsDeveloperMode() && mVog3dDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mVog3dDebugTabIndex) {
        UpdateDebugTabVog3d(s.fpgaVersion);
    }
}

void MainWindow::UpdateDebugTabVog3d(const QString& fpgaVersion) {
    mVog3dUi.mFpgaVersionData->setText(fpgaVersion);
}

void MainWindow::TerminateVog3dUi() {}

void MainWindow::Vog3dGroupBoxChanged(int index) {
    mCurrentTabIndex = index;
}

void MainWindow::Vog3dVideoSdiInSelectComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetHdmiVideoSelect(CVog3d::HdmiVideoSelect(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoLeftFlipComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetLeftFlip(CVog3d::InputFlip(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoRightFlipComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetRightFlip(CVog3d::InputFlip(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideo3dModeComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetHdmi3dMode(CVog3d::Hdmi3dMode(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoHdmiProtocolComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetProtocol(CVog3d::HdmiProtocol(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoHdmiColorSpaceComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetColorSpace(CVog3d::HdmiColorSpace(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoHdmiColorRangeComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetColorRange(CVog3d::HdmiColorRange(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoLRSynchronizerCheckboxChanged(bool checked) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetLRSynchronizer(checked ? CVog3d::kSynchronizerOn : CVog3d::kSynchronizerOff);
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoSwapInputsCheckboxChanged(bool checked) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetSwapInputs(checked ? CVog3d::kSwapOn : CVog3d::kSwapOff);
        UpdateUi();
    }
}

void MainWindow::Vog3dVideoToggleDipsw8CheckboxChanged(bool checked) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetToggle8(checked ? CVog3d::kToggle8On : CVog3d::kToggle8Off);
        UpdateUi();
    }
}

void MainWindow::Vog3dHdmiAudioSelectComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetHDMIAudio(CVog3d::HdmiAudioOut(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dAnalogAudioSelectComboBoxChanged(int index) {
    if (CVog3d* vog3d = SettingModel<CVog3d>()) {
        vog3d->SetAnalogAudio(CVog3d::AnalogAudioOut(index));
        UpdateUi();
    }
}

void MainWindow::Vog3dUpdatePushButtonChanged() {
    panel_tabs::Update(*this, mVog3dUi);
}

void MainWindow::Vog3dInfoSetPushButtonChanged() {
    panel_tabs::InfoSet(*this, mVog3dUi, sender());
}

void MainWindow::Vog3dInfoRecallPushButtonChanged() {
    panel_tabs::InfoRecall(*this, mVog3dUi, sender());
}

QString MainWindow::Vog3dDebugHtml() const {
    const QString head = QString("<!DOCTYPE html><html><head><meta http-equiv=") +
                         "\"Content-Type\" content=\"text/html; charset=UTF-8\"" +
                         "><title>QYR Mirova Debug</title>";
    const QString style =
        "<style> body{ background-color: black; } span {float: left;} .cmd{ color: white;} "
        ".response{ color: #67b1d4;} .ts{width:160px;} .cmdCode{width:80px;} "
        ".cmdStr{width:300px;} .resCode{width:30px;} .resStr{width:150px;} </style></head>";
    const QString log = mCmdEngine != nullptr ? mCmdEngine->GetDebugString() : QString();
    // One multi-argument fill, so that a "%" in the log is never taken for a placeholder.
    return QString("%1%2<body><div>%3</div></body></html>").arg(head, style, log);
}

QString MainWindow::Vog3dDebugText() const {
    const QString log = mCmdEngine != nullptr ? mCmdEngine->GetDebugStringTxt() : QString();
    return QString("\t\tQYR Mirova Debug\n%1").arg(log);
}

void MainWindow::Vog3dDebugDumpHtml() {
    if (IsDeveloperMode()) {
        WriteWorkFile("vog3ddebug.html", Vog3dDebugHtml());
    }
}

void MainWindow::Vog3dDebugDumpTxt() {
    if (IsDeveloperMode()) {
        WriteWorkFile("vog3ddebug.txt", Vog3dDebugText());
    }
}
