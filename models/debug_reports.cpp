// The Debug tabs' EDID and SDI payload-ID reports: the family table and the two builders.
#include "debug_reports.h"

#include <iterator>

namespace {

// Short alias that keeps the columns of the table below narrow.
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
    {DebugReportPanel::kKavelo, false, 0x1b, 0x1e, kNo, kNo, kNo, kNo, kNo, kHdmi, 18, 2},
    {DebugReportPanel::kPyx4k, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kTovo, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kTovoFull, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18},
    {DebugReportPanel::kSarn, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18, 4, true},
    {DebugReportPanel::kMirdRxSdi, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, 18, 4, true},
    {DebugReportPanel::kPyx12G, true, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kHdmi, kNo},
};

// Payload identifier fields of the two registers.
constexpr BitField kPayloadPresent{0, 7, 1};
// Each initialiser gives the byte (0 for register A, 1 for register B), the lowest bit and the
// width. valueShift stays 0, so GetBits returns the raw code counted from 0.
constexpr BitField kPayloadStandard{0, 4, 3};
constexpr BitField kPayloadRate{0, 0, 4};
constexpr BitField kPayloadLink{1, 6, 2};
constexpr BitField kPayloadPictureScan{1, 5, 1};
constexpr BitField kPayloadTransportScan{1, 4, 1};
constexpr BitField kPayloadDepth{1, 2, 2};
constexpr BitField kPayloadSampling{1, 0, 2};
// The last rate code with a text. The four-bit field can also hold 9 to 15, which decode to 0.
constexpr int kLastRate = 8;

// Texts by decoded code; "???" for a code the table does not name.
const char* const kPictures[] = {
    QT_TRANSLATE_NOOP("MainWindow", "1080i"),   QT_TRANSLATE_NOOP("MainWindow", "720p"),
    QT_TRANSLATE_NOOP("MainWindow", "525i"),    QT_TRANSLATE_NOOP("MainWindow", "625i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080p"),   QT_TRANSLATE_NOOP("MainWindow", "1556"),
    QT_TRANSLATE_NOOP("MainWindow", "2K1080p"), QT_TRANSLATE_NOOP("MainWindow", "2K1080i"),
};
const char* const kUnnamed = "???";
// Indexed by the decoded frame rate, so the order of the entries must match the codes and
// kLastRate must stay the last index.
const char* const kRates[] = {kUnnamed, "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
// Indexed by the code after decoding has added 1: raw 0 is "Single-Link", and raw 3 wraps to the
// unnamed entry.
const char* const kLinks[] = {kUnnamed, "Single-Link", "Dual-Link", "Dual-Stream"};
// The space in " 8-bit" keeps it as wide as the two-digit depths.
const char* const kDepths[] = {kUnnamed, " 8-bit", "10-bit", "12-bit"};
// Code 0 names no sampling; it reads as 4:2:2.
const char* const kSamplings[] = {"YCbCr 4:2:2", "YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4",
                                  "XYZ 4:4:4"};

// Flag lines of the EDID report: text and bit of the flags register (the first is the row's
// output label).
struct FlagLine {
    const char* text;
    // Bit number in the register byte; -1 marks a heading, which has no %1 and shows no value.
    int bit;
};
const FlagLine kFlagLines[] = {
    {"     YC422: %1\n", 5},    {"     YC444: %1\n", 4},    {"   Deep Color:\n", -1},
    {"        YC444: %1\n", 3}, {"       12-bit: %1\n", 2}, {"       10-bit: %1\n", 1},
    {"   Audio 8-ch: %1\n", 0},
};
// The lowest four bits of the VIC register, printed from bit 3 down to bit 0.
const FlagLine kVicLines[] = {
    {"     4K_VIC4: %1\n", 3},
    {"     4K_VIC3: %1\n", 2},
    {"     4K_VIC2: %1\n", 1},
    {"     4K_VIC1: %1\n", 0},
};

// Lower-case hex padded with zeros: 10 with two digits gives "0a". The digit count is a minimum,
// so a larger value is not cut.
QString Hex(unsigned value, int digits) {
    return QString("%1").arg(value, digits, 16, QChar('0'));
}

// A placeholder row's text: in place of what the text held, or after it.
void PutPlaceholder(const DebugReportRow& row, const QString& placeholder, QString& text) {
    text = row.placeholdersAppend ? text + placeholder : placeholder;
}

// The trailing space in "no " makes both answers three characters wide.
QString YesNo(unsigned byte, int bit) {
    return (byte >> bit) & 1u ? QStringLiteral("yes") : QStringLiteral("no ");
}

void AppendFlagLines(const FlagLine* begin, const FlagLine* end, unsigned byte, QString& text) {
    for (const FlagLine* line = begin; line != end; ++line) {
        // The sign of bit is tested first because a heading has nothing to fill in and a shift by
        // a negative count is undefined.
        text += line->bit < 0 ? QString::fromLatin1(line->text)
                              : QString::fromLatin1(line->text).arg(YesNo(byte, line->bit));
    }
}

QString RegisterLine(int reg, unsigned value) {
    return QString("\nRegister  0x%1: 0x%2\n").arg(Hex(unsigned(reg), 2), Hex(value, 2));
}

// "\nRegisters 0xhh/0xll: 0xcode\n" and the code's letters under caption.
void AppendCode(const RegisterImage& image, int high, int low, const char* caption, QString& text) {
    // The high register supplies the upper byte: 0x04 and 0x43 make 0x0443.
    const unsigned code = image[high] * 256u + image[low];
    text += QString("\nRegisters 0x%1/0x%2: 0x%3\n")
                .arg(Hex(unsigned(high), 2), Hex(unsigned(low), 2), Hex(code, 4));
    text += QString::fromLatin1(caption).arg(EdidCodeLetters(code));
}

} // namespace

// Searches the table by panel rather than indexing it, so the row order is free except for the
// first row, which serves any panel that has no row. The rows are static, so the reference stays
// valid.
const DebugReportRow& DebugReportRowOf(DebugReportPanel panel) {
    for (const DebugReportRow& row : kRows) {
        if (row.panel == panel) {
            return row;
        }
    }
    return kRows[0];
}

// Builds the same text as the first read-out of DebugReadoutsOf; a change of format belongs in
// both.
QString DebugFpgaVersion(const RegisterImage& image) {
    return QStringLiteral("%1.%2").arg(image[1]).arg(image[2]);
}

QString EdidCodeLetters(unsigned code) {
    QString letters;
    for (int shift : {10, 5, 0}) {
        // Adding 0x40 turns 1 to 26 into A to Z: 0x0443 splits into 1, 2, 3 and reads "ABC". Bit
        // 15 is masked away. A group of 0 gives "@", and 27 to 31 give the characters after Z.
        letters += QChar::fromLatin1(char(((code >> shift) & 0x1Fu) | 0x40u));
    }
    return letters;
}

void UpdateDebugEdid(DebugReportPanel panel, const RegisterImage& image, QString& text) {
    const DebugReportRow& row = DebugReportRowOf(panel);
    // Must come before any register is read, since placeholder rows hold -1 for the sink and flags
    // registers.
    if (row.placeholder) {
        PutPlaceholder(row, QStringLiteral("DebugEdid"), text);
        return;
    }
    text += QStringLiteral("- - - EDID Status - - -\n");
    // Without a sink the report ends here, and neither the flags nor the codes are printed.
    if (!((image[row.sink] >> 6) & 1u)) {
        text += QStringLiteral("  No sink detected!\n");
        return;
    }
    const unsigned flags = image[row.flags];
    text += RegisterLine(row.flags, flags);
    // Bit 7 goes on the row's own output line; the lower bits follow through kFlagLines.
    text += QString::fromLatin1(row.outputLabel).arg(YesNo(flags, 7));
    AppendFlagLines(std::begin(kFlagLines), std::end(kFlagLines), flags, text);
    if (row.vic != kNoReportRegister) {
        const unsigned vic = image[row.vic];
        text += RegisterLine(row.vic, vic);
        AppendFlagLines(std::begin(kVicLines), std::end(kVicLines), vic, text);
    }
    // Only the first of the four code registers is tested, so a row must name all four or none.
    if (row.mfgrHigh == kNoReportRegister) {
        return;
    }
    AppendCode(image, row.mfgrHigh, row.mfgrLow, "   Mfgr Code: %1\n", text);
    AppendCode(image, row.prodHigh, row.prodLow, "   Prod Code: %1\n", text);
}

void UpdateDebugSdiPayloadID(DebugReportPanel panel, int input, const RegisterImage& image,
                             QString& text) {
    const DebugReportRow& row = DebugReportRowOf(panel);
    // These tests precede the placeholder, so a placeholder row without payload registers, such as
    // kPyx12G, adds nothing here. Text is left as it was.
    if (row.payloadA == kNoReportRegister || input < 0 || input >= row.inputs) {
        return;
    }
    if (row.placeholder) {
        // The placeholder counts inputs from 0, whereas the real report below counts them from 1.
        PutPlaceholder(row, QString("Debug SDI Payload %1").arg(input), text);
        return;
    }
    text += QString("\nSDI Input %1 Payload ID:\n").arg(input + 1);
    // Each input has its own group of four registers, of which the first two are read. With
    // payloadA 18, input 3 reads registers 30 and 31.
    text += SdiPayloadIdLines(
        DecodeSdiPayloadId(image[row.payloadA + 4 * input], image[row.payloadA + 1 + 4 * input]));
}

// Splits the two bytes into the codes that index the text tables. For example, 0xC1 and 0x34 give
// present, standard 4 (1080p), rate 1 (60), single link, both scans progressive, 10-bit and
// sampling 1 (YCbCr 4:2:2). The fields are filled even when the present bit is clear, so callers
// must check present.
SdiPayloadId DecodeSdiPayloadId(unsigned char a, unsigned char b) {
    const unsigned char bytes[2] = {a, b};
    // Two-bit codes 0 to 3 count from 1, the last wrapping to 0 (none).
    const auto fromOne = [&bytes](BitField field) { return int((GetBits(bytes, field) + 1) & 3); };
    SdiPayloadId id;
    id.present = GetBits(bytes, kPayloadPresent) != 0;
    id.videoStandard = int(GetBits(bytes, kPayloadStandard));
    const int rate = int(GetBits(bytes, kPayloadRate));
    id.frameRate = rate <= kLastRate ? rate : 0;
    id.linkMode = fromOne(kPayloadLink);
    // A single bit plus 1 gives 1 or 2, leaving 0 as the value of a default-constructed
    // identifier.
    id.pictureScan = int(GetBits(bytes, kPayloadPictureScan)) + 1;
    id.transportScan = int(GetBits(bytes, kPayloadTransportScan)) + 1;
    id.bitDepth = fromOne(kPayloadDepth);
    id.sample = int(GetBits(bytes, kPayloadSampling)) + 1;
    return id;
}

// Bytes 0xC1 and 0x34 read "1080p60 YCbCr 4:2:2 10-bit" and "Transport: Single-Link, Progressive"
// before translation. The picture scan is decoded but not printed, and any transport scan other
// than 1 reads as progressive.
QString SdiPayloadIdLines(const SdiPayloadId& id) {
    if (!id.present) {
        return QStringLiteral("   No Payload ID detected.\n");
    }
    const auto text = [](const auto& table, int code) {
        return QLatin1String(CodeEntry(table, unsigned(code), kUnnamed));
    };
    // Only the picture name passes through TrStatus; the other texts go in as they stand.
    const QString standard = TrStatus(CodeEntry(kPictures, unsigned(id.videoStandard), kUnnamed));
    return QString("   %1%2 %3 %4\n")
               .arg(standard, text(kRates, id.frameRate), text(kSamplings, id.sample),
                    text(kDepths, id.bitDepth)) +
           QString("   Transport: %1, %2\n")
               .arg(text(kLinks, id.linkMode), id.transportScan == 1
                                                   ? QStringLiteral("Interlaced")
                                                   : QStringLiteral("Progressive"));
}

// The EDID part must run first, because it may replace the text. On placeholder rows that do not
// append, each call overwrites the last, so kPyx4k ends with "Debug SDI Payload 3" alone. A
// missing sink shortens only the EDID part; the payload reports still follow.
QString DebugReportText(DebugReportPanel panel, const RegisterImage& image) {
    QString text;
    UpdateDebugEdid(panel, image, text);
    for (int input = 0; input < DebugReportRowOf(panel).inputs; ++input) {
        UpdateDebugSdiPayloadID(panel, input, image, text);
    }
    return text;
}

// Fills all three read-outs whatever the panel, so the caller picks those to show. The image must
// reach register 69, and the values follow the member order of DebugReadouts.
DebugReadouts DebugReadoutsOf(const RegisterImage& image) {
    return {QStringLiteral("%1.%2").arg(image[1]).arg(image[2]), QString::number(image[3]),
            QStringLiteral("%1 C").arg(image[69])};
}
