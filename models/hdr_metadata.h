// HDR static mastering metadata as the HDR tabs show it: the twelve values in their block order
// and units, the rules between the typed texts and the stored values, the gamut presets and the
// points of the chromaticity plot. Pure functions, shared by every panel with an HDR tab.
#pragma once

#include <QString>

#include <array>

// The twelve values in the order the configuration blocks carry them: the three display
// primaries (0 green, 1 blue, 2 red) and the white point as x and y in steps of 0.00002, the
// maximum mastering luminance in cd/m2, the minimum in 0.0001 cd/m2, MaxCLL and MaxFALL in
// cd/m2.
enum HdrField : int {
    kHdrX0,
    kHdrY0,
    kHdrX1,
    kHdrY1,
    kHdrX2,
    kHdrY2,
    kHdrWhiteX,
    kHdrWhiteY,
    kHdrMaxLum,
    kHdrMinLum,
    kHdrMaxCll,
    kHdrMaxFall,
    kHdrFieldCount
};

constexpr int kChromaticityCount = 8; // kHdrX0 .. kHdrWhiteY
constexpr int kChromaticityMax = 50000;
constexpr int kLuminanceMax = 65535;

using HdrValues = std::array<int, kHdrFieldCount>;
// One text per chromaticity, in HdrField order.
using ChromaticityTexts = std::array<QString, kChromaticityCount>;

inline bool IsChromaticity(HdrField field) {
    return field < kChromaticityCount;
}

// The name a saved custom chromaticity goes by: "x0", "y0", ..., "wx", "wy".
QString ChromaticityName(HdrField field);

// What a setter stores for a value given to it: its magnitude, limited to 50000 for a
// chromaticity and to 65535 for a luminance value.
int LimitHdrValue(HdrField field, int value);

// Typed text to stored value. A text that is no number reads as 0.
// A chromaticity: limited to 0..1.0, then in steps of 0.00002, rounded (0.31270 gives 15635).
int ChromaticityFromText(const QString& text);
// The maximum luminance, MaxCLL and MaxFALL: whole cd/m2, at most 65535.
int LuminanceFromText(const QString& text);
// The minimum luminance: in steps of 0.0001 cd/m2, at most 65535 ("0.0005" gives 5, 0.0003
// gives 3 although 0.0003 x 10000 is just under 3 as a double).
int MinLuminanceFromText(const QString& text);
// The text typed for a field's stored value.
int HdrValueFromText(HdrField field, const QString& text);

// Stored value to text. A chromaticity as it is saved for the custom gamut: "%0.6f" of the
// value / 50000 ("0.265000").
QString SavedChromaticityText(int value);
// A saved custom text as its field shows it: "%0.6f" of its value, cut to the field's 7
// characters ("0.265000" shows "0.26500").
QString ShownChromaticityText(const QString& saved);
// The minimum luminance in cd/m2, six significant digits (5 shows "0.0005").
QString MinLuminanceText(int value);
// The text a luminance field shows for its stored value.
QString LuminanceText(HdrField field, int value);

// The most characters a field takes.
int HdrFieldMaxLength(HdrField field);

// A gamut preset: the texts of its chromaticities in HdrField order.
struct GamutPreset {
    const char* name;
    std::array<const char*, kChromaticityCount> texts;
};

extern const GamutPreset kGamutDciP3D65;
extern const GamutPreset kGamutBt2020;
extern const GamutPreset kGamutBt709;

// A gamut as the plot draws it: the three primaries and the white point, each (x, y).
struct GamutPoints {
    double primaries[3][2];
    double white[2];
};
// The chromaticity texts read as numbers, not limited (a text that is no number reads as 0).
GamutPoints GamutPointsOf(const ChromaticityTexts& texts);
