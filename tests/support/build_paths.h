// Where the sources and the build folder of the running test program are, found when it runs:
// the build folder is the nearest folder above the program that holds CMakeCache.txt, which
// names the sources. No test compiles an absolute path in, so a checkout in another folder is
// served by the compiler cache.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace build_paths {

struct Folders {
    QString build;
    QString source;
};

inline Folders FindFolders() {
    QDir dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    dir.cdUp();
    do {
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return {dir.absolutePath(), QString::fromLocal8Bit(line.mid(key.size()))};
            }
        }
    } while (dir.cdUp());
    qFatal("The test program is not inside a build folder (no CMakeCache.txt above it)");
    return {};
}

inline const Folders& Found() {
    static const Folders folders = FindFolders();
    return folders;
}

} // namespace build_paths

// A path below the sources or below the build folder, as "resources/types"; the folder itself
// without one.
inline QString SourcePath(const QString& relative = {}) {
    const QString& source = build_paths::Found().source;
    return relative.isEmpty() ? source : source + '/' + relative;
}
inline QString BuildPath(const QString& relative = {}) {
    const QString& build = build_paths::Found().build;
    return relative.isEmpty() ? build : build + '/' + relative;
}
