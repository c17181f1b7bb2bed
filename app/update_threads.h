// The steps of a firmware update, each a thread that the window starts one after the other.
#pragma once

#include <QString>
#include <QThread>

class MainWindow;

// Largest image an announcement can carry: the control application's size goes in 16 bits,
// an FPGA or lookup-table image's in 32 bits.
constexpr qint64 kMaxCncAppImageSize = 0xFFFF;
constexpr qint64 kMaxFpgaImageSize = 0xFFFFFFFFll;

// What every update step reports to the window; the signals reach it queued.
class UpdateStepThread : public QThread {
    Q_OBJECT
public:
    UpdateStepThread() = default;
    void SetMainWindow(MainWindow* window) { mMainWindow = window; }

signals:
    void PostAppStatusMessage(QString text);
    // The number is always 0; the window ignores it.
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

    MainWindow* mMainWindow = nullptr;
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
