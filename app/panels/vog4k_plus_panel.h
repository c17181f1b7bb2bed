// VOG-4K-P panel: its form wired to the model CVog4kPlus, the audio offset pair, the HDR tab,
// the status registers shown in its labels and lamps, the FPGA poll after a firmware update,
// and the developers' Debug tab with the register dump.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class DebugReportTab;
class HdrTab;
class QTimer;
class Ui_Vog4kPlusUi;

class Vog4kPlusPanel : public Panel {
    Q_OBJECT
public:
    // The audio offset accepted, in sixteenths of a frame (the slider shows -16 to 112).
    static constexpr int kOffsetMinimum = -13;
    static constexpr int kOffsetMaximum = 112;
    // After a firmware update the FPGA is asked for its version this often, at most
    // kFpgaPollLimit times, until it reports one from 1 to 254.
    static constexpr int kFpgaPollMs = 1000;
    static constexpr int kFpgaPollLimit = 30;

    Vog4kPlusPanel(PanelHost& host, int type, QWidget* page);
    ~Vog4kPlusPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 255 in eight reads of 32.
    bool LoadRegisters() override;
    // The controls follow enable, the status labels showStatus and enable, each only when not
    // already as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // A loaded preset's custom gamut and values go out through the configuration timer.
    bool PresetLoaded() override;

    // The gamut box's choice; after a preset, "Custom" and the preset's values in effect.
    void Vog4kPlusSelectGamut(int index);
    void Vog4kPlusSetGamutLoadPresets();
    // An update the Update button started: the FPGA is polled once the module is back.
    void UpdateChainStarted() override;
    // One poll of the FPGA version after an update (the poll timer's work): a version from 1
    // to 254 ends the poll and refreshes the window; otherwise the poll goes on until its
    // limit, which the status line reports.
    void PollFpgaVersion();
    // The Debug tab: the FPGA version, and with withText the EDID and payload-ID reports.
    void UpdateDebugTabVog4kPlus(bool withText);
    // The status register image to "Vog-4K-Plus_Register_Dump.csv" in the current folder; a
    // file that cannot be written is named in the status line.
    void Vog4kPlusDebugRegisterDumpPressed();

    // For tests; null before Init.
    const Ui_Vog4kPlusUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    HdrTab* Hdr() const { return mHdr.get(); }
    QTimer* FpgaPollTimer() const { return mFpgaPollTimer; }
    bool FreshlyUpdated() const { return mFreshlyUpdated; }

private:
    std::unique_ptr<Ui_Vog4kPlusUi> mUi;
    SettingControls mControls{*this};
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<HdrTab> mHdr;
    std::unique_ptr<DebugReportTab> mDebug;
    QTimer* mFpgaPollTimer = nullptr;
    // Kept by the panel, not the model, so that it outlives the reconnection of the update.
    bool mFreshlyUpdated = false;
    int mFpgaPollsLeft = 0;
};
