// The window in tests: what of it needs the panels' base.
#include "window_rig.h"

#include "unknown_panel.h"

const Ui_UnknownUi& UnknownUi(const MainWindow& window) {
    return PanelForm<UnknownPanel>(window, kModuleUnknown);
}
