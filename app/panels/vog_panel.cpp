// VOG-3G panel: its controls wired to the model CVog, the status registers shown in its labels.
//
// The pattern of every model panel. A handler follows the road of a setting: nothing unless a
// module is connected (SettingModel); the value goes into the model through its setter, which
// writes the whole block; then UpdateUi() reads the block back and refreshes panel and status.
// Combo boxes reach their handlers through activated(int) and check boxes through
// clicked(bool), which only the user raises, so a refresh from the model never writes.
#include "mainwindow.h"

#include "cmd_engine.h"
#include "panel_status.h"
#include "panel_tabs.h"
#include "vog.h"
#include "vog_status.h"

#include <QLabel>
#include <QPixmap>

namespace {

// One setting control: its combo box, the status label beside it, its handler and the
// combo index of the model's value (byData: the value is the item's data, not its position).
// The order is that of the wiring and of the enable switch.
struct VogControl {
    QYRComboBox* Ui_VogUi::*combo;
    QLabel* Ui_VogUi::*status;
    void (MainWindow::*handler)(int);
    int (*value)(const CVog&);
    bool byData;
};

using U = Ui_VogUi;
using W = MainWindow;

const VogControl kVogControls[] = {
    {&U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel, &W::VogSelectVideoInColor,
     [](const CVog& m) { return int(m.GetInputColor()); }, false},
    {&U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel, &W::VogSelectVideoInBitDepth,
     [](const CVog& m) { return int(m.GetInputBitDepth()); }, true},
    {&U::mInputColorRangeComboBox, &U::mInputColorRangeStatusLabel, &W::VogSelectVideoInColorRange,
     [](const CVog& m) { return int(m.GetInputColorRange()); }, false},
    {&U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel, &W::VogSelectVideoInFormat,
     [](const CVog& m) { return int(m.GetInputVideoFormat()); }, false},
    {&U::mInput3gbModeComboBox, &U::mInput3gbModeStatusLabel, &W::VogSelectVideoInColor3GMode,
     [](const CVog& m) { return int(m.GetInputMode()); }, false},
    {&U::mInputForceSingleComboBox, &U::mInputForceSingleStatusLabel,
     &W::VogSelectVideoInForceSingleLink, [](const CVog& m) { return int(m.GetForceSingleLink()); },
     false},
    {&U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel, &W::VogSelectOutputFormat,
     [](const CVog& m) { return int(m.GetOutputVideoFormat()); }, false},
    {&U::mOutputBitDepthComboBox, &U::mOutputBitDepthStatusLabel, &W::VogSelectOutputBitDepth,
     [](const CVog& m) { return int(m.GetOutputBitDepth()); }, false},
    {&U::mOutputColorRangeComboBox, &U::mOutputColorRangeStatusLabel, &W::VogSelectOutputColorRange,
     [](const CVog& m) { return int(m.GetOutputColorRange()); }, false},
    {&U::mOutputProtocolComboBox, &U::mOutputProtocolStatusLabel, &W::VogSelectOutputHDMIDVI,
     [](const CVog& m) { return int(m.GetOutputVideoMode()); }, false},
    {&U::mOutput2xHDComboBox, &U::mOutput2xHDStatusLabel, &W::VogSelectOutput2xHD,
     [](const CVog& m) { return int(m.Get2xHDChannel()); }, false},
    // Items "Off", "On".
    {&U::mOutput2kCenterCutComboBox, &U::mOutput2kCenterCutStatusLabel,
     &W::VogSelectOutputCenterCut, [](const CVog& m) { return m.Is2KCenterCutOn() ? 1 : 0; },
     false},
    {&U::mOutputAnalogAudioComboBox, &U::mOutputAnalogAudioStatusLabel,
     &W::VogSelectOutputAnalogAudio, [](const CVog& m) { return int(m.GetAnalogAudio()); }, false},
    {&U::mOutputHdmiAudioComboBox, &U::mOutputHdmiAudioStatusLabel, &W::VogSelectOutputHDMIAudio,
     [](const CVog& m) { return int(m.GetHDMIAudio()); }, false},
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

CConfigBlockIF* MainWindow::SettingTarget() {
    // Without a good read the model does not hold the module's settings: writing its whole
    // block would overwrite the others with stale values.
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected() || !mConfigValid) {
        return nullptr;
    }
    // The panels are disabled for a firmware update; this covers a control reached anyway.
    if (EngineBusy()) {
        PostAppStatusMessage(tr("Settings cannot be changed while a transfer runs"));
        return nullptr;
    }
    return mConfigBlock;
}

void MainWindow::InitVogUi() {
    Ui_VogUi& ui = mVogUi;
    // The only combo the panel fills: its items carry the setting value as data.
    for (const ChoiceItem& item : CVog::kInputBitDepthItems) {
        ui.mInputBitDepthComboBox->addItem(tr(item.text), item.value);
    }
    for (const VogControl& control : kVogControls) {
        connect(ui.*control.combo, QOverload<int>::of(&QComboBox::activated), this,
                control.handler);
    }
    panel_tabs::Init(*this, ui,
                     {&MainWindow::VogGroupBoxChanged, &MainWindow::VogUpdatePushButtonChanged,
                      &MainWindow::VogInfoSetPushButtonChanged,
                      &MainWindow::VogInfoRecallPushButtonChanged});
}

void MainWindow::UpdateVogUi() {
    Ui_VogUi& ui = mVogUi;
    panel_tabs::Refresh(*this, ui);
    const CVog* vog = dynamic_cast<const CVog*>(mConfigBlock);
    if (mCmdEngine != nullptr && mCmdEngine->IsConnected() && mConfigValid && vog != nullptr) {
        for (const VogControl& control : kVogControls) {
            QYRComboBox* combo = ui.*control.combo;
            const int value = control.value(*vog);
            // A value no item carries leaves the combo without a current item.
            combo->setCurrentIndex(
                control.byData ? combo->findData(value, Qt::UserRole, Qt::MatchExactly) : value);
        }
    }
    SetEnableStateVog(mConfigValid, mConfigValid);
    mMainWindowUi.mGlobalOfflineStatusLabel->hide();
}

void MainWindow::SetEnableStateVog(bool enable, bool showStatus) {
    Ui_VogUi& ui = mVogUi;
    if (ui.mInputColorSpaceComboBox->isEnabled() != enable) {
        for (const VogControl& control : kVogControls) {
            (ui.*control.combo)->setEnabled(enable);
        }
    }
    const bool show = enable && showStatus;
    if (ui.mImageHdmiProtocolLabel->isHidden() != show) {
        return;
    }
    for (QLabel* Ui_VogUi::*label : kVogOverlay) {
        (ui.*label)->setVisible(show);
    }
    for (const VogControl& control : kVogControls) {
        (ui.*control.status)->setVisible(show);
    }
}

bool MainWindow::LoadRegistersVog() {
    // Status registers 0 to 14.
    return panel_status::LoadStatusRegisters(*this, 15);
}

void MainWindow::UpdateStatusVogUi(bool registersRead) {
    const CVog* vog = dynamic_cast<const CVog*>(mConfigBlock);
    if (!mConfigValid || mCmdEngine == nullptr || !mCmdEngine->IsConnected() || vog == nullptr) {
        return;
    }
    // A failed read leaves an image of nothing known; it is never decoded.
    const VogStatus s = registersRead ? DecodeVogStatus(mRegisterImage, *vog) : UnknownVogStatus();
    Ui_VogUi& ui = mVogUi;
    panel_status::Show(ui, s, kVogStatusLabels, kVogPlainLabels);
    ui.mImageHdmiOutColorRangeLabel->setVisible(s.imageHdmiOutColorRangeVisible);
    ui.mImageHdmi2kCropLabel->setVisible(s.imageHdmi2kCropVisible);
    if (s.imageHdmi2kCropVisible) {
        PositionToRightOfText(ui.mImageHdmiProtocolLabel, ui.mImageHdmi2kCropLabel, 4);
    }
    ui.mImageLedIconLabel->setPixmap(QPixmap(s.ledIcon));
}

void MainWindow::TerminateVogUi() {}

void MainWindow::VogGroupBoxChanged(int index) {
    mCurrentTabIndex = index;
}

void MainWindow::VogSelectVideoInFormat(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetInputVideoFormat(CVog::InputVideoFormat(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectVideoInBitDepth(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        const int value = mVogUi.mInputBitDepthComboBox->itemData(index).toInt();
        vog->SetInputBitDepth(CVog::InputVideoBitDepth(value));
        UpdateUi();
    }
}

void MainWindow::VogSelectVideoInColor(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetInputColor(CVog::InputVideoColor(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectVideoInColorRange(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetInputColorRange(CVog::InputVideoColorRange(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectVideoInColor3GMode(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetInputMode(CVog::Input3G_BMode(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectVideoInForceSingleLink(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetForceSingleLink(CVog::InputForceSingleLink(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputFormat(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetOutputVideoFormat(CVog::OutputVideoFormat(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputBitDepth(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetOutputBitDepth(CVog::OutputVideoBitDepth(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputColorRange(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetOutputColorRange(CVog::OutputVideoColorRange(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputHDMIDVI(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetOutputVideoMode(CVog::OutputMode(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutput2xHD(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->Set2xHDChannel(CVog::Output2xHDChannel(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputCenterCut(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->Set2KCenterCut(index != 0);
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputAnalogAudio(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetAnalogAudio(CVog::OutputAnalogAudio(index));
        UpdateUi();
    }
}

void MainWindow::VogSelectOutputHDMIAudio(int index) {
    if (CVog* vog = SettingModel<CVog>()) {
        vog->SetHDMIAudio(CVog::OutputHDMIAudioChannels(index));
        UpdateUi();
    }
}

void MainWindow::VogUpdatePushButtonChanged() {
    panel_tabs::Update(*this, mVogUi);
}

void MainWindow::VogInfoSetPushButtonChanged() {
    panel_tabs::InfoSet(*this, mVogUi, sender());
}

void MainWindow::VogInfoRecallPushButtonChanged() {
    panel_tabs::InfoRecall(*this, mVogUi, sender());
}
