// PYX-4K panel: its form wired to the model CPyx4k, the HDMI input, SDI outputs and received HDR
// metadata shown over the picture, beside the controls and on the HDR tab with its CIE plot,
// and the developers' Debug tab with its command-log dumps.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class GamutPlotWidget;
class Ui_Pyx4kUi;

class Pyx4kPanel : public Panel {
    Q_OBJECT
public:
    // The HDR tab, whose check box shows the CIE plot.
    static constexpr int kHdrTabIndex = 3;

    Pyx4kPanel(PanelHost& host, int type, QWidget* page);
    ~Pyx4kPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 113, in three reads of 38.
    StatusReads StatusPlan() override;
    // The sixteen settings follow enable (the CIE box stays usable); showStatus has no effect.
    void SetEnableState(bool enable, bool showStatus) override;

    // The Debug tab: the FPGA version, and with updateText the debug text view.
    void UpdateDebugTabPyx4k(bool updateText);
    // The engine's command log into "pyx4kdebug.html" and "pyx4kdebug.txt".
    void Pyx4kDebugDumpHtml();
    void Pyx4kDebugDumpTxt();
    // The firmware update with the Debug tab's packet size.
    void Pyx4kDebugFpgaUpdate();

    // For tests; null before Init.
    const Ui_Pyx4kUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    GamutPlotWidget* Plot() const { return mPlot; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

private:
    // The plot and its place show while the HDR tab is current and its box ticked.
    void ShowCieDiagram();

    std::unique_ptr<Ui_Pyx4kUi> mUi;
    SettingControls mControls{*this};
    // The CIE box: on the setting road, outside the enable switch.
    SettingControls mCieControl{*this};
    GamutPlotWidget* mPlot = nullptr;
    int mDebugTabIndex = -1;
};
