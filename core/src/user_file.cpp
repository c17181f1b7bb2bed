// Files the user names or keeps: the regular-file test and the whole-or-nothing replacement.
#include "user_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

namespace user_file {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("UserFile", text);
}

// Every key of settings with its value as text, as an INI file gives them back.
QMap<QString, QString> Texts(const QSettings& settings) {
    QMap<QString, QString> texts;
    for (const QString& key : settings.allKeys()) {
        texts.insert(key, settings.value(key).toString());
    }
    return texts;
}

// What an INI file that does not parse whole holds that could be read.
struct Readable {
    bool unparsed = false;
    QMap<QString, QVariant> values; // only when unparsed
};
Readable ReadableOf(const QString& path, const QByteArray& bytes) {
    Readable readable;
    if (bytes.isEmpty()) {
        return readable;
    }
    const QSettings settings(path, QSettings::IniFormat);
    // Every section is parsed: the settings find a fault only in the section they read.
    const QStringList keys = settings.allKeys();
    readable.unparsed = settings.status() == QSettings::FormatError;
    if (readable.unparsed) {
        for (const QString& key : keys) {
            // A line "=value" reads as a key of no name, which no setting can take.
            if (!key.isEmpty()) {
                readable.values.insert(key, settings.value(key));
            }
        }
    }
    return readable;
}

// The file a write of path makes or replaces: the file its links lead to, followed as
// QSaveFile follows them (a link to a link too), else path itself.
QString WrittenFile(const QString& path) {
    QFileInfo info(path);
    if (!info.isSymLink()) {
        return path;
    }
    int depth = 128;
    while (--depth > 0 && info.isSymLink()) {
        info.setFile(info.symLinkTarget());
    }
    return depth > 0 ? info.filePath() : path;
}

// Opens file, the save file of path; false with replaced saying why when it could not.
bool OpenSaveFile(QSaveFile& file, const QString& path, Replaced& replaced) {
    replaced.error = NotRegular(path);
    if (!replaced.error.isEmpty()) {
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // An open error is the temporary file's; an existing file it may not replace is not.
        if (file.error() == QFileDevice::OpenError) {
            replaced = TemporaryNotMade(path, file.errorString());
        } else {
            replaced.error = file.errorString();
        }
        return false;
    }
    return true;
}

} // namespace

QString NotRegular(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() ? Tr("Not a regular file") : QString();
}

QString DanglingLink(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() && !info.exists()
               ? Tr("A link to %1, which does not exist").arg(info.symLinkTarget())
               : QString();
}

QString TooLarge(const QString& path, qint64 limit, const QString& kind) {
    const QFileInfo info(path);
    return info.isFile() && info.size() > limit
               ? Tr("File too large: %1 bytes, where %2 holds at most %3 bytes")
                     .arg(info.size())
                     .arg(kind)
                     .arg(limit)
               : QString();
}

Replaced CheckReplace(const QString& path) {
    Replaced replaced;
    QSaveFile file(path);
    // Its temporary file goes unless committed.
    replaced.written = OpenSaveFile(file, path, replaced);
    return replaced;
}

Replaced Replace(const QString& path, const QByteArray& bytes) {
    Replaced replaced;
    // Never written in place: a failure leaves the temporary file, which is removed. Unbuffered
    // and written on until every byte is down or a write is refused: a buffered save file
    // commits what the disk took of its last flush as if it were whole.
    QSaveFile file(path);
    if (!OpenSaveFile(file, path, replaced)) {
        return replaced;
    }
    replaced.opened = true;
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0) {
            replaced.error = file.errorString();
            return replaced;
        }
        done += count;
    }
    if (!file.commit()) {
        replaced.error = file.errorString();
        return replaced;
    }
    replaced.written = true;
    return replaced;
}

Replaced ReplaceSettings(const QString& path, const QByteArray& base,
                         const std::function<void(QSettings&)>& fill) {
    Replaced written;
    written.error = NotRegular(path);
    if (!written.error.isEmpty()) {
        return written;
    }
    // QSettings merges into the file it is given: it writes a fresh file beside the file
    // written (where a link leads), whose bytes then replace path.
    QTemporaryFile scratch(WrittenFile(path) + ".XXXXXX");
    if (!scratch.open()) {
        return TemporaryNotMade(path, scratch.errorString());
    }
    written.opened = true;
    if (scratch.write(base) != base.size() || !scratch.flush()) {
        written.error = Tr("The settings could not be written to a temporary file beside it");
        return written;
    }
    scratch.close();
    // A base that does not parse whole (a line without "=", a section without its bracket, a
    // line of a NUL, bytes of another kind of file) leaves the settings' status at a format
    // error, whatever their write did: what could be read of it is written afresh into an
    // empty file, with the changes, so that the status tells the write alone.
    const Readable readable = ReadableOf(scratch.fileName(), base);
    if (readable.unparsed && !QFile::resize(scratch.fileName(), 0)) {
        written.error = Tr("The settings could not be written to a temporary file beside it");
        return written;
    }
    QMap<QString, QString> saved;
    {
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        for (auto it = readable.values.constBegin(); it != readable.values.constEnd(); ++it) {
            settings.setValue(it.key(), it.value());
        }
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            written.error = Tr("The settings could not be written to a temporary file beside it");
            return written;
        }
        saved = Texts(settings);
    }
    // The file must read back as it was saved. QSettings' cache trusts a file of the size and
    // time it wrote, so the time is changed first.
    QFile file(scratch.fileName());
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::fromMSecsSinceEpoch(0), QFileDevice::FileModificationTime)) {
        written.error = file.errorString();
        return written;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QSettings check(scratch.fileName(), QSettings::IniFormat);
    if (check.status() != QSettings::NoError || Texts(check) != saved) {
        written.error = Tr("The settings could not be written whole to a temporary file beside it");
        return written;
    }
    return Replace(path, bytes);
}

Replaced TemporaryNotMade(const QString& path, const QString& error) {
    Replaced replaced;
    replaced.error = error;
    // The temporary file is made beside the file written, where a link leads. A missing folder
    // is no folder's refusal: the file cannot be opened; a link's is named, the link's own
    // folder being there.
    const QString written = WrittenFile(path);
    const QString folder = QFileInfo(written).absolutePath();
    if (QFileInfo(folder).isDir()) {
        replaced.folder = folder;
    } else if (written != path) {
        replaced.error =
            Tr("It is a link to %1, whose folder %2 does not exist")
                .arg(QDir::toNativeSeparators(written), QDir::toNativeSeparators(folder));
    }
    return replaced;
}

QString FailureText(const QString& path, const Replaced& replaced) {
    if (!replaced.folder.isEmpty()) {
        return Tr("Cannot write file %1:\nNo new file can be made in its folder %2: %3. The file "
                  "is saved through a new file beside it, so its folder must be writable.\n\nThe "
                  "file was left as it was.")
            .arg(path, replaced.folder, replaced.error);
    }
    if (!replaced.opened) {
        return Tr("Cannot open file %1:\n%2.").arg(path, replaced.error);
    }
    return Tr("Cannot write file %1:\n%2.\n\nThe file was left as it was.")
        .arg(path, replaced.error);
}

} // namespace user_file
