// Resource folder: the environment, the bundle-style folder beside the executable, or the
// installed data folder.
#include "resource_folder.h"

#include "dalvor_build_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ResolveResourceFolder(const QString& environmentValue, const QString& executableFolder,
                              const QString& installedFolder) {
    if (!environmentValue.isEmpty())
        return environmentValue;
    QDir dir(executableFolder);
    dir.cdUp(); // at the root the path stays as it is
    const QString beside = dir.path() + "/Resources";
    if (QFileInfo(beside).isDir())
        return beside;
    // An installation moved to another prefix keeps its data beside bin/.
    const QString relocated = dir.path() + "/" DALVOR_INSTALL_DATADIR "/dalvor";
    if (QFileInfo(relocated).isDir())
        return relocated;
    return installedFolder;
}

QString InstalledResourceFolder() {
    return QString::fromUtf8(DALVOR_INSTALLED_RESOURCES);
}

QString ResourceFolder() {
    return ResolveResourceFolder(qEnvironmentVariable("DALVOR_RESOURCES"),
                                 QCoreApplication::applicationDirPath(), InstalledResourceFolder());
}
