// VOG-4K panel: its form wired to the model CVog4k, the audio offset pair, the HDR tab, the
// status registers shown in its labels and lamps, the developers' Debug tab.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class DebugReportTab;
class HdrTab;
class Ui_Vog4kUi;

class Vog4kPanel : public Panel {
    Q_OBJECT
public:
    // The audio offset accepted, in sixteenths of a frame (the slider shows -16 to 112).
    static constexpr int kOffsetMinimum = -13;
    static constexpr int kOffsetMaximum = 112;

    Vog4kPanel(PanelHost& host, int type, QWidget* page);
    ~Vog4kPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 38 and 39 to 78, in two reads.
    bool LoadRegisters() override;
    // The controls follow enable, the status labels showStatus and enable, each only when not
    // already as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // A loaded preset's custom gamut and values go out through the configuration timer.
    bool PresetLoaded() override;

    // The gamut box's choice; after a preset, "Custom" and the preset's values in effect.
    void Vog4kSelectGamut(int index);
    void Vog4kSetGamutLoadPresets();
    // The Debug tab: the FPGA version, and with updateText the EDID and payload-ID reports.
    void UpdateDebugTabVog4k(bool updateText);

    // For tests; null before Init.
    const Ui_Vog4kUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    HdrTab* Hdr() const { return mHdr.get(); }

private:
    std::unique_ptr<Ui_Vog4kUi> mUi;
    SettingControls mControls{*this};
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<HdrTab> mHdr;
    std::unique_ptr<DebugReportTab> mDebug;
};
