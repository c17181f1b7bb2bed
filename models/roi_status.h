// Status texts the region converters' panels share: the input rate, the reference format, the
// genlock state and the SDI audio source, from the codes their status registers hold.
#pragma once

#include "status_text.h"

// The input frame rate in hundredths of a hertz for a frame length in 27 MHz clock periods
// (truncated); 0 for a length of 0, which measures no rate.
int RoiInputHz(unsigned count);
// The input text "<kind> <rate>Hz" for a frame length in 27 MHz clock periods: the rate in
// whole hertz when whole is set or it is a whole number of hundredths ("HDMI 60Hz"), else
// with two decimals ("HDMI 59.94Hz"); a length of 0 has no rate ("HDMI --Hz").
QString RoiInputProtocolString(const QString& kind, unsigned count, bool whole);
// The reference format of a standard code (bits 6-4) and rate code (bits 3-0) ("720p59.94"),
// or "No Ref" when present is false.
QString RoiRefInFormat(unsigned standard, unsigned rate, bool present);
// The reference format of a status register (present[7] standard[6:4] rate[3:0]), or "No Ref"
// when present is false; whether the register says a reference is present.
QString RoiRefFormatAt(const RegisterImage& image, unsigned char reg, bool present);
bool RoiRefPresentAt(const RegisterImage& image, unsigned char reg);
// The input the lock texts name: the HDMI input ("HDMI", "Lock HDMI") or the SDI input of the
// TYV-SDI ("SDI", "Lock SDI").
enum class RoiLockInput { kHdmi, kSdi };
// The two genlock labels of a lock state (0 locking, 1 locked to the input, 2 locked to the
// reference, 3 free running) under the genlock source chosen (0 Auto, 1 the input, 2 Ref In,
// 3 Free Run): a state the choice does not explain is a fault; otherwise coloured only where
// the converter chose the source.
struct RoiGenlockTexts {
    StatusText menu;    // beside the genlock menu
    StatusText picture; // on the picture
};
RoiGenlockTexts RoiGenlockStatus(unsigned select, unsigned lockState,
                                 RoiLockInput input = RoiLockInput::kHdmi);
// The genlock source in force (register 20 bits 2-1).
unsigned RoiGenlockSelect(const RegisterImage& image);
// The FPGA version of registers 1 and 2 ("1.2"), for the Debug tab.
QString RoiFpgaVersion(const RegisterImage& image);
// The SDI audio source label for an index of the audio input menu ("Aud: HDMI" for any index
// outside it).
QString RoiSdiOutAudioText(int audioMenuIndex);

// What the ZUN, TYV-HDMI and TYV-DVI panels show alike of one status refresh, from registers
// each converter keeps at its own addresses.
struct RoiSignalStatus {
    bool inputConnected = false;
    QString inputText; // the input kind and frame rate ("HDMI 59.94Hz")
    bool refPresent = false;
    StatusText imageGenlockFormat;
    StatusText outGenlockStatus; // beside the genlock menu
    StatusText imageSdiOutGenLock;
    int lockState = 0;   // 0 locking, 1 locked to HDMI, 2 locked to the reference, 3 free running
    QString fpgaVersion; // for the Debug tab, registers 1 and 2
};
// Where a converter keeps those registers (the genlock source in force is register 20 bits
// 2-1 on each), and what its input flag names.
struct RoiSignalLayout {
    unsigned char reference;   // present[7] standard[6:4] rate[3:0]
    unsigned char input;       // connected[7]
    unsigned char signal;      // 2ch[7] flag[6] lock[5:4] outputMissing[3]
    unsigned char frameLength; // three bytes of 27 MHz periods, least significant first
    // The input kind while the signal flag is set (the input then has no audio and its rate is
    // given in whole hertz); null: "HDMI" whatever the flag.
    const char* flagKind;
    const char* outConnected; // the output label while a sink is connected
};
// The shared labels into s; the input audio ("No audio", "Audio 2Ch", "Audio 8Ch") and the
// output ("Disconnected" or the layout's text) into the model's own labels.
void DecodeRoiSignal(const RegisterImage& image, const RoiSignalLayout& layout, RoiSignalStatus& s,
                     StatusText& inputAudio, StatusText& outputEnabled);
// The input kind and frame rate: "HDMI 59.94Hz"; "HDMI --Hz" for a frame length of 0.
QString RoiSignalInputText(const RegisterImage& image, const RoiSignalLayout& layout);
// The reference format ("720p59.94"), or "No Ref" when present is false.
QString RoiSignalRefFormat(const RegisterImage& image, const RoiSignalLayout& layout, bool present);
int RoiSignalLockState(const RegisterImage& image, const RoiSignalLayout& layout);
// The input frame length in 27 MHz periods.
unsigned RoiSignalFrameLength(const RegisterImage& image, const RoiSignalLayout& layout);
