// VOG-4K and VOG-4K-P panels' core: one implementation on the quad-link models' forms (the
// setting controls, the audio offset pair, the HDR tab, the status registers shown over the
// picture and beside the controls, the developers' Debug tab); a model's panel adds its row of
// differences and what only it does.
#pragma once

#include "debug_reports.h"
#include "panel.h"
#include "setting_road.h"

#include <memory>

class AudioOffsetPair;
class DebugReportTab;
class HdrTab;
class QPushButton;
class QTextEdit;
struct HdrTabRow;

// What the quad-link panels do differently beside their forms and status decoders.
template <class Ui>
struct Vog4kQuadRow {
    const char* prefix;     // of the handler names ("Vog4k" + "SelectOutputFormat")
    const HdrTabRow& hdr;   // the HDR tab's differences
    QWidget* Ui::*debugTab; // the developers' Debug tab and its widgets
    QPushButton* Ui::*debugUpdatePushButton;
    QTextEdit* Ui::*debugTextEdit;
    DebugReportPanel reports;
};

template <class Ui, class Model>
class Vog4kQuadPanel : public Panel {
public:
    // The audio offset accepted, in sixteenths of a frame (the slider shows -16 to 112).
    static constexpr int kOffsetMinimum = -13;
    static constexpr int kOffsetMaximum = 112;

    Vog4kQuadPanel(PanelHost& host, int type, QWidget* page, const Vog4kQuadRow<Ui>& row);
    ~Vog4kQuadPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    // The controls follow enable, the status labels showStatus and enable, each only when not
    // already as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // A loaded preset's custom gamut and values go out through the configuration timer; none
    // while the panel does not show the module's settings.
    PresetWrite PresetLoaded() override;

    // For tests; null before Init.
    const Ui* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    HdrTab* Hdr() const { return mHdr.get(); }

protected:
    // The gamut box's choice; after a preset, "Custom" and the preset's values in effect.
    void SelectGamut(int index);
    void SetGamutLoadPresets();
    // The Debug tab: the FPGA version, and with withText the EDID and payload-ID reports.
    void UpdateDebugTab(bool withText);

    // What a model's panel adds: at the end of Init (before the CIE diagram is drawn), and at
    // each refresh before the HDR tab and the controls are refreshed.
    virtual void InitOwn() {}
    virtual void RefreshOwn() {}

    Ui& Widgets() { return *mUi; }

private:
    const Vog4kQuadRow<Ui>& mRow;
    std::unique_ptr<Ui> mUi;
    SettingControls mControls;
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<HdrTab> mHdr;
    std::unique_ptr<DebugReportTab> mDebug;
};

class CVog4k;
class CVog4kPlus;
class Ui_Vog4kUi;
class Ui_Vog4kPlusUi;
extern template class Vog4kQuadPanel<Ui_Vog4kUi, CVog4k>;
extern template class Vog4kQuadPanel<Ui_Vog4kPlusUi, CVog4kPlus>;
