// Files the user names or keeps: the regular-file test and the whole-or-nothing replacement.
#include "user_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace user_file {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("UserFile", text);
}

} // namespace

QString NotRegular(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() ? Tr("Not a regular file") : QString();
}

Replaced Replace(const QString& path, const QByteArray& bytes) {
    Replaced replaced;
    replaced.error = NotRegular(path);
    if (!replaced.error.isEmpty()) {
        return replaced;
    }
    // Never written in place: a failure leaves the temporary file, which is removed. Unbuffered
    // and written on until every byte is down or a write is refused: a buffered save file
    // commits what the disk took of its last flush as if it were whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // An open error is the temporary file's; an existing file it may not replace is not.
        if (file.error() == QFileDevice::OpenError) {
            return TemporaryNotMade(path, file.errorString());
        }
        replaced.error = file.errorString();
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

Replaced TemporaryNotMade(const QString& path, const QString& error) {
    Replaced replaced;
    replaced.error = error;
    // A missing folder is no folder's refusal: the file cannot be opened.
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) {
        replaced.folder = folder;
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
