// Resolution of the file names a catalogue file gives (module type files, firmware and LUT
// images), which are relative to the resource folder.
#pragma once

#include <QString>

// The path of a catalogue file name below resourceFolder. An empty name, an absolute name or
// one that leads outside the resource folder (through "..", or a symbolic link that points
// elsewhere) is refused: the result is then empty and *error (when given) says why.
QString ResolveCatalogueFile(const QString& resourceFolder, const QString& name, QString* error);
