// The program's one window: it owns and wires together the connection, the status poller, the
// setting writer, the firmware update, the menus, presets, the Info pane, the register area and
// the panels.
#pragma once

#include "error_report_if.h"
#include "panel_host.h"
#include "setting_writer.h"
#include "update_threads.h"
#include "window_menus.h"
#include "window_shared_tabs.h"

#include <QMainWindow>
#include <QMargins>
#include <QMutex>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CAppIF;
class CAssemblies;
class CAssembly;
class CCmdEngine;
class CConfigBlockIF;
class CEngineLink;
class FirmwareUpdate;
class HelpCommands;
class LutSlotTransfers;
class ModuleConnection;
class PanelDeck;
class PanelRefresh;
class PokeArea;
class PresetFiles;
class QCloseEvent;
class QLabel;
class QMoveEvent;
class QScrollArea;
class QSettings;
class QShowEvent;
class QTimer;
class StatusPoller;
class SystemSleepNotifier;
class Ui_MainWindowUi;
class Ui_RegisterAreaUi;
class UserDialogs;

class MainWindow : public QMainWindow, public CErrorReportIF, public PanelHost, public LutSlotHost {
    Q_OBJECT
    // Tests read and set the window's state through it.
    friend class WindowProbe;

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // CErrorReportIF: the engine reports nothing through it.
    void PostUserMessage(QString message) override;

    // --- What the panels use (PanelHost) ---
    CCmdEngine* Engine() const override { return mCmdEngine; }
    // The engine's queueing face, for code that only queues work or reads what it published.
    CEngineLink* Link() const;
    SharedTabsHost& SharedTabs() override { return *mSharedTabs; }
    LutSlotHost& LutSlots() override { return *this; }
    bool IsConnected() const override;
    bool ConfigValid() const override;
    // The copy of the model the link published last.
    const CConfigBlockIF* ConfigBlock() const override;
    // Owns the model and queues the work on it.
    const SettingWriter& Writer() const { return *mWriter; }
    int CurrentDeviceUi() const override;
    // The engine belongs to a queued or running thread chain (a firmware update or a LUT
    // transfer): nothing else may use it. The one exception is the connection's rediscovery
    // while the update's reconnect step waits (ModuleConnection::Reconnecting).
    bool EngineBusy() const override;
    const RegisterImage& Registers() const override;
    void SetOfflineNoticeVisible(bool visible) override;
    int ListedDevices() const override;
    // The picture caption of the shared tabs (SharedTabs()).
    void UpdateImageSummaryString(QLabel* caption);
    QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout) override;
    QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                            PanelSave save) override;
    bool PanelMayWrite(int type) const override;
    bool QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                       std::function<void()> done) override;
    // Files of the work folder ("QYR Dalvor" in the home folder), written as UTF-8: the update
    // log and the debug dumps, each replaced whole or not at all. A file that cannot be written
    // is named in a warning box, shown on the window's thread whatever thread writes.
    bool WriteWorkFile(const QString& name, const QString& text) override;
    QString WorkFilePath(const QString& name) const override;
    // The dialogs every file request, message box and question goes through: Qt's own until
    // others are given (a test gives ones that answer at once).
    UserDialogs& Dialogs() override { return *mDialogs; }
    void UseDialogs(std::unique_ptr<UserDialogs> dialogs);

    // --- LUT slot transfers ---
    LutSlotTransfers& LutTransfers() const { return *mLutTransfers; }
    QString RunLutSlotTransfer(int slot, bool write, const QString& slotName) override;
    void SetLutCommandsEnabled(bool enable) override;
    // The work folder; the constructor creates it when it is missing.
    static QString WorkFolder();

    // --- The panels by type, the page shown, its status poll and the panels' timers ---
    PanelDeck& Panels() const { return *mDeck; }

    // --- The owners of the menus, the presets, the Help menu's commands and the Info pane ---
    const WindowMenus& Menus() const { return mMenus; }
    PresetFiles& Presets() { return *mPresets; }
    HelpCommands& Help() { return *mHelp; }
    InfoPane& Info() { return *mInfo; }

    // --- Discovery, connection, the engine's announcements, a loss and the reconnection ---
    ModuleConnection& Connection() const { return *mConnection; }
    void SetErrorMessage(const QString& text);
    void ShowErrorDialog(const QString& text);
    void Disconnect();

    // --- Menus, view modes and preferences ---
    void UpdateUserRunModeUi(int extraHeight);
    void ReadPreferences();
    void WritePreferences();

    FirmwareUpdate& Firmware() const { return *mFirmware; }

    // --- Read-only views for tests and benchmarks ---
    int UserRunModeUi() const { return mUserRunModeUi; }
    const Ui_MainWindowUi& MainUi() const { return *mMainWindowUi; }
    // The register area, made in developer run mode only.
    const Ui_RegisterAreaUi* RegisterAreaUi() const { return mRegisterAreaUi.get(); }

signals:
    void CheckRemoteCtrlStatus(bool on);

public slots:
    bool Refresh() override;
    void PostAppStatusMessage(QString text) override;
    void PostUpdateProgressMessage(QString text, int unused);
    // Re-reads the module's configuration and name, refreshes the current panel from its model,
    // then its status.
    void UpdateUi() override;
    bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                            std::function<void(bool written)> ended) override;
    bool QueueModelWork(std::function<void(CConfigBlockIF&)> work,
                        std::function<void()> done) override;
    void StatusTimer();
    void ChangeMode();
    // System sleep and wake, from the platform's power service.
    void SystemWillSleep();
    void SystemWillPowerOn();

    void StartStatusTimer() override;
    void StopStatusTimer() override;
    // A termination signal (SIGTERM, SIGINT, SIGHUP): the window closes at once, without its
    // questions, and a transfer under way ends at its next packet.
    void EndOnSignal(int signal);
    // The LUT slot transfers, which the shown panel carries out.
    void Write1DLutSlotA();
    void Write1DLutSlotB();
    void Read1DLutSlotA();
    void Read1DLutSlotB();
    void Write3DLutSlotA();
    void Write3DLutSlotB();
    void Read3DLutSlotA();
    void Read3DLutSlotB();
    void RemoteCtrlStatus(bool on);

    // The status timer runs.
    bool StatusPolling() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window fits its screen once it shows, and again on another screen and once the
    // desktop has framed it.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Builds the main form and every panel, wires the device selector and the worker threads.
    void InitUi();
    // The owners and their views of the window, in the constructor's order: the panels, the menu
    // bar, the presets (after the menu bar, whose entries they enable), the Help menu's commands
    // (once the application interface gives the version and the resource folder), the Info pane
    // and the shared tabs (before the preferences), the register area (InitUi), the status
    // poller, the connection, the refresh, the firmware update and the LUT slot transfers.
    void InitPanelDeck();
    void InitMenus();
    void InitPresets();
    void InitHelp();
    void InitInfoPane();
    void InitPokeUi();
    void InitStatusPoller();
    void InitConnection();
    void InitRefresh();
    void InitFirmwareUpdate();
    void InitLutChain();
    // The LUT slot transfer of a menu entry, by the shown panel.
    void TransferLutSlot(bool write, int dimensions, char slot);

    bool OnGuiThread() const;
    // The close may go on: nothing would be left incomplete, the user chose to quit all the
    // same, or a termination signal ends the program.
    bool QuitConfirmed();
    // Logs and shows what a transfer the close cut short left on the converter.
    void TellWhatTheCloseLeft();
    // The user's preferences.
    static QSettings Preferences();
    // Waits until the discovery's probes and every queued chain thread have ended.
    void WaitForWorkerThreads();
    // The window at its form's size below the menu bar, fixed; where the screen's free area is
    // smaller, the window fits it, inside it, and the form scrolls.
    void FitToScreen();
    // The desktop's frame around the window (none before it shows).
    QMargins FrameMargins() const;

    QMutex mStatusLabelMutex;
    std::unique_ptr<UserDialogs> mDialogs;
    std::unique_ptr<Ui_MainWindowUi> mMainWindowUi;
    // Developer run mode only: the other modes never show the register area.
    std::unique_ptr<Ui_RegisterAreaUi> mRegisterAreaUi;
    // The panels, destroyed before the pages they were built on.
    std::unique_ptr<PanelDeck> mDeck;

    int mUserRunModeUi = 0;
    int mWindowHeightOffset = 0;
    // The main form in a frameless view that scrolls it where the window is smaller; the form's
    // size in the current view mode; the frame the window was last fitted with.
    QScrollArea* mFormView = nullptr;
    QSize mFormSize;
    QMargins mFittedFrame;
    bool mScreenWatched = false;

    WindowMenus mMenus;
    PresetFiles* mPresets = nullptr;
    HelpCommands* mHelp = nullptr;
    InfoPane* mInfo = nullptr;
    std::unique_ptr<WindowSharedTabs> mSharedTabs;

    QString mErrorMessage;
    // A termination signal is closing the window.
    bool mEndingOnSignal = false;

    StatusPoller* mStatus = nullptr;
    ModuleConnection* mConnection = nullptr;
    // The refresh and the setting changes of the panels.
    std::unique_ptr<PanelRefresh> mRefresh;

    CAppIF* mMacIF = nullptr;
    CAssemblies* mAssemblies = nullptr;
    // Owns the connected module's model; the panels show its published copy.
    SettingWriter* mWriter = nullptr;
    CCmdEngine* mCmdEngine = nullptr;
    const CAssembly* mAssembly = nullptr;

    // Sleep notices; the firmware update holds its block lock while it runs.
    SystemSleepNotifier* mSleepNotifier = nullptr;

    PokeArea* mPokeArea = nullptr;
    LutSlotTransfers* mLutTransfers = nullptr;
    // The firmware update; the window's thread chain, which the LUT transfers run on too.
    FirmwareUpdate* mFirmware = nullptr;
};
