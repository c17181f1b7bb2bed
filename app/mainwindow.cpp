// The main window's construction, shutdown, disconnection, sleep handling and status line.
#include "mainwindow.h"

#include "assemblies.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "dalvor_forms.h"
#include "form_fonts.h"
#include "log_categories.h"
#include "mac_if.h"
#include "panel.h"
#include "run_mode.h"
#include "status_poller.h"
#include "status_widgets.h"
#include "system_dialogs.h"
#include "system_sleep_notifier.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

#include <QCloseEvent>
#include <QDir>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// Longest wait for the link when the window closes.
constexpr int kCloseWaitMs = 2000;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , mDialogs(std::make_unique<SystemDialogs>(this))
    , mMainWindowUi(std::make_unique<Ui_MainWindowUi>()) {
    // The forms' pictures live in a static library: register them once per process.
    static const bool imagesRegistered = (InitDalvorImages(), true);
    Q_UNUSED(imagesRegistered);
    mUserRunModeUi = sUserRunMode;

    CreateMenus();
    // Before the preferences, which give it its folders.
    InitLutChain();
    ReadPreferences();
    InitUi();
    InitStatusPoller();
    SelectDeviceUi(kModuleUnknown);
    UpdateUi();

    // System sleep: disconnect before, rediscover after.
    mSleepNotifier = new SystemSleepNotifier(this);
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillSleep, this,
            &MainWindow::SystemWillSleep);
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillPowerOn, this,
            &MainWindow::SystemWillPowerOn);

    mMacIF = new MacIF(this);
    connect(mMacIF, &CAppIF::NewConnectionSignal, this, &MainWindow::NewConnection);
    connect(mMacIF, &CAppIF::ChangeModuleTypeSignal, this, &MainWindow::ChangeModuleType);
    connect(mMacIF, &CAppIF::DeviceAddedSignal, this, &MainWindow::DeviceAdded);
    connect(mMacIF, &CAppIF::DeviceRemovedSignal, this, &MainWindow::DeviceRemoved);
    mAppVersion = mMacIF->GetAppVersionNumber();
    // The update log and the debug dumps go to the work folder.
    if (!QDir().mkpath(WorkFolder())) {
        PostAppStatusMessage(tr("Cannot create the folder %1").arg(WorkFolder()));
    }
    // The forms' font, which InitUi set already; a change would restyle every form.
    SetStyleSheetWhenChanged(centralWidget(), PixelFontSheet(mMacIF->GetFont()));

    mAssemblies = new CAssemblies();
    mCmdEngine = new CCmdEngine(mMacIF->GetSerialIF(), *this, *mMacIF, kModuleUnknown, nullptr);
    // From here every exchange with the converter runs on the engine's link thread.
    mCmdEngine->StartLink();
    mWriter = new SettingWriter(*mCmdEngine, this);
    // The changes queued meanwhile are written: the panel shows the module as they left it.
    connect(mWriter, &SettingWriter::Idle, this, [this] {
        if (const std::optional<bool> valid = std::exchange(mShowWhenWritten, std::nullopt)) {
            ShowRefresh(PanelFor(mCurrentDeviceUi), *valid);
        }
    });

    mDiscoverThread.SetCmdEngine(mCmdEngine);
    InitUpdateChain();
    DiscoverModules();

    mStatus->SetEngine(mCmdEngine);
    mStatus->Start();
    mPollingTimer = new QTimer(this);
    connect(mPollingTimer, &QTimer::timeout, this, &MainWindow::DiscoverModules_Polling);
    mPollingTimer->start(2000);
    mSlowBootTimer = new QTimer(this);
    mSlowBootTimer->setSingleShot(true);
    connect(mSlowBootTimer, &QTimer::timeout, this, &MainWindow::FixSlowBootDeviceVersion);
    mConfigRereadTimer = new QTimer(this);
    mConfigRereadTimer->setSingleShot(true);
    mConfigRereadTimer->setInterval(1000);
    connect(mConfigRereadTimer, &QTimer::timeout, this, &MainWindow::RereadConfiguration);
    mLostSearchTimer = new QTimer(this);
    mLostSearchTimer->setInterval(3000);
    connect(mLostSearchTimer, &QTimer::timeout, this, &MainWindow::SearchLostModule);
    mUpdateTimer = new QTimer(this);
    connect(mUpdateTimer, &QTimer::timeout, this, &MainWindow::UpdateTimer);

    connect(this, &MainWindow::CheckRemoteCtrlStatus, this, &MainWindow::RemoteCtrlStatus);
}

MainWindow::~MainWindow() {
    // No worker may still use the engine, the model or the window.
    if (mCmdEngine != nullptr) {
        mCmdEngine->AbandonLink();
    }
    WaitForWorkerThreads();

    delete mSleepNotifier;
    mSleepNotifier = nullptr;
    for (PanelTimer& t : mPanelTimers) {
        delete t.timer;
    }
    mPanelTimers.clear();
    // The poller goes with the engine it polls through.
    delete mStatus;
    mStatus = nullptr;
    delete mUpdateTimer;
    mUpdateTimer = nullptr;

    // The engine goes before the model it points to (the writer's).
    delete mCmdEngine;
    mCmdEngine = nullptr;
    delete mWriter;
    mWriter = nullptr;
    delete mAssemblies;
    mAssemblies = nullptr;
    mAssembly = nullptr;
    delete mMacIF;
    mMacIF = nullptr;
}

void MainWindow::WaitForWorkerThreads() {
    if (mCmdEngine != nullptr) {
        mCmdEngine->WaitLinkIdle(kCloseWaitMs);
    }
    mDiscoverThread.JoinProbes();
    for (QThread* thread : mUpdateThreads) {
        if (thread != nullptr) {
            thread->wait();
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mUpdateTimer != nullptr) {
        mUpdateTimer->stop();
    }
    mStatus->Stop();
    WritePreferences();
    // Nothing more is sent: queued exchanges are dropped, and a running one (a not-done-yet
    // wait, an image transfer) ends at its next reply or packet. The window waits for the link
    // at most kCloseWaitMs; the port is closed in turn, or when the engine goes.
    mClosing = true;
    if (mCmdEngine != nullptr) {
        mCmdEngine->AbandonLink();
    }
    {
        QMutexLocker lock(&mReconnectMutex);
        mReconnectChanged.wakeAll();
    }
    WaitForWorkerThreads();
    mDiscoverThread.Abandon();
    mConnecting = false;
    mStatus->Abandon();
    Disconnect();
    QMainWindow::closeEvent(event);
    event->accept();
}

void MainWindow::Disconnect() {
    qCDebug(lcWindow) << "Disconnecting from module";
    if (mCmdEngine != nullptr) {
        mCmdEngine->Disconnect();
    }
    mRereadingConfig = false;
    // Panel timers live on the GUI thread; the update chain also disconnects from its own.
    // The slow-boot re-reads start counting again with the next connection.
    RunOnGuiThread([this] {
        mStatus->Forget();
        StopPanelTimers();
        StopConfigRereads();
        if (mSlowBootTimer != nullptr) {
            mSlowBootTimer->stop();
        }
        mSlowBootRetries = 0;
    });
}

// The notifier's delay lock holds the sleep until this returns. A firmware update holds a
// block lock for its whole run, so the machine does not sleep under it; should a notice come
// all the same, an update outside its reconnect step is left alone.
void MainWindow::SystemWillSleep() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillSleep";
    if (!mUpdateInProgress || mReconnecting) {
        Disconnect();
    }
}

void MainWindow::SystemWillPowerOn() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillPowerOn";
    if (!mUpdateInProgress || mReconnecting) {
        Refresh();
    }
}

void MainWindow::PostUserMessage(QString) {}

bool MainWindow::OnGuiThread() const {
    return QThread::currentThread() == thread();
}

void MainWindow::RunOnGuiThread(std::function<void()> fn) {
    if (OnGuiThread()) {
        fn();
    } else {
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
    }
}

void MainWindow::PostAppStatusMessage(QString text) {
    if (!OnGuiThread()) {
        QMetaObject::invokeMethod(
            this, [this, text] { PostAppStatusMessage(text); }, Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&mStatusLabelMutex);
    SetTextWhole(mMainWindowUi->mGlobalStatusLabel, text);
}

void MainWindow::PostUpdateProgressMessage(QString text, int) {
    if (!OnGuiThread()) {
        QMetaObject::invokeMethod(
            this, [this, text] { PostUpdateProgressMessage(text, 0); }, Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&mUpdateLabelMutex);
    mUpdateMessage = text;
    if (QLabel* label = PanelFor(mCurrentDeviceUi).Widgets().updateMessage) {
        label->setText(text);
    }
}

void MainWindow::SetErrorMessage(const QString& text) {
    mErrorMessage = text;
    PostAppStatusMessage(text);
}

void MainWindow::ShowErrorDialog(const QString& text) {
    mDialogs->ShowMessage(MessageKind::kCritical, "QYR Dalvor", text);
}

void MainWindow::UseDialogs(std::unique_ptr<UserDialogs> dialogs) {
    mDialogs = std::move(dialogs);
}
