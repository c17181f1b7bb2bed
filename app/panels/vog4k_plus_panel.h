// VOG-4K-P panel: the quad-link core (vog4k_quad_panel.h) on its form and the model CVog4kPlus,
// with the FPGA poll after a firmware update and the developers' register dump.
#pragma once

#include "vog4k_quad_panel.h"

class QTimer;

class Vog4kPlusPanel : public Vog4kQuadPanel<Ui_Vog4kPlusUi, CVog4kPlus> {
    Q_OBJECT
public:
    // After a firmware update the FPGA is asked for its version this often, at most
    // kFpgaPollLimit times, until it reports one from 1 to 254.
    static constexpr int kFpgaPollMs = 1000;
    static constexpr int kFpgaPollLimit = 30;

    Vog4kPlusPanel(PanelHost& host, int type, QWidget* page);

    // An update the Update button started: the FPGA is polled once the module is back.
    void UpdateChainStarted() override;
    // One poll of the FPGA version after an update (the poll timer's work), queued on the
    // link: a version from 1 to 254 ends the poll and refreshes the window; otherwise, or when
    // the link cannot take it (a search, no connection), the poll goes on until its limit,
    // counted from the update, which the status line reports.
    void PollFpgaVersion();
    // The status register image to "Vog-4K-Plus_Register_Dump.csv" in the current folder,
    // replaced whole or not at all; a file that cannot be written is named in a box.
    void Vog4kPlusDebugRegisterDumpPressed();

    // For tests; null before Init.
    QTimer* FpgaPollTimer() const { return mFpgaPollTimer; }
    bool FreshlyUpdated() const { return mFreshlyUpdated; }

protected:
    // The poll timer, the register dump button, the line rate shown to developers only.
    void InitOwn() override;
    // A refresh after an update starts the poll.
    void RefreshOwn() override;

private:
    // The end of a poll: whether the FPGA gave a version of a started one.
    void FpgaVersionRead(bool started);

    QTimer* mFpgaPollTimer = nullptr;
    // Kept by the panel, not the model, so that it outlives the reconnection of the update.
    bool mFreshlyUpdated = false;
    int mFpgaPollsLeft = 0;
};
