// What the TOVO-family panels show: the combo items of the mapped settings, the code texts, the
// per-link detail columns, the picture captions and conditions, and the link-timing figures
// with the pair check.
#include "tovo_display.h"

#include <QtTest>

#include <functional>

// StatusText travels through Qt Test data columns (addColumn, the stream operator, QFETCH and
// QTEST), which store values by meta type. The declaration has to stand at global scope, outside
// the unnamed namespace below, and before the first column that uses the type.
Q_DECLARE_METATYPE(StatusText)

namespace {

// The micro sign is built from its code point U+00B5, so the expected texts do not depend on how
// this source file is encoded. The Greek letter mu looks alike but is a different character and
// would fail the comparison.
const QString kMicro = QString(QChar(0x00B5)) + "s";

// A locked input link: 1920x1080p50 at 3 Gb/s level A, 10-bit 4:2:2, 2SI bit set.
TovoInputLink Locked(int standard = 3, int fps = 8, int rate = 3) {
    // The codes read back through the tables tested in codeTexts: standard 3 is 1920x1080, frame
    // rate 8 is 50, link rate 3 is 3Gb/s and level code 1 is Level A. Scan and colour range are
    // not assigned and keep the struct's defaults; tests that need a difference in them set them
    // to 1 afterwards.
    TovoInputLink l;
    l.rxModeLock = 1;
    l.vidStandard = standard;
    l.fps = fps;
    l.bitRate = rate;
    // SDI mode 2 gives the amber lamp that inputLinkComparison expects for a locked link.
    l.sdiMode = 2;
    l.detect3GB = 1;
    l.bitDepth = 1;
    l.is2SI = 1;
    return l;
}

// Four locked links alike under a quad-link source signalled as 2SI, level A.
TovoStatus QuadLink() {
    TovoStatus s;
    // The reference is needed: a copy would leave the four links in their default, unlocked state.
    // Making them equal means a test can change one field and know that any reported difference
    // comes from that change.
    for (TovoInputLink& l : s.in)
        l = Locked();
    s.inSource = 1;
    // This is the level of the input as a whole, held apart from each link's own detect3GB. Tests
    // that want the two to disagree must change one of them and leave the other.
    s.in3GBMode = 1;
    s.in2SI = 1;
    s.in2SIInterp = 1;
    // The input as a whole is 3840x2160 (code 5) while each link carries 1920x1080 (code 3).
    // Captions over the picture use this field, the detail columns use the link's, so the two
    // differ on purpose in this starting state.
    s.inVidStd = 5;
    s.inFPS = 8;
    return s;
}

// Builds a status for the timing figures: SDI IN 1 is a locked reference, and the link numbered
// input (counted from 1) carries the skew count and the codes under test. Passing 1 would
// overwrite the standard and rates of the reference itself. Apart from these fields the measured
// link stays at its defaults, so its lock flag is not set when input is above 1.
TovoStatus WithSkew(int input, std::int32_t count, int standard, int fps, int rate) {
    TovoStatus s;
    s.in[0] = Locked();
    TovoInputLink& l = s.in[input - 1];
    l.vidStandard = standard;
    l.fps = fps;
    l.bitRate = rate;
    // Converting to unsigned first makes a negative count wrap in a defined way, and the mask
    // keeps 24 bits of two's complement. For example -100 becomes 0xFFFF9C, stored as 0x9C, 0xFF,
    // 0xFF from low to high, and 4400 becomes 0x001130. Counts must lie within -8388608 to 8388607
    // to survive; a reader that did not extend the sign from bit 23 would see -100 as 16777116.
    const auto raw = std::uint32_t(count) & 0xFFFFFFu;
    l.alignLSB = raw & 0xFF;
    l.alignMidSB = (raw >> 8) & 0xFF;
    l.alignMSB = (raw >> 16) & 0xFF;
    return s;
}

} // namespace

// Checks the display functions as plain functions: a test fills a TovoStatus, calls a Describe or
// Text function and compares the returned texts and flags, with no widget or device. Qt Test runs
// each private slot, and a slot with a partner ending in _data once for each row of it. A status
// is built anew inside each slot, so rows share nothing, though longer slots change one status
// step by step and depend on the order of their steps.
class TestTovoDisplay : public QObject {
    Q_OBJECT

private slots:
    // Items to values and back for the four mapped settings.
    void comboItems() {
        // The index is the combo item and the entry is the setting it stands for, so item 1 is
        // setting 4 and the last item is setting 1. Settings 2 and 3 are absent, which is why the
        // way back needs the extra checks after the loop.
        const int sourceValues[] = {0, 4, 5, 6, 7, 1};
        for (int item = 0; item < 6; ++item) {
            QCOMPARE(TovoInSourceValue(item), sourceValues[item]);
            QCOMPARE(TovoInSourceItem(sourceValues[item]), item);
        }
        // Settings 2 and 3 have no item of their own and show as item 0. The mapping is one-way
        // for them: item 0 turns back into setting 0, not into 2 or 3.
        QCOMPARE(TovoInSourceItem(2), 0);
        QCOMPARE(TovoInSourceItem(3), 0);
        // A value past the last source gives -1, which a Qt combo box takes as no selection.
        QCOMPARE(TovoInSourceItem(8), -1);
        // The bit-depth items skip setting 1: items 0, 1 and 2 stand for 0, 2 and 3. A held value
        // of 1 falls back to item 0.
        QCOMPARE(TovoBitDepthValue(0), 0);
        QCOMPARE(TovoBitDepthValue(1), 2);
        QCOMPARE(TovoBitDepthValue(2), 3);
        QCOMPARE(TovoBitDepthItem(1), 0);
        QCOMPARE(TovoBitDepthItem(2), 1);
        QCOMPARE(TovoBitDepthItem(3), 2);
        QCOMPARE(TovoOutLinkValue(1), 1);
        QCOMPARE(TovoOutLinkValue(2), 3);
        // Settings 2 and 3 both show as output item 2, but choosing that item yields 3, so a held
        // 2 does not come back from the combo.
        QCOMPARE(TovoOutLinkItem(3), 2);
        QCOMPARE(TovoOutLinkItem(2), 2);
        QCOMPARE(TovoOutLinkItem(0), 0);
    }

    // The text functions run here, while the rows are being built, and the row stores their
    // finished result. A breakpoint in the test body is therefore too late to catch a wrong text.
    // Many rows exist in an input and an output form because the two sides differ in small ways,
    // trailing spaces included.
    void codeTexts_data() {
        QTest::addColumn<StatusText>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // The second argument is the frame-rate code and decides which SD standard is named: 5
        // (25) gives 625, 4 (29.97) gives 525, and another rate such as 8 gives only SD. The input
        // texts end in a space, while the output texts 625 and 525 do not; the comparison is
        // exact, so the space counts.
        QTest::newRow("SD 625 in") << TovoStandardText(1, 5, false) << "625 " << true;
        QTest::newRow("SD 525 in") << TovoStandardText(1, 4, false) << "525 " << true;
        QTest::newRow("SD other in") << TovoStandardText(1, 8, false) << "SD " << true;
        QTest::newRow("SD 625 out") << TovoStandardText(1, 5, true) << "625" << true;
        QTest::newRow("SD other out") << TovoStandardText(1, 8, true) << "SD " << true;
        QTest::newRow("4096") << TovoStandardText(6, 1, false) << "4096x2160" << true;
        QTest::newRow("standard 0") << TovoStandardText(0, 1, false) << "?? " << false;
        // An unknown scan is not worded alike everywhere: code 3 on an input has no trailing
        // space, whereas code 3 on an output and code 4 on an input have one.
        QTest::newRow("scan 3 in") << TovoScanText(3, false) << "??" << false;
        QTest::newRow("scan 3 out") << TovoScanText(3, true) << "?? " << false;
        QTest::newRow("PsF") << TovoScanText(2, true) << "PsF" << true;
        QTest::newRow("rate 7") << TovoFrameRateText(7) << "23.98" << true;
        QTest::newRow("rate 9") << TovoFrameRateText(9) << "??" << false;
        QTest::newRow("in 1.5G") << TovoInputRateText(2, false) << "1.5Gb/s" << true;
        QTest::newRow("in 12G") << TovoInputRateText(5, false) << "12Gb/s" << true;
        // The second argument asks for the developer form. Input codes 5 and 6 are both 12Gb/s and
        // read the same without it; with it they are told apart as d0 and d1. Rates with a single
        // code, such as 3, gain no suffix.
        QTest::newRow("in 12G d0") << TovoInputRateText(5, true) << "12Gb/s d0" << true;
        QTest::newRow("in 12G d1") << TovoInputRateText(6, true) << "12Gb/s d1" << true;
        QTest::newRow("in 0") << TovoInputRateText(0, true) << "??" << false;
        // Output links number their rates differently from inputs: code 5 is 3Gb/s here but 12Gb/s
        // on an input. From 2 to 9 the output codes come in pairs for 1.5, 3, 6 and 12Gb/s, the
        // even one being d0 and the odd one d1, so the two tables must not be exchanged.
        QTest::newRow("out 3G d1") << TovoOutputRateText(5, true) << "3Gb/s d1" << true;
        QTest::newRow("out 12G") << TovoOutputRateText(8, false) << "12Gb/s" << true;
        QTest::newRow("out 10") << TovoOutputRateText(10, false) << "??" << false;
        QTest::newRow("depth full") << TovoBitDepthText(2, true) << "12Bit (Full)" << true;
        QTest::newRow("depth 3") << TovoBitDepthText(3, true) << "?? (Full)" << false;
        QTest::newRow("depth SMPTE") << TovoBitDepthText(0, false) << "8Bit (SMPTE)" << true;
        QTest::newRow("RGB") << TovoSamplingText(2) << "RGB 4:4:4" << true;
        // Mapping code 0 is valid and means there is nothing to name; the flag only chooses
        // between dashes and an empty text. Code 3 lies outside the table and is marked as not ok.
        QTest::newRow("map 0 dashes") << TovoOutputMappingText(0, true) << "------" << true;
        QTest::newRow("map 0") << TovoOutputMappingText(0, false) << "" << true;
        QTest::newRow("map 3") << TovoOutputMappingText(3, true) << "??" << false;

        // Every other row of the code tables, input and output alike where they share one.
        QTest::newRow("SD 525 out") << TovoStandardText(1, 4, true) << "525" << true;
        QTest::newRow("720 in") << TovoStandardText(2, 1, false) << "1280x720" << true;
        QTest::newRow("1080 in") << TovoStandardText(3, 5, false) << "1920x1080" << true;
        QTest::newRow("2048 in") << TovoStandardText(4, 5, false) << "2048x1080" << true;
        QTest::newRow("3840 in") << TovoStandardText(5, 5, false) << "3840x2160" << true;
        QTest::newRow("720 out") << TovoStandardText(2, 1, true) << "1280x720" << true;
        QTest::newRow("1080 out") << TovoStandardText(3, 5, true) << "1920x1080" << true;
        QTest::newRow("2048 out") << TovoStandardText(4, 5, true) << "2048x1080" << true;
        QTest::newRow("3840 out") << TovoStandardText(5, 5, true) << "3840x2160" << true;
        QTest::newRow("4096 out") << TovoStandardText(6, 5, true) << "4096x2160" << true;
        QTest::newRow("standard 7 in") << TovoStandardText(7, 5, false) << "?? " << false;
        QTest::newRow("standard 15 out") << TovoStandardText(15, 5, true) << "?? " << false;
        QTest::newRow("standard 0 out") << TovoStandardText(0, 5, true) << "?? " << false;
        QTest::newRow("progressive in") << TovoScanText(0, false) << "Progressive" << true;
        QTest::newRow("interlace in") << TovoScanText(1, false) << "Interlace" << true;
        QTest::newRow("PsF in") << TovoScanText(2, false) << "PsF" << true;
        QTest::newRow("progressive out") << TovoScanText(0, true) << "Progressive" << true;
        QTest::newRow("interlace out") << TovoScanText(1, true) << "Interlace" << true;
        QTest::newRow("scan 4 in") << TovoScanText(4, false) << "?? " << false;
        QTest::newRow("rate 0") << TovoFrameRateText(0) << "??" << false;
        QTest::newRow("rate 1") << TovoFrameRateText(1) << "60" << true;
        QTest::newRow("rate 2") << TovoFrameRateText(2) << "59.94" << true;
        QTest::newRow("rate 3") << TovoFrameRateText(3) << "30" << true;
        QTest::newRow("rate 4") << TovoFrameRateText(4) << "29.97" << true;
        QTest::newRow("rate 5") << TovoFrameRateText(5) << "25" << true;
        QTest::newRow("rate 6") << TovoFrameRateText(6) << "24" << true;
        QTest::newRow("rate 8") << TovoFrameRateText(8) << "50" << true;
        QTest::newRow("rate 15") << TovoFrameRateText(15) << "??" << false;
        QTest::newRow("in 270M") << TovoInputRateText(1, false) << "270Mb/s" << true;
        QTest::newRow("in 3G") << TovoInputRateText(3, false) << "3Gb/s" << true;
        QTest::newRow("in 6G") << TovoInputRateText(4, false) << "6Gb/s" << true;
        QTest::newRow("in 12G code 6") << TovoInputRateText(6, false) << "12Gb/s" << true;
        QTest::newRow("in 3G developer") << TovoInputRateText(3, true) << "3Gb/s" << true;
        QTest::newRow("in 7") << TovoInputRateText(7, false) << "??" << false;
        QTest::newRow("out 0") << TovoOutputRateText(0, false) << "??" << false;
        QTest::newRow("out 270M") << TovoOutputRateText(1, false) << "270Mb/s" << true;
        QTest::newRow("out 270M developer") << TovoOutputRateText(1, true) << "270Mb/s" << true;
        QTest::newRow("out 1.5G code 2") << TovoOutputRateText(2, false) << "1.5Gb/s" << true;
        QTest::newRow("out 1.5G code 3") << TovoOutputRateText(3, false) << "1.5Gb/s" << true;
        QTest::newRow("out 3G code 4") << TovoOutputRateText(4, false) << "3Gb/s" << true;
        QTest::newRow("out 3G code 5") << TovoOutputRateText(5, false) << "3Gb/s" << true;
        QTest::newRow("out 6G code 6") << TovoOutputRateText(6, false) << "6Gb/s" << true;
        QTest::newRow("out 6G code 7") << TovoOutputRateText(7, false) << "6Gb/s" << true;
        QTest::newRow("out 12G code 9") << TovoOutputRateText(9, false) << "12Gb/s" << true;
        QTest::newRow("out 1.5G d0") << TovoOutputRateText(2, true) << "1.5Gb/s d0" << true;
        QTest::newRow("out 1.5G d1") << TovoOutputRateText(3, true) << "1.5Gb/s d1" << true;
        QTest::newRow("out 3G d0") << TovoOutputRateText(4, true) << "3Gb/s d0" << true;
        QTest::newRow("out 6G d0") << TovoOutputRateText(6, true) << "6Gb/s d0" << true;
        QTest::newRow("out 6G d1") << TovoOutputRateText(7, true) << "6Gb/s d1" << true;
        QTest::newRow("out 12G d0") << TovoOutputRateText(8, true) << "12Gb/s d0" << true;
        QTest::newRow("out 12G d1") << TovoOutputRateText(9, true) << "12Gb/s d1" << true;
        QTest::newRow("depth 10") << TovoBitDepthText(1, false) << "10Bit (SMPTE)" << true;
        QTest::newRow("depth 3 SMPTE") << TovoBitDepthText(3, false) << "?? (SMPTE)" << false;
        QTest::newRow("YCbCr 4:2:2") << TovoSamplingText(0) << "YCbCr 4:2:2" << true;
        QTest::newRow("YCbCr 4:4:4") << TovoSamplingText(1) << "YCbCr 4:4:4" << true;
        QTest::newRow("sampling 3") << TovoSamplingText(3) << "??" << false;
        QTest::newRow("map 2SI") << TovoOutputMappingText(1, true) << "2SI" << true;
        QTest::newRow("map SQD") << TovoOutputMappingText(2, false) << "SQD" << true;
        // The per-link levels: an input's at 3 Gb/s by its own code, an output's at 3 Gb/s by its
        // level B flag and the common code.
        const auto inLevel = [](int rate, int code) {
            // The rate is a parameter because the level code counts only at 3 Gb/s: code 2 is
            // Level B-DL at rate 3 but plain dashes at rate 2, and the dashes are still ok.
            TovoInputLink l = Locked(3, 8, rate);
            l.detect3GB = code;
            return TovoInputLevelText(l);
        };
        QTest::newRow("in level 0") << inLevel(3, 0) << "??" << false;
        QTest::newRow("in level 1") << inLevel(3, 1) << "Level A" << true;
        QTest::newRow("in level 2") << inLevel(3, 2) << "Level B-DL" << true;
        QTest::newRow("in level 3") << inLevel(3, 3) << "Level B-DS" << true;
        QTest::newRow("in level beside 1.5G") << inLevel(2, 2) << "------" << true;
        const auto outLevel = [](int rate, int levelB, int code) {
            // Output 2 has to be enabled first, since a disabled output has empty texts whatever
            // its codes say. With the level B flag at 0 the answer is Level A even though the
            // common code is 2; with the flag at 1 the common code chooses, 2 for B-DL and 3 for
            // B-DS.
            TovoStatus s;
            s.outTxEnabled[1] = 1;
            s.out[1].bitRate = rate;
            s.out[1].levelB = levelB;
            s.outLevelLinkStream = code;
            return DescribeTovoOutputLink(s, 2, false).level;
        };
        QTest::newRow("out level A") << outLevel(5, 0, 2) << "Level A" << true;
        QTest::newRow("out level B-DL") << outLevel(5, 1, 2) << "Level B-DL" << true;
        QTest::newRow("out level B-DS") << outLevel(4, 1, 3) << "Level B-DS" << true;
        QTest::newRow("out level beside 12G") << outLevel(8, 1, 2) << "------" << true;
    }
    void codeTexts() {
        QFETCH(StatusText, shown);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // Text and ok are compared one by one and the third member of StatusText is left out.
        // Tests that care about that member compare whole StatusText values instead.
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.ok, ok);
    }

    // The summary codes over the picture and beside the controls, one row per code: the field
    // set to the code (extra: the frame rate of an SD standard, the full-range bit of a depth,
    // the layout of an output rate) and the label that shows it.
    void summaryCodes_data() {
        // The field column is a plain string that summaryCodes matches in its chain of branches,
        // so a new name needs a branch there as well. What extra means depends on the field, and
        // rows that have no use for it pass 0.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // The tag is made from field, code and extra, for example "in level 2/3", which keeps rows
        // with the same code apart and names the failing case. Qt Test stores the plain C strings
        // as QString, matching the declared columns.
        const auto row = [](const char* field, int code, int extra, const char* text, bool ok) {
            QTest::addRow("%s %d/%d", field, code, extra) << field << code << extra << text << ok;
        };
        row("in source", 0, 0, "", false);
        row("in source", 1, 0, "Quad Link (SDI 1-4)", true);
        row("in source", 2, 0, "Dual Link (SDI 1-2)", true);
        row("in source", 3, 0, "Dual Link (SDI 1-2)", true);
        row("in source", 4, 0, "Single Link (SDI 1)", true);
        row("in source", 5, 0, "Single Link (SDI 2)", true);
        row("in source", 6, 0, "Single Link (SDI 3)", true);
        row("in source", 7, 0, "Single Link (SDI 4)", true);
        // Links 1 to 4 run at 3G, 1.5G, 270M and 6G.
        row("in rate", 1, 0, "4x 3Gb/s", true);
        // With several links in use the caption multiplies the rate of SDI IN 1, so the 1.5G of
        // link 2 does not show and the text stays 2x 3Gb/s. Sources 2 and 3 are both dual link.
        row("in rate", 2, 0, "2x 3Gb/s", true);
        row("in rate", 3, 0, "2x 3Gb/s", true);
        row("in rate", 4, 0, "3Gb/s", true);
        // Sources 4 to 7 use one link each, and the rate comes from that link: source 5 reads link
        // 2 and shows 1.5Gb/s, source 7 reads link 4 and shows 6Gb/s. No multiplier is written.
        row("in rate", 5, 0, "1.5Gb/s", true);
        row("in rate", 6, 0, "270Mb/s", true);
        row("in rate", 7, 0, "6Gb/s", true);
        // The format caption: standard, short scan (p) and frame rate (25 unless given).
        row("in standard", 0, 5, "??p25", false);
        row("in standard", 1, 4, "525p29.97", true);
        row("in standard", 1, 5, "625p25", true);
        row("in standard", 1, 1, "SDp60", true);
        row("in standard", 2, 5, "1280x720p25", true);
        row("in standard", 3, 5, "1920x1080p25", true);
        row("in standard", 4, 5, "2048x1080p25", true);
        row("in standard", 5, 5, "3840x2160p25", true);
        row("in standard", 6, 5, "4096x2160p25", true);
        row("in standard", 7, 5, "??p25", true);
        row("in standard", 15, 5, "??p25", true);
        row("in frame rate", 0, 0, "1920x1080p??", false);
        row("in frame rate", 1, 0, "1920x1080p60", true);
        row("in frame rate", 2, 0, "1920x1080p59.94", true);
        row("in frame rate", 3, 0, "1920x1080p30", true);
        row("in frame rate", 4, 0, "1920x1080p29.97", true);
        row("in frame rate", 5, 0, "1920x1080p25", true);
        row("in frame rate", 6, 0, "1920x1080p24", true);
        row("in frame rate", 7, 0, "1920x1080p23.98", true);
        row("in frame rate", 8, 0, "1920x1080p50", true);
        row("in frame rate", 9, 0, "1920x1080p??", false);
        row("in scan short", 0, 0, "1920x1080p25", true);
        row("in scan short", 1, 0, "1920x1080i25", true);
        row("in scan short", 2, 0, "1920x1080PsF25", true);
        row("in scan short", 3, 0, "1920x1080??25", false);
        row("in scan", 0, 0, "Progressive", true);
        row("in scan", 1, 0, "Interlace", true);
        row("in scan", 2, 0, "PsF", true);
        row("in scan", 3, 0, "??", false);
        // Beside the controls the range stands on a second line, so these texts hold a line break
        // where the detail columns have a space. Here extra is the colour-range bit: 0 for SMPTE,
        // 1 for Full.
        row("in depth", 0, 0, "8Bit\n(SMPTE)", true);
        row("in depth", 1, 1, "10Bit\n(Full)", true);
        row("in depth", 2, 0, "12Bit\n(SMPTE)", true);
        row("in depth", 3, 1, "??\n(Full)", false);
        row("in sampling", 0, 0, "YCbCr 4:2:2", true);
        row("in sampling", 1, 0, "YCbCr 4:4:4", true);
        row("in sampling", 2, 0, "RGB 4:4:4", true);
        row("in sampling", 3, 0, "??", false);
        // The level while SDI IN 1 runs at 3G (extra 3), and beside another rate.
        row("in level", 0, 3, "??", false);
        row("in level", 1, 3, "Level A", true);
        row("in level", 2, 3, "Level B-DL", true);
        row("in level", 3, 3, "Level B-DS", true);
        row("in level", 2, 2, "", true);
        // The lock lamp of a locked link by its SDI mode.
        row("in lamp", 0, 0, ":/media/images/ledreddot.png", true);
        row("in lamp", 1, 0, ":/media/images/ledgreendot.png", true);
        row("in lamp", 2, 0, ":/media/images/ledamberdot.png", true);
        row("in lamp", 3, 0, ":/media/images/ledpurpledot.png", true);
        row("in lamp", 4, 0, ":/media/images/ledbluedot.png", true);
        // A mode beyond the table shows the off lamp although the link is locked, so an off lamp
        // alone does not prove that the signal is missing.
        row("in lamp", 5, 0, ":/media/images/ledoffdot.png", true);

        // The outputs: all four transmit.
        row("out layout", 0, 0, "??", true);
        row("out layout", 1, 0, "Single Link (SDI 1)", true);
        row("out layout", 2, 0, "Dual Link (SDI 1-2)", true);
        row("out layout", 3, 0, "Quad Link (SDI 1-4)", true);
        row("out rate", 0, 1, "1.5Gb/s", true);
        row("out rate", 1, 1, "270Mb/s", true);
        row("out rate", 2, 2, "2x 3Gb/s", true);
        row("out rate", 3, 3, "4x 6Gb/s", true);
        row("out rate", 4, 1, "12Gb/s", true);
        row("out rate", 5, 3, "??", false);
        row("out rate", 7, 2, "??", false);
        row("out level", 0, 0, "??", false);
        row("out level", 1, 0, "Level A", true);
        row("out level", 2, 0, "Level B-DL", true);
        // In the picture caption, level code 3 has a proper text but ok false. outputSummary
        // expects the same text with ok true from output3GSDIMode, so the two labels cannot share
        // one flag.
        row("out level", 3, 0, "Level B-DS", false);
        row("out standard", 0, 5, "??p25", false);
        row("out standard", 1, 4, "525p29.97", true);
        row("out standard", 1, 5, "625p25", true);
        row("out standard", 1, 8, "SDp50", true);
        row("out standard", 2, 5, "1280x720p25", true);
        row("out standard", 3, 5, "1920x1080p25", true);
        row("out standard", 4, 5, "2048x1080p25", true);
        row("out standard", 5, 5, "3840x2160p25", true);
        row("out standard", 6, 5, "4096x2160p25", true);
        row("out standard", 7, 5, "??p25", false);
        row("out frame rate", 0, 0, "1920x1080p??", false);
        row("out frame rate", 1, 0, "1920x1080p60", true);
        row("out frame rate", 2, 0, "1920x1080p59.94", true);
        row("out frame rate", 3, 0, "1920x1080p30", true);
        row("out frame rate", 4, 0, "1920x1080p29.97", true);
        row("out frame rate", 5, 0, "1920x1080p25", true);
        row("out frame rate", 6, 0, "1920x1080p24", true);
        row("out frame rate", 7, 0, "1920x1080p23.98", true);
        row("out frame rate", 8, 0, "1920x1080p50", true);
        row("out frame rate", 12, 0, "1920x1080p??", false);
        row("out scan", 0, 0, "1920x1080p25", true);
        row("out scan", 1, 0, "1920x1080i25", true);
        row("out scan", 2, 0, "1920x1080PsF25", true);
        row("out depth", 0, 1, "8Bit\n(Full)", true);
        row("out depth", 1, 0, "10Bit\n(SMPTE)", true);
        row("out depth", 2, 1, "12Bit\n(Full)", true);
        row("out depth", 3, 0, "??\n(SMPTE)", false);
        row("out sampling", 0, 0, "YCbCr 4:2:2", true);
        row("out sampling", 1, 0, "YCbCr 4:4:4", true);
        row("out sampling", 2, 0, "RGB 4:4:4", true);
        row("out sampling", 3, 0, "??", false);
        row("out DA", 0, 0, "Off", true);
        row("out DA", 1, 0, "On", true);
    }
    void summaryCodes() {
        QFETCH(QString, field);
        QFETCH(int, code);
        QFETCH(int, extra);
        // The base status must make every summary label meaningful before one field is changed.
        // Standard 3 and frame rate 5 give the 1920x1080p25 that most format rows are built on,
        // and the four enabled outputs keep the output labels from being blank.
        TovoStatus s = QuadLink();
        s.inVidStd = 3;
        s.inFPS = 5;
        s.outTxEnabled = {1, 1, 1, 1};
        s.outPhysLink = 1;
        s.outTxRate = 1;
        s.outVidStandard = 3;
        s.outFPS = 5;
        // Each branch sets its field and stores which label to read; the status is described only
        // once, after the chain. Left empty, it marks a field name that no branch knew.
        std::function<StatusText(const TovoStatusView&)> shown;
        if (field == "in source" || field == "in rate") {
            s.inSource = code;
            // Four different rates let a row tell from the text which link was read; with equal
            // rates a wrong index would pass unnoticed.
            const int rates[] = {3, 2, 1, 4};
            for (int n = 0; n < 4; ++n)
                s.in[n].bitRate = rates[n];
            // Capturing field by reference is fine here because the function object is called
            // before this test body returns.
            shown = [&field](const TovoStatusView& v) {
                return field == "in source" ? v.inputImgSource : v.inRateLevelImg;
            };
        } else if (field == "in standard") {
            s.inVidStd = code;
            s.inFPS = extra;
            shown = [](const TovoStatusView& v) { return v.inFormatImg; };
        } else if (field == "in frame rate") {
            s.inFPS = code;
            shown = [](const TovoStatusView& v) { return v.inFormatImg; };
        } else if (field == "in scan short") {
            s.inScan = code;
            shown = [](const TovoStatusView& v) { return v.inFormatImg; };
        } else if (field == "in scan") {
            s.inScan = code;
            shown = [](const TovoStatusView& v) { return v.inputScan; };
        } else if (field == "in depth") {
            s.inBitDepth = code;
            s.inColorRange = extra;
            shown = [](const TovoStatusView& v) { return v.inputBitDepth; };
        } else if (field == "in sampling") {
            s.inSampStruct = code;
            shown = [](const TovoStatusView& v) { return v.inputColorSpace; };
        } else if (field == "in level") {
            // The level caption comes from the input's own code, while the link rate decides
            // whether it is shown at all, so both are set. All links get the same rate to keep
            // them alike.
            s.in3GBMode = code;
            for (TovoInputLink& l : s.in)
                l.bitRate = extra;
            shown = [](const TovoStatusView& v) { return v.inLevelImg; };
        } else if (field == "in lamp") {
            // The lamp is an image path without flags. It is wrapped with ok set so that it fits
            // the common return type, and the ok column of the lamp rows therefore checks nothing.
            s.in[0].sdiMode = code;
            shown = [](const TovoStatusView& v) {
                return StatusText{v.inputs[0].lamp, true, true};
            };
        } else if (field == "out layout") {
            s.outPhysLink = code;
            shown = [](const TovoStatusView& v) { return v.outputImgOutput; };
        } else if (field == "out rate") {
            s.outTxRate = code;
            s.outPhysLink = extra;
            shown = [](const TovoStatusView& v) { return v.outRateImg; };
        } else if (field == "out level") {
            // Code 2 is 3Gb/s. At another common rate the level caption is blank, and the code
            // under test would not show.
            s.outTxRate = 2;
            s.outLevelLinkStream = code;
            shown = [](const TovoStatusView& v) { return v.outLevelImg; };
        } else if (field == "out standard") {
            s.outVidStandard = code;
            s.outFPS = extra;
            shown = [](const TovoStatusView& v) { return v.outFormatImg; };
        } else if (field == "out frame rate") {
            s.outFPS = code;
            shown = [](const TovoStatusView& v) { return v.outFormatImg; };
        } else if (field == "out scan") {
            s.outScanType = code;
            shown = [](const TovoStatusView& v) { return v.outFormatImg; };
        } else if (field == "out depth") {
            s.outBitDepth = code;
            s.outColorRange = extra;
            shown = [](const TovoStatusView& v) { return v.outputBitDepth; };
        } else if (field == "out sampling") {
            s.outSampStr = code;
            shown = [](const TovoStatusView& v) { return v.outputColorSpace; };
        } else if (field == "out DA") {
            s.outDAEnabled = code;
            shown = [](const TovoStatusView& v) { return v.outputDaFunction; };
        }
        // Stops a row whose field name matches no branch and prints that name. Calling an empty
        // std::function would throw instead.
        QVERIFY2(shown, qPrintable(field));
        const StatusText t = shown(DescribeTovoStatus(s, TovoDisplayRequest{}));
        // QTEST compares with the current row's column of the given name, which is why text and ok
        // are not fetched above.
        QTEST(t.text, "text");
        QTEST(t.ok, "ok");
    }

    // Link 2 against SDI IN 1: a level or signal difference is a problem and shows in the bad
    // colour, unless one link is used alone or SDI IN 1 runs at 6G or more; a scan difference
    // alone is none.
    void inputLinkComparison_data() {
        // The change column stands for one edit to four equal links: 0 is none, 1 sets SDI IN 1 to
        // level B-DL, 2 makes link 2 interlaced and 3 sets link 2 to 25 frames. The problem flag
        // and the colour of a label are separate results: a frame-rate difference raises the
        // problem but leaves the level label good.
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("inVidSrc");
        QTest::addColumn<bool>("singleLink");
        QTest::addColumn<bool>("problem");
        QTest::addColumn<bool>("levelOk");
        QTest::newRow("alike") << 0 << 0 << false << false << true;
        QTest::newRow("level B-DL on 1") << 1 << 0 << false << true << false;
        QTest::newRow("level, single link") << 1 << 0 << true << false << true;
        // Setting 4 chooses SDI IN 1 alone, which switches the comparison off in the same way as
        // the singleLink argument does in the row before.
        QTest::newRow("level, SDI 1 chosen") << 1 << 4 << false << false << true;
        QTest::newRow("scan only") << 2 << 0 << false << false << true;
        QTest::newRow("frame rate") << 3 << 0 << false << true << true;
    }
    void inputLinkComparison() {
        QFETCH(int, change);
        QFETCH(int, inVidSrc);
        QFETCH(bool, singleLink);
        QFETCH(bool, problem);
        QFETCH(bool, levelOk);
        TovoStatus s = QuadLink();
        if (change == 1)
            s.in[0].detect3GB = 2;
        if (change == 2)
            s.in[1].scan = 1;
        if (change == 3)
            s.in[1].fps = 5;
        TovoDisplaySettings set;
        set.inVidSrc = inVidSrc;
        // It is link 2 that is described, even when the edit was made to link 1. Its level text
        // stays Level A; only the ok flag tells that SDI IN 1 disagrees.
        const TovoInputLinkView v = DescribeTovoInputLink(s, 2, set, singleLink, false);
        QCOMPARE(v.problem, problem);
        QCOMPARE(v.level.text, QString("Level A"));
        QCOMPARE(v.level.ok, levelOk);
        // A scan difference still turns the scan label bad, though it does not count as a problem.
        // The label and the problem flag must therefore not be derived from one another.
        QCOMPARE(v.scan.ok, change != 2 || singleLink);
        QCOMPARE(v.lamp, QString(":/media/images/ledamberdot.png"));
    }

    // SDI IN 1 is compared by its codes: its own level is never out of step with itself.
    void firstLinkLevelByCode() {
        TovoStatus s = QuadLink();
        s.in[0].detect3GB = 2;
        // Links 2 to 4 are still Level A here, so a difference exists, but it is reported on the
        // other links and not on the one they are measured against.
        const TovoInputLinkView v = DescribeTovoInputLink(s, 1, {}, false, false);
        QCOMPARE(v.level.text, QString("Level B-DL"));
        QVERIFY(v.level.ok);
        QVERIFY(!v.problem);
    }

    // One status is changed step by step and edits stay in force, so moving a step changes what
    // later ones see. Steps that pass true for singleLink switch off the comparison with SDI IN 1
    // and show what a link's own codes do; the last step passes false because it needs the
    // comparison.
    void inputLinkTexts() {
        TovoStatus s = QuadLink();
        // No signal: off lamp, eight empty labels in the bad colour, no problem.
        s.in[3].rxModeLock = 0;
        TovoInputLinkView v = DescribeTovoInputLink(s, 4, {}, false, false);
        QCOMPARE(v.lamp, QString(":/media/images/ledoffdot.png"));
        QCOMPARE(v.standard.text, QString());
        QVERIFY(!v.standard.ok && !v.mapping.ok);
        QVERIFY(!v.problem);
        // Level code 0 at 3 Gb/s: "??" in the bad colour, no problem on its own.
        s.in[0].detect3GB = 0;
        s.in[1].detect3GB = 0;
        // Links 1 and 2 both have level code 0 and the comparison is off, so the bad colour can
        // come only from the unknown code.
        v = DescribeTovoInputLink(s, 2, {}, true, false);
        QCOMPARE(v.level.text, QString("??"));
        QVERIFY(!v.level.ok);
        QVERIFY(!v.problem);
        // Bit-depth code 3: "?? (Full)" and a problem.
        s.in[1].bitDepth = 3;
        s.in[1].colorRange = 1;
        // Unlike an unknown level, an unknown bit depth raises the problem flag even when the link
        // is used alone.
        v = DescribeTovoInputLink(s, 2, {}, true, false);
        QCOMPARE(v.bitDepth.text, QString("?? (Full)"));
        QVERIFY(v.problem);
        // At 270 Mb/s the mapping is "------".
        s.in[2].bitRate = 1;
        v = DescribeTovoInputLink(s, 3, {}, true, false);
        QCOMPARE(v.mapping.text, QString("------"));
        QCOMPARE(v.level.text, QString("------"));
        // A 3G link carrying SQD while the source signals 2SI.
        s.in[2].bitRate = 3;
        s.in[2].is2SI = 0;
        v = DescribeTovoInputLink(s, 3, {}, false, false);
        QCOMPARE(v.mapping.text, QString("SQD"));
        QVERIFY(!v.mapping.ok);
        QVERIFY(v.problem);
    }

    // Follows one output from disabled to enabled. A default status transmits nothing, so the
    // first description has a status text only and the rest is empty and not ok; the codes set
    // afterwards start to show once outTxEnabled is 1.
    void outputLink() {
        TovoStatus s;
        TovoOutputLinkView v = DescribeTovoOutputLink(s, 1, false);
        QCOMPARE(v.status, (StatusText{"Disabled", false, false}));
        QCOMPARE(v.standard.text, QString());
        QVERIFY(!v.standard.ok);
        s.outTxEnabled[0] = 1;
        s.out[0].bitRate = 4;
        // Standard 1 with frame rate 4 is named 525, the same rule as in the code table. Link rate
        // 4 is 3Gb/s, and as the level B flag is not set yet, the level reads Level A.
        s.out[0].vidStandard = 1;
        s.out[0].fps = 4;
        s.out[0].scan = 3;
        v = DescribeTovoOutputLink(s, 1, false);
        QCOMPARE(v.status, (StatusText{"Enabled", true, true}));
        QCOMPARE(v.level.text, QString("Level A"));
        QCOMPARE(v.standard.text, QString("525"));
        QCOMPARE(v.scan, (StatusText{"?? ", false, true}));
        QCOMPARE(v.mapping.text, QString("------"));
        // A level B flag with a common code outside the table: "??" in the bad colour of its
        // own, while the link rate is good.
        s.out[0].levelB = 1;
        s.outLevelLinkStream = 1;
        v = DescribeTovoOutputLink(s, 1, false);
        QCOMPARE(v.level, (StatusText{"??", false, true}));
        QVERIFY(v.dataRate.ok);
        s.outLevelLinkStream = 3;
        QCOMPARE(DescribeTovoOutputLink(s, 1, false).level.text, QString("Level B-DS"));
    }

    // Away from 3 Gb/s the output level is "------" in the colour of the data rate beside it.
    void outputLinkLevelBesideRate_data() {
        // The expected values are whole StatusText objects, because the point is that the level
        // takes over the flags of the data rate: 6G gives good dashes, while the unknown codes 0
        // and 10 give dashes that are not ok.
        QTest::addColumn<int>("rate");
        QTest::addColumn<StatusText>("dataRate");
        QTest::addColumn<StatusText>("level");
        QTest::newRow("6G") << 6 << StatusText{"6Gb/s", true, true}
                            << StatusText{"------", true, true};
        QTest::newRow("rate code 0")
            << 0 << StatusText{"??", false, true} << StatusText{"------", false, true};
        QTest::newRow("rate code 10")
            << 10 << StatusText{"??", false, true} << StatusText{"------", false, true};
    }
    void outputLinkLevelBesideRate() {
        QFETCH(int, rate);
        TovoStatus s;
        s.outTxEnabled[1] = 1;
        s.out[1].bitRate = rate;
        // The flag and the common code would give Level B-DL at 3 Gb/s, so dashes here prove that
        // the rate is looked at first.
        s.out[1].levelB = 1;
        s.outLevelLinkStream = 2;
        const TovoOutputLinkView v = DescribeTovoOutputLink(s, 2, false);
        QTEST(v.dataRate, "dataRate");
        QTEST(v.level, "level");
    }

    // A locked link is captioned by whether it is selected. An unlocked one depends on its
    // position: SDI IN 1 reads No Video even at rate code 5, while another link reads No Video
    // beside 3G but Disabled beside 6G.
    void sdiImageString_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("firstLink");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("caption");
        QTest::newRow("locked, selected") << true << true << false << 5 << "Selected";
        QTest::newRow("locked, not selected") << true << false << true << 3 << "Disabled";
        QTest::newRow("SDI IN 1 unlocked") << false << true << true << 5 << "No Video";
        QTest::newRow("unlocked beside 3G") << false << true << false << 3 << "No Video";
        QTest::newRow("unlocked beside 6G") << false << false << false << 4 << "Disabled";
    }
    void sdiImageString() {
        QFETCH(bool, locked);
        QFETCH(bool, selected);
        QFETCH(bool, firstLink);
        QFETCH(int, rate);
        QFETCH(QString, caption);
        QCOMPARE(TovoSDIImageString(locked, selected, firstLink, rate), caption);
    }

    // The input condition, first rule that holds: no input, input error, input details,
    // timing.
    void inputCondition_data() {
        // Situation numbers stand for edits made in inputCondition, where 5 is no edit at all. The
        // rules are tried in order and the first match supplies the text, so a row has to keep
        // earlier rules quiet in order to reach a later one.
        QTest::addColumn<int>("situation");
        QTest::addColumn<bool>("singleLinkChosen");
        QTest::addColumn<QString>("condition");
        QTest::newRow("no link locked") << 0 << false << "No Input";
        // The leading line break belongs to the expected text and is compared with it.
        QTest::newRow("no source") << 1 << false << "\nInput Error!";
        QTest::newRow("link 3 differs") << 2 << false << "Review Input Details";
        QTest::newRow("link 3 differs, single chosen") << 2 << true << "";
        QTest::newRow("level code 0") << 3 << false << "Review Input Details";
        // Code 0 on all the links leaves the condition empty, while code 0 on the input's own
        // level asks for a review. Only the second is a rule of its own; the links are merely
        // compared with each other, and here they agree.
        QTest::newRow("level code 0 on the links alone") << 6 << false << "";
        QTest::newRow("timing") << 4 << false << "Review Timing";
        QTest::newRow("all well") << 5 << false << "";
        QTest::newRow("link 3 colour range differs") << 7 << false << "Review Input Details";
        QTest::newRow("link 3 colour range differs, range not decoded") << 8 << false << "";
    }
    void inputCondition() {
        QFETCH(int, situation);
        QFETCH(bool, singleLinkChosen);
        QFETCH(QString, condition);
        TovoStatus s = QuadLink();
        TovoDisplayRequest r;
        r.singleLinkChosen = singleLinkChosen;
        if (situation == 0)
            for (TovoInputLink& l : s.in)
                l.rxModeLock = 0;
        if (situation == 1)
            s.inSource = 0;
        if (situation == 2)
            s.in[2].vidStandard = 2;
        // The input's level (register 49) and the links' (register 65 and its twins) apart.
        if (situation == 3)
            s.in3GBMode = 0;
        if (situation == 6)
            for (TovoInputLink& l : s.in)
                l.detect3GB = 0;
        if (situation == 7 || situation == 8)
            s.in[2].colorRange = 1;
        // Situations 7 and 8 have the same colour-range difference on link 3; this switch alone
        // decides whether it counts. Turning it off lets the difference pass without a message.
        r.colourRangeText = situation != 8;
        // False means the timing check did not pass, which gives Review Timing when no earlier
        // rule has matched.
        r.timing = situation != 4;
        const TovoStatusView v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inputCondition.text, condition);
        QCOMPARE(v.inputConditionColoured, !condition.isEmpty());
        if (!condition.isEmpty())
            QVERIFY(!v.inputCondition.ok);
    }

    // One-line sampling captions leave the colour range to the bit-depth labels beside the
    // controls.
    void captionWithoutRangeLine() {
        // Input and output get different depths and ranges so that a mix-up would show. With the
        // default request the picture caption ends in a second line such as (SMPTE), as
        // inputSummary expects; with captionRangeLine off only that line goes, and the labels
        // beside the controls keep theirs.
        TovoStatus s = QuadLink();
        s.inBitDepth = 1;
        s.inColorRange = 1;
        s.outTxEnabled = {1, 1, 1, 1};
        s.outBitDepth = 2;
        s.outSampStr = 2;
        TovoDisplayRequest r;
        r.captionRangeLine = false;
        const TovoStatusView v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inSampStructImg.text, QString("YCbCr 4:2:2 10Bit"));
        QCOMPARE(v.inputBitDepth.text, QString("10Bit\n(Full)"));
        QCOMPARE(v.outSampStructImg.text, QString("RGB 4:4:4 12Bit"));
        QCOMPARE(v.outputBitDepth.text, QString("12Bit\n(SMPTE)"));
    }

    // The picture's level caption is the input's level (register 49) while SDI IN 1 runs at
    // 3 Gb/s; SDI IN 1's detail column shows its own code.
    void inputLevel_data() {
        // The two levels are varied apart to show which label reads which. The caption follows
        // inputLevel and the column of SDI IN 1 follows linkLevel; of the two, only an unknown
        // inputLevel at 3 Gb/s changes the condition.
        QTest::addColumn<int>("inputLevel");
        QTest::addColumn<int>("linkLevel");
        QTest::addColumn<int>("rate");
        QTest::addColumn<StatusText>("caption");
        QTest::addColumn<StatusText>("link1");
        QTest::addColumn<QString>("condition");
        const StatusText levelA{"Level A", true, true};
        QTest::newRow("input B-DL, links A")
            << 2 << 1 << 3 << StatusText{"Level B-DL", true, true} << levelA << "";
        QTest::newRow("input B-DS, links A")
            << 3 << 1 << 3 << StatusText{"Level B-DS", true, true} << levelA << "";
        QTest::newRow("input unknown, links A")
            << 0 << 1 << 3 << StatusText{"??", false, true} << levelA << "Review Input Details";
        QTest::newRow("input A, links unknown")
            << 1 << 0 << 3 << levelA << StatusText{"??", false, true} << "";
        // At 6G the unknown level is not reported: the caption is blank, the link shows dashes and
        // the condition stays empty.
        QTest::newRow("input unknown, SDI IN 1 at 6G")
            << 0 << 1 << 4 << StatusText{"", true, true} << StatusText{"------", true, true} << "";
    }
    void inputLevel() {
        QFETCH(int, inputLevel);
        QFETCH(int, linkLevel);
        QFETCH(int, rate);
        TovoStatus s = QuadLink();
        s.in3GBMode = inputLevel;
        // All links get the same level code, otherwise their comparison would raise a condition of
        // its own and hide the effect of the input's level.
        for (TovoInputLink& l : s.in)
            l.detect3GB = linkLevel;
        // Only SDI IN 1 changes its rate. In the 6G row it then differs from the other three, but
        // from 6G on the links are not compared, so no condition follows.
        s.in[0].bitRate = rate;
        const TovoStatusView v = DescribeTovoStatus(s, TovoDisplayRequest{});
        QTEST(v.inLevelImg, "caption");
        QTEST(v.inputs[0].level, "link1");
        QTEST(v.inputCondition.text, "condition");
    }

    // Follows the input labels as the source changes. The status is rebuilt with QuadLink before
    // the later cases so that earlier edits do not leak in, but the case without a source
    // deliberately starts from source 6 and only clears inSource.
    void inputSummary() {
        TovoStatus s = QuadLink();
        TovoDisplayRequest r;
        TovoStatusView v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inputImgSource, (StatusText{"Quad Link (SDI 1-4)", true, true}));
        QCOMPARE(v.inRateLevelImg.text, QString("4x 3Gb/s"));
        QCOMPARE(v.inFormatImg.text, QString("3840x2160p50"));
        QCOMPARE(v.inLevelImg, (StatusText{"Level A", true, true}));
        // The caption says 8Bit although every link carries 10-bit code 1. It is built from the
        // input's own depth, which QuadLink leaves at its default, and not from the links.
        QCOMPARE(v.inSampStructImg.text, QString("YCbCr 4:2:2 8Bit\n(SMPTE)"));
        QCOMPARE(v.input2SI, (StatusText{"2SI", true, true}));
        QCOMPARE(v.inputCaptions[3], (StatusText{"Selected", true, true}));
        // An input standard code beyond the table is "??" without counting as not valid.
        s.inVidStd = 9;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inFormatImg.text, QString("??p50"));
        QVERIFY(v.inFormatImg.ok);
        // Source 6: SDI IN 3 alone.
        s = QuadLink();
        s.inSource = 6;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inputImgSource.text, QString("Single Link (SDI 3)"));
        QCOMPARE(v.inRateLevelImg.text, QString("3Gb/s"));
        QCOMPARE(v.inputCaptions[2].text, QString("Selected"));
        // SDI IN 1 is locked but not used by source 6. It has the same word as an unlocked link
        // further down, yet its ok flag is true there and false here would be wrong: compare the
        // last check of this test.
        QCOMPARE(v.inputCaptions[0], (StatusText{"Disabled", true, false}));
        // No source: empty texts, the mapping label "------".
        s.inSource = 0;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inputImgSource.text, QString());
        // The 2SI bits are still set in the status; without a source they are not looked at and
        // the label shows dashes.
        QCOMPARE(v.input2SI.text, QString("------"));
        // A 12G SDI IN 1 alone: the unlocked links read "Disabled" in black.
        s = QuadLink();
        s.inSource = 4;
        s.in[0].bitRate = 5;
        for (int n = 1; n < 4; ++n)
            s.in[n].rxModeLock = 0;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.inputCaptions[1], (StatusText{"Disabled", false, false}));
    }

    // Starts with no output transmitting, then enables all four and varies the common rate and
    // level code on the same status.
    void outputSummary() {
        TovoStatus s;
        TovoDisplayRequest r;
        s.outScanType = 2;
        r.psfChosen = true;
        TovoStatusView v = DescribeTovoStatus(s, r);
        QCOMPARE(v.outputCondition, (StatusText{"No Output", false, true}));
        QCOMPARE(v.outputCaptions[0], (StatusText{"Disabled", false, false}));
        QCOMPARE(v.outputDaFunction.text, QString());
        // The P to PsF label needs the chosen setting and scan type 2 only, so it reads On even
        // while no output transmits. The DA label, in contrast, is empty until one does.
        QCOMPARE(v.outputPtoPsF.text, QString("On"));

        s.outTxEnabled = {1, 1, 1, 1};
        s.outPhysLink = 3;
        s.outTxRate = 2;
        s.outLevelLinkStream = 3;
        s.outVidStandard = 5;
        s.outFPS = 1;
        s.outScanType = 0;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.outRateImg, (StatusText{"4x 3Gb/s", true, true}));
        // The level label beside the controls and the one over the picture share a text but not
        // the flag: for codes 3 and 0 the first stays ok and the second does not.
        QCOMPARE(v.output3GSDIMode, (StatusText{"Level B-DS", true, true}));
        QCOMPARE(v.outLevelImg, (StatusText{"Level B-DS", false, true}));
        s.outLevelLinkStream = 0;
        v = DescribeTovoStatus(s, r);
        QCOMPARE(v.output3GSDIMode, (StatusText{"??", true, true}));
        QCOMPARE(v.outLevelImg, (StatusText{"??", false, true}));
        QCOMPARE(v.outFormatImg.text, QString("3840x2160p60"));
        QCOMPARE(v.outputImgOutput.text, QString("Quad Link (SDI 1-4)"));
        s.outTxRate = 1;
        v = DescribeTovoStatus(s, r);
        // At 270M there is no level to show. The control's label says so with dashes, the picture
        // caption with an empty text.
        QCOMPARE(v.output3GSDIMode.text, QString("------"));
        QCOMPARE(v.outLevelImg.text, QString());
        s.outTxRate = 6;
        QCOMPARE(DescribeTovoStatus(s, r).outRateImg, (StatusText{"??", false, true}));
    }

    // One input's timing figures from its count, standard, frame rate and link rate.
    void alignment_data() {
        // The input number counts from 1, and count is the signed skew that WithSkew packs into
        // three bytes. The third code of a row is the link rate, which sets how many counts make
        // one pixel.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("figures"); // direction, lines, pixels, pixel time, total
        QTest::addColumn<bool>("coloured");
        // At 1.5G two counts make one pixel, so -100 gives -50 pixels. At 74.25 MHz that is 50 /
        // 74.25 = 0.673 microseconds, and a negative count reads Advanced.
        QTest::newRow("advanced 1080p25 1.5G")
            << 2 << -100 << 3 << 5 << 2
            << QStringList{"Advanced", "0", "-50", "-0.673" + kMicro, "-0.673" + kMicro} << true;
        // At 3G one count is one pixel. A 1080p60 line has 2200 pixels, so 4400 is exactly two
        // lines with none left over, and 4400 / 148.5 MHz gives 29.630 microseconds. The pixel
        // figures keep their plus sign at zero because the skew as a whole is not zero.
        QTest::newRow("delayed 1080p60 3G")
            << 3 << 4400 << 3 << 1 << 3
            << QStringList{"Delayed", "+2", "+0", "+0.000" + kMicro, "+29.630" + kMicro} << true;
        // Count 11 makes one SD sample, and 1 / 13.5 MHz is 0.074 microseconds.
        QTest::newRow("SD 270M") << 2 << 11 << 1 << 5 << 1
                                 << QStringList{"Delayed", "0", "+1", "+0.074" + kMicro,
                                                "+0.074" + kMicro}
                                 << true;
        // Count 5 does not reach one sample, so the figures are zero without a sign. The direction
        // is an empty string here and not a null one, which the test tells apart.
        QTest::newRow("SD 270M, no whole sample")
            << 2 << 5 << 1 << 5 << 1
            << QStringList{"", "0", "0", "0.000" + kMicro, "0.000" + kMicro} << true;
        // A standard beyond the table gives bare zeros with no unit, whereas an unknown frame rate
        // or link rate gives dashes. All of these leave the figures uncoloured.
        QTest::newRow("standard 7")
            << 2 << 100 << 7 << 1 << 3 << QStringList{QString(), "0", "0", "0", "0"} << false;
        QTest::newRow("frame rate 0")
            << 2 << 100 << 3 << 0 << 3
            << QStringList{QString(), "------", "------", "------", "------"} << false;
        QTest::newRow("link rate 0")
            << 2 << 100 << 3 << 1 << 0
            << QStringList{QString(), "------", "------", "------", "------"} << false;
        QTest::newRow("link rate 7")
            << 2 << 100 << 3 << 1 << 7
            << QStringList{QString(), "------", "------", "------", "------"} << false;
        // Standard 0 on the input means no signal: dashes again, but coloured, unlike the dashes
        // of an unknown rate.
        QTest::newRow("no signal on the input")
            << 2 << 100 << 0 << 1 << 3
            << QStringList{QString(), "------", "------", "------", "------"} << true;
    }
    void alignment() {
        QFETCH(int, input);
        QFETCH(int, count);
        QFETCH(int, standard);
        QFETCH(int, fps);
        QFETCH(int, rate);
        QFETCH(QStringList, figures);
        QFETCH(bool, coloured);
        const TovoAlignmentView v =
            DescribeTovoAlignment(WithSkew(input, count, standard, fps, rate), input);
        QCOMPARE(v.direction, figures[0]);
        // QString compares null and empty as equal, so the check before this one cannot see the
        // difference. This one can: null marks a direction that was not set, empty one that was
        // set to nothing.
        QCOMPARE(v.direction.isNull(), figures[0].isNull());
        QCOMPARE(v.lines, figures[1]);
        QCOMPARE(v.pixels, figures[2]);
        QCOMPARE(v.pixelTime, figures[3]);
        QCOMPARE(v.total, figures[4]);
        QCOMPARE(v.coloured, coloured);
    }

    // Here the reference, SDI IN 1, has no standard while input 2 is complete. The dashes are the
    // same as for a missing signal on the input itself, but the direction is empty and not null.
    // Figures not read yet are dashes too, without the colour.
    void alignmentWithoutReference() {
        TovoStatus s = WithSkew(2, 100, 3, 1, 3);
        s.in[0].vidStandard = 0;
        const TovoAlignmentView v = DescribeTovoAlignment(s, 2);
        QCOMPARE(v.direction, QString(""));
        QVERIFY(!v.direction.isNull());
        QCOMPARE(v.total, QString("------"));
        QVERIFY(v.coloured);
        const TovoAlignmentView unread = UnreadTovoAlignment();
        QCOMPARE(unread.pixels, QString("------"));
        QVERIFY(!unread.coloured);
    }

    // The totals are compared as the texts that the timing labels show, so these rows fix both how
    // the number is read from a text and where the limit of 0.4 microseconds lies.
    void totalsApart_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("apart");
        QTest::newRow("0.400 inclusive") << "0.000"
                                         << "+0.400" << true;
        QTest::newRow("0.399") << "0.000"
                               << "+0.399" << false;
        QTest::newRow("1.300 and 0.900") << "+1.300"
                                         << "+0.900" << false;
        // Two totals of the same sign are subtracted with their signs: -0.100 and -0.600 are 0.500
        // apart. In the next row, -0.200 and +0.200 lie on both sides of zero and reach 0.400
        // together.
        QTest::newRow("both early") << "-0.100"
                                    << "-0.600" << true;
        QTest::newRow("early and late") << "-0.200"
                                        << "+0.200" << true;
        // Dashes are not a number, so a missing total is not reported as apart, however large the
        // other one is.
        QTest::newRow("no signal") << "-0.500"
                                   << "------" << false;
        QTest::newRow("standard beyond the table") << "0"
                                                   << "+0.500" << true;
    }
    void totalsApart() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, apart);
        // Adds the unit that a real total carries. Dashes and the bare 0 stay as they are, since
        // DescribeTovoAlignment gives them without a unit; the text 0.000 does get one.
        const auto withUnit = [](QString t) { return t == "------" || t == "0" ? t : t + kMicro; };
        QCOMPARE(TovoTotalsApart(withUnit(first), withUnit(second)), apart);
        // Swapping the arguments must not change the answer, because either input of a pair may be
        // the later one.
        QCOMPARE(TovoTotalsApart(withUnit(second), withUnit(first)), apart);
    }

    // The pair check needs a mapping text and an SDI IN 1 below 12G: with rate code 3 and the text
    // 2SI it is on, an empty text turns it off, and so does rate code 5.
    void timingChecked() {
        TovoStatus s = QuadLink();
        QVERIFY(TovoTimingChecked(s, "2SI"));
        QVERIFY(!TovoTimingChecked(s, ""));
        s.in[0].bitRate = 5;
        QVERIFY(!TovoTimingChecked(s, "2SI"));
    }
};

// No application object is created, which is enough because the tests handle only values and
// texts. The lamp paths are compared as strings and no image is loaded.
QTEST_APPLESS_MAIN(TestTovoDisplay)

#include "test_tovo_display.moc"
