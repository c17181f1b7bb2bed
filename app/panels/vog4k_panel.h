// VOG-4K panel: the quad-link core (vog4k_quad_panel.h) on its form and the model CVog4k, with
// its handler names.
#pragma once

#include "vog4k_quad_panel.h"

class Vog4kPanel : public Vog4kQuadPanel<Ui_Vog4kUi, CVog4k> {
    Q_OBJECT
public:
    Vog4kPanel(PanelHost& host, int type, QWidget* page);

    // The gamut box's choice; after a preset, "Custom" and the preset's values in effect.
    void Vog4kSelectGamut(int index) { SelectGamut(index); }
    void Vog4kSetGamutLoadPresets() { SetGamutLoadPresets(); }
    // The Debug tab: the FPGA version, and with updateText the EDID and payload-ID reports.
    void UpdateDebugTabVog4k(bool updateText) { UpdateDebugTab(updateText); }
};
