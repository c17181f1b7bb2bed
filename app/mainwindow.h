// The program's one window and controller: menus, preferences, panels, discovery, connection.
#pragma once

#include "discover_thread.h"
#include "error_report_if.h"
#include "module_ids.h"
#include "panel_registry.h"
#include "ui_MainWindowUi.h"
#include "ui_UnknownUi.h"
#include "ui_Vog3dUi.h"
#include "ui_VogUi.h"
#include "update_threads.h"

#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <array>
#include <functional>
#include <vector>

class CAppIF;
class CAssemblies;
class CAssembly;
class CCmdEngine;
class CConfigBlockIF;
class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QThread;
class QTimer;
class SystemSleepNotifier;

class MainWindow : public QMainWindow, public CErrorReportIF {
    Q_OBJECT
    friend struct PanelRegistry;

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // CErrorReportIF: the engine reports nothing through it.
    void PostUserMessage(QString message) override;

    // --- Panel registry and dispatch ---
    void InitUi();
    void SelectDeviceUi(int type);
    void UpdateUi();
    void UpdateStatusUi();
    // Fills mRegisterImage through the current panel's loader unless a thread chain is queued.
    // True when the image holds registers read from the connected module (the last read
    // succeeded); false after a failed read, on a type change and after a disconnection.
    bool LoadRegisters();
    void TerminateUi();
    unsigned char ReadRegister(unsigned char reg, unsigned char mask, unsigned char shift) const;
    // The panel the window would show for a type: its own, or the generic one.
    static const PanelRow& PanelFor(int type);

    // Panel timers: created as children of the window, stopped by StopPanelTimers (panel
    // termination, disconnection, every type change). The time-out runs onTimeout only when
    // PanelMayWrite(type) holds, so a late time-out never writes to another module.
    QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout);
    void StopPanelTimers();
    // A panel of this type may write to the module: the engine is connected, the type is the
    // one shown, no thread chain is queued.
    bool PanelMayWrite(int type) const;

    // --- Update and Info panes (shared by every panel) ---
    void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired);
    void UpdateInfoPane(QLineEdit* type, QLineEdit* name, QLineEdit* assembly, QLineEdit* serial);
    void UpdateImageSummaryString(QLabel* caption);
    void SetInfoModuleName(QLineEdit* name);
    void SetInfoModuleType(QLineEdit* type);
    void SetInfoAssemblyId(QLineEdit* assembly);
    void SetInfoSn(QLineEdit* serial);
    // Recall of a remembered manufacturing value into an Info field (manufacturing mode only).
    void RecallInfoField(QLineEdit* field, const QString& remembered);
    // Text to module type: a catalogue name (any case, not those of 0, 34, 35, 36) or a
    // decimal number 0 to 41; -1 for anything else.
    static int ParseModuleTypeText(const QString& text);

    // --- Status label styling and placement: the functions of status_widgets.h ---
    static void SetStatusColor(QWidget* widget, bool ok, bool automatic);
    static void SetEnableColor(QWidget* widget, bool enabled);
    static void PositionToRightOfText(const QLabel* anchor, QLabel* target, int gap);
    static void PositionToLeftOfText(const QLabel* anchor, QLabel* target, int gap);

    // --- Discovery and connection ---
    void DiscoverModules();
    void SelectDevice(int index);
    void Connect(int port);
    static QString GetEngineErrorString(int code);
    // Status text of a connection result; closePort tells whether the port is closed again.
    static QString ConnectionOutcome(int result, bool& closePort);
    void ChangeReleaseAssembly();
    // Detaches and deletes the current model, then attaches and keeps the given one (or none).
    void ReplaceConfigBlock(CConfigBlockIF* model);
    void ReloadDevice();
    void SetErrorMessage(const QString& text);
    void ShowErrorDialog(const QString& text);
    void Disconnect();

    // --- Menus and view modes ---
    void CreateMenus();
    void UpdateUserRunModeUi(int extraHeight);

    // --- Preferences ---
    void ReadPreferences();
    void WritePreferences();

    // Waits until the discovery thread and every queued chain thread have ended.
    void WaitForWorkerThreads();

    // Read-only views for tests and benchmarks.
    int CurrentDeviceUi() const { return mCurrentDeviceUi; }
    int UserRunModeUi() const { return mUserRunModeUi; }
    bool ConfigValid() const { return mConfigValid; }
    bool IsDiscovering() const { return mDiscoverThread.isRunning(); }
    CCmdEngine* Engine() const { return mCmdEngine; }
    CConfigBlockIF* ConfigBlock() const { return mConfigBlock; }
    const Ui_MainWindowUi& MainUi() const { return mMainWindowUi; }
    const Ui_UnknownUi& UnknownUi() const { return mUnknownUi; }
    int SlowBootRetries() const { return mSlowBootRetries; }
    QTimer* SlowBootTimer() const { return mSlowBootTimer; }
    int ManufacturingStep() const { return mManufacturingStep; }

signals:
    void CheckRemoteCtrlStatus(bool on);

public slots:
    bool Refresh();
    void PostAppStatusMessage(QString text);
    void PostUpdateProgressMessage(QString text, int unused);
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials);
    void DiscoverModuleComplete();
    void MainWindowDeviceSelect(int index);
    void ChangeModuleType();
    void NewConnection();
    void DeviceAdded();
    void DeviceRemoved();
    void StatusTimer();
    void DiscoverModules_Polling();
    void FixSlowBootDeviceVersion();
    void ChangeMode();
    // Cut, Copy and Paste of the Edit menu, forwarded to the focused text field.
    void ForwardEditAction();
    // System sleep and wake, from the platform's power service.
    void SystemWillSleep();
    void SystemWillPowerOn();

    // Generic panel.
    void UnknownUpdatePushButtonChanged();
    void UnknownInfoSetPushButtonChanged();
    void UnknownInfoRecallPushButtonChanged();

    // Firmware update chain (mainwindow_update.cpp); presets, About and Manual
    // (mainwindow_presets.cpp); the LUT slot transfers, which come with the KAVELO panel.
    void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                 unsigned short packetLength);
    void PostThreadDone();
    void ResetUpdateProgress(int mode);
    void UpdateTimer();
    void StopUpdateTimer();
    void StartStatusTimer();
    void Open();
    bool Save();
    bool Revert();
    bool About();
    bool Manual();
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
    // Generic panel functions (the registry's row for types without a panel of their own).
    void InitUnknownUi();
    void UpdateUnknownUi();
    void UpdateStatusUnknownUi(bool registersRead);
    bool LoadRegistersUnknown();
    void TerminateUnknownUi();
    void SetEnableStateUnknown(bool enable, bool showStatus);

    // Register area of the developer view (mainwindow_poke.cpp).
    void InitPokeUi();
    void UpdateStatusPokeUi();

    void RunOnGuiThread(std::function<void()> fn);
    bool OnGuiThread() const;

public:
    // --- Members (the panels reach them directly) ---
    QMutex mStatusLabelMutex;
    QMutex mUpdateLabelMutex;
    Ui_MainWindowUi mMainWindowUi;
    Ui_UnknownUi mUnknownUi;

    int mCurrentDeviceUi = kNoModuleType;
    DiscoverThread mDiscoverThread;
    int mCurrentTabIndex = 0;
    int mUserRunModeUi = 0;
    bool mExtendedDebugMode = false;
    QString mDeviceNamePref;
    QString mDeviceTypePref;
    QString mDeviceAssemblyPref;
    QString mDeviceSerialNumberPref;
    QString mAppVersion;
    int mWindowHeightOffset = 0;

    QMenu* mFileMenu = nullptr;
    QMenu* mEditMenu = nullptr;
    QMenu* m1DLutMenu = nullptr;
    QMenu* m3DLutMenu = nullptr;
    QMenu* mModeMenu = nullptr;
    QMenu* mHelpMenu = nullptr;
    QAction* mOpenAct = nullptr;
    QAction* mSaveAct = nullptr;
    QAction* mRevertAct = nullptr;
    QAction* mRefreshAct = nullptr;
    QAction* mCutAct = nullptr;
    QAction* mCopyAct = nullptr;
    QAction* mPasteAct = nullptr;
    QAction* mWrite1DLutSlotAAct = nullptr;
    QAction* mWrite1DLutSlotBAct = nullptr;
    QAction* mRead1DLutSlotAAct = nullptr;
    QAction* mRead1DLutSlotBAct = nullptr;
    QAction* mWrite3DLutSlotAAct = nullptr;
    QAction* mWrite3DLutSlotBAct = nullptr;
    QAction* mRead3DLutSlotAAct = nullptr;
    QAction* mRead3DLutSlotBAct = nullptr;
    QAction* mUserModeAct = nullptr;
    QAction* mManufacturingModeAct = nullptr;
    QAction* mDeveloperModeAct = nullptr;
    QAction* mAboutAct = nullptr;
    QAction* mManualAct = nullptr;

    bool mConfigValid = false;
    QString mErrorMessage;

    std::array<int, 16> mRegAddressPref{};
    std::array<int, 16> mRegValuePref{};

    QList<QThread*> mUpdateThreads;
    QTimer* mStatusTimer = nullptr;
    QTimer* mPollingTimer = nullptr;
    QTimer* mUpdateTimer = nullptr;
    QTimer* mSlowBootTimer = nullptr;
    int mSlowBootRetries = 0;
    QString mUpdateSerialNumber;
    QString mLastConnectedSerialNumber;
    bool mUpdateInProgress = false;
    bool mReconnecting = false;
    bool mUpdateFailed = false;
    bool mForceUpdate = false;
    bool mCncAppUpdated = false;
    bool mLutWriteInProgress = false;
    bool mLutReadInProgress = false;
    int mUpdateThreadIndex = 0;
    int mUpdateCandidates = 0;
    int mLastUpdateError = 0;
    // LUT slot folders, in the order 3D A, 3D B, 1D A, 1D B.
    std::array<QString, 4> mLutWriteHistory;
    std::array<QString, 4> mLutReadHistory;
    int mConfigHeaderType = 0;
    int mManufacturingStep = 0;

    std::array<unsigned char, 256> mRegisterImage{};
    // The image holds registers read from the connected module by the last load.
    bool mRegisterImageValid = false;

    CAppIF* mMacIF = nullptr;
    CAssemblies* mAssemblies = nullptr;
    CConfigBlockIF* mConfigBlock = nullptr;
    CCmdEngine* mCmdEngine = nullptr;
    const CAssembly* mAssembly = nullptr;

private:
    struct PanelTimer {
        int type;
        QTimer* timer;
    };
    std::vector<PanelTimer> mPanelTimers;

public:
    // Sleep notices; the firmware update holds its block lock while it runs.
    SystemSleepNotifier* mSleepNotifier = nullptr;

    // ===== Shell services: presets, About, Manual, register peek and poke, panel helpers =====
    // Presets, About and Manual: mainwindow_presets.cpp. Register peek and poke:
    // mainwindow_poke.cpp. Output delay and the work folder's files: mainwindow_helpers.cpp.
public:
    // A connected module whose type has a configuration-block model.
    bool PresetsAvailable() const;
    // Enables Open, Save and Revert only while PresetsAvailable().
    void UpdatePresetActions();
    // The work of Open and Save after the file dialog; false when refused or failed (the
    // reason is shown to the user).
    bool OpenPreset(const QString& path);
    bool SavePreset(const QString& path);
    // Writes the model's block to the module; a refused write is shown in the status line.
    bool FlushSettings();
    // The rich text of the About box for the current mAppVersion.
    QString AboutText() const;
    // The manual of a module type below the resource folder; empty for a type without one.
    QString ManualPath(int type) const;

    // Peek and poke of the status registers over "SPI Control", device 0.
    void PeekRegisterValue(QString address, QLabel* label);
    void PokeRegisterValue(QString address, QString value);
    // One register now, for panels: -11 for an address above 255, without a connection or
    // while a thread chain owns the link; else the engine's result.
    int WriteRegisterImmediate(unsigned int address, unsigned char value);
    int ReadRegisterImmediate(unsigned int address, unsigned char& value);

    // Output delay limited (LimitDelay) to the shown region-of-interest converter's largest
    // delay; 0 when none is known.
    int ValidateVDelay(int requested);
    int ValidateHDelay(int requested);
    // Largest horizontal and vertical output delay of each region-of-interest converter's
    // current output; untouched for an output without one. Defined by their panels.
    void GetHVDelayMaxZun(int& hMax, int& vMax);
    void GetHVDelayMaxTyvDp(int& hMax, int& vMax);
    void GetHVDelayMaxTyvDvi(int& hMax, int& vMax);
    void GetHVDelayMaxTyvHdmi(int& hMax, int& vMax);
    void GetHVDelayMaxTyvSdi(int& hMax, int& vMax);

    // Replaces a file of the work folder ("QYR Dalvor" in the home folder) with the text as
    // UTF-8; false when the file cannot be created (no work folder). The debug dumps use it.
    static bool WriteWorkFile(const QString& name, const QString& text);

public slots:
    // The poke area's write buttons, "Update All", the grid switch, the "Set Addresses" buttons.
    void PokeRegister();
    void PokeUpdateAll();
    void SetExtendedDebugMode();
    void SetExPokeRegisterAddresses();

public:
    // Widgets of the poke area (16 slots) and of the extended grid (index 8 x column + row),
    // filled by InitPokeUi in developer run mode.
    std::array<QPushButton*, 16> mPokeButtons{};
    std::array<QLineEdit*, 16> mPokeAddressEdits{};
    std::array<QLineEdit*, 16> mPokeValueEdits{};
    std::array<QLabel*, 16> mPeekValueLabels{};
    std::array<QLineEdit*, 64> mExAddressEdits{};
    std::array<QLabel*, 64> mExValueLabels{};
    // A changed grid cell's counter starts at this ("Decay Speed:" plus 1) and fades to 0.
    int mPeekHighlightDecayMax = 0;
    std::array<int, 64> mPeekHighlightDecay{};
    // ===== end of shell services =====

    // ==== Firmware update chain (mainwindow_update.cpp, update_threads.cpp) ====
    // The engine belongs to a queued or running thread chain (a firmware update or a LUT
    // transfer): nothing else may use it. The one exception is the window's own rediscovery
    // and connection while the update's reconnect step waits (mReconnecting).
    bool EngineBusy() const;
    // Counts the images an update would send into *count; 0 or a negative code.
    int GetNumberOfCandidates(unsigned int* count);
    // Checks every image the chain will send: named, inside the resource folder, present,
    // readable, not empty and within the size its command can announce; the FPGA and
    // lookup-table images only when fpgaStepOnly. 0, or a negative code with a text that
    // names the file.
    int CheckUpdateImages(bool fpgaStepOnly, QString* problem) const;
    // The path of a release image below the resource folder; empty when the name is refused.
    QString UpdateImagePath(const QString& name) const;
    int GetProgressValue();
    int GetProgressMaxValue();
    void PostProgressValue(int value);
    // Writes the developer update log; called on the clean-up step's thread.
    void DumpDebugTxt();
    // Reconnect step, called on its thread. BeginReconnect claims the reconnection (false when
    // one is already under way); LendEngineForReconnection lets the window rediscover and
    // connect (mReconnecting), once the step is done with the engine; WaitForReconnection waits up
    // to ms for the window to have connected to the module being updated; RequestReconnectDiscovery
    // has the window look for it again; EndReconnect takes the engine back and gives 0, -23
    // (only a module with another serial number came back) or -7 (none came back).
    bool BeginReconnect();
    void LendEngineForReconnection();
    bool WaitForReconnection(int ms);
    void RequestReconnectDiscovery();
    int EndReconnect();
    // Clean-up step: clears the update's flags on the GUI thread (in order with its messages)
    // and has the window look for modules again once the chain has ended.
    void EndUpdateState();
    UpdateCNCAppThread mCNCAppThread;
    ReconnectThread mReconnectThread;
    SetConfigHeaderThread mSetConfigHeaderThread;
    UpdateFPGAThread mFPGAThread;
    UpdateCleanupThread mUpdateCleanupThread;
    // Progress-bar mode (0 idle, 2 follow the engine) and the value to move to.
    int mProgressMode = 0;
    int mProgressTarget = 0;

private:
    // Binds the update threads to the window and wires their signals (constructor).
    void InitUpdateChain();
    // A type announcement that arrives while a chain thread runs is held until that thread
    // has ended, so the model and the release are not replaced under it; true when held.
    bool HoldTypeChange();
    // The window's connection after a rediscovery of the reconnect step has settled.
    void ReconnectionSettled();
    // The KAVELO's release as validated against the catalogue is known and at least 2.0.
    bool KaveloFirmwareCompatible() const;
    enum class ReconnectState { Idle, Waiting, Accepted };
    bool mTypeChangeHeld = false;
    bool mRefreshAfterChain = false;
    QMutex mReconnectMutex; // guards the three below
    QWaitCondition mReconnectChanged;
    ReconnectState mReconnectState = ReconnectState::Idle;
    QString mReconnectSerial; // serial number of the module the window connected to last
    // ==== End of the firmware update chain ====

    // ===== VOG-3G and VOG-3D panels (app/panels/vog_panel.cpp, vog3d_panel.cpp) =====
public:
    Ui_VogUi mVogUi;
    Ui_Vog3dUi mVog3dUi;
    // Index of the VOG-3D Debug tab; -1 once removed (outside developer mode).
    int mVog3dDebugTabIndex = -1;
    // Designer geometry of the first HDMI and SDI output icons: the reference of their layout.
    QRect mVog3dHdmiOutIconGeometry;
    QRect mVog3dSdiOutIconGeometry;

    // The model a control handler writes to: the current model when a module is connected, its
    // configuration was read at the last refresh and it is a Model; else null. Refused (null,
    // with a status line text) while a thread chain owns the link.
    template <typename Model>
    Model* SettingModel() {
        return dynamic_cast<Model*>(SettingTarget());
    }
    CConfigBlockIF* SettingTarget();

    void InitVogUi();
    void UpdateVogUi();
    void SetEnableStateVog(bool enable, bool showStatus);
    bool LoadRegistersVog();
    void UpdateStatusVogUi(bool registersRead);
    void TerminateVogUi();

    void InitVog3dUi();
    void UpdateVog3dUi();
    void SetEnableStateVog3d(bool enable, bool showStatus);
    bool LoadRegistersVog3d();
    void UpdateStatusVog3dUi(bool registersRead);
    void UpdateDebugTabVog3d(const QString& fpgaVersion);
    void TerminateVog3dUi();
    // The engine's command log as an HTML page and as text, as the dumps write them.
    QString Vog3dDebugHtml() const;
    QString Vog3dDebugText() const;

public slots:
    void VogGroupBoxChanged(int index);
    void VogSelectVideoInFormat(int index);
    void VogSelectVideoInBitDepth(int index);
    void VogSelectVideoInColor(int index);
    void VogSelectVideoInColorRange(int index);
    void VogSelectVideoInColor3GMode(int index);
    void VogSelectVideoInForceSingleLink(int index);
    void VogSelectOutputFormat(int index);
    void VogSelectOutputBitDepth(int index);
    void VogSelectOutputColorRange(int index);
    void VogSelectOutputHDMIDVI(int index);
    void VogSelectOutput2xHD(int index);
    void VogSelectOutputCenterCut(int index);
    void VogSelectOutputAnalogAudio(int index);
    void VogSelectOutputHDMIAudio(int index);
    void VogUpdatePushButtonChanged();
    void VogInfoSetPushButtonChanged();
    void VogInfoRecallPushButtonChanged();

    void Vog3dGroupBoxChanged(int index);
    void Vog3dVideoSdiInSelectComboBoxChanged(int index);
    void Vog3dVideoLeftFlipComboBoxChanged(int index);
    void Vog3dVideoRightFlipComboBoxChanged(int index);
    void Vog3dVideo3dModeComboBoxChanged(int index);
    void Vog3dVideoHdmiProtocolComboBoxChanged(int index);
    void Vog3dVideoHdmiColorSpaceComboBoxChanged(int index);
    void Vog3dVideoHdmiColorRangeComboBoxChanged(int index);
    void Vog3dVideoLRSynchronizerCheckboxChanged(bool checked);
    void Vog3dVideoSwapInputsCheckboxChanged(bool checked);
    // The form has no such check box; nothing connects it.
    void Vog3dVideoToggleDipsw8CheckboxChanged(bool checked);
    void Vog3dHdmiAudioSelectComboBoxChanged(int index);
    void Vog3dAnalogAudioSelectComboBoxChanged(int index);
    void Vog3dUpdatePushButtonChanged();
    void Vog3dInfoSetPushButtonChanged();
    void Vog3dInfoRecallPushButtonChanged();
    void Vog3dDebugDumpHtml();
    void Vog3dDebugDumpTxt();
    // ===== end of VOG-3G and VOG-3D panels =====
};
