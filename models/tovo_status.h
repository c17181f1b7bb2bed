// Status registers of the TOVO-family converters (four SDI inputs, four SDI outputs): the
// register image decoded into raw codes by pure functions. The panels turn the codes into texts;
// nothing here checks a code against its code set.
//
// Registers (bit 7 most significant):
//   7        die temperature, degrees Celsius
//   15       bits 3-0: the checksum block registers 16-39 hold now
//   48       interpreted mapping[7-6]  bit depth[5-4]  sampling[3-2]  scan[1-0]
//   49       detected mapping[7-6]  3G level[5-4]  full range[3]  link source[2-0]
//   50       frame rate[7-4]  video standard[3-0]
//   52       output 4..1 transmitting[7..4]  mapping[1-0]
//   53       DA[7]  link rate[6-4]  physical link[3-2]  3G level[1-0]
//   54       video standard[3-0]
//   55       full range[6]  scan[5-4]  bit depth[3-2]  sampling[1-0]
//   56       frame rate[7-4]
//   64 + 5n  input link n (n = 0..3), five registers:
//            R    frame rate[7-4]  video standard[3-0]
//            R+1  2SI[7]  locked[6]  3G level[4-3]  SDI mode[2-0]
//            R+2  scan[7-6]  link rate[3-0]
//            R+4  bit depth[5-4]  full range[3]  sampling[1-0]
//   84 + 3n  input link n's 24-bit two's-complement skew count, low byte first
//   96 + 4n  output link n, four registers:
//            Q    frame rate[7-4]  video standard[3-0]
//            Q+1  level B[3]  SDI mode[2-0]
//            Q+2  scan[7-6]  link rate[3-0]
//            Q+3  bit depth[5-4]  full range[3]  sampling[1-0]
#pragma once

#include <array>
#include <cstdint>

constexpr int kTovoLinkCount = 4;
constexpr unsigned kTovoChecksumBlockRegister = 15;
constexpr unsigned kTovoChecksumWordsRegister = 16;
constexpr int kTovoChecksumWords = 6;
constexpr int kTovoChecksumBlocks = 3;
constexpr unsigned kTovoTimingRegister = 84;
constexpr int kTovoTimingLength = 3 * kTovoLinkCount;

// One SDI input link.
struct TovoInputLink {
    int fps = 0;
    int vidStandard = 0;
    int scan = 0;
    int is2SI = 0;
    int rxModeLock = 0;
    int detect3GB = 0;
    int sdiMode = 0;
    int bitRate = 0;
    int bitDepth = 0;
    int sampStruct = 0;
    int colorRange = 0;
    unsigned char alignLSB = 0;
    unsigned char alignMidSB = 0;
    unsigned char alignMSB = 0;
};

// One SDI output link.
struct TovoOutputLink {
    int fps = 0;
    int vidStandard = 0;
    int scan = 0;
    int levelB = 0; // a 3 Gb/s link is level B
    int sdiMode = 0;
    int bitRate = 0;
    int bitDepth = 0;
    int sampStruct = 0;
    int colorRange = 0;
};

// The per-link status getters under their family names, for link n (1 to 4).
#define DALVOR_TOVO_LINK_GETTERS(n)                                                                \
    int GetSDIIn##n##Fps() const {                                                                 \
        return in[n - 1].fps;                                                                      \
    }                                                                                              \
    int GetSDIIn##n##VidStandard() const {                                                         \
        return in[n - 1].vidStandard;                                                              \
    }                                                                                              \
    int GetSDIIn##n##2SI() const {                                                                 \
        return in[n - 1].is2SI;                                                                    \
    }                                                                                              \
    int GetSDIIn##n##RxModeLock() const {                                                          \
        return in[n - 1].rxModeLock;                                                               \
    }                                                                                              \
    int GetSDIIn##n##3GBDetect() const {                                                           \
        return in[n - 1].detect3GB;                                                                \
    }                                                                                              \
    int GetSDIIn##n##SDIMode() const {                                                             \
        return in[n - 1].sdiMode;                                                                  \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignLSB() const {                                                  \
        return in[n - 1].alignLSB;                                                                 \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignMidSB() const {                                                \
        return in[n - 1].alignMidSB;                                                               \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignMSB() const {                                                  \
        return in[n - 1].alignMSB;                                                                 \
    }                                                                                              \
    int GetSDI##n##OutFps() const {                                                                \
        return out[n - 1].fps;                                                                     \
    }                                                                                              \
    int GetSDI##n##OutVidStandard() const {                                                        \
        return out[n - 1].vidStandard;                                                             \
    }                                                                                              \
    int GetSDI##n##Out3GBOrT2Detect() const {                                                      \
        return out[n - 1].levelB;                                                                  \
    }                                                                                              \
    int GetSDI##n##OutSDIMode() const {                                                            \
        return out[n - 1].sdiMode;                                                                 \
    }                                                                                              \
    int GetSDI##n##OutBitRate() const {                                                            \
        return out[n - 1].bitRate;                                                                 \
    }

// Everything the status registers report; all zero before the first parse.
struct TovoStatus {
    int curCksmBlock = 0;
    int dieTemp = 0;

    // The input as a whole.
    int in2SI = 0;
    int in2SIInterp = 0;
    int inBitDepth = 0;
    int inSampStruct = 0;
    int inScan = 0;
    int in3GBMode = 0;
    int inSource = 0;
    int inVidStd = 0;
    int inFPS = 0;
    int inColorRange = 0;

    // The output as a whole.
    std::array<int, kTovoLinkCount> outTxEnabled{};
    int outMapping = 0;
    int outDAEnabled = 0;
    int outTxRate = 0;
    int outPhysLink = 0;
    int outLevelLinkStream = 0;
    int outVidStandard = 0;
    int outBitDepth = 0;
    int outSampStr = 0;
    int outScanType = 0;
    int outColorRange = 0;
    int outFPS = 0;

    std::array<TovoInputLink, kTovoLinkCount> in{};
    std::array<TovoOutputLink, kTovoLinkCount> out{};

    // The fields under their family names.
    int GetCurCksmBlock() const { return curCksmBlock; }
    int GetDieTemp() const { return dieTemp; }

    int GetStatIn2SI() const { return in2SI; }
    int GetStatIn3GBMode() const { return in3GBMode; }
    int GetStatInSource() const { return inSource; }
    int GetStatInVidStd() const { return inVidStd; }
    int GetStatInFPS() const { return inFPS; }
    int GetStatInColorRange() const { return inColorRange; }

    int GetStatOutTxEnabled1() const { return outTxEnabled[0]; }
    int GetStatOutTxEnabled2() const { return outTxEnabled[1]; }
    int GetStatOutTxEnabled3() const { return outTxEnabled[2]; }
    int GetStatOutTxEnabled4() const { return outTxEnabled[3]; }
    int GetStatOutMapping() const { return outMapping; }
    int GetStatOutDAEnabled() const { return outDAEnabled; }
    int GetStatOutTxRate() const { return outTxRate; }
    int GetStatOutSdiPhysicalLink() const { return outPhysLink; }
    int GetStatOutLevelLinkStream() const { return outLevelLinkStream; }

    DALVOR_TOVO_LINK_GETTERS(1)
    DALVOR_TOVO_LINK_GETTERS(2)
    DALVOR_TOVO_LINK_GETTERS(3)
    DALVOR_TOVO_LINK_GETTERS(4)
};

#undef DALVOR_TOVO_LINK_GETTERS

// Decodes the 256-byte register image; reads registers 7, 15, 48-56 and 64-111 only.
TovoStatus ParseTovoStatusRegisters(const unsigned char* image);
// Copies the twelve skew bytes (registers 84-95 in order) into the input links.
void ParseTovoTimingRegisters(const unsigned char* timing, TovoStatus& status);
// A link's skew count from its three bytes: -8388608 to 8388607.
std::int32_t TovoSkewCount(const TovoInputLink& link);
