// Resolution of the file names a catalogue file gives, confined to the resource folder.
#include "catalogue_file.h"

#include "common_xml.h"
#include "user_file.h"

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

QString CatalogueFileProblem(const QString& path, const QString& readerError) {
    const auto text = [](const char* s) { return QCoreApplication::translate("Catalogue", s); };
    const QFileInfo info(path);
    if (!info.exists())
        return text("missing");
    // A file that is no regular file, or too large, is told so as a preset or a LUT file is, and
    // left unopened. What the reading of any other file found is in the reader's error: the file
    // is not read again.
    QString refused = user_file::NotRegular(path);
    if (refused.isEmpty())
        refused = user_file::TooLarge(path, CCommonXML::kMaxFileBytes, text("a catalogue file"));
    if (!refused.isEmpty())
        return refused;
    QString message;
    int line = 0;
    int column = 0;
    if (CCommonXML::ParseFailure(readerError, message, line, column))
        return text("XML error at line %1, column %2: %3").arg(line).arg(column).arg(message);
    if (CCommonXML::OpenFailure(readerError))
        return text("not readable");
    const QString reason = readerError.simplified();
    return reason.isEmpty() ? text("not a catalogue file of this program") : reason;
}

QString CatalogueDisplayName(const QString& resourceFolder, const QString& path) {
    const QString folder = QDir::cleanPath(QDir(resourceFolder).absolutePath());
    const QString clean = QDir::cleanPath(path);
    return isInside(folder, clean) && clean != folder ? clean.mid(folder.size() + 1) : clean;
}
