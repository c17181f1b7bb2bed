// ZUDERA-R panel: its form wired to the model CMirdRxSdi, the HDBaseT input, the SDI outputs and
// the reference input shown over the picture and beside the controls, and the developers'
// Debug tab with the board values and the command-log dumps.
#pragma once

#include "mird_rx_sdi_status.h"
#include "panel.h"
#include "setting_road.h"

#include <memory>

class Ui_MirdRxSdiUi;

class MirdRxSdiPanel : public Panel {
    Q_OBJECT
public:
    MirdRxSdiPanel(PanelHost& host, int type, QWidget* page);
    ~MirdRxSdiPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Forgets the transport of the SDI outputs.
    void Terminate() override;
    // Status registers 0 to 29 and 30 to 60, in two reads.
    StatusReads StatusPlan() override;
    // The thirteen settings follow enable; showStatus has no effect.
    void SetEnableState(bool enable, bool showStatus) override;

    // The Debug tab: the FPGA version, and with updateText the debug text view.
    void UpdateDebugTabMirdRxSdi(bool updateText);
    // The engine's command log into "mirdrxdebug.html" and "mirdrxdebug.txt".
    void MirdRxSdiDebugDumpHtml();
    void MirdRxSdiDebugDumpTxt();
    // The firmware update with the Debug tab's packet size.
    void MirdRxSdiDebugFpgaUpdate();

    // For tests; null before Init.
    const Ui_MirdRxSdiUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

private:
    std::unique_ptr<Ui_MirdRxSdiUi> mUi;
    SettingControls mControls{*this};
    int mDebugTabIndex = -1;
    // The transport of the SDI outputs: a status refresh whose transport code names none keeps
    // the one before.
    MirdSdiTransport mTransport;
};
