// The main window's construction (its owners built, then wired), shutdown, disconnection, sleep
// handling and status line.
#include "mainwindow.h"

#include "assemblies.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "dalvor_forms.h"
#include "firmware_update.h"
#include "form_fonts.h"
#include "help_commands.h"
#include "info_pane.h"
#include "log_categories.h"
#include "lut_slot_transfers.h"
#include "mac_if.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "preferences_notice.h"
#include "preset_files.h"
#include "run_mode.h"
#include "session_state.h"
#include "status_poller.h"
#include "status_widgets.h"
#include "system_dialogs.h"
#include "system_sleep_notifier.h"
#include "termination_signals.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "user_dialogs.h"
#include "window_fit.h"
#include "work_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// Longest wait for the link when the window closes.
constexpr int kCloseWaitMs = 2000;
// Longest wait, when the window closes, for the changes not saved yet: a search under way that
// holds some connects their converter and writes them, the writes on the link end, and the
// saves still waiting are written.
constexpr int kCloseSavesWaitMs = 5000;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(parent, nullptr) {}

MainWindow::MainWindow(QWidget* parent, std::unique_ptr<UserDialogs> dialogs)
    : QMainWindow(parent)
    , mDialogs(std::make_unique<WindowDialogs>(
          dialogs != nullptr ? std::move(dialogs) : std::make_unique<SystemDialogs>(this)))
    , mMainWindowUi(std::make_unique<Ui_MainWindowUi>()) {
    // The forms' pictures live in a library, static in the program: register them once per
    // process.
    static const bool imagesRegistered = (InitDalvorImages(), true);
    Q_UNUSED(imagesRegistered);
    mUserRunModeUi = sUserRunMode;

    // What the owners work through: the platform layer, the release catalogue, the engine and
    // the writer of the connected module's model. The link starts once everything is wired.
    mMacIF = new MacIF(this);
    mAssemblies = new CAssemblies();
    mCmdEngine = new CCmdEngine(mMacIF->GetSerialIF(), *this, *mMacIF, kModuleUnknown, nullptr);
    mWriter = new SettingWriter(*mCmdEngine, this);
    mWorkFiles = new WorkFiles(this);
    // Who holds the link and the session's facts, which every owner reads.
    mState = std::make_unique<SessionState>(*mCmdEngine);
    // The form and the menu bar the owners show in.
    InitUi();
    InitMenus();
    // Every owner, then the wiring: no owner asks another, or hears it, before all are built.
    BuildOwners();
    WireConnection();
    WirePanels();
    WireFirmwareUpdate();
    WirePresets();
    WireInfoPane();
    // A file that cannot be written is named in a box, on the window's thread whatever thread
    // wrote (the update chain writes its log on its own).
    connect(mWorkFiles, &WorkFiles::Unwritten, this, [this](const QString& message) {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"), message);
    });

    ReadPreferences();
    UpdateUserRunModeUi(mWindowHeightOffset);
    mDeck->SelectDeviceUi(kModuleUnknown);
    UpdateUi();

    // System sleep: disconnect before, rediscover after.
    UseSleepNotifier(new SystemSleepNotifier(this));
    // The update log and the debug dumps go to the work folder.
    if (!QDir().mkpath(WorkFiles::Folder())) {
        PostAppStatusMessage(tr("Cannot create the folder %1").arg(WorkFiles::Folder()));
    }
    // The forms' font, which InitUi set already; a change would restyle every form.
    SetStyleSheetWhenChanged(mFit->Form(), PixelFontSheet(mMacIF->GetFont()));

    // From here every exchange with the converter runs on the engine's link thread.
    mCmdEngine->StartLink();
    mConnection->DiscoverModules();
    mStatus->Start();

    connect(this, &MainWindow::CheckRemoteCtrlStatus, this, &MainWindow::RemoteCtrlStatus);
}

void MainWindow::BuildOwners() {
    CCmdEngine& engine = *mCmdEngine;
    SessionState& state = *mState;
    mDeck = std::make_unique<PanelDeck>(*this, *this, *mMainWindowUi, engine, *mWriter, state);
    mConnection = new ModuleConnection(engine, *mWriter, *mAssemblies, state, this);
    mRefresh = new PanelRefresh(engine, *mWriter, state, this);
    mStatus = new StatusPoller(engine, *mWriter, state, this);
    mFirmware =
        new FirmwareUpdate(engine, *mAssemblies, *mMacIF, *mDialogs, *mWorkFiles, state, this);
    mLutTransfers = new LutSlotTransfers(engine, *mAssemblies, *mMacIF, *mDialogs, *mWorkFiles,
                                         state, mMenus.LutSlotCommands(), this);
    mPresets = new PresetFiles(engine, *mWriter, *mDialogs, state, mMenus.PresetCommands(), this);
    mHelp = new HelpCommands(engine, *mDialogs, mMacIF->GetAppVersionNumber(),
                             mMacIF->GetResourcePath(), this);
    mInfo = new InfoPane(engine, *mWriter, *mMainWindowUi->mGlobalDeviceComboBox, this);
    mPokeArea = new PokeArea(mRegisterAreaUi.get(), mMainWindowUi->mUpdateAllButton,
                             mMainWindowUi->mAutoUpdateCheckBox, state, this);
    mPreferencesNotice = new PreferencesNotice(*mDialogs, this);
    mSharedTabs = std::make_unique<WindowSharedTabs>(
        *mInfo, *mFirmware, [this](QLabel* caption) { UpdateImageSummaryString(caption); });
}

MainWindow::~MainWindow() {
    // No worker may still use the engine, the model or the window.
    mCmdEngine->AbandonLink();
    WaitForWorkerThreads();

    delete mSleepNotifier;
    mSleepNotifier = nullptr;
    // The panels' timers fire no more; they go with the panels.
    mDeck->StopPanelTimers();
    // The owners go before the engine and the model they work through.
    delete mPokeArea;
    delete mInfo;
    delete mHelp;
    delete mPresets;
    delete mLutTransfers;
    delete mStatus;
    delete mRefresh;
    delete mConnection;
    mPokeArea = nullptr;
    mInfo = nullptr;
    mHelp = nullptr;
    mPresets = nullptr;
    mLutTransfers = nullptr;
    mStatus = nullptr;
    mRefresh = nullptr;
    mConnection = nullptr;

    // The engine goes before the model it points to (the writer's).
    delete mCmdEngine;
    mCmdEngine = nullptr;
    delete mWriter;
    mWriter = nullptr;
    // The update's steps (ended by now) outlive the model the configuration-header step works
    // on: whatever the model's deletion asks of that step finds it there.
    delete mFirmware;
    mFirmware = nullptr;
    delete mAssemblies;
    mAssemblies = nullptr;
    delete mMacIF;
    mMacIF = nullptr;
}

void MainWindow::WaitForWorkerThreads() {
    mCmdEngine->WaitLinkIdle(kCloseWaitMs);
    mConnection->JoinProbes();
    mFirmware->WaitForChain();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // One close per process: a second termination signal (a logout sends two, Ctrl+C as the
    // terminal goes) or any close after the first finds the program ending, and adds nothing.
    if (mClosed) {
        event->accept();
        return;
    }
    if (!QuitConfirmed()) {
        event->ignore();
        return;
    }
    mClosed = true;
    mFirmware->StopUpdateTimer();
    mStatus->Stop();
    // Changes still waiting for their save are written first.
    const QList<PanelDeck::NotSaved> notSaved = mDeck->CloseSaves(kCloseSavesWaitMs);
    // Nothing more is sent: queued exchanges are dropped, and a running one (a not-done-yet
    // wait, an image transfer) ends at its next reply or packet. The window waits for the link
    // at most kCloseWaitMs; the port is closed once the link has let it go, else when the
    // engine goes.
    mConnection->Close();
    WaitForWorkerThreads();
    TellWhatTheCloseLeft();
    mStatus->Abandon();
    // Only with the link let go: however long the disk or a box takes, no transfer runs on
    // meanwhile. The changes that could not be saved are told in a box before the window goes,
    // or on the terminal when a termination signal ends the program (the dialogs open no box
    // from the signal on: nobody may be there to answer).
    WritePreferences();
    for (const PanelDeck::NotSaved& changes : notSaved) {
        mDialogs->ShowMessage(MessageKind::kWarning, "QYR Dalvor", changes.text,
                              changes.informative);
    }
    Disconnect();
    // The machine's sleep waits for this program no more.
    delete mSleepNotifier;
    mSleepNotifier = nullptr;
    QMainWindow::closeEvent(event);
    event->accept();
    // Closed for good: nothing waits for a user any more, and the program ends. Qt's rule of the
    // last window closed would wait for any other window still up or shown again (the progress
    // of a transfer the close cut short, a late box) and never see it go.
    mDialogs->End();
    if (mRunning) {
        QCoreApplication::quit();
    }
}

int MainWindow::Run() {
    TerminationSignals ending;
    connect(&ending, &TerminationSignals::Received, this, &MainWindow::EndOnSignal);
    show();
    mRunning = true;
    const int result = QApplication::exec();
    mRunning = false;
    return result;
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
    // The first signal ends the program: one after it (a logout sends two) adds nothing.
    if (mEndingOnSignal) {
        return;
    }
    // Told only when asked for: what the close leaves incomplete is what a user must hear.
    qCInfo(lcWindow).noquote()
        << tr("%1: closing the window").arg(TerminationSignals::Name(signal));
    mEndingOnSignal = true;
    // Nothing waits for a user who asked the program to end: a question or a box open now is
    // closed unanswered, and none opens from here.
    mDialogs->End();
    for (int open = 0; open < 16; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            break;
        }
        modal->hide();
    }
    close();
}

// The notifier's delay lock holds the sleep until this returns. A firmware update holds a
// block lock for its whole run, so the machine does not sleep under it; should a notice come
// all the same, an update outside its reconnect step is left alone.
void MainWindow::SystemWillSleep() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillSleep";
    if (!mState->UpdateInProgress() || mState->Reconnecting()) {
        Disconnect();
    }
}

void MainWindow::SystemWillPowerOn() {
    qCDebug(lcWindow) << "MainWindow::SleepWakeCallBack - kIOMessageSystemWillPowerOn";
    if (!mState->UpdateInProgress() || mState->Reconnecting()) {
        Refresh();
    }
}

void MainWindow::UseSleepNotifier(SystemSleepNotifier* notifier) {
    delete mSleepNotifier;
    mSleepNotifier = notifier;
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillSleep, this,
            &MainWindow::SystemWillSleep);
    connect(mSleepNotifier, &SystemSleepNotifier::SystemWillPowerOn, this,
            &MainWindow::SystemWillPowerOn);
}

void MainWindow::PostUserMessage(QString) {}

void MainWindow::PostAppStatusMessage(QString text) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, text] { PostAppStatusMessage(text); }, Qt::QueuedConnection);
        return;
    }
    QMutexLocker lock(&mStatusLabelMutex);
    mMainWindowUi->mGlobalStatusLabel->ShowText(text);
}

void MainWindow::PostUpdateProgressMessage(QString text, int unused) {
    mFirmware->PostUpdateProgressMessage(std::move(text), unused);
}

void MainWindow::SetErrorMessage(const QString& text) {
    mErrorMessage = text;
    PostAppStatusMessage(text);
}
