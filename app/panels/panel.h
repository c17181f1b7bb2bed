// A model panel as an object: it owns its form, its state and its timers, and sees the window
// only through the narrow PanelHost interface.
#pragma once

#include "panel_host.h"
#include "status_reads.h"

#include <QObject>
#include <QString>

#include <vector>

class CConfigBlockIF;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

// The widgets every panel form has in common, which the shared tab code and the window reach
// for the panel shown.
struct SharedTabs {
    QTabWidget* tabs = nullptr;
    QLineEdit* installed = nullptr;
    QLineEdit* desired = nullptr;
    QPushButton* update = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* updateMessage = nullptr;
    QLineEdit* info[4] = {};      // in InfoField order
    QPushButton* infoSet[4] = {}; // in InfoField order
    QPushButton* infoRecall[4] = {};
    QLabel* caption = nullptr; // the picture's serial-number caption
    // The form's own Tab order, where it gives one (FormTabStops).
    std::vector<QWidget*> tabStops;
};

class Panel : public QObject {
    Q_OBJECT
public:
    Panel(PanelHost& host, int type, QWidget* page);
    ~Panel() override;

    int Type() const { return mType; }
    QWidget* Page() const { return mPage; }
    PanelHost& Host() const { return mHost; }

    // Builds the form on its page and wires it. Not called directly: BuildForm calls it once.
    virtual void Init() = 0;
    // Builds the form when it is not built yet: Init, then the form fonts in pixels. The host
    // calls it before it shows the page or asks the panel for anything, so a form is built
    // when first needed, not at start-up.
    void BuildForm();
    bool FormBuilt() const { return mFormBuilt; }
    // Refresh from the model (whether or not a module is connected).
    virtual void Update() = 0;
    // Shows the decoded register image; registersRead is false after a failed or no read,
    // when the status shows as unknown.
    virtual void UpdateStatus(bool registersRead) = 0;
    // What the status poll reads for the panel, settled on the window's thread before the
    // poll, from the panel's and its model's state alone; the link reads it and the window's
    // image takes what was read.
    virtual StatusReads StatusPlan() = 0;
    // When the poll has ended: whether the image holds registers read (by default the plan
    // was readable and every range read).
    virtual bool RegistersRead(const StatusRead& read);
    // The status shows readings the panel takes itself besides the plan's registers (counters
    // read live while a developer tab shows): every poll decodes it, also a read alike the last.
    virtual bool ShowsOwnReadings() const;
    // Forgets per-connection state.
    virtual void Terminate() {}
    // The register image was forgotten: the module left (a search, a choice, a loss, a
    // removal), or this page shows after another's. What the panel took from the registers
    // read before belongs to a connection that is over.
    virtual void RegistersForgotten() {}
    virtual void SetEnableState(bool enable, bool showStatus) = 0;
    // The shared tab widgets of the form; empty before Init.
    const SharedTabs& Widgets() const { return mTabs; }
    // The model's name as the user knows it; by default the catalogue's name of the type.
    virtual QString ModelName() const;

    // --- Calls across panels; by default there is nothing to do ---
    // The largest output delays of a region-of-interest converter's current output; false
    // when none is known.
    virtual bool GetHVDelayMax(int& hMax, int& vMax);
    // A requested output delay limited to the largest one (GetHVDelayMax); 0 when none is known.
    int ValidateHDelay(int requested);
    int ValidateVDelay(int requested);
    // How a preset loaded into the model goes to the module: the window writes the block and
    // refreshes, the panel writes it itself, or the panel cannot write it now (nothing was
    // queued: the window says so).
    enum class PresetWrite { kByWindow, kByPanel, kNotWritten };
    // After a preset was loaded into the model: who writes it.
    virtual PresetWrite PresetLoaded();
    // The user chose a block for the converter (Revert to Factory Settings, a preset opened),
    // before it goes to the model: it replaces the changes the panel has not saved yet.
    virtual void SettingsReplaced();
    // The converter's remote-control switch changed.
    virtual void RemoteCtrlStatus(bool allowed);
    // A LUT slot transfer chosen in the menus.
    virtual void TransferLutSlot(const LutSlotTransfer& transfer);
    // Why the module refuses block writes just now (its FPGA has not started, for every model
    // behind the FPGA-alive gate), for the status line when a write did not reach it; empty
    // when no reason is known.
    virtual QString WriteRefusalReason() const;
    // The Update button started the firmware update chain.
    virtual void UpdateChainStarted();
    // The update erased the converter's LUT flash in bulk before its chain.
    virtual void LutFlashErased();

    // The connected module's model when it is a Model of this panel's type and its settings
    // were read; else null.
    template <typename Model>
    const Model* ShownModel() const {
        return ShowsModule() ? dynamic_cast<const Model*>(mHost.ConfigBlock()) : nullptr;
    }
    // A setting change may be queued (Host().QueueSettingChange): the panel shows the
    // connected module's settings as read; refused with a status text while a chain owns the
    // link. The models may be the link's meanwhile.
    bool SettingChangeQueueable();

    // A chain has taken the link (an update, its reconnection, a LUT transfer): the Update
    // button is closed, as no update can start now. The refreshes keep it closed until the
    // chain has ended.
    void CloseUpdateForChain();

    // The shared tab handlers: the tab index all panels share, the firmware update, and the
    // Set and Recall buttons of the Info fields.
    void GroupBoxChanged(int index);
    void UpdatePushButtonChanged();
    void InfoSetPushButtonChanged(InfoField field);
    void InfoRecallPushButtonChanged(InfoField field);

protected:
    // Wires the shared tabs: the tab widget (when followTabs), the Update, Set and Recall
    // buttons; opens the shared tab; offers the manufacturing fields in manufacturing mode.
    void InitSharedTabs(const SharedTabs& tabs, bool followTabs);
    // The version fields, the Info fields and the picture caption; the Update button, open
    // unless a chain holds the link.
    void RefreshSharedTabs();
    // Removes a developer tab outside developer mode; its index, or -1 once removed.
    int KeepDeveloperTab(QWidget* tab);

private:
    bool ShowsModule() const;
    // Lets the update message wrap into the room below it on its tab.
    void FitUpdateMessage();

    PanelHost& mHost;
    const int mType;
    QWidget* const mPage;
    SharedTabs mTabs;
    bool mFormBuilt = false;
};
