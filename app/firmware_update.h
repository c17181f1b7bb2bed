// The firmware update on the window's side: the request, the checks of the images, the chain
// of update threads (which the LUT transfers' steps run on too), the progress bar, the update
// pane with the manufacturing sequence, and the developer update log.
//
// The update owns the window's thread chain, which the LUT transfers hand their steps to, and
// writes to the session's facts whether an update runs or a chain is queued or running, the
// converter it works on and its message. It writes the update's record (Chain) with its steps
// alone; it tells what happens through its signals, drives the connection (its disconnection
// and reconnection) and asks the deck for the panel shown, given once every owner is built
// (Wire).
#pragma once

#include "session_state.h"
#include "update_threads.h"

#include <QList>
#include <QObject>
#include <QString>

class CAppIF;
class CAssemblies;
class CCmdEngine;
class ModuleConnection;
class PanelDeck;
class QLineEdit;
class QThread;
class QTimer;
class UserDialogs;
class WorkFiles;

class FirmwareUpdate : public QObject, public UpdateChainWindow {
    Q_OBJECT
public:
    // The steps of an update, in the order they run.
    struct Steps {
        UpdateCNCAppThread& cncApp;
        ReconnectThread& reconnect;
        SetConfigHeaderThread& configHeader;
        UpdateFPGAThread& fpga;
        UpdateCleanupThread& cleanup;
    };

    // state: the session's facts, of which the update writes an update's run, the window's
    // thread chain, the converter updated and the update message.
    FirmwareUpdate(CCmdEngine& engine, const CAssemblies& catalogue, const CAppIF& app,
                   UserDialogs& dialogs, WorkFiles& files, SessionState& state, QObject* parent);
    // The owners the update asks; given once, before anything runs.
    void Wire(PanelDeck& deck, ModuleConnection& connection);

    // The record the update steps share; they and this update alone write it.
    const UpdateChain& Chain() const { return mUpdate; }
    Steps UpdateSteps();
    // From the request until the clean-up step has ended the update's state (SessionState).
    bool UpdateInProgress() const;
    bool UpdateTimerActive() const;
    int ManufacturingStep() const { return mUpdate.manufacturingStep; }

    // The shared firmware update of the Update pane; packetLength 0 keeps the packet length.
    void UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                 unsigned short packetLength);
    // Counts the images an update would send into *count; 0 or a negative code.
    int GetNumberOfCandidates(unsigned int* count);
    // Ends an update request that cannot be made, with its code and why.
    void RefuseUpdate(int code, const QString& problem);
    // Fills the pane's two version fields and advances the manufacturing sequence.
    void UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired);
    // The update message of the shown panel; it stays when another panel is shown.
    void PostUpdateProgressMessage(QString text, int unused);

    // --- A failure the chain reported, held until the user starts something new ---
    // Another module, or none, is shown now: the update message and a successful update's full
    // progress bar go, unless the message is a held failure or a chain runs (another converter
    // connected during its reconnection rounds), whose steps say what it does.
    void ClearUpdateMessage();
    // A text of the connection for the status line, with the held failure after it.
    QString WithHeldFailure(const QString& text) const;

    // --- What the others announce ---
    // The connection chose the release of the connected module's type (null for none).
    void ReleaseChosen(int type, const CAssembly* release);
    void LutTransferStarted(const QString& serial);
    void LutTransferFailed(int code);

    // --- The window's thread chain ---
    // Runs the steps one after the other, from the first.
    void StartChain(QList<QThread*> steps);
    // Slot of every chain thread's end: starts the next or ends the chain.
    void PostThreadDone();
    // Once the chain has ended, the window looks for the converter again.
    void RefreshAfterChain() { mRefreshAfterChain = true; }
    void WaitForChain();

    // --- The window closes under the update ---
    // What quitting now would leave incomplete, for the quit question; empty for nothing.
    QString QuitLeavesIncomplete() const;
    // No further step starts; what the update left on the converter, empty for nothing.
    QString EndOnClose();

    // --- Progress ---
    void ResetUpdateProgress(int mode);
    void UpdateTimer();
    int GetProgressValue();
    int GetProgressMaxValue();
    void PostProgressValue(int value);
    void StopUpdateTimer();

    // --- The chain's side of the window (UpdateChainWindow), on a step's thread ---
    const CAssembly* UpdateRelease() const override { return mRelease; }
    QString UpdateImagePath(const QString& name) const override;
    int CheckUpdateImages(bool fpgaStepOnly, QString* problem) const override;
    void Disconnect() override;
    void EndUpdateState(const QString& closing) override;
    void DumpDebugTxt() override;

    // --- Stand-ins for tests: an update marked as running, a chain of steps not started ---
    void MarkUpdateInProgress(bool running);
    void HoldChain(QList<QThread*> steps);
    void ForceUpdate(bool force) { mUpdate.forceUpdate = force; }

signals:
    void Say(QString text);
    // A fault in the status line, kept as the window's error message.
    void SayError(QString text);
    // The machine is kept awake, from an update's first write to the end of its chain.
    void KeepAwake(bool awake);
    // The status poll pauses for the update, and resumes at its clean-up step.
    void StatusPollPaused();
    void StatusPollResumed();
    // The clean-up step has cleared the update's state; failed: its text stays shown.
    void UpdateStateEnded(bool failed);
    // A chain step has ended and the next has not started.
    void StepEnded();
    // The chain has ended: the panel is refreshed, and the modules looked for again when
    // refresh.
    void ChainEnded(bool refresh);

private:
    // An update or a LUT transfer holds the window's thread chain: no update starts, and the
    // status line says why.
    bool RefusedWhileChainRuns();
    // The user starts something new: a held failure goes from the update pane.
    void ReleaseFailure();
    // A message of the manufacturing sequence, which a held failure keeps off the pane.
    void PostSequenceMessage(const QString& text);
    // The converter the update or a LUT transfer works on, in the chain's record and the state.
    void SetUpdateSerialNumber(const QString& serial);

    CCmdEngine& mEngine;
    const CAssemblies& mCatalogue;
    const CAppIF& mApp;
    UserDialogs& mDialogs;
    WorkFiles& mFiles;
    const SessionState& mState;
    const SessionState::UpdatePen mPen;
    PanelDeck* mDeck = nullptr;
    ModuleConnection* mConnection = nullptr;
    const CAssembly* mRelease = nullptr;
    QTimer* mUpdateTimer = nullptr;
    // The closing message of a failed chain, until the user starts something new.
    QString mHeldFailure;
    // The closing message of the last update, which succeeded, while it is on the update pane:
    // the pane adds to it why the installed release is unknown, where it is.
    QString mSucceeded;

    QList<QThread*> mUpdateThreads;
    int mUpdateThreadIndex = 0;
    int mUpdateCandidates = 0;
    bool mRefreshAfterChain = false;
    bool mClosed = false; // the window closed: no further step starts
    UpdateChain mUpdate;
    UpdateCNCAppThread mCNCAppThread;
    ReconnectThread mReconnectThread;
    SetConfigHeaderThread mSetConfigHeaderThread;
    UpdateFPGAThread mFPGAThread;
    UpdateCleanupThread mUpdateCleanupThread;
    // Progress-bar mode (0 idle, 2 follow the engine) and the value to move to.
    int mProgressMode = 0;
    int mProgressTarget = 0;
};
