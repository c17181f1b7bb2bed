// ZUDERA-R configuration-block model: the layout of its settings in the block.
#include "mird_rx_sdi.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   1  - - - - - -  range[2]                          input colour range
//   3  range[2]  color[2]  - -  psf  mapping          output colour range, colour space,
//                                                     progressive to PsF, 2SI mapping
//   4  genlock  da  lfr[2]  dcv  fdrop[2]  level      external reference, DA, UHD link format,
//                                                     UHD down-conversion, 1080p HFR, level B
//   7  mute4 mute3 mute2 mute1  -  embed  src  supp   audio pair mutes, embedding, sample-rate
//                                                     conversion, insertion suppressed
// The factory reset leaves the UHD down-conversion and the 1080p HFR mode, which presets do not
// hold either; every other setting goes to 0, so a new model gives 15 zero bytes. The
// sample-rate conversion bit goes back as it was read.
const SettingTable<CMirdRxSdi::kFieldCount> CMirdRxSdi::kLayout = {{
    {"_inputRGBRange", kRGBRangeAuto, {{1, 0, 2}}},
    {"_outputRGBRange", kRGBRangeAuto, {{3, 6, 2}}},
    {"_outputColorSpace", kColorSpaceAuto, {{3, 4, 2}}},
    {"_outputEnablePtoPsF", kPtoPsFOff, {{3, 1, 1}}},
    {"_outputMapping", kMappingQuadrant, {{3, 0, 1}}},
    {"_genlock", kGenlockHdbtInput, {{4, 7, 1}}},
    {"_outputDaFunction", kDaOff, {{4, 6, 1}}},
    {"_outputLFR", kLfrQuad15, {{4, 4, 2}}},
    {"_outputDownconvert", kDownconvertOff, {{4, 3, 1}}, BitCoding::kValue, kKeptByFactory},
    {"_output3GSDIMode", k3GLevelA, {{4, 0, 1}}},
    {"_outputAudioPair4Mute", kAudioUnmuted, {{7, 7, 1}}},
    {"_outputAudioPair3Mute", kAudioUnmuted, {{7, 6, 1}}},
    {"_outputAudioPair2Mute", kAudioUnmuted, {{7, 5, 1}}},
    {"_outputAudioPair1Mute", kAudioUnmuted, {{7, 4, 1}}},
    {"_audioSRC", 0, {{7, 1, 1}}},
    {"_audioEmbedToSDI", kEmbedOff, {{7, 2, 1}}},
    {"_outputAudioSuppress", kAudioInsert, {{7, 0, 1}}},
    {nullptr, kFdropPassThrough, {{4, 1, 2}}, BitCoding::kValue, kKeptByFactory},
}};

CMirdRxSdi::CMirdRxSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

MirdRxSdiSignals CMirdRxSdi::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodeMirdRxSdiSignals(registers.data());
}
