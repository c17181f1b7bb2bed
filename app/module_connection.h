// The connection to a converter: discovery and the device selector, connection and
// identification, the engine's announcements (the type's model and release), the configuration
// re-reads and the slow-boot fix, a loss and the quiet searches after it, and the firmware
// update's reconnection hand-over.
//
// The connection tells what it found through its signals and writes its facts to the session's
// (the search, the connection under way, the reconnection, the converter connected, the
// re-reads); it reads there whether a chain holds the link, asks the deck for the panel shown
// and queues the refresh's reads in its own order (identification, reads, its end), with the
// owners it is given once all are built (Wire).
#pragma once

#include "discover_thread.h"
#include "module_ids.h"
#include "panel_host.h"
#include "quiet_probes.h"
#include "session_state.h"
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
class PanelDeck;
class PanelRefresh;
class QComboBox;
class QTimer;

class ModuleConnection : public QObject, public UpdateReconnection {
    Q_OBJECT
public:
    // releases: the catalogue the type's releases are loaded into; state: the session's facts,
    // of which the connection writes the search, the connection under way, the reconnection,
    // the converter connected last and the configuration's re-reads.
    ModuleConnection(CCmdEngine& engine, SettingWriter& writer, CAssemblies& releases,
                     SessionState& state, QObject* parent);
    // The owners the connection asks; given once, before anything runs.
    void Wire(const PanelDeck& deck, PanelRefresh& refresh);
    // The device selector, whose entries are the search's list; a choice there connects.
    void SetSelector(QComboBox* selector);
    // The engine's announcements (connection, type, USB arrivals and removals).
    void Listen(CAppIF& announcements);
    // The window closes: nothing more is searched or connected, the link is abandoned.
    void Close();
    // Waits for the probes a search left running beside the link (closing).
    void JoinProbes() { mDiscoverThread.JoinProbes(); }

    // --- Discovery ---
    void DiscoverModules();
    // The search's end: a search asked for while a quiet one ran follows now.
    void DiscoverModuleComplete();
    // The search's list fills the selector and the remembered module is connected.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials,
                             int connecting = -1);
    // The user's choice in the selector.
    void MainWindowDeviceSelect(int index);
    void SelectDevice(int index);
    void DiscoverModules_Polling();
    // A search, or the connection that follows it, is under way (SessionState).
    bool IsDiscovering() const;
    bool IsSearching() const;
    const DiscoverThread& Discovery() const { return mDiscoverThread; }

    // --- Connection ---
    bool IsConnected() const;
    void Connect(int port);
    void Disconnect();
    static QString GetEngineErrorString(int code);
    // Status text of a connection result; closePort tells whether the port is closed again.
    static QString ConnectionOutcome(int result, bool& closePort);
    // The serial number of the module connected last (remembered across runs; SessionState).
    const QString& LastConnectedSerialNumber() const;
    // The one the preferences remember, before the first connection.
    void RecallLastConnectedSerialNumber(const QString& serial);
    // Queues work with one-register access on the link; false while not connected or the link
    // is held (PanelHost::QueueLinkWork).
    bool QueueLinkWork(std::function<void(const LinkRegisters&)> work, std::function<void()> done);

    // --- The engine's announcements ---
    void NewConnection();
    // The type's model replaces the old one, and its release is chosen; held while a chain step
    // runs, until ReleaseTypeChange.
    void ChangeModuleType();
    // A chain step has ended: a type change held meanwhile goes on.
    void ReleaseTypeChange();
    void ChangeReleaseAssembly();
    void DeviceAdded();
    void DeviceRemoved();
    // Makes the model of a type: the type's own from the panel registry, unless another maker
    // is given (a test's).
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
    // Versions that match no release yet are read again a second later, a few times at most.
    void ScheduleSlowBootReread();
    void FixSlowBootDeviceVersion();
    // The versions, then the refresh's reads, on the link.
    void ReloadDevice();
    // Reads the configuration the connection could not read once more, on the link.
    void RereadConfiguration();

    // --- Loss and the quiet searches ---
    // After failed exchanges in a row: disconnected, the loss said, the devices probed quietly.
    void ConnectionLost();
    // The quiet search's timer slot.
    void SearchLostModule();
    // Nothing is connected: the devices are probed quietly for a while again.
    void KeepSearching();
    // Ends the quiet searches: a module is connected, or the user chose a device.
    void EndConnectionLoss();
    // The clock the quiet searches are timed by, in ms (a test's, to drive them), and its time.
    void UseClock(std::function<qint64()> clock) { mClock = std::move(clock); }
    qint64 Now() const { return mClock(); }
    // Whether the next search is a quiet one, which leaves the status line as it is.
    void SetQuietSearch(bool quiet) { mQuietSearch = quiet; }

    // --- The firmware update's reconnection (UpdateReconnection, on the step's thread) ---
    bool BeginReconnect() override;
    void LendEngineForReconnection() override;
    bool WaitForReconnection(int ms) override;
    void RequestReconnectDiscovery() override;
    int EndReconnect(QString* seen) override;
    // The engine is lent for the reconnection (SessionState).
    bool Reconnecting() const;
    // The update has ended: the engine is no longer lent; the search after a failed one is
    // quiet.
    void UpdateEnded(bool failed);

    // --- Read-only views for tests and benchmarks ---
    bool ConnectionIsLost() const { return mConnectionLost; }
    // A connection attempt left no module connected; quiet searches try again.
    bool IdentificationFailed() const { return mIdentificationFailed; }
    int SlowBootRetries() const { return mSlowBootRetries; }
    QTimer* SlowBootTimer() const { return mSlowBootTimer; }
    QTimer* ConfigRereadTimer() const { return mConfigRereadTimer; }
    int ConfigRereads() const { return mConfigRereads; }
    QTimer* LostSearchTimer() const { return mLostSearchTimer; }

signals:
    void Say(QString text);
    // The module type whose panel shows now (kNoModuleType: none).
    void PanelTypeChosen(int type);
    // Another module, or none, is shown now.
    void ModuleChanged();
    // The module is leaving: the panel's timers stop and its register image goes.
    void ModuleLeaving();
    // The module was unplugged.
    void ModuleUnplugged();
    // A type announcement chose the module's type and its release (null for none).
    void ReleaseChosen(int type, const CAssembly* release);
    // A device the program may not open, with the remedy (told whole in a box).
    void AccessRefused(QString text);
    void DiscoveryEnded();
    // A connection attempt has ended, before its refresh is shown: the converter connected
    // (settingsRead: its configuration was read), or empty when none was. A converter that
    // answered the search and could not be connected then gives what failed (failure: "reading
    // the module type failed"); empty when none answered.
    void ConnectionSettled(QString serial, bool settingsRead, QString failure);

private:
    struct Attempt; // what one connection attempt's work on the link found
    void BeginConnection();
    // The attempt's work on the link: identification, the type's model, the configuration.
    std::function<void(int port)> ConnectionWork(std::shared_ptr<Attempt> attempt);
    void ConnectionEnded(const Attempt& attempt);
    // The port of the selector's current entry; without one, the lost module's (0 when none).
    int RememberedPort() const;
    void ConnectionDone(const QString& outcome, const Attempt& attempt);
    void ConfigurationRead(const Attempt& attempt);
    // A new attempt: its refresh is read in its own job unless saves kept for the reconnection
    // go first, or a chain owns the link.
    std::shared_ptr<Attempt> NewAttempt() const;
    // Model, name and serial number of the connected module, for the status line.
    QString ConnectedModuleText() const;
    static QString WithFailedRead(const QString& outcome, const Attempt& attempt);
    // What failed when an answering converter could not be connected: the identification's
    // read that failed, else the engine's words for its result.
    static QString ConnectionFailure(const Attempt& attempt);
    void StartConfigRereads();
    void StopConfigRereads();
    void ConfigRereadEnded(Panel& panel, unsigned long long run, bool read);
    void ReconnectionSettled();
    void SayAfterSearchList(const QString& text);
    void ArmQuietSearch(qint64 now, qint64 atLeast = 0);

    CCmdEngine& mCmdEngine;
    SettingWriter& mWriter;
    CAssemblies& mReleases;
    const SessionState& mState;
    const SessionState::ConnectionPen mPen;
    const PanelDeck* mDeck = nullptr;
    PanelRefresh* mRefresh = nullptr;
    QComboBox* mSelector = nullptr;
    DiscoverThread mDiscoverThread;

    QTimer* mPollingTimer = nullptr;
    QTimer* mSlowBootTimer = nullptr;
    QTimer* mConfigRereadTimer = nullptr;
    QTimer* mLostSearchTimer = nullptr;
    std::atomic<bool> mClosing{false}; // the window is closing: the link was abandoned
    bool mConnectionLost = false;
    int mLostPort = 0; // the lost module's port, which the searches after the loss choose first
    bool mIdentificationFailed = false;
    // A type announcement came while a chain step ran.
    bool mTypeChangeHeld = false;
    // Connection attempts not ended, each making its type's model on the link.
    int mModelsMadeOnLink = 0;
    ModelMaker mMakeModel;
    bool mQuietSearch = false; // the next search is a quiet one (SearchLostModule)
    bool mQuietSearchRunning = false;
    QuietProbes mQuietProbes; // which devices the quiet searches open, and when
    std::function<qint64()> mClock;
    // The devices the next search asks (the quiet retry's), null for every one.
    DiscoverThread::Asks mRetryAsks;
    bool mRetrying = false;         // the running search is such a retry
    QString mHeldOutcome;           // a connection's text held for the whole list of its search
    bool mSearchAfterQuiet = false; // a search asked for while a quiet one ran
    int mSlowBootRetries = 0;
    int mConfigRereads = 0;
    unsigned long long mConfigRereadRun = 0; // a re-read's end belongs to the run it was in

    // The reconnection hand-over.
    enum class ReconnectState { Idle, Waiting, Accepted };
    QMutex mReconnectMutex; // guards the three below
    QWaitCondition mReconnectChanged;
    ReconnectState mReconnectState = ReconnectState::Idle;
    // The other converter this reconnection connected instead of the one updated, for the
    // update's thread to name; empty while it reached none.
    QString mReconnectOther;
};
