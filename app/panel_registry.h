// One row per module type: its page, its panel's functions, its model and the per-type facts.
#pragma once

#include "ui_MainWindowUi.h"

class CCmdEngine;
class CConfigBlockIF;
class MainWindow;
class QLabel;
class QProgressBar;
class QTabWidget;
class QWidget;

// The widgets every panel form has in common (its tab widget and its Update tab's progress
// parts), which the shared operations reach for the panel shown.
struct PanelWidgets {
    QTabWidget* tabs = nullptr;
    QLabel* updateMessage = nullptr;
    QProgressBar* progress = nullptr;
};

struct PanelRow {
    int type;
    // The page container on the main form; null for the types that always use the generic one.
    QWidget* Ui_MainWindowUi::*page;
    // Position in the form set-up at start-up (1 first); 0 for the always-generic types.
    int initOrder;
    // Sets the panel's form up on its page; null while the type has no panel of its own.
    void (*setupForm)(MainWindow&);
    void (MainWindow::*init)();
    void (MainWindow::*update)();
    // Decodes the register image; registersRead is false after a failed or no read, when the
    // panel shows its status as unknown.
    void (MainWindow::*updateStatus)(bool registersRead);
    // Reads the panel's share of the register image; true when the read succeeded.
    bool (MainWindow::*loadRegisters)();
    void (MainWindow::*terminate)();
    void (MainWindow::*setEnableState)(bool enable, bool showStatus);
    PanelWidgets (*widgets)(MainWindow&);
    // The configuration-block model of the type (FPGA 0, block 0); null for none.
    CConfigBlockIF* (*createModel)(CCmdEngine&);
    // Upper estimate of a firmware update, for the confirmation text.
    int updateMinutes;
    // Manual file name pattern below the resource folder, %1 the "documentation/QYR" prefix;
    // null for none.
    const char* manualFile;

    bool HasPanel() const { return setupForm != nullptr; }
};

// The table of rows, one per module type 0 to 41, in type order.
struct PanelRegistry {
    static const PanelRow* Rows();
    static int RowCount();
    // The row of a type; the generic row for values outside 0 to 41.
    static const PanelRow& Row(int type);
    // The generic panel's row (type 0).
    static const PanelRow& Generic();
};
