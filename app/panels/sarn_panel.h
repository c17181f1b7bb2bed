// SARN panel: the SARN form on the TOVO-family panel core, its ten settings on the setting road.
// What tells it from the TOVO panel is data: its row (no colour range in the bit depths, the
// output summary's frame rate and SD standard from the input, the colour-space and bit-depth
// settings hidden and held at Auto, the "SARNdebug" dumps) and its form, which has no input
// scan, P to PsF or frame-rate conversion control.
#pragma once

#include "tovo_core_panel.h"

#include <memory>

class Ui_CSARNUi;

class SarnPanel : public TovoCorePanel {
    Q_OBJECT
public:
    static const TovoPanelRow kRow;

    SarnPanel(PanelHost& host, int type, QWidget* page);
    ~SarnPanel() override;

    void Init() override;

    // For tests; null before Init.
    const Ui_CSARNUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_CSARNUi> mUi;
};
