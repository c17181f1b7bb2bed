// The window's side of the KAVELO's LUT slot transfers: the firmware check, the file dialogs
// with their remembered folders, the start of a write or read chain on the window's thread
// chain, its progress dialogs and its end, and the eight slot commands of the LUT menus.
#pragma once

#include "lut_transfer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class CAssemblies;
class CCmdEngine;
class CLutIF;
class QAction;
class QProgressDialog;
class QThread;
class QWidget;
class UserDialogs;

class LutSlotTransfers : public QObject {
    Q_OBJECT
public:
    // What the transfers ask of the window.
    struct Window {
        // Null before the window has them, and while it closes.
        std::function<CCmdEngine*()> engine;
        std::function<const CAssemblies*()> catalogue;
        // The resource folder a refusal names; empty before the platform layer exists.
        std::function<QString()> resourcePath;
        std::function<UserDialogs&()> dialogs;
        // A thread chain (a firmware update, a LUT transfer) owns the link.
        std::function<bool()> chainOwnsLink;
        std::function<void(const QString&)> say;
        std::function<void(const QString&)> showError;
        // Runs the steps on the window's thread chain, the device selector and the shown
        // panel disabled until the chain has ended.
        std::function<void(QList<QThread*>)> startChain;
        std::function<void()> stopStatus;
        std::function<void()> startStatus;
        // Once the chain has ended, the window looks for the converter again.
        std::function<void()> refreshAfterChain;
        std::function<bool(const QString& name, const QString& text)> writeWorkFile;
    };

    // commands: the eight slot commands of the LUT menus; parent: the window, which the
    // progress dialogs are modal to. The converter works in workFolder.
    LutSlotTransfers(Window window, QList<QAction*> commands, const QString& workFolder,
                     QWidget* parent);
    ~LutSlotTransfers() override;

    // The connected module's catalogued release is known and at least 2.0.
    bool IsFirmwareCompatible() const;
    // Asks for the file and starts the transfer of a slot (0 3D A, 1 1D A, 2 3D B, 3 1D B);
    // slotName proposes a read's file name. The file chosen; empty when refused or cancelled.
    QString RunLutSlotTransfer(int slot, bool write, const QString& slotName);
    void SetLutCommandsEnabled(bool enable);
    // Start a write chain (files: four entries by slot, only the slot's set) or a read chain.
    void UploadLutTable(const QStringList& files, int slot);
    void SaveLutTable(const QString& path, int slot);
    // The command log of the last transfer into "KaveloDebugLog.txt" (developer mode).
    void DumpLutReadWriteDebug();

    // A write or a read is under way, from its start until its progress dialog closes.
    bool Busy() const { return mLutWriteInProgress || mLutReadInProgress; }
    // What quitting now would leave incomplete, for the quit question: empty unless a write
    // has begun to change its slot and not yet written all of it.
    QString QuitLeavesIncomplete() const;
    // The window closes and the running step has ended: the progress dialog goes, and what a
    // write cut short left in its slot is returned, for the log; empty when none was.
    QString EndOnClose();
    // The four steps, which the window's chain runs.
    QList<QThread*> Steps();
    // The slot folders the file dialogs start in, in the order 3D A, 3D B, 1D A, 1D B; the
    // preferences keep them.
    std::array<QString, 4>& WriteHistory() { return mLutWriteHistory; }
    std::array<QString, 4>& ReadHistory() { return mLutReadHistory; }

signals:
    // A transfer starts on the converter with that serial number.
    void TransferStarted(QString serial);
    // A transfer was refused (no converter connected) or has failed, with its result code.
    void TransferFailed(int code);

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

    Window mWindow;
    QList<QAction*> mCommands;
    QWidget* mDialogParent;
    // The converter in the work folder, the record the steps share, the steps and the
    // progress dialog of the running or last transfer.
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
    std::array<QString, 4> mLutWriteHistory;
    std::array<QString, 4> mLutReadHistory;
};
