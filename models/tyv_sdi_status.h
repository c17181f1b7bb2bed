// TYV-SDI status display: the status register image and the model's orientation decoded into
// the panel's labels.
#pragma once

#include "status_text.h"

// What the model says of the picture's orientation, and the frame-delay box as the user left
// it; the processing limit turns every one of them off.
struct TyvSdiOrientation {
    bool procLimit = false;
    int rotation = 0; // 0, 90, 180, 270 degrees as 0 to 3
    bool frameDelay = false;
    bool hFlip = false;
    bool vFlip = false;
    bool frameDelayChecked = false;
};

// Everything a status refresh shows that the registers and the model alone decide, named after
// the labels. The region label's text while connected follows the region logic and is not here.
struct TyvSdiStatus {
    bool inputConnected = false;
    bool exceedsMaxRate = false;
    QString inputText;           // raster and scan, then the rate: "1920x1080i\n59.94"
    StatusText imageInEnabled;   // the input text, "Exceeds max rate" or "Disconnected"
    StatusText imageInRoi;       // "Sel: 0x0" while disconnected; else only its colour
    StatusText processingLimit;  // "Processing Limit" or empty
    StatusText processingLimit2; // "Exceeded" or empty
    StatusText rotation;         // "90°"
    StatusText frameDelayBox;    // "On" or "Off", and the two flip boxes alike
    StatusText hFlipBox;
    StatusText vFlipBox;
    StatusText imageFrameDelay;    // "Frame Delay On" or "Frame Delay Off"
    StatusText imageGenlockFormat; // the reference format or "No Ref"
    StatusText outGenlockStatus;   // beside the genlock menu
    StatusText imageSdiOutGenLock; // on the picture
    QString fpgaVersion;           // for the Debug tab
};

TyvSdiStatus DecodeTyvSdiStatus(const RegisterImage& image, const TyvSdiOrientation& orientation);

// The input raster, scan and rate of registers 47 and 69: "1920x1080i\n59.94", "525i\n??";
// an interlaced 24 or 23.98 input reads "PsF".
QString TyvSdiInputProtocolString(const RegisterImage& image);
// The reference format of register 46 ("1080i59.94"), or "No Ref" when present is false.
QString TyvSdiRefInFormat(const RegisterImage& image, bool present);
// Whether the image says the input is connected (register 47 bit 7).
bool TyvSdiInputConnected(const RegisterImage& image);
