// VOG-4K-P status display: the status register image decoded into the panel's labels, lamps,
// HDMI 2.0 notes and HDR boxes.
#pragma once

#include "status_text.h"
#include "vog4k_quad_registers.h"

class CVog4kPlus;

// Everything the VOG-4K-P panel shows of one status refresh, named after its labels: the
// quad-link models', then its own.
struct Vog4kPlusStatus : Vog4kQuadStatus {
    StatusText outputWhatDropped; // what the output gave up: "Frame Rate", "Bit Depth"
    StatusText inputAudioChannel;
    QString hdmiLineRate; // developers' read-out
};

// Decodes status registers 48 to 79 together with the model's settings.
Vog4kPlusStatus DecodeVog4kPlusStatus(const RegisterImage& image, const CVog4kPlus& model);

// The frame rate of an SDI rate code in millihertz (code 8 is 50 Hz); 0 for a code without a
// rate.
int FrameRateMilliHz(unsigned code);
