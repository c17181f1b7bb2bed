// The window's side of the KAVELO's LUT slot transfers: the firmware check, the file dialogs
// with their remembered folders, the start of a write or read chain on the window's thread
// chain, its progress dialogs and its end, and the eight slot commands of the LUT menus.
//
// The transfers tell what they do through their signals and run their steps on the firmware
// update's chain, which they are given once every owner is built (Wire).
#pragma once

#include "lut_transfer.h"
#include "session_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class CAppIF;
class CAssemblies;
class CCmdEngine;
class CLutIF;
class FirmwareUpdate;
class QAction;
class QProgressDialog;
class QThread;
class QWidget;
class UserDialogs;
class WorkFiles;

class LutSlotTransfers : public QObject {
    Q_OBJECT
public:
    // state: the session's facts, of which the transfers write whether one is under way;
    // commands: the eight slot commands of the LUT menus; parent: the window, which the
    // progress dialogs are modal to. The converter works in the work folder.
    LutSlotTransfers(CCmdEngine& engine, const CAssemblies& catalogue, const CAppIF& app,
                     UserDialogs& dialogs, WorkFiles& files, SessionState& state,
                     QList<QAction*> commands, QWidget* parent);
    ~LutSlotTransfers() override;
    // The chain the steps run on; given once, before anything runs.
    void Wire(FirmwareUpdate& update);

    // The connected module's catalogued release is known and at least 2.0.
    bool IsFirmwareCompatible() const;
    // The transfer of a slot (LutSlotHost::RunLutSlotTransfer); the file chosen, or empty.
    QString RunLutSlotTransfer(int slot, bool write, const QString& slotName);
    // The commands follow the KAVELO panel's controls, and are closed besides while a chain
    // holds the link.
    void SetLutCommandsEnabled(bool enable);
    // Start a write chain (files: four entries by slot, only the slot's set) or a read chain.
    void UploadLutTable(const QStringList& files, int slot);
    void SaveLutTable(const QString& path, int slot);
    // The command log of the last transfer into "KaveloDebugLog.txt" (developer mode).
    void DumpLutReadWriteDebug();

    // A write or a read is under way, until its progress dialog closes.
    bool Busy() const { return mLutWriteInProgress || mLutReadInProgress; }
    // What quitting now would leave incomplete, for the quit question; empty for nothing.
    QString QuitLeavesIncomplete() const;
    // The window closes: the progress dialog goes, and the transfer's end tells nothing after
    // this; what a write cut short left, or empty.
    QString EndOnClose();
    // The four steps, which the window's chain runs.
    QList<QThread*> Steps();
    // The slot folders the file dialogs start in (3D A, 3D B, 1D A, 1D B), kept as preferences.
    std::array<QString, 4>& WriteHistory() { return mLutWriteHistory; }
    std::array<QString, 4>& ReadHistory() { return mLutReadHistory; }

signals:
    // A transfer starts on the converter with that serial number.
    void TransferStarted(QString serial);
    // A transfer was refused (no converter connected) or has failed, with its result code.
    void TransferFailed(int code);
    void Say(QString text);
    // The status poll pauses for a transfer, and resumes at its end.
    void StatusPollPaused();
    void StatusPollResumed();

private:
    std::array<LutStepThread*, 4> LutSteps();
    // A LUT chain may start: nothing else owns the link and the converter is connected.
    bool StartLutChain(const char* caller);
    QProgressDialog* MakeLutProgressDialog(const QString& text, const QString& label);
    void BeginLutChain(QList<QThread*> steps);
    // The steps' progress and end.
    void WriteLutProgress(double fraction);
    void ReadLutProgress(double fraction);
    void CloseWriteLutProgress();
    void CloseReadLutProgress();
    void CloseLutProgress(QPointer<QProgressDialog>& dialog, bool& inProgress);
    // A write's or a read's flag, and the state's fact of a transfer under way.
    void SetInProgress(bool& flag, bool running);
    void EndLutProgress(QPointer<QProgressDialog>& dialog);
    void ShowLutCommands();

    CCmdEngine& mEngine;
    const CAssemblies& mCatalogue;
    const CAppIF& mApp;
    UserDialogs& mDialogs;
    WorkFiles& mFiles;
    const SessionState& mState;
    const SessionState::LutPen mPen;
    FirmwareUpdate* mUpdate = nullptr;
    QList<QAction*> mCommands;
    bool mCommandsEnabled = true; // as the panel's controls are
    QWidget* mDialogParent;
    // The converter in the work folder, the record the steps share, the steps and the
    // progress dialogs of the running or last transfer.
    std::unique_ptr<CLutIF> mLutIF;
    LutTransfer mLutTransfer;
    ProcessLutThread mProcessLutThread;
    UploadLutThread mUploadLutThread;
    SaveLutThread mSaveLutThread;
    LutCleanupThread mLutCleanupThread;
    QPointer<QProgressDialog> mWriteLutProgressDialog;
    QPointer<QProgressDialog> mReadLutProgressDialog;
    bool mLutWriteInProgress = false;
    bool mLutReadInProgress = false;
    bool mClosed = false; // the window has closed
    std::array<QString, 4> mLutWriteHistory;
    std::array<QString, 4> mLutReadHistory;
};
