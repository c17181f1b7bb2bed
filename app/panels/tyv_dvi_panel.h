// TYV-DVI panel: the DVI region-of-interest scan converter on the TYV panels' class template,
// the TYV-HDMI panel on its own form and model with its row of differences.
#pragma once

#include "tyv_panel.h"

class CTyvDvi;
class Ui_TyvDviUi;

extern template class TyvPanel<Ui_TyvDviUi, CTyvDvi>;

class TyvDviPanel : public TyvPanel<Ui_TyvDviUi, CTyvDvi> {
public:
    TyvDviPanel(PanelHost& host, int type, QWidget* page);
};
