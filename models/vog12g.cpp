// VOG-12G configuration-block model: the layout of its settings in the block, the direct path,
// the custom gamut.
#include "vog12g.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   1  -  depth[2]  color[3]  format[2]         input bit depth, colour, scan
//   2  -  link[3]  switch[2]  source[2]         input link mode, switch-over priority, source
//   3  - - - -  range[2]  mapping[2]            input RGB range, mapping
//   4  range[2]  depth[2]  -  color[3]          output RGB range, bit depth, colour
//   5  -  kept  uhd[2]  crop[2]  mode[2]        kept: the module's bit, sent back as read
//   7  channels[2]  - -  analog[3]  group       HDMI channels, analog pair, channel group
//   8  offset                                   audio offset in 1/16 frame, two's complement
//   13 hdr[2]  kept  -  colorimetry[3]  -       hdr: 1 off, 2 on; kept as read
//   14 - - - - -  eotf[3]
//   16..31  x0 y0 x1 y1 x2 y2 wx wy             chromaticities, 16 bits each, low byte first
//   32..39  max min cll fall                    luminance values, 16 bits each, low byte first
// The factory settings give 13 zero bytes, then 40 02 00 C2 33 C4 86 4C 1D B8 0B D0 84 80 3E 13
// 3D 42 40 E8 03 05 00 E8 03 90 01 and two zero bytes.
const SettingTable<CVog12G::kFieldCount> CVog12G::kLayout = Vog4kLineLayout(
    {
        {"_inputVideoFormat", kInputFormatAuto, {{1, 0, 2}}},
        {"_inputVideoBitDepth", kInputBitDepthAuto, {{1, 5, 2}}},
        {"_inputVideoColor", kInputColorAuto, {{1, 2, 3}}},
        {"_inputVideoRGBRange", kInputRangeAuto, {{3, 2, 2}}},
        {"_inputLinkMode", kLinkModeAuto, {{2, 4, 3}}},
        // The factory reset keeps the priority, and so does a preset without its key.
        {"_switchOverMode", kSwitchOverLastValid, {{2, 2, 2}}, BitCoding::kValue, kKeptByFactory},
        {"_inputMapping", kMappingAuto, {{3, 0, 2}}},
        {"_outputVideoColor", kOutputColorAuto, {{4, 0, 3}}},
        {"_outputVideoBitDepth", kOutputBitDepthAuto, {{4, 4, 2}}},
        {"_outputVideoRGBRange", kOutputRangeAuto, {{4, 6, 2}}},
        {"_outputVideoMode", kOutputModeAuto, {{5, 0, 2}}},
        {"_videoSource", kSourceAutoSwitchOver, {{2, 0, 2}}},
        {"_outputVideo2K", kOutput2KAuto, {{5, 2, 2}}},
        {"_outputUHDFrameSpec", kUHDFrameSpecAuto, {{5, 4, 2}}},
        {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
        {"_outputAnalogAudioChnls", kAnalogChannels1And2, {{7, 1, 3}}},
        {"_inputAudioChannelSrc", kAudioChannels1To8, {{7, 0, 1}}},
        {"_outputAudioChannels", kOutputAudioAuto, {{7, 6, 2}}},
    },
    // HDR on: two bits, 1 off and 2 on; the EOTF PQ from the factory.
    {"_HdrEnabled", kHdrOff, {{13, 6, 2}}}, kEotfPQ,
    {
        // "P to PsF" has no place in the block and no key: the setter re-sends the block.
        {nullptr, kPsFOff, {}, BitCoding::kValue, kKeptByFactory},
        {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
    });

CVog12G::CVog12G(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    // Address 8 bit 6 and address 16 bit 5 belong to the module: sent back as read.
    : CVog4kLineModel(engine, fpgaID, blockID, kLayout, {{5, 6, 1}, {13, 5, 1}}) {}

int CVog12G::StreamOutFPGA(CCommProtocol& protocol) const {
    return StreamOutToRegisters(protocol);
}
