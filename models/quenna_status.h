// QUENNA status display: the status register image decoded into the panel's labels, lamp and
// the bracket that groups the analog outputs on the picture.
#pragma once

#include "status_text.h"

#include <QPoint>

class CQuenna;

// Which bracket groups the analog outputs, and where the format and group captions stand (the
// labels' top-left corners in the form).
struct QuennaAnalogGrouping {
    bool allThree = false;  // the bracket over the three connectors
    bool lowerTwo = false;  // the bracket over the lower two
    bool lowerTick = false; // the bottom tick of the first bracket
    bool captions = false;  // the format and colour-space captions
    bool composite = false; // the composite caption beside the first connector
    QPoint formatAt;
    QPoint colorSpaceAt;
};

// Everything the QUENNA panel shows of one status refresh, named after its labels.
struct QuennaStatus {
    bool softwareControl = true; // else the converter follows its own switches
    // Video tab
    StatusText downconvert;
    StatusText aspectConvert;
    StatusText focus;
    StatusText graticule;
    // Analog Output tab
    StatusText analogFormat;
    StatusText colorSpace;
    StatusText pedestal;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageSdiOutFormat;
    StatusText imageHdSdiOutFormat;
    StatusText imageYGOutput;
    StatusText imagePbBOutput;
    StatusText imagePrROutput;
    StatusText imageAnalogOutFormat;
    StatusText imageAnalogOutCmpstFormat;
    StatusText imageAnalogOutColorSpace;
    QuennaAnalogGrouping grouping;
    QString ledIcon;     // picture of mImageLedIconLabel
    QString fpgaVersion; // "2.5"
};

// Decodes status registers 1 to 22 together with the model's settings.
QuennaStatus DecodeQuennaStatus(const RegisterImage& image, const CQuenna& model);

// The input format ("1080i29.97", "525i29.97", "No Video"); hdInput or sdInput tells the kind.
QString GetSdiInFormatQuenna(const RegisterImage& image, bool& hdInput, bool& sdInput);
// The SDI output format of registers 17 and 15; is525 for a 525-line output.
QString GetOutputFormatQuenna(const RegisterImage& image, bool& is525);
// A format text of a kind (0 1080i/psf, 1 720p, 2 525i, 3 625i, 4 1080p/2K) and a rate code.
QString GetVidFormatStringQuenna(unsigned char kind, unsigned char rate, bool psf, bool twoK,
                                 bool& is525);
// The names of the three analog connectors and their group, from the model's settings.
void GetCurrentAnalogOutputStatusQuenna(const CQuenna& model, bool& isComposite, QString& out1,
                                        QString& out2, QString& out3, QString& group);
// The bracket and caption places for a composite or component output, or no video.
QuennaAnalogGrouping AnalogOutGroupingQuenna(bool isComposite, bool videoPresent);
