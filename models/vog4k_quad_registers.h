// The status registers the quad-link models with an HDR tab (VOG-4K, VOG-4K-P) place alike,
// for their decoders (bit 7 .. bit 0), n = 0 to 3 for SDI inputs 1 to 4:
//   48+4n..51+4n                              SDI input n + 1 (vog4k_family_status.h)
//   64        -  2si  depth[2]  color[2]  scan[2] the input as the converter sees it
//   65        - -  link[2]  -  source[3]          3G level B link mode; video source in use
//   66        depth[2]  color[2]  rate[4]         the output; color 3 is 4:2:0
//   67        range  connected  hdmi  crop  raster[4]
//   69        8ch  - - - - - - -                  the output carries eight audio channels
//   78        lamp4[2]  lamp3[2]  lamp2[2]  lamp1[2]
// What a model adds (the VOG-4K-P's registers 70 and 79) stays in its decoder.
#pragma once

#include "bit_fields.h"
#include "status_text.h"
#include "vog4k_family_status.h"

#include <QString>

namespace vog4k_quad_registers {

constexpr int kInputBase = 48;
constexpr BitField kInScan{64, 0, 2};
constexpr BitField kInColor{64, 2, 2};
constexpr BitField kInDepth{64, 4, 2};
constexpr BitField kIn2SI{64, 6, 1};
constexpr BitField kSource{65, 0, 3};
constexpr BitField kLinkMode{65, 4, 2};
constexpr BitField kOutRate{66, 0, 4};
constexpr BitField kOutColor{66, 4, 2};
constexpr BitField kOutDepth{66, 6, 2};
constexpr BitField kOutCrop{67, 4, 1};
constexpr BitField kOutHdmi{67, 5, 1};
constexpr BitField kOutConnected{67, 6, 1};
constexpr BitField kOutFull{67, 7, 1};
constexpr BitField kOut8Channels{69, 7, 1};
constexpr unsigned char kOutFormatReg = 67;
constexpr unsigned char kOutRateReg = 66;
constexpr int kLampReg = 78;

constexpr unsigned kOutputRGB = 1;
constexpr unsigned kOutput420 = 3;

// The output colour space: code 3 is 4:2:0 here.
inline QString OutColorText(unsigned code) {
    return code == kOutput420 ? TrStatus("420 YCbCr") : Vog4kColorSpaceText(code);
}

} // namespace vog4k_quad_registers

// The labels both quad-link models show, named after them; each model's status adds its own.
struct Vog4kQuadStatus {
    // Input tab
    StatusText inputVideoSource;
    StatusText inputColorSpace;
    StatusText inputBitDepth;
    StatusText inputRGBRange;
    StatusText input3gbMode;
    StatusText inputVideoFormat;
    StatusText inputMapping;
    // Output tab
    StatusText outputColorSpace;
    StatusText outputUHDFrameSpec;
    StatusText outputBitDepth;
    StatusText outputColorRange;
    StatusText outputProtocol;
    StatusText output2kCenterCut;
    // Audio tab
    StatusText inputAudioSource;
    StatusText outputAudioChannels;
    // Picture: the four SDI inputs.
    SdiInputBlocks sdiInputs;
    // Picture: the HDMI output side.
    StatusText imageConnect;
    StatusText imageHdmiProtocol;
    StatusText imageHdmiOutFormat;
    StatusText imageHdmiBitDepth;
    StatusText imageHdmiOutColorSpace;
    StatusText imageHdmiOutColorRange;
    bool imageHdmiOutColorRangeVisible = false; // 4:4:4 RGB output only
    QString imageHdmi2kCrop;                    // keeps its colour
    StatusText imageHdmiOutAudioCh;
    // The HDR tab's boxes follow the model.
    int hdrEnableIndex = 0;
    int eotfIndex = 0;
};
