// ZUN status display: register layout and the code-to-text tables of its labels.
#include "zun_status.h"

#include "roi_status.h"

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

} // namespace

QString ZunInputProtocolString(const RegisterImage& image) {
    const unsigned count =
        ReadField(image, kPeriod0) | ReadField(image, kPeriod1) | ReadField(image, kPeriod2);
    const bool dvi = ReadField(image, kInputDvi) != 0;
    return RoiInputProtocolString(dvi ? QStringLiteral("DVI") : QStringLiteral("HDMI"), count, dvi);
}

QString ZunRefInFormat(const RegisterImage& image, bool present) {
    return RoiRefInFormat(ReadField(image, kRefStandard), ReadField(image, kRefRate), present);
}

int ZunLockState(const RegisterImage& image) {
    return static_cast<int>(ReadField(image, kLockState));
}

QString ZunSdiOutAudioText(int audioMenuIndex) {
    return RoiSdiOutAudioText(audioMenuIndex);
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

    s.lockState = ZunLockState(image);
    const RoiGenlockTexts genlock =
        RoiGenlockStatus(ReadField(image, kGenlockSelect), unsigned(s.lockState));
    s.outGenlockStatus = genlock.menu;
    s.imageSdiOutGenLock = genlock.picture;
    s.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}
