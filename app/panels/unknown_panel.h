// The generic panel: Update and Info tabs only, for a module of unrecognised type or none.
#pragma once

#include "panel.h"

#include <memory>

class Ui_UnknownUi;

class UnknownPanel : public Panel {
    Q_OBJECT
public:
    UnknownPanel(PanelHost& host, int type, QWidget* page);
    ~UnknownPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool) override {}
    StatusReads StatusPlan() override { return {}; }
    void SetEnableState(bool, bool) override {}

    // The form, for tests; null before Init.
    const Ui_UnknownUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_UnknownUi> mUi;
};
