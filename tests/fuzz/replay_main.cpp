// Replays kept fuzz inputs through a fuzz target's entry point, for the regular (non-fuzzing)
// build: each argument is a file or a folder of files, read in name order.
#include "fuzz_support.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(argument).isDir()) {
            files << argument;
            continue;
        }
        QStringList inside;
        QDirIterator it(argument, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inside << it.next();
        std::sort(inside.begin(), inside.end());
        files << inside;
    }
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray input = file.readAll();
        std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(name), input.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()),
                               static_cast<std::size_t>(input.size()));
    }
    std::fprintf(stderr, "%d inputs replayed\n", static_cast<int>(files.size()));
    return files.isEmpty() ? 1 : 0;
}
