// VOG-PLUS and VOG-FIBR panels: one implementation on the twins' forms, wired to the model
// CVogPlus (CVogFiber on the VOG-FIBR), the status registers shown in its labels and lamp, the
// audio offset written once it settles, and the developer Debug tab with its EDID and SDI
// payload-ID reports.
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
class VogPlusFamilyPanel : public Panel {
public:
    VogPlusFamilyPanel(PanelHost& host, int type, QWidget* page,
                       const VogPlusTwinRow<UiForm>& twin);
    ~VogPlusFamilyPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    bool LoadRegisters() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // The form, for tests; null before Init.
    const UiForm* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair& AudioOffset() { return *mAudioOffset; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

protected:
    // The Debug tab: the FPGA version, and with updateText the reports in the text view.
    void UpdateDebugTab(bool updateText);
    void UpdateDebugTabTextEdit();
    // The audio offset's settling timer and its time-out.
    void StartConfigTimer();
    void UpdateConfig();

private:
    const VogPlusTwinRow<UiForm>& mTwin;
    std::unique_ptr<UiForm> mUi;
    SettingControls mControls;
    std::unique_ptr<AudioOffsetPair> mAudioOffset;
    int mDebugTabIndex = -1;
};

class VogPlusPanel : public VogPlusFamilyPanel<Ui_VogPlusUi> {
    Q_OBJECT
public:
    VogPlusPanel(PanelHost& host, int type, QWidget* page);

    void VogPlusStartConfigTimer() { StartConfigTimer(); }
    void VogPlusUpdateConfig() { UpdateConfig(); }
    void UpdateDebugTabVogPlus(bool updateText) { UpdateDebugTab(updateText); }
    void VogPlusDebugUpdatePushButtonChanged() { UpdateDebugTab(true); }
    void UpdateDebugTabTextEditVogPlus() { UpdateDebugTabTextEdit(); }
};

class VogFiberPanel : public VogPlusFamilyPanel<Ui_VogFiberUi> {
    Q_OBJECT
public:
    VogFiberPanel(PanelHost& host, int type, QWidget* page);

    void VogFiberStartConfigTimer() { StartConfigTimer(); }
    void VogFiberUpdateConfig() { UpdateConfig(); }
    void UpdateDebugTabVogFiber(bool updateText) { UpdateDebugTab(updateText); }
    void VogFiberDebugUpdatePushButtonChanged() { UpdateDebugTab(true); }
    void UpdateDebugTabTextEditVogFiber() { UpdateDebugTabTextEdit(); }
};
