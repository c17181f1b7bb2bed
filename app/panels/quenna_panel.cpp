// QUENNA panel: seven combo settings written at once, the status registers in the tabs'
// labels, the picture's captions, the analog output bracket and the lamp; under the
// converter's local control the controls are disabled and the window's offline notice shows.
#include "quenna_panel.h"

#include "form_setup.h"
#include "panel_status.h"
#include "quenna.h"
#include "quenna_status.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_QuennaUi.h"

#include <QFrame>
#include <QLabel>

#include <vector>

namespace {

using U = Ui_QuennaUi;

// The order is that of the wiring and of the enable switch (the down-convert combo first).
const ComboRow<U, CQuenna> kQuennaControls[] = {
    {"QuennaVideoDownconvertComboBoxChanged", &U::mVideoDownconvertComboBox,
     &U::mVideoDownconvertStatusLabel, ModelGet<&CQuenna::GetDownconvertMode>,
     ModelSet<&CQuenna::SetDownconvertMode>},
    {"QuennaVideoAspectConvertComboBoxChanged", &U::mVideoAspectConvertComboBox,
     &U::mVideoAspectConvertStatusLabel, ModelGet<&CQuenna::GetAspectConvertMode>,
     ModelSet<&CQuenna::SetAspectConvertMode>},
    {"QuennaVideoGraticuleComboBoxChanged", &U::mVideoGraticuleComboBox,
     &U::mVideoGraticuleStatusLabel, ModelGet<&CQuenna::GetGraticule>,
     ModelSet<&CQuenna::SetGraticule>},
    {"QuennaVideoFocusComboBoxChanged", &U::mVideoFocusComboBox, &U::mVideoFocusStatusLabel,
     ModelGet<&CQuenna::GetFocus>, ModelSet<&CQuenna::SetFocus>},
    {"QuennaOutputFormatModeComboBoxChanged", &U::mOutputFormatModeComboBox,
     &U::mOutputFormatModeStatusLabel, ModelGet<&CQuenna::GetAnalogOutFormat>,
     ModelSet<&CQuenna::SetAnalogOutFormat>},
    {"QuennaOutputColorSpaceModeComboBoxChanged", &U::mOutputColorSpaceModeComboBox,
     &U::mOutputColorSpaceModeStatusLabel, ModelGet<&CQuenna::GetAnalogOutColorSpace>,
     ModelSet<&CQuenna::SetAnalogOutColorSpace>},
    {"QuennaOutputPedestalModeComboBoxChanged", &U::mOutputPedestalModeComboBox,
     &U::mOutputPedestalModeStatusLabel, ModelGet<&CQuenna::GetAnalogOutPedestal>,
     ModelSet<&CQuenna::SetAnalogOutPedestal>},
};

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<U, QuennaStatus> kQuennaStatusLabels[] = {
    {&U::mVideoDownconvertStatusLabel, &QuennaStatus::downconvert},
    {&U::mVideoAspectConvertStatusLabel, &QuennaStatus::aspectConvert},
    {&U::mVideoFocusStatusLabel, &QuennaStatus::focus},
    {&U::mVideoGraticuleStatusLabel, &QuennaStatus::graticule},
    {&U::mOutputFormatModeStatusLabel, &QuennaStatus::analogFormat},
    {&U::mOutputColorSpaceModeStatusLabel, &QuennaStatus::colorSpace},
    {&U::mOutputPedestalModeStatusLabel, &QuennaStatus::pedestal},
    {&U::mImageSdiIn1FormatLabel, &QuennaStatus::imageSdiIn1Format},
    {&U::mImageSdiOutFormatLabel, &QuennaStatus::imageSdiOutFormat},
    {&U::mImageHdSdiOutFormatLabel, &QuennaStatus::imageHdSdiOutFormat},
    {&U::mImageYGOutputStatusLabel, &QuennaStatus::imageYGOutput},
    {&U::mImagePbBOutputStatusLabel, &QuennaStatus::imagePbBOutput},
    {&U::mImagePrROutputStatusLabel, &QuennaStatus::imagePrROutput},
    {&U::mImageAnalogOutFormatLabel, &QuennaStatus::imageAnalogOutFormat},
    {&U::mImageAnalogOutCmpstFormatLabel, &QuennaStatus::imageAnalogOutCmpstFormat},
    {&U::mImageAnalogOutColorSpaceLabel, &QuennaStatus::imageAnalogOutColorSpace},
};

// Picture captions and bracket lines that the enable switch shows and hides with the status
// labels, in its order (the SDI output caption first).
std::vector<QWidget*> StatusDisplay(const U& ui) {
    return {ui.mImageSdiOutFormatLabel,         ui.mImageSdiIn1FormatLabel,
            ui.mImageHdSdiOutFormatLabel,       ui.mImageYGOutputStatusLabel,
            ui.mImagePbBOutputStatusLabel,      ui.mImagePrROutputStatusLabel,
            ui.mImageAnalogOutFormatLabel,      ui.mImageAnalogOutColorSpaceLabel,
            ui.mImageAnalogOutCmpstFormatLabel, ui.mImageAnalogOutGroup_Line1,
            ui.mImageAnalogOutGroup_Line2,      ui.mImageAnalogOutGroup_Line3,
            ui.mImageAnalogOutGroup_Line4,      ui.mImageAnalogOutGroup2_Line1,
            ui.mImageAnalogOutGroup2_Line2,     ui.mImageAnalogOutGroup2_Line3};
}

// Status after a failed register read: nothing is known; every label says so in black, the
// lamp is off and the bracket hidden as without video.
QuennaStatus UnknownQuennaStatus() {
    QuennaStatus s;
    panel_status::MarkUnknown(s, kQuennaStatusLabels);
    s.grouping = AnalogOutGroupingQuenna(false, false);
    s.ledIcon = QLatin1String(kLedOffIcon);
    s.fpgaVersion = panel_status::UnknownText();
    return s;
}

} // namespace

QuennaPanel::QuennaPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

QuennaPanel::~QuennaPanel() = default;

void QuennaPanel::Init() {
    mUi = std::make_unique<Ui_QuennaUi>();
    Ui_QuennaUi& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kQuennaControls);
    InitSharedTabs(SharedTabsOf(ui), true);
    ui.mUpdateProgressMessageLabel->setText(QString());
    // The Debug tab exists in developer mode only.
    mQuennaDebugTabIndex = KeepDeveloperTab(ui.mQuennaDebugTab);
    // Its statistics are never measured here: empty rather than a number that looks measured.
    for (QLabel* value : ui.mQuennaDebugTab->findChildren<QLabel*>()) {
        if (value != ui.mFpgaVersionData && value->objectName().endsWith("Data"))
            value->clear();
    }
}

void QuennaPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    // While the configuration is good the status refresh decides: it shows the notice while
    // the converter follows its own switches.
    if (!valid)
        Host().SetOfflineNoticeVisible(false);
}

void QuennaPanel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    if (mUi->mImageSdiOutFormatLabel->isHidden() != showStatus)
        return;
    for (QWidget* widget : StatusDisplay(*mUi))
        widget->setVisible(showStatus);
    mControls.SetStatusVisible(showStatus);
}

StatusReads QuennaPanel::StatusPlan() {
    // Status registers 0 to 22.
    return {{{0, 23}}};
}

void QuennaPanel::UpdateStatus(bool registersRead) {
    const CQuenna* quenna = ShownModel<CQuenna>();
    if (quenna == nullptr)
        return;
    Ui_QuennaUi& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    const QuennaStatus s =
        registersRead ? DecodeQuennaStatus(Host().Registers(), *quenna) : UnknownQuennaStatus();

    // Software or local control; unknown after a failed read, when the controls stay as the
    // configuration left them. The notice follows the control on every poll.
    if (registersRead) {
        SetEnableState(s.softwareControl, true);
        Host().SetOfflineNoticeVisible(!s.softwareControl);
    }
    panel_status::Show(ui, s, kQuennaStatusLabels);
    DrawAnalogOutGroupingQuenna(s.grouping);
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);

    if (IsDeveloperMode() && mQuennaDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mQuennaDebugTabIndex) {
        UpdateDebugTabQuenna(s.fpgaVersion);
    }
}

void QuennaPanel::DrawAnalogOutGroupingQuenna(const QuennaAnalogGrouping& g) {
    Ui_QuennaUi& ui = *mUi;
    for (QFrame* line : {ui.mImageAnalogOutGroup_Line1, ui.mImageAnalogOutGroup_Line2,
                         ui.mImageAnalogOutGroup_Line3})
        line->setVisible(g.allThree);
    for (QFrame* line : {ui.mImageAnalogOutGroup2_Line1, ui.mImageAnalogOutGroup2_Line2,
                         ui.mImageAnalogOutGroup2_Line3})
        line->setVisible(g.lowerTwo);
    ui.mImageAnalogOutGroup_Line4->setVisible(g.lowerTick);
    ui.mImageAnalogOutFormatLabel->move(g.formatAt);
    ui.mImageAnalogOutFormatLabel->setVisible(g.captions);
    ui.mImageAnalogOutColorSpaceLabel->move(g.colorSpaceAt);
    ui.mImageAnalogOutColorSpaceLabel->setVisible(g.captions);
    ui.mImageAnalogOutCmpstFormatLabel->setVisible(g.composite);
}

void QuennaPanel::UpdateDebugTabQuenna(const QString& fpgaVersion) {
    mUi->mFpgaVersionData->setText(fpgaVersion);
}
