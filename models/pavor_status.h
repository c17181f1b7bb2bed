// PAVOR status display: the status register image decoded into the panel's labels and lamps.
#pragma once

#include "status_text.h"
#include "vog4k_family_status.h"

class Cpavor;

// Everything the PAVOR panel shows of one status refresh, named after its labels.
struct PavorStatus {
    // Input tab
    StatusText inputVideoSource;
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText inputRGBRange;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    StatusText inputMapping;
    // Output tab
    QString output4kConvert; // keeps its colour
    StatusText output2kCenterCut;
    StatusText outputEdgeFiltering;
    StatusText outputSdiPassthrough;
    StatusText outputSdi3GMode;
    StatusText outputP2I;
    // HDMI tab
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText outputProtocol;
    QString outputColorDither; // keeps its colour
    // Audio tab
    StatusText inputAudioSource;
    StatusText outputAudioChannels;
    // Picture: the four SDI inputs.
    SdiInputBlocks sdiInputs;
    // Picture: the HDMI output.
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    bool imageHdmiOutColorRangeVisible = false; // 4:4:4 RGB output only
    StatusText imageHdmiOutAudioCh;
    // Picture: the SDI output.
    StatusText imageSdiOutFormat;
    StatusText imageSdiOutColorSpace;
    StatusText imageSdiOutAudioCh;
};

// Decodes status registers 0 to 51 together with the model's settings.
PavorStatus DecodePavorStatus(const RegisterImage& image, const Cpavor& model);
