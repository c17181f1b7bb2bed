// The developer Debug tab: version label, report view and its font.
#include "debug_report_tab.h"

#include "panel.h"
#include "run_mode.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

QFont DebugReportFont() {
    // A family that is rarely installed, so that the fixed-pitch fallback shows.
    QFont font(QStringLiteral("Dalvor Console"), 8);
    if (!font.exactMatch()) {
        font.setFamily(QStringLiteral("Courier New"));
        font.setPointSize(8);
    }
    font.setFixedPitch(true);
    return font;
}

void ClearDebugText(QTextEdit* view) {
    view->clear();
    view->setCurrentFont(DebugReportFont());
}

void ShowDebugText(QTextEdit* view, const QString& text) {
    ClearDebugText(view);
    view->setPlainText(text);
}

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
    mWidgets.version->setText(DebugFpgaVersion(mPanel.Host().Registers()));
    if (updateText) {
        UpdateDebugTabTextEdit();
    }
}

void DebugReportTab::UpdateDebugTabTextEdit() {
    ShowDebugText(mWidgets.view, DebugReportText(mReports, mPanel.Host().Registers()));
}

void DebugReportTab::StatusRefreshed() {
    const QTabWidget* tabs = mPanel.Widgets().tabs;
    if (IsDeveloperMode() && mTabIndex >= 0 && tabs != nullptr &&
        tabs->currentIndex() == mTabIndex) {
        UpdateDebugTab(false);
    }
}
