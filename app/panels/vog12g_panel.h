// VOG-12G panel: its form wired to the model CVog12G, the audio offset pair, the HDR tab, the
// status registers shown in its labels and lock lamps, and the developers' Debug tabs with the
// FPGA widget window and the command-log dumps.
#pragma once

#include "fpga_gate_panel.h"
#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class HdrTab;
class QTimer;
class Ui_Vog12GUi;
class WidgetWindowPanel;

class Vog12GPanel : public Panel {
    Q_OBJECT
public:
    // The audio offset accepted, in sixteenths of a frame (the slider shows 0 to 112).
    static constexpr int kOffsetMinimum = -13;
    static constexpr int kOffsetMaximum = 112;

    Vog12GPanel(PanelHost& host, int type, QWidget* page);
    ~Vog12GPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 255 in eight reads of 32.
    StatusReads StatusPlan() override;
    bool RegistersRead(const StatusRead& read) override;
    // The controls follow enable, the status labels showStatus and enable, each only when not
    // already as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // A loaded preset's custom gamut and values go out through the configuration timer; none
    // while the panel does not show the module's settings.
    PresetWrite PresetLoaded() override;

    // The gamut box's choice; after a preset, "Custom" and the preset's values in effect.
    void Vog12GSelectGamut(int index);
    void Vog12GSetGamutLoadPresets();
    // The Update button: the model's check of its FPGA suspended, then the shared update.
    void Vog12GUpdatePushButtonChanged();
    // The Debug tab: the versions and die temperature, and with withText the EDID report.
    void UpdateDebugTabVog12G(bool withText);
    // The command log dumped to "Vog12Gdebug.html" and "Vog12Gdebug.txt" in the work folder; a
    // file that cannot be written is named in the status line.
    void Vog12GDebugDumpHtml();
    void Vog12GDebugDumpTxt();

    // For tests; null before Init.
    const Ui_Vog12GUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    HdrTab* Hdr() const { return mHdr.get(); }
    QTimer* ReadWidgetTimer() const;

private:
    std::unique_ptr<Ui_Vog12GUi> mUi;
    SettingControls mControls{*this};
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<HdrTab> mHdr;
    WidgetWindowPanel* mWidgetWindow = nullptr; // a child of the panel
    int mVog12GDebugTabIndex = -1;
};
