// ZUN status display: register layout and the code-to-text tables of its labels.
#include "zun_status.h"

#include <cmath>

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   20      - - - - -  genlock[2]  -           the genlock source written to the module
//   42      present  standard[3]  rate[4]      reference input
//   43      connected  - - - - - - -           input
//   53      2ch  dvi  lock[2]  noDviOut  - - -  input audio 2 channels (else 8), input is DVI
//                                              (else HDMI), lock state, DVI output missing
//   54..56  the input frame period in 27 MHz cycles, 54 least significant
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kGenlockSelect{20, 1, 2};
constexpr BitField kRefPresent{42, 7, 1};
constexpr BitField kRefStandard{42, 4, 3};
constexpr BitField kRefRate{42, 0, 4};
constexpr BitField kInputConnected{43, 7, 1};
constexpr BitField kDviOutMissing{53, 3, 1};
constexpr BitField kLockState{53, 4, 2};
constexpr BitField kInputDvi{53, 6, 1};
constexpr BitField kAudio2Ch{53, 7, 1};
constexpr BitField kPeriod0{54, 0, 8};
constexpr BitField kPeriod1{55, 0, 8, 8};
constexpr BitField kPeriod2{56, 0, 8, 16};

constexpr double kClockHz = 27000000.0;

constexpr unsigned kGenlockHdmi = 1;
constexpr unsigned kGenlockRefIn = 2;
constexpr int kLocking = 0;
constexpr int kLockedHdmi = 1;
constexpr int kLockedRef = 2;

// Standard codes 5 to 7 read as 1080i; rate codes 0 and 9 to 15 as 60. Rates are not
// translated.
const char* const kRefStandards[] = {
    QT_TRANSLATE_NOOP("MainWindow", "1080i"), QT_TRANSLATE_NOOP("MainWindow", "720p"),
    QT_TRANSLATE_NOOP("MainWindow", "525i"),  QT_TRANSLATE_NOOP("MainWindow", "625i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080p"), QT_TRANSLATE_NOOP("MainWindow", "1080i"),
    QT_TRANSLATE_NOOP("MainWindow", "1080i"), QT_TRANSLATE_NOOP("MainWindow", "1080i")};
const char* const kRefRates[] = {"60", "60", "59.94", "30", "29.97", "25", "24", "23.98",
                                 "50", "60", "60",    "60", "60",    "60", "60", "60"};

// By lock state: the text beside the genlock menu and the one on the picture.
struct LockTexts {
    const char* menu;
    const char* picture;
};
const LockTexts kLockTexts[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Locking"), QT_TRANSLATE_NOOP("MainWindow", "Locking")},
    {QT_TRANSLATE_NOOP("MainWindow", "HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Lock HDMI")},
    {QT_TRANSLATE_NOOP("MainWindow", "RefIn"), QT_TRANSLATE_NOOP("MainWindow", "Lock RefIn")},
    {QT_TRANSLATE_NOOP("MainWindow", "Free Run"), QT_TRANSLATE_NOOP("MainWindow", "Free Run")}};

// By audio input menu index; any other index reads as HDMI.
const char* const kSdiAudioTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Aud: HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Aud: Analog"),
    QT_TRANSLATE_NOOP("MainWindow", "Analog+HDMI"), QT_TRANSLATE_NOOP("MainWindow", "Aud: None")};

} // namespace

QString ZunInputProtocolString(const RegisterImage& image) {
    const unsigned count =
        ReadField(image, kPeriod0) | ReadField(image, kPeriod1) | ReadField(image, kPeriod2);
    const bool dvi = ReadField(image, kInputDvi) != 0;
    QString rate = QStringLiteral("--");
    if (count != 0) {
        // The frame rate in hundredths of a hertz.
        const double r = kClockHz / count * 100.0;
        const long h = static_cast<long>(r);
        if (dvi || h % 100 == 0)
            rate = QString::number(static_cast<int>(r / 100 + 0.5));
        else
            rate = QString::asprintf("%3.2f", r / 100);
    }
    return QStringLiteral("%1 %2Hz").arg(dvi ? QStringLiteral("DVI") : QStringLiteral("HDMI"),
                                         rate);
}

QString RefInFormatText(unsigned standard, unsigned rate, bool present) {
    if (!present)
        return TrStatus("No Ref");
    return QStringLiteral("%1%2").arg(
        TrStatus(CodeEntry(kRefStandards, standard, kRefStandards[0])),
        QLatin1String(CodeEntry(kRefRates, rate, kRefRates[0])));
}

bool GenlockLockMissing(unsigned selection, int lockState) {
    return (selection == kGenlockHdmi && lockState != kLockedHdmi) ||
           (selection == kGenlockRefIn && lockState != kLockedRef) || lockState == kLocking;
}

QString ZunRefInFormat(const RegisterImage& image, bool present) {
    return RefInFormatText(ReadField(image, kRefStandard), ReadField(image, kRefRate), present);
}

int ZunLockState(const RegisterImage& image) {
    return static_cast<int>(ReadField(image, kLockState));
}

QString ZunSdiOutAudioText(int audioMenuIndex) {
    const unsigned code = audioMenuIndex < 0 ? 0u : unsigned(audioMenuIndex);
    return TrStatus(CodeEntry(kSdiAudioTexts, code, kSdiAudioTexts[0]));
}

ZunStatus DecodeZunStatus(const RegisterImage& image) {
    ZunStatus s;
    s.inputConnected = ReadField(image, kInputConnected) != 0;
    s.inputText = ZunInputProtocolString(image);
    const char* audio = ReadField(image, kInputDvi)   ? "No audio"
                        : ReadField(image, kAudio2Ch) ? "Audio 2Ch"
                                                      : "Audio 8Ch";
    s.imageDviInAudio = {TrStatus(audio), s.inputConnected, true};

    const bool dviOut = ReadField(image, kDviOutMissing) == 0;
    s.imageDviOutEnabled = {TrStatus(dviOut ? "DVI Connected" : "Disconnected"), dviOut, true};
    const bool present = ReadField(image, kRefPresent) != 0;
    s.imageGenlockFormat = {ZunRefInFormat(image, present), present, true};

    const unsigned sel = ReadField(image, kGenlockSelect);
    s.lockState = ZunLockState(image);
    const bool mismatch = GenlockLockMissing(sel, s.lockState);
    // A mismatch is a fault; otherwise coloured only where the converter chose the source.
    const bool ok = !mismatch;
    const bool automatic = mismatch || sel == 0;
    s.outGenlockStatus = {TrStatus(kLockTexts[s.lockState].menu), ok, automatic};
    s.imageSdiOutGenLock = {TrStatus(kLockTexts[s.lockState].picture), ok, automatic};
    s.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}
