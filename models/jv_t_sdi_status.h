// JV-T-SDI status display: the status register image decoded, against the model's settings,
// into the texts and colours of the panel's labels and its input lamp.
#pragma once

#include "status_text.h"
#include "vog_plus_line_status.h"

class CJvTSdi;

// Everything the panel shows of one status refresh that the registers and the model decide,
// named after its labels: the line's, then its own. (The input RGB range and audio source
// labels repeat their combo boxes' texts; the panel fills them.)
struct JvTSdiStatus : VogPlusLineStatus {
    StatusText outputColorDither; // the requested dithering, in black
    // Picture overlay
    StatusText imageHdBaseTProtocol;
    StatusText imageHdBaseTOutFormat;
    StatusText imageHdBaseTBitDepth;
    StatusText imageHdBaseTOutColorSpace;
    StatusText imageHdBaseTOutColorRange;
    StatusText imageHdBaseT2kCrop;
    StatusText imageHdBaseTOutAudioCh;
};

// Decodes status registers 0 to 63 together with the model's settings.
JvTSdiStatus DecodeJvTSdiStatus(const RegisterImage& image, const CJvTSdi& model);
