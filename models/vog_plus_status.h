// VOG-PLUS and VOG-FIBR status display: the status register image decoded into the panel's
// labels and lamp.
#pragma once

#include "status_text.h"
#include "vog_plus_line_status.h"

class CVogPlus;

// Everything the panel shows of one status refresh that the registers and the model decide,
// named after its labels: the line's, then its own. (The RGB range, audio source and analog
// pair labels repeat their combo boxes' texts; the panel fills them.)
struct VogPlusStatus : VogPlusLineStatus {
    StatusText outputProtocol;
    QString outputColorDither; // the requested dithering; its colour is the form's
    // Picture overlay
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    QString imageHdmi2kCrop; // not coloured
    StatusText imageHdmiOutAudioCh;
    // Debug tab: the FPGA version, "major.minor" in decimal
    QString fpgaVersion;
};

// The FPGA version of registers 1 and 2, "2.10".
QString VogPlusFpgaVersion(const RegisterImage& image);

// Decodes status registers 0 to 63 together with the model's settings.
VogPlusStatus DecodeVogPlusStatus(const RegisterImage& image, const CVogPlus& model);
