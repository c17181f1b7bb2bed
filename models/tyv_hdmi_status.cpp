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
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kGenlockSelect{20, 1, 2};
constexpr BitField kStored0{36, 0, 8};
constexpr BitField kStored1{37, 0, 8, 8};
constexpr BitField kStored2{38, 0, 8, 16};
constexpr BitField kRefPresent{57, 7, 1};
constexpr BitField kRefStandard{57, 4, 3};
constexpr BitField kRefRate{57, 0, 4};
constexpr BitField kInputConnected{58, 7, 1};
constexpr BitField kHdmiOutMissing{68, 3, 1};
constexpr BitField kLockState{68, 4, 2};
constexpr BitField kNoAudio{68, 6, 1};
constexpr BitField kAudio2Ch{68, 7, 1};
constexpr BitField kLive0{69, 0, 8};
constexpr BitField kLive1{70, 0, 8, 8};
constexpr BitField kLive2{71, 0, 8, 16};
constexpr BitField kSyncMode{74, 5, 1};
constexpr BitField kExceedsRate{74, 7, 1};
// The lock state's bits within register 68 read on its own.
constexpr BitField kLockStateByte{0, 4, 2};

constexpr unsigned char kLowNibble = 0x0F;
constexpr int kHighNibbleShift = 4;

unsigned LiveCount(const RegisterImage& image) {
    return ReadField(image, kLive0) | ReadField(image, kLive1) | ReadField(image, kLive2);
}

// What a converter of the family reads differently.
struct StatusRow {
    const char* dviKind;      // the input kind while register 68 bit 6 is set; null: "HDMI"
    const char* outConnected; // the output label while a sink is connected
};
constexpr StatusRow kHdmiRow{nullptr, QT_TRANSLATE_NOOP("MainWindow", "HDMI Connected")};
constexpr StatusRow kDviRow{"DVI", QT_TRANSLATE_NOOP("MainWindow", "DVI Connected")};

QString InputProtocolString(const RegisterImage& image, const StatusRow& row) {
    const bool bit6 = ReadField(image, kNoAudio) != 0;
    const QString kind = QString::fromLatin1(bit6 && row.dviKind ? row.dviKind : "HDMI");
    return RoiInputProtocolString(kind, LiveCount(image), bit6);
}

TyvHdmiStatus Decode(const RegisterImage& image, const StatusRow& row) {
    TyvHdmiStatus s;
    s.inputConnected = ReadField(image, kInputConnected) != 0;
    s.exceedsRate = ReadField(image, kExceedsRate) != 0;
    s.syncMode = ReadField(image, kSyncMode) != 0;
    s.inputText = InputProtocolString(image, row);
    const char* audio = ReadField(image, kNoAudio)    ? "No audio"
                        : ReadField(image, kAudio2Ch) ? "Audio 2Ch"
                                                      : "Audio 8Ch";
    s.imageHdmiInAudio = {TrStatus(audio), s.inputConnected, true};

    const bool hdmiOut = ReadField(image, kHdmiOutMissing) == 0;
    s.imageHdmiOutEnabled = {TrStatus(hdmiOut ? row.outConnected : "Disconnected"), hdmiOut, true};
    s.refPresent = ReadField(image, kRefPresent) != 0;
    s.imageGenlockFormat = {GetRefInFormatTyvHdmi(image, s.refPresent), s.refPresent, true};

    s.lockState = static_cast<int>(ReadField(image, kLockState));
    const RoiGenlockTexts genlock =
        RoiGenlockStatus(ReadField(image, kGenlockSelect), unsigned(s.lockState));
    s.outGenlockStatus = genlock.menu;
    s.imageSdiOutGenLock = genlock.picture;
    s.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}

} // namespace

QString GetInputProtocolStringTyvHdmi(const RegisterImage& image) {
    return InputProtocolString(image, kHdmiRow);
}

QString GetInputProtocolStringTyvDvi(const RegisterImage& image) {
    return InputProtocolString(image, kDviRow);
}

int GetInputHzTyvHdmi(const RegisterImage& image) {
    return RoiInputHz(LiveCount(image));
}

int GetConfigInputHzTyvHdmi(const RegisterImage& image) {
    return RoiInputHz(ReadField(image, kStored0) | ReadField(image, kStored1) |
                      ReadField(image, kStored2));
}

QString GetRefInFormatTyvHdmi(const RegisterImage& image, bool present) {
    return RoiRefInFormat(ReadField(image, kRefStandard), ReadField(image, kRefRate), present);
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
    return Decode(image, kHdmiRow);
}

TyvHdmiStatus DecodeTyvDviStatus(const RegisterImage& image) {
    return Decode(image, kDviRow);
}
