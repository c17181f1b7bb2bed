// TOVO-family status display: texts, colours and combo items from the decoded status.
#include "tovo_display.h"

#include <QChar>

#include <algorithm>

namespace {

// The index is the combo item and the entry is the stored value, so item 5 (the quad link) stands
// for 1. TovoInSourceItem searches this table and TovoInSourceValue indexes it, so a reordering
// here moves both directions together.
constexpr int kInSourceValues[] = {0, 4, 5, 6, 7, 1};
// Only TovoOutLinkValue reads this table. TovoOutLinkItem holds the reverse step from 3 to 2 by
// itself, so the two must be changed together.
constexpr int kOutLinkValues[] = {0, 1, 3};

StatusText Valid(const QString& text) {
    return {text, true, true};
}
StatusText Invalid(const QString& text) {
    return {text, false, true};
}
// For the cases where validity and highlighting are decided apart. Valid and Invalid both leave
// the third flag set, so a bad code still takes a colour.
StatusText Coloured(const QString& text, bool ok, bool active) {
    return {text, ok, active};
}

// The first code differs from table to table: standards start at code 2 and frame rates at code 1,
// while samplings and depths start at 0. Each lookup subtracts its own offset after a range check.
const char* const kStandards[] = {"1280x720", "1920x1080", "2048x1080", "3840x2160", "4096x2160"};
const char* const kFrameRates[] = {"60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
const char* const kSamplings[] = {"YCbCr 4:2:2", "YCbCr 4:4:4", "RGB 4:4:4"};
const char* const kDepths[] = {"8Bit", "10Bit", "12Bit"};

// This text must not parse as a number, because TovoTotalsApart recognises an input without a
// figure by the failed conversion.
const QString kDashes = QStringLiteral("------");
const QString kUnknown = QStringLiteral("??");

// The link's codes the input comparison looks at; the colour-range bit only where the variant
// decodes it.
bool SameSignal(const TovoInputLink& a, const TovoInputLink& b, bool rangeCompared) {
    return a.vidStandard == b.vidStandard && a.bitRate == b.bitRate && a.detect3GB == b.detect3GB &&
           a.fps == b.fps && a.sampStruct == b.sampStruct &&
           (!rangeCompared || a.colorRange == b.colorRange) && a.bitDepth == b.bitDepth &&
           a.is2SI == b.is2SI;
}

QString LockLamp(bool locked, int mode) {
    static const char* const kLamps[] = {
        ":/media/images/ledreddot.png",   ":/media/images/ledgreendot.png",
        ":/media/images/ledamberdot.png", ":/media/images/ledpurpledot.png",
        ":/media/images/ledbluedot.png",
    };
    // A locked link with a mode outside the five lamps also shows the off lamp. The bounds are
    // those of TovoSdiModeValid and must grow with the table.
    if (!locked || mode < 0 || mode > 4)
        return QStringLiteral(":/media/images/ledoffdot.png");
    return QString::fromLatin1(kLamps[mode]);
}

// The summary standard: "525", "625", "SD" or the raster; codes 0 and 7 to 15 "??". Of the
// input only code 0 (nothing detected) counts as not valid; of the output every "??" does.
StatusText SummaryStandard(int standard, int frameRate, bool output) {
    // Frame rate code 4 is 29.97 and code 5 is 25, which tell 525 from 625. Any other rate leaves
    // the plain "SD", still valid.
    if (standard == 1)
        return Valid(frameRate == 4 ? "525" : frameRate == 5 ? "625" : "SD");
    if (standard >= 2 && standard <= 6)
        return Valid(kStandards[standard - 2]);
    return Coloured(kUnknown, !output && standard != 0, true);
}

// A summary bit depth: on a line of its own, the colour range when the variant names it.
StatusText SummaryDepth(int depth, bool fullRange, bool rangeText) {
    // With the range named, depth 1 gives "10Bit" and "(SMPTE)" on two lines. Without it fullRange
    // is ignored and the text is just "10Bit".
    if (rangeText)
        return TovoBitDepthText(depth, fullRange, "\n");
    return depth >= 0 && depth < 3 ? Valid(kDepths[depth]) : Invalid(kUnknown);
}

// A link's bit depth without the colour range where the variant names none; its validity and
// colour stay.
void BareDepth(const TovoDisplayRequest& r, int depth, StatusText& text) {
    // An empty text belongs to an unlocked input or a disabled output and has to stay blank;
    // without the test such a row would show a depth. Only the text is replaced, so a mark set by
    // the comparison with SDI IN 1 survives.
    if (!r.colourRangeText && !text.text.isEmpty())
        text.text = SummaryDepth(depth, false, false).text;
}

// A 3G level code: 1 "Level A", 2 "Level B-DL", 3 "Level B-DS"; 0 "??" (not ok).
StatusText Level3GText(int code) {
    static const char* const kLevels[] = {"Level A", "Level B-DL", "Level B-DS"};
    if (code >= 1 && code <= 3)
        return Valid(kLevels[code - 1]);
    return Invalid(kUnknown);
}

// The short scan of the picture captions.
StatusText ShortScan(int scan) {
    static const char* const kScans[] = {"p", "i", "PsF"};
    return scan >= 0 && scan < 3 ? Valid(kScans[scan]) : Invalid(kUnknown);
}

} // namespace

int TovoInSourceItem(int value) {
    // The dual-link values are not in the table and would otherwise come out as -1. Passing the
    // resulting item 0 back through TovoInSourceValue gives 0, so a stored 2 or 3 does not survive
    // a round trip.
    if (value == 2 || value == 3)
        return 0;
    const auto* end = std::end(kInSourceValues);
    const auto* found = std::find(std::begin(kInSourceValues), end, value);
    return found == end ? -1 : int(found - std::begin(kInSourceValues));
}

int TovoInSourceValue(int item) {
    // An item outside the table, including -1 for no selection, falls back to 0, the "Auto" value.
    return item >= 0 && item < int(std::size(kInSourceValues)) ? kInSourceValues[item] : 0;
}

int TovoBitDepthItem(int value) {
    // Value 1 has no item, so the numbering skips it: 2 becomes item 1 and 3 becomes item 2, while
    // 0 and 1 both land on item 0. TovoBitDepthValue undoes this by adding one.
    return value > 0 ? value - 1 : 0;
}

int TovoBitDepthValue(int item) {
    return item > 0 ? item + 1 : 0;
}

int TovoOutLinkItem(int value) {
    return value == 3 ? 2 : value;
}

int TovoOutLinkValue(int item) {
    return item >= 0 && item < int(std::size(kOutLinkValues)) ? kOutLinkValues[item] : 0;
}

StatusText TovoStandardText(int standard, int frameRate, bool output) {
    // Code 1 is valid at every frame rate. An unknown rate only makes the text less specific here
    // and is reported by TovoFrameRateText instead.
    if (standard == 1) {
        if (frameRate == 5)
            return Valid(output ? "625" : "625 ");
        if (frameRate == 4)
            return Valid(output ? "525" : "525 ");
        return Valid("SD ");
    }
    if (standard >= 2 && standard <= 6)
        return Valid(kStandards[standard - 2]);
    return Invalid("?? ");
}

StatusText TovoScanText(int scan, bool output) {
    static const char* const kScans[] = {"Progressive", "Interlace", "PsF"};
    if (scan >= 0 && scan < 3)
        return Valid(kScans[scan]);
    // Code 3 of an input is the one case without the trailing blank.
    return Invalid(scan == 3 && !output ? "??" : "?? ");
}

StatusText TovoFrameRateText(int frameRate) {
    if (frameRate >= 1 && frameRate <= 8)
        return Valid(kFrameRates[frameRate - 1]);
    return Invalid(kUnknown);
}

bool TovoSdiModeValid(int mode) {
    // These are the modes LockLamp has a lamp for.
    return mode >= 0 && mode <= 4;
}

StatusText TovoInputRateText(int rate, bool developer) {
    static const char* const kRates[] = {"270Mb/s", "1.5Gb/s", "3Gb/s", "6Gb/s", "12Gb/s"};
    if (rate >= 1 && rate <= 4)
        return Valid(kRates[rate - 1]);
    // Codes 5 and 6 are both 12Gb/s. They differ only in developer mode, where 5 reads "12Gb/s d0"
    // and 6 reads "12Gb/s d1".
    if (rate == 5 || rate == 6) {
        QString text = QStringLiteral("12Gb/s");
        if (developer)
            text += rate == 5 ? " d0" : " d1";
        return Valid(text);
    }
    return Invalid(kUnknown);
}

StatusText TovoOutputRateText(int rate, bool developer) {
    static const char* const kRates[] = {"1.5Gb/s", "3Gb/s", "6Gb/s", "12Gb/s"};
    if (rate == 1)
        return Valid("270Mb/s");
    // Output codes come in pairs for each rate, the even one being d0 and the odd one d1. Code 7
    // gives (7 - 2) / 2 = 2, so "6Gb/s", with " d1" added in developer mode.
    if (rate >= 2 && rate <= 9) {
        QString text = QString::fromLatin1(kRates[(rate - 2) / 2]);
        if (developer)
            text += rate % 2 == 0 ? " d0" : " d1";
        return Valid(text);
    }
    return Invalid(kUnknown);
}

StatusText TovoBitDepthText(int depth, bool fullRange, const QString& separator) {
    StatusText t = depth >= 0 && depth < 3 ? Valid(kDepths[depth]) : Invalid(kUnknown);
    t.text += separator + (fullRange ? "(Full)" : "(SMPTE)");
    return t;
}

StatusText TovoSamplingText(int sampling) {
    return sampling >= 0 && sampling < 3 ? Valid(kSamplings[sampling]) : Invalid(kUnknown);
}

StatusText TovoOutputMappingText(int mapping, bool dashes) {
    switch (mapping) {
    case 0:
        return Valid(dashes ? kDashes : QString());
    case 1:
        return Valid("2SI");
    case 2:
        return Valid("SQD");
    default:
        return Invalid(kUnknown);
    }
}

StatusText TovoInputMappingText(const TovoStatus& s, int mapping, bool dashes) {
    // Scan 0 is progressive and standards above 4 start at 3840x2160. Such a picture on four 3
    // Gb/s links (source 1) is mapped, and so is one on SDI IN 1 at rate 4, but 2048x1080
    // (standard 4) is not. Where nothing is mapped the result is still ok, so the missing mapping
    // raises no warning.
    const bool mapped = s.inScan == 0 && s.inVidStd > 4 && (s.in[0].bitRate > 3 || s.inSource == 1);
    if (!mapped)
        return Valid(dashes ? kDashes : QString());
    if (mapping == 2)
        return Valid("SQD");
    if (mapping == 1)
        return Valid("2SI");
    return Invalid("Invalid Map");
}

QString TovoInputMappingNote(const TovoStatus& s, int inMapSetting) {
    if (inMapSetting == 0)
        return QString();
    // in2SI is what the source signals and in2SIInterp what the converter applies. A note appears
    // only when one is 1 and the other 2; a source that signals no mapping gets none.
    if (s.in2SI == 1 && s.in2SIInterp == 2)
        return QStringLiteral("(Interpreted as SQD)");
    if (s.in2SI == 2 && s.in2SIInterp == 1)
        return QStringLiteral("(Interpreted as 2SI)");
    return QString();
}

StatusText TovoLinkMappingText(const TovoStatus& s, int inVidSrc, int linkMapping, int linkRate) {
    if (linkRate < 2 || (s.in2SI != 1 && s.in2SI != 2))
        return Valid(kDashes);
    // When SDI 1 alone is chosen, or SDI IN 1 runs at 6G or above, the other links do not matter,
    // so either mapping is ok. Otherwise a link reading "SQD" while in2SI is 1 is marked as not
    // ok.
    const bool anyCounts = inVidSrc == 4 || s.in[0].bitRate >= 4;
    if (linkMapping != 0)
        return Coloured("2SI", s.in2SI == 1 || anyCounts, true);
    return Coloured("SQD", s.in2SI == 2 || anyCounts, true);
}

StatusText TovoInputLevelText(const TovoInputLink& link) {
    // Levels exist only at code 3, the 3 Gb/s input rate. The dashes are valid, so links at other
    // rates are not marked.
    if (link.bitRate != 3)
        return Valid(kDashes);
    return Level3GText(link.detect3GB);
}

TovoInputLinkView DescribeTovoInputLink(const TovoStatus& s, int link,
                                        const TovoDisplaySettings& settings, bool singleLink,
                                        bool developer, bool rangeCompared) {
    TovoInputLinkView v;
    // The link number counts from 1 and is not range-checked here, so callers must pass 1 to
    // kTovoLinkCount.
    const TovoInputLink& in = s.in[link - 1];
    const TovoInputLink& first = s.in[0];
    v.locked = in.rxModeLock != 0;
    v.lamp = LockLamp(v.locked, in.sdiMode);
    // An unlocked link returns with blank rows and problem still false, so an unused connector
    // does not ask for a review. Checking its codes first would report leftovers as faults.
    if (!v.locked) {
        for (StatusText* t : {&v.standard, &v.scan, &v.frameRate, &v.dataRate, &v.level,
                              &v.sampling, &v.bitDepth, &v.mapping})
            *t = Invalid(QString());
        return v;
    }
    v.standard = TovoStandardText(in.vidStandard, in.fps, false);
    v.scan = TovoScanText(in.scan, false);
    v.frameRate = TovoFrameRateText(in.fps);
    v.dataRate = TovoInputRateText(in.bitRate, developer);
    v.level = TovoInputLevelText(in);
    v.sampling = TovoSamplingText(in.sampStruct);
    v.bitDepth = TovoBitDepthText(in.bitDepth, in.colorRange != 0);
    v.mapping = TovoLinkMappingText(s, settings.inVidSrc, in.is2SI, in.bitRate);

    // SDI IN 1 is the reference of the others while it runs below 6G and more than SDI 1 is
    // in use. Its level is compared by its codes, as every other item.
    const bool compared = first.bitRate < 4 && settings.inVidSrc != 4 && !singleLink;
    // SDI IN 1 itself also passes through here; it is compared with itself and so always agrees.
    if (compared) {
        // Both the text and the code must agree. A 3 Gb/s link beside a 1.5 Gb/s one differs in
        // text ("Level A" against "------") even when the two detect3GB codes are equal.
        const bool sameLevel = TovoInputLevelText(first).text == v.level.text;
        // The comparison can only take ok away. A code that is outside its table stays marked even
        // when SDI IN 1 carries the same one.
        const auto show = [](StatusText& t, bool same) { t.ok = t.ok && same; };
        show(v.standard, in.vidStandard == first.vidStandard);
        show(v.scan, in.scan == first.scan);
        show(v.frameRate, in.fps == first.fps);
        show(v.dataRate, in.bitRate == first.bitRate);
        show(v.level, sameLevel && in.detect3GB == first.detect3GB);
        show(v.sampling, in.sampStruct == first.sampStruct);
        // Only the depth code marks this row. A differing colour range leaves the row as it is and
        // counts through SameSignal alone, when rangeCompared is set.
        show(v.bitDepth, in.bitDepth == first.bitDepth);
        show(v.mapping, in.is2SI == first.is2SI);
        // A scan difference alone is no problem.
        v.problem = !sameLevel || !SameSignal(in, first, rangeCompared);
    }
    // This check runs whether or not the link was compared, so a lone link with an unsupported
    // code is a problem too. Scan and level are not part of it. The developer suffix and the range
    // are passed as false because they change only texts, not ok.
    const bool valid =
        TovoStandardText(in.vidStandard, in.fps, false).ok && TovoFrameRateText(in.fps).ok &&
        TovoSdiModeValid(in.sdiMode) && TovoInputRateText(in.bitRate, false).ok &&
        TovoSamplingText(in.sampStruct).ok && TovoBitDepthText(in.bitDepth, false).ok &&
        TovoLinkMappingText(s, settings.inVidSrc, in.is2SI, in.bitRate).ok;
    v.problem = v.problem || !valid;
    return v;
}

TovoOutputLinkView DescribeTovoOutputLink(const TovoStatus& s, int link, bool developer) {
    TovoOutputLinkView v;
    const TovoOutputLink& out = s.out[link - 1];
    const bool enabled = s.outTxEnabled[link - 1] != 0;
    v.status = Coloured(enabled ? "Enabled" : "Disabled", enabled, enabled);
    if (!enabled) {
        for (StatusText* t : {&v.standard, &v.scan, &v.frameRate, &v.dataRate, &v.level,
                              &v.sampling, &v.bitDepth, &v.mapping})
            *t = Invalid(QString());
        return v;
    }
    v.standard = TovoStandardText(out.vidStandard, out.fps, true);
    v.scan = TovoScanText(out.scan, true);
    v.frameRate = TovoFrameRateText(out.fps);
    v.dataRate = TovoOutputRateText(out.bitRate, developer);
    v.sampling = TovoSamplingText(out.sampStruct);
    v.bitDepth = TovoBitDepthText(out.bitDepth, out.colorRange != 0);
    // The mapping is one setting for the whole output side, so every enabled link shows the same
    // text here.
    v.mapping = TovoOutputMappingText(s.outMapping, true);
    // A level B code outside the table is "??" in the bad colour of its own, whatever the link
    // rate shows; "------" beside any other rate takes the rate's colour.
    if (out.bitRate == 4 || out.bitRate == 5) {
        if (out.levelB == 0)
            v.level = Valid("Level A");
        else if (s.outLevelLinkStream == 2)
            v.level = Valid("Level B-DL");
        else if (s.outLevelLinkStream == 3)
            v.level = Valid("Level B-DS");
        else
            v.level = Invalid(kUnknown);
    } else {
        v.level = Coloured(kDashes, v.dataRate.ok, true);
    }
    return v;
}

QString TovoSDIImageString(bool locked, bool selected, bool firstLink, int sdiIn1Rate) {
    // A signal that is present but not in use reads "Disabled". Selection matters only for a
    // locked link; without a lock the rate of SDI IN 1 decides.
    if (locked)
        return selected ? QStringLiteral("Selected") : QStringLiteral("Disabled");
    if (!firstLink && sdiIn1Rate >= 4)
        return QStringLiteral("Disabled");
    return QStringLiteral("No Video");
}

namespace {

// The input half of the status display.
void DescribeInputs(const TovoStatus& s, const TovoDisplayRequest& r, TovoStatusView& v) {
    const TovoDisplaySettings& set = r.settings;
    std::array<bool, kTovoLinkCount> locked{};
    int lockedCount = 0;
    // All locks must be counted before a link is described, because the count decides singleLink,
    // which DescribeTovoInputLink needs. With one locked link or none there is nothing to compare.
    for (int n = 0; n < kTovoLinkCount; ++n) {
        locked[n] = s.in[n].rxModeLock != 0;
        lockedCount += locked[n] ? 1 : 0;
    }
    const bool singleLink = r.singleLinkChosen || lockedCount <= 1;
    bool problem = false;
    for (int n = 0; n < kTovoLinkCount; ++n) {
        v.inputs[n] =
            DescribeTovoInputLink(s, n + 1, set, singleLink, r.developer, r.colourRangeText);
        BareDepth(r, s.in[n].bitDepth, v.inputs[n].bitDepth);
        // Only links 2 to 4 feed the input condition; SDI IN 1 is the reference they are held
        // against. Its own problem flag still stands in v.inputs[0].
        problem = problem || (n > 0 && v.inputs[n].problem);
    }

    // Texts only for a detected source; validities from the codes.
    const bool valid = s.inSource != 0;
    const StatusText depthCode = SummaryDepth(s.inBitDepth, s.inColorRange != 0, r.colourRangeText);
    const StatusText samplingCode = TovoSamplingText(s.inSampStruct);
    const StatusText scanShort = ShortScan(s.inScan);
    const StatusText scanLong = TovoScanText(s.inScan, false);
    const StatusText frameRate = TovoFrameRateText(s.inFPS);
    const StatusText standard = SummaryStandard(s.inVidStd, s.inFPS, false);
    StatusText level = Invalid(QString());
    // Blanks a text while no source is detected but leaves the validity to the caller, which takes
    // it from the code.
    const auto text = [valid](const StatusText& t) { return valid ? t.text : QString(); };
    QString source, rate;
    std::array<bool, kTovoLinkCount> selected{};
    if (valid) {
        // The input's level is register 49's, shown while SDI IN 1 runs at 3 Gb/s; the links'
        // own codes (register 65 and its twins) fill the detail columns only.
        level = s.in[0].bitRate == 3 ? Level3GText(s.in3GBMode) : Valid(QString());
        static const char* const kSources[] = {"Quad Link (SDI 1-4)", "Dual Link (SDI 1-2)",
                                               "Dual Link (SDI 1-2)", "Single Link (SDI 1)",
                                               "Single Link (SDI 2)", "Single Link (SDI 3)",
                                               "Single Link (SDI 4)"};
        source = QString::fromLatin1(kSources[s.inSource - 1]);
        // Sources 1 to 3 span several links that start at SDI 1. The rate of SDI IN 1 stands for
        // all of them, as in "4x 3Gb/s" for source 1.
        if (s.inSource <= 3) {
            const int links = s.inSource == 1 ? 4 : 2;
            rate = QString("%1x %2").arg(links).arg(v.inputs[0].dataRate.text);
            for (int n = 0; n < links; ++n)
                selected[n] = true;
        } else {
            // Source 4 is SDI 1, so subtracting 4 gives the array index: source 6 gives 2, which
            // is SDI 3.
            const int link = s.inSource - 4;
            rate = v.inputs[link].dataRate.text;
            selected[link] = true;
        }
    }

    // The label beside the control shows the mapping the converter applies; the picture caption
    // below shows the signalled one. Both captions take their validity from the applied mapping,
    // saved before the text may be replaced by dashes.
    StatusText mapping = TovoInputMappingText(s, s.in2SIInterp, true);
    const bool mappingValid = mapping.ok;
    if (!valid)
        mapping.text = kDashes;
    const StatusText signalled = TovoInputMappingText(s, s.in2SI, false);
    const QString note = TovoInputMappingNote(s, set.inMap);

    // The first match wins, from the most basic fault to the finest: no lock, locks without a
    // usable source, disagreeing links, then timing. A timing fault is therefore hidden while the
    // links still differ in format. The last two concern several links and are skipped for a
    // single one. With none of them the text stays empty and the label keeps its colour.
    if (lockedCount == 0)
        v.inputCondition = Coloured("No Input", false, true);
    else if (!valid)
        v.inputCondition = Coloured("\nInput Error!", false, true);
    else if ((problem || !level.ok) && !singleLink)
        v.inputCondition = Coloured("Review Input Details", false, true);
    else if (!r.timing && !singleLink)
        v.inputCondition = Coloured("Review Timing", false, true);
    else
        v.inputConditionColoured = false;

    // On automatic the label is always highlighted, since it tells what was picked. With a fixed
    // choice it is highlighted only when the result differs, for example quad link (1) chosen
    // while source 4 is detected. Choices 5 to 7 do not highlight it.
    const bool sourceHighlight = set.inVidSrc == 0 || (set.inVidSrc == 1 && s.inSource != 1) ||
                                 (set.inVidSrc == 4 && s.inSource != 4);
    const bool mappingHighlight = set.inMap == 0 || (set.inMap == 1 && s.in2SIInterp != 1) ||
                                  (set.inMap == 2 && s.in2SIInterp != 2);
    v.inputImgSource = Coloured(source, valid, true);
    v.inputVideoSource = Coloured(source, valid, sourceHighlight);
    v.inFormatImg = Coloured(text(standard) + text(scanShort) + text(frameRate),
                             standard.ok && scanShort.ok && frameRate.ok, true);
    v.inputScan = Coloured(text(scanLong), scanLong.ok, r.inputScanAuto);
    v.inRateLevelImg = Coloured(rate, true, true);
    v.inLevelImg = Coloured(level.text, level.ok, true);
    // This affects only the caption's text. Its validity comes from depthCode, which is the same
    // with or without the range line.
    const StatusText depthCaption =
        SummaryDepth(s.inBitDepth, s.inColorRange != 0, r.colourRangeText && r.captionRangeLine);
    v.inSampStructImg = Coloured(valid ? samplingCode.text + " " + depthCaption.text : QString(),
                                 samplingCode.ok && depthCode.ok, true);
    v.inputColorSpace = Coloured(text(samplingCode), samplingCode.ok, set.inSamp == 0);
    v.inputBitDepth = Coloured(text(depthCode), depthCode.ok, set.inDepth == 0);
    v.inMappingImg = Coloured(signalled.text, mappingValid, true);
    v.inMappingInterpImg = Coloured(note, mappingValid, true);
    v.input2SI = Coloured(mapping.text, mappingValid, mappingHighlight);

    const bool firstSlow = s.in[0].bitRate < 4;
    for (int n = 0; n < kTovoLinkCount; ++n) {
        // The only links left out are those that are locked but not selected: they read "Disabled"
        // without a highlight. With SDI IN 1 at 6G or above, links 2 to 4 lose the highlight
        // whatever their state.
        const bool shown = selected[n] || !locked[n];
        v.inputCaptions[n] =
            Coloured(TovoSDIImageString(locked[n], selected[n], n == 0, s.in[0].bitRate), locked[n],
                     n == 0 ? shown : firstSlow && shown);
    }
}

// The output half of the status display.
void DescribeOutputs(const TovoStatus& s, const TovoDisplayRequest& r, TovoStatusView& v) {
    const TovoDisplaySettings& set = r.settings;
    bool any = false;
    for (int n = 0; n < kTovoLinkCount; ++n) {
        v.outputs[n] = DescribeTovoOutputLink(s, n + 1, r.developer);
        BareDepth(r, s.out[n].bitDepth, v.outputs[n].bitDepth);
        any = any || s.outTxEnabled[n] != 0;
    }
    QString condition = QStringLiteral("No Output");
    StatusText layout, da, frameRate, standard, scan, rate, levelTab, levelImg, depth, sampling,
        mapTab, mapImg;
    frameRate.ok = false;
    if (any) {
        condition.clear();
        static const char* const kLayouts[] = {"??", "Single Link (SDI 1)", "Dual Link (SDI 1-2)",
                                               "Quad Link (SDI 1-4)"};
        layout = Valid(kLayouts[s.outPhysLink & 3]);
        da = Valid(s.outDAEnabled != 0 ? "On" : "Off");
        // The chosen rate also names the SD standard: with outputRateFromInput set and the input
        // at code 5, standard 1 reads "625" whatever outFPS holds.
        const int fps = r.outputRateFromInput ? s.inFPS : s.outFPS;
        frameRate = TovoFrameRateText(fps);
        standard = SummaryStandard(s.outVidStandard, fps, true);
        scan = ShortScan(s.outScanType);
        // The summary rate has an order of its own, with 0 as 1.5Gb/s, 1 as 270Mb/s and 2 as
        // 3Gb/s, so neither TovoInputRateText nor TovoOutputRateText can read it.
        static const char* const kRates[] = {"1.5Gb/s", "270Mb/s", "3Gb/s", "6Gb/s", "12Gb/s"};
        if (s.outTxRate <= 4) {
            const QString prefix = s.outPhysLink == 3   ? QStringLiteral("4x ")
                                   : s.outPhysLink == 2 ? QStringLiteral("2x ")
                                                        : QString();
            rate = Valid(prefix + kRates[s.outTxRate]);
        } else {
            rate = Invalid(kUnknown);
        }
        if (s.outTxRate == 2) {
            static const char* const kLevels[] = {"??", "Level A", "Level B-DL", "Level B-DS"};
            // Only Level A and Level B-DL are ok in this summary. Level B-DS keeps its name but is
            // marked, while the link's detail column shows it as valid.
            const int code = s.outLevelLinkStream & 3;
            levelTab = levelImg = Coloured(kLevels[code], code == 1 || code == 2, true);
        } else {
            // Away from 3 Gb/s the tab shows dashes and the picture shows nothing; both are valid.
            levelTab = Valid(kDashes);
            levelImg = Valid(QString());
        }
        depth = SummaryDepth(s.outBitDepth, s.outColorRange != 0, r.colourRangeText);
        sampling = TovoSamplingText(s.outSampStr);
        mapTab = TovoOutputMappingText(s.outMapping, true);
        mapImg = TovoOutputMappingText(s.outMapping, false);
    }
    // This follows the input rule: highlighted on automatic, or when the links in use are not the
    // chosen ones. A stored 2 does not highlight the label.
    const bool linkHighlight = set.outLink == 0 || (set.outLink == 3 && s.outPhysLink != 3) ||
                               (set.outLink == 1 && s.outPhysLink != 1);
    const bool mapHighlight = set.outMap == 0 || (set.outMap == 1 && s.outMapping != 1) ||
                              (set.outMap == 2 && s.outMapping != 2);
    v.outputCondition = Coloured(condition, any, true);
    // With no output running the texts are still empty from their declaration, and the any test
    // forces the flag to not ok whatever the defaults are.
    v.outFormatImg = Coloured(standard.text + scan.text + frameRate.text,
                              any && standard.ok && frameRate.ok, true);
    v.outRateImg = Coloured(rate.text, any && rate.ok, true);
    // The Output tab's level is blue whenever an output runs; only the picture's caption shows
    // the level's validity.
    v.output3GSDIMode = Coloured(levelTab.text, any, true);
    v.outLevelImg = Coloured(levelImg.text, any && levelImg.ok, true);
    const StatusText depthCaption =
        SummaryDepth(s.outBitDepth, s.outColorRange != 0, r.colourRangeText && r.captionRangeLine);
    // The depth caption is built even when no output runs, so the text needs its own any test;
    // otherwise a separator and a depth would show with no sampling before them.
    v.outSampStructImg = Coloured(any ? sampling.text + " " + depthCaption.text : QString(),
                                  any && sampling.ok && depth.ok, true);
    for (int n = 0; n < kTovoLinkCount; ++n) {
        const bool on = s.outTxEnabled[n] != 0;
        v.outputCaptions[n] = Coloured(on ? "Enabled" : "Disabled", on, on);
    }
    v.outputPhysLink = Coloured(layout.text, any, linkHighlight);
    v.outputImgOutput = Coloured(layout.text, any, true);
    v.outputColorSpace = Coloured(sampling.text, any && sampling.ok, set.outSamp == 0);
    v.outputBitDepth = Coloured(depth.text, any && depth.ok, set.outDepth == 0);
    v.outMappingImg = Coloured(mapImg.text, any && mapImg.ok, true);
    v.outputMapping = Coloured(mapTab.text, any && mapTab.ok, mapHighlight);
    // Highlighted when the real state differs from the setting, for example running while outDA is
    // 0.
    v.outputDaFunction = Coloured(da.text, any, (s.outDAEnabled != 0) != (set.outDA != 0));
    // "On" needs both a PsF output (scan 2) and the box set to on; a PsF output with the box off
    // reads "Off". Only scan code 3 counts as not ok.
    v.outputPtoPsF =
        Coloured(s.outScanType == 2 && r.psfChosen ? "On" : "Off", s.outScanType != 3, true);
}

} // namespace

// The two halves write separate members of the view and read only the status and the request, so
// their order does not matter.
TovoStatusView DescribeTovoStatus(const TovoStatus& s, const TovoDisplayRequest& request) {
    TovoStatusView v;
    DescribeInputs(s, request, v);
    DescribeOutputs(s, request, v);
    v.dieTemperature = QString("%1 C").arg(s.dieTemp);
    return v;
}

TovoStatusView UnknownTovoStatusView() {
    TovoStatusView v;
    // The cleared third flag keeps the label black. The ok flag is set so that a failed read is
    // not shown as a bad signal.
    const StatusText unknown{kUnknown, true, false};
    const QString off = LockLamp(false, 0);
    for (TovoInputLinkView& in : v.inputs) {
        in.lamp = off;
        for (StatusText* t : {&in.standard, &in.scan, &in.frameRate, &in.dataRate, &in.level,
                              &in.sampling, &in.bitDepth, &in.mapping})
            *t = unknown;
    }
    for (TovoOutputLinkView& out : v.outputs) {
        for (StatusText* t : {&out.status, &out.standard, &out.scan, &out.frameRate, &out.dataRate,
                              &out.level, &out.sampling, &out.bitDepth, &out.mapping})
            *t = unknown;
    }
    v.inputCaptions.fill(unknown);
    v.outputCaptions.fill(unknown);
    for (StatusText* t :
         {&v.inputCondition,  &v.inputImgSource,   &v.inputVideoSource, &v.inFormatImg,
          &v.inputScan,       &v.inRateLevelImg,   &v.inLevelImg,       &v.inSampStructImg,
          &v.inputColorSpace, &v.inputBitDepth,    &v.inMappingImg,     &v.inMappingInterpImg,
          &v.input2SI,        &v.outputCondition,  &v.outFormatImg,     &v.outRateImg,
          &v.output3GSDIMode, &v.outLevelImg,      &v.outSampStructImg, &v.outputPhysLink,
          &v.outputImgOutput, &v.outputColorSpace, &v.outputBitDepth,   &v.outMappingImg,
          &v.outputMapping,   &v.outputDaFunction, &v.outputPtoPsF})
        *t = unknown;
    v.dieTemperature = kUnknown;
    return v;
}

// --- Link timing ---

namespace {

// Samples per line of a standard and frame rate: 0 where the figures are "------", -1 where
// they are 0 (a standard beyond the table).
int SamplesPerLine(int standard, int frameRate) {
    // SD counts 864 samples a line at 25 and 858 at 29.97. Any other rate gives 0, which the
    // caller shows as dashes.
    if (standard == 1)
        return frameRate == 5 ? 864 : frameRate == 4 ? 858 : 0;
    if (standard == 2) {
        switch (frameRate) {
        case 1:
        case 2:
            return 1650;
        case 3:
        case 4:
            return 3300;
        case 5:
            return 3960;
        case 6:
        case 7:
            return 4125;
        case 8:
            return 1980;
        default:
            return 0;
        }
    }
    // The 1920 and 2048 rasters and the two 2160-line ones share one set of figures, chosen by
    // frame rate alone.
    if (standard >= 3 && standard <= 6) {
        switch (frameRate) {
        case 1:
        case 2:
        case 3:
        case 4:
            return 2200;
        case 5:
        case 8:
            return 2640;
        case 6:
        case 7:
            return 2750;
        default:
            return 0;
        }
    }
    // Standard 0 would land here too, but DescribeTovoAlignment returns for it before asking.
    return -1;
}

// TovoTotalsApart removes exactly this string from the totals, so both places must use the same
// constant. The micro sign U+00B5 looks like the Greek letter mu but is a different character.
const QString kMicroSeconds = QString(QChar(0x00B5)) + QLatin1Char('s');

} // namespace

TovoAlignmentView UnreadTovoAlignment() {
    TovoAlignmentView v;
    // An empty text that is not null clears the label; leaving the member null would keep the old
    // direction on display.
    v.direction = QLatin1String("");
    v.pixels = v.pixelTime = v.lines = v.total = kDashes;
    return v;
}

TovoAlignmentView DescribeTovoAlignment(const TovoStatus& s, int input) {
    TovoAlignmentView v;
    v.pixels = v.pixelTime = v.lines = v.total = kDashes;
    if (input < 1 || input > kTovoLinkCount)
        return v;
    const TovoInputLink& in = s.in[input - 1];
    const std::int32_t count = TovoSkewCount(in);
    QString direction = count < 0 ? QStringLiteral("Advanced") : QStringLiteral("Delayed");
    QString sign = count < 0 ? QString() : QStringLiteral("+");
    // The reference is tested before the input itself because the outcomes differ: without SDI IN
    // 1 the direction is cleared, while an input without a signal keeps its old direction. Both
    // show dashes.
    if (s.in[0].vidStandard == 0) {
        // No reference signal.
        v.direction = QLatin1String("");
        v.coloured = true;
        return v;
    }
    if (in.vidStandard == 0) {
        v.coloured = true;
        return v;
    }
    const int perLine = SamplesPerLine(in.vidStandard, in.fps);
    if (perLine < 0) {
        v.pixels = v.pixelTime = v.lines = v.total = QStringLiteral("0");
        return v;
    }
    if (perLine == 0)
        return v;
    // Link-rate codes outside the table define no sample clock: the figures stay "------".
    int ticks = 0;
    // The skew is counted in steps of 6.734 ns. A sample lasts 11 steps at 270Mb/s (74.074 ns),
    // two at 1.5Gb/s (13.468 ns) and one from 3Gb/s up, so ticks and period must change together.
    double period = 0.0;
    if (in.bitRate == 1) {
        ticks = 11;
        period = 74.074;
    } else if (in.bitRate == 2) {
        ticks = 2;
        period = 13.468;
    } else if (in.bitRate >= 3 && in.bitRate <= 6) {
        ticks = 1;
        period = 6.734;
    } else {
        return v;
    }
    const int samples = count / ticks;
    // The division drops fractions, so a count of 10 at 270Mb/s is no whole sample. Sign and
    // direction are cleared then, so that a zero skew reads neither "Advanced" nor "Delayed".
    if (samples == 0) {
        sign.clear();
        direction = QLatin1String("");
    }
    // Both results carry the sign of samples, which is why sign is empty for negative counts. A
    // count of -5000 at 1.5Gb/s with 2200 samples a line gives -2500 samples: -1 line, -300
    // pixels, -4.040 µs of pixel time and -33.670 µs in total.
    const int lines = samples / perLine;
    const int pixels = samples % perLine;
    const double pixelTime = (double(samples) / perLine - lines) * perLine * period / 1000.0;
    const double total = samples * period / 1000.0;
    v.direction = direction;
    v.pixels = sign + QString::number(pixels);
    v.pixelTime = sign + QString::number(pixelTime, 'f', 3) + kMicroSeconds;
    // A zero line count is written without the plus sign the other figures carry.
    v.lines = lines != 0 ? sign + QString::number(lines) : QStringLiteral("0");
    v.total = sign + QString::number(total, 'f', 3) + kMicroSeconds;
    v.coloured = true;
    return v;
}

bool TovoTotalsApart(const QString& first, const QString& second) {
    QString a = first;
    QString b = second;
    a.remove(kMicroSeconds);
    b.remove(kMicroSeconds);
    bool aFigure = false;
    bool bFigure = false;
    a.toFloat(&aFigure);
    b.toFloat(&bFigure);
    // Totals such as "------" do not convert, and a pair with one of them is not reported as
    // apart.
    if (!aFigure || !bFigure)
        return false;
    // Dropping both minus signs only turns the sign of the difference, which the test below treats
    // alike. With mixed signs they must stay: "+0.250" and "-0.200" are 0.450 µs apart and are
    // reported, while "-1.000" and "-0.700" are not.
    if (a.contains('-') && b.contains('-')) {
        a.remove('-');
        b.remove('-');
    }
    const float d = a.toFloat() - b.toFloat();
    return 1000 * d >= 400 || 1000 * d <= -400;
}

bool TovoTimingChecked(const TovoStatus& s, const QString& mappingCaption) {
    // The rate limit is the one DescribeTovoInputLink uses: from 6G up SDI IN 1 is no longer
    // compared with the other links.
    return !mappingCaption.isEmpty() && s.in[0].bitRate <= 3;
}
