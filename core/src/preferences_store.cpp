// The user's preferences store, opened only when every file it reads or locks is a regular file
// of a bounded size or none, and written whole or not at all, under its lock taken within a
// bounded wait.
#include "preferences_store.h"

#include "preferences_failures.h"
#include "user_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

constexpr const char* kOrganization = "QYR";
constexpr const char* kApplication = "QYR Dalvor";

QString Tr(const char* text) {
    return QCoreApplication::translate("PreferencesStore", text);
}

QString Said(const QString& path, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// The application's and the organisation's file in a configuration folder, in the order the
// settings read them.
QStringList FilesIn(const QString& folder) {
    const QString organization = folder + QLatin1Char('/') + QLatin1String(kOrganization);
    return {organization + QLatin1Char('/') + QLatin1String(kApplication) + QStringLiteral(".conf"),
            organization + QStringLiteral(".conf")};
}

// The clock of PreferencesStore::UseFileClock; none: the file system's.
std::function<QDateTime()>& FileClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

// What makes a file of the store unusable for every pass: one that is not a regular file would
// hold the program for good, one too large for many seconds.
QString Unusable(const QString& path) {
    QString reason = user_file::NotRegular(path);
    if (reason.isEmpty()) {
        reason = user_file::TooLarge(path, PreferencesStore::kFileMax, Tr("a preferences file"));
    }
    return reason;
}

// Why the application's file cannot be read, beyond Unusable: the settings would take it for
// an empty file, and the write of the pass would put the defaults in its place.
QString Unreadable(const QString& path) {
    const QString dangling = user_file::DanglingLink(path);
    if (!dangling.isEmpty() || !QFileInfo::exists(path)) {
        return dangling;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

// Why no new file of the store can be written beside path: its folder refuses new files, or
// the disk is full. Empty when one can.
QString NewFileRefused(const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    QTemporaryFile probe(path + QStringLiteral(".XXXXXX"));
    if (!probe.open()) {
        return Tr("No new file can be made in its folder %1: %2").arg(folder, probe.errorString());
    }
    // As many bytes as the file holds now, one at least: a full disk takes none.
    const QByteArray bytes(
        int(qBound<qint64>(1, QFileInfo(path).size(), PreferencesStore::kFileMax)), '\n');
    if (probe.write(bytes) != bytes.size() || !probe.flush()) {
        return Tr("No new file can be written in its folder %1: %2")
            .arg(folder, probe.errorString());
    }
    return QString();
}

// Why folder, which is not a folder now, cannot be made: a file that is not a folder stands in
// its place or in a parent's, or the nearest parent takes no new folder. Empty when it can be
// made.
QString FolderRefused(const QString& folder) {
    // The first folder of the path the write would make, and what stands nearest to it.
    QFileInfo first(folder);
    QFileInfo standing = first;
    while (!standing.exists() && !standing.isSymLink() && !standing.isRoot()) {
        first = standing;
        standing = QFileInfo(standing.absolutePath());
    }
    const QString named = QDir::toNativeSeparators(folder);
    if (!standing.isDir()) {
        return Tr("Its folder %1 cannot be made: %2 is not a folder")
            .arg(named, QDir::toNativeSeparators(standing.absoluteFilePath()));
    }
    // Made and taken away at once, where the write would make the first folder.
    const QTemporaryDir probe(first.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!probe.isValid()) {
        return Tr("Its folder %1 cannot be made: %2").arg(named, probe.errorString());
    }
    return QString();
}

} // namespace

PreferencesStore::PreferencesStore() {
    const QStringList read = ReadFiles();
    for (const QString& path : read + LockFiles()) {
        const QString unusable = Unusable(path);
        if (!unusable.isEmpty()) {
            mRefusal = Said(path, unusable);
            return;
        }
    }
    // The lock files are taken as they are: a link to nothing, or a lock no program holds, is
    // replaced by the lock of the write.
    const QString unreadable = Unreadable(read.front());
    if (!unreadable.isEmpty()) {
        mRefusal = Said(read.front(), unreadable);
        return;
    }
    mSettings = std::make_unique<QSettings>(QSettings::UserScope, kOrganization, kApplication);
}

PreferencesStore::~PreferencesStore() {
    Save();
}

QString PreferencesStore::SaveRefusal() const {
    if (!mRefusal.isEmpty()) {
        return mRefusal;
    }
    // The store is written through a new file beside the application's, renamed over it; the
    // file itself is not replaced where it may not be written.
    const QString path = ReadFiles().front();
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) {
            return Said(path, file.errorString());
        }
    }
    // A folder not made yet is made by the write.
    const QString folder = QFileInfo(path).absolutePath();
    const QString refused =
        QFileInfo(folder).isDir() ? NewFileRefused(path) : FolderRefused(folder);
    return refused.isEmpty() ? QString() : Said(path, refused);
}

QVariant PreferencesStore::value(const QString& key, const QVariant& defaultValue) const {
    const auto set = mPending.constFind(key);
    if (set != mPending.constEnd()) {
        return *set;
    }
    return mSettings != nullptr ? mSettings->value(key, defaultValue) : defaultValue;
}

void PreferencesStore::setValue(const QString& key, const QVariant& value) {
    mPending.insert(key, value);
    mUnsaved = true;
}

QString PreferencesStore::Save() {
    if (!mUnsaved) {
        return QString();
    }
    mUnsaved = false;
    const QString failed = Write();
    if (!failed.isEmpty()) {
        emit PreferencesFailures::Instance().NotSaved(failed);
    }
    return failed;
}

void PreferencesStore::UseFileClock(std::function<QDateTime()> clock) {
    FileClock() = std::move(clock);
}

QString PreferencesStore::Write() {
    const QString refused = SaveRefusal();
    if (!refused.isEmpty()) {
        return refused;
    }
    const QString path = ReadFiles().front();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Said(path,
                    Tr("Its folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
    }
    // The lock of the settings, which other programs writing the store take too; they would
    // wait for it without end, so the store is written here, under a lock taken within a
    // bounded wait.
    const QString lockPath = LockFiles().front();
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs)) {
        return Said(lockPath,
                    lock.error() == QLockFile::LockFailedError
                        ? Tr("Held by another program for more than %1 s").arg(kLockWaitMs / 1000)
                        : Tr("The lock file could not be made"));
    }
    // What the file holds now, another program's write included, with this pass's values.
    QByteArray base;
    QDateTime before;
    if (QFileInfo::exists(path)) {
        const QString unusable = Unusable(path);
        if (!unusable.isEmpty()) {
            return Said(path, unusable);
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return Said(path, file.errorString());
        }
        base = file.read(kFileMax + 1);
        before = QFileInfo(path).lastModified();
    }
    const user_file::Replaced written =
        user_file::ReplaceSettings(path, base, [this](QSettings& settings) {
            for (auto it = mPending.constBegin(); it != mPending.constEnd(); ++it) {
                settings.setValue(it.key(), it.value());
            }
        });
    if (!written.written) {
        return Said(path, written.folder.isEmpty()
                              ? written.error
                              : Tr("No new file can be made in its folder %1: %2")
                                    .arg(QDir::toNativeSeparators(written.folder), written.error));
    }
    // The settings' cache of the file, which the next pass reads through, takes a file of the
    // size and time it read for the same: the new file is made younger than the old one, also
    // where both writes fall in one tick of the file system's clock.
    const QDateTime stamped = QFileInfo(path).lastModified();
    QDateTime dated = FileClock() ? FileClock()() : stamped;
    if (before.isValid() && dated <= before) {
        dated = before.addMSecs(1);
    }
    if (dated != stamped) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite)) {
            file.setFileTime(dated, QFileDevice::FileModificationTime);
        }
    }
    return QString();
}

QStringList PreferencesStore::ReadFiles() {
    // Where the settings of user scope keep their files; the system's folders follow it in the
    // standard locations.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty()) {
        folders.removeFirst();
    }
    folders.prepend(user.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : user);
    QStringList files;
    for (const QString& folder : folders) {
        files << FilesIn(folder);
    }
    return files;
}

QStringList PreferencesStore::LockFiles() {
    const QString lock = ReadFiles().front() + QStringLiteral(".lock");
    return {lock, lock + QStringLiteral(".rmlock")};
}
