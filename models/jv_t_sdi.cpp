// JV-T-SDI configuration-block model: the layout of its settings in the block.
#include "jv_t_sdi.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]       input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                   input link mode, video source
//   3  range[2]  depth[2]  format[2]  mode[2]     output RGB range, bit depth, colour space,
//                                                 output video mode
//   4  - - -  dither  crop[2]  - -                dither 1 = on; 2K crop
//   7  channels[2]  sdi[2]  - - -  group          output channels, audio SDI input, embedded
//                                                 channel group
//   8  offset                                     audio offset in 1/16 frame, two's complement
//   27 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the delayed audio inputs
//   28 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the audio inputs
// The factory settings give byte 3 = 01 (output video mode 1), byte 7 = 80 (8 channels) and
// bytes 27 and 28 = E4 (pairs 0, 1, 2, 3).
const SettingTable<CJvTSdi::kFieldCount> CJvTSdi::kLayout = {{
    {"_inputVideoFormat", kInputVideoFormatAuto, {{0, 0, 2}}},
    {"_inputVideoBitDepth", kInputVideoBitDepthAuto, {{0, 5, 2}}},
    {"_inputVideoColor", kInputVideoColorAuto, {{0, 2, 3}}},
    {"_inputVideoRGBRange", kInputRGBRangeSMPTE, {{0, 7, 1}}},
    {"_inputLinkMode", kInputLinkModeAuto, {{1, 4, 3}}},
    {"_outputVideoFormat", kOutputVideoFormatAuto, {{3, 2, 2}}},
    {"_outputVideoBitDepth", kOutputVideoBitDepthAuto, {{3, 4, 2}}},
    {"_outputVideoRGBRange", kOutputVideoRGBRangeAuto, {{3, 6, 2}}},
    {"_outputVideoMode", 1, {{3, 0, 2}}},
    {"_videoSource", 0, {{1, 0, 3}}},
    {"_outputVideo2K", kOutput2KAuto, {{4, 2, 2}}},
    {"_outputVideoDitherMode", 0, {{4, 4, 1}}, BitCoding::kFlag},
    {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
    {"_inputAudioChannelSource", kInputAudioChannels1To8, {{7, 0, 1}}},
    {"_inputAudioSDISource", kInputAudioSDISource1, {{7, 4, 2}}},
    {"_outputAudioChannels", kOutputAudioChannels8, {{7, 6, 2}}},
    {"_delayedAudIn1ChPair", 0, {{27, 0, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn2ChPair", 1, {{27, 2, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn3ChPair", 2, {{27, 4, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn4ChPair", 3, {{27, 6, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn1ChPair", 0, {{28, 0, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn2ChPair", 1, {{28, 2, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn3ChPair", 2, {{28, 4, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn4ChPair", 3, {{28, 6, 2}}, BitCoding::kValue, kByteStored},
}};

CJvTSdi::CJvTSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}
