// TYV-HDMI status display: the status register image decoded into the panel's labels, and
// the input size and rate from the registers the panel reads one by one.
#pragma once

#include "roi_status.h"

#include <QSize>

// Status registers the panel reads straight from the module, one byte each.
enum TyvHdmiLiveRegister : unsigned char {
    kTyvHdmiFormatMatchReg = 20,  // bit 6: the live input matches the stored format
    kTyvHdmiStoredWidthHigh = 27, // bits 3-0
    kTyvHdmiStoredWidthLow = 28,
    kTyvHdmiStoredHeightLow = 32,
    kTyvHdmiStoredHeightHigh = 33, // bits 7-4
    kTyvHdmiConnectedReg = 58,     // bit 7: a source is connected
    kTyvHdmiLiveWidthHigh = 60,
    kTyvHdmiLiveWidthLow = 61,
    kTyvHdmiLiveHeightLow = 65,
    kTyvHdmiLiveHeightHigh = 66,
    kTyvHdmiSignalReg = 68, // bits 5-4: the genlock state, read live for the delay rule
};
constexpr unsigned char kTyvHdmiFormatMatchBit = 0x40;
constexpr unsigned char kTyvHdmiConnectedBit = 0x80;

// Everything the TYV-HDMI panel shows of one status refresh that the registers alone decide,
// named after its labels. The input labels while connected, the region, the SDI audio source
// and the model's rotation and frame-delay indications are not here.
struct TyvHdmiStatus : RoiSignalStatus {
    bool exceedsRate = false;    // register 74 bit 7
    bool syncMode = false;       // register 74 bit 5
    StatusText imageHdmiInAudio; // "No audio", "Audio 2Ch", "Audio 8Ch"
    StatusText imageHdmiOutEnabled;
};

TyvHdmiStatus DecodeTyvHdmiStatus(const RegisterImage& image);
// The TYV-DVI's status: the same registers, with register 68 bit 6 also naming the input kind
// and the output label reading "DVI Connected".
TyvHdmiStatus DecodeTyvDviStatus(const RegisterImage& image);

// The input text from the live rate count of registers 69 to 71: "HDMI 59.94Hz", "HDMI 60Hz";
// in whole hertz while register 68 bit 6 (no audio) is set; a count of 0 gives "HDMI --Hz".
QString GetInputProtocolStringTyvHdmi(const RegisterImage& image);
// The TYV-DVI's input text: "DVI" and a whole rate while register 68 bit 6 is set ("DVI 60Hz"
// at 59.94 Hz), else as the TYV-HDMI's.
QString GetInputProtocolStringTyvDvi(const RegisterImage& image);
// The live (registers 69 to 71) and stored (36 to 38) input rate in hundredths of a hertz;
// 0 for a count of 0.
int GetInputHzTyvHdmi(const RegisterImage& image);
int GetConfigInputHzTyvHdmi(const RegisterImage& image);
// An input size from its four registers: width = low + (high bits 3-0) * 256, height = low +
// (high bits 7-4) * 256 (live: 61, 60, 65, 66; stored: 28, 27, 32, 33).
QSize TyvHdmiInputSize(unsigned char widthHigh, unsigned char widthLow, unsigned char heightLow,
                       unsigned char heightHigh);
// The genlock state of register 68 bits 5-4 as read live.
int TyvHdmiLockState(unsigned char signalRegister);
