// The signals that end the program from outside (SIGTERM: logout, shutdown, kill; SIGINT: Ctrl+C
// in the terminal; SIGHUP: the terminal went), taken into the event loop so that the window
// closes as its close button closes it.
#pragma once

#include <QObject>
#include <QString>

#include <csignal>

class QSocketNotifier;

// While it exists, the three signals no longer end the process: each is announced on the
// thread that made the object (the window's), through its event loop. The handler only writes
// the signal's number into a socket pair, which the event loop reads. One at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Keeps the three signals from the calling thread and from every thread it starts from
    // now on, so that none cuts a worker's system call short (a packet half written to a
    // converter). Call first thing in main, before any thread exists; the object below takes
    // them back on its own thread.
    static void HoldFromNewThreads();

    explicit TerminationSignals(QObject* parent = nullptr);
    // The handlers and the thread's signal mask before it come back.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The handlers are installed (the socket pair could be made).
    bool IsActive() const { return mNotifier != nullptr; }
    // "SIGTERM", "SIGINT", "SIGHUP", else "signal <number>".
    static QString Name(int signal);

signals:
    // A termination signal arrived; once for each delivery.
    void Received(int signal);

private:
    void ReadSignals();

    int mSockets[2] = {-1, -1}; // the handler writes [0], the event loop reads [1]
    QSocketNotifier* mNotifier = nullptr;
    struct sigaction mPrevious[3] = {}; // of SIGTERM, SIGINT and SIGHUP
    sigset_t mPreviousMask{};
};
