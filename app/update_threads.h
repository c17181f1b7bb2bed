// The steps of a firmware update, each a thread that the firmware update starts one after the
// other. The steps share one record of the update, which the firmware update fills before the
// first step and reads when the last one has ended; they reach the window only through the
// chain's narrow side of it (the release, the images, the end) and the reconnection hand-over.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

class CAssembly;
class CCmdEngine;

// Largest image an announcement can carry: the control application's size goes in 16 bits,
// an FPGA or lookup-table image's in 32 bits.
constexpr qint64 kMaxCncAppImageSize = 0xFFFF;
constexpr qint64 kMaxFpgaImageSize = 0xFFFFFFFFll;

// The window's side of the chain, which the steps call on their own threads (the firmware
// update answers it, and asks the window where it must).
class UpdateChainWindow {
public:
    // The release chosen for the module; the reconnection may choose it again. Null for none.
    virtual const CAssembly* UpdateRelease() const = 0;
    // The path of a release image below the resource folder; empty when the name is refused.
    virtual QString UpdateImagePath(const QString& name) const = 0;
    // Checks every image the chain will send (the FPGA and lookup-table images only when
    // fpgaStepOnly): 0, or a negative code with a text that names the file.
    virtual int CheckUpdateImages(bool fpgaStepOnly, QString* problem) const = 0;
    virtual void Disconnect() = 0;
    // The clean-up step: the update's flags cleared on the window's thread (in order with its
    // messages), and the modules looked for again once the chain has ended. closing is the
    // chain's closing message; a failed chain's is told in the status line and stays on the
    // update pane until the user starts something new.
    virtual void EndUpdateState(const QString& closing) = 0;
    // Writes the developer update log.
    virtual void DumpDebugTxt() = 0;

protected:
    ~UpdateChainWindow() = default;
};

// The reconnect step's hand-over, which the step calls on its own thread. BeginReconnect claims
// the reconnection (false when one is already under way); LendEngineForReconnection lets the
// window rediscover and connect once the step is done with the engine; WaitForReconnection waits
// up to ms for the window to have connected to the module being updated;
// RequestReconnectDiscovery has the window look for it again; EndReconnect takes the engine back
// and gives 0, -23 (only a module with another serial number came back, whose serial number goes
// to *seen) or -7 (none came back).
class UpdateReconnection {
public:
    virtual bool BeginReconnect() = 0;
    virtual void LendEngineForReconnection() = 0;
    virtual bool WaitForReconnection(int ms) = 0;
    virtual void RequestReconnectDiscovery() = 0;
    virtual int EndReconnect(QString* seen) = 0;

protected:
    ~UpdateReconnection() = default;
};

// What an update works on and how it went, shared by the firmware update and its steps.
struct UpdateChain {
    UpdateChainWindow* window = nullptr;
    UpdateReconnection* reconnection = nullptr;
    CCmdEngine* engine = nullptr;

    // Set before the first step.
    QString updateSerialNumber; // the module being updated
    bool forceUpdate = false;   // every image is sent, whatever the module runs
    // The last update wrote this module's control application: it is not sent again.
    bool skipCncApp = false;
    int configHeaderType = 0; // the module type the configuration step writes back
    int manufacturingStep = 0;

    // What the steps found.
    bool updateFailed = false;
    int lastUpdateError = 0;
    bool cncAppUpdated = false;
    // What the chain is doing ("the FPGA 1 image"), and its failures in order: result code
    // and what it was doing.
    QString updateStep;
    QList<QPair<int, QString>> updateFailures;
    // The converter did not answer the restart after its control application was written.
    bool restartUnanswered = false;
    // The serial number of the converter whose control application the last update wrote
    // before its restart went unanswered; the next update of it skips that image
    // (skipCncApp) when it runs the release's application.
    QString appWrittenTo;
    // Another converter's serial number, which answered after the restart.
    QString otherSerialNumber;

    // The final text of a failed chain: the last failure's code and every image or step that
    // failed, the first first; a restart the converter did not answer after its control
    // application was written, and another converter answering after the restart (both serial
    // numbers), are told as such.
    QString FailureText() const;
    // The final text of a failed update: the code, what it means and what to do.
    static QString FailureText(int code, const QString& step);
};

// What every update step reports to the firmware update; the signals reach it queued.
class UpdateStepThread : public QThread {
    Q_OBJECT
public:
    UpdateStepThread() = default;
    void SetChain(UpdateChain* chain) { mChain = chain; }

signals:
    void PostAppStatusMessage(QString text);
    // The number is always 0 and ignored.
    void PostUpdateProgressMessage(QString text, int unused);
    void ResetUpdateProgress(int mode);

protected:
    // Names what the chain is doing, for the failure text ("the FPGA image").
    void SetStep(const QString& step);
    // Records a failure of the update: its result code (never 0), the step it happened in and
    // the failed flag.
    void Fail(int code);
    // The result says the converter stopped answering (a time-out, a port that went).
    static bool StoppedAnswering(int code);

    UpdateChain* mChain = nullptr;
};

// Writes the control application image.
class UpdateCNCAppThread : public UpdateStepThread {
    Q_OBJECT
protected:
    void run() override;
};

// Restarts the module and waits until the window has connected to it again.
class ReconnectThread : public UpdateStepThread {
    Q_OBJECT
public:
    // Length of one wait and waits per round (1000 ms and 15 in use; tests shorten them).
    void SetWait(int stepMs, int stepsPerRound) {
        mStepMs = stepMs;
        mStepsPerRound = stepsPerRound;
    }

protected:
    void run() override;

private:
    int mStepMs = 1000;
    int mStepsPerRound = 15;
};

// Rewrites the configuration header of a module whose blocks could not be read.
class SetConfigHeaderThread : public UpdateStepThread {
    Q_OBJECT
protected:
    void run() override;
};

// Writes every FPGA image of the release and the lookup-table images of each FPGA.
class UpdateFPGAThread : public UpdateStepThread {
    Q_OBJECT
public:
    // Packet length of the FPGA image transfers; 0 lets the module choose.
    void SetPacketLength(int length) { mPacketLength = length; }
    int PacketLength() const { return mPacketLength; }

protected:
    void run() override;

private:
    int mPacketLength = 0;
};

// Reports the outcome, ends the update's state and has the window look for modules again.
class UpdateCleanupThread : public UpdateStepThread {
    Q_OBJECT
signals:
    void StopUpdateTimer();
    void StartStatusTimer();

protected:
    void run() override;
};
