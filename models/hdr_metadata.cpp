// HDR static mastering metadata: the rules between texts and stored values, and the presets.
#include "hdr_metadata.h"

#include <cmath>
#include <cstdlib>

namespace {

// A typed text as a number; one that is no number is 0.
double Number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

// A luminance field has no such name and gives an empty text.
QString ChromaticityName(HdrField field) {
    static const char* const kNames[kChromaticityCount] = {"x0", "y0", "x1", "y1",
                                                           "x2", "y2", "wx", "wy"};
    return IsChromaticity(field) ? QLatin1String(kNames[field]) : QString();
}

int LimitHdrValue(HdrField field, int value) {
    const int limit = IsChromaticity(field) ? kChromaticityMax : kLuminanceMax;
    // The magnitude first: -60000 on a chromaticity is 50000, not 60000.
    const long magnitude = std::labs(static_cast<long>(value));
    return magnitude > limit ? limit : static_cast<int>(magnitude);
}

int ChromaticityFromText(const QString& text) {
    double v = Number(text);
    if (!(v > 0.0))
        v = 0.0;
    if (v > 1.0)
        v = 1.0;
    // Adding 0.5 before the cast rounds to the nearest step: 0.000015 is 0.75 of a step and gives
    // 1, where the cast alone would give 0.
    return static_cast<int>(v * kChromaticityMax + 0.5);
}

int LuminanceFromText(const QString& text) {
    double v = Number(text);
    if (v > kLuminanceMax)
        v = kLuminanceMax;
    // The cast drops the fraction: "1000.9" gives 1000.
    return static_cast<int>(v);
}

int MinLuminanceFromText(const QString& text) {
    // A nudge up so that a typed 0.0003 (just under 3 steps as a double) gives 3.
    const double v = Number(text) + 1e-9;
    const double steps = v * 10000.0;
    // The limit is applied to the double, before the cast, so a huge number never reaches the int.
    // Typing 10 makes 100000 steps and is stored as 65535, which is 6.5535 cd/m2.
    return steps > kLuminanceMax ? kLuminanceMax : static_cast<int>(steps);
}

int HdrValueFromText(HdrField field, const QString& text) {
    if (IsChromaticity(field))
        return ChromaticityFromText(text);
    return field == kHdrMinLum ? MinLuminanceFromText(text) : LuminanceFromText(text);
}

// Six decimals hold a step of 0.00002 exactly, so the text reads back to the same value: 15635
// saves as "0.312700" and gives 15635 again.
QString SavedChromaticityText(int value) {
    return QString::asprintf("%0.6f", value / double(kChromaticityMax));
}

QString ShownChromaticityText(const QString& saved) {
    // The text is cut, not rounded: "0.123459" shows "0.12345". kHdrX0 stands for all eight
    // chromaticities, which share one length.
    return QString::asprintf("%0.6f", Number(saved)).left(HdrFieldMaxLength(kHdrX0));
}

QString MinLuminanceText(int value) {
    // The 'g' format drops trailing zeros, so 50 shows "0.005".
    return QString::number(value / 10000.0, 'g', 6);
}

QString LuminanceText(HdrField field, int value) {
    return field == kHdrMinLum ? MinLuminanceText(value) : QString::number(value);
}

// The lengths fit the longest stored values: "0.31270" takes 7 characters, "6.5535" takes 6 and
// "65535" takes 5.
int HdrFieldMaxLength(HdrField field) {
    if (IsChromaticity(field))
        return 7;
    return field == kHdrMinLum ? 6 : 5;
}

const GamutPreset kGamutDciP3D65 = {
    "DCI-P3 D65",
    {"0.26500", "0.69000", "0.15000", "0.06000", "0.68000", "0.32000", "0.31270", "0.32900"}};
const GamutPreset kGamutBt2020 = {
    "BT.2020",
    {"0.17000", "0.79700", "0.13100", "0.04600", "0.70800", "0.29200", "0.31270", "0.32900"}};
const GamutPreset kGamutBt709 = {
    "BT.709",
    {"0.30000", "0.60000", "0.15000", "0.06000", "0.64000", "0.33000", "0.31270", "0.32900"}};

GamutPoints GamutPointsOf(const ChromaticityTexts& texts) {
    GamutPoints p{};
    // Texts 0 to 5 are x, y pairs, so primary i sits at 2 * i and 2 * i + 1; the white point
    // follows at 6 and 7.
    for (int i = 0; i < 3; ++i) {
        p.primaries[i][0] = Number(texts[2 * i]);
        p.primaries[i][1] = Number(texts[2 * i + 1]);
    }
    p.white[0] = Number(texts[kHdrWhiteX]);
    p.white[1] = Number(texts[kHdrWhiteY]);
    return p;
}
