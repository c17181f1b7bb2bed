// The signals that end the program from outside (SIGTERM: logout, shutdown, kill; SIGINT: Ctrl+C
// in the terminal; SIGHUP: the terminal went), taken into the event loop while the window runs
// so that it closes as its close button closes it; before and after, they end the program at
// once.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// While it exists, the three signals no longer end the process: each is announced on the
// thread that made the object (the window's), through its event loop, unless the process was
// started ignoring it. One object at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Keeps the three signals from the calling thread and from every thread it starts from
    // now on, so that none cuts a worker's system call short (a packet half written to a
    // converter): one thread of their own waits for them. While no object below exists (the
    // window is being built, or destroyed), each acts at once as it would unheld: SIGTERM,
    // SIGINT and SIGHUP end the program. One that the process was started ignoring (nohup, a
    // script's background job) stays ignored for the process's whole life: it is neither held
    // nor announced. Call first thing in main, before any thread exists; later calls do
    // nothing.
    static void HoldFromNewThreads();
    // Runs start, which starts another program (a manual's viewer), with the three signals let
    // through on this thread, so that the program starts with them as programs do: not held, a
    // logout ends it. Meanwhile each still goes where it would. Start no thread in it.
    static void StartProgram(const std::function<void()>& start);

    explicit TerminationSignals(QObject* parent = nullptr);
    // From here the signals act at once again.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signals are announced (the socket pair could be made); otherwise they act at once.
    bool IsActive() const { return mNotifier != nullptr; }
    // "SIGTERM", "SIGINT", "SIGHUP", else "signal <number>".
    static QString Name(int signal);

signals:
    // A termination signal arrived; once for each delivery.
    void Received(int signal);

private:
    void ReadSignals();

    int mSockets[2] = {-1, -1}; // the waiting thread writes [0], the event loop reads [1]
    QSocketNotifier* mNotifier = nullptr;
};
