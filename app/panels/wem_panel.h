// WEM2 and WEM3 panels: one implementation of the twins, each form wired to its model
// (CWem2, CWem3), the status registers shown in its labels and lamp.
#pragma once

#include "panel.h"
#include "setting_road.h"
#include "wem.h"

#include <QByteArray>

#include <memory>

class Ui_Wem2Ui;
class Ui_Wem3Ui;

// The panel of the twin whose form is Ui and whose model is Model. Its handlers are named
// after the model: "Wem2SelectVideoOutFormat", "Wem3SelectVideoOutFormat" and so on.
template <class Ui, class Model>
class WemPanel : public Panel {
public:
    static constexpr int kSettingCount = 10;

    WemPanel(PanelHost& host, int type, QWidget* page);
    ~WemPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    // The setting controls follow enable and the status labels showStatus, each only when
    // its first widget is not as asked.
    void SetEnableState(bool enable, bool showStatus) override;

    // The form, for tests; null before Init.
    const Ui* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }

private:
    std::unique_ptr<Ui> mUi;
    // The control rows with the handler names of this model; the controls refer to them.
    QByteArray mHandlers[kSettingCount];
    ComboRow<Ui, typename Model::Accessors> mRows[kSettingCount];
    SettingControls mControls{*this};
};

extern template class WemPanel<Ui_Wem2Ui, CWem2>;
extern template class WemPanel<Ui_Wem3Ui, CWem3>;

class Wem2Panel : public WemPanel<Ui_Wem2Ui, CWem2> {
public:
    using WemPanel::WemPanel;
};

class Wem3Panel : public WemPanel<Ui_Wem3Ui, CWem3> {
public:
    using WemPanel::WemPanel;
};
