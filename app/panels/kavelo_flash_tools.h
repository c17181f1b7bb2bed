// The KAVELO Debug tab's LUT flash tools: bulk and sector erase, a whole sector read into the
// work folder's sector file or written with a test pattern, each block transfer timed, and one
// byte read or written at any address. Each talks to the converter where it is called (the
// panel runs them on the link, never on the GUI thread) and returns the text the tab shows.
#pragma once

#include <QString>

class LutFlashIO;

namespace kavelo_flash_tools {

// The sectors are the four LUT slots; the test pattern's byte.
constexpr int kSectors = 4;
constexpr unsigned char kTestByte = 0x33;

// "Reading Sector %1" / "Writing Sector %1": shown while a sector transfer runs.
QString SectorReadTitle(int sector);
QString SectorWriteTitle(int sector);

// 0x81 to the bulk erase register; nothing to show.
void BulkErase(LutFlashIO& flash);
// 0x81 to the sector's erase register; nothing to show.
void EraseSector(LutFlashIO& flash, int sector);
// "sector<n>.mem": the file of the work folder a sector is read into.
QString SectorFileName(int sector);
// The sector's 32768 bytes into the file at path (its folder made when missing), replaced whole
// or not at all; one timing line per block, then "Read Finished", then the reason when the file
// could not be written, which notWritten then holds as a box's message (else it is empty). A
// block the converter refuses is marked on its line (it reads as zeros in the file), and a
// "Read Failed: ..." line naming the count, the first block and its result replaces "Read
// Finished".
QString ReadSector(LutFlashIO& flash, int sector, const QString& path, QString& notWritten);
// Erases the sector, fills it with the test byte and pulses the commit register; one timing
// line per block, then "Write Finished", or, when the converter refused a block, "Write Failed:
// ..." naming the count, the first block and its result (each refused block marked on its line),
// and a "Write Failed: ..." line for each of the two commit pokes that failed. A failed erase
// ends it at once: one "Write Failed: ..." line naming the erase, and nothing written.
QString WriteSector(LutFlashIO& flash, int sector);
// One byte at the hexadecimal address text: read, or the test byte written. A null text when
// the address does not convert (nothing is done then).
QString ReadByte(LutFlashIO& flash, const QString& addressText);
QString WriteByte(LutFlashIO& flash, const QString& addressText);

} // namespace kavelo_flash_tools
