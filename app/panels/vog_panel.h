// VOG-3G panel: its form wired to the model CVog, the status registers shown in its labels.
#pragma once

#include "panel.h"
#include "panel_status.h"
#include "setting_road.h"

#include <memory>
#include <tuple>
#include <vector>

class CVog;
class Ui_VogUi;

class VogPanel : public Panel {
    Q_OBJECT
public:
    VogPanel(PanelHost& host, int type, QWidget* page);
    ~VogPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // The form, for tests; null before Init.
    const Ui_VogUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }

private:
    std::unique_ptr<Ui_VogUi> mUi;
    SettingControls mControls{*this};
    // What the labels were last decoded from: the model, the read's success, the registers
    // and the model's settings.
    panel_status::LastShown<std::tuple<const CVog*, bool, RegisterImage, std::vector<int>>>
        mStatusShown;
};
