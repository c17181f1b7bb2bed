// Termination signals (POSIX): held from every thread and waited for by a thread of their own,
// which passes each into the event loop through a socket pair, or lets it act at once.
#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = 3;

// The waiting thread, once it runs, and the dispositions the process had before.
bool sWaiting = false;
pthread_t sWaiter;
struct sigaction sUnheld[kSignalCount] = {};
// The signals held: the three, less those the process was started ignoring (nohup, a script's
// background job), which keep their disposition and are never held, taken or passed on.
sigset_t sHeld;

bool StartedIgnored(int index) {
    return (sUnheld[index].sa_flags & SA_SIGINFO) == 0 && sUnheld[index].sa_handler == SIG_IGN;
}

// The write end of the live object's socket pair, -1 while none exists. Under the mutex, so that
// the waiting thread never writes to a socket being closed (or to a file that took its number).
std::mutex sMutex;
int sWriteEnd = -1;

// The signal acts on this thread as it would unheld, under the disposition the process had
// before: the default ends the process here, an ignored signal (nohup) does nothing.
void ActUnheld(int index) {
    const int signal = kSignals[index];
    struct sigaction held {};
    ::sigaction(signal, &sUnheld[index], &held);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
    pthread_sigmask(SIG_BLOCK, &one, nullptr);
    ::sigaction(signal, &held, nullptr);
}

void* WaitForSignals(void*) {
    for (;;) {
        int signal = 0;
        if (sigwait(&sHeld, &signal) != 0) {
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(sMutex);
            if (sWriteEnd >= 0) {
                // A full socket drops the byte; the signals already waiting there close the
                // window all the same.
                const unsigned char number = static_cast<unsigned char>(signal);
                (void)!::write(sWriteEnd, &number, 1);
                continue;
            }
        }
        for (int i = 0; i < kSignalCount; ++i) {
            if (kSignals[i] == signal) {
                ActUnheld(i);
            }
        }
    }
    return nullptr;
}

// Async-signal-safe. Runs only on a thread that was started before the signals were held (a test
// program's): what it takes goes to the waiting thread.
void PassToTheWaiter(int signal) {
    const int saved = errno;
    pthread_kill(sWaiter, signal);
    errno = saved;
}

} // namespace

void TerminationSignals::HoldFromNewThreads() {
    static std::once_flag once;
    std::call_once(once, [] {
        sigemptyset(&sHeld);
        for (int i = 0; i < kSignalCount; ++i) {
            ::sigaction(kSignals[i], nullptr, &sUnheld[i]);
            if (!StartedIgnored(i)) {
                sigaddset(&sHeld, kSignals[i]);
            }
        }
        pthread_sigmask(SIG_BLOCK, &sHeld, nullptr);
        // The waiting thread starts with the signals held, as every later one.
        if (pthread_create(&sWaiter, nullptr, WaitForSignals, nullptr) != 0) {
            // Nobody would take them: this thread does, and they act as they always did.
            pthread_sigmask(SIG_UNBLOCK, &sHeld, nullptr);
            return;
        }
        pthread_detach(sWaiter);
        sWaiting = true;
        struct sigaction passOn {};
        passOn.sa_handler = PassToTheWaiter;
        passOn.sa_mask = sHeld;
        passOn.sa_flags = SA_RESTART;
        for (int signal : kSignals) {
            if (sigismember(&sHeld, signal) == 1) {
                ::sigaction(signal, &passOn, nullptr);
            }
        }
    });
}

void TerminationSignals::StartProgram(const std::function<void()>& start) {
    sigset_t held;
    pthread_sigmask(SIG_UNBLOCK, &sHeld, &held);
    start();
    pthread_sigmask(SIG_SETMASK, &held, nullptr);
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    HoldFromNewThreads();
    // Without the waiting thread or the pair the signals act at once, as they did.
    if (!sWaiting ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, mSockets) != 0) {
        mSockets[0] = mSockets[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(mSockets[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);
    std::lock_guard<std::mutex> lock(sMutex);
    Q_ASSERT_X(sWriteEnd < 0, "TerminationSignals", "one at a time");
    sWriteEnd = mSockets[0];
}

TerminationSignals::~TerminationSignals() {
    if (mNotifier == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(sMutex);
        sWriteEnd = -1;
    }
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
