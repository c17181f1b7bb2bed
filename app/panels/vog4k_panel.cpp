// VOG-4K panel: its row of the quad-link core.
#include "vog4k_panel.h"

#include "hdr_tab.h"
#include "ui_Vog4kUi.h"

namespace {

const Vog4kQuadRow<Ui_Vog4kUi> kVog4kRow{
    "Vog4k",
    kVog4kHdrRow,
    &Ui_Vog4kUi::mVog4kDebugTab,
    &Ui_Vog4kUi::mVog4kDebugUpdatePushButton,
    &Ui_Vog4kUi::mVog4kDebugTextEdit,
    DebugReportPanel::kVog4k,
};

} // namespace

Vog4kPanel::Vog4kPanel(PanelHost& host, int type, QWidget* page)
    : Vog4kQuadPanel(host, type, page, kVog4kRow) {}
