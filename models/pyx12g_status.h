// PYX-12G status: the register image decoded into what the HDMI input receives, what the
// outputs send and the received HDR metadata, and the names of the input and output formats.
// Pure functions of the register image.
#pragma once

#include "hdr_metadata.h"
#include "status_text.h"

#include <array>

#include <QString>

class CPyx12G;

// The status codes of the register image.
struct Pyx12GCodes {
    // Rasters: input 0 "480", 1 "576"; output 0 "525", 1 "625"; then 2 1280x720, 3 1920x1080,
    // 4 2048x1080, 5 3840x2160, 6 4096x2160; 7 to 15 have no name.
    enum InStatResolution : int { kInRes480 = 0, kInRes576 = 1, kInRes720 = 2, kInRes1080 = 3 };
    enum OutStatResolution : int {
        kOutRes525 = 0,
        kOutRes625 = 1,
        kOutRes720 = 2,
        kOutRes1080 = 3
    };
    enum InStatScan : int { kInInterlaced = 0, kInProgressive = 1 }; // any non-zero: progressive
    enum OutStatScan : int { kOutInterlaced = 0, kOutProgressive = 1 };
    enum InStatDigiCinema : int { kInTelevision = 0 };
    enum OutStatDigiCinema : int { kOutTelevision = 0 };
    // 1 "60", 2 "59.94", 3 "30", 4 "29.97", 5 "25", 6 "24", 7 "23.98", 8 "50"; 0 and 9 to 15
    // have no name.
    enum InStatFps : int { kInFpsNone = 0 };
    enum OutStatFps : int { kOutFpsNone = 0 };
    // The SDI rate; only at 3G (2) is the level named.
    enum OutStatRate : int { kOutRate3G = 2 };
};

// The decoded status registers, named after the model's getters.
struct Pyx12GSignals {
    int dieTemp = 0;                      // 9
    bool hdmiFreezeStat = false;          // 24: 6
    bool statInHdmiLocked = false;        // 16: 7
    bool statInIsDVI = false;             // 16: 5
    bool statInIsFractionalRate = false;  // 16: 4
    int inStatFps = 0;                    // 16: 3-0
    int outStatEDIDOverride = 0;          // 31: 4-0
    int outStatEDIDAudioOverride = 0;     // 31: 5
    int inStatScan = 0;                   // 17: 7-6
    int inStatDigiCinema = 0;             // 17: 5-4
    int inStatResolution = 0;             // 17: 3-0
    int inStatColorRange = 0;             // 13: 0
    int inImageStatColorRange = 0;        // 18: 6
    int inStatBitDepth = 0;               // 18: 5-3
    int inStatSampStr = 0;                // 18: 2-0
    int inStatLineRate = 0;               // 19: 4-0
    bool statOutDAEnable = false;         // 24: 5
    bool statOutIsPsF = false;            // 24: 4
    bool statOutIsLevelB = false;         // 24: 3
    int outStatRate = 0;                  // 24: 2-0
    int outStatScan = 0;                  // 25: 7-6
    int outStatDigiCinema = 0;            // 25: 5-4
    int outStatResolution = 0;            // 25: 3-0
    bool statOutIsFractionalRate = false; // 26: 4
    int outStatFps = 0;                   // 26: 3-0
    int outStatFreerun = 0;               // 27: 6
    int outStatColorRange = 0;            // 27: 5
    int outStatBitDepth = 0;              // 27: 4-3
    int outStatSampStr = 0;               // 27: 2-0
    int outStatMapping = 0;               // 28: 3-2
    int outStat4k2kCrop = 0;              // 28: 1-0
    int eotf = 0;                         // 81: 2-0
    int inNonPcmDetectStatus = 0;         // 21: 7
    int inNonPcmDataTypeStatus = 0;       // 20: 4-0
    int inNonPcmDataSubtypeStatus = 0;    // 20: 6-5
    HdrValues hdr{};                      // 83 .. 106, in HdrField order
    bool hdrPresent = false;              // 109: 7
    int statOutColorimetry = 0;           // 110: 4-0
    int diagnosticLatches = 0;            // 208: 5-0, latched until written 0
    bool ddrCalibrated = false;           // 24: 7
};

Pyx12GSignals DecodePyx12GSignals(const unsigned char* registers);

// "1920x1080p59.94"; "Unknown Video Format" for a raster or rate without a name. The
// digital-cinema code does not change the name.
QString Pyx12GVideoInFormatName(int raster, int scan, int cinema, int rate);
// "1920x1080p50 3G-B", "3840x2160p60", "1920x1080psf25": the level only at SDI rate 2, PsF
// over the scan code.
QString Pyx12GVideoOutFormatName(bool levelB, int sdiRate, int raster, int scan, int cinema,
                                 int rate, bool psf);

// The latched diagnostic bits, from bit 5 down: +5 V detected, EDID read, loss of lock, driver
// hot plug 2 and 1, decider hot plug.
constexpr int kPyx12GDiagnosticCount = 6;

// Everything the panel shows of one status refresh, named after its labels.
struct Pyx12GStatus {
    QString lockLamp;
    QString lineRate; // developer mode only; empty otherwise
    StatusText imageHdmiInProtocol;
    StatusText inputEDID;
    StatusText inputEDIDAudio;
    StatusText imageHdmiInFormat;
    StatusText imageHdmiInColorSpace;
    StatusText imageHdmiInBitDepth;
    StatusText imageHdmiInColorRange;
    StatusText inputRGBRange;
    StatusText outSDI1Format;
    StatusText outSDI1RateLevel;
    StatusText outSDI2Format;
    StatusText outSDI2RateLevel;
    StatusText outSFP1Format;
    StatusText outSFP1RateLevel;
    StatusText outSFP2Format;
    StatusText outSFP2RateLevel;
    StatusText outputColorSpace;
    StatusText outputRGBRange;
    StatusText outputPtoPsF;
    StatusText output3GSDIMode;
    StatusText output2kCenterCut;
    QString imagePcmAudioStatus;
    StatusText hdrStatus;
    StatusText extColorStatus;
    StatusText eotfStatus;
    std::array<StatusText, kHdrFieldCount> hdrValues; // in HdrField order
    GamutPoints gamut{};
    // Developer read-outs.
    bool frozen = false;
    QString freezeStatus; // "On", "Off"
    QString dieTemperature;
    std::array<QString, kPyx12GDiagnosticCount> diagnostics; // "0", "1"
    StatusText ddrCalibration;
};

// The display of the decoded signals against the model's settings; developer makes the line
// rate.
Pyx12GStatus DescribePyx12GStatus(const Pyx12GSignals& s, const CPyx12G& settings, bool developer);
