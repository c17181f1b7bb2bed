// The single-SDI-input panels' core (VOG-PLUS, VOG-FIBR, JV-T-SDI), and the VOG-PLUS and
// VOG-FIBR panels: one implementation on the twins' forms, wired to the model CVogPlus (CVogFiber
// on the VOG-FIBR), the status registers shown in its labels and lamp, the audio offset written
// once it settles, and the developer Debug tab with its EDID and SDI payload-ID reports.
#pragma once

#include "debug_reports.h"
#include "panel.h"
#include "setting_road.h"

#include <QString>

#include <memory>

class AudioOffsetPair;
class QPushButton;
class QTextEdit;
class Ui_VogFiberUi;
class Ui_VogPlusUi;

// What the single-SDI-input panels hold alike: the setting controls (handler names with the
// panel's prefix), the audio offset pair with its settling timer, the refresh, the status
// registers 0 to 63 in two reads and the Debug tab's index. A member builds its form and fills
// these in its Init, and shows its own status.
class VogPlusLinePanel : public Panel {
public:
    ~VogPlusLinePanel() override;

    // The shared tabs, the controls and the offset refreshed, enabled while the configuration
    // read was good; no offline notice.
    void Update() override;
    StatusReads StatusPlan() override;

    SettingControls& Controls() { return mControls; }
    AudioOffsetPair& AudioOffset() { return *mAudioOffset; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

protected:
    VogPlusLinePanel(PanelHost& host, int type, QWidget* page, const char* prefix);

    // The audio offset's settling timer and its time-out.
    void StartConfigTimer();
    void UpdateConfig();

    SettingControls mControls;
    std::unique_ptr<AudioOffsetPair> mAudioOffset;
    int mDebugTabIndex = -1;
};

// What tells the twins apart: the prefix of their handler names, their Debug tab widgets and
// the row of their Debug reports.
template <class UiForm>
struct VogPlusTwinRow {
    const char* prefix;
    QWidget* UiForm::*debugTab;
    QTextEdit* UiForm::*debugTextEdit;
    QPushButton* UiForm::*debugUpdatePushButton;
    DebugReportPanel reports;
};

template <class UiForm>
class VogPlusFamilyPanel : public VogPlusLinePanel {
public:
    VogPlusFamilyPanel(PanelHost& host, int type, QWidget* page,
                       const VogPlusTwinRow<UiForm>& twin);
    ~VogPlusFamilyPanel() override;

    void Init() override;
    void UpdateStatus(bool registersRead) override;
    void SetEnableState(bool enable, bool showStatus) override;

    // The form, for tests; null before Init.
    const UiForm* Form() const { return mUi.get(); }

protected:
    // The Debug tab: the FPGA version, and with updateText the reports in the text view.
    void UpdateDebugTab(bool updateText);
    void UpdateDebugTabTextEdit();

private:
    const VogPlusTwinRow<UiForm>& mTwin;
    std::unique_ptr<UiForm> mUi;
};

class VogPlusPanel : public VogPlusFamilyPanel<Ui_VogPlusUi> {
    Q_OBJECT
public:
    VogPlusPanel(PanelHost& host, int type, QWidget* page);
};

class VogFiberPanel : public VogPlusFamilyPanel<Ui_VogFiberUi> {
    Q_OBJECT
public:
    VogFiberPanel(PanelHost& host, int type, QWidget* page);
};
