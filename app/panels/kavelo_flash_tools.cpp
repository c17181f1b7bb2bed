// The KAVELO flash tools over the LUT slots' flash access.
#include "kavelo_flash_tools.h"

#include "lut_slots.h"
#include "user_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <array>

namespace kavelo_flash_tools {

namespace {

using Timings = std::array<qint64, kLutBlocks>;
// Each block's engine result (0: done).
using Results = std::array<int, kLutBlocks>;

// A register poke of a sector write (the erase, the commit pulse and its end) that failed;
// null when it went through.
QString FailedPoke(const char* step, unsigned int address, unsigned char value, int result) {
    if (result == 0) {
        return QString();
    }
    return QStringLiteral("%1 (0x%2 to 0x%3) failed with result %4")
        .arg(QLatin1String(step))
        .arg(value, 2, 16, QLatin1Char('0'))
        .arg(address, 0, 16)
        .arg(result);
}

// One timing line per block, a refused block marked with its result; then the closing line:
// finished when every block went through, else what failed.
QString TimingText(const Timings& timings, const Results& results, const char* what,
                   const char* finished, int sector) {
    QString text;
    int failures = 0;
    int first = -1;
    for (int i = 0; i < kLutBlocks; ++i) {
        text += QStringLiteral("Batch %1 (32 bytes): %2 time - %3ms")
                    .arg(i)
                    .arg(QLatin1String(what))
                    .arg(timings[std::size_t(i)]);
        const int result = results[std::size_t(i)];
        if (result != 0) {
            text += QStringLiteral(" - failed (result %1)").arg(result);
            ++failures;
            if (first < 0) {
                first = i;
            }
        }
        text += QLatin1Char('\n');
    }
    if (failures == 0) {
        return text + QLatin1String(finished) + QLatin1Char('\n');
    }
    return text + QStringLiteral("%1 Failed: %2 of %3 batches of sector %4 failed, the first "
                                 "batch %5 at 0x%6 with result %7\n")
                      .arg(QLatin1String(what))
                      .arg(failures)
                      .arg(kLutBlocks)
                      .arg(sector)
                      .arg(first)
                      .arg(LutSlotBase(sector) + unsigned(kLutBlockSize * first), 0, 16)
                      .arg(results[std::size_t(first)]);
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

QString ReadSector(LutFlashIO& flash, int sector, const QString& path, QString& notWritten) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray image(kLutBlocks * kLutBlockSize, '\0');
    Timings timings{};
    Results results{};
    for (int i = 0; i < kLutBlocks; ++i) {
        QElapsedTimer clock;
        clock.start();
        results[std::size_t(i)] = flash.PeekBlock(
            LutSlotBase(sector) + unsigned(kLutBlockSize * i),
            reinterpret_cast<unsigned char*>(image.data()) + kLutBlockSize * i, kLutBlockSize);
        timings[std::size_t(i)] = clock.elapsed();
    }
    QString text = TimingText(timings, results, "Read", "Read Finished", sector);
    const user_file::Replaced written = user_file::Replace(path, image);
    notWritten.clear();
    if (!written.written) {
        text += QStringLiteral("The sector file could not be written: %1 (%2)\n")
                    .arg(path, written.error);
        notWritten = user_file::FailureText(path, written);
    }
    return text;
}

QString WriteSector(LutFlashIO& flash, int sector) {
    // Writing over a sector that was not erased leaves neither its old bytes nor the test
    // pattern: nothing is written then.
    const unsigned int erase = LutSlotEraseRegister(sector);
    const QString erased =
        FailedPoke("the erase", erase, kLutEraseCommand, flash.Poke(erase, kLutEraseCommand));
    if (!erased.isNull()) {
        return QStringLiteral("Write Failed: %1; nothing was written to sector %2\n")
            .arg(erased)
            .arg(sector);
    }
    Timings timings{};
    Results results{};
    std::array<unsigned char, kLutBlockSize> block;
    for (int i = 0; i < kLutBlocks; ++i) {
        block.fill(kTestByte);
        QElapsedTimer clock;
        clock.start();
        results[std::size_t(i)] = flash.PokeBlock(LutSlotBase(sector) + unsigned(kLutBlockSize * i),
                                                  block.data(), kLutBlockSize);
        timings[std::size_t(i)] = clock.elapsed();
    }
    // The pulse's end goes out whatever the pulse gave: it leaves the register at rest.
    const QString pulse = FailedPoke("the commit pulse", kLutCommitRegister, kLutCommitPulse,
                                     flash.Poke(kLutCommitRegister, kLutCommitPulse));
    const QString rest = FailedPoke("the end of the commit pulse", kLutCommitRegister, 0x00,
                                    flash.Poke(kLutCommitRegister, 0x00));
    QString text = TimingText(timings, results, "Write", "Write Finished", sector);
    for (const QString& failed : {pulse, rest}) {
        if (failed.isNull()) {
            continue;
        }
        // The batches all went through: their line is no success any more.
        if (text.endsWith(QLatin1String("Write Finished\n"))) {
            text.chop(int(qstrlen("Write Finished\n")));
        }
        text += QStringLiteral("Write Failed: %1\n").arg(failed);
    }
    return text;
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
