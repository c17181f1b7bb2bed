// One row per module type: its page, its panel's factory, its model's factory, its facts.
#pragma once

#include "setting_writer.h"
#include "ui_MainWindowUi.h"

#include <memory>

class CCmdEngine;
class CConfigBlockIF;
class Panel;
class PanelHost;
class QWidget;

struct PanelRow {
    int type;
    // The page container on the main form; null for the types that always use the generic one.
    QWidget* Ui_MainWindowUi::*page;
    // The type's panel on its page; null while the type has no panel of its own.
    std::unique_ptr<Panel> (*create)(PanelHost& host, int type, QWidget* page);
    // The configuration-block model of the type (FPGA 0, block 0) with its copier; null for
    // none.
    SettingWriter::Owned (*createModel)(CCmdEngine& engine);
    // Upper estimate of a firmware update, for the confirmation text.
    int updateMinutes;
    // Manual file name pattern below the resource folder, %1 the "documentation/QYR" prefix;
    // null for none.
    const char* manualFile;

    bool HasPanel() const { return create != nullptr; }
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
