// Region-of-interest maths of the region converters' panels.
#include "roi_region.h"

#include "region_limits.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Pixel aspects of the standard-definition rasters: width factor by raster.
struct PixelAspect {
    // Matched exactly, width and height together, so a raster missing from the table counts as
    // square-pixelled.
    QSize raster;
    double factor;
};
const PixelAspect kPixelAspects[] = {
    {{720, 486}, 0.9},
    {{720, 480}, 0.8888888888888888},
    {{720, 576}, 1.0666666666666667},
};

// Adding 0.5 before the truncating cast rounds a size of 0 or more to the nearest integer: a width
// of 720 gives 648 for 720 x 486, 640 for 720 x 480 and 768 for 720 x 576.
int CorrectForRaster(int value, QSize raster) {
    for (const PixelAspect& a : kPixelAspects)
        if (a.raster == raster)
            return static_cast<int>(value * a.factor + 0.5);
    return value;
}

// Delay limits by standard and the rates that share them.
struct DelayLimit {
    int standard;
    // Unused slots are zero-filled, so 0 marks an empty slot and cannot serve as a rate code here.
    int rates[4];
    int hMax;
    int vMax;
};
// A standard whose rates differ in limits has several rows, so a search must go on past the first
// row of its standard.
const DelayLimit kDelayLimits[] = {
    {0, {3, 4}, 2199, 1124},       {0, {5}, 2639, 1124},    {1, {1, 2}, 1649, 749},
    {1, {8}, 1979, 749},           {2, {4}, 857, 524},      {3, {5}, 863, 624},
    {4, {1, 2, 3, 4}, 2199, 1124}, {4, {5, 8}, 2639, 1124}, {4, {6, 7}, 2749, 1124},
};

// Shared by HVDelayMaxInTens and RoundDelayToTen, which keeps the limit and the typed values on
// the same grid.
constexpr int kDelayStep = 10;
constexpr double kPickerShare = 0.75;
constexpr double kFitInset = 0.1;

} // namespace

const QVector<RoiConstraintItem>& RoiConstraintItems() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The texts are only marked for translation and have to be translated where they
    // are shown. Several items share a kind; the index, not the kind, identifies an item.
    static const QVector<RoiConstraintItem> kItems = {
        {QT_TRANSLATE_NOOP("MainWindow", "Auto"), kRoiAuto, 1920, 1080, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Variable"), kRoiVariable, 1920, 1080, false},
        {nullptr, kRoiAuto, 0, 0, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - SDI Out"), kRoiFixedAspect, 1920, 1080,
         true},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - DV"), kRoiFixedAspect, 720, 480, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - NTSC"), kRoiFixedAspect, 720, 486, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - PAL"), kRoiFixedAspect, 720, 576, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - HD"), kRoiFixedAspect, 1920, 1080, false},
        {nullptr, kRoiAuto, 0, 0, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - SDI Out"), kRoiFixedSize, 1920, 1080, true},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - DV"), kRoiFixedSize, 720, 480, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - NTSC"), kRoiFixedSize, 720, 486, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - PAL"), kRoiFixedSize, 720, 576, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - 720HD"), kRoiFixedSize, 1280, 720, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size - 1080HD"), kRoiFixedSize, 1920, 1080, false},
    };
    return kItems;
}

const QVector<RoiConstraintItem>& TyvSelectionItems() {
    static const QVector<RoiConstraintItem> kItems = {
        {QT_TRANSLATE_NOOP("MainWindow", "Auto"), kRoiAuto, 1920, 1080, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Variable"), kRoiVariable, 1920, 1080, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect"), kRoiFixedAspect, 1920, 1080, false},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Size"), kRoiFixedSize, 1920, 1080, false},
        {QT_TRANSLATE_NOOP("MainWindow", "SDI Out"), kRoiFixedSize, 1920, 1080, true},
    };
    return kItems;
}

// The sizes serve as ratios, not as rasters. 720:480 becomes 4:3 through the pixel aspect: 720 *
// 8/9 = 640, and 640:480 is 4:3. The 607 is 1080 * 9/16 = 607.5 without its fraction.
const QVector<RoiConstraintItem>& TyvFixedAspectItems() {
    static const QVector<RoiConstraintItem> kItems = {
        {"4:3", kRoiFixedAspect, 720, 480, false},
        {"16:9", kRoiFixedAspect, 1920, 1080, false},
        {"3:4", kRoiFixedAspect, 320, 480, false},
        {"9:16", kRoiFixedAspect, 607, 1080, false},
    };
    return kItems;
}

const QVector<RoiConstraintItem>& TyvFixedSizeItems() {
    static const QVector<RoiConstraintItem> kItems = {
        {QT_TRANSLATE_NOOP("MainWindow", "DV"), kRoiFixedSize, 720, 480, false},
        {QT_TRANSLATE_NOOP("MainWindow", "NTSC"), kRoiFixedSize, 720, 486, false},
        {QT_TRANSLATE_NOOP("MainWindow", "PAL"), kRoiFixedSize, 720, 576, false},
        {QT_TRANSLATE_NOOP("MainWindow", "720HD"), kRoiFixedSize, 1280, 720, false},
        {QT_TRANSLATE_NOOP("MainWindow", "1080HD"), kRoiFixedSize, 1920, 1080, false},
    };
    return kItems;
}

// CalcOutputMappingZun switches on the same codes that index this list, so an item inserted or
// moved here needs the same change in RoiFit.
const QVector<RoiFitItem>& RoiFitItems() {
    static const QVector<RoiFitItem> kItems = {
        {QT_TRANSLATE_NOOP("MainWindow", "Auto"), QT_TRANSLATE_NOOP("MainWindow", "Auto Scale")},
        {QT_TRANSLATE_NOOP("MainWindow", "Fixed Aspect - Matte"),
         QT_TRANSLATE_NOOP("MainWindow", "Scale Aspect")},
        {QT_TRANSLATE_NOOP("MainWindow", "Full Screen"),
         QT_TRANSLATE_NOOP("MainWindow", "Full Screen")},
        {QT_TRANSLATE_NOOP("MainWindow", "None - Crop/Matte"),
         QT_TRANSLATE_NOOP("MainWindow", "No Scale")},
        {QT_TRANSLATE_NOOP("MainWindow", "Variable"), QT_TRANSLATE_NOOP("MainWindow", "Variable")},
    };
    return kItems;
}

const char* RoiFitCaption(int fit) {
    const QVector<RoiFitItem>& items = RoiFitItems();
    // The bounds are tested before the element is read, so -1 and 5 both give "-". The caption
    // comes back as untranslated source text.
    return fit >= 0 && fit < items.size() ? items[fit].caption : "-";
}

namespace {
// kAudioNone is also the number of rows in kAudioInputs and bounds the searches below. An item
// placed before it needs its own row, in the same order.
enum AudioInput : int { kAudioHdmi = 0, kAudioAnalog = 1, kAudioBoth = 2, kAudioNone = 3 };
// The flags of the items "HDMI", "Analog" and "Analog + HDMI".
const RoiAudioFlags kAudioInputs[] = {{false, false}, {true, true}, {true, false}};
} // namespace

// For "None" the two false values are only placeholders; a caller has to honour keepsOthers and
// leave its own analog and muteHdmi flags alone.
RoiAudioFlags RoiAudioFlagsOf(int index) {
    if (index == kAudioNone)
        return {false, false, true, true};
    return index >= 0 && index < kAudioNone ? kAudioInputs[index] : kAudioInputs[kAudioHdmi];
}

// Mute is tested first because the other two flags may hold anything while it is set. Analog off
// with HDMI muted matches no row and gives index 0.
int RoiAudioIndexOf(bool analog, bool muteHdmi, bool mute) {
    if (mute)
        return kAudioNone;
    for (int i = 0; i < kAudioNone; ++i)
        if (kAudioInputs[i].analog == analog && kAudioInputs[i].muteHdmi == muteHdmi)
            return i;
    return kAudioHdmi;
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Converting NaN or a value
// outside the int range to int is undefined behaviour, so those cases, infinities included, return
// before the cast.
int RoundHalfAway(double v) {
    if (std::isnan(v))
        return 0;
    const double r = std::round(v);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

// Example: 1920:1080 in a 720 x 486 box. The box ratio 1.48 is below 1.78, so the width is filled,
// the height is 1080 * 0.375 = 405 and y is (486 - 405) / 2 = 40.
QRect ScaleAspectToFit(int aw, int ah, int bw, int bh) {
    // Also keeps the divisions below from dividing by zero.
    if (aw < 1 || ah < 1 || bw < 1 || bh < 1)
        return QRect(0, 0, 0, 0);
    // The casts avoid integer division, which would turn 1920 / 1080 into 1. Equal ratios take the
    // second branch and fill the whole box.
    if (static_cast<double>(bw) / bh > static_cast<double>(aw) / ah) {
        // Box wider than the ratio: full height, centred horizontally.
        const int w = RoundHalfAway(aw * (static_cast<double>(bh) / ah));
        return QRect((bw - w) / 2, 0, w, bh);
    }
    const int h = RoundHalfAway(ah * (static_cast<double>(bw) / aw));
    return QRect(0, (bh - h) / 2, bw, h);
}

QSize SdiRasterOfStandard(int standard) {
    switch (standard) {
    case 1:
        return {1280, 720};
    // This raster and the next are rows of kPixelAspects, so a mapping onto them gets the
    // pixel-aspect correction; the other rasters here do not.
    case 2:
        return {720, 486};
    case 3:
        return {720, 576};
    case 5:
        return {2048, 1080};
    default:
        return {1920, 1080};
    }
}

// The result is meant as a ratio for ScaleAspectToFit. Multiplying the height by the output factor
// changes w:h just as dividing the width by it would. A 1920 x 1080 region for a 720 x 486 output
// becomes 1920 x 972, which then fits as 720 x 365 at y = 60.
void AdjustForPixelAspectRatio(int& w, int& h, QSize input, QSize output) {
    w = CorrectForRaster(w, input);
    h = CorrectForRaster(h, output);
}

QRect CalcOutputMappingZun(int fit, const QRect& source, QSize raster, QSize input) {
    const int W = raster.width();
    const int H = raster.height();
    int x = source.x();
    int y = source.y();
    int w = source.width();
    int h = source.height();
    switch (fit) {
    case kFitAuto:
    case kFitAspect:
        // Changes the local w and h only. The source position plays no part in these two fits.
        AdjustForPixelAspectRatio(w, h, input, raster);
        return ScaleAspectToFit(w, h, W, H);
    case kFitFull:
        return QRect(0, 0, W, H);
    case kFitNone:
        // Each axis is handled alone: 1280 x 720 in 1920 x 1080 lands at (320, 180), while a 2048
        // wide source starts at 0 and is cut to 1920.
        return QRect(w < W ? (W - w) / 2 : 0, h < H ? (H - h) / 2 : 0, std::min(w, W),
                     std::min(h, H));
    case kFitVariable:
        ClipRoi(x, y, w, h, W, H);
        return QRect(x, y, w, h);
    default:
        return QRect(0, 0, 0, 0);
    }
}

QRect MergeRegionPreference(int constraint, const QRect& current, const QRect& remembered) {
    // With a fixed size the size belongs to the chosen item, so only the remembered corner is
    // taken over.
    if (constraint == kRoiFixedSize)
        return QRect(remembered.topLeft(), current.size());
    return remembered;
}

QRect MergeFitPreference(const QRect& current, const QRect& remembered, QSize raster) {
    // The comparison is exact: a stored region one pixel smaller than the raster is returned as it
    // is.
    if (remembered != QRect(QPoint(0, 0), raster))
        return remembered;
    // Whole pixels, fraction dropped. With raster and current region both 1920 x 1080, dx is 192
    // and dy 108, giving 1536 x 864 at (192, 108).
    const int dx = static_cast<int>(raster.width() * kFitInset);
    const int dy = static_cast<int>(raster.height() * kFitInset);
    return QRect(dx, dy, current.width() - 2 * dx, current.height() - 2 * dy);
}

// Variable and fixed aspect match neither branch, so they go to the clip with the current region.
// itemSize counts for a fixed size alone, liveInput for Auto alone.
ConstraintRegion RegionForConstraint(RoiConstraintKind kind, const QRect& current, QSize itemSize,
                                     QSize screen, QSize liveInput) {
    ConstraintRegion result;
    int x = current.x();
    int y = current.y();
    int w = current.width();
    int h = current.height();
    if (kind == kRoiAuto) {
        x = y = 0;
        w = liveInput.width();
        h = liveInput.height();
    } else if (kind == kRoiFixedSize) {
        // One side too large is enough. The flag compares the item's own size, since the clipped
        // region no longer tells whether the item fitted.
        result.tooLarge = screen.width() < itemSize.width() || screen.height() < itemSize.height();
        w = itemSize.width();
        h = itemSize.height();
    }
    ClipRoi(x, y, w, h, screen.width(), screen.height());
    result.region = QRect(x, y, w, h);
    return result;
}

// hMax and vMax are written only on a match, so a caller's values survive a false result.
bool HVDelayMax(int standard, int rate, int& hMax, int& vMax) {
    for (const DelayLimit& limit : kDelayLimits) {
        if (limit.standard != standard)
            continue;
        for (int r : limit.rates) {
            // Without the test for 0, a rate code of 0 would match the empty slots of the first
            // row of its standard.
            if (r != 0 && r == rate) {
                hMax = limit.hMax;
                vMax = limit.vMax;
                return true;
            }
        }
    }
    return false;
}

// Looks up into locals so that the outputs stay untouched on failure. Integer division drops the
// units: 2199 becomes 2190 and 857 becomes 850. The vertical limit keeps its single steps.
bool HVDelayMaxInTens(int standard, int rate, int& hMax, int& vMax) {
    int h = 0;
    int v = 0;
    if (!HVDelayMax(standard, rate, h, v))
        return false;
    // The limit is the samples per line less one: the tens below the samples per line.
    hMax = h / kDelayStep * kDelayStep;
    vMax = v;
    return true;
}

// For delays of 0 or more: 14 gives 10 and 15 gives 20. No limit is applied here, so 2195 becomes
// 2200 although HVDelayMaxInTens may allow 2190.
int RoundDelayToTen(int pixels) {
    return (pixels + kDelayStep / 2) / kDelayStep * kDelayStep;
}

// An odd remainder leaves the extra pixel on the far side: 485 in 1080 gives 297, with 298 beyond
// it.
int CenterOffset(int raster, int size) {
    return size < raster ? (raster - size) / 2 : 0;
}

// Unknown codes count as Rec. 709, in step with the 1920 x 1080 that SdiRasterOfStandard gives
// them.
bool IsRec709Standard(int standard) {
    constexpr int k525i = 2;
    constexpr int k625i = 3;
    return standard != k525i && standard != k625i;
}

// Each value is held separately: raising a negative offset to 0 does not shorten the size, and no
// upper bound is applied. (-8, 0, 0, 200) becomes (0, 0, 4, 200).
QRect MatrixCellRegion(int x, int y, int w, int h) {
    constexpr int kSmallest = 4;
    return QRect(std::max(0, x), std::max(0, y), std::max(kSmallest, w), std::max(kSmallest, h));
}

QRect PickerStartRegion(const QRect& region) {
    return QRect(region.x(), region.y(), static_cast<int>(region.width() * kPickerShare),
                 static_cast<int>(region.height() * kPickerShare));
}

int PickerScreen(const QVector<QSize>& screens, int windowScreen, QSize input) {
    // One equal side is enough, so a 1920 x 1200 screen matches a 1920 x 1080 input.
    const auto matches = [&](QSize s) {
        return s.width() == input.width() || s.height() == input.height();
    };
    // The window's screen wins even over an earlier match in the list. The range test comes first,
    // so an index of -1 goes straight to the search.
    if (windowScreen >= 0 && windowScreen < screens.size() && matches(screens[windowScreen]))
        return windowScreen;
    for (int i = 0; i < screens.size(); ++i)
        if (matches(screens[i]))
            return i;
    return -1;
}
