// Sleep and wake through a fake login manager on a private bus: inhibitor locks taken and
// released, signals in their order.
#include "system_sleep_notifier.h"

#include <QDBusConnectionInterface>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// The fake claims these names on the private bus, so the notifier's calls reach it instead of the
// real login manager. kInterface has to stay equal to the class info string in FakeLogind, or
// calls and signals would use different interfaces.
const char* const kService = "org.freedesktop.login1";
const char* const kPath = "/org/freedesktop/login1";
const char* const kInterface = "org.freedesktop.login1.Manager";
} // namespace

// The part of the login manager the notifier uses: Inhibit hands out one end of a pipe and
// keeps the other, which reports end of file once every copy of the lock is closed.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // One Inhibit request, stored in order of arrival. keptEnd is the read end of its pipe, owned
    // by FakeLogind and closed only in its destructor, so Held can still be asked after a lock is
    // released.
    struct Call {
        QString what, who, why, mode;
        int keptEnd = -1;
    };

    ~FakeLogind() override {
        for (const Call& c : calls)
            close(c.keptEnd);
    }

    // The lock of the given call is still held by someone.
    bool Held(int call) const {
        // Nobody writes to the pipe, so the only thing poll can report is the hang-up once the
        // last write end is closed, and it reports that without being asked. With a zero timeout,
        // a result of 0 means still held and 1 means released.
        pollfd p{calls.at(call).keptEnd, POLLIN, 0};
        return poll(&p, 1, 0) == 0;
    }

    QList<Call> calls;

public slots:
    // Reached over the bus as an exported slot; the parameter and return types form its D-Bus
    // signature, so changing them would stop the notifier's call from matching.
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        int ends[2];
        // Close-on-exec keeps a program started meanwhile from inheriting a write end, which would
        // make the lock look held.
        if (pipe2(ends, O_CLOEXEC) != 0)
            return QDBusUnixFileDescriptor();
        calls.append({what, who, why, mode, ends[0]});
        const QDBusUnixFileDescriptor lock(ends[1]); // takes a copy
        // Left open, this end would keep the pipe alive and Held would stay true for as long as
        // the test runs.
        close(ends[1]);
        return lock;
    }
};

// One private bus daemon serves all tests, while init gives each test a fresh FakeLogind on its
// own connection and Client gives the notifier another. Requests, replies and signals travel
// through the event loop, so their effects are awaited with the QTRY macros. The tests find a lock
// by its index in calls: where the delay lock was awaited first, it is 0 and the next request is
// 1.
class TestSystemSleepNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void delayLockTakenAtStart();
    void sleepThenWake();
    void blockLockDuringUpdate();
    void blockLockEndedBeforeReply();
    void destructionReleasesLocks();
    void noLoginManager();
    void noBus();

private:
    void SendPrepareForSleep(bool sleeping);
    QDBusConnection Client();

    QProcess mDaemon;
    QString mAddress;
    // Part of every connection name: connectToBus with a name already in use returns the existing
    // connection instead of a new one.
    int mRun = 0;
    std::unique_ptr<FakeLogind> mLogind;
    QString mFakeName;
    QStringList mClientNames;
};

void TestSystemSleepNotifier::initTestCase() {
    // Without forking, the daemon stays the direct child of mDaemon, so cleanupTestCase can end
    // it. The address it prints is the only way to reach this bus.
    mDaemon.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
    // A skip here skips every test of the class.
    if (!mDaemon.waitForStarted(5000))
        QSKIP("dbus-daemon is not installed (scripts/setup.sh installs it)");
    QVERIFY(mDaemon.waitForReadyRead(5000));
    mAddress = QString::fromLocal8Bit(mDaemon.readLine()).trimmed();
    QVERIFY2(!mAddress.isEmpty(), "dbus-daemon printed no address");
}

void TestSystemSleepNotifier::cleanupTestCase() {
    // After a skip the daemon never ran, and there is nothing to end.
    if (mDaemon.state() != QProcess::NotRunning) {
        mDaemon.terminate();
        mDaemon.waitForFinished(5000);
    }
}

void TestSystemSleepNotifier::init() {
    ++mRun;
    mFakeName = QString("fake-logind-%1").arg(mRun);
    QDBusConnection fake = QDBusConnection::connectToBus(mAddress, mFakeName);
    QVERIFY(fake.isConnected());
    mLogind = std::make_unique<FakeLogind>();
    // The object is registered before the service name, so whoever sees the name finds an object
    // that answers.
    QVERIFY(fake.registerObject(kPath, mLogind.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(fake.registerService(kService));
}

void TestSystemSleepNotifier::cleanup() {
    {
        // The inner scope ends this copy before the disconnect below, since a connection stays
        // open while a copy of it exists.
        QDBusConnection fake(mFakeName);
        fake.unregisterObject(kPath);
        fake.unregisterService(kService);
    }
    QDBusConnection::disconnectFromBus(mFakeName);
    for (const QString& name : mClientNames)
        QDBusConnection::disconnectFromBus(name);
    mClientNames.clear();
    // The fake goes last, when its connection can no longer deliver a call to it; this also closes
    // the pipe ends it kept.
    mLogind.reset();
}

QDBusConnection TestSystemSleepNotifier::Client() {
    const QString name = QString("client-%1-%2").arg(mRun).arg(mClientNames.size());
    mClientNames.append(name);
    return QDBusConnection::connectToBus(mAddress, name);
}

void TestSystemSleepNotifier::SendPrepareForSleep(bool sleeping) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "PrepareForSleep");
    signal << sleeping;
    // Sent on the fake's connection, which owns the service name, so the signal comes from the
    // sender a client of the login manager expects.
    QVERIFY(QDBusConnection(mFakeName).send(signal));
}

void TestSystemSleepNotifier::delayLockTakenAtStart() {
    SystemSleepNotifier notifier(Client());
    QVERIFY(notifier.IsAvailable());
    QTRY_VERIFY(notifier.HoldsDelayLock());
    QCOMPARE(mLogind->calls.size(), 1);
    const FakeLogind::Call& call = mLogind->calls.first();
    QCOMPARE(call.what, QString("sleep"));
    QCOMPARE(call.who, QString("QYR Dalvor"));
    QVERIFY(!call.why.isEmpty());
    QCOMPARE(call.mode, QString("delay"));
    QVERIFY(mLogind->Held(0));
    QVERIFY(!notifier.HoldsBlockLock());
}

void TestSystemSleepNotifier::sleepThenWake() {
    SystemSleepNotifier notifier(Client());
    QTRY_VERIFY(notifier.HoldsDelayLock());

    QStringList order;
    bool heldWhileHandling = false;
    connect(&notifier, &SystemSleepNotifier::SystemWillSleep, this, [&] {
        order << "sleep";
        // Only recorded here and checked later, as a failing QVERIFY would merely leave the lambda
        // and the test would go on.
        heldWhileHandling = mLogind->Held(0);
    });
    connect(&notifier, &SystemSleepNotifier::SystemWillPowerOn, this, [&] { order << "wake"; });

    SendPrepareForSleep(true);
    QTRY_COMPARE(order, QStringList{"sleep"});
    // The window disconnects while the lock still holds sleep back; then the lock goes.
    QVERIFY(heldWhileHandling);
    QVERIFY(!notifier.HoldsDelayLock());
    QTRY_VERIFY(!mLogind->Held(0));

    SendPrepareForSleep(false);
    QTRY_COMPARE(order, (QStringList{"sleep", "wake"}));
    // Waking makes the notifier ask for a new delay lock, the second call, because the first was
    // given up for the sleep.
    QTRY_COMPARE(mLogind->calls.size(), 2);
    QCOMPARE(mLogind->calls.at(1).mode, QString("delay"));
    QTRY_VERIFY(notifier.HoldsDelayLock());
    QVERIFY(mLogind->Held(1));
}

void TestSystemSleepNotifier::blockLockDuringUpdate() {
    SystemSleepNotifier notifier(Client());
    QTRY_VERIFY(notifier.HoldsDelayLock());

    notifier.BeginBlockSleep();
    QTRY_VERIFY(notifier.HoldsBlockLock());
    QCOMPARE(mLogind->calls.size(), 2);
    const FakeLogind::Call& call = mLogind->calls.at(1);
    QCOMPARE(call.what, QString("sleep"));
    QCOMPARE(call.who, QString("QYR Dalvor"));
    QCOMPARE(call.mode, QString("block"));
    QVERIFY(mLogind->Held(1));

    notifier.BeginBlockSleep(); // already held: no second lock
    // Checked before the event loop runs again: a second request would still be on its way and not
    // yet show in calls, but it would count as pending.
    QCOMPARE(notifier.PendingCalls(), 0);
    QCOMPARE(mLogind->calls.size(), 2);

    notifier.EndBlockSleep();
    QVERIFY(!notifier.HoldsBlockLock());
    QTRY_VERIFY(!mLogind->Held(1));
    QVERIFY(mLogind->Held(0)); // the delay lock stays
    notifier.EndBlockSleep();  // nothing held: nothing happens
    QVERIFY(notifier.HoldsDelayLock());
}

void TestSystemSleepNotifier::blockLockEndedBeforeReply() {
    SystemSleepNotifier notifier(Client());
    QTRY_VERIFY(notifier.HoldsDelayLock());
    notifier.BeginBlockSleep();
    // No event loop runs between the two calls, so the reply can't have been handled yet. The
    // request still reaches the manager, and the lock that comes back has to be closed rather than
    // kept.
    notifier.EndBlockSleep(); // the update ended before the manager answered
    QTRY_COMPARE(mLogind->calls.size(), 2);
    QTRY_VERIFY(!mLogind->Held(1));
    QTRY_COMPARE(notifier.PendingCalls(), 0); // the manager's answer has come
    QVERIFY(!notifier.HoldsBlockLock());

    // Asked for again: a new lock, the old answer is not mistaken for it.
    notifier.BeginBlockSleep();
    QTRY_VERIFY(notifier.HoldsBlockLock());
    // Delay lock, abandoned block lock and new block lock: three calls, the last at index 2.
    QCOMPARE(mLogind->calls.size(), 3);
    QVERIFY(mLogind->Held(2));
}

void TestSystemSleepNotifier::destructionReleasesLocks() {
    {
        SystemSleepNotifier notifier(Client());
        notifier.BeginBlockSleep();
        QTRY_VERIFY(notifier.HoldsDelayLock() && notifier.HoldsBlockLock());
        // Both locks are held, so it does not matter which request arrived first.
        QVERIFY(mLogind->Held(0) && mLogind->Held(1));
    }
    QTRY_VERIFY(!mLogind->Held(0));
    QTRY_VERIFY(!mLogind->Held(1));
}

void TestSystemSleepNotifier::noLoginManager() {
    // The bus stays up but nobody owns the name, so IsAvailable is true although each request
    // fails: the delay lock asked for by the constructor and the block lock asked for below.
    QDBusConnection(mFakeName).unregisterService(kService);
    SystemSleepNotifier notifier(Client());
    QVERIFY(notifier.IsAvailable());
    notifier.BeginBlockSleep();
    QTRY_COMPARE(notifier.PendingCalls(), 0); // both requests have failed
    QVERIFY(!notifier.HoldsDelayLock());
    QVERIFY(!notifier.HoldsBlockLock());
    QVERIFY(mLogind->calls.isEmpty());
}

void TestSystemSleepNotifier::noBus() {
    const QString name = "no-bus";
    // No socket exists at this address, so the connection is never established.
    QDBusConnection none = QDBusConnection::connectToBus("unix:path=/nonexistent/dalvor-bus", name);
    {
        SystemSleepNotifier notifier(none);
        QSignalSpy sleeps(&notifier, &SystemSleepNotifier::SystemWillSleep);
        QVERIFY(!notifier.IsAvailable());
        notifier.BeginBlockSleep();
        // Compared at once, without waiting, so a request that was sent and then failed would be
        // noticed.
        QCOMPARE(notifier.PendingCalls(), 0); // nothing was asked
        QVERIFY(!notifier.HoldsDelayLock());
        QVERIFY(!notifier.HoldsBlockLock());
        notifier.EndBlockSleep();
        QCOMPARE(sleeps.size(), 0);
    }
    // This connection was not made by Client, so cleanup does not know its name and it is dropped
    // here, after the notifier is gone.
    QDBusConnection::disconnectFromBus(name);
}

QTEST_GUILESS_MAIN(TestSystemSleepNotifier)

#include "test_system_sleep_notifier.moc"
