// Discovery of converters, the device selector, connection and the engine's announcements.
#include "mainwindow.h"

#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "panel.h"
#include "panel_registry.h"
#include "run_mode.h"
#include "serial_if.h"
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "version.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A new USB device's serial interface appears a moment after its arrival notice.
constexpr int kUsbSettleMs = 1000;
// Re-reads of a configuration the connection could not read, one a second.
constexpr int kConfigRereads = 14;

} // namespace

bool MainWindow::Refresh() {
    DiscoverModules();
    return true;
}

void MainWindow::DiscoverModules() {
    // The update chain rediscovers from its own thread; the search is started from the GUI.
    if (!OnGuiThread()) {
        RunOnGuiThread([this] { DiscoverModules(); });
        return;
    }
    const bool quiet = std::exchange(mQuietSearch, false);
    if (mDiscoverThread.isRunning()) {
        // A search asked for while a quiet one runs follows it: the quiet searches run every
        // few seconds while no converter is connected, and would otherwise refuse most asks.
        if (mQuietSearchRunning && !quiet) {
            mSearchAfterQuiet = true;
            return;
        }
        PostAppStatusMessage(tr("Cannot discover while currently connected!"));
        return;
    }
    if (mCmdEngine == nullptr || mClosing) {
        return;
    }
    // A thread chain owns the engine; only the update's reconnect step lends it for this.
    if (EngineBusy() && !mReconnecting) {
        PostAppStatusMessage(tr("Cannot look for devices while a transfer is in progress"));
        return;
    }
    Disconnect();
    mDiscoverThread.SetQuiet(quiet);
    mDiscoverThread.SetPreferredSerial(mLastConnectedSerialNumber);
    mQuietSearchRunning = quiet;
    mDiscoverThread.start();
}

void MainWindow::DiscoverModuleComplete() {
    mQuietSearchRunning = false;
    show();
    // The search asked for while a quiet one ran.
    if (std::exchange(mSearchAfterQuiet, false)) {
        DiscoverModules();
    }
}

void MainWindow::PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials) {
    auto* selector = mMainWindowUi->mGlobalDeviceComboBox;
    // A search follows this quiet one at once: its list connects.
    if (mSearchAfterQuiet) {
        return;
    }
    const int rememberedPort =
        selector->currentIndex() >= 0 ? selector->currentData().toInt() : mLostPort;
    selector->clear();

    const int count = std::min(names.size(), ports.size());
    int choice = count == 0 ? -1 : 0;
    for (int i = 0; i < count; ++i) {
        if (ports[i] == rememberedPort) {
            choice = i;
        }
        selector->addItem(names[i], ports[i]);
    }
    if (count > 0) {
        const int last = serials.indexOf(mLastConnectedSerialNumber);
        if (last >= 0 && last < count) {
            choice = last;
        }
    }
    selector->setCurrentIndex(choice);
    // The converter connected last was posted ahead of this list and connected since: the list
    // completes the selector and leaves the connection alone.
    const int ahead = mDiscoverThread.ConnectedAhead();
    if (ahead >= 0 && ports.value(choice, -1) == ahead && (mConnecting || IsConnected())) {
        return;
    }
    SelectDevice(choice);
}

void MainWindow::MainWindowDeviceSelect(int index) {
    // A queued or running chain owns the link; the selector is disabled meanwhile.
    if (EngineBusy()) {
        return;
    }
    // The search is probing the ports through the engine; its list replaces the selector's
    // entries and connects by itself when it ends.
    if (mDiscoverThread.isRunning()) {
        PostAppStatusMessage(tr("Searching for devices; choose again when the search is over"));
        return;
    }
    // The user's choice ends the quiet searches; should it fail, they start again.
    EndConnectionLoss();
    SelectDevice(index);
}

void MainWindow::SelectDevice(int index) {
    Disconnect();
    if (index < 0) {
        SelectDeviceUi(kNoModuleType);
        // Nothing answered: looked for again quietly until a converter is connected.
        KeepSearching();
    } else {
        Connect(mMainWindowUi->mGlobalDeviceComboBox->itemData(index).toInt());
    }
    UpdateUi();
}

void MainWindow::Connect(int port) {
    if (mClosing) {
        return;
    }
    // On the link, after a search queued before it; the engine's announcements reach the
    // window queued, before the attempt's end.
    mConnecting = true;
    CCmdEngine* engine = mCmdEngine;
    auto identified = std::make_shared<int>(CCmdEngine::kNotConnected);
    auto opened = std::make_shared<bool>(false);
    auto failedRead = std::make_shared<int>(CCmdEngine::kNoFailedRead);
    // The identification announces the type, whose model replaces the old one after it.
    mWriter->Post(
        [engine, port, identified, opened, failedRead](CConfigBlockIF*) {
            CSerialIF* serial = engine->GetSerialIF();
            serial->OpenSerialPort(port);
            *opened = serial->IsOpen();
            if (!*opened) {
                return;
            }
            *identified = engine->Identify(QString());
            *failedRead = engine->FailedIdentificationRead();
            bool closePort = false;
            ConnectionOutcome(*identified, closePort);
            if (closePort) {
                serial->CloseSerialPort();
            }
        },
        [this, identified, opened, failedRead] {
            if (!*opened) {
                ConnectionDone("No Device");
            } else if (*identified != CCmdEngine::kSuccess) {
                bool closePort = false;
                ConnectionDone(
                    WithFailedRead(ConnectionOutcome(*identified, closePort), *failedRead));
            } else {
                ReadConnectionConfiguration();
            }
        });
}

void MainWindow::ReadConnectionConfiguration() {
    // The type's announcement reached the window before the identification's end, and the
    // attach of its model went to the link then: the blocks are read with it attached, as a
    // connection on one thread reads them after the announcement's handler.
    CCmdEngine* engine = mCmdEngine;
    auto result = std::make_shared<int>(CCmdEngine::kNotConnected);
    std::atomic<bool>* rereading = &mRereadingConfig;
    mWriter->Post(
        [engine, result, rereading](CConfigBlockIF*) {
            *result = engine->CompleteConnection();
            // Before the refreshes the connection queues after it: they read nothing while
            // the blocks are read again.
            if (*result == CCmdEngine::kDataConfigDisabled) {
                *rereading = true;
            }
        },
        [this, result] {
            // Ended meanwhile by a search or a choice, whose own connection follows: nothing
            // to say.
            if (*result == CCmdEngine::kNotConnected) {
                ConnectionDone(QString());
                return;
            }
            if (*result == CCmdEngine::kDataConfigDisabled && mCmdEngine->IsConnected() &&
                mRereadingConfig) {
                StartConfigRereads();
                ConnectionDone(QStringLiteral("Connected to module: ") +
                               tr("reading its settings"));
                return;
            }
            mRereadingConfig = false;
            bool closePort = false;
            ConnectionDone(ConnectionOutcome(*result, closePort));
        });
}

void MainWindow::StartConfigRereads() {
    ++mConfigRereadRun;
    mConfigRereads = 0;
    mConfigRereadTimer->start();
}

void MainWindow::StopConfigRereads() {
    ++mConfigRereadRun;
    mRereadingConfig = false;
    if (mConfigRereadTimer != nullptr) {
        mConfigRereadTimer->stop();
    }
}

void MainWindow::RereadConfiguration() {
    if (mCmdEngine == nullptr || mClosing || !mRereadingConfig || !IsConnected()) {
        return;
    }
    // A chain owns the link and reads the blocks itself: asked again a second later.
    if (EngineBusy()) {
        mConfigRereadTimer->start();
        return;
    }
    ++mConfigRereads;
    Panel& panel = PanelFor(mCurrentDeviceUi);
    CCmdEngine* engine = mCmdEngine;
    auto read = std::make_shared<bool>(false);
    std::atomic<bool>* rereading = &mRereadingConfig;
    mWriter->Post(
        [engine, read, rereading](CConfigBlockIF*) {
            // The connection ended meanwhile: nothing more is read.
            if (!engine->IsConnected() || !*rereading) {
                return;
            }
            *read = engine->GetConfigData() == CCmdEngine::kSuccess;
            if (*read) {
                *rereading = false;
                engine->UpdateModuleName();
            }
        },
        [this, &panel, run = mConfigRereadRun, read] { ConfigRereadEnded(panel, run, *read); });
}

void MainWindow::ConfigRereadEnded(Panel& panel, unsigned long long run, bool read) {
    if (run != mConfigRereadRun || !IsConnected()) {
        return;
    }
    if (read) {
        PostAppStatusMessage(QStringLiteral("Connected to module ") + ConnectedModuleText());
        ShowRefresh(panel, true);
        return;
    }
    if (!mRereadingConfig) {
        return;
    }
    if (mConfigRereads < kConfigRereads) {
        mConfigRereadTimer->start();
        return;
    }
    mRereadingConfig = false;
    PostAppStatusMessage(
        QStringLiteral("Connected to module ") + ConnectedModuleText() + QStringLiteral(": (") +
        GetEngineErrorString(CCmdEngine::kDataConfigDisabled) + QStringLiteral(") \u2014 ") +
        tr("its settings could not be read; choose Refresh to try again"));
}

void MainWindow::ConnectionDone(const QString& result) {
    QString outcome = result;
    if (!mCmdEngine->IsConnected()) {
        // A failed attempt leaves no module behind: the generic panel with no device.
        SelectDeviceUi(kNoModuleType);
        UpdateUi();
        // Tried again quietly, as after a loss: a module still booting answers later. The
        // failure stays in the status line until a module is connected or the user chooses.
        if (!mUpdateInProgress && !mClosing) {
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
    // The connection is over once its refresh has shown: queued here, before the mark.
    if (mCmdEngine->IsConnected()) {
        UpdateUi();
    }
    mCmdEngine->Post([] {}, this, [this] { mConnecting = false; });
    if (outcome.isEmpty()) {
        return;
    }
    // Catalogue files that did not load are named once, with the outcome they may explain.
    const QStringList problems = mCmdEngine->TakeCatalogueProblems();
    if (!problems.isEmpty()) {
        outcome += QStringLiteral(" \u2014 ") + problems.join("; ");
    }
    PostAppStatusMessage(outcome);
}

QString MainWindow::ConnectedModuleText() const {
    const auto description = mCmdEngine->ModuleSnapshot();
    const CModuleType& module = *description;
    const QString name = module.GetModuleName();
    const QString serial = module.GetSerial();
    return tr("%1 \"%2\" (serial number %3)")
        .arg(CModuleType::GetModuleTypeIDName(module.GetModuleTypeID()),
             name.isEmpty() ? tr("untitled") : name, serial.isEmpty() ? tr("unknown") : serial);
}

QString MainWindow::WithFailedRead(const QString& outcome, int failedRead) {
    if (outcome != QStringLiteral("Unknown connection error")) {
        return outcome;
    }
    switch (failedRead) {
    case CCmdEngine::kSerialNumberRead:
        return outcome + " (" + tr("reading the serial number failed") + ")";
    case CCmdEngine::kReleaseVersionRead:
        return outcome + " (" + tr("reading the release version failed") + ")";
    case CCmdEngine::kBoardAssemblyRead:
        return outcome + " (" + tr("reading the board assembly failed") + ")";
    case CCmdEngine::kModuleTypeRead:
        return outcome + " (" + tr("reading the module type failed") + ")";
    default:
        return outcome;
    }
}

QString MainWindow::ConnectionOutcome(int result, bool& closePort) {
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
        closePort = true;
        return "Connection to module failed: (" + GetEngineErrorString(result) + ")";
    default:
        // A result not known here is no identified module either.
        closePort = true;
        return "Unknown connection error";
    }
}

QString MainWindow::GetEngineErrorString(int code) {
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
    default:
        return tr("Unknown error code");
    }
}

void MainWindow::ReplaceConfigBlock(SettingWriter::Owned model) {
    mWriter->Replace(std::move(model));
}

void MainWindow::ChangeModuleType() {
    if (mCmdEngine == nullptr || HoldTypeChange()) {
        return;
    }
    StopPanelTimers();
    mStatus->Forget();
    const PanelRow& row = PanelRegistry::Row(mCmdEngine->GetModuleTypeID());
    ReplaceConfigBlock(row.createModel != nullptr ? row.createModel(*mCmdEngine)
                                                  : SettingWriter::Owned{});
    ChangeReleaseAssembly();
}

void MainWindow::ChangeReleaseAssembly() {
    const ModuleTypeID type = mCmdEngine->GetModuleTypeID();
    mUpdate.mConfigHeaderType = type;
    mCmdEngine->LoadAssemblyDefinitions(type, *mAssemblies);
    mAssembly = mAssemblies->GetAssembly(CVersion::GetNullVersion(),
                                         mCmdEngine->ModuleSnapshot()->GetBoardAssembly());
}

void MainWindow::NewConnection() {
    if (mCmdEngine == nullptr) {
        return;
    }
    EndConnectionLoss();
    SelectDeviceUi(mCmdEngine->GetModuleTypeID());
    // The serial number the connection has just read, from the published description.
    const QString serial = mCmdEngine->ModuleSnapshot()->GetSerial();
    if (serial != mLastConnectedSerialNumber) {
        PostUpdateProgressMessage(QString(), 0);
    }
    mLastConnectedSerialNumber = serial;
    // A connection under way shows its refresh when it ends (ConnectionDone): one read, not two.
    if (!mConnecting) {
        UpdateUi();
    }
}

void MainWindow::DeviceAdded() {
    if (mCmdEngine == nullptr || (mUpdateInProgress && !mReconnecting)) {
        return;
    }
    // Give the new device's serial interface time to appear; the window stays live meanwhile.
    QTimer::singleShot(kUsbSettleMs, this, [this] {
        if (!mUpdateInProgress || mReconnecting) {
            DiscoverModules();
        }
    });
}

void MainWindow::DeviceRemoved() {
    if (mCmdEngine == nullptr || mUpdateInProgress) {
        return;
    }
    TerminateUi();
    DiscoverModules();
}

void MainWindow::StatusTimer() {
    mStatus->Tick();
}

bool MainWindow::StatusPolling() const {
    return mStatus != nullptr && mStatus->Polling();
}

void MainWindow::ConnectionLost() {
    Disconnect();
    // Nothing of the lost module stays on show beside "No Device": neither its entry in the
    // selector nor its update message.
    auto* selector = mMainWindowUi->mGlobalDeviceComboBox;
    mLostPort = selector->currentIndex() >= 0 ? selector->currentData().toInt() : 0;
    selector->clear();
    PostUpdateProgressMessage(QString(), 0);
    SelectDeviceUi(kNoModuleType);
    UpdateUi();
    PostAppStatusMessage(tr("Connection to the converter lost"));
    mConnectionLost = true;
    KeepSearching();
}

void MainWindow::KeepSearching() {
    if (mLostSearchTimer != nullptr && !mClosing && !mLostSearchTimer->isActive()) {
        mLostSearchTimer->start();
    }
}

void MainWindow::SearchLostModule() {
    // Whatever ended the last connection (nothing found, a loss, a failed identification, a
    // failed update or LUT transfer): while none is connected and no chain owns the link.
    if (mCmdEngine == nullptr || mClosing || mCmdEngine->IsConnected() || IsDiscovering() ||
        EngineBusy()) {
        return;
    }
    // A quiet search: the status line keeps what it says (nothing found, the loss, how the last
    // attempt failed) until a module answers; its list connects it as any search's does.
    mQuietSearch = true;
    DiscoverModules();
}

void MainWindow::EndConnectionLoss() {
    mConnectionLost = false;
    mLostPort = 0;
    mIdentificationFailed = false;
    if (mLostSearchTimer != nullptr) {
        mLostSearchTimer->stop();
    }
}

void MainWindow::DiscoverModules_Polling() {}

void MainWindow::FixSlowBootDeviceVersion() {
    if (!EngineBusy()) {
        ReloadDevice();
    }
}

void MainWindow::ReloadDevice() {
    // The versions, then the refresh's reads, on the link; the GUI waits for none of them. The
    // panel shows them when they are in, and its status is read as a poll is.
    Panel& panel = PanelFor(mCurrentDeviceUi);
    CCmdEngine* engine = mCmdEngine;
    auto valid = std::make_shared<bool>(false);
    const std::function<void()> refresh = RefreshWork(valid);
    mWriter->Post(
        [engine, refresh](CConfigBlockIF*) {
            engine->checkFPGAReleaseVersion();
            refresh();
        },
        [this, &panel, valid] { ShowWhenWritten(panel, *valid); });
}
