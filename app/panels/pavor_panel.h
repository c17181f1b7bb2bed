// PAVOR panel: its form wired to the model Cpavor, the audio offset pair, the status registers
// shown in its labels and lamps, the developers' Debug tab.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class DebugReportTab;
class Ui_CpavorUi;

class PavorPanel : public Panel {
    Q_OBJECT
public:
    // The audio offset accepted, in sixteenths of a frame (the slider shows -16 to 112).
    static constexpr int kOffsetMinimum = -13;
    static constexpr int kOffsetMaximum = 112;

    PavorPanel(PanelHost& host, int type, QWidget* page);
    ~PavorPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 51 in one read.
    StatusReads StatusPlan() override;
    // The controls follow enable, the status and picture labels showStatus and enable, each
    // only when not already as asked.
    void SetEnableState(bool enable, bool showStatus) override;

    // For tests; null before Init.
    const Ui_CpavorUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    DebugReportTab* Debug() const { return mDebug.get(); }

private:
    std::unique_ptr<Ui_CpavorUi> mUi;
    SettingControls mControls{*this};
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<DebugReportTab> mDebug;
};
