// TYV-DP panel: the DisplayPort region-of-interest scan converter on the TYV panels' class
// template, with what the DisplayPort adds: the EDID flow-through and its name, audio into the
// DisplayPort output, and the receiver read-out and packet-sized FPGA update of its Debug tab.
#pragma once

#include "tyv_panel.h"

class CTyvDp;
class Ui_TyvDpUi;

extern template class TyvPanel<Ui_TyvDpUi, CTyvDp>;

class TyvDpPanel : public TyvPanel<Ui_TyvDpUi, CTyvDp> {
public:
    TyvDpPanel(PanelHost& host, int type, QWidget* page);

    void SelectEdid(int index);
    void SelectAudioDp(int index);
    // The Debug tab: the FPGA version and the receiver read-out, and the FPGA update in packets
    // of the chosen size.
    void DebugDump();
    void DebugFpgaUpdate();

protected:
    void InitOwnControls() override;
    void UpdateOwnControls(const CTyvDp& m, bool firstTime) override;
    void EnableOwnControls(bool enable) override;
    void ShowOwnStatus(bool show) override;
    void UpdateOwnStatus(bool inputConnected) override;
    const char* EditName(int key) const override;

private:
    // The twin's own edits.
    enum : int { kEditEdidSwitch = kEditTwin, kEditAudioDp };

    // Reads the EDID name on the link and shows it (empty when it cannot be read); one read at
    // a time.
    void QueueEdidName();

    bool mEdidNameQueued = false;
};
