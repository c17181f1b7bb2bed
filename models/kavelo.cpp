// KAVELO configuration-block model: the layout of its settings in the block.
#include "kavelo.h"

#include "comm_protocol.h"
#include "module_ids.h"

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]       input RGB range, bit depth, colour, scan
//   1  - - - - - -  lutIn  source                 LUT input range, SDI 1 or SDI 1+2
//   3  range  -  depth[2]  -  2K  mode[2]         HDMI RGB range, bit depth, 2K crop, HDMI/DVI
//   4  - -  lutOut  range  psf  pass  3G[2]       LUT output range; SDI output RGB range, PsF,
//                                                 pass-through, 3G level
//   5  3D  bank3D  - -  bits23[2]  bits01[2]      3D LUT on, its bank; two module fields
//   6  1D  bank1D  - - - - - -                   1D LUT on, its bank
//   7  channels[2]  sdi[2]  analog[2]  -  group   output channels, audio SDI input, analog
//                                                 pair, embedded channel group
//   8  offset                                     audio offset in 1/16 frame, two's complement
//   10 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the delayed audio inputs
//   11 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the audio inputs
// The factory settings give 00 02 00 00 20 00 00 80 00 00 E4 E4 and 20 bytes 00.
const SettingTable<CKavelo::kFieldCount> CKavelo::kLayout = {{
    {"_inputVideoFormat", kInputVideoFormatAuto, {{0, 0, 2}}},
    {"_inputVideoBitDepth", kInputVideoBitDepthAuto, {{0, 5, 2}}},
    {"_inputVideoColor", kInputVideoColorAuto, {{0, 2, 3}}},
    {"_inputVideoRGBRange", kInputRGBRangeSMPTE, {{0, 7, 1}}},
    {"_enable3DLut", kLutOff, {{5, 7, 1}}},
    {"_lut3dBankSelect", kLutBankA, {{5, 6, 1}}},
    {"_enable1DLut", kLutOff, {{6, 7, 1}}},
    {"_lut1dBankSelect", kLutBankA, {{6, 6, 1}}},
    {"_outputVideoBitDepth", kOutputVideoBitDepthAuto, {{3, 4, 2}}},
    {"_outputVideoRGBRange", kOutputVideoRGBRangeSMPTE, {{3, 7, 1}}},
    {"_outputVideoMode", kOutputModeAuto, {{3, 0, 2}}},
    {"_videoSource", kVideoSourceSDI1, {{1, 0, 1}}},
    {"_outputVideo2K", kOutput2KOff, {{3, 2, 1}}},
    {"_sdiOutputVideoRGBRange", kOutputVideoRGBRangeSMPTE, {{4, 4, 1}}},
    {"_sdiOutPsFMode", kSDIOutPsF, {{4, 3, 1}}},
    {"_sdiOutPassThrough", kSDIOutPassThroughOff, {{4, 2, 1}}},
    {"_sdiOut3GLevelB", kSDIOut3GAuto, {{4, 0, 2}}},
    {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
    {"_inputAudioChannelSource", kInputAudioChannels1To8, {{7, 0, 1}}},
    {"_inputAudioSDISource", kInputAudioSDISource1, {{7, 4, 2}}},
    {"_outputAudioChannels", kOutputAudioChannels8, {{7, 6, 2}}},
    {"_analogAudioSelect", kAnalogAudioSelectCh12, {{7, 2, 2}}},
    {"_delayedAudIn1ChPair", 0, {{10, 0, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn2ChPair", 1, {{10, 2, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn3ChPair", 2, {{10, 4, 2}}, BitCoding::kValue, kByteStored},
    {"_delayedAudIn4ChPair", 3, {{10, 6, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn1ChPair", 0, {{11, 0, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn2ChPair", 1, {{11, 2, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn3ChPair", 2, {{11, 4, 2}}, BitCoding::kValue, kByteStored},
    {"_audIn4ChPair", 3, {{11, 6, 2}}, BitCoding::kValue, kByteStored},
    {"_lutInputColorRange", kLutColorRangeFull, {{1, 1, 1}}},
    {"_lutOutputColorRange", kLutColorRangeFull, {{4, 5, 1}}},
    {nullptr, 0, {{5, 0, 2}}},
    {nullptr, 0, {{5, 2, 2}}},
}};

CKavelo::CKavelo(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

int CKavelo::StreamOut(CCommProtocol& protocol) const {
    std::array<unsigned char, kBlockLength> block{};
    for (unsigned short i = 0; i < kBlockLength; ++i)
        block[i] = GetConfigByte(kFirstAddress + i);
    // The registers take the settings at once; the block keeps them over a power cycle. The
    // block write goes out whatever the register write gave.
    protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kFirstAddress,
                                      block.data(), kBlockLength);
    return CSettingsBlock::StreamOut(protocol);
}
