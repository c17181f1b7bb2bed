// Fuzz target: a LUT file of one form (LUT_SUFFIX, set per target) written into each slot kind
// that takes the form, as a LUT write converts it (the converter reads the file, bounded by its
// size, into the image file of the work folder); a converted image is then read back into a
// file of that form, as a LUT read converts the slot's sector file.
#include "fuzz_support.h"

#include "lut_if.h"
#include "lut_image.h"

#include <QFile>

#ifndef LUT_SUFFIX
#error "LUT_SUFFIX names the form of the LUT files this target reads"
#endif

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString suffix = QStringLiteral(LUT_SUFFIX);
    const QString path = fuzz::InputFile(data, size, "input." + suffix);
    CLutIF lut(fuzz::ScratchFolder());
    // A 3D slot and a 1D slot.
    for (const int slot : {0, 1}) {
        const bool is3D = LutSlotIs3D(slot);
        if (LutReadFormat(suffix, is3D) < 0)
            continue;
        QStringList files = {QString(), QString(), QString(), QString()};
        files[slot] = path;
        if (!lut.LoadLutFile(files, slot)) {
            QString message;
            lut.GetError(message);
            continue;
        }
        const QByteArray image = ReadFile(lut.ImagePath());
        if (image.size() != kLutImageSize)
            __builtin_trap(); // a converted file is always one whole slot image
        if (LutWriteForm(suffix, is3D) < 0)
            continue;
        QFile sector(lut.SectorPath(slot));
        if (!sector.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            sector.write(image) != image.size())
            __builtin_trap();
        sector.close();
        lut.SaveLutFile(slot, fuzz::ScratchFolder() + "/back." + suffix);
    }
    return 0;
}
