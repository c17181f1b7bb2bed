// Q6DIGITL and Q6ANALOG panels: three combo rows each on the road of a setting, status labels
// filled from the pure decoders of q6_status.h, the braces over the analog connectors placed as
// the decoders say, and the Debug tabs. What the two do alike is the Q6Panel base and the
// helpers below; each panel keeps its own form, rows and status tables.
#include "q6_panel.h"

#include "form_setup.h"
#include "log_categories.h"
#include "panel_status.h"
#include "q6_status.h"
#include "q6analog.h"
#include "q6digital.h"
#include "qum_panel.h"
#include "run_mode.h"
#include "shared_tabs.h"
#include "status_widgets.h"
#include "ui_Q6AnalogUi.h"
#include "ui_Q6DigitalUi.h"

#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <iterator>

namespace {

// The combo items of both forms stand for the settings' values in order; a value no item shows
// selects the first item, but a pedestal other than off shows "On" (and the Q6ANALOG's format
// other than component "Composite").
constexpr int kThreeItems[] = {0, 1, 2};
constexpr int kTwoItems[] = {0, 1};
// Serves the three-item rows of both panels: a stored 2 selects the third item, a stored 5 has no
// item and selects the first.
constexpr MenuMap kThreeItemMenu = MakeMenuMap(kThreeItems, 0, 0);
// Serves both pedestals and the Q6ANALOG's output format. Its fallback is item 1, so a stored 2
// shows "On", or "Composite" in the format's combo.
constexpr MenuMap kOnOffMenu = MakeMenuMap(kTwoItems, 1, 1);

// Each choice leaves one line in the debug log: the handler, the value's name, the value.
template <std::size_t N>
void LogChoice(const char* handler, const char* const (&names)[N], int value) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number. N is
    // deduced from the table passed in, so each table is bounded by its own length: with three
    // names, 3 is already unknown.
    const char* name = value >= 0 && std::size_t(value) < N ? names[value] : "?? Unknown ??";
    // All three texts go into one arg call, so a percent sign inside one of them is not taken for
    // a place marker. noquote keeps quotation marks off the line.
    qCDebug(lcPanel).noquote() << QString("%1 %2 (%3)")
                                      .arg(QLatin1String(handler), QLatin1String(name),
                                           QString::number(value));
}

// The brace that joins the connectors and the captions at its tip, as the decoder placed them.
void DrawGrouping(const Q6Grouping& g, QFrame* const (&group2)[4], QFrame* const (&group3)[4],
                  QLabel* format, QLabel* colorSpace) {
    // Each brace is four lines switched as a whole, and the two braces have separate flags. Every
    // line is set on each call, so a brace from the previous status cannot stay behind.
    for (QFrame* line : group2)
        line->setVisible(g.group2);
    for (QFrame* line : group3)
        line->setVisible(g.group3);
    // The captions are moved even when they are to be hidden, so they are in place before they
    // become visible. move() takes coordinates within the label's parent, so the decoder's points
    // depend on the form's layout.
    format->move(g.formatAt);
    format->setVisible(g.captions);
    colorSpace->move(g.colorSpaceAt);
    colorSpace->setVisible(g.captions);
}

// --- Q6DIGITL ---

using D = Ui_Q6DigitalUi;
using MD = CQ6Digital;

// LogChoice uses the value as the index, so each name has to stand at the position of its
// setting's value. The tables serve the log only; the combo texts do not come from here.
const char* const kInputFormatNames[] = {"kInputFormat_Component", "kInputFormat_Composite",
                                         "kInputFormat_SVideo"};
const char* const kInputColorSpaceNames[] = {"kInputColorSpace_RGB", "kInputColorSpace_SMPTE",
                                             "kInputColorSpace_Beta"};
const char* const kInputPedestalNames[] = {"kInputPedestal_Off", "kInputPedestal_On"};

// The order is that of the wiring and of the enable switch.
const ComboRow<D, MD> kDigitalControls[] = {
    {"Q6DigitalInputFormatModeComboBoxChanged", &D::mInputFormatModeComboBox,
     &D::mInputFormatModeStatusLabel, ModelGet<&MD::GetInputFormat>,
     [](MD& m, int value) {
         // A lambda takes the place of ModelSet so that the choice is logged before the model is
         // changed. Item 1 logs "Q6DigitalInputFormatModeComboBoxChanged(): kInputFormat_Composite
         // (1)".
         LogChoice("Q6DigitalInputFormatModeComboBoxChanged():", kInputFormatNames, value);
         m.SetInputFormat(MD::InputFormat(value));
     },
     false, &kThreeItemMenu},
    {"Q6DigitalInputColorSpaceModeComboBoxChanged", &D::mInputColorSpaceModeComboBox,
     &D::mInputColorSpaceModeStatusLabel, ModelGet<&MD::GetInputColorSpace>,
     [](MD& m, int value) {
         LogChoice("Q6DigitalInputColorSpaceModeComboBoxChanged():", kInputColorSpaceNames, value);
         m.SetInputColorSpace(MD::InputColorSpace(value));
     },
     false, &kThreeItemMenu},
    {"Q6DigitalInputPedestalModeComboBoxChanged", &D::mInputPedestalModeComboBox,
     &D::mInputPedestalModeStatusLabel, ModelGet<&MD::GetInputPedestal>,
     [](MD& m, int value) {
         LogChoice("Q6DigitalInputPedestalModeComboBoxChanged():", kInputPedestalNames, value);
         m.SetInputPedestal(MD::InputPedestal(value));
     },
     false, &kOnOffMenu},
};

// The three mode labels also stand in kDigitalControls. There a label is tied to its combo; here
// it gets the decoded text.
const panel_status::Coloured<D, Q6DigitalStatus> kDigitalColoured[] = {
    {&D::mInputFormatModeStatusLabel, &Q6DigitalStatus::inputFormatMode},
    {&D::mInputColorSpaceModeStatusLabel, &Q6DigitalStatus::inputColorSpaceMode},
    {&D::mInputPedestalModeStatusLabel, &Q6DigitalStatus::inputPedestalMode},
    {&D::mImageSdiOutFormatLabel, &Q6DigitalStatus::sdiOutFormat},
    {&D::mImageSdiOutColorSpaceLabel, &Q6DigitalStatus::sdiOutColorSpace},
};
const panel_status::Plain<D, Q6DigitalStatus> kDigitalPlain[] = {
    {&D::mImageLockedStatusLabel, &Q6DigitalStatus::lockedStatus},
    {&D::mImageYGInputStatusLabel, &Q6DigitalStatus::ygInputStatus},
    {&D::mImagePbBInputStatusLabel, &Q6DigitalStatus::pbbInputStatus},
    {&D::mImagePrRInputStatusLabel, &Q6DigitalStatus::prrInputStatus},
    {&D::mImageVidInFormatLabel, &Q6DigitalStatus::vidInFormat},
    {&D::mImageVidInColorSpaceLabel, &Q6DigitalStatus::vidInColorSpace},
};

// Status after a failed register read: nothing is known, every label says so, no brace.
Q6DigitalStatus UnknownQ6DigitalStatus() {
    // Also the starting point of every UpdateStatus that has a model; a good read then replaces it
    // whole.
    Q6DigitalStatus s;
    panel_status::MarkUnknown(s, kDigitalColoured, kDigitalPlain);
    // The grouping is no label and so is in neither table. Both flags false means no brace.
    s.grouping = Q6DigitalGrouping(false, false, MD::kInputFormat_Composite);
    return s;
}

// --- Q6ANALOG ---

using A = Ui_Q6AnalogUi;
using MA = CQ6Analog;

// Same rule as for the input names: the position is the value, so 0 is component and 1 is
// composite.
const char* const kOutputFormatNames[] = {"kOutputFormat_Component", "kOutputFormat_Composite"};
// The output colour spaces are logged under the input's names.
const char* const kOutputColorSpaceNames[] = {"kInputColorSpace_RGB", "kInputColorSpace_SMPTE",
                                              "kInputColorSpace_Beta"};
const char* const kOutputPedestalNames[] = {"kOutputPedestal_Off", "kOutputPedestal_On"};

// The order serves the wiring and the enable switch, as in kDigitalControls. The format row has
// two items and so takes the two-item menu, where the Q6DIGITL's format row takes the three-item
// one.
const ComboRow<A, MA> kAnalogControls[] = {
    {"Q6AnalogOutputFormatModeComboBoxChanged", &A::mOutputFormatModeComboBox,
     &A::mOutputFormatModeStatusLabel, ModelGet<&MA::GetOutputFormat>,
     [](MA& m, int value) {
         // The handler names of this panel carry no "():", so item 1 logs
         // "Q6AnalogOutputFormatModeComboBoxChanged kOutputFormat_Composite (1)".
         LogChoice("Q6AnalogOutputFormatModeComboBoxChanged", kOutputFormatNames, value);
         m.SetOutputFormat(MA::OutputFormat(value));
     },
     false, &kOnOffMenu},
    {"Q6AnalogOutputColorSpaceModeComboBoxChanged", &A::mOutputColorSpaceModeComboBox,
     &A::mOutputColorSpaceModeStatusLabel, ModelGet<&MA::GetOutputColorSpace>,
     [](MA& m, int value) {
         // Item 2 logs "kInputColorSpace_Beta (2)" here. In the log only the handler name tells
         // this choice from one made on the Q6DIGITL panel.
         LogChoice("Q6AnalogOutputColorSpaceModeComboBoxChanged", kOutputColorSpaceNames, value);
         m.SetOutputColorSpace(MA::OutputColorSpace(value));
     },
     false, &kThreeItemMenu},
    {"Q6AnalogOutputPedestalModeComboBoxChanged", &A::mOutputPedestalModeComboBox,
     &A::mOutputPedestalModeStatusLabel, ModelGet<&MA::GetOutputPedestal>,
     [](MA& m, int value) {
         LogChoice("Q6AnalogOutputPedestalModeComboBoxChanged", kOutputPedestalNames, value);
         m.SetOutputPedestal(MA::OutputPedestal(value));
     },
     false, &kOnOffMenu},
};

// The directions are the reverse of the Q6DIGITL's: here SDI is the input and the analog
// connectors are the output.
const panel_status::Coloured<A, Q6AnalogStatus> kAnalogColoured[] = {
    {&A::mOutputFormatModeStatusLabel, &Q6AnalogStatus::outputFormatMode},
    {&A::mOutputColorSpaceModeStatusLabel, &Q6AnalogStatus::outputColorSpaceMode},
    {&A::mOutputPedestalModeStatusLabel, &Q6AnalogStatus::outputPedestalMode},
    {&A::mImageSdiInFormatLabel, &Q6AnalogStatus::sdiInFormat},
    {&A::mImageSdiInColorSpaceLabel, &Q6AnalogStatus::sdiInColorSpace},
};
const panel_status::Plain<A, Q6AnalogStatus> kAnalogPlain[] = {
    {&A::mImageYGOutputStatusLabel, &Q6AnalogStatus::ygOutputStatus},
    {&A::mImagePbBOutputStatusLabel, &Q6AnalogStatus::pbbOutputStatus},
    {&A::mImagePrROutputStatusLabel, &Q6AnalogStatus::prrOutputStatus},
    {&A::mImageVidOutFormatLabel, &Q6AnalogStatus::vidOutFormat},
    {&A::mImageVidOutColorSpaceLabel, &Q6AnalogStatus::vidOutColorSpace},
};

// Status after a failed register read: nothing is known, no brace, the lamp off.
Q6AnalogStatus UnknownQ6AnalogStatus() {
    Q6AnalogStatus s;
    // Reaches the labels of the two tables only; the grouping and the lamp are set separately
    // below.
    panel_status::MarkUnknown(s, kAnalogColoured, kAnalogPlain);
    s.grouping = Q6AnalogGrouping(false, false);
    s.ledIcon = QLatin1String(kLedOffIcon);
    return s;
}

} // namespace

// --- Shared ---

void Q6Panel::SetUpStatusWidgets(std::vector<QWidget*> widgets, QWidget* debugTab) {
    // The first widget stands for the whole list when SetEnableState tests whether the status is
    // shown. It has to be one that nothing else hides on its own: a brace line in front would
    // mislead the test, since DrawGrouping hides those by itself.
    mStatusWidgets = std::move(widgets);
    mDebugTabIndex = KeepDeveloperTab(debugTab);
}

// Shared by both panels; it shows the model's settings and leaves the status texts to each panel's
// UpdateStatus.
void Q6Panel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    const bool valid = Host().ConfigValid();
    // With a valid configuration the combos are enabled here, and the next good status read may
    // disable them again through FollowRemoteSwitch.
    SetEnableState(valid, valid);
    // While the configuration is good the status refresh decides: it shows the notice while
    // the converter follows its own switches.
    if (!valid)
        Host().SetOfflineNoticeVisible(false);
}

// The combos are set on each call, the status widgets only when their state has to change.
void Q6Panel::SetEnableState(bool enable, bool showStatus) {
    mControls.SetEnabled(enable);
    // When the first widget is already shown, isHidden is false and showStatus true, so nothing is
    // left to do; when the two are equal, the list has to be switched. isHidden reads the widget's
    // own flag, so the test also holds while the page itself is off screen. The test for an empty
    // list protects front() before Init has filled it.
    if (mStatusWidgets.empty() || mStatusWidgets.front()->isHidden() != showStatus)
        return;
    // This shows every brace line, wanted or not, so a DrawGrouping in the same refresh has to
    // come after it.
    for (QWidget* widget : mStatusWidgets)
        widget->setVisible(showStatus);
}

// Takes the decoder's controlAllowed. True with a valid configuration enables the combos; true
// with an invalid one leaves them disabled without the notice; false disables them and shows the
// notice. The status widgets are shown in all three cases, since the status can be read whoever is
// in control.
void Q6Panel::FollowRemoteSwitch(bool remote) {
    SetEnableState(remote && Host().ConfigValid(), true);
    Host().SetOfflineNoticeVisible(!remote);
}

// The test for -1 matters because a tab widget without tabs reports -1 as its current index, which
// would match a removed Debug tab.
bool Q6Panel::DebugTabCurrent(const QTabWidget* tabs) const {
    return IsDeveloperMode() && mDebugTabIndex >= 0 && tabs->currentIndex() == mDebugTabIndex;
}

// --- Q6DIGITL ---

Q6DigitalPanel::Q6DigitalPanel(PanelHost& host, int type, QWidget* page)
    : Q6Panel(host, type, page) {}

Q6DigitalPanel::~Q6DigitalPanel() = default;

void Q6DigitalPanel::Init() {
    mUi = std::make_unique<Ui_Q6DigitalUi>();
    D& ui = *mUi;
    // Creates the widgets, so the rows, the shared tabs and the status list can only follow it.
    SetUpForm(ui, Page());
    mControls.Add(ui, kDigitalControls);
    InitSharedTabs(SharedTabsOf(ui), true);
    // The SDI format label comes first because SetEnableState tests the first entry and
    // DrawGrouping does not touch this one. The brace lines and the two video captions are in the
    // list too, and DrawGrouping then sets them one by one.
    SetUpStatusWidgets(
        {ui.mImageSdiOutFormatLabel, ui.mImageSdiOutColorSpaceLabel, ui.mImageYGInputStatusLabel,
         ui.mImagePbBInputStatusLabel, ui.mImagePrRInputStatusLabel, ui.mImageVidInFormatLabel,
         ui.mImageVidInColorSpaceLabel, ui.mImageLockedStatusLabel, ui.mImageVideoInGroup2_Line1,
         ui.mImageVideoInGroup2_Line2, ui.mImageVideoInGroup2_Line3, ui.mImageVideoInGroup2_Line4,
         ui.mImageVideoInGroup3_Line1, ui.mImageVideoInGroup3_Line2, ui.mImageVideoInGroup3_Line3,
         ui.mImageVideoInGroup3_Line4, ui.mInputFormatModeStatusLabel,
         ui.mInputColorSpaceModeStatusLabel, ui.mInputPedestalModeStatusLabel},
        ui.mQ6DigitalDebugTab);
}

// The pair is the first register and the count: 0 and 15 end at register 14. A decoder that comes
// to use a later register needs a larger count here.
StatusReads Q6DigitalPanel::StatusPlan() {
    // Status registers 0 to 14.
    return {{{0, 15}}};
}

// After a failed read the labels say unknown, but the combos and the notice stay as they were,
// because only a good read tells who is in control.
void Q6DigitalPanel::UpdateStatus(bool registersRead) {
    const CQ6Digital* model = ShownModel<CQ6Digital>();
    if (model == nullptr)
        return;
    D& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    Q6DigitalStatus s = UnknownQ6DigitalStatus();
    if (registersRead) {
        const RegisterImage& image = Host().Registers();
        s = DecodeQ6DigitalStatus(image, model->ParseHardwareStatusRegisters(image), *model);
        // May make all the status widgets visible at once, so it has to run before the braces are
        // drawn.
        FollowRemoteSwitch(s.controlAllowed);
    }
    panel_status::Show(ui, s, kDigitalColoured, kDigitalPlain);
    // Set after Show, so the locked label is dark red on every refresh, whatever its text.
    ui.mImageLockedStatusLabel->setStyleSheet(QStringLiteral("color: rgb(153,0,0)"));
    DrawGrouping(s.grouping,
                 {ui.mImageVideoInGroup2_Line1, ui.mImageVideoInGroup2_Line2,
                  ui.mImageVideoInGroup2_Line3, ui.mImageVideoInGroup2_Line4},
                 {ui.mImageVideoInGroup3_Line1, ui.mImageVideoInGroup3_Line2,
                  ui.mImageVideoInGroup3_Line3, ui.mImageVideoInGroup3_Line4},
                 ui.mImageVidInFormatLabel, ui.mImageVidInColorSpaceLabel);
    // The version and the ADC line are in neither label table, so the unknown status holds no text
    // for them. After a failed read the tab keeps its last texts.
    if (registersRead && DebugTabCurrent(ui.mGroupBox)) {
        ui.mFpgaVersionData->setText(s.fpgaVersion);
        ui.mDebug_AdcModeLabel->setText(s.adcModeLine);
    }
}

// --- Q6ANALOG ---

Q6AnalogPanel::Q6AnalogPanel(PanelHost& host, int type, QWidget* page)
    : Q6Panel(host, type, page) {}

Q6AnalogPanel::~Q6AnalogPanel() = default;

void Q6AnalogPanel::Init() {
    mUi = std::make_unique<Ui_Q6AnalogUi>();
    A& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kAnalogControls);
    // The page's tab changes reach the shared tab index through the QUM panel's slot.
    connect(ui.mGroupBox, &QTabWidget::currentChanged, this,
            [this](int index) { QumPanel::QUMGroupBoxChanged(Host(), index); });
    InitSharedTabs(SharedTabsOf(ui), false);
    connect(ui.mDebug_UpdatePushButton, &QPushButton::clicked, this,
            [this] { UpdateDebugTabQ6Analog(true); });
    // As on the Q6DIGITL, the first entry is an SDI label that DrawGrouping leaves alone, so that
    // SetEnableState can judge the whole list by it.
    SetUpStatusWidgets({ui.mImageSdiInFormatLabel, ui.mImageSdiInColorSpaceLabel,
                        ui.mImageYGOutputStatusLabel, ui.mImagePbBOutputStatusLabel,
                        ui.mImagePrROutputStatusLabel, ui.mImageVidOutFormatLabel,
                        ui.mImageVidOutColorSpaceLabel, ui.mImageVideoOutGroup2_Line1,
                        ui.mImageVideoOutGroup2_Line2, ui.mImageVideoOutGroup2_Line3,
                        ui.mImageVideoOutGroup2_Line4, ui.mImageVideoOutGroup3_Line1,
                        ui.mImageVideoOutGroup3_Line2, ui.mImageVideoOutGroup3_Line3,
                        ui.mImageVideoOutGroup3_Line4, ui.mOutputFormatModeStatusLabel,
                        ui.mOutputColorSpaceModeStatusLabel, ui.mOutputPedestalModeStatusLabel},
                       ui.mQ6AnalogDebugTab);
}

// First register 0 and a count of 32. The version registers 1 and 2, which the Debug tab reads
// straight from the image, lie within this read.
StatusReads Q6AnalogPanel::StatusPlan() {
    // Status registers 0 to 31.
    return {{{0, 32}}};
}

// Follows the Q6DIGITL's path, with a lamp besides, and keeps the parsed signals for the Debug
// tab.
void Q6AnalogPanel::UpdateStatus(bool registersRead) {
    const CQ6Analog* model = ShownModel<CQ6Analog>();
    if (model == nullptr)
        return;
    A& ui = *mUi;
    // A failed read leaves an image of nothing known; it is never decoded.
    Q6AnalogStatus s = UnknownQ6AnalogStatus();
    if (registersRead) {
        const RegisterImage& image = Host().Registers();
        // Kept in a member because the Debug tab's button can ask for a report between two
        // refreshes. A failed read does not change it, so the report then still describes the last
        // good read.
        mDecoded = model->ParseHardwareStatusRegisters(image);
        s = DecodeQ6AnalogStatus(image, mDecoded, *model);
        FollowRemoteSwitch(s.controlAllowed);
    }
    panel_status::Show(ui, s, kAnalogColoured, kAnalogPlain);
    // Comes after FollowRemoteSwitch, which may have shown both braces; this hides again what the
    // decoder did not ask for.
    DrawGrouping(s.grouping,
                 {ui.mImageVideoOutGroup2_Line1, ui.mImageVideoOutGroup2_Line2,
                  ui.mImageVideoOutGroup2_Line3, ui.mImageVideoOutGroup2_Line4},
                 {ui.mImageVideoOutGroup3_Line1, ui.mImageVideoOutGroup3_Line2,
                  ui.mImageVideoOutGroup3_Line3, ui.mImageVideoOutGroup3_Line4},
                 ui.mImageVidOutFormatLabel, ui.mImageVidOutColorSpaceLabel);
    // After a failed read this is the off icon set by UnknownQ6AnalogStatus, so the lamp does not
    // stay lit from an earlier status.
    ShowPicture(ui.mImageLedIconLabel, s.ledIcon);
    // Passes false, so a refresh renews the version and the DAC line but leaves the report text
    // and its scroll position alone.
    if (registersRead && DebugTabCurrent(ui.mGroupBox))
        UpdateDebugTabQ6Analog(false);
}

// Drops the signals of the last good read, so a report asked for before the next one is not built
// from old values.
void Q6AnalogPanel::Terminate() {
    mDecoded = Q6AnalogSignals();
}

// Called with true by the update button and with false by the status refresh. It reads no
// registers itself but shows the host's current image and the signals kept in mDecoded.
void Q6AnalogPanel::UpdateDebugTabQ6Analog(bool withDetails) {
    A& ui = *mUi;
    const RegisterImage& image = Host().Registers();
    ui.mFpgaVersionData->setText(
        QString("%1.%2").arg(ReadRegister(image, 1, 0xFF, 0)).arg(ReadRegister(image, 2, 0xFF, 0)));
    // The button can be pressed whatever block the host holds. The cast gives null both for no
    // block and for another model's, and the kept signals are then not used below.
    const bool hasModel = dynamic_cast<const CQ6Analog*>(Host().ConfigBlock()) != nullptr;
    // Mode 0 is only a filler when there is no Q6ANALOG block. The second argument is then false,
    // as it is without a connection, so the line need not present that 0 as a real mode.
    ui.mDebug_DacModeLabel->setText(
        Q6DacModeLine(hasModel ? mDecoded.dacMode : 0, Host().IsConnected() && hasModel));
    if (withDetails) {
        ClearDebugText(ui.mDebug_TextEdit);
        // The font belongs to the document and applies to text without a format of its own, which
        // is what setPlainText inserts next.
        ui.mDebug_TextEdit->document()->setDefaultFont(DebugTextFont());
        ui.mDebug_TextEdit->setPlainText(Q6AnalogPayloadReport(hasModel ? &mDecoded : nullptr));
    }
}
