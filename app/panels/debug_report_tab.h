// The developer Debug tab of the converters whose reports are a row of models/debug_reports.h:
// the FPGA version, which follows the status while the tab is shown, and the EDID and SDI
// payload-ID report, rebuilt by the tab's Update button. One code for every such panel; a
// panel gives its widgets and its row.
#pragma once

#include "debug_reports.h"

#include <QFont>
#include <QString>

class Panel;
class QLabel;
class QPushButton;
class QTextEdit;

// The widgets of a Debug tab.
struct DebugReportWidgets {
    QLabel* version = nullptr;
    QPushButton* update = nullptr;
    QTextEdit* view = nullptr;
    // The decider version (register 3) beside the FPGA version; null on a tab without it.
    QLabel* decider = nullptr;
};

class DebugReportTab {
public:
    // tabIndex: the tab's index in the panel's tab widget, -1 when it was removed (outside
    // developer mode). Wires the Update button.
    DebugReportTab(Panel& panel, int tabIndex, const DebugReportWidgets& widgets,
                   DebugReportPanel reports);

    // The version labels from the register image ("%1.%2" and "%1", decimal); with
    // updateText also the report.
    void UpdateDebugTab(bool updateText);
    // Rebuilds the report from the register image.
    void UpdateDebugTabTextEdit();
    // The status refresh's last step: the version label, in developer mode while the tab is
    // the current one; the report is left as it is.
    void StatusRefreshed();

private:
    Panel& mPanel;
    const int mTabIndex;
    const DebugReportWidgets mWidgets;
    const DebugReportPanel mReports;
};
