// Resolution of the file names a catalogue file gives (module type files, firmware and LUT
// images), which are relative to the resource folder.
#pragma once

#include <QString>

// The path of a catalogue file name below resourceFolder. An empty name, an absolute name or
// one that leads outside the resource folder (through "..", or a symbolic link that points
// elsewhere) is refused: the result is then empty and *error (when given) says why.
QString ResolveCatalogueFile(const QString& resourceFolder, const QString& name, QString* error);

// What is wrong with a catalogue file that did not load, for the user: "missing", "Not a
// regular file" (a FIFO, a device, a folder: never opened), "File too large" (never opened),
// "not readable", the XML parser's line, column and message, or else the reader's own error.
// The file is not read: what its reading found is in readerError.
QString CatalogueFileProblem(const QString& path, const QString& readerError);
// A catalogue file's path as the user is shown it: relative to the resource folder when
// below it.
QString CatalogueDisplayName(const QString& resourceFolder, const QString& path);
