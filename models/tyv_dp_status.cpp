// TYV-DP status display: register layout and the code-to-text tables of its labels.
#include "tyv_dp_status.h"

#include "roi_status.h"

#include <QRegularExpression>

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   20      - - - - -  genlock[2]  -          the genlock source written to the module
//   36..38  the stored format's frame period in 27 MHz cycles, 36 least significant
//   57      present  standard[3]  rate[4]     reference input
//   58      connected  - - - - - - -          DisplayPort input
//   68      2ch  whole  lock[2]  noDpOut  - - -   input audio 2 channels (else 8), rate shown
//                                                 whole, lock state, loop-through missing
//   69..71  the input frame period in 27 MHz cycles, 69 least significant
//   74      tooHigh  audio  sync  - - - - -   input rate too high, input audio, sync mode
//   75..87  the DisplayPort receiver (Debug tab)
constexpr unsigned char kReference = 57;
constexpr BitField kInputConnected{58, 7, 1};
constexpr BitField kDpOutMissing{68, 3, 1};
constexpr BitField kLockState{68, 4, 2};
constexpr BitField kWholeRate{68, 6, 1};
constexpr BitField kAudio2Ch{68, 7, 1};
constexpr BitField kSyncMode{74, 5, 1};
constexpr BitField kAudioPresent{74, 6, 1};
constexpr BitField kClockTooHigh{74, 7, 1};
constexpr int kPeriodInput = 69;
constexpr int kPeriodStored = 36;

constexpr unsigned kGenlockRefIn = 2;
constexpr int kLockedRef = 2;

// The frame period of three registers from first, least significant first.
unsigned Period(const RegisterImage& image, int first) {
    return image[first] | (image[first + 1] << 8) | (image[first + 2] << 16);
}

// By lock state: the text beside the genlock menu and the one on the picture.
struct LockTexts {
    const char* menu;
    const char* picture;
};
const LockTexts kLockTexts[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Locking"), QT_TRANSLATE_NOOP("MainWindow", "Locking")},
    {QT_TRANSLATE_NOOP("MainWindow", "Locking"), QT_TRANSLATE_NOOP("MainWindow", "Locking")},
    {QT_TRANSLATE_NOOP("MainWindow", "RefIn"), QT_TRANSLATE_NOOP("MainWindow", "Lock RefIn")},
    {QT_TRANSLATE_NOOP("MainWindow", "Free Run"), QT_TRANSLATE_NOOP("MainWindow", "Free Run")}};

// By "Embed into SDI" menu index; any other index reads as none.
const char* const kSdiAudioTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Aud: None"), QT_TRANSLATE_NOOP("MainWindow", "Aud: DP"),
    QT_TRANSLATE_NOOP("MainWindow", "Aud: Analog"), QT_TRANSLATE_NOOP("MainWindow", "Analog+DP")};

// The receiver read-out: one row per register or register pair.
enum class DebugForm { kBinary, kWord, kLaneCount, kLinkRate };
struct DebugRow {
    const char* label;
    int reg;
    DebugForm form;
};
const DebugRow kDebugRows[] = {
    {"(0x%1) MSA Misc0", 75, DebugForm::kBinary},
    {"(0x%1) MSA Misc1", 76, DebugForm::kBinary},
    {"(0x%1,0x%2) MSA VHEIGHT", 77, DebugForm::kWord},
    {"(0x%1,0x%2) MSA HWIDTH", 79, DebugForm::kWord},
    {"(0x%1) MSA VBID", 81, DebugForm::kBinary},
    {"(0x%1) AUDIO 0", 82, DebugForm::kBinary},
    {"(0x%1) AUDIO 1", 83, DebugForm::kBinary},
    {"(0x%1) AUDIO 2", 84, DebugForm::kBinary},
    {"(0x%1) AUDIO 3", 85, DebugForm::kBinary},
    {"(0x%1) AUDIO 4", 86, DebugForm::kBinary},
    {"(0x%1) LANE COUNT[6:2]", 87, DebugForm::kLaneCount},
    {"(0x%1) RATE[1:0]", 87, DebugForm::kLinkRate},
};
// Link rate codes 0 to 3.
const char* const kLinkRates[] = {"1.62 GHz", "2.70 GHz", "5.40 GHz", "5.40 GHz"};
constexpr int kDebugLabelWidth = 30;
constexpr int kDebugValueWidth = 10;

QString Decimal(int value) {
    return QStringLiteral("%1 (10)").arg(value);
}

} // namespace

QString TyvDpInputProtocolString(const RegisterImage& image) {
    return RoiInputProtocolString(QStringLiteral("DP"), Period(image, kPeriodInput),
                                  ReadField(image, kWholeRate) != 0);
}

int TyvDpInputHz(const RegisterImage& image) {
    return RoiInputHz(Period(image, kPeriodInput));
}

int TyvDpConfigInputHz(const RegisterImage& image) {
    return RoiInputHz(Period(image, kPeriodStored));
}

QString TyvDpRefInFormat(const RegisterImage& image, bool present) {
    return RoiRefFormatAt(image, kReference, present);
}

QString TyvDpSdiOutAudioText(int embedMenuIndex) {
    const unsigned code = embedMenuIndex < 0 ? 0u : unsigned(embedMenuIndex);
    return TrStatus(CodeEntry(kSdiAudioTexts, code, kSdiAudioTexts[0]));
}

QString TyvDpDebugRegisters(const RegisterImage& image) {
    QString text = QStringLiteral("- - - DP RX Debug - - -\n");
    for (const DebugRow& row : kDebugRows) {
        const int byte = image[row.reg];
        QString label = QString::fromLatin1(row.label).arg(row.reg, 0, 16);
        QString value;
        switch (row.form) {
        case DebugForm::kBinary:
            value = QStringLiteral("%1").arg(byte, 8, 2, QLatin1Char('0'));
            break;
        case DebugForm::kWord:
            label = label.arg(row.reg + 1, 0, 16);
            value = Decimal(byte + 256 * image[row.reg + 1]);
            break;
        case DebugForm::kLaneCount:
            value = Decimal((byte >> 2) & 0x1F);
            break;
        case DebugForm::kLinkRate:
            value = QLatin1String(kLinkRates[byte & 3]);
            break;
        }
        text += QStringLiteral("%1%2\n").arg(label.leftJustified(kDebugLabelWidth),
                                             value.leftJustified(kDebugValueWidth));
    }
    return text;
}

QString TyvDpEdidName(const QByteArray& bytes) {
    const int end = bytes.indexOf('\0');
    QString name = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    name.remove(QRegularExpression(QStringLiteral("[^ -~]")));
    return name.simplified();
}

TyvDpStatus DecodeTyvDpStatus(const RegisterImage& image) {
    TyvDpStatus s;
    s.inputConnected = ReadField(image, kInputConnected) != 0;
    s.syncMode = ReadField(image, kSyncMode) != 0;
    s.clockTooHigh = ReadField(image, kClockTooHigh) != 0;
    s.inputText = TyvDpInputProtocolString(image);
    const char* audio = !ReadField(image, kAudioPresent) ? "No audio"
                        : ReadField(image, kAudio2Ch)    ? "Audio 2Ch"
                                                         : "Audio 8Ch";
    s.imageDviInAudio = {TrStatus(audio), s.inputConnected, true};

    const bool dpOut = ReadField(image, kDpOutMissing) == 0;
    s.imageDviOutEnabled = {TrStatus(dpOut ? "DP Connected" : "Disconnected"), dpOut, true};
    const bool present = RoiRefPresentAt(image, kReference);
    s.imageGenlockFormat = {TyvDpRefInFormat(image, present), present, true};

    const unsigned sel = RoiGenlockSelect(image);
    s.lockState = static_cast<int>(ReadField(image, kLockState));
    // Dark red where the converter is not where the menu asks it to be; black otherwise.
    const bool fault = sel == kGenlockRefIn ? s.lockState != kLockedRef : s.lockState == 0;
    s.outGenlockStatus = {TrStatus(kLockTexts[s.lockState].menu), !fault, fault};
    s.imageSdiOutGenLock = {TrStatus(kLockTexts[s.lockState].picture), !fault, fault};
    s.fpgaVersion = RoiFpgaVersion(image);
    return s;
}
