// VOG-4K panel: the quad-link core (vog4k_quad_panel.h) on its form and the model CVog4k.
#pragma once

#include "vog4k_quad_panel.h"

class Vog4kPanel : public Vog4kQuadPanel<Ui_Vog4kUi, CVog4k> {
    Q_OBJECT
public:
    Vog4kPanel(PanelHost& host, int type, QWidget* page);
};
