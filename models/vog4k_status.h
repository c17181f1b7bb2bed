// VOG-4K status display: the status register image decoded into the panel's labels, lamps and
// HDR boxes.
#pragma once

#include "status_text.h"
#include "vog4k_family_status.h"

class CVog4k;

// Everything the VOG-4K panel shows of one status refresh, named after its labels.
struct Vog4kStatus {
    // Input tab
    StatusText inputVideoSource;
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText inputRGBRange;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    StatusText inputMapping;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputUHDFrameSpec;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText outputProtocol;
    StatusText output2kCenterCut;
    QString outputColorDither; // keeps its colour
    // Audio tab
    StatusText inputAudioSource;
    StatusText outputAudioChannels;
    // Picture: the four SDI inputs.
    SdiInputBlocks sdiInputs;
    // Picture: the HDMI output side.
    StatusText imageConnect;
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    bool imageHdmiOutColorRangeVisible = false; // 4:4:4 RGB output only
    QString imageDither;                        // keeps its colour
    QString imageHdmi2kCrop;                    // keeps its colour
    StatusText imageHdmiOutAudioCh;
    // The HDR tab's boxes follow the model.
    int hdrEnableIndex = 0;
    int eotfIndex = 0;
};

// Decodes status registers 0 to 78 together with the model's settings.
Vog4kStatus DecodeVog4kStatus(const RegisterImage& image, const CVog4k& model);

// The FPGA version of the Debug tab: registers 1 and 2 in decimal ("1.12").
QString Vog4kFpgaVersion(const RegisterImage& image);
