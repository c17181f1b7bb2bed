// TOVO panel: the TOVO form's widgets and settings on the TOVO-family panel core.
#include "tovo_panel.h"

#include "form_setup.h"
#include "shared_tabs.h"
#include "ui_CTOVOUi.h"

// Handlers "CTOVOSelectIn2SI" and so on; the dumps "TOVOdebug.html" and ".txt"; the colour-space
// and bit-depth settings hidden and held at Auto.
const TovoPanelRow TovoPanel::kRow{"CTOVO", "TOVOdebug", DebugReportPanel::kTovo, false, true,
                                   true,    false};

TovoPanel::TovoPanel(PanelHost& host, int type, QWidget* page)
    : TovoCorePanel(host, type, page, kRow) {}

TovoPanel::~TovoPanel() = default;

void TovoPanel::Init() {
    mUi = std::make_unique<Ui_CTOVOUi>();
    Ui_CTOVOUi& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kTovoThirteenControls<Ui_CTOVOUi, false>);
    TovoWidgets w = TovoWidgetsOf(ui);
    w.debugTab = ui.mTOVODebugTab;
    w.debugText = ui.mTOVODebugTextEdit;
    w.debugUpdate = ui.mTOVODebugUpdatePushButton;
    w.fpgaUpdate = ui.mTOVODebugFpgaUpdate;
    w.dumpHtml = ui.mTOVODebugDumpHtml;
    w.dumpTxt = ui.mTOVODebugDumpTxt;
    w.chksmTab = ui.mTOVOChksmTab;
    InitTovoCore(SharedTabsOf(ui), w);
}
