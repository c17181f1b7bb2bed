// The work folder and its files.
#include "work_files.h"

#include "user_file.h"

#include <QDir>

QString WorkFiles::Folder() {
    return QDir::homePath() + "/QYR Dalvor";
}

QString WorkFiles::Path(const QString& name) {
    return Folder() + "/" + name;
}

bool WorkFiles::Write(const QString& name, const QString& text) {
    const QString path = Path(name);
    const user_file::Replaced written = user_file::Replace(path, text.toUtf8());
    if (written.written) {
        return true;
    }
    // The update chain writes its log on its own thread: the listener shows the failure on its.
    emit Unwritten(user_file::FailureText(path, written));
    return false;
}
