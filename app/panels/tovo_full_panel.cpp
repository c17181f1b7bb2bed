// TOVOFull panel: the TOVOFull form's widgets and settings on the TOVO-family panel core.
#include "tovo_full_panel.h"

#include "form_setup.h"
#include "shared_tabs.h"
#include "tovo_panel.h"
#include "ui_CTOVOFullUi.h"

// Handlers "CTOVOFullSelectIn2SI" and so on; the dumps "TOVOFulldebug.html" and ".txt". The
// colour-space and bit-depth settings are what this model is for: shown, and never forced
// back to Auto. The picture's sampling captions are one line high: the colour range shows
// beside the bit-depth controls only.
const TovoPanelRow TovoFullPanel::kRow{
    "CTOVOFull", "TOVOFulldebug", DebugReportPanel::kTovoFull, true, false, true, false, false};

TovoFullPanel::TovoFullPanel(PanelHost& host, int type, QWidget* page)
    : TovoCorePanel(host, type, page, kRow) {}

TovoFullPanel::~TovoFullPanel() = default;

void TovoFullPanel::Init() {
    mUi = std::make_unique<Ui_CTOVOFullUi>();
    Ui_CTOVOFullUi& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kTovoThirteenControls<Ui_CTOVOFullUi, true>);
    TovoWidgets w = TovoWidgetsOf(ui);
    w.debugTab = ui.mTOVOFullDebugTab;
    w.debugText = ui.mTOVOFullDebugTextEdit;
    w.debugUpdate = ui.mTOVOFullDebugUpdatePushButton;
    w.fpgaUpdate = ui.mTOVOFullDebugFpgaUpdate;
    w.dumpHtml = ui.mTOVOFullDebugDumpHtml;
    w.dumpTxt = ui.mTOVOFullDebugDumpTxt;
    w.chksmTab = ui.mTOVOFullChksmTab;
    InitTovoCore(SharedTabsOf(ui), w);
}
