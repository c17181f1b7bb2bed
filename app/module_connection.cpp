// Discovery of converters, the device selector, connection, the engine's announcements, the
// configuration re-reads, a loss and the update's reconnection hand-over.
#include "module_connection.h"

#include "gui_thread.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "session_state.h"
#include "steady_ms.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "link_registers.h"
#include "log_categories.h"
#include "module_ids.h"
#include "module_type.h"
#include "panel_registry.h"
#include "serial_if.h"
#include "version.h"

#include <QComboBox>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A new USB device's serial interface appears a moment after its arrival notice.
constexpr int kUsbSettleMs = 1000;
// Re-reads of a configuration the connection could not read, one a second.
constexpr int kConfigRereads = 14;
// How many slow-boot re-reads one connection makes at most.
constexpr int kSlowBootRereads = 14;

} // namespace

struct ModuleConnection::Attempt {
    bool opened = false;
    int identified = CCmdEngine::kNotConnected;
    int failedRead = CCmdEngine::kNoFailedRead;
    int completed = CCmdEngine::kNotConnected;
    // Why no block can be read, whatever the module answers (empty: a read may succeed later).
    QString unreadable;
    // The refresh's reads follow the connection's in its job; refreshed once they ran there,
    // valid when they read the blocks.
    bool refreshOnLink = false;
    bool refreshed = false;
    // The reconnection of a chain (an update's restart), which owns the link: nothing is read
    // beyond the connection's own reads, and the chain goes on at once.
    bool forChain = false;
    std::shared_ptr<bool> valid = std::make_shared<bool>(false);
};

ModuleConnection::ModuleConnection(CCmdEngine& engine, SettingWriter& writer, CAssemblies& releases,
                                   SessionState& state, QObject* parent)
    : QObject(parent)
    , mCmdEngine(engine)
    , mWriter(writer)
    , mReleases(releases)
    , mState(state)
    , mPen(state)
    , mMakeModel([](CCmdEngine& engine, ModuleTypeID type) {
        const PanelRow& row = PanelRegistry::Row(type);
        return row.createModel != nullptr ? row.createModel(engine) : SettingWriter::Owned{};
    })
    , mClock(SteadyMs) {
    mDiscoverThread.SetLink(&engine, &writer);
    connect(&mDiscoverThread, &DiscoverThread::PostAppStatusMessage, this, &ModuleConnection::Say);
    connect(&mDiscoverThread, &DiscoverThread::PostDeviceAddedList, this,
            &ModuleConnection::PostDeviceAddedList);
    connect(&mDiscoverThread, &DiscoverThread::finished, this,
            &ModuleConnection::DiscoverModuleComplete);
    connect(&mDiscoverThread, &DiscoverThread::AccessRefused, this,
            &ModuleConnection::AccessRefused);
    connect(
        &mDiscoverThread, &DiscoverThread::PortsSeen, this,
        [this](const QStringList& devices, const QStringList& asked, const QStringList& foreign) {
            mQuietProbes.Seen(devices, asked, foreign, mClock());
        });

    mPollingTimer = new QTimer(this);
    connect(mPollingTimer, &QTimer::timeout, this, &ModuleConnection::DiscoverModules_Polling);
    mPollingTimer->start(2000);
    mSlowBootTimer = new QTimer(this);
    mSlowBootTimer->setSingleShot(true);
    connect(mSlowBootTimer, &QTimer::timeout, this, &ModuleConnection::FixSlowBootDeviceVersion);
    mConfigRereadTimer = new QTimer(this);
    mConfigRereadTimer->setSingleShot(true);
    mConfigRereadTimer->setInterval(1000);
    connect(mConfigRereadTimer, &QTimer::timeout, this, &ModuleConnection::RereadConfiguration);
    mLostSearchTimer = new QTimer(this);
    mLostSearchTimer->setSingleShot(true);
    connect(mLostSearchTimer, &QTimer::timeout, this, &ModuleConnection::SearchLostModule);
}

void ModuleConnection::Wire(const PanelDeck& deck, PanelRefresh& refresh) {
    mDeck = &deck;
    mRefresh = &refresh;
}

void ModuleConnection::SetSelector(QComboBox* selector) {
    mSelector = selector;
    connect(mSelector, QOverload<int>::of(&QComboBox::activated), this,
            &ModuleConnection::MainWindowDeviceSelect);
}

void ModuleConnection::Listen(CAppIF& announcements) {
    connect(&announcements, &CAppIF::NewConnectionSignal, this, &ModuleConnection::NewConnection);
    // After the handling of the new connection above.
    connect(&announcements, &CAppIF::NewConnectionSignal, this, [this] {
        if (mState.Reconnecting()) {
            // The connection that raised this is completed (and the panel refreshed) by the
            // slot that is running now; judge it once that is over.
            QMetaObject::invokeMethod(
                this, [this] { ReconnectionSettled(); }, Qt::QueuedConnection);
        }
    });
    connect(&announcements, &CAppIF::ChangeModuleTypeSignal, this,
            &ModuleConnection::ChangeModuleType);
    connect(&announcements, &CAppIF::DeviceAddedSignal, this, &ModuleConnection::DeviceAdded);
    connect(&announcements, &CAppIF::DeviceRemovedSignal, this, &ModuleConnection::DeviceRemoved);
}

void ModuleConnection::Close() {
    mClosing = true;
    mCmdEngine.AbandonLink();
    {
        QMutexLocker lock(&mReconnectMutex);
        mReconnectChanged.wakeAll();
    }
    mDiscoverThread.Abandon();
    mPen.SetSearching(false);
    mPen.SetConnecting(false);
}

bool ModuleConnection::IsDiscovering() const {
    return mState.IsDiscovering();
}

bool ModuleConnection::IsSearching() const {
    return mState.IsSearching();
}

const QString& ModuleConnection::LastConnectedSerialNumber() const {
    return mState.LastConnectedSerialNumber();
}

void ModuleConnection::RecallLastConnectedSerialNumber(const QString& serial) {
    mPen.RecallLastConnectedSerialNumber(serial);
}

bool ModuleConnection::Reconnecting() const {
    return mState.Reconnecting();
}

// ---------------------------------------------------------------------------------------------
// Discovery

void ModuleConnection::DiscoverModules() {
    // The update chain rediscovers from its own thread; the search is started from the GUI.
    if (!OnThreadOf(this)) {
        RunOnThreadOf(this, [this] { DiscoverModules(); });
        return;
    }
    const bool quiet = std::exchange(mQuietSearch, false);
    DiscoverThread::Asks asks = std::exchange(mRetryAsks, nullptr);
    if (mDiscoverThread.isRunning()) {
        // A search asked for while a quiet one runs follows it: the quiet searches run every
        // few seconds while no converter is connected, and would otherwise refuse most asks.
        if (mQuietSearchRunning && !quiet) {
            mSearchAfterQuiet = true;
            mDiscoverThread.DropConnection();
            return;
        }
        emit Say(tr("Cannot discover while currently connected!"));
        return;
    }
    if (mClosing) {
        return;
    }
    // A thread chain owns the engine; only the update's reconnect step lends it for this.
    if (mState.EngineBusy() && !mState.Reconnecting()) {
        emit Say(tr("Cannot look for devices while a transfer is in progress"));
        return;
    }
    Disconnect();
    mDiscoverThread.SetQuiet(quiet);
    mDiscoverThread.SetPreferredSerial(mState.PreferredSerialNumber());
    // The search connects its choice itself, on the link, as soon as its list is posted.
    std::shared_ptr<Attempt> attempt = NewAttempt();
    mDiscoverThread.SetConnector({RememberedPort(), ConnectionWork(attempt),
                                  [this, attempt] { ConnectionEnded(*attempt); }});
    mQuietSearchRunning = quiet;
    mRetrying = asks != nullptr;
    mDiscoverThread.SetAsked(std::move(asks));
    // What the last search's connection had to say is over.
    mHeldOutcome.clear();
    mDiscoverThread.start();
    mPen.SetSearching(mDiscoverThread.isRunning());
}

void ModuleConnection::DiscoverModuleComplete() {
    mPen.SetSearching(false);
    mQuietSearchRunning = false;
    mRetrying = false;
    // The end of a search the close cut short reaches the window after its close: shown
    // again, the window would keep the program from quitting.
    if (mClosing) {
        return;
    }
    emit DiscoveryEnded();
    // The search asked for while a quiet one ran.
    if (std::exchange(mSearchAfterQuiet, false)) {
        DiscoverModules();
    }
}

// The remembered module (the last connected one, or the entry chosen before) is connected: by
// the search itself on the link (connecting, its port), or from here.
void ModuleConnection::PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials,
                                           int connecting) {
    // Before the announcements of the connection the search makes after this list.
    if (connecting >= 0) {
        BeginConnection();
    }
    // A search follows this quiet one at once: its list connects.
    if (mSearchAfterQuiet) {
        return;
    }
    const int rememberedPort = RememberedPort();
    mSelector->clear();
    const int count = std::min(names.size(), ports.size());
    for (int i = 0; i < count; ++i) {
        mSelector->addItem(names[i], ports[i]);
    }
    // Chosen as the search chose: by the converter it preferred (the one an update's
    // reconnection waits for, not the one connected last), whatever connected meanwhile.
    const int choice = connecting >= 0 ? ports.indexOf(connecting)
                                       : DiscoverThread::Choice(ports, serials, rememberedPort,
                                                                mDiscoverThread.PreferredSerial());
    mSelector->setCurrentIndex(choice);
    // The whole list has said what the search found: the connection's text follows.
    if (!mDiscoverThread.ListPending() && !mHeldOutcome.isEmpty()) {
        emit Say(std::exchange(mHeldOutcome, QString()));
    }
    // The search connects the choice itself; its end shows the connection.
    if (connecting >= 0) {
        return;
    }
    // The converter connected last was posted ahead of this list and its connection made since,
    // whatever came of it: the list completes the selector and leaves the connection alone (a
    // failed one is tried again quietly, not identified twice in one search).
    const int ahead = mDiscoverThread.ConnectedAhead();
    if (ahead >= 0 && ports.value(choice, -1) == ahead) {
        return;
    }
    // A chain holds the link on the converter it works on (an update's reconnection has handed
    // it back): a list that comes now completes the selector and connects nothing.
    if (mState.EngineBusy() && !mState.Reconnecting()) {
        return;
    }
    SelectDevice(choice);
}

int ModuleConnection::RememberedPort() const {
    return mSelector->currentIndex() >= 0 ? mSelector->currentData().toInt() : mLostPort;
}

void ModuleConnection::MainWindowDeviceSelect(int index) {
    // A queued or running chain owns the link; the selector is disabled meanwhile.
    if (mState.EngineBusy()) {
        return;
    }
    // The search is probing the ports through the engine; its list replaces the selector's
    // entries and connects by itself when it ends.
    if (mState.IsSearching()) {
        emit Say(tr("Searching for devices; choose again when the search is over"));
        return;
    }
    // The user's choice ends the quiet searches; should it fail, they start again.
    EndConnectionLoss();
    SelectDevice(index);
}

void ModuleConnection::SelectDevice(int index) {
    Disconnect();
    if (index < 0) {
        emit ConnectionSettled(QString(), false, QString());
        emit PanelTypeChosen(kNoModuleType);
        // Nothing answered: looked for again quietly until a converter is connected.
        KeepSearching();
        mRefresh->UpdateUi();
        return;
    }
    // The page shows that nothing is connected before the connection is queued: looked at
    // after it, the link may have connected meanwhile, and the page would queue a second
    // refresh (or a status read) behind the connection's own.
    mRefresh->UpdateUi();
    Connect(mSelector->itemData(index).toInt());
}

// Empty: searches run on demand (a choice, a USB arrival, a loss). Its 2 s timer stays as the
// place a periodic search would go; one wake every 2 s is nothing a user can feel.
void ModuleConnection::DiscoverModules_Polling() {}

// ---------------------------------------------------------------------------------------------
// Connection

bool ModuleConnection::IsConnected() const {
    return mCmdEngine.IsConnected();
}

void ModuleConnection::Connect(int port) {
    if (mClosing) {
        return;
    }
    BeginConnection();
    std::shared_ptr<Attempt> attempt = NewAttempt();
    mWriter.Post([work = ConnectionWork(attempt), port](CConfigBlockIF*) { work(port); },
                 [this, attempt] { ConnectionEnded(*attempt); });
}

// Saves kept across the disconnection are written at the reconnection before its refresh reads
// them back; a chain's reconnection leaves the link to the chain.
std::shared_ptr<ModuleConnection::Attempt> ModuleConnection::NewAttempt() const {
    auto attempt = std::make_shared<Attempt>();
    attempt->forChain = mState.EngineBusy();
    attempt->refreshOnLink = mDeck->HeldSaves() == 0 && !attempt->forChain;
    return attempt;
}

// The type announcements until the attempt's end leave the model to it.
void ModuleConnection::BeginConnection() {
    mPen.SetConnecting(true);
    ++mModelsMadeOnLink;
}

std::function<void(int port)> ModuleConnection::ConnectionWork(std::shared_ptr<Attempt> attempt) {
    // One job on the link, after a search queued before it (or within the search's own): the
    // identification, the model of the type it announced, made and attached there, and the
    // configuration read with it, so that the read follows the identification at once. The
    // engine's announcements reach the connection queued, before the job's end.
    CCmdEngine* engine = &mCmdEngine;
    SettingWriter* writer = &mWriter;
    const SessionState::ConnectionPen pen = mPen;
    std::function<void()> refresh =
        attempt->refreshOnLink ? mRefresh->RefreshWork(attempt->valid) : nullptr;
    return [engine, writer, attempt, pen, refresh, makeModel = mMakeModel](int port) {
        CSerialIF* serial = engine->GetSerialIF();
        serial->OpenSerialPort(port);
        attempt->opened = serial->IsOpen();
        if (attempt->opened) {
            attempt->identified = engine->Identify(QString());
            attempt->failedRead = engine->FailedIdentificationRead();
        }
        // Whatever the attempt found, the model is the engine's type's: the announcements that
        // reach the window meanwhile leave it to this job.
        writer->ReplaceOnLink(makeModel(*engine, engine->GetModuleTypeID()));
        if (!attempt->opened) {
            return;
        }
        if (attempt->identified != CCmdEngine::kSuccess) {
            bool closePort = false;
            ConnectionOutcome(attempt->identified, closePort);
            if (closePort) {
                serial->CloseSerialPort();
            }
            return;
        }
        attempt->completed = engine->CompleteConnection();
        if (attempt->completed == CCmdEngine::kDataConfigDisabled) {
            // Read again only where the module may answer later: with no block described (the
            // catalogue's fault) no read can succeed. Before the refreshes: they read nothing
            // while the blocks are read again.
            attempt->unreadable = engine->UnreadableConfiguration();
            if (attempt->unreadable.isEmpty()) {
                pen.SetRereadingConfig(true);
            }
        }
        // The refresh's reads at once, not after a trip through the window's thread, which
        // is building the panel meanwhile.
        if (refresh) {
            refresh();
            attempt->refreshed = true;
        }
    };
}

void ModuleConnection::ConnectionEnded(const Attempt& attempt) {
    --mModelsMadeOnLink;
    if (!attempt.opened) {
        emit ConnectionSettled(QString(), false, ConnectionFailure(attempt));
        ConnectionDone("No Device", attempt);
    } else if (attempt.identified != CCmdEngine::kSuccess) {
        emit ConnectionSettled(QString(), false, ConnectionFailure(attempt));
        bool closePort = false;
        ConnectionDone(WithFailedRead(ConnectionOutcome(attempt.identified, closePort), attempt),
                       attempt);
    } else {
        ConfigurationRead(attempt);
    }
}

// attempt.unreadable: why no block can be read, when that is known (the catalogue describes
// none).
void ModuleConnection::ConfigurationRead(const Attempt& attempt) {
    const int result = attempt.completed;
    const QString& unreadable = attempt.unreadable;
    // Ended meanwhile by a search or a choice, whose own connection follows: nothing to say.
    if (result == CCmdEngine::kNotConnected) {
        ConnectionDone(QString(), attempt);
        return;
    }
    emit ConnectionSettled(mCmdEngine.IsConnected() ? mCmdEngine.ModuleSnapshot()->GetSerial()
                                                    : QString(),
                           result == CCmdEngine::kSuccess, QString());
    if (result == CCmdEngine::kDataConfigDisabled && mCmdEngine.IsConnected() &&
        mState.RereadingConfig()) {
        StartConfigRereads();
        ConnectionDone(QStringLiteral("Connected to module: ") + tr("reading its settings"),
                       attempt);
        return;
    }
    mPen.SetRereadingConfig(false);
    bool closePort = false;
    QString outcome = ConnectionOutcome(result, closePort);
    // Nothing to read, whatever the module answers: why, said with the outcome each time (the
    // catalogue problem it may be is named once more), and nothing is read again.
    if (result == CCmdEngine::kDataConfigDisabled && !unreadable.isEmpty()) {
        QStringList notes{unreadable};
        for (const QString& problem : mCmdEngine.TakeCatalogueProblems()) {
            if (problem != unreadable) {
                notes << problem;
            }
        }
        outcome += QStringLiteral(" \u2014 ") + notes.join("; ");
    }
    ConnectionDone(outcome, attempt);
}

void ModuleConnection::Disconnect() {
    qCDebug(lcWindow) << "Disconnecting from module";
    mCmdEngine.Disconnect();
    mPen.SetRereadingConfig(false);
    // Panel timers live on the GUI thread; the update chain also disconnects from its own.
    // The slow-boot re-reads start counting again with the next connection.
    RunOnThreadOf(this, [this] {
        mPen.LinkChanged();
        emit ModuleLeaving();
        StopConfigRereads();
        mSlowBootTimer->stop();
        mSlowBootRetries = 0;
    });
}

// The work is handed the link side of the engine in the forms it uses there.
bool ModuleConnection::QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                                     std::function<void()> done) {
    if (!mCmdEngine.IsConnected() || !mState.FreeForQueuedLinkWork()) {
        return false;
    }
    CCmdEngine* engine = &mCmdEngine;
    mCmdEngine.Post([engine, work = std::move(work)] { work(LinkRegisters::Of(*engine)); }, this,
                    std::move(done));
    return true;
}

// result: the attempt's status text (empty: nothing to say); a connection's names the module.
void ModuleConnection::ConnectionDone(const QString& result, const Attempt& attempt) {
    mPen.LinkChanged();
    QString outcome = result;
    if (!mCmdEngine.IsConnected()) {
        // A failed attempt leaves no module behind: the generic panel with no device.
        emit PanelTypeChosen(kNoModuleType);
        mRefresh->UpdateUi();
        // Tried again quietly, as after a loss: a module still booting answers later. The
        // failure stays in the status line until a module is connected or the user chooses.
        if (!mState.UpdateInProgress() && !mClosing) {
            mIdentificationFailed = true;
        }
        KeepSearching();
    } else {
        // Every connection says whom it reached: the update's reconnection, a search the user
        // asked for and the program's own alike.
        const QString connected = QStringLiteral("Connected to module");
        if (outcome.startsWith(connected)) {
            outcome.insert(connected.size(), QLatin1Char(' ') + ConnectedModuleText());
        }
    }
    // The connection is over once its refresh has shown: read in its job, or queued here,
    // before the mark; a chain's reconnection shows what the connection read, and the search
    // after the chain reads the rest. Its status is read once the panel has shown the refresh,
    // which may decide what the read may do (the FPGA gate).
    if (mCmdEngine.IsConnected() && attempt.refreshed) {
        mRefresh->ShowRefresh(mDeck->ShownPanel(), *attempt.valid);
    } else if (mCmdEngine.IsConnected() && attempt.forChain) {
        mRefresh->ShowRefresh(mDeck->ShownPanel(), attempt.completed == CCmdEngine::kSuccess);
    } else if (mCmdEngine.IsConnected()) {
        mRefresh->UpdateUi();
    }
    mCmdEngine.Post([] {}, this, [this] { mPen.SetConnecting(false); });
    // A connection the close cut short has nothing true to say: its reads were stopped, and it
    // names no module ("Connected to module: (Data config disabled)").
    if (outcome.isEmpty() || mClosing) {
        return;
    }
    // Catalogue files that did not load are named once, with the outcome they may explain.
    const QStringList problems = mCmdEngine.TakeCatalogueProblems();
    if (!problems.isEmpty()) {
        outcome += QStringLiteral(" \u2014 ") + problems.join("; ");
    }
    SayAfterSearchList(outcome);
}

// While the whole list of the search that connected ahead is still to come, the text is held
// until that list has said what the search found.
void ModuleConnection::SayAfterSearchList(const QString& text) {
    // The search has left the link, its whole list is still to come.
    if (mDiscoverThread.ListPending() && !mDiscoverThread.isRunning()) {
        mHeldOutcome = text;
        return;
    }
    emit Say(text);
}

QString ModuleConnection::ConnectedModuleText() const {
    const auto description = mCmdEngine.ModuleSnapshot();
    const CModuleType& module = *description;
    const QString name = module.GetModuleName();
    const QString serial = module.GetSerial();
    // The model as its panel names it (the ZUN answers with the TYV's type).
    return tr("%1 \"%2\" (serial number %3)")
        .arg(mDeck->PanelName(module.GetModuleTypeID()), name.isEmpty() ? tr("untitled") : name,
             serial.isEmpty() ? tr("unknown") : serial);
}

namespace {

// The identification's read that failed, in words; empty for none.
QString FailedReadText(int failedRead) {
    switch (failedRead) {
    case CCmdEngine::kSerialNumberRead:
        return ModuleConnection::tr("reading the serial number failed");
    case CCmdEngine::kReleaseVersionRead:
        return ModuleConnection::tr("reading the release version failed");
    case CCmdEngine::kBoardAssemblyRead:
        return ModuleConnection::tr("reading the board assembly failed");
    case CCmdEngine::kModuleTypeRead:
        return ModuleConnection::tr("reading the module type failed");
    default:
        return QString();
    }
}

// The identification's read that answered only after its read window, in words; the protocol
// version's (none named) in the engine's words for its result.
QString LateReadText(int failedRead) {
    switch (failedRead) {
    case CCmdEngine::kModuleInformationRead:
        return ModuleConnection::tr("Module information answered too late (after more than 0.5 s)");
    case CCmdEngine::kSerialNumberRead:
        return ModuleConnection::tr("Serial number answered too late (after more than 0.5 s)");
    case CCmdEngine::kReleaseVersionRead:
        return ModuleConnection::tr("Release version answered too late (after more than 0.5 s)");
    case CCmdEngine::kBoardAssemblyRead:
        return ModuleConnection::tr("Board assembly answered too late (after more than 0.5 s)");
    case CCmdEngine::kModuleTypeRead:
        return ModuleConnection::tr("Module type answered too late (after more than 0.5 s)");
    default:
        return ModuleConnection::GetEngineErrorString(CCmdEngine::kAnsweredTooLate);
    }
}

} // namespace

// A failed identification's text with the read that failed, when the text names none.
QString ModuleConnection::WithFailedRead(const QString& outcome, const Attempt& attempt) {
    if (attempt.identified == CCmdEngine::kAnsweredTooLate) {
        return "Connection to module failed: (" + LateReadText(attempt.failedRead) + ")";
    }
    const QString read = FailedReadText(attempt.failedRead);
    if (outcome != QStringLiteral("Unknown connection error") || read.isEmpty()) {
        return outcome;
    }
    return outcome + " (" + read + ")";
}

QString ModuleConnection::ConnectionFailure(const Attempt& attempt) {
    if (!attempt.opened) {
        return tr("opening its port failed");
    }
    if (attempt.identified == CCmdEngine::kAnsweredTooLate) {
        return LateReadText(attempt.failedRead);
    }
    const QString read = FailedReadText(attempt.failedRead);
    return read.isEmpty() ? GetEngineErrorString(attempt.identified) : read;
}

QString ModuleConnection::ConnectionOutcome(int result, bool& closePort) {
    closePort = false;
    switch (result) {
    case 0:
        return "Connected to module";
    case -4:
    case -8:
    case -9:
        return "Connected to module: (" + GetEngineErrorString(result) + ")";
    // -3, -5 (type above the catalogue's) and -6 (no module information) leave no usable
    // module behind: failures like the others here. A failed identification read gives its
    // exchange's own code (-10, -11, -13 or -68), which is no identified module either.
    case -1:
    case -2:
    case -3:
    case -5:
    case -6:
    case -7:
    case -21:
    case -23:
    case -29:
        closePort = true;
        return "Connection to module failed: (" + GetEngineErrorString(result) + ")";
    default:
        // A result not known here is no identified module either.
        closePort = true;
        return "Unknown connection error";
    }
}

QString ModuleConnection::GetEngineErrorString(int code) {
    switch (code) {
    case 0:
        return tr("Ok");
    case -1:
        return tr("Unknown device");
    case -2:
        return tr("Protocol mismatch");
    case -3:
        return tr("Bad read of Module Type ID");
    case -4:
        return tr("No Module Type");
    case -5:
        return tr("Bad Module Type");
    case -6:
        return tr("No module information");
    case -7:
        return tr("Not connected");
    case -8:
        return tr("Bad FPGA version");
    case -9:
        return tr("Data config disabled");
    case -21:
        return tr("Type Support Not Installed");
    case -23:
        return tr("Wrong module");
    case -29:
        return tr("Answered too late (after more than 0.5 s)");
    default:
        return tr("Unknown error code");
    }
}

// ---------------------------------------------------------------------------------------------
// The engine's announcements

void ModuleConnection::NewConnection() {
    mPen.LinkChanged();
    EndConnectionLoss();
    emit PanelTypeChosen(mCmdEngine.GetModuleTypeID());
    // The serial number the connection has just read, from the published description.
    const QString serial = mCmdEngine.ModuleSnapshot()->GetSerial();
    if (serial != mState.LastConnectedSerialNumber()) {
        emit ModuleChanged();
    }
    mPen.SetLastConnectedSerialNumber(serial);
    // A connection under way shows its refresh when it ends (ConnectionDone): one read, not two.
    if (!mState.IsConnecting()) {
        mRefresh->UpdateUi();
    }
}

// A connection's job makes the type's model on the link itself.
void ModuleConnection::ChangeModuleType() {
    // No chain step reads the type or the release while they change: held until the step has
    // ended. The update's reconnection is the connection's own.
    if (mState.ChainState() == SessionState::Chain::kRunning && !mState.Reconnecting()) {
        mTypeChangeHeld = true;
        return;
    }
    mTypeChangeHeld = false;
    emit ModuleLeaving();
    // A connection's job makes the type's model on the link itself, and shows it when it ends.
    if (mModelsMadeOnLink == 0) {
        ReplaceConfigBlock(mMakeModel(mCmdEngine, mCmdEngine.GetModuleTypeID()));
    }
    ChangeReleaseAssembly();
}

void ModuleConnection::ReleaseTypeChange() {
    if (mTypeChangeHeld) {
        ChangeModuleType();
    }
}

void ModuleConnection::ChangeReleaseAssembly() {
    const ModuleTypeID type = mCmdEngine.GetModuleTypeID();
    mCmdEngine.LoadAssemblyDefinitions(type, mReleases);
    emit ReleaseChosen(type,
                       mReleases.GetAssembly(CVersion::GetNullVersion(),
                                             mCmdEngine.ModuleSnapshot()->GetBoardAssembly()));
}

void ModuleConnection::ReplaceConfigBlock(SettingWriter::Owned model) {
    mWriter.Replace(std::move(model));
}

void ModuleConnection::DeviceAdded() {
    if (mState.UpdateInProgress() && !mState.Reconnecting()) {
        return;
    }
    // Give the new device's serial interface time to appear; the window stays live meanwhile.
    QTimer::singleShot(kUsbSettleMs, this, [this] {
        if (!mState.UpdateInProgress() || mState.Reconnecting()) {
            DiscoverModules();
        }
    });
}

void ModuleConnection::DeviceRemoved() {
    if (mState.UpdateInProgress()) {
        return;
    }
    emit ModuleUnplugged();
    DiscoverModules();
}

// ---------------------------------------------------------------------------------------------
// Slow boot and configuration re-reads

// A module that has just booted reports versions that match no release yet: read again a
// second later, at most kSlowBootRereads times per connection.
void ModuleConnection::ScheduleSlowBootReread() {
    if (!mSlowBootTimer->isActive() && mSlowBootRetries < kSlowBootRereads) {
        mSlowBootTimer->start(1000);
        ++mSlowBootRetries;
    }
}

void ModuleConnection::FixSlowBootDeviceVersion() {
    if (!mState.EngineBusy()) {
        ReloadDevice();
    }
}

void ModuleConnection::ReloadDevice() {
    // The versions, then the refresh's reads, on the link; the GUI waits for none of them. The
    // panel shows them when they are in, and its status is read as a poll is.
    CCmdEngine* engine = &mCmdEngine;
    mRefresh->Reload([engine] { engine->checkFPGAReleaseVersion(); });
}

// Read again once a second, up to kConfigRereads times, while the connection lasts (a
// converter still booting answers later).
void ModuleConnection::StartConfigRereads() {
    ++mConfigRereadRun;
    mConfigRereads = 0;
    mConfigRereadTimer->start();
}

void ModuleConnection::StopConfigRereads() {
    ++mConfigRereadRun;
    mPen.SetRereadingConfig(false);
    mConfigRereadTimer->stop();
}

void ModuleConnection::RereadConfiguration() {
    if (mClosing || !mState.RereadingConfig() || !mCmdEngine.IsConnected()) {
        return;
    }
    // A chain owns the link and reads the blocks itself: asked again a second later.
    if (mState.EngineBusy()) {
        mConfigRereadTimer->start();
        return;
    }
    ++mConfigRereads;
    Panel& panel = mDeck->ShownPanel();
    CCmdEngine* engine = &mCmdEngine;
    auto read = std::make_shared<bool>(false);
    const SessionState* state = &mState;
    const SessionState::ConnectionPen pen = mPen;
    mWriter.Post(
        [engine, read, state, pen](CConfigBlockIF*) {
            // The connection ended meanwhile: nothing more is read.
            if (!engine->IsConnected() || !state->RereadingConfig()) {
                return;
            }
            *read = engine->GetConfigData() == CCmdEngine::kSuccess;
            if (*read) {
                pen.SetRereadingConfig(false);
                engine->UpdateModuleName();
            }
        },
        [this, &panel, run = mConfigRereadRun, read] { ConfigRereadEnded(panel, run, *read); });
}

// Shown when the re-read read the blocks, else the next one armed or the failure said.
void ModuleConnection::ConfigRereadEnded(Panel& panel, unsigned long long run, bool read) {
    if (run != mConfigRereadRun || !mCmdEngine.IsConnected()) {
        return;
    }
    if (read) {
        emit Say(QStringLiteral("Connected to module ") + ConnectedModuleText());
        mRefresh->ShowRefresh(panel, true);
        return;
    }
    if (!mState.RereadingConfig()) {
        return;
    }
    if (mConfigRereads < kConfigRereads) {
        mConfigRereadTimer->start();
        return;
    }
    mPen.SetRereadingConfig(false);
    emit Say(QStringLiteral("Connected to module ") + ConnectedModuleText() +
             QStringLiteral(": (") + GetEngineErrorString(CCmdEngine::kDataConfigDisabled) +
             QStringLiteral(") \u2014 ") +
             tr("its settings could not be read; choose Refresh to try again"));
}

// ---------------------------------------------------------------------------------------------
// Loss and the quiet searches

// After failed exchanges in a row: disconnected, the generic panel with no device, the loss
// said, and the devices probed quietly for a while (KeepSearching).
void ModuleConnection::ConnectionLost() {
    Disconnect();
    // Nothing of the lost module stays on show beside "No Device": neither its entry in the
    // selector nor its update message.
    mLostPort = mSelector->currentIndex() >= 0 ? mSelector->currentData().toInt() : 0;
    mSelector->clear();
    emit ModuleChanged();
    emit PanelTypeChosen(kNoModuleType);
    mRefresh->UpdateUi();
    emit Say(tr("Connection to the converter lost"));
    mConnectionLost = true;
    KeepSearching();
}

void ModuleConnection::KeepSearching() {
    if (mClosing) {
        return;
    }
    const qint64 now = mClock();
    // Whatever left nothing connected (a loss, nothing found, a failed identification, a failed
    // update or LUT transfer, whose closing search ends here): the devices are asked again for
    // a while. A quiet search's own outcome leaves their windows to run their course.
    if (!mRetrying) {
        mQuietProbes.WakeAll(now);
    }
    ArmQuietSearch(now);
}

// At the next device due, not sooner than atLeast ms; stopped when none will be.
void ModuleConnection::ArmQuietSearch(qint64 now, qint64 atLeast) {
    const qint64 next = mQuietProbes.NextDue(now);
    if (mClosing || next < 0) {
        mLostSearchTimer->stop();
        return;
    }
    // No device is due later than a slow step after it was last asked.
    mLostSearchTimer->start(int(std::min(std::max(next, atLeast), QuietProbes::kSlowMs)));
}

// While no converter is connected: asks the devices due a quiet probe, if any, and arms the
// timer for the next one.
void ModuleConnection::SearchLostModule() {
    if (mClosing || mCmdEngine.IsConnected()) {
        return;
    }
    const qint64 now = mClock();
    // A search, a connection or a chain holds the link: looked at again a little later.
    if (!mState.FreeForPanelWork()) {
        ArmQuietSearch(now, QuietProbes::kFastMs);
        return;
    }
    const QSet<QString> due = mQuietProbes.TakeDue(now);
    if (due.isEmpty()) {
        ArmQuietSearch(now);
        return;
    }
    // A quiet search of the devices due, and of any that appeared since the last listing: the
    // status line keeps what it says (nothing found, the loss, how the last attempt failed)
    // until a module answers; its list connects it as any search's does, and its end arms the
    // next one (KeepSearching).
    mRetryAsks = [due, listed = mQuietProbes.Listed()](const QString& device) {
        return due.contains(device) || !listed.contains(device);
    };
    mQuietSearch = true;
    DiscoverModules();
}

void ModuleConnection::EndConnectionLoss() {
    mConnectionLost = false;
    mLostPort = 0;
    mIdentificationFailed = false;
    mQuietProbes.Rest();
    mLostSearchTimer->stop();
}

// ---------------------------------------------------------------------------------------------
// The reconnection hand-over

bool ModuleConnection::BeginReconnect() {
    {
        QMutexLocker lock(&mReconnectMutex);
        if (mReconnectState != ReconnectState::Idle) {
            return false;
        }
        mReconnectState = ReconnectState::Waiting;
        mReconnectOther.clear();
    }
    return true;
}

void ModuleConnection::LendEngineForReconnection() {
    RunOnThreadOf(this, [this] { mPen.SetReconnecting(true); });
}

bool ModuleConnection::WaitForReconnection(int ms) {
    QMutexLocker lock(&mReconnectMutex);
    // A closing window waits for no module.
    if (mReconnectState != ReconnectState::Accepted && !mClosing) {
        mReconnectChanged.wait(&mReconnectMutex, static_cast<unsigned long>(ms));
    }
    return mReconnectState == ReconnectState::Accepted;
}

void ModuleConnection::RequestReconnectDiscovery() {
    RunOnThreadOf(this, [this] {
        if (!mState.Reconnecting()) {
            return;
        }
        // The last round's search has found a module and is connecting to it: a new search
        // would disconnect it half made. The connection's end judges it.
        if (mState.IsConnecting()) {
            return;
        }
        // The search prefers the module being updated over whatever else answers, as every
        // search does while the reconnection waits (SessionState::PreferredSerialNumber).
        DiscoverModules();
    });
}

int ModuleConnection::EndReconnect(QString* seen) {
    bool accepted = false;
    QString serial;
    {
        QMutexLocker lock(&mReconnectMutex);
        accepted = mReconnectState == ReconnectState::Accepted;
        serial = mReconnectOther;
        mReconnectState = ReconnectState::Idle;
    }
    RunOnThreadOf(this, [this] { mPen.SetReconnecting(false); });
    if (accepted) {
        return 0;
    }
    if (seen != nullptr) {
        *seen = serial;
    }
    return serial.isEmpty() ? CCmdEngine::kNotConnected : CCmdEngine::kWrongModule;
}

void ModuleConnection::UpdateEnded(bool failed) {
    mQuietSearch = failed;
    mPen.SetReconnecting(false);
}

// The connection after a rediscovery of the reconnect step has settled.
void ModuleConnection::ReconnectionSettled() {
    if (!mState.Reconnecting() || !mCmdEngine.IsConnected()) {
        return;
    }
    // The search that led here ran on the link before this connection; it is over.
    QMutexLocker lock(&mReconnectMutex);
    if (mReconnectState != ReconnectState::Waiting) {
        return;
    }
    if (mState.LastConnectedSerialNumber() != mState.UpdateSerialNumber()) {
        // Another module: nothing is written to it; wait for ours.
        mReconnectOther = mState.LastConnectedSerialNumber();
        return;
    }
    mReconnectState = ReconnectState::Accepted;
    // From here the engine belongs to the chain again.
    mPen.SetReconnecting(false);
    mReconnectChanged.wakeAll();
}

// ---------------------------------------------------------------------------------------------
