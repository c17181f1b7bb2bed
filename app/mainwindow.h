// The program's one window: a shell that builds the owners (README.md of this folder maps them)
// on the engine and the setting writer, then wires them: what each asks of another, and who
// listens to what each announces. It holds the main form, the menu bar and the preferences,
// and is the panels' host (PanelHost).
#pragma once

#include "error_report_if.h"
#include "panel_host.h"
#include "setting_writer.h"
#include "window_dialogs.h"
#include "window_menus.h"
#include "window_shared_tabs.h"

#include <QMainWindow>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class CAppIF;
class CAssemblies;
class CCmdEngine;
class CConfigBlockIF;
class FirmwareUpdate;
class HelpCommands;
class InfoPane;
class LutSlotTransfers;
class ModuleConnection;
class PanelDeck;
class PanelRefresh;
class PokeArea;
class PreferencesNotice;
class PresetFiles;
class QCloseEvent;
class QLabel;
class QTimer;
class SessionState;
class StatusPoller;
class SystemSleepNotifier;
class Ui_MainWindowUi;
class Ui_RegisterAreaUi;
class WindowFit;
class WorkFiles;

class MainWindow : public QMainWindow, public CErrorReportIF, public PanelHost, public LutSlotHost {
    Q_OBJECT

public:
    // Every file request, message box and question goes through Qt's own dialogs.
    explicit MainWindow(QWidget* parent = nullptr);
    // Every file request, message box and question goes through dialogs (a test's).
    MainWindow(QWidget* parent, std::unique_ptr<UserDialogs> dialogs);
    ~MainWindow() override;

    // Shows the window and runs the event loop until the window has closed for good, whatever
    // other window is up then; the loop's exit code. A termination signal closes the window
    // meanwhile (EndOnSignal), and ends the program at once before and after (TerminationSignals).
    int Run();

    // CErrorReportIF: the engine reports nothing through it.
    void PostUserMessage(QString message) override;

    // --- What the panels use (PanelHost) ---
    // The engine's queueing face, for code that only queues work or reads what it published.
    CEngineLink* Link() const override;
    SharedTabsHost& SharedTabs() override { return *mSharedTabs; }
    LutSlotHost& LutSlots() override { return *this; }
    bool IsConnected() const override;
    bool ConfigValid() const override;
    const CConfigBlockIF* ConfigBlock() const override;
    int CurrentDeviceUi() const override;
    bool EngineBusy() const override;
    const RegisterImage& Registers() const override;
    void SetOfflineNoticeVisible(bool visible) override;
    int ListedDevices() const override;
    QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout) override;
    QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                            PanelSave save) override;
    bool PanelMayWrite(int type) const override;
    bool ConverterAway() const override;
    bool KeepSaveWhileAway(QTimer* save) override;
    bool QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                       std::function<void()> done) override;
    bool WriteWorkFile(const QString& name, const QString& text) override;
    QString WorkFilePath(const QString& name) const override;
    UserDialogs& Dialogs() override { return *mDialogs; }
    // The picture caption of the shared tabs.
    void UpdateImageSummaryString(QLabel* caption);

    // --- LUT slot transfers (LutSlotHost) ---
    QString RunLutSlotTransfer(int slot, bool write, const QString& slotName) override;
    void SetLutCommandsEnabled(bool enable) override;

    // --- The owners ---
    const SettingWriter& Writer() const { return *mWriter; }
    PanelDeck& Panels() const { return *mDeck; }
    ModuleConnection& Connection() const { return *mConnection; }
    PanelRefresh& Refresher() const { return *mRefresh; }
    StatusPoller& Status() const { return *mStatus; }
    FirmwareUpdate& Firmware() const { return *mFirmware; }
    const SessionState& State() const { return *mState; }
    LutSlotTransfers& LutTransfers() const { return *mLutTransfers; }
    PresetFiles& Presets() { return *mPresets; }
    HelpCommands& Help() { return *mHelp; }
    InfoPane& Info() { return *mInfo; }
    PokeArea& RegisterArea() { return *mPokeArea; }
    const WindowMenus& Menus() const { return mMenus; }

    void SetErrorMessage(const QString& text);
    void Disconnect();

    // --- Menus, view modes and preferences ---
    void UpdateUserRunModeUi(int extraHeight);
    void ReadPreferences();
    void WritePreferences();

    // --- Read-only views for tests and benchmarks ---
    int UserRunModeUi() const { return mUserRunModeUi; }
    const Ui_MainWindowUi& MainUi() const { return *mMainWindowUi; }
    // The register area, made in developer run mode only.
    const Ui_RegisterAreaUi* RegisterAreaUi() const { return mRegisterAreaUi.get(); }
    // The sleep notices (null once closed), and another in their place (a test's bus's).
    const SystemSleepNotifier* SleepNotifier() const { return mSleepNotifier; }
    void UseSleepNotifier(SystemSleepNotifier* notifier);
    UserDialogs& ShownDialogs() const { return mDialogs->Shown(); }

signals:
    void CheckRemoteCtrlStatus(bool on);

public slots:
    bool Refresh() override;
    void PostAppStatusMessage(QString text) override;
    void PostUpdateProgressMessage(QString text, int unused);
    // Re-reads the configuration and name, refreshes the shown panel from its model, then status.
    void UpdateUi() override;
    bool QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                            std::function<void(bool written)> ended,
                            const QString& failText) override;
    bool QueueModelWork(ModelWork work, std::function<void()> done) override;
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The main form and, in developer run mode, the register area.
    void InitUi();
    void InitMenus();
    // Every owner, on the engine and the writer; none asks another yet.
    void BuildOwners();
    // Then, for each, the owners it asks and what it listens to.
    void WireConnection();
    void WirePanels();
    void WireFirmwareUpdate();
    void WirePresets();
    void WireInfoPane();
    // The LUT slot transfer of a menu entry, by the shown panel.
    void TransferLutSlot(bool write, int dimensions, char slot);

    // The close may go on: nothing would be left incomplete, the user chose to quit all the
    // same, or a termination signal ends the program.
    bool QuitConfirmed();
    // Logs and shows what a transfer the close cut short left on the converter.
    void TellWhatTheCloseLeft();
    // Waits until the discovery's probes and every queued chain thread have ended.
    void WaitForWorkerThreads();

    QMutex mStatusLabelMutex;
    std::unique_ptr<WindowDialogs> mDialogs;
    std::unique_ptr<Ui_MainWindowUi> mMainWindowUi;
    // Developer run mode only: the other modes never show the register area.
    std::unique_ptr<Ui_RegisterAreaUi> mRegisterAreaUi;
    // The panels, destroyed before the pages they were built on.
    std::unique_ptr<PanelDeck> mDeck;

    int mUserRunModeUi = 0;
    int mWindowHeightOffset = 0;
    // The form in a view that scrolls it, and the window fitted to its screen.
    WindowFit* mFit = nullptr;

    WindowMenus mMenus;
    std::unique_ptr<WindowSharedTabs> mSharedTabs;

    QString mErrorMessage;
    bool mEndingOnSignal = false; // a termination signal is closing the window
    bool mClosed = false;         // the close went through: there is none after it
    bool mRunning = false;        // Run's event loop runs: the window's close ends it
    // Sleep notices; the firmware update holds its block lock while it runs.
    SystemSleepNotifier* mSleepNotifier = nullptr;

    // What the owners work through, built first and deleted last.
    CAppIF* mMacIF = nullptr;
    CAssemblies* mAssemblies = nullptr;
    SettingWriter* mWriter = nullptr; // owns the connected module's model
    CCmdEngine* mCmdEngine = nullptr;
    WorkFiles* mWorkFiles = nullptr;
    // Who holds the link, the session's facts; it outlives the engine, whose jobs write to it.
    std::unique_ptr<SessionState> mState;

    // The owners, deleted before the engine.
    ModuleConnection* mConnection = nullptr;
    PanelRefresh* mRefresh = nullptr;
    StatusPoller* mStatus = nullptr;
    FirmwareUpdate* mFirmware = nullptr; // with the window's thread chain
    LutSlotTransfers* mLutTransfers = nullptr;
    PresetFiles* mPresets = nullptr;
    HelpCommands* mHelp = nullptr;
    InfoPane* mInfo = nullptr;
    PokeArea* mPokeArea = nullptr;
    PreferencesNotice* mPreferencesNotice = nullptr;
};
