// PYX-12G configuration-block model: the layout of its settings in the block, the direct path.
#include "pyx12g.h"

#include <array>

// Block bytes, byte k holding configuration address k + 4 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  freeze  - - - - -  range[2]                  HDMI freeze, input RGB range
//   1  -  ycbcr  audio  format[5]                   EDID YCbCr support, 8 channels, format
//   2  range[2]  samp[2]  crop[2]  psf  -           output RGB range, colour space, pad/crop,
//                                                   progressive to PsF
//   3  - - -  freerun  - -  da  levelB
//   6  mute4 mute3 mute2 mute1  -  group  bypass  -  pair mutes, channels 9-16, audio
//                                                   sample-rate conversion bypassed
//   8  - - - -  analog  -  pair[2]                  analog audio on, its channel pair
//   10 - - - - - -  frc[2]                          frame-rate converter
// The factory settings give 11 zero bytes.
const SettingTable<CPyx12G::kFieldCount> CPyx12G::kLayout = {{
    {"_inCtrlColorRange", kInRangeAuto, {{0, 0, 2}}},
    {"_edidSampStr", kEdidYCbCrYes, {{1, 6, 1}}},
    {"_outCtrlEDIDAudOverride", kEdidAudio2, {{1, 5, 1}}},
    {"_outCtrlEDIDOverride", kEdidFormatAuto, {{1, 0, 5}}},
    {"_outCtrlColorRange", kOutRangeAuto, {{2, 6, 2}}},
    {"_outCtrlSampStr", kSampAuto, {{2, 4, 2}}},
    {"_outCtrl4k2kCrop", kCropOff, {{2, 2, 2}}},
    {"_outCtrlPsF", kPsFOff, {{2, 1, 1}}},
    {"_outCtrlFreeRun", kFreeRunOff, {{3, 4, 1}}},
    {"_outCtrlDAEnable", kDaOff, {{3, 1, 1}}},
    {"_outCtrlSdiLevelB", kLevelA, {{3, 0, 1}}},
    {"_pair4Mute", 0, {{6, 7, 1}}, BitCoding::kFlag},
    {"_pair3Mute", 0, {{6, 6, 1}}, BitCoding::kFlag},
    {"_pair2Mute", 0, {{6, 5, 1}}, BitCoding::kFlag},
    {"_pair1Mute", 0, {{6, 4, 1}}, BitCoding::kFlag},
    {"_outCtrlAudGroupSel", kChannels1To8, {{6, 2, 1}}},
    {"_ctrlBypassAudSampleRateConvert", 0, {{6, 1, 1}}, BitCoding::kFlag},
    {"_outputAnalogAudioSrc", kAnalogCh12, {{8, 0, 2}}},
    {"_ctrlEnableAnlgAudio", 0, {{8, 3, 1}}, BitCoding::kFlag},
    {"_ctrlAudDelay", 0, {}, BitCoding::kValue, kStoredAsInt8},
    {"_frc", kFrcOff, {{10, 0, 2}}},
    {nullptr, 0, {{0, 7, 1}}, BitCoding::kFlag},
    {nullptr, kScanAuto, {}, BitCoding::kValue, kKeptByFactory},
}};

CPyx12G::CPyx12G(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CFpgaGated(engine, fpgaID, blockID, kLayout) {}

int CPyx12G::StreamOutFPGA(CCommProtocol& protocol) const {
    return StreamOutToRegisters(protocol);
}

Pyx12GSignals CPyx12G::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodePyx12GSignals(registers.data());
}

CPyx12G::AudioInput CPyx12G::GetAudioInput() const {
    const bool muted[] = {getPair1Mute(), getPair2Mute(), getPair3Mute(), getPair4Mute()};
    int count = 0;
    for (bool m : muted)
        count += m ? 1 : 0;
    if (count == 4)
        return kAudioNone;
    if (!getCtrlEnableAnlgAudio())
        return kAudioHdmi;
    return count == 0 ? kAudioAnalogAndHdmi : kAudioAnalog;
}

void CPyx12G::SetAudioInput(AudioInput input) {
    const int pair = GetOutputAnalogAudSrc();
    bool analog = false;
    std::array<bool, 4> mute{};
    switch (input) {
    case kAudioHdmi:
        break;
    case kAudioAnalog:
        if (pair < kAnalogCh12 || pair > kAnalogCh78)
            return;
        analog = true;
        mute = {true, true, true, true};
        mute[std::size_t(pair)] = false;
        break;
    case kAudioAnalogAndHdmi:
        analog = true;
        break;
    case kAudioNone:
        mute = {true, true, true, true};
        break;
    default:
        return;
    }
    setCtrlEnableAnlgAudio(analog, false);
    setPair1Mute(mute[0], false);
    setPair2Mute(mute[1], false);
    setPair3Mute(mute[2], false);
    setPair4Mute(mute[3], true);
}

void CPyx12G::SelectAnalogAudioPair(OutputAnalogAudSrc pair) {
    const bool anyMuted = getPair1Mute() || getPair2Mute() || getPair3Mute() || getPair4Mute();
    const bool analogOnly = getCtrlEnableAnlgAudio() && anyMuted;
    Store(kAnalog, pair, false);
    if (analogOnly)
        SetAudioInput(kAudioAnalog);
    else
        Set();
}
