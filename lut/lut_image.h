// The LUT device image: the 32768 bytes of one flash slot of the KAVELO, as the LUT converter
// builds it from a LUT file and reads it back into one. Pure functions over byte arrays.
#pragma once

#include <QByteArray>
#include <QString>

// The four slots: a 3D and a 1D LUT in bank A, the same in bank B. Any other number is taken
// as slot 3.
constexpr int kLutSlots = 4;
constexpr bool LutSlotIs3D(int slot) {
    return slot == 0 || slot == 2;
}

// The forms a LUT file comes in, by suffix; the number is stored in the image flags byte.
enum LutFormat { kLutCube = 0, kLut3dl = 1, kLutLut = 2, kLutTxt = 3 };
// The form of a file suffix (the text after the last dot, in any case: ".CUBE" is ".cube") that
// a slot kind is read from; -1 when that kind does not take it. 3D: cube, 3dl, lut, txt; 1D:
// cube, lut, txt.
int LutReadFormat(const QString& suffix, bool is3D);
// The form of a file suffix that a slot kind is written to; -1 when that kind does not offer
// it. 3D: cube, 3dl, lut; 1D: cube, lut, txt.
int LutWriteForm(const QString& suffix, bool is3D);

// Image layout:
//   0       flags: bit 0 17-point grid (3D) or always 1 (1D); bits 1-3 source format;
//           bits 4-5 1D range mode
//   1       length of the name in UTF-8 bytes
//   2..     the name (the source file's base name), then 0xFF up to the tables
//   6524    3D: blue, green, red tables of packed 12-bit pairs (16-point grid: 6144 bytes
//           each, then 7812 bytes 0xFF; 17-point grid stored as 18 points: 8748 bytes each,
//           ending at 32768)
//           1D: green, blue, red tables of 4096 16-bit little-endian entries, then 1668 bytes
//           0xFF
constexpr int kLutImageSize = 32768;
constexpr int kLutTableStart = 6524;
constexpr int kLutNameMax = 255;
constexpr unsigned char kLutFill = 0xFF;

// The 3D grid: 16 or 17 points per axis; a 17-point grid is stored as an 18-point one whose
// entries with any index of 17 are fillers.
constexpr int Lut3DStoredPoints(int cubeSize) {
    return cubeSize == 17 ? 18 : cubeSize;
}
constexpr int Lut3DTableEntries(int cubeSize) {
    return Lut3DStoredPoints(cubeSize) * Lut3DStoredPoints(cubeSize) * Lut3DStoredPoints(cubeSize);
}
constexpr int Lut3DTableBytes(int cubeSize) {
    return Lut3DTableEntries(cubeSize) / 2 * 3;
}
// A filler entry's two bytes.
constexpr unsigned char kLutFillerByte = 0x21;

constexpr int kLut1DTableEntries = 4096;
constexpr int kLut1DTableBytes = 2 * kLut1DTableEntries;

// 1D range modes: rows and full scale of the table the image came from.
//   0: 1024 rows, full scale 1023   1: 1024 rows, 4095   2: 4096 rows, 1023   3: 4096 rows, 4095
// A 10-bit full scale is stored as value x 64, a 12-bit one as value x 16.
int Lut1DRangeMode(int rows, int fullScale);
int Lut1DRangeModeOfFlags(unsigned char flags);
constexpr int Lut1DRowsOfMode(int mode) {
    return mode >= 2 ? 4096 : 1024;
}
constexpr int Lut1DFullScaleOfMode(int mode) {
    return mode % 2 == 0 ? 1023 : 4095;
}

// The flags byte of a 3D image (17-point grid in bit 0) and of a 1D image.
unsigned char Lut3DFlags(int format, int cubeSize);
unsigned char Lut1DFlags(int format, int rangeMode);

// The header: flags, the name's length and the name, cut to 255 UTF-8 bytes at a character
// boundary, then fill up to the table start.
QByteArray LutImageHeader(unsigned char flags, const QString& name);
// The name stored in an image header; empty for an image too short to hold one.
QString LutImageName(const QByteArray& image);

// Entries 2k and 2k+1 of a 3D table share three bytes: their low nibbles (2k's first), then
// the top eight bits of each. Appends one 12-bit entry given as its value x 16 split into
// bytes (low holds the value's low nibble in its top four bits).
class Lut3DTablePacker {
public:
    void Add(unsigned char low, unsigned char high);
    void AddValue(int value) { Add(value * 16 & 0xFF, value * 16 >> 8); }
    void AddFiller() { Add(kLutFillerByte, kLutFillerByte); }
    const QByteArray& Table() const { return mTable; }
    int Entries() const { return mEntries; }

private:
    QByteArray mTable;
    int mEntries = 0;
};

// Entry j of a packed 3D table starting at offset start, as the 16-bit word it unpacks to (the
// value in bits 4-15).
unsigned short Lut3DPackedWord(const QByteArray& image, int start, int entry);
// A 12-bit value of a 16-bit word: (word >> 4) & 0xFFF.
constexpr int LutWordValue(unsigned short word) {
    return word >> 4 & 0xFFF;
}
