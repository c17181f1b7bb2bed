// VOG-4K configuration-block model: the layout of its settings in the block, the custom gamut.
#include "vog4k.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]     input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                 input link mode, video source
//   2  - - - - - -  mapping[2]                  input 4K mapping
//   3  range[2]  depth[2]  format[2]  mode[2]   output RGB range, bit depth, colour, HDMI/DVI
//   4  hdr  uhd  -  dither  crop[2]  kept  -    kept: the module's bit, sent back as read
//   7  channels[2]  sdi[2]  - - -  group        output channels, audio SDI input, channel group
//   8  offset                                   audio offset in 1/16 frame, two's complement
//   13 - - - -  colorimetry[3]  -
//   14 - - - - -  eotf[3]
//   16..31  x0 y0 x1 y1 x2 y2 wx wy             chromaticities, 16 bits each, low byte first
//   32..39  max min cll fall                    luminance values, 16 bits each, low byte first
// The factory settings give 16 zero bytes, then C2 33 C4 86 4C 1D B8 0B D0 84 80 3E 13 3D 42 40
// E8 03 05 00 E8 03 90 01 and two zero bytes.
const SettingTable<CVog4k::kFieldCount> CVog4k::kLayout = Vog4kLineLayout(
    {
        {"_inputVideoFormat", kInputFormatAuto, {{0, 0, 2}}},
        {"_inputVideoBitDepth", kInputBitDepthAuto, {{0, 5, 2}}},
        {"_inputVideoColor", kInputColorAuto, {{0, 2, 3}}},
        {"_inputVideoRGBRange", kInputRangeSMPTE, {{0, 7, 1}}},
        {"_inputLinkMode", kLinkModeAuto, {{1, 4, 3}}},
        {"_inputMapping", kMappingAuto, {{2, 0, 2}}},
        {"_outputVideoFormat", kOutputFormatAuto, {{3, 2, 2}}},
        {"_outputVideoBitDepth", kOutputBitDepthAuto, {{3, 4, 2}}},
        {"_outputVideoRGBRange", kOutputRangeAuto, {{3, 6, 2}}},
        {"_outputVideoMode", kOutputModeAuto, {{3, 0, 2}}},
        {"_videoSource", kVideoSourceAuto, {{1, 0, 3}}},
        {"_outputVideo2K", kOutput2KAuto, {{4, 2, 2}}},
        {"_outputVideoDitherMode", 0, {{4, 4, 1}}, BitCoding::kFlag},
        {"_outputUHDFrameSpec", kUHDFrameDrop, {{4, 6, 1}}},
        {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
        {"_inputAudioChannelSource", kAudioChannels1To8, {{7, 0, 1}}},
        {"_inputAudioSDISource", kAudioSdi1, {{7, 4, 2}}},
        {"_outputAudioChannels", kOutputAudioAuto, {{7, 6, 2}}},
    },
    // HDR on: a flag whose preset value is "true" or "false"; the EOTF SDR from the factory.
    {"_HdrEnabled", 0, {{4, 7, 1}}, BitCoding::kFlag, kTruthKey}, kEotfSdr,
    {
        {nullptr, 0, {{4, 1, 1}}, BitCoding::kFlag},
    });

CVog4k::CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CVog4kQuadModel(engine, fpgaID, blockID, kLayout) {}
