// Region-of-interest maths of the region converters' panels, as plain functions: the SDI
// raster of a standard, the output mapping of a fit, the pixel-aspect correction, the merge of
// remembered regions, the output delay limits, centring and the screen picker's start.
#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

// Region-constraint kinds (the view's editing modes) and output fit codes.
enum RoiConstraintKind : int {
    kRoiAuto = 0,
    kRoiVariable = 1,
    kRoiFixedAspect = 2,
    kRoiFixedSize = 3
};
enum RoiFit : int { kFitAuto = 0, kFitAspect = 1, kFitFull = 2, kFitNone = 3, kFitVariable = 4 };

// One item of the region-constraint menu: its text, kind and size; a separator has no text.
// followsOutput: the size is the SDI output raster's, not the one given.
struct RoiConstraintItem {
    const char* text;
    RoiConstraintKind kind;
    int width;
    int height;
    bool followsOutput;
};
// The fifteen items of the region-constraint menu, separators included, in menu order.
const QVector<RoiConstraintItem>& RoiConstraintItems();
// The TYV panels' three selection menus, each item's kind and size in menu order: the region
// selection ("Auto", "Variable", "Fixed Aspect", "Fixed Size", "SDI Out", the last following
// the output raster), its fixed aspects (4:3 as 720:480, 16:9, 3:4, 9:16 as 607:1080) and its
// fixed sizes (DV, NTSC, PAL, 720HD, 1080HD).
const QVector<RoiConstraintItem>& TyvSelectionItems();
const QVector<RoiConstraintItem>& TyvFixedAspectItems();
const QVector<RoiConstraintItem>& TyvFixedSizeItems();
// The five items of the output fit menu (item index = fit code) and the picture captions.
struct RoiFitItem {
    const char* text;
    const char* caption;
};
const QVector<RoiFitItem>& RoiFitItems();
// The caption of a fit code; "-" for a code without an item.
const char* RoiFitCaption(int fit);

// The audio input menu (0 "HDMI", 1 "Analog", 2 "Analog + HDMI", 3 "None") over the three
// audio flags. "None" sets the mute flag alone and leaves the other two (keepsOthers); an index
// outside the menu is "HDMI". The index the flags show: "None" while muted, else the item whose
// flags match, else "HDMI".
struct RoiAudioFlags {
    bool analog = false;
    bool muteHdmi = false;
    bool mute = false;
    bool keepsOthers = false;
};
RoiAudioFlags RoiAudioFlagsOf(int index);
int RoiAudioIndexOf(bool analog, bool muteHdmi, bool mute);

// Nearest integer, halves away from zero; limited to the int range (NaN gives 0).
int RoundHalfAway(double v);
// Fits the ratio aw:ah into a bw x bh box, centred on the longer side (offsets truncated);
// relative to the box. A ratio or box side below 1 gives an empty rectangle.
QRect ScaleAspectToFit(int aw, int ah, int bw, int bh);

// The SDI raster of an output standard code: 1 720p, 2 525i, 3 625i, 5 2048 x 1080; 1080
// lines of 1920 for 0, 4 and any other code.
QSize SdiRasterOfStandard(int standard);

// Corrects a region size for non-square pixels: the width by the input raster's pixel aspect,
// the height by the output raster's (720 x 486: 0.9, 720 x 480: 8/9, 720 x 576: 16/15).
void AdjustForPixelAspectRatio(int& w, int& h, QSize input, QSize output);

// The output region of a fit for the source region in a raster; input is the live input
// raster (for the pixel aspect). Fits 0 and 1 scale keeping the aspect, 2 fills the raster,
// 3 centres 1:1 clipped, 4 clips the source; any other code gives an empty rectangle.
QRect CalcOutputMappingZun(int fit, const QRect& source, QSize raster, QSize input);

// A remembered input region over the current one: x and y always, the size unless the
// constraint is a fixed size. remembered holds the stored values, the current ones where none
// was stored. The caller clips.
QRect MergeRegionPreference(int constraint, const QRect& current, const QRect& remembered);
// A remembered output region; the whole raster stands for none and gives the current region
// inset by a tenth of the raster on each side.
QRect MergeFitPreference(const QRect& current, const QRect& remembered, QSize raster);

// The applied size of a constraint item on an input screen: tooLarge is set when a fixed size is
// larger than the screen (the item then acts as "Variable" with that size). Auto takes the
// whole live input; Variable and fixed aspect keep the region. The result is clipped.
struct ConstraintRegion {
    QRect region;
    bool tooLarge = false;
};
ConstraintRegion RegionForConstraint(RoiConstraintKind kind, const QRect& current, QSize itemSize,
                                     QSize screen, QSize liveInput);

// The largest output delays (samples per line less one, lines per frame less one) of an SDI
// standard and rate code; false for a pair without a known limit.
bool HVDelayMax(int standard, int rate, int& hMax, int& vMax);
// The same for a panel whose horizontal delay moves in steps of ten pixels: the horizontal
// limit is the largest multiple of ten below the samples per line.
bool HVDelayMaxInTens(int standard, int rate, int& hMax, int& vMax);
// A horizontal delay typed in, to the nearest multiple of ten (halves up).
int RoundDelayToTen(int pixels);

// The offset that centres a size in a raster; 0 when the size does not fit.
int CenterOffset(int raster, int size);

// Whether the matte colour of an SDI standard code uses the Rec. 709 matrix: all but 525i (2)
// and 625i (3), which use Rec. 601.
bool IsRec709Standard(int standard);

// A monitor-matrix cell as an input region: offsets of at least 0, and a width and height
// a bezel as wide as the cell leaves at 0 or less held to the region views' smallest, 4.
QRect MatrixCellRegion(int x, int y, int w, int h);

// The region the screen picker starts with: three quarters of the view's region, same corner.
QRect PickerStartRegion(const QRect& region);
// The screen the picker covers for an input raster: the window's own when its width or height
// matches, else the first that does; -1 for none.
int PickerScreen(const QVector<QSize>& screens, int windowScreen, QSize input);
