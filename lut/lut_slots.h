// The KAVELO's four LUT slots in flash: where each lies, how it is erased, written, committed
// and read back, and the name its image header holds. The flash is reached through LutFlashIO
// (registers of SPI Control, device 0); EngineLutFlash is that over the command engine.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class CCmdEngine;

// Slot s holds 32768 bytes from 0x60000 + s x 0x8000, written and read as 1024 blocks of 32
// bytes; writing 0x81 to 0xA0100 + s x 0x8000 erases it, to 0x80100 the whole LUT flash.
constexpr unsigned int kLutFlashBase = 0x60000;
constexpr unsigned int kLutEraseBase = 0xA0100;
constexpr unsigned int kLutSlotSpan = 0x8000;
constexpr unsigned int kLutBulkEraseRegister = 0x80100;
constexpr unsigned char kLutEraseCommand = 0x81;
constexpr int kLutBlockSize = 32;
constexpr int kLutBlocks = 1024;
// The commit handshake: bits 2 and 0 read 1 when the converter is ready, then 0x80 and 0x00
// pulse bit 7, and bit 4 reads 1 once the slot is committed.
constexpr unsigned int kLutCommitRegister = 0x25;
constexpr unsigned char kLutCommitReady = 0x05;
constexpr unsigned char kLutCommitPulse = 0x80;
constexpr unsigned char kLutCommitDone = 0x10;

constexpr unsigned int LutSlotBase(int slot) {
    return kLutFlashBase + unsigned(slot) * kLutSlotSpan;
}
constexpr unsigned int LutSlotEraseRegister(int slot) {
    return kLutEraseBase + unsigned(slot) * kLutSlotSpan;
}

// Results of the slot operations besides the engine's (negative, 0 success).
enum LutSlotResult {
    kLutSlotOK = 0,
    kLutSlotNoCommit = -69, // the converter never showed the handshake's bits
    kLutSlotBadImage = -71, // the image to write is not 32768 bytes: nothing was sent
};

class LutFlashIO {
public:
    virtual int Peek(unsigned int address, unsigned char& value) = 0;
    virtual int Poke(unsigned int address, unsigned char value) = 0;
    virtual int PeekBlock(unsigned int address, unsigned char* buffer, int count) = 0;
    virtual int PokeBlock(unsigned int address, unsigned char* buffer, int count) = 0;
    // Nothing more will reach the flash (the program is ending): a wait gives up at once.
    virtual bool Ended() const { return false; }

protected:
    ~LutFlashIO() = default;
};

class EngineLutFlash final : public LutFlashIO {
public:
    explicit EngineLutFlash(CCmdEngine& engine)
        : mEngine(engine) {}
    int Peek(unsigned int address, unsigned char& value) override;
    int Poke(unsigned int address, unsigned char value) override;
    int PeekBlock(unsigned int address, unsigned char* buffer, int count) override;
    int PokeBlock(unsigned int address, unsigned char* buffer, int count) override;
    bool Ended() const override;

private:
    CCmdEngine& mEngine;
};

// Fraction done, 0 to 1, after each block.
using LutProgress = std::function<void(double)>;

// Erases the slot and writes the image into it block by block; the first failure ends it with
// its result (the blocks before it are written). An image of another size is refused before
// the erase.
int WriteLutSlot(LutFlashIO& flash, int slot, const QByteArray& image, const LutProgress& progress);
// The commit handshake after a write: waits for the ready bits, pulses once, waits for the
// done bit. pause(ms) waits between reads; each wait gives up after maxReads reads, or at once
// once the flash has Ended.
int CommitLutSlot(LutFlashIO& flash, const std::function<void(int)>& pause, int maxReads);
// Reads the slot's 32768 bytes into image; the first failed read ends it with its result.
int ReadLutSlot(LutFlashIO& flash, int slot, QByteArray& image, const LutProgress& progress);

// The LUT name of a slot's image header, with its format's suffix ("Sunset.cube"); empty for
// an erased slot (format bits 4 to 7) or when the header cannot be read.
QString ReadLutName(LutFlashIO& flash, int slot);
// The name as a rich-text tool tip; the name is escaped, so it shows as the text it is.
QString LutNameToolTip(const QString& name);

// The filters of a slot's write dialog: the LUT files the slot is read from, in lower and
// upper case, then every file.
QString LutWriteDialogFilters(int slot);
// The read dialog of a slot: its filters, the one chosen at first for a name's suffix, and the
// file name proposed in folder for that name (its complete base name, with no folder part).
struct LutReadDialog {
    QString filters;
    QString selectedFilter;
    QString proposal;
};
LutReadDialog LutReadDialogFor(int slot, const QString& folder, const QString& name);
// The file a slot is read into: the path chosen in its read dialog, with the suffix of the
// filter chosen there added where the name ends in no LUT file suffix (the proposal has none,
// and Qt's dialog adds none on Linux); a filter of any file ("Any (*.*)") adds none.
QString LutReadPath(const QString& chosen, const QString& filter);
