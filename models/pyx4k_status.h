// PYX-4K status: the register image decoded into what the HDMI input receives and the four SDI
// outputs send, the names of the input and output formats, and the texts, colours, lamp and
// gamut points its panel shows. Pure functions of the register image and the settings.
#pragma once

#include "hdr_metadata.h"
#include "status_text.h"

#include <QString>

#include <array>

class CPyx4k;

// The video-format codes the HDMI and SDI sides share.
struct Pyx4kCodes {
    // 0 525 lines, 1 625 lines, 2 1280x720, 3 1920x1080 (2048x1080 in digital cinema), 4
    // 3840x2160 (4096x2160 on the input in digital cinema); 5 to 15 have no name.
    enum VidStd : int {
        kVidStd525 = 0,
        kVidStd625 = 1,
        kVidStd720 = 2,
        kVidStd1080 = 3,
        kVidStd2160 = 4
    };
    enum ScanType : int { kInterlaced = 0, kProgressive = 1 }; // any non-zero is progressive
    enum DigitalCinema : int { kTelevisionWidth = 0, kCinemaWidth = 1 };
    // 3 and 6 to 15 have no name.
    enum FrameRate : int { kRate24 = 0, kRate25 = 1, kRate30 = 2, kRate50 = 4, kRate60 = 5 };
    enum SdiTxStd : int { kSdi3G = 2 }; // the only standard whose level is named
    enum SdiTxLevel : int { kLevelA = 0, kLevelB = 1 };
};

// The decoded status registers, named after the model's getters.
struct Pyx4kSignals {
    bool hdmiLock = false;             // 16: 7
    int hdmiVidStd = 0;                // 17: 3-0
    bool hdmiProtocol = false;         // 16: 5, HDMI rather than DVI
    bool hdmiFractionRate = false;     // 16: 4
    int hdmiFrameRate = 0;             // 16: 3-0
    int hdmiScanType = 0;              // 17: 7-6
    int hdmiDigitalCinema = 0;         // 17: 5-4
    int hdmiBitDepth = 0;              // 18: 5-3
    int hdmiColorSpace = 0;            // 18: 2-0
    int hdmiColorRange = 0;            // 18: 6
    int ledState = 0;                  // 0 off, 1 green, 2 red, 3 amber
    std::array<bool, 4> sdiEnabled{};  // 20: 4 .. 7
    int sdiTxLevel = 0;                // 20: 2
    int sdiTxStd = 0;                  // 20: 1-0
    int sdiVidStd = 0;                 // 21: 3-0
    bool sdiFractionRate = false;      // 22: 4
    int sdiFrameRate = 0;              // 22: 3-0
    int sdiScanType = 0;               // 21: 7-6
    int sdiDigitalCinema = 0;          // 21: 5-4
    int sdiColorSpace = 0;             // 23: 2-0
    bool sdiPsF = false;               // 20: 3
    bool daStatus = false;             // 22: 6
    int outputMappingStatus = 0;       // 19: 3-2, 0 none, 1 quadrant, 2 2SI
    bool hdrStatus = false;            // 109: 7, HDR static metadata received
    int extendedColorStatus = 0;       // 110: 4-0
    int eotfStatus = 0;                // 81: 2-0
    int inNonPcmDetectStatus = 0;      // 27: 7
    int inNonPcmDataTypeStatus = 0;    // 26: 4-0
    int inNonPcmDataSubtypeStatus = 0; // 26: 6-5
    HdrValues hdr{};                   // 83 .. 106, in HdrField order
};

Pyx4kSignals DecodePyx4kSignals(const unsigned char* registers);

// "3840x2160p59.94"; "Unknown Video Format" for a standard or rate without a name.
QString Pyx4kVideoInFormatName(int standard, int scan, int cinema, int rate, bool fractional);
// "1920x1080psf29.97 3G-A"; the level only for the 3G standard, else the name ends in a blank.
// Standard 4 is named as 3 on the output side.
QString Pyx4kVideoOutFormatName(int sdiStandard, int level, int standard, int scan, int cinema,
                                int rate, bool fractional, bool psf);

// Everything the panel shows of one status refresh, named after its labels.
struct Pyx4kStatus {
    QString ledIcon;
    StatusText imageHdmiInProtocol;
    StatusText imageHdmiInFormat;
    StatusText imageHdmiInColorSpace;
    StatusText imageHdmiInBitDepth;
    QString imagePcmAudioStatus;
    StatusText inputRGBRange;
    std::array<StatusText, 4> imageSdiOutFormat;
    std::array<StatusText, 4> imageSdiOutColorSpace;
    std::array<StatusText, 4> imageSdiOutMappingStatus;
    StatusText outputColorSpace;
    StatusText outputRGBRange;
    StatusText output3GSDIMode;
    StatusText outputEnablePtoPsF;
    StatusText outputDaFunction;
    StatusText outputLFR;
    StatusText output2kCenterCut;
    StatusText outputMapping;
    StatusText hdrStatus;
    StatusText extColorStatus;
    StatusText eotfStatus;
    std::array<StatusText, kHdrFieldCount> hdrValues; // in HdrField order
    GamutPoints gamut{};                              // the received primaries and white point
};

// The display of the decoded signals against the model's settings.
Pyx4kStatus DescribePyx4kStatus(const Pyx4kSignals& s, const CPyx4k& settings);
