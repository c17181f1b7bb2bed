// VOG-PLUS and VOG-FIBR status display: the status register image decoded into the panel's
// labels and lamp.
#pragma once

#include "status_text.h"

class CVogPlus;

// Everything the panel shows of one status refresh that the registers and the model decide,
// named after its labels. (The RGB range, audio source and analog pair labels repeat their
// combo boxes' texts; the panel fills them.)
struct VogPlusStatus {
    // Input tab
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText outputProtocol;
    StatusText output2kCenterCut;
    QString outputColorDither; // the requested dithering; its colour is the form's
    // Audio tab
    StatusText outputAudioChannels;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageConnect;
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    QString imageDither;     // not coloured
    QString imageHdmi2kCrop; // not coloured
    StatusText imageHdmiOutAudioCh;
    QString ledIcon; // picture of mImageLed1IconLabel
    // Debug tab: the FPGA version, "major.minor" in decimal
    QString fpgaVersion;
};

// The FPGA version of registers 1 and 2, "2.10".
QString VogPlusFpgaVersion(const RegisterImage& image);

// Decodes status registers 0 to 63 together with the model's settings.
VogPlusStatus DecodeVogPlusStatus(const RegisterImage& image, const CVogPlus& model);
