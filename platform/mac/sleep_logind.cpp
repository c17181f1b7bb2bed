// System sleep and wake through the login manager (logind) on D-Bus: inhibitor locks are file
// descriptors that the manager hands out; closing the descriptor releases the lock.
#include "system_sleep_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const char* const kService = "org.freedesktop.login1";
const char* const kPath = "/org/freedesktop/login1";
const char* const kInterface = "org.freedesktop.login1.Manager";
const char* const kWho = "QYR Dalvor";
} // namespace

SystemSleepNotifier::SystemSleepNotifier(QObject* parent)
    : SystemSleepNotifier(QDBusConnection::systemBus(), parent) {}

SystemSleepNotifier::SystemSleepNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , mBus(bus) {
    // A bus that is not connected leaves the object inert: no signal is subscribed to and no lock
    // is asked for.
    if (!IsAvailable())
        return;
    mBus.connect(kService, kPath, kInterface, "PrepareForSleep", this, SLOT(PrepareForSleep(bool)));
    Take(mDelayLock);
}

SystemSleepNotifier::~SystemSleepNotifier() {
    // The locks need no explicit release: a descriptor still held closes when its Lock member is
    // destroyed.
    if (IsAvailable())
        mBus.disconnect(kService, kPath, kInterface, "PrepareForSleep", this,
                        SLOT(PrepareForSleep(bool)));
}

bool SystemSleepNotifier::IsAvailable() const {
    return mBus.isConnected();
}

void SystemSleepNotifier::BeginBlockSleep() {
    if (IsAvailable())
        Take(mBlockLock);
}

void SystemSleepNotifier::EndBlockSleep() {
    Release(mBlockLock);
}

void SystemSleepNotifier::PrepareForSleep(bool sleeping) {
    if (sleeping) {
        // Directly connected handlers run to their end inside this emit, so the lock still holds
        // sleep back while they work. A queued handler would run only after the release below.
        emit SystemWillSleep();
        Release(mDelayLock);
    } else {
        Take(mDelayLock);
        emit SystemWillPowerOn();
    }
}

void SystemSleepNotifier::Take(Lock& lock) {
    // wanted covers a lock that is held and one whose answer is still on its way, so neither is
    // asked for twice.
    if (lock.wanted)
        return;
    lock.wanted = true;
    // Tells this request's answer from older ones. Take, Release, Take counts 1, 2, 3: the first
    // answer still carries 1 and is dropped, although wanted is true again.
    const quint64 generation = ++lock.generation;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Inhibit");
    call << QString("sleep") << QString(kWho) << QString(lock.reason) << QString(lock.mode);
    auto* watcher = new QDBusPendingCallWatcher(mBus.asyncCall(call), this);
    ++mPendingCalls;
    // Capturing lock by reference works because both locks are members of this object, which is
    // also the connection's context.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, &lock, generation](QDBusPendingCallWatcher* w) {
                --mPendingCalls;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
                // A lock released (or asked for again) meanwhile: the descriptor closes here.
                if (lock.wanted && lock.generation == generation && reply.isValid())
                    lock.fd = reply.value();
                w->deleteLater();
            });
}

void SystemSleepNotifier::Release(Lock& lock) {
    lock.wanted = false;
    // Makes an answer still under way stale, so it cannot fill the lock after its release.
    ++lock.generation;
    lock.fd = QDBusUnixFileDescriptor();
}
