// Shared by the fuzz targets: the input as a file for the readers that take a path, and a quiet
// Qt log (the readers report every refused file, which would only slow the run down).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The process's scratch folder (below TMPDIR), removed when the process ends normally.
inline const QString& ScratchFolder() {
    static const QTemporaryDir folder(QDir::tempPath() + "/dalvor-fuzz-XXXXXX");
    static const QString path = [] {
        qInstallMessageHandler(DropMessage);
        return folder.path();
    }();
    return path;
}

// Writes the input to name inside the scratch folder and gives its path.
inline QString InputFile(const uint8_t* data, std::size_t size, const QString& name) {
    const QString path = ScratchFolder() + '/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

// The input as bytes.
inline QByteArray Bytes(const uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
