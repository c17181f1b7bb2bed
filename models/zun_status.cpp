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
constexpr RoiSignalLayout kZunSignals{42, 43,    53,
                                      54, "DVI", QT_TRANSLATE_NOOP("MainWindow", "DVI Connected")};

} // namespace

QString ZunInputProtocolString(const RegisterImage& image) {
    return RoiSignalInputText(image, kZunSignals);
}

QString ZunSdiOutAudioText(int audioMenuIndex) {
    return RoiSdiOutAudioText(audioMenuIndex);
}

ZunStatus DecodeZunStatus(const RegisterImage& image) {
    ZunStatus s;
    DecodeRoiSignal(image, kZunSignals, s, s.imageDviInAudio, s.imageDviOutEnabled);
    return s;
}
