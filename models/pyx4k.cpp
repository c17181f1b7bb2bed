// PYX-4K configuration-block model: the layout of its settings in the block.
#include "pyx4k.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   1  - - - - - -  range[2]                        input RGB range
//   3  range[2]  color[2]  pad[2]  psf  -           output RGB range, colour space, 2K
//                                                   pad/crop, progressive to PsF
//   4  frc[2]  mapping  genlock  da  -  lfr  level  frame-rate converter, 2SI mapping, free
//                                                   run, DA, dual 3 Gb/s links, 3G level B
//   7  - - - - -  embed  src  -                     SDI channels 9-16, audio pass-through
//   10 ycbcr[2]  audio  format[5]                   EDID YCbCr support, 8 channels, format
// The factory settings give 15 zero bytes.
const SettingTable<CPyx4k::kFieldCount> CPyx4k::kLayout = {{
    {"_inputRGBRange", kRGBRangeAuto, {{1, 0, 2}}},
    {"_outputColorSpace", kColorSpaceAuto, {{3, 4, 2}}},
    {"_outputRGBRange", kRGBRangeAuto, {{3, 6, 2}}},
    {"_output3GSDIMode", k3GLevelA, {{4, 0, 1}}},
    {"_output2kCenterCut", k2kOff, {{3, 2, 2}}},
    {"_outputDaFunction", kDaOff, {{4, 3, 1}}},
    {"_outputEnablePtoPsF", kPtoPsFOff, {{3, 1, 1}}},
    {"_outputLFR", kLfrQuad15, {{4, 1, 1}}},
    {"_genlock", kGenlockHdmiIn, {{4, 4, 1}}},
    {"_outputMapping", kMappingQuadrant, {{4, 5, 1}}},
    {"_audioSRC", kAudioConvert, {{7, 1, 1}}},
    {"_audioEmbedToSDI", kEmbedChannels1To8, {{7, 2, 1}}},
    {"_edidSampStr", kEdidYCbCrYes, {{10, 6, 2}}},
    {"_edidMaxAudioChannel", kEdidAudio2, {{10, 5, 1}}},
    {"_edidFormat", kEdidFormatAuto, {{10, 0, 5}}},
    {"_frc", kFrcOff, {{4, 6, 2}}},
    {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
}};

CPyx4k::CPyx4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

Pyx4kSignals CPyx4k::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodePyx4kSignals(registers.data());
}
