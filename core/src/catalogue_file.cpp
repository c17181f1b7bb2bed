// Resolution of the file names a catalogue file gives, confined to the resource folder.
#include "catalogue_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString refuse(QString* error, const QString& text) {
    if (error != nullptr)
        *error = text;
    return QString();
}

bool isInside(const QString& folder, const QString& path) {
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

} // namespace

QString ResolveCatalogueFile(const QString& resourceFolder, const QString& name, QString* error) {
    if (name.isEmpty())
        return refuse(error, QCoreApplication::translate("Catalogue", "No catalogue file named"));
    if (QDir::isAbsolutePath(name) || name.startsWith('/') || name.startsWith('\\')) {
        return refuse(error, QCoreApplication::translate("Catalogue",
                                                         "Catalogue file name is not relative: %1")
                                 .arg(name));
    }

    const QString folder = QDir::cleanPath(QDir(resourceFolder).absolutePath());
    const QString path = QDir::cleanPath(folder + '/' + name);
    const QString outside =
        QCoreApplication::translate("Catalogue", "Catalogue file name leads outside %1: %2");
    if (path == folder || !isInside(folder, path))
        return refuse(error, outside.arg(folder, name));

    // A symbolic link inside the folder may still point elsewhere; judge the real paths
    // when the file exists.
    const QFileInfo info(path);
    if (info.exists()) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        const QString realPath = info.canonicalFilePath();
        if (!realFolder.isEmpty() && !isInside(realFolder, realPath))
            return refuse(error, outside.arg(folder, name));
    }
    if (error != nullptr)
        error->clear();
    return path;
}
