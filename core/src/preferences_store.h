// The user's preferences store: the platform's native settings of the organisation "QYR" and the
// application "QYR Dalvor", in user scope.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;

// One pass of reads or writes of the store, open while the object lives; what was set is written
// by Save, or when the pass ends. Before the settings open any file, every file they would read
// or lock is checked: a file that is not a regular file (a FIFO, which would hold the program
// for good at its first read or lock, a folder, a device) or larger than kFileMax, and the
// application's own file when it cannot be read or is a link to nothing, refuse the store: the
// pass reads the defaults given and writes nothing.
class PreferencesStore {
public:
    // The largest file of the store read: its few dozen keys, of which the longest are eight
    // folder paths, take some kilobytes. A larger file is not the program's and is refused
    // unread: one of hundreds of megabytes held the start for many seconds.
    static constexpr qint64 kFileMax = 1 << 20;
    // The longest wait for the store's lock, which another program writing the store holds for
    // the moment of its write.
    static constexpr int kLockWaitMs = 2000;

    PreferencesStore();
    // Saves what was set and not saved yet.
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // "<file>: <reason>" when the store was refused: neither read nor written. Empty when open.
    const QString& Refusal() const { return mRefusal; }
    // "<file>: <reason>" when the store cannot be written: refused, or open for reading but its
    // file read-only, its folder refusing the new file that replaces it, a disk too full for
    // that file, or a folder not made yet that cannot be made. Empty when a write may be made.
    QString SaveRefusal() const;

    // The value of key set in this pass, else the stored value, else defaultValue (also when
    // the store was refused).
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    // Kept until Save.
    void setValue(const QString& key, const QVariant& value);

    // Writes what was set since the last Save into the application's file, whole or not at
    // all (a new file replaces it), once the store's lock was taken within kLockWaitMs. The
    // settings themselves would wait for their lock without end, and commit a write cut short
    // by a full disk. "<file>: <reason>" when nothing was written, which is announced too
    // (PreferencesFailures); empty when it was written or nothing was set.
    QString Save();

    // The clock the store's writes are dated by, instead of the file system's: a test holds two
    // writes in one tick of it, or sets it back.
    static void UseFileClock(std::function<QDateTime()> clock);

    // The files the store reads: in the user's configuration folder (XDG_CONFIG_HOME, else
    // ~/.config) the application's, QYR/QYR Dalvor.conf, which it writes, and the
    // organisation's, QYR.conf; then the same two in each system configuration folder
    // (XDG_CONFIG_DIRS, else /etc/xdg).
    static QStringList ReadFiles();
    // The files the settings make beside the application's file while they write it: the lock
    // file, and the file that guards the removal of a stale lock.
    static QStringList LockFiles();

private:
    QString Write();

    QString mRefusal;
    std::unique_ptr<QSettings> mSettings;
    QMap<QString, QVariant> mPending; // every value set in this pass
    bool mUnsaved = false;            // a value set since the last Save
};
