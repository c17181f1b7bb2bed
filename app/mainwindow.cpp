// The main window's construction, shutdown, disconnection, sleep handling and status line.
#include "mainwindow.h"

#include "assemblies.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "dalvor_forms.h"
#include "firmware_update.h"
#include "form_fonts.h"
#include "log_categories.h"
#include "lut_slot_transfers.h"
#include "mac_if.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "run_mode.h"
#include "status_poller.h"
#include "status_widgets.h"
#include "system_dialogs.h"
#include "system_sleep_notifier.h"
#include "termination_signals.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "user_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMetaObject>
#include <QScrollArea>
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

    InitPanelDeck();
    InitConnection();
    InitRefresh();
    InitMenus();
    InitPresets();
    // Before the panels, which show its update message.
    InitFirmwareUpdate();
    // Before the preferences, which give it its folders.
    InitLutChain();
    InitInfoPane();
    ReadPreferences();
    InitUi();
    InitStatusPoller();
    mDeck->SelectDeviceUi(kModuleUnknown);
    UpdateUi();

    // System sleep: disconnect before, rediscover after.
    mSleepNotifier = new SystemSleepNotifier(this);
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillSleep, this,
            &MainWindow::SystemWillSleep);
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillPowerOn, this,
            &MainWindow::SystemWillPowerOn);

    mMacIF = new MacIF(this);
    mConnection->Listen(*mMacIF);
    InitHelp();
    // The update log and the debug dumps go to the work folder.
    if (!QDir().mkpath(WorkFolder())) {
        PostAppStatusMessage(tr("Cannot create the folder %1").arg(WorkFolder()));
    }
    // The forms' font, which InitUi set already; a change would restyle every form.
    SetStyleSheetWhenChanged(mFormView->widget(), PixelFontSheet(mMacIF->GetFont()));

    mAssemblies = new CAssemblies();
    mCmdEngine = new CCmdEngine(mMacIF->GetSerialIF(), *this, *mMacIF, kModuleUnknown, nullptr);
    // From here every exchange with the converter runs on the engine's link thread.
    mCmdEngine->StartLink();
    mWriter = new SettingWriter(*mCmdEngine, this);
    // The changes queued meanwhile are written: the panel shows the module as they left it.
    connect(mWriter, &SettingWriter::Idle, this, [this] { mRefresh->WriterIdle(); });
    mRefresh->SetEngine(mCmdEngine, mWriter, &mConnection->RereadingConfig());

    mConnection->SetEngine(mCmdEngine, mWriter);
    mFirmware->SetEngine(mCmdEngine);
    mConnection->DiscoverModules();

    mStatus->SetEngine(mCmdEngine);
    mStatus->Start();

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
    // The panels' timers fire no more; they go with the panels.
    mDeck->StopPanelTimers();
    // The poller goes with the engine it polls through.
    delete mStatus;
    mStatus = nullptr;
    mFirmware->SetEngine(nullptr);

    // The engine goes before the model it points to (the writer's).
    mConnection->SetEngine(nullptr, nullptr);
    mRefresh->SetEngine(nullptr, nullptr, nullptr);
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
    mConnection->JoinProbes();
    mFirmware->WaitForChain();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!QuitConfirmed()) {
        event->ignore();
        return;
    }
    mFirmware->StopUpdateTimer();
    mStatus->Stop();
    WritePreferences();
    mDeck->FlushSaves(kCloseWaitMs); // changes still waiting for their save are written first
    // Nothing more is sent: queued exchanges are dropped, and a running one (a not-done-yet
    // wait, an image transfer) ends at its next reply or packet. The window waits for the link
    // at most kCloseWaitMs; the port is closed once the link has let it go, else when the
    // engine goes.
    mConnection->Close();
    WaitForWorkerThreads();
    TellWhatTheCloseLeft();
    mStatus->Abandon();
    Disconnect();
    // The machine's sleep waits for this program no more.
    delete mSleepNotifier;
    mSleepNotifier = nullptr;
    QMainWindow::closeEvent(event);
    event->accept();
}

// Quitting during a firmware update or a LUT write would leave the converter's firmware or the
// slot incomplete: the user is asked first, Don't Quit being the default. A termination signal
// is not asked about: nobody may be there to answer.
bool MainWindow::QuitConfirmed() {
    QString incomplete = mFirmware->QuitLeavesIncomplete();
    if (incomplete.isEmpty()) {
        incomplete = mLutTransfers->QuitLeavesIncomplete();
    }
    if (incomplete.isEmpty() || mEndingOnSignal) {
        return true;
    }
    Question question;
    question.title = "QYR Dalvor";
    question.text = incomplete;
    question.informative = tr("Quit all the same?");
    question.acceptLabel = tr("Quit");
    question.rejectLabel = tr("Don't Quit");
    // A termination signal while the question is open ends the program all the same.
    return mDialogs->Ask(question) || mEndingOnSignal;
}

// Once the running step has ended at its packet: what a transfer cut short left on the
// converter, in the log (which outlives the window) and the status line.
void MainWindow::TellWhatTheCloseLeft() {
    for (const QString& left : {mFirmware->EndOnClose(), mLutTransfers->EndOnClose()}) {
        if (!left.isEmpty()) {
            qCWarning(lcWindow).noquote() << left;
            PostAppStatusMessage(left);
        }
    }
}

void MainWindow::EndOnSignal(int signal) {
    // Told only when asked for: what the close leaves incomplete is what a user must hear.
    qCInfo(lcWindow).noquote()
        << tr("%1: closing the window").arg(TerminationSignals::Name(signal));
    mEndingOnSignal = true;
    // A question or a box open now is closed unanswered: nobody may be there to answer it.
    for (int open = 0; open < 16; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            break;
        }
        modal->hide();
    }
    close();
}

void MainWindow::Disconnect() {
    mConnection->Disconnect();
}

// The notifier's delay lock holds the sleep until this returns. A firmware update holds a
// block lock for its whole run, so the machine does not sleep under it; should a notice come
// all the same, an update outside its reconnect step is left alone.
void MainWindow::SystemWillSleep() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillSleep";
    if (!mFirmware->UpdateInProgress() || mConnection->Reconnecting()) {
        Disconnect();
    }
}

void MainWindow::SystemWillPowerOn() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillPowerOn";
    if (!mFirmware->UpdateInProgress() || mConnection->Reconnecting()) {
        Refresh();
    }
}

void MainWindow::PostUserMessage(QString) {}

CEngineLink* MainWindow::Link() const {
    return mCmdEngine;
}

bool MainWindow::OnGuiThread() const {
    return QThread::currentThread() == thread();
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

void MainWindow::PostUpdateProgressMessage(QString text, int unused) {
    mFirmware->PostUpdateProgressMessage(std::move(text), unused);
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
