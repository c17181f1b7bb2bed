// The HDMI input read-outs of the HDMI-input converters: tables of codes and texts.
#include "hdmi_readout.h"

#include "status_text.h"

#include <iterator>

namespace {

// EDID preferred-format code by menu position.
constexpr int kEdidFormatCodes[] = {0, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21};
constexpr MenuMap kEdidFormatMenu = MakeMenuMap(kEdidFormatCodes, -1, 0);
// Code 18 stands at position 10, the last of the eleven offered items. Inserting a code before it
// without raising kEdidFormatItems stops the build here.
static_assert(kEdidFormatMenu.IndexOf(18) == kEdidFormatItems - 1, "3840x2160p60 ends the items");

// How each HDR value is shown, in HdrField order: divisor and decimals, or whole numbers.
struct HdrReadout {
    // Not used when decimals is negative.
    double divisor;
    int decimals; // -1: a whole number
};
// Five decimals show each step of 1/50000 exactly: 34000 gives "0.68000", 34001 gives "0.68002".
constexpr HdrReadout kChromaticityReadout{kChromaticityMax, 5};
// Indexed by HdrField, so the rows must follow the enum. A row left out at the end would still
// compile, but as zeros, with a divisor of 0.
constexpr HdrReadout kHdrReadouts[kHdrFieldCount] = {
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    kChromaticityReadout,
    {1, -1},    // maximum mastering luminance, cd/m2
    {10000, 4}, // minimum mastering luminance, 0.0001 cd/m2
    {1, -1},    // MaxCLL
    {1, -1},    // MaxFALL
};

// EOTF codes of the HDR InfoFrame.
const char* const kEotfTexts[] = {
    "Trad. Gamma SDR", "Trad. Gamma HDR", "ST 2084 - PQ", "Hybrid Log-Gamma",
    "Reserved [4]",    "Reserved [5]",    "Reserved [6]", "Reserved [7]",
};

// Colorimetry: each row holds from its first code up to the next row's.
struct ColorimetryRow {
    int first;
    const char* text;
};
// The rows must stay in ascending order and start at 0: the lookup keeps the last row whose first
// code is not above the given one.
const ColorimetryRow kColorimetry[] = {
    {0, "No Data"},         {8, "Rec. 601"},           {16, "Rec. 709"},
    {24, "xvYCC601"},       {25, "xvYCC709"},          {26, "YCC601"},
    {27, "Adobe YCC601"},   {28, "Reserved (EC 100)"}, {29, "BT.2020 CL"},
    {30, "BT.2020 Non-CL"}, {31, "Reserved (EC 111)"},
};

// Input colour space (sampling) codes.
const char* const kColorSpaces[] = {"YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4", "XYZ 4:4:4",
                                    "YCbCr 4:2:0"};
// Bits per pixel by bit depth code.
const char* const kBitsPerPixel[] = {"Bits Per Pixel: 24", "Bits Per Pixel: 30",
                                     "Bits Per Pixel: 36", "Bits Per Pixel: 48"};

// IEC 61937 data types with subtype 0 named by the audio read-out.
struct AudioRow {
    int dataType;
    const char* text;
};
const AudioRow kNonPcmAudio[] = {{1, "Audio: AC-3"}, {21, "Audio: Enhanced AC-3"}};

} // namespace

const MenuMap& EdidFormatMenu() {
    return kEdidFormatMenu;
}

QString NoHdrReadout() {
    return QStringLiteral("---");
}

// The field indexes the table unchecked and must be below kHdrFieldCount. A minimum luminance of
// 50 becomes 50 / 10000 with four decimals, "0.0050".
QString HdrReadoutText(HdrField field, int value) {
    const HdrReadout& r = kHdrReadouts[field];
    if (r.decimals < 0)
        return QString::number(value);
    return QString::number(value / r.divisor, 'f', r.decimals);
}

double ChromaticityOf(int value) {
    // The conversion to double keeps this from being an integer division, which would give 0 for
    // every value below 50000; 15635 gives 0.3127.
    return value / double(kChromaticityMax);
}

QString EotfText(int code) {
    // The mask keeps the index inside the eight texts, so code 10 reads as code 2, "ST 2084 - PQ".
    return TrStatus(kEotfTexts[code & 7]);
}

QString ColorimetryText(int code) {
    const int c = code & 31;
    const char* text = kColorimetry[0].text;
    // No early exit: later matching rows overwrite earlier ones. Code 20 passes the rows at 0, 8
    // and 16 and ends as "Rec. 709", so the low three bits only matter from 24 on.
    for (const ColorimetryRow& row : kColorimetry)
        if (row.first <= c)
            text = row.text;
    return TrStatus(text);
}

QString HdmiColorSpaceText(int colorSpace) {
    static const char* const unknown = "Color Space: Unknown";
    // The sign is tested before the cast, which would turn -1 into a very large unsigned code.
    return TrStatus(colorSpace >= 0 ? CodeEntry(kColorSpaces, unsigned(colorSpace), unknown)
                                    : unknown);
}

QString HdmiBitsPerPixelText(int colorSpace, int bitDepth) {
    static const char* const unknown = "Bits Per Pixel: Unknown";
    // Tested before the depth, so an unknown colour space gives an empty text even with a valid
    // depth. Colour space 4 with depth 1 goes on to "Bits Per Pixel: 30".
    if (colorSpace < 0 || colorSpace >= int(std::size(kColorSpaces)))
        return QString();
    if (colorSpace == 0) // 4:2:2 carries 8 bits a sample at most
        return TrStatus(kBitsPerPixel[0]);
    return TrStatus(bitDepth >= 0 ? CodeEntry(kBitsPerPixel, unsigned(bitDepth), unknown)
                                  : unknown);
}

// The data type counts only with non-PCM detected and subtype 0. Type 21 then gives "Audio:
// Enhanced AC-3"; with subtype 1, or with a type the table does not list, the text falls through
// to "Audio: PCM".
QString HdmiAudioText(bool nonPcmDetected, int dataType, int dataSubtype) {
    if (nonPcmDetected && dataSubtype == 0)
        for (const AudioRow& row : kNonPcmAudio)
            if (row.dataType == dataType)
                return TrStatus(row.text);
    return TrStatus("Audio: PCM");
}

// Reads 24 bytes, so registers must reach at least to first + 23. Bytes 0xE8, 0x03 give 3 * 256 +
// 232 = 1000.
HdrValues HdrValuesAt(const unsigned char* registers, int first) {
    HdrValues values{};
    for (int f = 0; f < kHdrFieldCount; ++f) {
        const int low = first + 2 * f;
        values[f] = registers[low + 1] * 256 + registers[low];
    }
    return values;
}

// Colorimetry needs only the lock, everything else needs metadata as well. Without it, eotf and
// values are ignored, so the caller may pass whatever the registers held.
HdrReadoutStatus DescribeHdrReadout(bool locked, bool present, int eotf, int colorimetry,
                                    const HdrValues& values) {
    HdrReadoutStatus d;
    const bool hdr = locked && present;
    d.hdrStatus = {QLatin1String(hdr ? "YES" : "NO"), hdr, true};
    d.colorimetry = {locked ? ColorimetryText(colorimetry) : NoHdrReadout(), locked, true};
    d.eotf = {hdr ? EotfText(eotf) : NoHdrReadout(), hdr, true};
    for (int f = 0; f < kHdrFieldCount; ++f)
        d.values[f] = {hdr ? HdrReadoutText(HdrField(f), values[f]) : NoHdrReadout(), hdr, true};
    // Skipped without metadata, which leaves the zeros gamut was initialised with.
    if (hdr) {
        for (int p = 0; p < 3; ++p) {
            // X and Y alternate in HdrField, so a step of 2 reaches the next primary: p = 2 reads
            // kHdrX2 and kHdrY2, indexes 4 and 5.
            d.gamut.primaries[p][0] = ChromaticityOf(values[kHdrX0 + 2 * p]);
            d.gamut.primaries[p][1] = ChromaticityOf(values[kHdrY0 + 2 * p]);
        }
        d.gamut.white[0] = ChromaticityOf(values[kHdrWhiteX]);
        d.gamut.white[1] = ChromaticityOf(values[kHdrWhiteY]);
    }
    return d;
}
