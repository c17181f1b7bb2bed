// QUM and DOVRIN status display: register layout, the code-to-text tables of its labels and the
// memory bandwidth arithmetic of the Debug tab.
#include "qum_status.h"

#include "qum.h"

#include <iterator>

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor
//   10  lock[2]  standard[2]  format[4]       lock 3: locked; standard 0 HD, 1 SD, 2 3G
//   11  - - - -  sdLines[3]  fractional        sdLines 2: 525 lines
//   12  progressive  lines[3]  rate[4]         reference
//   13  present  - - - - - - -                 a reference is detected
//   14  - -  up[3]  down[3]                    conversions in effect
//   15  aspect[3]  psf  frozen  black  genlock[2]   output
//   16  - - - -  rate[4]                       input frame rate
//   17  wide  format[3]  rate[4]               output; wide: a 2K 1080p output
//   18  remote  hdmiOk  protocol[2]  space[2]  range[2]
//   19  lamp[2]  hdmiAudio[2]  -  analog[3]
//   22  psf  - - - - - - -                     the input is PsF
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
// The members are register, lowest bit and width: with 0xC6 in register 10 the lock reads 3, the
// standard 0 and the format code 6.
constexpr BitField kInputLock{10, 6, 2};
constexpr BitField kInputStandard{10, 4, 2};
constexpr BitField kInputFormat{10, 0, 4};
constexpr BitField kSdLines{11, 1, 3};
constexpr BitField kFractional{11, 0, 1};
constexpr BitField kRefProgressive{12, 7, 1};
constexpr BitField kRefLines{12, 4, 3};
constexpr BitField kRefRate{12, 0, 4};
constexpr BitField kRefPresent{13, 7, 1};
constexpr BitField kUpconvert{14, 3, 3};
constexpr BitField kDownconvert{14, 0, 3};
constexpr BitField kAspectConvert{15, 5, 3};
constexpr BitField kOutputPsf{15, 4, 1};
constexpr BitField kOutputFrozen{15, 3, 1};
constexpr BitField kOutputBlack{15, 2, 1};
constexpr BitField kGenlock{15, 0, 2};
constexpr BitField kInputRate{16, 0, 4};
constexpr BitField kOutputWide{17, 7, 1};
constexpr BitField kOutputFormat{17, 4, 3};
constexpr BitField kOutputRate{17, 0, 4};
constexpr BitField kRemoteAllowed{18, 7, 1};
constexpr BitField kHdmiOk{18, 6, 1};
constexpr BitField kHdmiProtocol{18, 4, 2};
constexpr BitField kHdmiColorSpace{18, 2, 2};
constexpr BitField kHdmiColorRange{18, 0, 2};
constexpr BitField kLamp{19, 6, 2};
constexpr BitField kHdmiAudio{19, 4, 2};
constexpr BitField kAnalogPair{19, 0, 3};
constexpr BitField kInputPsf{22, 7, 1};

// Both lock bits must be set; with 0, 1 or 2 the input reads "No Video" whatever the other fields
// hold.
constexpr unsigned kLocked = 3;
constexpr unsigned kStandardHD = 0;
constexpr unsigned kStandardSD = 1;
// The field's remaining value, 3, matches no standard and also ends as "No Video".
constexpr unsigned kStandard3G = 2;
constexpr unsigned kSd525Lines = 2;
// From here to kAudio8Channels only the codes tested for have a name; other values share a default
// text: "HDMI", "RGB 8Bit", "SMPTE" or "2 Ch".
constexpr unsigned kProtocolDVI = 2;
constexpr unsigned kSpaceRGB10 = 2;
constexpr unsigned kSpaceYCbCr10 = 3;
constexpr unsigned kRangeFull = 2;
constexpr unsigned kAudio8Channels = 2;
// Frame-rate codes the 3:2 indicator compares.
constexpr unsigned kRate24 = 6;
// Both codes are also positions in kRates, so a change to the rate order must be carried through
// here, in kRefRates, in FamilyText and in QumFrameRate.
constexpr unsigned kRate23_98 = 7;

// The macro only marks the text for the translation files; TrStatus looks the translation up when
// a label is built.
const char* const kNoVideo = QT_TRANSLATE_NOOP("MainWindow", "No Video");
const char* const kUnknownPart = "?";

// Frame rates by code, whole and fractional; codes 0 and 9 to 15 name no rate.
const char* const kRates[] = {nullptr, "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};

// An HD input format: lines, scan, rate with the fractional flag set and clear.
struct HdFormat {
    const char* lines;
    const char* scan;
    // 25 and 50 have no fractional form, so their rows repeat the same text in both columns and
    // the flag changes nothing.
    const char* fractional;
    const char* whole;
};
// The format code is the row index, so rows must not be sorted or merged, even equal ones such as
// 0 and 2. The fifteen rows serve codes 0 to 14; code 15 finds none.
const HdFormat kHdFormats[] = {
    {"1080", "i", "29.97", "30"}, {"1080", "i", "25", "25"},    {"1080", "i", "29.97", "30"},
    {"1080", "i", "25", "25"},    {"1080", "p", "29.97", "30"}, {"1080", "p", "25", "25"},
    {"1080", "p", "23.98", "24"}, {"720", "p", "59.94", "60"},  {"1080", "PsF", "23.98", "24"},
    {"720", "p", "50", "50"},     {"720", "p", "30", "30"},     {"720", "p", "25", "25"},
    {"720", "p", "24", "24"},     {"1080", "p", "59.94", "60"}, {"1080", "i", "50", "50"},
};
// 3G input formats by code, from code 13 on.
const HdFormat k3gFormats[] = {{"1080", "p", "59.94", "60"}, {"1080", "p", "50", "50"}};
constexpr unsigned kFirst3gCode = 13;

// The nullptr of code 0 and the fallback for codes 5 to 7 both end as "?" in QumRefInFormat.
const char* const kRefLineTexts[] = {nullptr, "525", "625", "720", "1080"};
// Reference rate by code: progressive, then interlaced (or PsF).
struct RefRate {
    const char* progressive;
    const char* other;
};
// Indexed by the same codes as kRates. 60, 59.94 and 50 read "p" in both columns, so the
// progressive bit matters only for codes 3 to 7.
const RefRate kRefRates[] = {
    {nullptr, nullptr}, {"p60", "p60"},         {"p59.94", "p59.94"},
    {"p30", "i30"},     {"p29.97", "i29.97"},   {"p25", "i25"},
    {"p24", "psf24"},   {"p23.98", "psf23.98"}, {"p50", "p50"},
};

// This table and the three after it follow the values of the CQumBlock mode enums, not the menu
// order: code 0 is "Reference", though item 0 of the genlock menu is Auto.
const char* const kGenlockTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Reference"), QT_TRANSLATE_NOOP("MainWindow", "Input"),
    QT_TRANSLATE_NOOP("MainWindow", "Free Run"), QT_TRANSLATE_NOOP("MainWindow", "?Auto?")};
const char* const kUpconvertTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Full Screen"), QT_TRANSLATE_NOOP("MainWindow", "4x3 Pillar"),
    QT_TRANSLATE_NOOP("MainWindow", "14x9 Pillar"), QT_TRANSLATE_NOOP("MainWindow", "LB To Full"),
    QT_TRANSLATE_NOOP("MainWindow", "Wide Zoom")};
const char* const kDownconvertTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Letterbox"), QT_TRANSLATE_NOOP("MainWindow", "Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "Anamorphic"), QT_TRANSLATE_NOOP("MainWindow", "14x9"),
    QT_TRANSLATE_NOOP("MainWindow", "Auto AFD")};
const char* const kAspectTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Letterbox"), QT_TRANSLATE_NOOP("MainWindow", "H Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "Pillarbox"), QT_TRANSLATE_NOOP("MainWindow", "V Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "14x9"),      QT_TRANSLATE_NOOP("MainWindow", "Off")};
// The loss-of-input setting; any other value reads "Black".
const char* const kLossTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "Black"),
                                  QT_TRANSLATE_NOOP("MainWindow", "Freeze"),
                                  QT_TRANSLATE_NOOP("MainWindow", "Mute")};
// The output format family by format code.
const char* const kFamilyUnknown = "??";

const char* const kLampIcons[] = {kLedOffIcon, kLedGreenIcon, kLedRedIcon, kLedAmberIcon};

// Taking the table by reference keeps its length N, which a plain pointer would lose and the range
// check needs.
template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code, const char* fallback) {
    return TrStatus(CodeEntry(table, code, fallback));
}

QString FamilyText(const RegisterImage& image) {
    switch (ReadField(image, kOutputFormat)) {
    case 0:
        return TrStatus(ReadField(image, kOutputPsf) ? "1080psf" : "1080i");
    case 1:
        return TrStatus("720p");
    case 2:
    case 3:
        return TrStatus("SD");
    case 4: {
        const unsigned rate = ReadField(image, kOutputRate);
        // Rate codes 1, 2 and 8 are 60, 59.94 and 50. Any other code counts as low, so rate 5 (25)
        // gives "1080p (low)".
        return TrStatus(rate == 1 || rate == 2 || rate == 8 ? "1080p (high)" : "1080p (low)");
    }
    default:
        return QString::fromLatin1(kFamilyUnknown);
    }
}

// True when a 24 or 23.98 input leaves at another rate: 23.98 in (7) and 29.97 out (4) gives true,
// 24 in and 24 out false. An input at any other rate gives false.
bool Needs32Pulldown(const RegisterImage& image) {
    const unsigned in = ReadField(image, kInputRate);
    const unsigned out = ReadField(image, kOutputRate);
    return (in == kRate23_98 && out != kRate23_98) || (in == kRate24 && out != kRate24);
}

} // namespace

// Works from the general to the particular: lock, then standard, then the row of the format code,
// and last the PsF and fractional flags that adjust that row's text.
QString QumSdiInFormat(const RegisterImage& image) {
    const QString noVideo = TrStatus(kNoVideo);
    if (ReadField(image, kInputLock) != kLocked)
        return noVideo;
    const unsigned code = ReadField(image, kInputFormat);
    const bool fractional = ReadField(image, kFractional) != 0;
    const HdFormat* format = nullptr;
    switch (ReadField(image, kInputStandard)) {
    case kStandardSD:
        // SD is told by its line code alone and returns here, so the format code, fractional flag
        // and PsF bit play no part.
        return ReadField(image, kSdLines) == kSd525Lines ? QStringLiteral("525i29.97")
                                                         : QStringLiteral("625i25");
    case kStandardHD:
        format = code < std::size(kHdFormats) ? &kHdFormats[code] : nullptr;
        break;
    case kStandard3G:
        // Only codes 13 and 14 have a row: 13 gives index 0, 1080p at 60 or 59.94. Testing the
        // lower bound first keeps the unsigned subtraction from wrapping.
        format = code >= kFirst3gCode && code - kFirst3gCode < std::size(k3gFormats)
                     ? &k3gFormats[code - kFirst3gCode]
                     : nullptr;
        break;
    default:
        break;
    }
    // A locked input of no known format has no video to describe, PsF or not.
    if (format == nullptr)
        return noVideo;
    // The PsF bit outranks the row's own scan: HD code 6 with the fractional flag reads
    // "1080p23.98", and "1080PsF23.98" once the bit is set.
    const char* scan = ReadField(image, kInputPsf) ? "PsF" : format->scan;
    return QStringLiteral("%1%2%3").arg(
        QLatin1String(format->lines), QLatin1String(scan),
        QLatin1String(fractional ? format->fractional : format->whole));
}

QString QumRefInFormat(const RegisterImage& image) {
    if (!ReadField(image, kRefPresent))
        return TrStatus("No Ref");
    const char* lines = CodeEntry(kRefLineTexts, ReadField(image, kRefLines), kUnknownPart);
    // Codes past the table fall back to row 0, whose two nullptrs turn into "?" below.
    const RefRate& rate = CodeEntry(kRefRates, ReadField(image, kRefRate), kRefRates[0]);
    const char* rateText = ReadField(image, kRefProgressive) ? rate.progressive : rate.other;
    return QString::fromLatin1(lines ? lines : kUnknownPart) +
           QString::fromLatin1(rateText ? rateText : kUnknownPart);
}

QString QumVidFormatString(unsigned format, unsigned rate, bool psf, bool wide) {
    // Built on each call because two names depend on the flags: psf matters only for format 0 and
    // wide only for format 4. Format 4 at rate 6 with wide set gives "2Kx1080p24".
    const char* const formats[] = {psf ? "1080psf" : "1080i", "720p", "525i", "625i",
                                   wide ? "2Kx1080p" : "1080p"};
    // The fallback serves codes beyond the table; code 0 is inside it but holds nullptr, hence the
    // second test below.
    const char* rateText = CodeEntry(kRates, rate, kUnknownPart);
    return QString::fromLatin1(CodeEntry(formats, format, kUnknownPart)) +
           QString::fromLatin1(rateText ? rateText : kUnknownPart);
}

QString QumOutputFormat(const RegisterImage& image) {
    return QumVidFormatString(ReadField(image, kOutputFormat), ReadField(image, kOutputRate),
                              ReadField(image, kOutputPsf) != 0,
                              ReadField(image, kOutputWide) != 0);
}

// Most texts come from the registers, which report what is in effect, while the model supplies the
// settings. The two meet in the last member of several labels, for instance to show that a
// reported mode was chosen by an Auto setting.
QumStatus DecodeQumStatus(const RegisterImage& image, const CQumBlock& model) {
    const bool hdmiOk = ReadField(image, kHdmiOk) != 0;
    const bool black = ReadField(image, kOutputBlack) != 0;
    const bool frozen = ReadField(image, kOutputFrozen) != 0;
    const char* const unknown = "???";

    QumStatus s;
    s.videoOutputFormat = {FamilyText(image), true, false};
    s.videoOutput32AddVisible = Needs32Pulldown(image);
    s.videoGenlockMode = {Text(kGenlockTexts, ReadField(image, kGenlock), unknown), true,
                          model.GetGenlockMode() == CQumBlock::kGenlockAuto};
    s.videoUpConvert = {Text(kUpconvertTexts, ReadField(image, kUpconvert), unknown), true, false};
    s.videoDownConvert = {Text(kDownconvertTexts, ReadField(image, kDownconvert), unknown), true,
                          false};
    s.videoAspectConvert = {Text(kAspectTexts, ReadField(image, kAspectConvert), unknown), true,
                            false};
    // Here the text is the setting itself, and the registers only tell, through the last member,
    // whether the output is black or frozen now.
    s.videoLossOfInput = {
        Text(kLossTexts, static_cast<unsigned>(model.GetLossOfInputMode()), kLossTexts[0]), false,
        black || frozen};

    const unsigned space = ReadField(image, kHdmiColorSpace);
    s.videoHdmiProtocol = {
        TrStatus(ReadField(image, kHdmiProtocol) == kProtocolDVI ? "DVI" : "HDMI"), hdmiOk,
        model.GetHdmiProtocol() == CQumBlock::kProtocolAuto};
    s.videoHdmiColorSpace = {TrStatus(space == kSpaceRGB10     ? "RGB 10Bit"
                                      : space == kSpaceYCbCr10 ? "YCbCr 10Bit"
                                                               : "RGB 8Bit"),
                             hdmiOk, model.GetHdmiColorSpace() == CQumBlock::kColorSpaceAuto};
    s.videoHdmiColorRange = {
        TrStatus(ReadField(image, kHdmiColorRange) == kRangeFull ? "FULL" : "SMPTE"), hdmiOk,
        model.GetHdmiColorRange() == CQumBlock::kRangeAuto};

    const unsigned pair = ReadField(image, kAnalogPair);
    // Pair 3 reads "Channel 7+8". The last member is true while the pair in the register differs
    // from the one set in the model.
    s.audioAnalog = {TrStatus("Channel %1+%2").arg(2 * pair + 1).arg(2 * pair + 2), true,
                     static_cast<unsigned>(model.GetAnalogAudio()) != pair};
    s.imageAudioLeftStatus = QStringLiteral("Channel %1").arg(2 * pair + 1);
    s.imageAudioRightStatus = QStringLiteral("Channel %1").arg(2 * pair + 2);
    const QString channels = ReadField(image, kHdmiAudio) == kAudio8Channels
                                 ? QStringLiteral("8 Ch")
                                 : QStringLiteral("2 Ch");
    const bool audioAuto = model.GetHDMIAudio() == CQumBlock::kHdmiAudioAuto;
    // Completes the shared stem: "8 Ch" becomes "8 Channel" here and "8 Ch Audio" in the overlay.
    s.audioSelect = {QStringLiteral("%1annel").arg(channels), hdmiOk, audioAuto};

    s.controlAllowed = ReadField(image, kRemoteAllowed) != 0;

    const QString input = QumSdiInFormat(image);
    // Both sides of the comparison went through TrStatus, so it holds in any language; comparing
    // with the untranslated kNoVideo would not.
    s.imageSdiIn1Format = {input, input != TrStatus(kNoVideo), true};
    s.imageRefInFormat = {QumRefInFormat(image), true, true};
    const QString output = QumOutputFormat(image);
    s.imageSdiOutFormat = {output, true, true};
    s.imageHdmiOutFormat = {output, hdmiOk, true};
    // The overlay copies the HDMI tab's labels, so these lines must stay after the ones that fill
    // them.
    s.imageHdmiOutProtocol = s.videoHdmiProtocol;
    s.imageHdmiOutColorSpace = s.videoHdmiColorSpace;
    s.imageHdmiOutColorRange = s.videoHdmiColorRange;
    s.imageHdmiOutColorRangeVisible = space != kSpaceYCbCr10;
    s.imageHdmiOutAudioChannels = {QStringLiteral("%1 Audio").arg(channels), hdmiOk, audioAuto};

    // The lamp field is two bits wide and the table has four icons, so the index needs no range
    // check.
    s.ledIcon = QLatin1String(kLampIcons[ReadField(image, kLamp)]);
    // Black takes precedence when both bits are set.
    s.imageVidOutStatus = black    ? QStringLiteral("BLACK")
                          : frozen ? QStringLiteral("FREEZE")
                                   : QString();
    return s;
}

double QumFrameRate(unsigned code) {
    // Code 0 holds 29.97 instead of a zero, because MemorySide divides by the result.
    static const double kRatesPerSecond[] = {29.97, 60, 59.94, 30, 29.97, 25, 24, 23.976, 50};
    return CodeEntry(kRatesPerSecond, code, kRatesPerSecond[0]);
}

namespace {

// At 16 bytes per cycle this clock allows about 1270.3 MB/s, the peak figure reached when every
// request carries data.
constexpr double kMemoryClock = 83250000.0; // cycles per second
constexpr double kBytesPerCycle = 16.0;     // one 128-bit word
// The "MB" of these figures is 2^20 bytes.
constexpr double kMegabyte = 1048576.0;

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// One side's figures at frame rate f from its data cycles and its requests without data.
QumMemorySide MemorySide(double f, unsigned data, unsigned idle, double& used, double& capacity) {
    // Memory cycles in one frame: 3330000 at 25 frames per second. The counts are taken as one
    // frame's worth.
    const double total = kMemoryClock / f;
    // Added in 64 bits, since the sum of two large unsigned counters could wrap.
    const unsigned long long requests = static_cast<unsigned long long>(data) + idle;
    // Both results go back to the caller as unrounded numbers, for the totals. 1000000 data and
    // 250000 idle cycles at 25 frames per second give 381.5 MB/s used and 37.5% capacity.
    used = data * kBytesPerCycle * f / kMegabyte;
    capacity = requests / total * 100.0;

    QumMemorySide side;
    side.totalCycles = Fixed(total, 0);
    side.reqCycles = QString::number(requests);
    side.dataCycles = QString::number(data);
    if (requests == 0) {
        // Nothing was asked of the memory: no rate to give.
        side.efficiency = QStringLiteral("-");
        side.peakBandwidth = QStringLiteral("-");
    } else {
        side.efficiency = QStringLiteral("%1%").arg(Fixed(double(data) / requests * 100.0, 1));
        // Divides the data by the time the requests alone took, not by the whole frame: the same
        // counts give 80.0% efficiency and a peak of 1016.2 MB/s.
        const double peak = kBytesPerCycle * data / (requests / kMemoryClock) / kMegabyte;
        side.peakBandwidth = QStringLiteral("%1 MB/s").arg(Fixed(peak, 1));
    }
    side.usedBandwidth = QStringLiteral("%1 MB/s").arg(Fixed(used, 1));
    side.capacity = QStringLiteral("%1%").arg(Fixed(capacity, 1));
    return side;
}

} // namespace

// The two sides may run at different frame rates when the converter changes the rate, so each is
// worked out per second with its own rate before they are added.
QumMemoryFigures DecodeQumMemoryFigures(const RegisterImage& image, const QumMemoryCounts& counts) {
    double usedWrite = 0, capacityWrite = 0, usedRead = 0, capacityRead = 0;
    QumMemoryFigures m;
    m.write = MemorySide(QumFrameRate(ReadField(image, kInputRate)), counts[0], counts[1],
                         usedWrite, capacityWrite);
    m.read = MemorySide(QumFrameRate(ReadField(image, kOutputRate)), counts[2], counts[3], usedRead,
                        capacityRead);
    // Adds the unrounded values, so the total can differ in its last digit from the sum of the two
    // printed figures.
    m.totalBandwidth = QStringLiteral("%1 MB/s").arg(Fixed(usedWrite + usedRead, 1));
    m.totalCapacity = QStringLiteral("%1%").arg(Fixed(capacityWrite + capacityRead, 1));
    // Both parts print as plain decimal numbers: 2 and 10 give "2.10".
    m.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return m;
}
