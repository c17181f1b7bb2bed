// HDMI and HDBaseT to SDI converters: the layout of their settings in the block.
#include "pyx_plus.h"

#include "pyx_plus_status.h"

namespace {

// Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read; bytes 0-2 and 5-12 too):
//   3  embed  map[2]  select  bypass  suppress  mute  muteAll
//        embed: audio in SDI channels 9-16; map: analog output pair; select: analog input;
//        bypass: HDMI audio without rate conversion; mute: the HDMI (HDBaseT) audio
//   4  - - - -  psf  level  range[2]                PsF output, 3G level B, RGB range
// The factory settings give 13 zero bytes. The rows differ only in the input mute's key.
SettingTable<CPyxFamily::kFieldCount> Layout(const char* muteKey) {
    return {{
        {"_swEmbedG3G4", 0, {{3, 7, 1}}},
        {"_swChPair10", 0, {{3, 5, 2}}},
        {"_swSourceSelect", 0, {{3, 4, 1}}},
        {"_swSrcBypass", 0, {{3, 3, 1}}},
        {"_swSwSuppressEmb", 0, {{3, 2, 1}}},
        {muteKey, 0, {{3, 1, 1}}},
        {"_swMuteAll", 0, {{3, 0, 1}}},
        {"_enablePtoPsF", CPyxFamily::kPtoPsFOff, {{4, 3, 1}}},
        {"_3GMode", CPyxFamily::k3GModeLevelA, {{4, 2, 1}}},
        {"_rgbRange", CPyxFamily::kRGBRangeAuto, {{4, 0, 2}}},
    }};
}

} // namespace

const SettingTable<CPyxFamily::kFieldCount> CPyxPlus::kLayout = Layout("_swMuteHdmi");
const SettingTable<CPyxFamily::kFieldCount> CJvRSdi::kLayout = Layout("_swMuteHdBaseT");

CPyxFamily::CPyxFamily(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                       const SettingTable<kFieldCount>& layout)
    : CSettingsBlock(engine, fpgaID, blockID, layout) {}

PyxSignals CPyxFamily::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodePyxSignals(registers.data());
}

CPyxFamily::VideoStandard CPyxFamily::GetVideoStandard(unsigned char code) {
    return PyxVideoStandard(code);
}

CPyxFamily::FrameRate CPyxFamily::GetFrameRate(unsigned char code) {
    return PyxFrameRate(code);
}

QString CPyxFamily::GetVideoFormatString(VideoStandard standard, FrameRate rate) {
    return PyxVideoFormatName(standard, rate);
}

CPyxPlus::CPyxPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CPyxFamily(engine, fpgaID, blockID, kLayout) {}

// "None" mutes all and leaves the other two flags; it shows whatever they hold.
int CPyxPlus::AudioSelectIndex() const {
    if (GetAudioMuteAll())
        return 3;
    if (!GetAudioSelectAnalog())
        return 0;
    return GetAudioMuteHdmi() ? 1 : 2;
}

void CPyxPlus::SelectAudio(int index) {
    if (index == 3) {
        SetAudioMuteAll(true, true);
        return;
    }
    const bool analog = index == 1 || index == 2;
    SetAudioSelectAnalog(analog, false);
    SetAudioMuteHdmi(index == 1, false);
    SetAudioMuteAll(false, true);
}

CJvRSdi::CJvRSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CPyxFamily(engine, fpgaID, blockID, kLayout) {}

// "None" mutes all and leaves the HDBaseT mute; either mute shows "None".
int CJvRSdi::AudioSelectIndex() const {
    return GetAudioMuteAll() || GetAudioMuteHdBaseT() ? 1 : 0;
}

void CJvRSdi::SelectAudio(int index) {
    if (index == 1) {
        SetAudioMuteAll(true, true);
        return;
    }
    SetAudioMuteHdBaseT(false, false);
    SetAudioMuteAll(false, true);
}
