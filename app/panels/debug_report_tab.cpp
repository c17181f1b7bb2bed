// The developer Debug tab: version label, report view and its font.
#include "debug_report_tab.h"

#include "panel.h"
#include "run_mode.h"
#include "status_widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

DebugReportTab::DebugReportTab(Panel& panel, int tabIndex, const DebugReportWidgets& widgets,
                               DebugReportPanel reports)
    : mPanel(panel)
    , mTabIndex(tabIndex)
    , mWidgets(widgets)
    , mReports(reports) {
    QObject::connect(mWidgets.update, &QPushButton::clicked, &panel,
                     [this] { UpdateDebugTab(true); });
}

void DebugReportTab::UpdateDebugTab(bool updateText) {
    const RegisterImage& image = mPanel.Host().Registers();
    mWidgets.version->setText(DebugFpgaVersion(image));
    if (mWidgets.decider != nullptr) {
        mWidgets.decider->setText(DebugReadoutsOf(image).deciderVersion);
    }
    if (updateText) {
        UpdateDebugTabTextEdit();
    }
}

void DebugReportTab::UpdateDebugTabTextEdit() {
    ShowDebugReport(mWidgets.view, DebugReportText(mReports, mPanel.Host().Registers()));
}

void DebugReportTab::StatusRefreshed() {
    const QTabWidget* tabs = mPanel.Widgets().tabs;
    if (IsDeveloperMode() && mTabIndex >= 0 && tabs != nullptr &&
        tabs->currentIndex() == mTabIndex) {
        UpdateDebugTab(false);
    }
}
