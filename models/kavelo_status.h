// KAVELO status display: the status register image decoded into the panel's labels, the
// picture's captions and lamp, and the converter's remote-control switch.
#pragma once

#include "status_text.h"

class CKavelo;

// Everything the KAVELO panel shows of one status refresh, named after its labels. The labels
// that repeat a combo box's current text are the panel's own.
struct KaveloStatus {
    // Input tab
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText inputVideoFormat;
    // HDMI output tab
    StatusText hdmiOutputBitDepth;
    StatusText hdmiOutputRange;
    StatusText hdmiOutputProtocol;
    StatusText hdmiOutput2kCenterCut;
    // SDI output tab
    StatusText sdiOutputRange;
    StatusText sdiOutputPsFMode;
    StatusText sdiOutputPassThrough;
    StatusText sdiOutput3GLevelB;
    // Audio and LUT tabs
    StatusText outputAudioChannels;
    StatusText lutColorRange;
    // Picture: the two SDI inputs, the lamp of input 1, the HDMI and SDI outputs.
    StatusText imageSdiIn1Enabled;
    StatusText imageSdiIn2Enabled;
    StatusText imageSdiIn1Format;
    StatusText imageSdiIn2Format;
    QString ledIcon;
    StatusText imageConnect;
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    QString imageHdmi2kCrop; // keeps its colour
    StatusText imageHdmiOutAudioCh;
    StatusText imageSdiOutFormat;
    // The converter lets the software control it (its DIP switch 1 is off).
    bool remote = false;
};

// Decodes status registers 0 to 63 together with the model's settings.
KaveloStatus DecodeKaveloStatus(const RegisterImage& image, const CKavelo& model);

// The SDI output format ("1080psf23.98") from the line code in formatReg, the rate code in
// rateReg and the input scan in psfReg; "?? video" for a rate code outside 1 to 8.
QString GetKaveloSDIOutFormat(const RegisterImage& image, unsigned char formatReg,
                              unsigned char rateReg, unsigned char psfReg);
// The picture's status line of SDI input 1 or 2 for the input-source setting (0 SDI 1, 1 SDI
// 1+2): "Select SDI1 ", "Select HD-DL (Mismatch)", "Disabled"; empty for another setting.
QString SdiInputStatusKavelo(int input, int setting, bool valid, const QString& sdi1Text,
                             const QString& inputText);
