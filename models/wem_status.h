// WEM2 and WEM3 status display: the status register image decoded into the panels' labels
// and lamp, one decoder for both twins.
#pragma once

#include "status_text.h"

class CWem2;
class CWem3;

// Everything the WEM2 and WEM3 panels show of one status refresh, named after their labels.
struct WemStatus {
    // Video and Audio tabs, beside the controls
    StatusText videoColorSpace;
    StatusText videoDeepColor;
    StatusText videoColorRange;
    StatusText videoScaling;
    StatusText videoSDFormat; // the setting itself, in black
    StatusText videoStandard;
    StatusText videoFrameRate;
    StatusText videoProtocol;
    StatusText videoHdmiChannel;
    StatusText videoAnalogChannel; // the setting itself, in black
    // Picture overlay
    StatusText imageSdiInFormat;
    StatusText imageSdiOutFormat;
    StatusText imageDviOutStandard;
    StatusText imageDviOutRate; // placed 4 pixels right of the standard text
    StatusText imageDviOutColorSpace;
    StatusText imageDviOutColorRange; // placed 4 pixels right of the colour space text
    bool imageDviOutColorRangeVisible = false;
    StatusText imageDviOutProtocol;
    // The deep-colour caption keeps its text: only its colour, its place (4 pixels right of
    // the protocol text) and whether it shows change.
    bool imageDviOutDeepColorOk = true;
    bool imageDviOutDeepColorAuto = false;
    bool imageDviOutDeepColorVisible = false;
    StatusText imageHdmiGeometry;
    StatusText imageHdmiScale;             // placed 4 pixels right of the picture size
    bool imageHdmiSdFormatVisible = false; // the "SD-Anamorphic" caption, black
    StatusText imageHdmiOutAudioCh;
    StatusText imageAudioLeftStatus;
    StatusText imageAudioRightStatus;
    QString ledIcon; // picture of mImageLedIconLabel
};

// Decodes status registers 13 to 47 together with the model's settings.
WemStatus DecodeWemStatus(const RegisterImage& image, const CWem2& model);
WemStatus DecodeWemStatus(const RegisterImage& image, const CWem3& model);

// The SDI input format ("1080i59.94", "2K1080p24"); isSD tells whether it is 525i or 625i,
// is3G whether it is 1080p at 60, 59.94 or 50. Both are always set.
QString WemVideoInFormat(const RegisterImage& image, bool& isSD, bool& is3G);
