// The KAVELO flash tools over the LUT slots' flash access.
#include "kavelo_flash_tools.h"

#include "lut_slots.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace kavelo_flash_tools {

namespace {

using Timings = std::array<qint64, kLutBlocks>;

QString TimingText(const Timings& timings, const char* what, const char* finished) {
    QString text;
    for (int i = 0; i < kLutBlocks; ++i) {
        text += QStringLiteral("Batch %1 (32 bytes): %2 time - %3ms\n")
                    .arg(i)
                    .arg(QLatin1String(what))
                    .arg(timings[std::size_t(i)]);
    }
    return text + QLatin1String(finished) + QLatin1Char('\n');
}

// The address text as a hexadecimal number, its low 32 bits; false when it does not convert.
bool Address(const QString& text, unsigned int& address) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    address = static_cast<unsigned int>(value & 0xFFFFFFFFu);
    return ok;
}

} // namespace

QString SectorReadTitle(int sector) {
    return QStringLiteral("Reading Sector %1").arg(sector);
}

QString SectorWriteTitle(int sector) {
    return QStringLiteral("Writing Sector %1").arg(sector);
}

void BulkErase(LutFlashIO& flash) {
    flash.Poke(kLutBulkEraseRegister, kLutEraseCommand);
}

void EraseSector(LutFlashIO& flash, int sector) {
    flash.Poke(LutSlotEraseRegister(sector), kLutEraseCommand);
}

QString SectorFileName(int sector) {
    return QStringLiteral("sector%1.mem").arg(sector);
}

QString ReadSector(LutFlashIO& flash, int sector, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray image(kLutBlocks * kLutBlockSize, '\0');
    Timings timings{};
    for (int i = 0; i < kLutBlocks; ++i) {
        QElapsedTimer clock;
        clock.start();
        flash.PeekBlock(LutSlotBase(sector) + unsigned(kLutBlockSize * i),
                        reinterpret_cast<unsigned char*>(image.data()) + kLutBlockSize * i,
                        kLutBlockSize);
        timings[std::size_t(i)] = clock.elapsed();
    }
    QString text = TimingText(timings, "Read", "Read Finished");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        text += QStringLiteral("The sector file could not be written: %1\n").arg(file.fileName());
    }
    return text;
}

QString WriteSector(LutFlashIO& flash, int sector) {
    EraseSector(flash, sector);
    Timings timings{};
    std::array<unsigned char, kLutBlockSize> block;
    for (int i = 0; i < kLutBlocks; ++i) {
        block.fill(kTestByte);
        QElapsedTimer clock;
        clock.start();
        flash.PokeBlock(LutSlotBase(sector) + unsigned(kLutBlockSize * i), block.data(),
                        kLutBlockSize);
        timings[std::size_t(i)] = clock.elapsed();
    }
    flash.Poke(kLutCommitRegister, kLutCommitPulse);
    flash.Poke(kLutCommitRegister, 0x00);
    return TimingText(timings, "Write", "Write Finished");
}

QString ReadByte(LutFlashIO& flash, const QString& addressText) {
    unsigned int address = 0;
    if (!Address(addressText, address)) {
        return QString();
    }
    unsigned char value = 0;
    QElapsedTimer clock;
    clock.start();
    flash.Peek(address, value);
    return QStringLiteral("Addr - 0x%1 Value - 0x%2, Time to read - %3ms")
        .arg(addressText)
        .arg(value, 0, 16)
        .arg(clock.elapsed());
}

QString WriteByte(LutFlashIO& flash, const QString& addressText) {
    unsigned int address = 0;
    if (!Address(addressText, address)) {
        return QString();
    }
    QElapsedTimer clock;
    clock.start();
    flash.Poke(address, kTestByte);
    return QStringLiteral("Time to write - %1ms").arg(clock.elapsed());
}

} // namespace kavelo_flash_tools
