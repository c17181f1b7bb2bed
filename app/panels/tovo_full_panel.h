// TOVOFull panel: the TOVOFull form on the TOVO-family panel core. Its thirteen settings are
// the TOVO's rows, with the colour-space and bit-depth controls and their status labels shown.
#pragma once

#include "tovo_core_panel.h"

#include <memory>

class Ui_CTOVOFullUi;

class TovoFullPanel : public TovoCorePanel {
    Q_OBJECT
public:
    static const TovoPanelRow kRow;

    TovoFullPanel(PanelHost& host, int type, QWidget* page);
    ~TovoFullPanel() override;

    void Init() override;

    // For tests; null before Init.
    const Ui_CTOVOFullUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_CTOVOFullUi> mUi;
};
