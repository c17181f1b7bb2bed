// TYV-HDMI status display: register layout and the texts of its labels.
#include "tyv_hdmi_status.h"

#include "roi_status.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   20      - - - - -  genlock[2]  -           the genlock source in force
//   36..38  the stored input frame length in 27 MHz cycles, 36 least significant
//   57      present  standard[3]  rate[4]      reference input
//   58      connected  - - - - - - -           input
//   68      2ch  noAudio  lock[2]  noHdmiOut  - - -   input audio 2 channels (else 8), no
//                                              input audio (on the TYV-DVI: a DVI input, else
//                                              HDMI), lock state, HDMI output missing
//   69..71  the live input frame length in 27 MHz cycles, 69 least significant
//   74      tooFast  -  sync  - - - - -        input exceeds the maximum rate, sync mode
constexpr BitField kStored0{36, 0, 8};
constexpr BitField kStored1{37, 0, 8, 8};
constexpr BitField kStored2{38, 0, 8, 16};
constexpr BitField kSyncMode{74, 5, 1};
constexpr BitField kExceedsRate{74, 7, 1};
// The lock state's bits within register 68 read on its own.
constexpr BitField kLockStateByte{0, 4, 2};

constexpr unsigned char kLowNibble = 0x0F;
constexpr int kHighNibbleShift = 4;

// What a converter of the family reads differently: register 68 bit 6 names the TYV-DVI's
// input kind, and its output label reads "DVI Connected".
constexpr RoiSignalLayout kHdmiSignals{
    57, 58, 68, 69, nullptr, QT_TRANSLATE_NOOP("MainWindow", "HDMI Connected")};
constexpr RoiSignalLayout kDviSignals{57, 58,    68,
                                      69, "DVI", QT_TRANSLATE_NOOP("MainWindow", "DVI Connected")};

TyvHdmiStatus Decode(const RegisterImage& image, const RoiSignalLayout& layout) {
    TyvHdmiStatus s;
    DecodeRoiSignal(image, layout, s, s.imageHdmiInAudio, s.imageHdmiOutEnabled);
    s.exceedsRate = ReadField(image, kExceedsRate) != 0;
    s.syncMode = ReadField(image, kSyncMode) != 0;
    return s;
}

} // namespace

QString GetInputProtocolStringTyvHdmi(const RegisterImage& image) {
    return RoiSignalInputText(image, kHdmiSignals);
}

QString GetInputProtocolStringTyvDvi(const RegisterImage& image) {
    return RoiSignalInputText(image, kDviSignals);
}

int GetInputHzTyvHdmi(const RegisterImage& image) {
    return RoiInputHz(RoiSignalFrameLength(image, kHdmiSignals));
}

int GetConfigInputHzTyvHdmi(const RegisterImage& image) {
    return RoiInputHz(ReadField(image, kStored0) | ReadField(image, kStored1) |
                      ReadField(image, kStored2));
}

QSize TyvHdmiInputSize(unsigned char widthHigh, unsigned char widthLow, unsigned char heightLow,
                       unsigned char heightHigh) {
    return QSize(widthLow + (widthHigh & kLowNibble) * 256,
                 heightLow + (heightHigh >> kHighNibbleShift) * 256);
}

int TyvHdmiLockState(unsigned char signalRegister) {
    return static_cast<int>(GetBits(&signalRegister, kLockStateByte));
}

TyvHdmiStatus DecodeTyvHdmiStatus(const RegisterImage& image) {
    return Decode(image, kHdmiSignals);
}

TyvHdmiStatus DecodeTyvDviStatus(const RegisterImage& image) {
    return Decode(image, kDviSignals);
}
