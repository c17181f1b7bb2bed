// VOG-12G status display: the status register image decoded into the panel's labels, lock
// lamps and developer read-outs.
#pragma once

#include "status_text.h"

#include <QString>

// Everything the VOG-12G panel shows of one status refresh, named after its labels.
struct Vog12GStatus {
    // Picture, input side: the SDI and optical inputs, the input in use.
    StatusText inSdiFormat;
    StatusText inSdiRateLevel;
    StatusText inSfpFormat;
    StatusText inSfpRateLevel;
    StatusText inputImgSource;
    QString sdiLamp; // lamp pictures
    QString sfpLamp;
    // Input tab
    StatusText inputVideoSource;
    StatusText inputColorSpace;
    StatusText inputRGBRange;
    StatusText input3gbMode;
    StatusText inputBitDepth;
    StatusText inputVideoFormat;
    StatusText inputSwitchOver;
    // Audio tab
    StatusText inputAudioSource;
    StatusText outputAudioChannels;
    StatusText analogAudioChannels;
    // Picture, output side; the captions are shown only with a sink and a locked input.
    StatusText imageConnect;
    bool outputCaptionsVisible = false;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutColorRange;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmi2kCrop;
    StatusText imageHdmiOutAudioCh;
    QString hdmiLineRate; // developer mode only; empty otherwise
    // Output and HDR tabs
    StatusText outputProtocol;
    StatusText outputColorRange;
    StatusText outputColorSpace;
    StatusText outputBitDepth;
    StatusText output2kCenterCut;
    StatusText outputColorimetry;
    StatusText outputHdr;
    // Debug 2 tab: DDR calibration, developer mode only.
    StatusText ddrCalibration;
};

// What the decoder needs beyond the registers: the requested analog audio pair (0 to 7),
// whether the video source is "Auto Switch Over", and whether the developer texts are made.
struct Vog12GRequest {
    int analogPair = 0;
    bool autoSwitchOver = true;
    bool developer = false;
};

// Decodes status registers 48 to 128.
Vog12GStatus DecodeVog12GStatus(const RegisterImage& image, const Vog12GRequest& request);

// The lock lamp of an input by its data-rate code: 0 red, 1 green, 2 amber, 3 purple, 4 blue,
// any other code (and an unlocked input) off.
QString DataRateLampPicture(bool locked, unsigned dataRate);
