// PYX-4K panel: the settings on the setting road, the status registers shown over the picture,
// beside the controls and on the HDR tab, the received gamut on the CIE plot.
#include "pyx4k_panel.h"

#include "command_log_dump.h"
#include "debug_reports.h"
#include "form_setup.h"
#include "hdmi_readout.h"
#include "panel_status.h"
#include "pyx4k.h"
#include "pyx4k_status.h"
#include "received_hdr.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_Pyx4kUi.h"

#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

namespace {

using U = Ui_Pyx4kUi;
using M = CPyx4k;

// The order is that of the wiring and of the enable switch.
const ComboRow<U, M> kPyx4kControls[] = {
    {"Pyx4kSelectInputRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"Pyx4kSelectOutputColorSpace", &U::mOutputColorSpaceComboBox, &U::mOutputColorSpaceStatusLabel,
     ModelGet<&M::GetOutputColorSpace>, ModelSet<&M::SetOutputColorSpace>},
    {"Pyx4kSelectOutputRGBRange", &U::mOutputRGBRangeComboBox, &U::mOutputRGBRangeStatusLabel,
     ModelGet<&M::GetOutputRGBRange>, ModelSet<&M::SetOutputRGBRange>},
    {"Pyx4kSelectOutput2kCenterCut", &U::mOutput2kCenterCutComboBox,
     &U::mOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutput2kCenterCut>,
     ModelSet<&M::SetOutput2kCenterCut>},
    {"Pyx4kSelectOutputDaFunction", &U::mOutputDaFunctionComboBox, &U::mOutputDaFunctionStatusLabel,
     ModelGet<&M::GetOutputDaFunction>, ModelSet<&M::SetOutputDaFunction>},
    {"Pyx4kSelectOutputEnablePtoPsF", &U::mOutputEnablePtoPsFComboBox,
     &U::mOutputEnablePtoPsFStatusLabel, ModelGet<&M::GetOutputEnablePtoPsF>,
     ModelSet<&M::SetOutputEnablePtoPsF>},
    {"Pyx4kSelectOutputLFR", &U::mOutputLFRComboBox, &U::mOutputLFRStatusLabel,
     ModelGet<&M::GetOutputLFR>, ModelSet<&M::SetOutputLFR>},
    {"Pyx4kSelectGenlock", &U::mGenlockComboBox, nullptr, ModelGet<&M::GetGenlock>,
     ModelSet<&M::SetGenlock>},
    {"Pyx4kSelectOutput3GSDIMode", &U::mOutput3GSDIModeComboBox, &U::mOutput3GSDIModeStatusLabel,
     ModelGet<&M::GetOutput3GSDIMode>, ModelSet<&M::SetOutput3GSDIMode>},
    {"Pyx4kSelectVideoOutMapping", &U::mOutputMappingComboBox, &U::mOutputMappingStatusLabel,
     ModelGet<&M::GetOutputMapping>, ModelSet<&M::SetOutputMapping>},
    {"Pyx4kSelectFRC", &U::mOutputFRCComboBox, nullptr, ModelGet<&M::GetFRC>, ModelSet<&M::SetFRC>},
    {"Pyx4kSelectAudioSRC", &U::mAudioSRCComboBox, nullptr, ModelGet<&M::GetAudioSRC>,
     ModelSet<&M::SetAudioSRC>},
    {"Pyx4kSelectAudioEmbedToSDI", &U::mAudioEmbedToSDIComboBox, nullptr,
     ModelGet<&M::GetAudioEmbedToSDI>, ModelSet<&M::SetAudioEmbedToSDI>},
    {"Pyx4kEDIDColorSpace", &U::mEDIDColorSpaceComboBox, nullptr, ModelGet<&M::GetEDIDSampStr>,
     ModelSet<&M::SetEDIDSampStr>},
    {"Pyx4kEDIDAudCh", &U::mEDIDAudioChComboBox, nullptr, ModelGet<&M::GetEDIDMaxAudioChannel>,
     ModelSet<&M::SetEDIDMaxAudioChannel>},
    // Items stand for the EDID codes of the shared table; a code no item offers shows none.
    {"Pyx4kEDIDFormat", &U::mEDIDFormatComboBox, nullptr, ModelGet<&M::GetEDIDFormat>,
     ModelSet<&M::SetEDIDFormat>, false, &EdidFormatMenu()},
};

// The CIE box writes the unchanged block and refreshes the window, which shows or hides the
// plot.
const CheckRow<U, M> kPyx4kCie[] = {
    {"Pyx4kUpdateConfig", &U::mShowGamutGraphCheckbox, nullptr,
     [](const M& m) { return m.GetShowCieDiagram(); },
     [](M& m, bool on) { m.SetShowCieDiagram(on); }},
};

// The coloured labels and the decoded text each shows.
const panel_status::Coloured<U, Pyx4kStatus> kPyx4kStatusLabels[] = {
    {&U::mImageHdmiInProtocolLabel, &Pyx4kStatus::imageHdmiInProtocol},
    {&U::mImageHdmiInFormatLabel, &Pyx4kStatus::imageHdmiInFormat},
    {&U::mImageHdmiInColorSpaceLabel, &Pyx4kStatus::imageHdmiInColorSpace},
    {&U::mImageHdmiInBitDepthLabel, &Pyx4kStatus::imageHdmiInBitDepth},
    {&U::mInputRGBRangeStatusLabel, &Pyx4kStatus::inputRGBRange},
    {&U::mOutputColorSpaceStatusLabel, &Pyx4kStatus::outputColorSpace},
    {&U::mOutputRGBRangeStatusLabel, &Pyx4kStatus::outputRGBRange},
    {&U::mOutput3GSDIModeStatusLabel, &Pyx4kStatus::output3GSDIMode},
    {&U::mOutputEnablePtoPsFStatusLabel, &Pyx4kStatus::outputEnablePtoPsF},
    {&U::mOutputDaFunctionStatusLabel, &Pyx4kStatus::outputDaFunction},
    {&U::mOutputLFRStatusLabel, &Pyx4kStatus::outputLFR},
    {&U::mOutput2kCenterCutStatusLabel, &Pyx4kStatus::output2kCenterCut},
    {&U::mOutputMappingStatusLabel, &Pyx4kStatus::outputMapping},
    {&U::mHdrStatusStatTag, &Pyx4kStatus::hdrStatus},
    {&U::mExtColorStatTag, &Pyx4kStatus::extColorStatus},
    {&U::mEotfStatTag, &Pyx4kStatus::eotfStatus},
};
// This table goes beside the coloured one into both MarkUnknown and Show, so a label listed here
// is also covered after a failed read.
const panel_status::Plain<U, Pyx4kStatus> kPyx4kPlainLabels[] = {
    {&U::mImagePcmAudioStatusLabel, &Pyx4kStatus::imagePcmAudioStatus},
};

// The labels of SDI outputs 1 to 4 over the picture.
struct SdiOutputLabels {
    // Pointers to members of the form, not to widgets, so the table can be constant and exist
    // before any form does. UpdateStatus applies them to the live form with ui.*.
    QLabel* U::*format;
    QLabel* U::*colorSpace;
    QLabel* U::*mapping;
};
// Row n belongs to element n of the three SDI arrays in Pyx4kStatus, so the row is the output
// number less one: row 2 is output 3. The loops in UnknownPyx4kStatus and UpdateStatus run to the
// same 4.
const SdiOutputLabels kSdiOutputs[4] = {
    {&U::mImageSdiOut1FormatLabel, &U::mImageSdiOut1ColorSpaceLabel,
     &U::mImageSdiOut1MappingStatusLabel},
    {&U::mImageSdiOut2FormatLabel, &U::mImageSdiOut2ColorSpaceLabel,
     &U::mImageSdiOut2MappingStatusLabel},
    {&U::mImageSdiOut3FormatLabel, &U::mImageSdiOut3ColorSpaceLabel,
     &U::mImageSdiOut3MappingStatusLabel},
    {&U::mImageSdiOut4FormatLabel, &U::mImageSdiOut4ColorSpaceLabel,
     &U::mImageSdiOut4MappingStatusLabel},
};

// After a failed register read nothing is known: every label says so in black, the lamp is
// off and the plot at its origin.
Pyx4kStatus UnknownPyx4kStatus() {
    // MarkUnknown is told only of the fields named in the two tables. The SDI arrays, the HDR
    // values and the lamp are in neither, so each is set by hand below, and a new status field
    // outside the tables needs its own line here too.
    Pyx4kStatus s;
    panel_status::MarkUnknown(s, kPyx4kStatusLabels, kPyx4kPlainLabels);
    for (int n = 0; n < 4; ++n) {
        s.imageSdiOutFormat[n] = panel_status::UnknownStatus();
        s.imageSdiOutColorSpace[n] = panel_status::UnknownStatus();
        s.imageSdiOutMappingStatus[n] = panel_status::UnknownStatus();
    }
    for (StatusText& value : s.hdrValues) {
        value = panel_status::UnknownStatus();
    }
    s.ledIcon = QLatin1String(kLedOffIcon);
    return s;
}

// Sets text and colour together, so no label keeps the colour of an earlier status. The SDI labels
// come this way because a pointer to member cannot name one element of an array, which keeps them
// out of kPyx4kStatusLabels.
void ShowLabel(QLabel* label, const StatusText& text) {
    label->setText(text.text);
    SetStatusColor(label, text.ok, text.automatic);
}

} // namespace

Pyx4kPanel::Pyx4kPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

// Defined here, where the form's header is included: the unique_ptr needs the complete type to
// delete it, and the panel's header only declares it.
Pyx4kPanel::~Pyx4kPanel() = default;

void Pyx4kPanel::Init() {
    mUi = std::make_unique<U>();
    U& ui = *mUi;
    // Creates the widgets, so everything below that takes one from ui has to come after it.
    SetUpForm(ui, Page());
    mPlot = received_hdr::CreatePlot(ui);
    InitSharedTabs(SharedTabsOf(ui), true);
    // A tab change runs the whole Update because the CIE plot depends on which tab is current. The
    // connection is made after the form is set up, so tab changes raised by the set-up do not
    // reach a half-built panel.
    connect(ui.mGroupBox, &QTabWidget::currentChanged, this, [this] { Update(); });
    mControls.Add(ui, kPyx4kControls);
    mCieControl.Add(ui, kPyx4kCie);
    // The button asks for the full report. The status refresh calls the same method with false and
    // rewrites the version alone.
    connect(ui.mPyx4kDebugUpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabPyx4k(true); });
    connect(ui.mPyx4kDebugDumpHtml, &QPushButton::clicked, this, &Pyx4kPanel::Pyx4kDebugDumpHtml);
    connect(ui.mPyx4kDebugDumpTxt, &QPushButton::clicked, this, &Pyx4kPanel::Pyx4kDebugDumpTxt);
    connect(ui.mPyx4kDebugFpgaUpdate, &QPushButton::clicked, this,
            &Pyx4kPanel::Pyx4kDebugFpgaUpdate);
    // The index is -1 when the tab has been removed. UpdateStatus tests for that before it
    // compares, since a tab widget without tabs also gives -1 as its current index.
    mDebugTabIndex = KeepDeveloperTab(ui.mPyx4kDebugTab);
}

// Brings the controls in line with the model; the status labels are left to UpdateStatus. It also
// runs on each tab change, through the connection made in Init.
void Pyx4kPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    mCieControl.Refresh();
    // Comes after the CIE box is refreshed, because the plot shows by the box's tick. Without a
    // PYX-4K model the plot stays as it is.
    if (ShownModel<M>() != nullptr) {
        ShowCieDiagram();
    }
    // An invalid configuration disables the sixteen combos; the buttons of the Debug tab are not
    // part of this switch.
    const bool valid = Host().ConfigValid();
    SetEnableState(valid, valid);
    Host().SetOfflineNoticeVisible(false);
}

// kHdrTabIndex is a fixed 3, the fourth tab of the form. A tab inserted or removed ahead of it
// would tie the plot to the wrong tab.
void Pyx4kPanel::ShowCieDiagram() {
    received_hdr::ShowPlot(*mUi, mPlot, kHdrTabIndex);
}

// The status labels stay visible whatever the arguments are; after a failed read they say unknown
// instead of being hidden.
void Pyx4kPanel::SetEnableState(bool enable, bool) {
    mControls.SetEnabled(enable);
}

// The reads cover registers 0 to 37, 38 to 75 and 76 to 113: 3 times 38 is exactly 114, so no
// short read is left at the end.
StatusReads Pyx4kPanel::StatusPlan() {
    // Status registers 0 to 113 in three reads of 38, each made whatever the last gave.
    return StatusReads::InReadsOf(38, 114);
}

// First builds one complete status, decoded or unknown, then shows it by a single path. Each label
// is therefore rewritten on either outcome, and no text of an earlier refresh outlives a failed
// read.
void Pyx4kPanel::UpdateStatus(bool registersRead) {
    // The decoder needs the model as well as the registers. Without one the labels, the controls
    // and the notice keep what they show.
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    // A chain that owns the link keeps the controls as it left them.
    SetEnableState(!Host().EngineBusy(), true);
    Host().SetOfflineNoticeVisible(false);
    Pyx4kStatus s;
    if (registersRead) {
        s = DescribePyx4kStatus(model->ParseHardwareStatusRegisters(Host().Registers()), *model);
    } else {
        // A failed read is never decoded.
        s = UnknownPyx4kStatus();
    }
    U& ui = *mUi;
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);
    panel_status::Show(ui, s, kPyx4kStatusLabels, kPyx4kPlainLabels);
    for (int n = 0; n < 4; ++n) {
        const SdiOutputLabels& out = kSdiOutputs[n];
        ShowLabel(ui.*out.format, s.imageSdiOutFormat[n]);
        ShowLabel(ui.*out.colorSpace, s.imageSdiOutColorSpace[n]);
        ShowLabel(ui.*out.mapping, s.imageSdiOutMappingStatus[n]);
    }
    // Sent whichever tab is current, so the HDR tab is already up to date when it is opened.
    received_hdr::Show(ui, mPlot, s.hdrValues, s.gamut);
    // The Debug tab is filled only in developer mode and while it is the current tab.
    if (IsDeveloperMode() && mDebugTabIndex >= 0 &&
        ui.mGroupBox->currentIndex() == mDebugTabIndex) {
        UpdateDebugTabPyx4k(false);
    }
}

// With updateText false the report already in the text view is left alone, so periodic status
// refreshes do not disturb someone reading or selecting in it.
void Pyx4kPanel::UpdateDebugTabPyx4k(bool updateText) {
    const RegisterImage& image = Host().Registers();
    // Registers 1 and 2 are the two parts of the version, in decimal without padding: 3 and 12
    // show as "3.12".
    mUi->mFpgaVersionData->setText(QStringLiteral("%1.%2").arg(image[1]).arg(image[2]));
    if (!updateText) {
        return;
    }
    ShowDebugReport(mUi->mPyx4kDebugTextEdit, DebugReportText(DebugReportPanel::kPyx4k, image));
}

void Pyx4kPanel::Pyx4kDebugDumpHtml() {
    command_log_dump::WriteHtml(Host(), QStringLiteral("pyx4kdebug.html"));
}

void Pyx4kPanel::Pyx4kDebugDumpTxt() {
    command_log_dump::WriteText(Host(), QStringLiteral("pyx4kdebug.txt"));
}

// The shared tabs supply the two widgets and the Debug tab only the packet size. The cast keeps
// the low 16 bits, so the spin box's range has to stay within 0 to 65535: 65536 would be passed on
// as 0.
void Pyx4kPanel::Pyx4kDebugFpgaUpdate() {
    const SharedTabs& tabs = Widgets();
    Host().SharedTabs().UpdatePushButtonChanged(
        tabs.installed, tabs.desired, static_cast<unsigned short>(mUi->mTunePacketSize->value()));
}
