// Files the user names or keeps: read only when they are regular files, and replaced whole or
// not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSettings;

namespace user_file {

// "Not a regular file" when path names something that exists and is not a regular file (a
// FIFO, a device, a folder): opening one may wait for a writer for ever or read without end, and
// replacing one would put a file in a device's place. Empty for a regular file or nothing.
QString NotRegular(const QString& path);

// "A link to %1, which does not exist" when path is a symbolic link whose target is missing
// (a link to a link is followed): reading it finds nothing, and writing it would make a file
// elsewhere or fail. Empty otherwise.
QString DanglingLink(const QString& path);

// "File too large: %1 bytes, where %2 holds at most %3 bytes" when path is a file of more than
// limit bytes; kind names the file ("a preset file"). Empty otherwise. The size is the file
// system's: nothing is read.
QString TooLarge(const QString& path, qint64 limit, const QString& kind);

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

// Whether Replace could replace path now: a regular file or nothing there, and a temporary file
// made beside the file written (and removed at once). written tells it could; else how Replace
// would fail, as it says it.
Replaced CheckReplace(const QString& path);

// Replaces path with an INI file of settings: base (the bytes path holds, or none) with the
// changes fill makes, written in a temporary file of path's folder and read back whole, then
// put in path's place as Replace does. QSettings takes a last write that the disk cut short
// for a whole one: written in place, a full disk left the file cut. A base that does not parse
// whole gives what could be read of it, written afresh with the changes. On any failure path
// is left as it was.
Replaced ReplaceSettings(const QString& path, const QByteArray& base,
                         const std::function<void(QSettings&)>& fill);

// A replacement of path that failed because its temporary file could not be made: error is the
// system's reason, and the folder is named when it exists (it is the folder that refused). The
// folder is that of the file a link leads to; where that folder is missing, error says so.
Replaced TemporaryNotMade(const QString& path, const QString& error);

// The message of a failed replacement of path: the folder and that the file was left as it was
// when the folder refused the temporary file; "Cannot open file %1:\n%2." when the temporary
// file could not be made otherwise or path was refused; else "Cannot write file %1:\n%2." and
// that the file was left as it was.
QString FailureText(const QString& path, const Replaced& replaced);

} // namespace user_file
