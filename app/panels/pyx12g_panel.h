// PYX-12G panel: its form wired to the model CPyx12G behind the FPGA-alive gate, the HDMI
// input, outputs and received HDR metadata shown over the picture, beside the controls and on
// the HDR tab with its CIE plot, and the developers' Debug tabs with the FPGA widget window,
// the diagnostics latches and the command-log dumps.
#pragma once

#include "fpga_gate_panel.h"
#include "panel.h"
#include "setting_road.h"

#include <memory>

class GamutPlotWidget;
class QTimer;
class Ui_Pyx12GUi;
class WidgetWindowPanel;

class Pyx12GPanel : public Panel {
    Q_OBJECT
public:
    // The HDR tab, whose check box shows the CIE plot.
    static constexpr int kHdrTabIndex = 3;
    // The latched diagnostics: written 0 to clear them.
    static constexpr unsigned kDiagnosticsRegister = 208;

    Pyx12GPanel(PanelHost& host, int type, QWidget* page);
    ~Pyx12GPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 255 in eight reads of 32, while the FPGA is up; until then the
    // image is kept as it was.
    StatusReads StatusPlan() override;
    bool RegistersRead(const StatusRead& read) override;
    void Terminate() override;
    // The setting controls follow enable; showStatus has no effect.
    void SetEnableState(bool enable, bool showStatus) override;
    // The Update button started the chain: the FPGA check waits until the refresh after it.
    void UpdateChainStarted() override;

    // "Convert Rate" or "Pass Through" chosen.
    void Pyx12GSelectAudioPassthru(bool checked);
    // The CIE box: the unchanged block written, and the window refreshed.
    void Pyx12GUpdateConfig();
    // Debug 2's "Reset Diagnostics": the latches cleared, then the window refreshed.
    void Pyx12GDebugResetLatch();
    // The Debug tab: the versions, and with withText the debug text view.
    void UpdateDebugTabPyx12G(bool withText);
    // The engine's command log into "pyx12gdebug.html" and "pyx12gdebug.txt".
    void Pyx12GDebugDumpHtml();
    void Pyx12GDebugDumpTxt();
    // The firmware update with the Debug tab's packet size; the FPGA check stays as it is.
    void Pyx12GDebugFpgaUpdate();

    // For tests; null before Init.
    const Ui_Pyx12GUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    GamutPlotWidget* Plot() const { return mPlot; }
    WidgetWindowPanel* WidgetWindow() const { return mWidgetWindow; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

private:
    // The plot and its place show while the HDR tab is current and its box ticked.
    void ShowCieDiagram();
    // The input scan row and the labels this model has no status for stay hidden.
    void HideUnused();

    std::unique_ptr<Ui_Pyx12GUi> mUi;
    SettingControls mControls{*this};
    GamutPlotWidget* mPlot = nullptr;
    WidgetWindowPanel* mWidgetWindow = nullptr; // a child of the panel
    int mDebugTabIndex = -1;
    // The last register load succeeded; kept while the FPGA is not up.
    bool mRegistersHeld = false;
};
