// PAVOR configuration-block model: the layout of its settings in the block.
#include "pavor.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes 6 and 9 to 14 are all 0):
//   0  range  depth[2]  color[3]  format[2]     input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                 input link mode, video source
//   2  - - - - - -  mapping[2]                  input 4K mapping
//   3  range[2]  depth[2]  format[2]  mode[2]   HDMI RGB range, bit depth, colour, HDMI/DVI
//   4  -  edge  -  dither  -  crop  -  convert  edge filter, dither, 2K crop, 4K conversion
//   5  - - -  p2i  passthrough[2]  sdi3g[2]     SDI output: P2I, passthrough, 3G mode
//   7  channels[2]  sdi[2]  - - -  group        HDMI channels, audio SDI input, channel group
//   8  offset                                   audio offset in 1/16 frame, two's complement
// The factory settings give 00 00 00 00 40 and ten zero bytes (edge filtering on).
const SettingTable<Cpavor::kFieldCount> Cpavor::kLayout = {{
    {"_inputVideoFormat", kInputFormatAuto, {{0, 0, 2}}},
    {"_inputVideoBitDepth", kInputBitDepthAuto, {{0, 5, 2}}},
    {"_inputVideoColor", kInputColorAuto, {{0, 2, 3}}},
    {"_inputVideoRGBRange", kInputRangeSMPTE, {{0, 7, 1}}},
    {"_inputLinkMode", kLinkModeAuto, {{1, 4, 3}}},
    {"_inputMapping", kMappingAuto, {{2, 0, 2}}},
    {"_output4kCvtMode", kDownconvert, {{4, 0, 1}}},
    {"_outputVideo2K", kOutput2KOn, {{4, 2, 1}}},
    {"_edgeFiltering", kEdgeFilteringOn, {{4, 6, 1}}},
    {"_p2iEnable", 0, {{5, 4, 1}}, BitCoding::kFlag},
    {"_outputSdiPassthrough", kPassthroughAuto, {{5, 2, 2}}},
    {"_outputSdi3gMode", kSdi3GAuto, {{5, 0, 2}}},
    {"_outputVideoFormat", kOutputFormatAuto, {{3, 2, 2}}},
    {"_outputVideoBitDepth", kOutputBitDepthAuto, {{3, 4, 2}}},
    {"_outputVideoRGBRange", kOutputRangeAuto, {{3, 6, 2}}},
    {"_outputVideoMode", kOutputModeAuto, {{3, 0, 2}}},
    {"_videoSource", kVideoSourceAuto, {{1, 0, 3}}},
    {"_outputVideoDitherMode", 0, {{4, 4, 1}}, BitCoding::kFlag},
    {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
    {"_inputAudioChannelSource", kAudioChannels1To8, {{7, 0, 1}}},
    {"_inputAudioSDISource", kAudioSdi1, {{7, 4, 2}}},
    {"_outputAudioChannels", kOutputAudioAuto, {{7, 6, 2}}},
}};

Cpavor::Cpavor(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {
    ClearToFactoryDefaults();
}
