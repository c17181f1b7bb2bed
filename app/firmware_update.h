// The firmware update on the window's side: the request, the checks of the images, the chain
// of update threads (which the LUT transfers' steps run on too), the progress bar, the update
// pane with the manufacturing sequence, and the developer update log.
#pragma once

#include "update_threads.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

class CAssemblies;
class CCmdEngine;
class Panel;
class QLineEdit;
class QThread;
class QTimer;
class UserDialogs;

class FirmwareUpdate : public QObject, public UpdateChainWindow {
    Q_OBJECT
public:
    // What the update asks of the window.
    struct Window {
        // The release chosen for the connected module; null for none.
        std::function<const CAssembly*()> release;
        std::function<const CAssemblies*()> catalogue;
        // The resource folder the images are found in; empty before the platform layer exists.
        std::function<QString()> resourcePath;
        // The program runs in manufacturing mode: an update is not confirmed.
        std::function<bool()> manufacturingMode;
        std::function<UserDialogs&()> dialogs;
        // The panel of a type, and the panel shown (its progress bar and update message).
        std::function<Panel&(int type)> panelFor;
        std::function<Panel&()> shownPanel;
        // The serial number of the module the window connected to last.
        std::function<QString()> connectedSerial;
        // The engine is lent to the window's rediscovery and connection (the reconnect step).
        std::function<bool()> reconnecting;
        std::function<void(const QString&)> say;
        // Says a fault in the status line and keeps it as the window's error message.
        std::function<void(const QString&)> sayError;
        std::function<void(bool)> enableDeviceSelector;
        // The machine stays awake while blocked.
        std::function<void(bool)> blockSleep;
        std::function<void()> stopStatus;
        std::function<void()> startStatus;
        // Called on a step's thread too.
        std::function<void()> disconnect;
        std::function<bool(const QString& name, const QString& text)> writeWorkFile;
    };

    FirmwareUpdate(Window window, QObject* parent);

    // The engine the update sends through, and the window's side of the reconnect step; null
    // detaches the engine (the window closes).
    void SetEngine(CCmdEngine* engine);
    void SetReconnection(UpdateReconnection* reconnection);

    // The record the update steps share; they and this update alone write it.
    const UpdateChain& Chain() const { return mUpdate; }
    // From the request until the clean-up step has ended the update's state.
    bool UpdateInProgress() const { return mUpdateInProgress; }
    // An update runs, or a thread chain (an update or a LUT transfer) is queued or running.
    bool Busy() const { return mUpdateInProgress || !mUpdateThreads.isEmpty(); }
    int ManufacturingStep() const { return mUpdate.mManufacturingStep; }

    // The shared firmware update of the Update pane; packetLength 0 keeps the FPGA image packet
    // length.
    void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                 unsigned short packetLength);
    // Counts the images an update would send into *count; 0 or a negative code.
    int GetNumberOfCandidates(unsigned int* count);
    // Ends an update request that cannot be made: its code and why, in the status line and
    // the update message.
    void RefuseUpdate(int code, const QString& problem);
    // Fills the pane's two version fields and advances the manufacturing sequence.
    void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired);
    // The update message of the shown panel; it stays when another panel is shown.
    void PostUpdateProgressMessage(QString text, int unused);
    QString UpdateMessage() const { return mUpdateMessage; }

    // --- A failure the chain reported ---
    // It stays on the update pane, and beside the connection's texts in the status line, until
    // the user starts something new: asks for a firmware update (whatever its outcome) or starts
    // a LUT slot transfer. Connections, searches and refreshes leave it.
    // Another module, or none, is shown now: the update message and a successful update's full
    // progress bar go, unless the message is a held failure.
    void ClearUpdateMessage();
    // A text of the connection for the status line, with the held failure after it.
    QString WithHeldFailure(const QString& text) const;

    // --- What the others announce; the update's record (Chain) is written here alone ---
    // The connection chose the release of the connected module's type.
    void ReleaseChosen(int type);
    // A LUT transfer starts on the converter with that serial number.
    void LutTransferStarted(const QString& serial);
    // A LUT transfer was refused or has failed with the code.
    void LutTransferFailed(int code);

    // --- The window's thread chain, which the LUT transfers' steps run on too ---
    // Runs the steps one after the other, from the first.
    void StartChain(QList<QThread*> steps);
    // Slot of every chain thread's end: starts the next or ends the chain.
    void PostThreadDone();
    // Once the chain has ended, the window looks for the converter again.
    void RefreshAfterChain() { mRefreshAfterChain = true; }
    // A type announcement that arrives while a chain thread runs is held until that thread
    // has ended, so the model and the release are not replaced under it; true when held.
    bool HoldTypeChange();
    // Waits until every queued chain thread has ended.
    void WaitForChain();

    // --- The window closes under the update ---
    // What quitting now would leave incomplete, for the quit question: empty unless an update
    // runs and has images still to write (it has not reached its clean-up step).
    QString QuitLeavesIncomplete() const;
    // The window closes and the running step has ended: no further step starts. What the
    // update left on the converter, for the log; empty when none was cut short.
    QString EndOnClose();

    // --- Progress ---
    void ResetUpdateProgress(int mode);
    void UpdateTimer();
    int GetProgressValue();
    int GetProgressMaxValue();
    void PostProgressValue(int value);
    void StopUpdateTimer();

    // --- The chain's side of the window (UpdateChainWindow), on a step's thread ---
    const CAssembly* UpdateRelease() const override { return mWindow.release(); }
    QString UpdateImagePath(const QString& name) const override;
    int CheckUpdateImages(bool fpgaStepOnly, QString* problem) const override;
    void Disconnect() override { mWindow.disconnect(); }
    void EndUpdateState(const QString& closing) override;
    void DumpDebugTxt() override;

signals:
    // The clean-up step has cleared the update's state (on the window's thread); failed: the
    // update failed, and its text stays in the status line.
    void UpdateStateEnded(bool failed);
    // A held type announcement is let through, once the chain thread it waited for has ended.
    void TypeChangeReleased();
    // The chain has ended: the panel is refreshed, and the modules looked for again when
    // refresh.
    void ChainEnded(bool refresh);

private:
    // The user starts something new: a held failure goes from the update pane.
    void ReleaseFailure();
    // A message of the manufacturing sequence, which a held failure keeps off the pane.
    void PostSequenceMessage(const QString& text);

    Window mWindow;
    CCmdEngine* mEngine = nullptr;
    QTimer* mUpdateTimer = nullptr;
    QMutex mUpdateLabelMutex;
    // The update pane's text; it stays when another panel is shown.
    QString mUpdateMessage;
    // The closing message of a failed chain, until the user starts something new.
    QString mHeldFailure;
    // The closing message of the last update, which succeeded, while it is on the update pane:
    // the pane adds to it why the installed release is unknown, where it is.
    QString mSucceeded;

    QList<QThread*> mUpdateThreads;
    int mUpdateThreadIndex = 0;
    bool mUpdateInProgress = false;
    int mUpdateCandidates = 0;
    bool mTypeChangeHeld = false;
    bool mRefreshAfterChain = false;
    // The window closed: the chain starts no further step.
    bool mClosed = false;
    UpdateChain mUpdate;
    UpdateCNCAppThread mCNCAppThread;
    ReconnectThread mReconnectThread;
    SetConfigHeaderThread mSetConfigHeaderThread;
    UpdateFPGAThread mFPGAThread;
    UpdateCleanupThread mUpdateCleanupThread;
    // Progress-bar mode (0 idle, 2 follow the engine) and the value to move to.
    int mProgressMode = 0;
    int mProgressTarget = 0;

    friend class WindowProbe;
};
