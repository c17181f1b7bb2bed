// VOG-3D status display: the status register image decoded into the panel's labels, input and
// output pictures, lamp and control permission.
#pragma once

#include "status_text.h"
#include "vog3d.h"

#include <QRect>

// One output (HDMI or SDI) on the product picture: its caption, one icon for a 2D output or
// two laid out for a 3D one.
struct Vog3dOutputPicture {
    StatusText select; // "Left", "3D", "SDI 3D", ...
    StatusText mode3d; // "-SS", "-TB", "-FP", "-Ana": shown for a 3D output only
    bool mode3dVisible = false;
    QString icon;  // picture of the first icon
    QString icon2; // picture of the second icon; empty for a 2D output
    QRect geometry;
    QRect geometry2;
    bool icon2Visible = false;
};

// Everything the VOG-3D panel shows of one status refresh, named after its labels.
struct Vog3dStatus {
    // Video tab
    StatusText videoSdiInSelectStatus;
    QString videoLeftFlipStatus;  // not coloured
    QString videoRightFlipStatus; // not coloured
    StatusText video3dModeStatus;
    StatusText videoHdmiProtocolStatus;
    StatusText videoHdmiColorSpaceStatus;
    StatusText videoHdmiColorRangeStatus;
    // Audio tab
    QString audioAnalogStatus; // not coloured
    StatusText audioSelectStatus;
    // The converter accepts control from this program (its DIP switch 1); when it does not,
    // the panel disables its controls and shows the offline label.
    bool controlAllowed = false;
    // Picture: inputs
    QString imageSdiIn1Icon;
    QString imageSdiIn2Icon;
    QString imageSdiIn1Trans; // flip names, not coloured
    QString imageSdiIn2Trans;
    StatusText imageSdiIn1Format;
    StatusText imageSdiIn2Format;
    // Picture: outputs
    StatusText imageHdmiOutFormat;
    StatusText imageSdiOutFormat;
    StatusText imageHdmiOutProtocol;
    Vog3dOutputPicture hdmiOut;
    Vog3dOutputPicture sdiOut;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;          // placed 4 pixels right of the colour space text
    bool imageHdmiOutColorRangeVisible = false; // hidden for a YCbCr output
    StatusText imageHdmiOutAudioChannels;
    QString imageAudioLeftStatus; // not coloured
    QString imageAudioRightStatus;
    QString ledIcon;     // picture of mImageLedIconLabel
    QString fpgaVersion; // "major.minor" for the Debug tab
};

// Decodes status registers 1 to 13 together with the model's settings; the two rectangles
// are the designer geometry of the first HDMI and SDI output icons.
Vog3dStatus DecodeVog3dStatus(const RegisterImage& image, const CVog3d& model,
                              const QRect& hdmiOutIconGeometry, const QRect& sdiOutIconGeometry);

// The format name of SDI input 1 (input 1) or 2 (any other); with progressive set, a
// progressive output (register 11 bit 0) names codes 2, 3 and 8 as progressive formats.
QString Vog3dSdiInFormat(const RegisterImage& image, int input, bool progressive);

// The orientation picture of an input: left or right eye, its flip, "None" without video,
// the "A" variants for an anaglyph output.
QString Vog3dFlipIcon(CVog3d::InputFlip flip, bool valid, bool left, bool anaglyph);

// A flip's name on the Video tab (status) and on the picture.
struct Vog3dFlipNames {
    QString status;
    QString picture;
};
Vog3dFlipNames Vog3dFlipName(CVog3d::InputFlip flip);

// The two output icon rectangles laid out from the reference: one at the reference for 2D;
// for 3D two halves overlapping by one pixel (side by side, top and bottom) or two offset
// frames (frame packed).
struct Vog3dIconRects {
    QRect first;
    QRect second;
    bool secondVisible = false;
};
Vog3dIconRects Vog3dOutIconRects(const QRect& reference, bool is3d, CVog3d::Hdmi3dMode layout);
