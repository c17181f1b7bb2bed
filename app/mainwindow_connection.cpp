// Discovery of converters, the device selector, connection and the engine's announcements.
#include "mainwindow.h"

#include "assemblies.h"
#include "assembly.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "panel_registry.h"
#include "serial_if.h"
#include "ui_MainWindowUi.h"
#include "version.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// A new USB device's serial interface appears a moment after its arrival notice.
constexpr int kUsbSettleMs = 1000;
// Failed exchanges in a row after which the connection counts as lost.
constexpr int kLostAfterFailures = 3;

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
    if (mDiscoverThread.isRunning()) {
        PostAppStatusMessage(tr("Cannot discover while currently connected!"));
        return;
    }
    if (mCmdEngine == nullptr) {
        return;
    }
    // A thread chain owns the engine; only the update's reconnect step lends it for this.
    if (EngineBusy() && !mReconnecting) {
        PostAppStatusMessage(tr("Cannot look for devices while a transfer is in progress"));
        return;
    }
    Disconnect();
    mDiscoverThread.SetQuiet(mQuietSearch);
    mQuietSearch = false;
    mDiscoverThread.start(QThread::InheritPriority);
}

void MainWindow::DiscoverModuleComplete() {
    show();
}

void MainWindow::PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials) {
    auto* selector = mMainWindowUi->mGlobalDeviceComboBox;
    const int rememberedPort = selector->currentIndex() >= 0 ? selector->currentData().toInt() : 0;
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
    SelectDevice(index);
}

void MainWindow::SelectDevice(int index) {
    Disconnect();
    if (index < 0) {
        SelectDeviceUi(kNoModuleType);
    } else {
        Connect(mMainWindowUi->mGlobalDeviceComboBox->itemData(index).toInt());
    }
    UpdateUi();
}

void MainWindow::Connect(int port) {
    while (mDiscoverThread.isRunning() && !mUpdateInProgress) {
        mDiscoverThread.wait(10);
        QCoreApplication::processEvents();
    }
    CSerialIF* serial = mCmdEngine->GetSerialIF();
    serial->OpenSerialPort(port);
    QString outcome;
    if (!serial->IsOpen()) {
        outcome = "No Device";
    } else {
        bool closePort = false;
        outcome = ConnectionOutcome(mCmdEngine->Connect(QString()), closePort);
        if (closePort) {
            serial->CloseSerialPort();
        }
    }
    // A failed attempt leaves no module behind: the generic panel with no device.
    if (!mCmdEngine->IsConnected()) {
        SelectDeviceUi(kNoModuleType);
    }
    // Catalogue files that did not load are named once, with the outcome they may explain.
    const QStringList problems = mCmdEngine->TakeCatalogueProblems();
    if (!problems.isEmpty()) {
        outcome += QStringLiteral(" \u2014 ") + problems.join("; ");
    }
    PostAppStatusMessage(outcome);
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
    // -3 (the type read failed), -5 (type above the catalogue's) and -6 (no module
    // information) leave no usable module behind: failures like the others here.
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

void MainWindow::ReplaceConfigBlock(std::unique_ptr<CConfigBlockIF> model) {
    if (mConfigBlock != nullptr) {
        // The module description must not keep a pointer to a deleted model.
        mCmdEngine->GetModuleType()->DetachConfigBlocks();
        mConfigBlock.reset();
    }
    mConfigBlock = std::move(model);
    if (mConfigBlock != nullptr) {
        mCmdEngine->AddConfigBlock(*mConfigBlock);
    }
}

void MainWindow::ChangeModuleType() {
    if (mCmdEngine == nullptr || HoldTypeChange()) {
        return;
    }
    StopPanelTimers();
    mRegisterImageValid = false;
    ReplaceConfigBlock(nullptr);
    const PanelRow& row = PanelRegistry::Row(mCmdEngine->GetModuleTypeID());
    if (row.createModel != nullptr) {
        ReplaceConfigBlock(row.createModel(*mCmdEngine));
    }
    ChangeReleaseAssembly();
}

void MainWindow::ChangeReleaseAssembly() {
    const ModuleTypeID type = mCmdEngine->GetModuleTypeID();
    mConfigHeaderType = type;
    mCmdEngine->LoadAssemblyDefinitions(type, *mAssemblies);
    mAssembly = mAssemblies->GetAssembly(CVersion::GetNullVersion(),
                                         mCmdEngine->GetModuleType()->GetBoardAssembly());
}

void MainWindow::NewConnection() {
    if (mCmdEngine == nullptr) {
        return;
    }
    EndConnectionLoss();
    SelectDeviceUi(mCmdEngine->GetModuleTypeID());
    QString serial;
    mCmdEngine->GetSerialID(serial);
    if (serial != mLastConnectedSerialNumber) {
        PostUpdateProgressMessage(QString(), 0);
    }
    mLastConnectedSerialNumber = serial;
    UpdateUi();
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
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected() || mDiscoverThread.isRunning()) {
        return;
    }
    const unsigned long long exchanges = mCmdEngine->ExchangeCount();
    UpdateStatusUi();
    // A chain owns the link and judges its own failures.
    if (EngineBusy()) {
        return;
    }
    // A panel that reads no status still learns whether the module answers.
    if (mCmdEngine->ExchangeCount() == exchanges) {
        mCmdEngine->CheckModule();
    }
    if (mCmdEngine->FailedExchangeRun() >= kLostAfterFailures) {
        ConnectionLost();
    }
}

void MainWindow::ConnectionLost() {
    Disconnect();
    SelectDeviceUi(kNoModuleType);
    UpdateUi();
    PostAppStatusMessage(tr("Connection to the converter lost"));
    mConnectionLost = true;
    if (mLostSearchTimer != nullptr) {
        mLostSearchTimer->start();
    }
}

void MainWindow::SearchLostModule() {
    if (!mConnectionLost || mCmdEngine == nullptr || mCmdEngine->IsConnected() ||
        mDiscoverThread.isRunning() || EngineBusy()) {
        return;
    }
    // A quiet search: the status line keeps saying the connection was lost until the module
    // answers again, and its list connects it as any search's does.
    mQuietSearch = true;
    DiscoverModules();
}

void MainWindow::EndConnectionLoss() {
    mConnectionLost = false;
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
    mCmdEngine->checkFPGAReleaseVersion();
    UpdateUi();
}
