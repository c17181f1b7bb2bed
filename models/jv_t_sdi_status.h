// JV-T-SDI status display: the status register image decoded, against the model's settings,
// into the texts and colours of the panel's labels and its input lamp.
#pragma once

#include "status_text.h"

class CJvTSdi;

// Everything the panel shows of one status refresh that the registers and the model decide,
// named after its labels. (The input RGB range and audio source labels repeat their combo
// boxes' texts; the panel fills them.)
struct JvTSdiStatus {
    // Input tab
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText output2kCenterCut;
    StatusText outputColorDither; // the requested dithering, in black
    // Audio tab
    StatusText outputAudioChannels;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageConnect;
    StatusText imageHdBaseTProtocol;
    StatusText imageHdBaseTOutFormat;
    StatusText imageHdBaseTBitDepth;
    StatusText imageHdBaseTOutColorSpace;
    StatusText imageHdBaseTOutColorRange;
    QString imageDither; // not coloured
    StatusText imageHdBaseT2kCrop;
    StatusText imageHdBaseTOutAudioCh;
    QString ledIcon; // picture of mImageLed1IconLabel, right-facing
};

// Decodes status registers 0 to 63 together with the model's settings.
JvTSdiStatus DecodeJvTSdiStatus(const RegisterImage& image, const CJvTSdi& model);
