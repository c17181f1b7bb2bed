// TYV-HDMI panel: the HDMI region-of-interest scan converter, the TYV panels' template on its
// form and model with its row.
#pragma once

#include "tyv_panel.h"

class CTyvHdmi;
class Ui_TyvHdmiUi;

extern template class TyvPanel<Ui_TyvHdmiUi, CTyvHdmi>;

class TyvHdmiPanel : public TyvPanel<Ui_TyvHdmiUi, CTyvHdmi> {
public:
    TyvHdmiPanel(PanelHost& host, int type, QWidget* page);
};
