// The Debug tabs' EDID and SDI payload-ID reports: the family table and the two builders.
#include "debug_reports.h"

#include <iterator>

namespace {

constexpr int kNo = kNoReportRegister;
constexpr const char* kHdmi = "      HDMI: %1\n";

// The VOG-4K, VOG-4K-P and VOG-12G rows read the sink, flags and payload registers where the
// VOG-PLUS does, and their VIC, manufacturer and product registers 0x20 higher.
const DebugReportRow kRows[] = {
    {DebugReportPanel::kVogPlus, false, 0x23, 0x27, 0x28, 0x2a, 0x29, 0x2c, 0x2b, kHdmi, 18},
    {DebugReportPanel::kVogFiber, false, 0x23, 0x27, 0x28, 0x2a, 0x29, 0x2c, 0x2b, kHdmi, 18},
    {DebugReportPanel::kJvTSdi, false, 0x23, 0x27, 0x28, 0x2a, 0x29, 0x2c, 0x2b,
     "      HDBaseT: %1\n", 18},
    {DebugReportPanel::kVog4k, false, 0x23, 0x27, 0x48, 0x4a, 0x49, 0x4c, 0x4b, kHdmi, 18},
    {DebugReportPanel::kVog4kPlus, false, 0x23, 0x27, 0x48, 0x4a, 0x49, 0x4c, 0x4b, kHdmi, 18},
    {DebugReportPanel::kVog12G, false, 0x23, 0x27, 0x48, 0x4a, 0x49, 0x4c, 0x4b, kHdmi, kNo},
    {DebugReportPanel::kPavor, false, 0x23, 0x27, kNo, 0x2a, 0x29, 0x2c, 0x2b, kHdmi, 18},
    {DebugReportPanel::kKavelo, false, 0x1b, 0x1e, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kPyx4k, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kTovo, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kTovoFull, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kSarn, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kMirdRxSdi, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kPyx12G, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, kNo},
};

// Payload identifier, register A: bit 7 present, bits 6-4 picture, bits 3-0 rate;
// register B: bits 7-6 link, bit 4 progressive transport, bits 3-2 bit depth, bits 1-0 sampling.
constexpr int kPayloadPresent = 0x80;
const char* const kPictures[] = {
    QT_TRANSLATE_NOOP("MainWindow", "1080i"),   QT_TRANSLATE_NOOP("MainWindow", "720p"),
    QT_TRANSLATE_NOOP("MainWindow", "525i"),    QT_TRANSLATE_NOOP("MainWindow", "625i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080p"),   QT_TRANSLATE_NOOP("MainWindow", "1556"),
    QT_TRANSLATE_NOOP("MainWindow", "2K1080p"), QT_TRANSLATE_NOOP("MainWindow", "2K1080i"),
};
const char* const kRates[] = {"???", "60",  "59.94", "30",  "29.97", "25",  "24",  "23.98",
                              "50",  "???", "???",   "???", "???",   "???", "???", "???"};
const char* const kLinks[] = {"Single-Link", "Dual-Link", "Dual-Stream", "???"};
const char* const kDepths[] = {" 8-bit", "10-bit", "12-bit", "???"};
const char* const kSamplings[] = {"YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4", "XYZ 4:4:4"};

// Flag lines of the EDID report: text and bit of the flags register (the first is the row's
// output label).
struct FlagLine {
    const char* text;
    int bit;
};
const FlagLine kFlagLines[] = {
    {"     YC422: %1\n", 5},    {"     YC444: %1\n", 4},    {"   Deep Color:\n", -1},
    {"        YC444: %1\n", 3}, {"       12-bit: %1\n", 2}, {"       10-bit: %1\n", 1},
    {"   Audio 8-ch: %1\n", 0},
};
const FlagLine kVicLines[] = {
    {"     4K_VIC4: %1\n", 3},
    {"     4K_VIC3: %1\n", 2},
    {"     4K_VIC2: %1\n", 1},
    {"     4K_VIC1: %1\n", 0},
};

QString Hex(unsigned value, int digits) {
    return QString("%1").arg(value, digits, 16, QChar('0'));
}

QString YesNo(unsigned byte, int bit) {
    return (byte >> bit) & 1u ? QStringLiteral("yes") : QStringLiteral("no ");
}

void AppendFlagLines(const FlagLine* begin, const FlagLine* end, unsigned byte, QString& text) {
    for (const FlagLine* line = begin; line != end; ++line) {
        text += line->bit < 0 ? QString::fromLatin1(line->text)
                              : QString::fromLatin1(line->text).arg(YesNo(byte, line->bit));
    }
}

QString RegisterLine(int reg, unsigned value) {
    return QString("\nRegister  0x%1: 0x%2\n").arg(Hex(unsigned(reg), 2), Hex(value, 2));
}

// "\nRegisters 0xhh/0xll: 0xcode\n" and the code's letters under caption.
void AppendCode(const RegisterImage& image, int high, int low, const char* caption, QString& text) {
    const unsigned code = image[high] * 256u + image[low];
    text += QString("\nRegisters 0x%1/0x%2: 0x%3\n")
                .arg(Hex(unsigned(high), 2), Hex(unsigned(low), 2), Hex(code, 4));
    text += QString::fromLatin1(caption).arg(EdidCodeLetters(code));
}

} // namespace

const DebugReportRow& DebugReportRowOf(DebugReportPanel panel) {
    for (const DebugReportRow& row : kRows) {
        if (row.panel == panel) {
            return row;
        }
    }
    return kRows[0];
}

QString EdidCodeLetters(unsigned code) {
    QString letters;
    for (int shift : {10, 5, 0}) {
        letters += QChar::fromLatin1(char(((code >> shift) & 0x1Fu) | 0x40u));
    }
    return letters;
}

void UpdateDebugEdid(DebugReportPanel panel, const RegisterImage& image, QString& text) {
    const DebugReportRow& row = DebugReportRowOf(panel);
    if (row.placeholder) {
        text = QStringLiteral("DebugEdid");
        return;
    }
    text += QStringLiteral("- - - EDID Status - - -\n");
    if (!((image[row.sink] >> 6) & 1u)) {
        text += QStringLiteral("  No sink detected!\n");
        return;
    }
    const unsigned flags = image[row.flags];
    text += RegisterLine(row.flags, flags);
    text += QString::fromLatin1(row.outputLabel).arg(YesNo(flags, 7));
    AppendFlagLines(std::begin(kFlagLines), std::end(kFlagLines), flags, text);
    if (row.vic != kNoReportRegister) {
        const unsigned vic = image[row.vic];
        text += RegisterLine(row.vic, vic);
        AppendFlagLines(std::begin(kVicLines), std::end(kVicLines), vic, text);
    }
    if (row.mfgrHigh == kNoReportRegister) {
        return;
    }
    AppendCode(image, row.mfgrHigh, row.mfgrLow, "   Mfgr Code: %1\n", text);
    AppendCode(image, row.prodHigh, row.prodLow, "   Prod Code: %1\n", text);
}

void UpdateDebugSdiPayloadID(DebugReportPanel panel, int input, const RegisterImage& image,
                             QString& text) {
    const DebugReportRow& row = DebugReportRowOf(panel);
    if (row.payloadA == kNoReportRegister) {
        return;
    }
    if (row.placeholder) {
        text = QString("Debug SDI Payload %1").arg(input);
        return;
    }
    text += QString("\nSDI Input %1 Payload ID:\n").arg(input + 1);
    const unsigned a = image[row.payloadA + 4 * input];
    const unsigned b = image[row.payloadA + 1 + 4 * input];
    if (!(a & kPayloadPresent)) {
        text += QStringLiteral("   No Payload ID detected.\n");
        return;
    }
    text += QString("   %1%2 %3 %4\n")
                .arg(TrStatus(kPictures[(a >> 4) & 0x7u]), QLatin1String(kRates[a & 0xFu]),
                     QLatin1String(kSamplings[b & 0x3u]), QLatin1String(kDepths[(b >> 2) & 0x3u]));
    text += QString("   Transport: %1, %2\n")
                .arg(QLatin1String(kLinks[(b >> 6) & 0x3u]),
                     (b >> 4) & 1u ? QStringLiteral("Progressive") : QStringLiteral("Interlaced"));
}

QString DebugReportText(DebugReportPanel panel, const RegisterImage& image) {
    QString text;
    UpdateDebugEdid(panel, image, text);
    for (int input = 0; input < 4; ++input) {
        UpdateDebugSdiPayloadID(panel, input, image, text);
    }
    return text;
}

DebugReadouts DebugReadoutsOf(const RegisterImage& image) {
    return {QStringLiteral("%1.%2").arg(image[1]).arg(image[2]), QString::number(image[3]),
            QStringLiteral("%1 C").arg(image[69])};
}
