// System sleep and wake notices for the main window, and a lock that keeps the machine awake
// while a firmware update runs.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// Holds a sleep "delay" lock so that the window can close the converter connection before the
// machine sleeps: SystemWillSleep is emitted first, and the lock is released once its handlers
// have returned; on wake the lock is taken again and SystemWillPowerOn is emitted. Without a
// bus or the login manager on it nothing is emitted and no lock is held. Lives on the GUI
// thread; requests to the bus never block.
class SystemSleepNotifier : public QObject {
    Q_OBJECT

public:
    // Watches the system bus.
    explicit SystemSleepNotifier(QObject* parent = nullptr);
    // Watches the login manager on the given bus.
    explicit SystemSleepNotifier(const QDBusConnection& bus, QObject* parent = nullptr);
    ~SystemSleepNotifier() override;

    // The bus is connected (the login manager may still be missing on it).
    bool IsAvailable() const;

    // Takes a "block" lock that keeps the machine from sleeping until EndBlockSleep; for the
    // time of a firmware update. A second call while one is held changes nothing.
    void BeginBlockSleep();
    // Releases the block lock; nothing happens when none is held or asked for.
    void EndBlockSleep();

    bool HoldsDelayLock() const { return mDelayLock.fd.isValid(); }
    bool HoldsBlockLock() const { return mBlockLock.fd.isValid(); }
    // Requests to the login manager whose answer (or failure) has not come yet.
    int PendingCalls() const { return mPendingCalls; }

signals:
    // The machine is about to sleep: disconnect the converter now.
    void SystemWillSleep();
    // The machine has woken up: look for converters again.
    void SystemWillPowerOn();

private slots:
    void PrepareForSleep(bool sleeping);

private:
    struct Lock {
        Lock(const char* m, const char* r)
            : mode(m)
            , reason(r) {}
        const char* mode;
        const char* reason;
        bool wanted = false;
        quint64 generation = 0; // replies of older requests are dropped
        QDBusUnixFileDescriptor fd;
    };

    void Take(Lock& lock);
    void Release(Lock& lock);

    QDBusConnection mBus;
    Lock mDelayLock{"delay", "Closing the converter connection before sleep"};
    Lock mBlockLock{"block", "Converter firmware update in progress"};
    int mPendingCalls = 0;
};
