// ZUN status display: register layout and the code-to-text tables of its labels.
#include "zun_status.h"

#include "video_format_names.h"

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
constexpr int kRefFormat = 42;
constexpr BitField kInputConnected{43, 7, 1};
constexpr BitField kDviOutMissing{53, 3, 1};
constexpr BitField kLockState{53, 4, 2};
constexpr BitField kInputDvi{53, 6, 1};
constexpr BitField kAudio2Ch{53, 7, 1};
constexpr BitField kPeriod0{54, 0, 8};
constexpr BitField kPeriod1{55, 0, 8, 8};
constexpr BitField kPeriod2{56, 0, 8, 16};

constexpr unsigned kGenlockHdmi = 1;
constexpr unsigned kGenlockRefIn = 2;
constexpr int kLocking = 0;
constexpr int kLockedHdmi = 1;
constexpr int kLockedRef = 2;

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
    return QStringLiteral("%1 %2Hz").arg(dvi ? QStringLiteral("DVI") : QStringLiteral("HDMI"),
                                         FramePeriodRateText(count, dvi));
}

QString ZunRefInFormat(const RegisterImage& image, bool present) {
    if (!present)
        return TrStatus("No Ref");
    return ReferenceFormatText(image[kRefFormat]);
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
    const bool mismatch = (sel == kGenlockHdmi && s.lockState != kLockedHdmi) ||
                          (sel == kGenlockRefIn && s.lockState != kLockedRef) ||
                          s.lockState == kLocking;
    // A mismatch is a fault; otherwise coloured only where the converter chose the source.
    const bool ok = !mismatch;
    const bool automatic = mismatch || sel == 0;
    s.outGenlockStatus = {TrStatus(kLockTexts[s.lockState].menu), ok, automatic};
    s.imageSdiOutGenLock = {TrStatus(kLockTexts[s.lockState].picture), ok, automatic};
    s.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}
