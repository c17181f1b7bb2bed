// Q6DIGITL and Q6ANALOG panels: the analog input (or output) format, colour space and pedestal
// written at once, the status registers shown in the tab's labels and over the picture, the
// braces that join the analog connectors, and the converter's remote DIP switch, which while off
// disables the controls and shows the window's offline notice.
#pragma once

#include "panel.h"
#include "q6_status.h"
#include "setting_road.h"

#include <QString>

#include <memory>
#include <vector>

class PanelHost;
class QTabWidget;
class Ui_Q6AnalogUi;
class Ui_Q6DigitalUi;

// What the two panels share: the refresh, the enable state over their controls and status
// widgets, the remote switch rule and the Debug tab's place.
class Q6Panel : public Panel {
    Q_OBJECT
public:
    using Panel::Panel;

    void Update() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // Runs the named handler as the user would (a combo item); false for none.
    bool Handle(const QString& handler, int value) { return mControls.Handle(handler, value); }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

protected:
    // After the form is built: the widgets the enable state shows and hides (the first one's
    // state decides), and the Debug tab, which stays in developer mode only.
    void SetUpStatusWidgets(std::vector<QWidget*> widgets, QWidget* debugTab);
    // The remote DIP switch: on, the controls follow the configuration read; off, they are
    // disabled and the offline notice shows.
    void FollowRemoteSwitch(bool remote);
    // The Debug tab is shown: developer mode, the tab kept and current.
    bool DebugTabCurrent(const QTabWidget* tabs) const;

    SettingControls mControls{*this};

private:
    std::vector<QWidget*> mStatusWidgets;
    int mDebugTabIndex = -1;
};

class Q6DigitalPanel : public Q6Panel {
    Q_OBJECT
public:
    Q6DigitalPanel(PanelHost& host, int type, QWidget* page);
    ~Q6DigitalPanel() override;

    void Init() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;

    // The form, for tests; null before Init.
    const Ui_Q6DigitalUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_Q6DigitalUi> mUi;
};

class Q6AnalogPanel : public Q6Panel {
    Q_OBJECT
public:
    Q6AnalogPanel(PanelHost& host, int type, QWidget* page);
    ~Q6AnalogPanel() override;

    void Init() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    // Forgets the last decoding.
    void Terminate() override;

    // The FPGA version and the DAC mode line of the last decoding; with details, its payload
    // report too.
    void UpdateDebugTabQ6Analog(bool withDetails);

    const Ui_Q6AnalogUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_Q6AnalogUi> mUi;
    // The status decoded at the last good register read, which the Debug tab shows.
    Q6AnalogSignals mDecoded;
};
