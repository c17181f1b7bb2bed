// JV-T-SDI panel: its form wired to the model CJvTSdi, the SDI input and HDBaseT output shown in
// its labels and lamp, the audio offset written once it settles, and the developer Debug tab
// with its EDID and SDI payload-ID reports.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class Ui_JvTSdiUi;

class JvTSdiPanel : public Panel {
    Q_OBJECT
public:
    JvTSdiPanel(PanelHost& host, int type, QWidget* page);
    ~JvTSdiPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 63, in two reads.
    bool LoadRegisters() override;
    // The settings and the offset pair follow enable; the status labels and the picture
    // captions show while enable and showStatus hold.
    void SetEnableState(bool enable, bool showStatus) override;

    // The Debug tab: the FPGA version, and with updateText the reports in the text view.
    void UpdateDebugTabJvTSdi(bool updateText);
    // The audio offset's settling timer and its time-out.
    void JvTSdiStartConfigTimer();
    void JvTSdiUpdateConfig();

    // For tests; null before Init.
    const Ui_JvTSdiUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair& AudioOffset() { return *mAudioOffset; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

private:
    std::unique_ptr<Ui_JvTSdiUi> mUi;
    SettingControls mControls;
    std::unique_ptr<AudioOffsetPair> mAudioOffset;
    int mDebugTabIndex = -1;
};
