// QUENNA panel: its form wired to the model CQuenna, the status registers shown in its labels,
// on its picture and in the analog output bracket.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class Ui_QuennaUi;
struct QuennaAnalogGrouping;

class QuennaPanel : public Panel {
    Q_OBJECT
public:
    QuennaPanel(PanelHost& host, int type, QWidget* page);
    ~QuennaPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // The form, for tests; null before Init.
    const Ui_QuennaUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    int DebugTabIndex() const { return mQuennaDebugTabIndex; }

private:
    // The bracket over the analog outputs and the places of its captions.
    void DrawAnalogOutGroupingQuenna(const QuennaAnalogGrouping& grouping);
    void UpdateDebugTabQuenna(const QString& fpgaVersion);

    std::unique_ptr<Ui_QuennaUi> mUi;
    SettingControls mControls{*this};
    int mQuennaDebugTabIndex = -1;
};
