// VOG-4K-P status display: the status register image decoded into the panel's labels, lamps,
// HDMI 2.0 notes and HDR boxes.
#pragma once

#include "status_text.h"
#include "vog4k_family_status.h"

class CVog4kPlus;

// Everything the VOG-4K-P panel shows of one status refresh, named after its labels.
struct Vog4kPlusStatus {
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
    StatusText outputUHDFrameSpec; // "HDMI 2.0\n18 Gbps Max"
    StatusText outputBitDepth;
    StatusText outputWhatDropped; // what the output gave up: "Frame Rate", "Bit Depth"
    StatusText outputColorRange;
    StatusText outputProtocol;
    StatusText output2kCenterCut;
    // Audio tab
    StatusText inputAudioSource;
    StatusText inputAudioChannel;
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
    QString imageHdmi2kCrop;                    // keeps its colour
    StatusText imageHdmiOutAudioCh;
    QString hdmiLineRate; // developers' read-out
    // The HDR tab's boxes follow the model.
    int hdrEnableIndex = 0;
    int eotfIndex = 0;
};

// Decodes status registers 48 to 79 together with the model's settings.
Vog4kPlusStatus DecodeVog4kPlusStatus(const RegisterImage& image, const CVog4kPlus& model);

// The frame rate of an SDI rate code in millihertz (code 8 is 50 Hz); 0 for a code without a
// rate.
int FrameRateMilliHz(unsigned code);
