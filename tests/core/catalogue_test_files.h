// Writes small catalogue files for the catalogue tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Writes data to path, creating the folders on the way; false when that fails.
inline bool WriteCatalogueFile(const QString& path, const QByteArray& data) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

// An assembly file of the given module type name around the given Assembly elements.
inline QByteArray AssemblyFileXml(const QByteArray& type, const QByteArray& assemblies) {
    return "<?xml version=\"1.0\"?>\n<Catalogue>\n<Module version=\"0.1\" type=\"" + type +
           "\">\n" + assemblies + "</Module>\n</Catalogue>\n";
}

// A module type file of the given module type name around the given FPGA elements.
inline QByteArray ModuleTypeFileXml(const QByteArray& type, const QByteArray& fpgas) {
    return "<?xml version=\"1.0\"?>\n<Catalogue>\n<ModuleType version=\"0.1\" type=\"" + type +
           "\" fpgaID=\"0x01\" addr=\"0x0010\">\n" + fpgas + "</ModuleType>\n</Catalogue>\n";
}
