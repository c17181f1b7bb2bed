// TYV-DP status display: the status register image decoded into the panel's labels, the
// receiver read-out of its Debug tab and the EDID name.
#pragma once

#include "status_text.h"

#include <QByteArray>

// Everything the TYV-DP panel shows of one status refresh that the registers alone decide,
// named after its labels. What follows the model (rotation, flips, frame delay) and the
// panel's own state (the region, the SDI audio menu) is not here.
struct TyvDpStatus {
    bool inputConnected = false;
    bool syncMode = false;
    bool clockTooHigh = false;
    QString inputText;          // "DP 59.94Hz"
    StatusText imageDviInAudio; // "No audio", "Audio 2Ch", "Audio 8Ch"
    StatusText imageDviOutEnabled;
    StatusText imageGenlockFormat;
    StatusText outGenlockStatus; // beside the genlock menu
    StatusText imageSdiOutGenLock;
    int lockState = 0;   // 0 and 1 locking, 2 locked to the reference, 3 free running
    QString fpgaVersion; // for the Debug tab
};

TyvDpStatus DecodeTyvDpStatus(const RegisterImage& image);

// The input text from registers 68 to 71: "DP 59.94Hz", "DP 60Hz"; without a frame period
// (no input timing) "DP --Hz".
QString TyvDpInputProtocolString(const RegisterImage& image);
// The input rate in hundredths of a hertz from registers 69 to 71, and the stored format's
// from 36 to 38; 0 without a frame period.
int TyvDpInputHz(const RegisterImage& image);
int TyvDpConfigInputHz(const RegisterImage& image);
// The reference format of register 57 ("720p29.97"), or "No Ref" when present is false.
QString TyvDpRefInFormat(const RegisterImage& image, bool present);
// The SDI audio label for an index of the "Embed into SDI" menu.
QString TyvDpSdiOutAudioText(int embedMenuIndex);
// The DisplayPort receiver read-out of the Debug tab, from registers 75 to 87.
QString TyvDpDebugRegisters(const RegisterImage& image);
// The EDID display name from its 13 bytes: up to the first zero byte, only printable ASCII,
// white space trimmed and inner runs of it made one blank.
QString TyvDpEdidName(const QByteArray& bytes);
