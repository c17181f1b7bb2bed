// A model panel as an object: it owns its form, its state and its timers, and sees the window
// only through the narrow PanelHost interface.
#pragma once

#include "status_text.h"

#include <QObject>
#include <QString>

#include <functional>

class CCmdEngine;
class CConfigBlockIF;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

// The four fields of a panel's Info tab.
enum class InfoField { kName, kType, kAssembly, kSerial };

// A LUT slot transfer of the "1D-LUT" and "3D-LUT" menus.
struct LutSlotTransfer {
    bool write;     // into the slot; else read from it
    int dimensions; // 1 or 3
    char slot;      // 'A' or 'B'
};

// What a panel may use of the window that shows it. Everything here runs on the GUI thread,
// but LoadStatusRegisters, which Panel::LoadRegisters also calls on the link thread.
class PanelHost {
public:
    // --- The link ---
    virtual CCmdEngine* Engine() const = 0;
    // The engine exists and holds a connection.
    virtual bool IsConnected() const = 0;
    // Every configuration block was read at the last refresh.
    virtual bool ConfigValid() const = 0;
    // The configuration-block model of the connected module's type; null for none.
    virtual CConfigBlockIF* ConfigBlock() const = 0;
    // The module type whose panel is shown.
    virtual int CurrentDeviceUi() const = 0;
    // A thread chain (firmware update, LUT transfer) owns the link.
    virtual bool EngineBusy() const = 0;

    // --- The status register image ---
    virtual const RegisterImage& Registers() const = 0;
    // Reads count status registers from first on (SPI Control, device 0) into the image in one
    // read; false without a connection or when the read failed. Talks to the module only.
    virtual bool LoadStatusRegisters(unsigned char first, unsigned char count) = 0;

    // --- Messages and refresh ---
    virtual void PostAppStatusMessage(QString text) = 0;
    virtual void PostUpdateProgressMessage(QString text, int unused) = 0;
    // Re-reads the module's configuration and name, refreshes the shown panel and its status.
    virtual void UpdateUi() = 0;
    // Queues a setting change on the link: write runs there with the connected module's model
    // and tells whether the block reached the module; then the configuration and name are
    // read back. On the GUI thread, ended(written) runs, the window says when the write failed
    // and shows the panel and status again. The GUI thread waits for none of it; changes
    // queued meanwhile follow in order. False when nothing was queued (no module's model).
    virtual bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                                    std::function<void(bool written)> ended) = 0;
    // The main form's notice that the converter refuses control.
    virtual void SetOfflineNoticeVisible(bool visible) = 0;
    // Devices in the window's device selector.
    virtual int ListedDevices() const = 0;

    // --- The tabs every panel shares ---
    // The tab index all model panels share.
    virtual int CurrentTabIndex() const = 0;
    virtual void SetCurrentTabIndex(int index) = 0;
    virtual void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) = 0;
    virtual void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                                QLineEdit* serial) = 0;
    virtual void UpdateImageSummaryString(QLabel* caption) = 0;
    // Writes an Info field to the module (type, assembly and serial in manufacturing mode only).
    virtual void SetInfoField(InfoField field, QLineEdit* edit) = 0;
    // The remembered manufacturing text of a field into it (manufacturing mode only).
    virtual void RecallInfoField(InfoField field, QLineEdit* edit) = 0;
    // The shared firmware update; packetLength 0 keeps the FPGA image packet length.
    virtual void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                         unsigned short packetLength) = 0;

    // --- Panel timers and immediate register access ---
    // A timer whose time-out runs onTimeout only while PanelMayWrite(type) holds; stopped on
    // panel termination, disconnection and every type change. A time-out while the models
    // are lent to the link (CCmdEngine::ModelsLent) comes again an interval later.
    virtual QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                     std::function<void()> onTimeout) = 0;
    // Connected, the type shown, the module of that type, the link not owned by a chain.
    virtual bool PanelMayWrite(int type) const = 0;
    virtual int WriteRegisterImmediate(unsigned int address, unsigned char value) = 0;
    virtual int ReadRegisterImmediate(unsigned int address, unsigned char& value) = 0;

    // --- The work folder ---
    // Replaces a file of the work folder with the text as UTF-8; false when it cannot be
    // written.
    virtual bool WriteWorkFile(const QString& name, const QString& text) = 0;
    // The path of a file of the work folder, for files that are not text.
    virtual QString WorkFilePath(const QString& name) const = 0;

    // --- LUT slot transfers ---
    // The connected module's firmware supports them.
    virtual bool IsFirmwareCompatible() const = 0;
    // Asks for the file and starts the transfer of a slot (0 3D A, 1 1D A, 2 3D B, 3 1D B);
    // slotName proposes a read's file name. The file chosen; empty when refused or cancelled.
    virtual QString RunLutSlotTransfer(int slot, bool write, const QString& slotName) = 0;
    // The eight slot commands of the LUT menus.
    virtual void SetLutCommandsEnabled(bool enable) = 0;

protected:
    ~PanelHost() = default;
};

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
    // Reads the panel's share of the register image. The window runs it on the link thread,
    // inside its status job, which may end after the GUI stopped waiting for it: it calls
    // Host().LoadStatusRegisters only and reads nothing the GUI thread changes (no widget, no
    // model, no member written elsewhere). What decides the read is settled beforehand, on the
    // GUI thread, by RegistersReadable. Every other member runs on the GUI thread only.
    virtual bool LoadRegisters() = 0;
    // On the GUI thread before a status read: false skips LoadRegisters (an FPGA that has not
    // started). The exchanges that decide it go through the engine, which carries them to the
    // link.
    virtual bool RegistersReadable();
    // On the GUI thread when the status read has ended: whether the image holds registers
    // read, from LoadRegisters' result (false when RegistersReadable refused the read).
    virtual bool RegistersRead(bool readable, bool read);
    // Forgets per-connection state.
    virtual void Terminate() {}
    virtual void SetEnableState(bool enable, bool showStatus) = 0;
    // The shared tab widgets of the form; empty before Init.
    const SharedTabs& Widgets() const { return mTabs; }

    // --- Calls across panels; by default there is nothing to do ---
    // The largest output delays of a region-of-interest converter's current output; false
    // when none is known.
    virtual bool GetHVDelayMax(int& hMax, int& vMax);
    // After a preset was loaded into the model: true when the panel writes it to the module
    // itself; false lets the window write the block and refresh.
    virtual bool PresetLoaded();
    // The converter's remote-control switch changed.
    virtual void RemoteCtrlStatus(bool allowed);
    // A LUT slot transfer chosen in the menus.
    virtual void TransferLutSlot(const LutSlotTransfer& transfer);
    // Why the module refuses block writes just now (its FPGA has not started), for the status
    // line when a write did not reach it; empty when no reason is known.
    virtual QString WriteRefusalReason() const;
    // The Update button started the firmware update chain.
    virtual void UpdateChainStarted();

    // The connected module's model when it is a Model of this panel's type and its settings
    // were read; else null.
    template <typename Model>
    Model* ShownModel() const {
        return ShowsModule() ? dynamic_cast<Model*>(mHost.ConfigBlock()) : nullptr;
    }
    // The model a control writes to: ShownModel, refused with a status text while a chain
    // owns the link.
    template <typename Model>
    Model* SettingModel() {
        return SettingsWritable() ? dynamic_cast<Model*>(mHost.ConfigBlock()) : nullptr;
    }
    // A setting change may be queued (Host().QueueSettingChange): the panel shows the
    // connected module's settings as read; refused with a status text while a chain owns the
    // link. The models may be the link's meanwhile.
    bool SettingChangeQueueable();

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
    // The version fields, the Info fields and the picture caption.
    void RefreshSharedTabs();
    // Removes a developer tab outside developer mode; its index, or -1 once removed.
    int KeepDeveloperTab(QWidget* tab);

private:
    bool ShowsModule() const;
    // Lets the update message wrap into the room below it on its tab.
    void FitUpdateMessage();
    bool SettingsWritable();

    PanelHost& mHost;
    const int mType;
    QWidget* const mPage;
    SharedTabs mTabs;
    bool mFormBuilt = false;
};
