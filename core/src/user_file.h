// Files the user names or keeps: read only when they are regular files, and replaced whole or
// not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace user_file {

// "Not a regular file" when path names something that exists and is not a regular file (a
// FIFO, a device, a folder): opening one may wait for a writer for ever or read without end, and
// replacing one would put a file in a device's place. Empty for a regular file or nothing.
QString NotRegular(const QString& path);

// How a replacement ended.
struct Replaced {
    bool written = false;
    // The temporary file was made: a failure came later, while writing or renaming it.
    bool opened = false;
    // Why it failed (the system's reason); empty when written.
    QString error;
    // The folder that refused the temporary file beside path (a folder the user may not
    // write); empty when the failure was not the folder's.
    QString folder;
};

// Replaces path with bytes: they go to a temporary file in path's folder, which is renamed over
// path once every byte and its close have succeeded. On any failure path is left as it was. A
// path that exists and is not a regular file is refused.
Replaced Replace(const QString& path, const QByteArray& bytes);

// A replacement of path that failed because its temporary file could not be made: error is the
// system's reason, and the folder is named when it exists (it is the folder that refused).
Replaced TemporaryNotMade(const QString& path, const QString& error);

// The message of a failed replacement of path: the folder and that the file was left as it was
// when the folder refused the temporary file; "Cannot open file %1:\n%2." when the temporary
// file could not be made otherwise or path was refused; else "Cannot write file %1:\n%2." and
// that the file was left as it was.
QString FailureText(const QString& path, const Replaced& replaced);

} // namespace user_file
