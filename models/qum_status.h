// QUM and DOVRIN status display: the status register image decoded into the panel's labels,
// lamp and lock-out, and the memory bandwidth figures of the developer Debug tab.
#pragma once

#include "status_text.h"

#include <QString>

#include <array>

class CQumBlock;

// Everything the panel shows of one status refresh, named after its labels.
struct QumStatus {
    // Video tab
    StatusText videoOutputFormat; // the output format family
    bool videoOutput32AddVisible = false;
    StatusText videoGenlockMode;
    StatusText videoUpConvert;
    StatusText videoDownConvert;
    StatusText videoAspectConvert;
    StatusText videoLossOfInput;
    // HDMI tab
    StatusText videoHdmiProtocol;
    StatusText videoHdmiColorSpace;
    StatusText videoHdmiColorRange;
    // Audio tab
    StatusText audioSelect; // HDMI audio
    StatusText audioAnalog;
    // The converter accepts control (its DIP switch 1 allows it)
    bool controlAllowed = false;
    // Picture overlay
    StatusText imageSdiIn1Format;
    StatusText imageRefInFormat;
    StatusText imageSdiOutFormat;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiOutProtocol;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    bool imageHdmiOutColorRangeVisible = false; // RGB output only
    StatusText imageHdmiOutAudioChannels;
    QString imageAudioLeftStatus; // not coloured
    QString imageAudioRightStatus;
    QString imageVidOutStatus; // "BLACK", "FREEZE" or empty (hidden)
    QString ledIcon;           // picture of mImageLedIconLabel
};

// Decodes status registers 0 to 31 together with the model's settings.
QumStatus DecodeQumStatus(const RegisterImage& image, const CQumBlock& model);

// The SDI input format ("1080i29.97", "1080PsF23.98", "525i29.97") or "No Video".
QString QumSdiInFormat(const RegisterImage& image);
// The reference format ("1080i29.97", "625i25", "1080psf24") or "No Ref".
QString QumRefInFormat(const RegisterImage& image);
// The output format from its codes ("1080i59.94", "2Kx1080p24"); "?" for an unknown part.
QString QumVidFormatString(unsigned format, unsigned rate, bool psf, bool wide);
// The output format the registers report.
QString QumOutputFormat(const RegisterImage& image);

// The memory traffic counters the Debug tab reads, by selector (register 9): write data
// cycles, write requests without data, read data cycles, read requests without data.
using QumMemoryCounts = std::array<unsigned, 4>;

// One side's figures, as the tab prints them.
struct QumMemorySide {
    QString totalCycles;
    QString reqCycles;
    QString dataCycles;
    QString efficiency;    // "-" without requests
    QString peakBandwidth; // "-" without requests
    QString usedBandwidth;
    QString capacity;
};

struct QumMemoryFigures {
    QumMemorySide write;
    QumMemorySide read;
    QString totalBandwidth;
    QString totalCapacity;
    QString fpgaVersion;
};

// The memory clock's frames per second for a frame-rate code (unknown codes count as 29.97).
double QumFrameRate(unsigned code);
// The Debug tab's figures: the writing side at the input frame rate (register 16), the reading
// side at the output frame rate (register 17), the FPGA version from registers 1 and 2.
QumMemoryFigures DecodeQumMemoryFigures(const RegisterImage& image, const QumMemoryCounts& counts);
