// ZUDERA-R status: the register image decoded into what the HDBaseT input receives, the four
// SDI outputs send and the reference input gets, the transport of the SDI outputs, the names of
// the input and output formats, and the texts, colours and lamps of its panel. Pure functions of
// the register image and the settings.
#pragma once

#include "status_text.h"

#include <QString>

#include <array>

class CMirdRxSdi;

// The codes the input and output sides share.
struct MirdRxSdiCodes {
    // 0 480 lines, 1 576 lines, 2 1280x720, 3 1920x1080 (2048x1080 in digital cinema), 4
    // 3840x2160 (4096x2160 in digital cinema); 5 to 15 have no name.
    enum VidStd : int {
        kVidStd480 = 0,
        kVidStd576 = 1,
        kVidStd720 = 2,
        kVidStd1080 = 3,
        kVidStd2160 = 4
    };
    // The input's scan: 0 interlaced, any other progressive; the transport's adds PsF.
    enum ScanType : int { kInterlaced = 0, kProgressive = 1, kPsF = 2 };
    enum DigitalCinema : int { kTelevisionWidth = 0, kCinemaWidth = 1 };
    // The input rate (24, 25, 30, 50, 60; 1000/1001 by the fraction flag); 3 and 6 to 15 have
    // no name.
    enum FrameRateFlat : int { kFlat24 = 0, kFlat25 = 1, kFlat30 = 2, kFlat50 = 4, kFlat60 = 5 };
    // The output and reference rates: 0 none, 1 60, 2 59.94, 3 30, 4 29.97, 5 25, 6 24,
    // 7 23.98, 8 50.
    enum FrameRateOut : int { kOutNone = 0, kOut60 = 1, kOut50 = 8 };
    enum SdiOutBandwidth : int {
        kBandwidth3GA = 0,
        kBandwidth3GB = 1,
        kBandwidth6G = 2,
        kBandwidth6GNamed = 3,
        kBandwidth15G = 4,
        kBandwidthSD = 5
    };
    // The links one picture takes (the "required BNC" count code).
    enum RequiredBnc : int { kSingleLink = 0, kDualLink = 1, kQuadLink = 2 };
};

// What a transport code of the SDI outputs says.
struct MirdSdiTransport {
    int scanType = MirdRxSdiCodes::kInterlaced;
    int raster = MirdRxSdiCodes::kVidStd1080;
    int bandwidth = MirdRxSdiCodes::kBandwidth15G;
    int requiredBnc = MirdRxSdiCodes::kSingleLink;
};

// The transport of codes 0 to 21; any other code keeps current (false then).
bool ParseMirdSdiOutStatus(int code, MirdSdiTransport& current);

// The decoded status registers, named after the model's getters.
struct MirdRxSdiSignals {
    bool hdmiLock = false;            // 16: 7
    bool hdmiProtocol = false;        // 16: 5, HDMI rather than DVI
    bool hdmiFractionRate = false;    // 16: 4
    int hdmiFrameRate = 0;            // 16: 3-0
    int hdmiScanType = 0;             // 17: 7-6
    int hdmiDigitalCinema = 0;        // 17: 5-4
    int hdmiVidStd = 0;               // 17: 3-0
    int ledState = 0;                 // 0 off, 1 SD, 2 HD, 3 UHD
    int hdmiColorRange = 0;           // 18: 6
    int hdmiBitDepth = 0;             // 18: 5-3
    int hdmiColorSpace = 0;           // 18: 2-0
    int sdiOutTransport = 0;          // 19: 4-0
    bool daStatus = false;            // 20: 4
    std::array<bool, 4> sdiEnabled{}; // 20: 0 .. 3
    int outputDownconvertStatus = 0;  // 21: 6
    int outputFdropStatus = 0;        // 21: 5-4
    int sdiTpFrameRate = 0;           // 21: 3-0
    int sdiDigitalCinema = 0;         // 22: 5-4
    int sdiFmtVidStd = 0;             // 22: 3-0
    int outputMappingStatus = 0;      // 23: 6-5, 0 none, 1 quadrant, 2 2SI
    int sdiColorSpace = 0;            // 24: 2-0
    int extRefStd = 0;                // 32: 7-4
    int extRefFps = 0;                // 32: 3-0
    bool extRefSource = false;        // 33: 1, the outputs follow the external reference
    bool extRefLocked = false;        // 33: 0
    int pcbVersion = 0;               // 36: 2-0
    int pcbTempRaw = 0;               // 37, degrees Celsius plus 128
};

MirdRxSdiSignals DecodeMirdRxSdiSignals(const unsigned char* registers);

// "1920x1080p59.94"; "Unknown Video Format" for a raster or rate without a name.
QString MirdRxSdiVideoInFormatName(int standard, int scan, int cinema, int rate, bool fractional);
// "3840x2160p60 6G": the transport's scan and raster, the output rate and the bandwidth (a
// blank stays when the bandwidth has no name); "Unknown Video Format" without raster or rate.
QString MirdRxSdiVideoOutFormatName(const MirdSdiTransport& transport, int cinema, int rate);
// Whether the reference rate suits the input's rate.
bool IsReferenceSignalValid(int inputRate, bool fractional, int referenceRate);

// The lamps over the picture.
constexpr const char* kLedOnDotIcon = ":/media/images/ledgreendot.png";
constexpr const char* kLedOffDotIcon = ":/media/images/ledoffdot.png";

// Everything the panel shows of one status refresh, named after its labels.
struct MirdRxSdiStatus {
    QString ledIcon;
    QString linkLed;
    QString lockLed;
    StatusText imageHbInProtocol;
    StatusText imageHbInFormat;
    StatusText imageHbInColorSpace;
    StatusText imageHbInBitDepth;
    StatusText inputRGBRange;
    StatusText imageHdmiOutProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutBitDepth;
    std::array<StatusText, 4> imageSdiOutFormat;
    std::array<StatusText, 4> imageSdiOutColorSpace;
    StatusText outputColorSpace;
    StatusText outputRGBRange;
    StatusText outputEnablePtoPsF;
    StatusText output3GSDIMode;
    StatusText outputDaFunction;
    StatusText outputLFR;
    StatusText outputMapping;
    StatusText outputDcv;
    StatusText outputFdrop;
    StatusText extRefValid;
    StatusText genlock;
    StatusText extRef;
    QString temperature;
    QString boardVersion;
};

// The display of the decoded signals and the transport against the model's settings.
MirdRxSdiStatus DescribeMirdRxSdiStatus(const MirdRxSdiSignals& s,
                                        const MirdSdiTransport& transport, const CMirdRxSdi& m);
