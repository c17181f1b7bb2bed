// QUM and DOVRIN panels: one panel under two sets of names, its form wired to the model's
// settings through the menus' value tables, the status registers shown in its labels, lamp and
// lock-out, and the developer Debug tab of memory bandwidth figures.
#pragma once

#include "panel.h"
#include "qum_status.h"
#include "setting_road.h"

#include <QString>

#include <memory>

class PanelHost;
class Ui_DovrinUi;
class Ui_QumUi;

// The names one panel of the pair is known by: its handlers, by control.
struct QumPanelNames {
    const char* outputFormat;
    const char* pulldown;
    const char* genlock;
    const char* upConvert;
    const char* downConvert;
    const char* aspectConvert;
    const char* lossOfInput;
    const char* hdmiProtocol;
    const char* hdmiColorSpace;
    const char* hdmiColorRange;
    const char* analogAudio;
    const char* hdmiAudio;
    const char* outputAudioDelay;
};

// The panel of both converters on its form: Derived gives its names (kNames), its tab slot
// (kTabChanged) and its Debug tab index member (kDebugTabIndex).
template <class Derived, class Form>
class QumFamilyPanel : public Panel {
public:
    QumFamilyPanel(PanelHost& host, int type, QWidget* page);
    ~QumFamilyPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    // While the Debug tab shows.
    bool ShowsOwnReadings() const override;
    void SetEnableState(bool enable, bool showStatus) override;

    // On the link: selects one memory traffic counter (register 9) and reads its 24 bits
    // (registers 28 to 30, most significant first); a byte that cannot be read counts as 0.
    static int GetDebugData(const LinkRegisters& registers, int selector);
    // Queues the read of the four counters, unless the last one has not ended; its end shows
    // the Debug tab's figures from them and the register image.
    void UpdateDebugTab();

    // Runs the named handler as the user would (combo item, 0 or 1, seconds); false for none.
    bool Handle(const QString& handler, int value);
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const {
        return static_cast<const Derived&>(*this).*Derived::kDebugTabIndex;
    }

private:
    void ShowDebugTab(const QumMemoryCounts& counts);
    int& DebugTabIndexRef() { return static_cast<Derived&>(*this).*Derived::kDebugTabIndex; }

    std::unique_ptr<Form> mUi;
    // The setting controls the enable state switches, then the mute delay pair, which stays
    // usable.
    SettingControls mControls{*this};
    SettingControls mDelayControls{*this};
    // A counter read is queued on the link and has not ended.
    bool mDebugCountsQueued = false;
};

class QumPanel : public QumFamilyPanel<QumPanel, Ui_QumUi> {
    Q_OBJECT
public:
    using QumFamilyPanel::QumFamilyPanel;

    static const QumPanelNames kNames;
    static int QumPanel::*const kDebugTabIndex;

    // The tab change of the page: stores the tab index all panels share. Other panels whose
    // tab widget behaves alike connect to it too.
    static void QUMGroupBoxChanged(PanelHost& host, int index);
    static constexpr auto kTabChanged = &QUMGroupBoxChanged;

private:
    int mQumDebugTabIndex = -1;
};

class DovrinPanel : public QumFamilyPanel<DovrinPanel, Ui_DovrinUi> {
    Q_OBJECT
public:
    using QumFamilyPanel::QumFamilyPanel;

    static const QumPanelNames kNames;
    static int DovrinPanel::*const kDebugTabIndex;

    static void DovrinGroupBoxChanged(PanelHost& host, int index);
    static constexpr auto kTabChanged = &DovrinGroupBoxChanged;

private:
    int mDovrinDebugTabIndex = -1;
};
