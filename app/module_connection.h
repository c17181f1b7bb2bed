// The connection to a converter: discovery and the device selector, connection and
// identification, the engine's announcements (the type's model and release), the configuration
// re-reads and the slow-boot fix, a loss and the quiet searches after it, and the firmware
// update's reconnection hand-over.
#pragma once

#include "discover_thread.h"
#include "module_ids.h"
#include "quiet_probes.h"
#include "setting_writer.h"
#include "update_threads.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

class CAppIF;
class CAssemblies;
class CAssembly;
class CCmdEngine;
class Panel;
class QComboBox;
class QTimer;

class ModuleConnection : public QObject, public UpdateReconnection {
    Q_OBJECT
public:
    // What the connection asks of the window.
    struct Window {
        // The status line; from any thread.
        std::function<void(const QString& text)> say;
        // Another module, or none, is shown now: the update pane's message of the one before
        // goes (the update keeps a failure it reported).
        std::function<void()> clearUpdateMessage;
        // Shows the panel of a type (kNoModuleType: the generic one without a device).
        std::function<void(int type)> showPanel;
        std::function<Panel&()> shownPanel;
        // The panel's timers stop and its register image goes: its module is leaving.
        std::function<void()> forgetPanel;
        // The module was unplugged: the panel ends what it was doing, its timers stop.
        std::function<void()> terminatePanel;
        // Re-reads the module's configuration and name, shows them on the panel, then its
        // status.
        std::function<void()> refresh;
        // Shows the configuration just read on panel, when it is still shown.
        std::function<void(Panel& panel, bool valid)> showRead;
        // Queues first on the link followed by the refresh's reads, in one job; the panel shown
        // now shows them once no more work on the model is queued.
        std::function<void(std::function<void()> first)> reload;
        // A thread chain (a firmware update, a LUT transfer) owns the link; the reconnection
        // lends it back to the connection (Reconnecting()).
        std::function<bool()> chainOwnsLink;
        // A firmware update runs, from its request to its clean-up.
        std::function<bool()> updateInProgress;
        // The serial number of the module a firmware update is updating.
        std::function<QString()> updatedSerial;
        // A type announcement while a chain step runs is held until the step has ended (which
        // announces it again); true when held.
        std::function<bool()> holdTypeChange;
        // The release catalogue, into which a type's releases are loaded.
        std::function<CAssemblies&()> releases;
    };

    ModuleConnection(Window window, QObject* parent);

    // The engine and the writer of the connected module's model; null detaches them (the window
    // deletes them).
    void SetEngine(CCmdEngine* engine, SettingWriter* writer);
    // The device selector, whose entries are the search's list; a choice there connects.
    void SetSelector(QComboBox* selector);
    // The engine's announcements (connection, type, USB arrivals and removals).
    void Listen(CAppIF& announcements);
    // The window closes: nothing more is searched or connected, the link is abandoned and the
    // update's reconnect step waits no more.
    void Close();
    // Waits for the probes a search left running beside the link (closing).
    void JoinProbes() { mDiscoverThread.JoinProbes(); }

    // --- Discovery ---
    void DiscoverModules();
    // The search's end: a search asked for while a quiet one ran follows now.
    void DiscoverModuleComplete();
    // The search's list fills the selector; the remembered module (the last connected one, or
    // the entry chosen before) is connected: by the search itself on the link (connecting, its
    // port), or from here.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials,
                             int connecting = -1);
    // The user's choice in the selector.
    void MainWindowDeviceSelect(int index);
    void SelectDevice(int index);
    // The polling timer's slot; searches run on demand instead.
    void DiscoverModules_Polling();
    // A search, or the connection that follows it, is under way.
    bool IsDiscovering() const { return mDiscoverThread.isRunning() || mConnecting; }
    // A search is under way (it holds the port).
    bool IsSearching() const { return mDiscoverThread.isRunning(); }

    // --- Connection ---
    void Connect(int port);
    void Disconnect();
    static QString GetEngineErrorString(int code);
    // Status text of a connection result; closePort tells whether the port is closed again.
    static QString ConnectionOutcome(int result, bool& closePort);
    // The serial number of the module connected last (remembered across runs).
    const QString& LastConnectedSerialNumber() const { return mLastConnectedSerialNumber; }
    void SetLastConnectedSerialNumber(const QString& serial) {
        mLastConnectedSerialNumber = serial;
    }
    // The configuration the connection could not read is being read again: a refresh reads
    // nothing meanwhile and shows what the last read found (set and read on the link too).
    const std::atomic<bool>& RereadingConfig() const { return mRereadingConfig; }

    // --- The engine's announcements ---
    void NewConnection();
    // The type's model replaces the old one (a connection's job makes it on the link itself),
    // and its release is chosen.
    void ChangeModuleType();
    void ChangeReleaseAssembly();
    void DeviceAdded();
    void DeviceRemoved();
    // Makes the model of a type, on the link or the window's thread: the type's own from the
    // panel registry, unless another maker is given (a test's).
    using ModelMaker = std::function<SettingWriter::Owned(CCmdEngine& engine, ModuleTypeID type)>;
    void UseModelMaker(ModelMaker maker) { mMakeModel = std::move(maker); }
    // The given model (or none) replaces the current one, after the work queued before.
    void ReplaceConfigBlock(SettingWriter::Owned model);
    template <class M>
    void ReplaceConfigBlock(std::unique_ptr<M> model) {
        ReplaceConfigBlock(SettingWriter::Own(std::move(model)));
    }
    void ReplaceConfigBlock(std::nullptr_t) { ReplaceConfigBlock(SettingWriter::Owned{}); }

    // --- Slow boot and configuration re-reads ---
    // A module that has just booted reports versions that match no release yet: read again a
    // second later, at most kSlowBootRereads times per connection.
    void ScheduleSlowBootReread();
    void FixSlowBootDeviceVersion();
    // The versions, then the refresh's reads, on the link.
    void ReloadDevice();
    // Reads the configuration the connection could not read once more (a converter still
    // booting answers later), on the link.
    void RereadConfiguration();

    // --- Loss and the quiet searches ---
    // After failed exchanges in a row: disconnected, the generic panel with no device, the
    // loss said, and the devices probed quietly for a while (KeepSearching).
    void ConnectionLost();
    // The quiet search's timer slot: while no converter is connected, asks the devices due a
    // quiet probe, if any, and arms the timer for the next one.
    void SearchLostModule();
    // Nothing is connected after a loss, a search or a connection attempt: every device is
    // probed quietly for a while again (QuietProbes; not for a quiet search's own outcome), and
    // the quiet searches are armed.
    void KeepSearching();
    // Ends the quiet searches: a module is connected, or the user chose a device.
    void EndConnectionLoss();
    // The clock the quiet searches are timed by, in ms (a test's, to drive them).
    void UseClock(std::function<qint64()> clock) { mClock = std::move(clock); }
    // Whether the next search is a quiet one, which leaves the status line as it is.
    void SetQuietSearch(bool quiet) { mQuietSearch = quiet; }

    // --- The firmware update's reconnection (its reconnect step, on the step's thread) ---
    // BeginReconnect claims the reconnection (false when one is already under way);
    // LendEngineForReconnection lets the connection rediscover and connect while a chain owns
    // the link; WaitForReconnection waits up to ms for a connection to the module being updated;
    // RequestReconnectDiscovery looks for it again; EndReconnect takes the engine back and gives
    // 0, -23 (only a module with another serial number came back, whose serial number goes to
    // *seen) or -7 (none came back).
    bool BeginReconnect() override;
    void LendEngineForReconnection() override;
    bool WaitForReconnection(int ms) override;
    void RequestReconnectDiscovery() override;
    int EndReconnect(QString* seen) override;
    // The engine is lent for the reconnection (window's thread).
    bool Reconnecting() const { return mReconnecting; }
    // The update has ended: the engine is no longer lent.
    void EndReconnecting() { mReconnecting = false; }

    // --- Read-only views for tests and benchmarks ---
    bool ConnectionIsLost() const { return mConnectionLost; }
    // A connection attempt left no module connected: its failure stays in the status line
    // while a quiet search every few seconds tries again.
    bool IdentificationFailed() const { return mIdentificationFailed; }
    int SlowBootRetries() const { return mSlowBootRetries; }
    QTimer* SlowBootTimer() const { return mSlowBootTimer; }
    QTimer* ConfigRereadTimer() const { return mConfigRereadTimer; }
    // Re-reads of the configuration that the connection could not read, so far.
    int ConfigRereads() const { return mConfigRereads; }
    QTimer* LostSearchTimer() const { return mLostSearchTimer; }

signals:
    // A type announcement chose the connected module's type and its release in the catalogue
    // (null for none).
    void ReleaseChosen(int type, const CAssembly* release);
    // A device the program may not open, with the remedy (told whole in a box).
    void AccessRefused(QString text);
    // A search has ended.
    void DiscoveryEnded();
    // A connection attempt has ended, before its refresh is queued: serial is the converter
    // connected (settingsRead: its configuration was read), or empty when none answered.
    void ConnectionSettled(QString serial, bool settingsRead);

private:
    // One connection attempt: what its work on the link found.
    struct Attempt;
    // A connection attempt begins: the type announcements until its end leave the model to it.
    void BeginConnection();
    // The attempt's work on the link: the port opened, the module identified, the model of its
    // type made and attached there, and the configuration read with it.
    std::function<void(int port)> ConnectionWork(std::shared_ptr<Attempt> attempt);
    // The attempt's end on the window's thread.
    void ConnectionEnded(const Attempt& attempt);
    // The port of the selector's current entry; without one, the lost module's (0 when none).
    int RememberedPort() const;
    // A connection attempt on the link has ended with its status text (empty: nothing to say);
    // a connection's text names the module it reached.
    void ConnectionDone(const QString& outcome);
    // A connection's configuration read has ended with its result, and why no block can be
    // read when that is known (the catalogue describes none for the module).
    void ConfigurationRead(int result, const QString& unreadable);
    // Model, name and serial number of the connected module, for the status line.
    QString ConnectedModuleText() const;
    // A failed identification's text with the read that failed, when the text names none.
    static QString WithFailedRead(const QString& outcome, int failedRead);
    // The connection could not read the configuration: read again once a second, up to
    // kConfigRereads times, while the connection lasts.
    void StartConfigRereads();
    void StopConfigRereads();
    // A re-read has ended: shown when it read the blocks, else the next one armed or the
    // failure said.
    void ConfigRereadEnded(Panel& panel, unsigned long long run, bool read);
    // The connection after a rediscovery of the reconnect step has settled.
    void ReconnectionSettled();
    // A connection's status text; while the whole list of the search that connected it ahead
    // is still to come, held until that list has said what the search found.
    void SayAfterSearchList(const QString& text);
    // The quiet search's timer, at the next device due (not sooner than atLeast ms); stopped
    // when none will be.
    void ArmQuietSearch(qint64 now, qint64 atLeast = 0);

    Window mWindow;
    CCmdEngine* mCmdEngine = nullptr;
    SettingWriter* mWriter = nullptr;
    QComboBox* mSelector = nullptr;
    DiscoverThread mDiscoverThread;

    QTimer* mPollingTimer = nullptr;
    QTimer* mSlowBootTimer = nullptr;
    QTimer* mConfigRereadTimer = nullptr;
    QTimer* mLostSearchTimer = nullptr;
    // The window is closing: the link was abandoned.
    std::atomic<bool> mClosing{false};
    bool mConnectionLost = false;
    // The port of the lost module, which the searches after the loss choose first.
    int mLostPort = 0;
    bool mIdentificationFailed = false;
    // A connection queued on the link, or begun there by a search, has not ended yet.
    bool mConnecting = false;
    // Connection attempts that have not ended (a search's among them); each makes the model of
    // the type it finds on the link, so the type announcements meanwhile make none.
    int mModelsMadeOnLink = 0;
    ModelMaker mMakeModel;
    bool mQuietSearch = false; // the next search is a quiet one (SearchLostModule)
    bool mQuietSearchRunning = false;
    // Which devices the quiet searches open, and when; the clock they are timed by.
    QuietProbes mQuietProbes;
    std::function<qint64()> mClock;
    // The devices the next search asks (the quiet retry's), null for every one; and whether
    // the running search is such a retry.
    DiscoverThread::Asks mRetryAsks;
    bool mRetrying = false;
    // A connection's text held for the whole list of the search that connected it ahead.
    QString mHeldOutcome;
    // A search was asked for while a quiet one ran: it starts when that one has ended.
    bool mSearchAfterQuiet = false;
    int mSlowBootRetries = 0;
    std::atomic<bool> mRereadingConfig{false};
    int mConfigRereads = 0;
    // Counts the runs of re-reads: a re-read's end belongs to the run it was asked for in.
    unsigned long long mConfigRereadRun = 0;
    QString mLastConnectedSerialNumber;

    // The reconnection hand-over; mReconnecting on the window's thread.
    enum class ReconnectState { Idle, Waiting, Accepted };
    bool mReconnecting = false;
    QMutex mReconnectMutex; // guards the three below
    QWaitCondition mReconnectChanged;
    ReconnectState mReconnectState = ReconnectState::Idle;
    QString mReconnectSerial; // serial number of the module connected to last

    friend class WindowProbe;
};
