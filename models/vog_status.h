// VOG-3G status display: the status register image decoded into the panel's labels and lamp.
#pragma once

#include "status_text.h"

class CVog;

// Everything the VOG-3G panel shows of one status refresh, named after its labels.
struct VogStatus {
    // Input tab
    StatusText input3gbMode;
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText inputColorRange;
    StatusText inputVideoFormat;
    StatusText inputForceSingle;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText outputProtocol;
    StatusText output2xHD;
    StatusText output2kCenterCut;
    StatusText outputAnalogAudio;
    StatusText outputHdmiAudio;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageSdiIn2Format;
    QString imageSdiIn1Enabled; // not coloured
    QString imageSdiIn2Enabled; // not coloured
    StatusText imageHdmiProtocol;
    QString imageHdmi2kCrop; // not coloured; placed 4 pixels right of the protocol text
    bool imageHdmi2kCropVisible = false;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    bool imageHdmiOutColorRangeVisible = false; // RGB output only
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutAudioCh;
    StatusText imageAudioRightStatus;
    StatusText imageAudioLeftStatus;
    QString ledIcon; // picture of mImageLedIconLabel
};

// Decodes status registers 8 to 12 together with the model's settings.
VogStatus DecodeVogStatus(const RegisterImage& image, const CVog& model);

// The input format ("1080i59.94", "2K1080psf23.98"); is2K tells whether the raster is 2K.
QString VogVideoInFormat(const RegisterImage& image, bool& is2K);
// The output format ("1080i59.94").
QString VogVideoOutFormat(const RegisterImage& image);
