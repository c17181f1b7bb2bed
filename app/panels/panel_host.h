// What a panel may use of the window that shows it: the narrow PanelHost interface, which the
// window implements without seeing the panels' own header.
#pragma once

#include "link_registers.h"
#include "status_text.h"

#include <QString>
#include <QStringList>

#include <functional>

class CEngineLink;
class CConfigBlockIF;
class QLabel;
class QLineEdit;
class QTimer;
class UserDialogs;

// The four fields of a panel's Info tab.
enum class InfoField { kName, kType, kAssembly, kSerial };

// A LUT slot transfer of the "1D-LUT" and "3D-LUT" menus.
struct LutSlotTransfer {
    bool write;     // into the slot; else read from it
    int dimensions; // 1 or 3
    char slot;      // 'A' or 'B'
};

// The tabs every model panel shares (Update and Info) and its picture's caption, which the
// window keeps across panels.
class SharedTabsHost {
public:
    // The tab index all model panels share.
    virtual int CurrentTabIndex() const = 0;
    virtual void SetCurrentTabIndex(int index) = 0;
    virtual void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) = 0;
    virtual void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly,
                                QLineEdit* serial) = 0;
    virtual void UpdateImageSummaryString(QLabel* caption) = 0;
    // Queues the write of an Info field on the link (type, assembly and serial in manufacturing
    // mode only); the window refreshes once it has ended, or searches again after a type.
    virtual void SetInfoField(InfoField field, QLineEdit* edit) = 0;
    // The remembered manufacturing text of a field into it (manufacturing mode only).
    virtual void RecallInfoField(InfoField field, QLineEdit* edit) = 0;
    // The shared firmware update; packetLength 0 keeps the FPGA image packet length.
    virtual void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                         unsigned short packetLength) = 0;

protected:
    ~SharedTabsHost() = default;
};

// The KAVELO's LUT slots: their transfers, the LUT menus, the sector files of the work folder,
// and the pause of the status poll and the reconnection around a flash tool.
class LutSlotHost {
public:
    // Asks for the file and starts the transfer of a slot (0 3D A, 1 1D A, 2 3D B, 3 1D B);
    // slotName proposes a read's file name. The file chosen; empty when refused or cancelled.
    virtual QString RunLutSlotTransfer(int slot, bool write, const QString& slotName) = 0;
    // The eight slot commands of the LUT menus.
    virtual void SetLutCommandsEnabled(bool enable) = 0;
    // The path of a file of the work folder, for files that are not text.
    virtual QString WorkFilePath(const QString& name) const = 0;
    // The periodic status read: started (every 1000 ms) or stopped until started again.
    virtual void StartStatusTimer() = 0;
    virtual void StopStatusTimer() = 0;
    // Disconnects, looks for modules again and reconnects.
    virtual bool Refresh() = 0;

protected:
    ~LutSlotHost() = default;
};

// What a save timer (PanelHost::CreateSaveTimer) asks of its panel about the changes it is to
// write, when the converter went away before it ran (a search disconnects first).
struct PanelSave {
    // The same converter is connected again and its settings read: the changes are made again
    // in the model read afresh (which holds the converter's stored block) and written, queued
    // before anything else the panel sends. False when nothing could be queued.
    std::function<bool()> resume;
    // Another converter or none answered: the changes are not to be sent.
    std::function<void()> drop;
    // The user's changes not saved yet, named for the user; empty when none of theirs waits.
    std::function<QStringList()> unsaved;
    // Changes wait to be saved, the user's or the panel's own (a refresh applying the
    // converter's settings again, which no user is told of); null: those unsaved names.
    std::function<bool()> waits = nullptr;
};

// What a panel may use of the window that shows it. Everything here runs on the GUI thread.
class PanelHost {
public:
    // --- The link ---
    // The engine's queueing face: work queued on the link and what the link published; null
    // when there is no engine. Work that runs on the link is handed what it may use there.
    virtual CEngineLink* Link() const = 0;
    // The engine exists and holds a connection.
    virtual bool IsConnected() const = 0;
    // Every configuration block was read at the last refresh.
    virtual bool ConfigValid() const = 0;
    // The configuration-block model of the connected module's type; null for none.
    virtual const CConfigBlockIF* ConfigBlock() const = 0;
    // The module type whose panel is shown.
    virtual int CurrentDeviceUi() const = 0;
    // A thread chain (firmware update, LUT transfer) owns the link.
    virtual bool EngineBusy() const = 0;

    // --- The status register image ---
    // What the last status poll read (Panel::StatusPlan), as the panel shown decodes it.
    virtual const RegisterImage& Registers() const = 0;

    // --- What the window keeps for some panels ---
    virtual SharedTabsHost& SharedTabs() = 0;
    virtual LutSlotHost& LutSlots() = 0;

    // --- Messages and refresh ---
    virtual void PostAppStatusMessage(QString text) = 0;
    // The window's dialogs: every message box, question and colour dialog a panel shows.
    virtual UserDialogs& Dialogs() = 0;
    // Re-reads the module's configuration and name, refreshes the shown panel and its status.
    virtual void UpdateUi() = 0;
    // Queues a setting change on the link: write runs there with the connected module's model
    // and tells whether the block reached the module; then the configuration and name are
    // read back. On the GUI thread, ended(written) runs, the window says when the write failed
    // (failText, when given, says what was being written) and shows the panel and status
    // again. The GUI thread waits for none of it; changes queued meanwhile follow in order.
    // False when nothing was queued (no module's model).
    virtual bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                                    std::function<void(bool written)> ended,
                                    const QString& failText = QString()) = 0;
    // Queues work with the connected module's model on the link, which reads or writes
    // through the engine (the registers it is given) but changes no setting and reads nothing
    // back; then done runs on the GUI thread, with the model's copy published. While a chain
    // owns the link the work runs between the chain's exchanges: it must then send nothing.
    // False when nothing was queued (no module's model).
    using ModelWork = std::function<void(CConfigBlockIF& model, const LinkRegisters& link)>;
    virtual bool QueueModelWork(ModelWork work, std::function<void()> done) = 0;
    // The main form's notice that the converter refuses control.
    virtual void SetOfflineNoticeVisible(bool visible) = 0;
    // Devices in the window's device selector.
    virtual int ListedDevices() const = 0;

    // --- Panel timers and immediate register access ---
    // A timer whose time-out runs onTimeout only while PanelMayWrite(type) holds; stopped on
    // panel termination, disconnection and every type change.
    virtual QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                     std::function<void()> onTimeout) = 0;
    // A single-shot timer whose time-out writes what the user changed (a save): it runs
    // onTimeout while PanelMayWrite(type) holds and waits while a search or a chain holds the
    // link. A disconnection stops it and keeps its changes; the next connection resumes them
    // on the same converter, or drops them and tells the user which were not saved.
    virtual QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                                    PanelSave save) = 0;
    // Connected, the type shown, the module of that type, the link not owned by a chain.
    virtual bool PanelMayWrite(int type) const = 0;
    // The converter connected last has gone for a moment (a search or a connection
    // disconnected it) and the connection after it has not settled the saves yet: a change
    // made meanwhile is kept for that converter with its save (KeepSaveWhileAway).
    virtual bool ConverterAway() const = 0;
    // While the converter is away: a save's changes (CreateSaveTimer's timer) are kept for it
    // as a disconnection keeps them, for the connection that follows to write there or drop
    // and tell; the timer stops. False, and nothing done, while no converter is away.
    virtual bool KeepSaveWhileAway(QTimer* save) = 0;
    // Queues work on the link: it reaches the module through the registers it is given, never
    // through a model or a widget. done runs afterwards on the GUI thread,
    // which waits for none of it; work queued meanwhile follows in order. False, and nothing
    // queued, without a connection or while a search or a thread chain owns the link.
    virtual bool QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                               std::function<void()> done) = 0;

    // --- The work folder ---
    // Replaces a file of the work folder with the text as UTF-8, whole or not at all; false,
    // told in a box, when it cannot be written.
    virtual bool WriteWorkFile(const QString& name, const QString& text) = 0;

protected:
    ~PanelHost() = default;
};
