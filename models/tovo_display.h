// What the TOVO-family panels show of the decoded status registers (tovo_status.h): the texts
// and colours of the per-link detail columns, the lock lamps, the picture captions, the labels
// beside the controls, the link-timing view, and the combo items of the settings whose items
// stand for values in another order. Pure functions; the panels only put the results on their
// labels.
#pragma once

#include "status_text.h"
#include "tovo_status.h"

#include <QString>

#include <array>

// --- The settings' combo items ---

// Input source: items "Auto", "Single Link (SDI 1)" to "(SDI 4)", "Quad Link (SDI 1-4)" stand
// for 0, 4 to 7 and 1. The dual-link values 2 and 3 show "Auto"; a value above 7 no item (-1).
int TovoInSourceItem(int value);
int TovoInSourceValue(int item);
// Bit depth: items "Auto", "10 Bit", "12 Bit" stand for 0, 2 and 3; a stored 1 shows "Auto".
int TovoBitDepthItem(int value);
int TovoBitDepthValue(int item);
// Output link: items "Auto", "Single Link (SDI 1)", "Quad Link (SDI 1-4)" stand for 0, 1 and 3;
// a stored 2 shows the quad link item, any other value the item of its own number.
int TovoOutLinkItem(int value);
int TovoOutLinkValue(int item);

// --- One status code as a text; ok says whether the code is in its table ---

// The input forms of the SD standard end in a blank ("625 ", "525 ", "SD "); output ones only
// "SD ".
StatusText TovoStandardText(int standard, int frameRate, bool output);
StatusText TovoScanText(int scan, bool output);
StatusText TovoFrameRateText(int frameRate);
bool TovoSdiModeValid(int mode);
// Link rates; in developer mode the 12G input codes and each output pair add " d0" / " d1".
StatusText TovoInputRateText(int rate, bool developer);
StatusText TovoOutputRateText(int rate, bool developer);
// "8Bit", "10Bit", "12Bit" or "??", then separator and "(Full)" or "(SMPTE)".
StatusText TovoBitDepthText(int depth, bool fullRange, const QString& separator = " ");
StatusText TovoSamplingText(int sampling);
// 0 "------" with dashes (else empty), 1 "2SI", 2 "SQD".
StatusText TovoOutputMappingText(int mapping, bool dashes);

// --- What the status display compares with the links ---

// The stored settings the display reads.
struct TovoDisplaySettings {
    int inVidSrc = 0;
    int inMap = 0;
    int inSamp = 0;
    int inDepth = 0;
    int outMap = 0;
    int outLink = 0;
    int outSamp = 0;
    int outDepth = 0;
    int outDA = 0;
};

// Everything besides the status registers a status refresh depends on.
struct TovoDisplayRequest {
    TovoDisplaySettings settings;
    bool developer = false;
    // The input source box shows a single-link item (1 to 4).
    bool singleLinkChosen = false;
    // The input scan box shows "Auto".
    bool inputScanAuto = true;
    // The P to PsF box shows "On".
    bool psfChosen = false;
    // The link-timing view's verdict.
    bool timing = true;
    // What a variant does differently: it decodes the colour-range bits (the bit depths name
    // the range, and a link whose range differs from SDI IN 1's disagrees with it); the output
    // summary's frame rate (and SD standard) is the input's.
    bool colourRangeText = true;
    bool outputRateFromInput = false;
    // The picture's sampling captions take the colour range too (a second line); a form whose
    // captions are one line high leaves it to the bit-depth labels beside the controls.
    bool captionRangeLine = true;
};

// The mapping caption of the picture: where the detected picture is mapped (progressive,
// 3840 or 4096 wide, carried at 6G or above on SDI IN 1 or on a quad link) "2SI" or "SQD" for
// the code, else "Invalid Map" (not ok); where it is not, "------" with dashes, else empty.
StatusText TovoInputMappingText(const TovoStatus& s, int mapping, bool dashes);
// "(Interpreted as SQD)" or "(Interpreted as 2SI)" when a mapping is chosen and the converter
// applies the other one than the source signals; else empty.
QString TovoInputMappingNote(const TovoStatus& s, int inMapSetting);
// One input link's mapping from its mapping bit: "------" below 1.5 Gb/s or while the source
// signals no mapping; else "2SI" or "SQD", ok when it is the signalled one (or any link counts,
// SDI 1 alone chosen or SDI IN 1 at 6G and above).
StatusText TovoLinkMappingText(const TovoStatus& s, int inVidSrc, int linkMapping, int linkRate);
// The level of a link at 3 Gb/s: "Level A", "Level B-DL", "Level B-DS", or "??" (not ok) for
// code 0; at any other rate "------".
StatusText TovoInputLevelText(const TovoInputLink& link);

// One input link's column of the detail page and its lamp.
struct TovoInputLinkView {
    bool locked = false;
    QString lamp;
    StatusText standard, scan, frameRate, dataRate, level, sampling, bitDepth, mapping;
    // The link disagrees with SDI IN 1 or carries a signal outside the supported set.
    bool problem = false;
};
// link 1 to 4; singleLink: no link is compared with SDI IN 1; rangeCompared: a link whose
// colour-range bit differs from SDI IN 1's disagrees (a variant that does not decode the bit
// leaves it out).
TovoInputLinkView DescribeTovoInputLink(const TovoStatus& s, int link,
                                        const TovoDisplaySettings& settings, bool singleLink,
                                        bool developer, bool rangeCompared = true);

// One output link's column of the detail page.
struct TovoOutputLinkView {
    StatusText status, standard, scan, frameRate, dataRate, level, sampling, bitDepth, mapping;
};
TovoOutputLinkView DescribeTovoOutputLink(const TovoStatus& s, int link, bool developer);

// An input link's caption on the picture and on the detail page's "Status:" row: "Selected",
// "Disabled" or "No Video" (beside a 6G or 12G SDI IN 1 a link other than SDI IN 1 without
// signal is "Disabled").
QString TovoSDIImageString(bool locked, bool selected, bool firstLink, int sdiIn1Rate);

// The whole status display of one refresh.
struct TovoStatusView {
    std::array<TovoInputLinkView, kTovoLinkCount> inputs;
    std::array<TovoOutputLinkView, kTovoLinkCount> outputs;
    // The caption of input link n, on the picture and on the detail page.
    std::array<StatusText, kTovoLinkCount> inputCaptions;
    std::array<StatusText, kTovoLinkCount> outputCaptions;

    // Input condition; an empty condition keeps the label's colour.
    StatusText inputCondition;
    bool inputConditionColoured = true;
    StatusText inputImgSource, inputVideoSource, inFormatImg, inputScan, inRateLevelImg, inLevelImg,
        inSampStructImg, inputColorSpace, inputBitDepth, inMappingImg, inMappingInterpImg, input2SI;

    StatusText outputCondition, outFormatImg, outRateImg, output3GSDIMode, outLevelImg,
        outSampStructImg, outputPhysLink, outputImgOutput, outputColorSpace, outputBitDepth,
        outMappingImg, outputMapping, outputDaFunction, outputPtoPsF;

    // "%1 C".
    QString dieTemperature;
};
TovoStatusView DescribeTovoStatus(const TovoStatus& s, const TovoDisplayRequest& request);
// After a failed register read: every label "??" in black, the lamps off.
TovoStatusView UnknownTovoStatusView();

// --- The link-timing view ---

// One input's five labels. A text left null keeps the label's text; colour says whether all
// five take the good colour (else they keep theirs).
struct TovoAlignmentView {
    QString direction; // null: kept
    QString pixels, pixelTime, lines, total;
    bool coloured = false;
};
// Input n (1 to 4) against SDI IN 1, from its skew count, standard, frame rate and link rate.
TovoAlignmentView DescribeTovoAlignment(const TovoStatus& s, int input);
// After a failed read of the skew registers: no direction, every figure "------".
TovoAlignmentView UnreadTovoAlignment();
// Two inputs' totals as shown are 0.4 µs or more apart. A total that is not a figure ("------",
// an input without signal) is apart from none.
bool TovoTotalsApart(const QString& first, const QString& second);
// The pairs the check compares, in order (inputs 1 to 4).
constexpr std::array<std::array<int, 2>, 6> kTovoTimingPairs = {
    {{1, 4}, {1, 3}, {1, 2}, {2, 4}, {2, 3}, {3, 4}}};
// Whether the pair check runs: a mapping caption is shown and SDI IN 1 runs at 3 Gb/s or less.
bool TovoTimingChecked(const TovoStatus& s, const QString& mappingCaption);
