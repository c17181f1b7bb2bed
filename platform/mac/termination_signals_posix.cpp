// Termination signals through a socket pair into the event loop (POSIX).
#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the live object's socket pair; -1 while none exists.
volatile sig_atomic_t sWriteEnd = -1;

sigset_t TerminationSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// Async-signal-safe: one write of one byte, errno left as it was. A full socket drops the
// byte; the signals already waiting there end the program all the same.
void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (sWriteEnd >= 0) {
        (void)!::write(sWriteEnd, &number, 1);
    }
    errno = saved;
}

} // namespace

void TerminationSignals::HoldFromNewThreads() {
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    Q_ASSERT_X(sWriteEnd < 0, "TerminationSignals", "one at a time");
    const sigset_t set = TerminationSet();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, mSockets) != 0) {
        // Without the pair the signals end the process as they did: this thread takes them.
        mSockets[0] = mSockets[1] = -1;
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return;
    }
    sWriteEnd = mSockets[0];
    mNotifier = new QSocketNotifier(mSockets[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // An interrupted system call of this thread goes on where it can.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &action, &mPrevious[i]);
    }
    pthread_sigmask(SIG_UNBLOCK, &set, &mPreviousMask);
}

TerminationSignals::~TerminationSignals() {
    if (mNotifier == nullptr) {
        return;
    }
    pthread_sigmask(SIG_SETMASK, &mPreviousMask, nullptr);
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &mPrevious[i], nullptr);
    }
    sWriteEnd = -1;
    delete mNotifier;
    mNotifier = nullptr;
    ::close(mSockets[0]);
    ::close(mSockets[1]);
}

QString TerminationSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

void TerminationSignals::ReadSignals() {
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(mSockets[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            emit Received(numbers[i]);
        }
    }
}
