// The LUT device image's layout, header and 3D entry packing.
#include "lut_image.h"

namespace {

// The position in kSuffixes is the LutFormat value itself, so the two must keep the same order.
int FormatOfSuffix(const QString& suffix) {
    static const char* const kSuffixes[] = {"cube", "3dl", "lut", "txt"};
    for (int format = kLutCube; format <= kLutTxt; ++format)
        if (suffix.compare(QLatin1String(kSuffixes[format]), Qt::CaseInsensitive) == 0)
            return format;
    return -1;
}

} // namespace

int LutReadFormat(const QString& suffix, bool is3D) {
    const int format = FormatOfSuffix(suffix);
    return !is3D && format == kLut3dl ? -1 : format;
}

int LutWriteForm(const QString& suffix, bool is3D) {
    const int form = FormatOfSuffix(suffix);
    // An unknown suffix is already -1 and passes through unchanged.
    return form == (is3D ? kLutTxt : kLut3dl) ? -1 : form;
}

int Lut1DRangeMode(int rows, int fullScale) {
    // Rows give bit 1 and full scale bit 0: 4096 rows at 4095 make 2 + 1 = 3.
    return (rows == 1024 ? 0 : 2) + (fullScale == 1023 ? 0 : 1);
}

int Lut1DRangeModeOfFlags(unsigned char flags) {
    return flags >> 4 & 0x3;
}

unsigned char Lut3DFlags(int format, int cubeSize) {
    return static_cast<unsigned char>(2 * format + (cubeSize % 2 == 1 ? 1 : 0));
}

unsigned char Lut1DFlags(int format, int rangeMode) {
    // Mode 3 from a .cube file gives 1 + 0 + 48 = 49, and 49 >> 4 & 3 is 3 again.
    return static_cast<unsigned char>(1 + 2 * format + 16 * rangeMode);
}

QByteArray LutImageHeader(unsigned char flags, const QString& name) {
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > kLutNameMax) {
        // Cut before a continuation byte would be split from its lead byte.
        int cut = kLutNameMax;
        // utf8[cut] is the first byte dropped; while it is a continuation byte, the cut moves back
        // to its character's lead byte.
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.truncate(cut);
    }
    QByteArray header;
    header.reserve(kLutTableStart);
    header.append(char(flags));
    header.append(char(utf8.size()));
    header.append(utf8);
    header.append(kLutTableStart - header.size(), char(kLutFill));
    return header;
}

QString LutImageName(const QByteArray& image) {
    if (image.size() < kLutTableStart)
        return QString();
    // Without the cast, a length above 127 would turn negative where char is signed.
    const int length = static_cast<unsigned char>(image[1]);
    return QString::fromUtf8(image.mid(2, length));
}

void Lut3DTablePacker::Add(unsigned char low, unsigned char high) {
    if (mEntries % 2 == 0) {
        mTable.append(char(low));
    } else {
        // The even entry left its nibble byte and top byte last, so the shared byte is second from
        // the end: 0xABC then 0x123 pack as C3 AB 12.
        const int nibbleByte = mTable.size() - 2;
        mTable[nibbleByte] = char(static_cast<unsigned char>(mTable[nibbleByte]) | low >> 4);
    }
    mTable.append(char(high));
    ++mEntries;
}

unsigned short Lut3DPackedWord(const QByteArray& image, int start, int entry) {
    // The division comes first, so entries 2 and 3 both start at byte 3 of the table; their top
    // bytes are 4 and 5.
    const int pair = start + entry / 2 * 3;
    const auto nibbles = static_cast<unsigned char>(image[pair]);
    const auto high = static_cast<unsigned char>(image[pair + 1 + entry % 2]);
    const unsigned char low =
        entry % 2 == 0 ? nibbles & 0xF0 : static_cast<unsigned char>(nibbles << 4);
    return static_cast<unsigned short>(high << 8 | low);
}
