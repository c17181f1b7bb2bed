// VOG-3D (two-input 3D SDI to HDMI converter) configuration-block model: twelve settings in
// 3 bytes.
#pragma once

#include "settings_block_base.h"

// The setting count must match the layout table (its type says so).
class CVog3d : public CSettingsBlock<12, 3> {
public:
    // Setting codes: the positions of the panel's combo items, or the check box states. They
    // are not the codes the converter reports in its status registers, except InputFlip and
    // Hdmi3dMode, which the status registers report as they are.
    enum HdmiVideoSelect : int {
        kVideoSelectAuto = 0,
        kVideoSelectSdi1 = 1,
        kVideoSelectSdi2 = 2,
        kVideoSelect3d = 3,
    };
    enum InputFlip : int {
        kFlipNone = 0,
        kFlipHorizontal = 1,
        kFlipVertical = 2,
        kFlipBoth = 3,
    };
    enum Hdmi3dMode : int {
        k3dModeAuto = 0,
        k3dModeSideBySide = 1,
        k3dModeTopBottom = 2,
        k3dModeFramePacked = 3,
        k3dModeAnaglyph = 4,
    };
    enum HdmiProtocol : int { kProtocolAuto = 0, kProtocolHDMI = 1, kProtocolDVI = 2 };
    enum HdmiColorSpace : int {
        kColorSpaceAuto = 0,
        kColorSpaceRGB8 = 1,
        kColorSpaceRGB10 = 2,
        kColorSpaceYCbCr10 = 3,
    };
    enum HdmiColorRange : int { kColorRangeAuto = 0, kColorRangeSMPTE = 1, kColorRangeFull = 2 };
    enum AnalogAudioOut : int {
        kAnalogAudioCh12 = 0,
        kAnalogAudioCh34 = 1,
        kAnalogAudioCh56 = 2,
        kAnalogAudioCh78 = 3,
    };
    enum HdmiAudioOut : int { kHdmiAudioAuto = 0, kHdmiAudio2Channel = 1, kHdmiAudio8Channel = 2 };
    enum SwapInputs : int { kSwapOff = 0, kSwapOn = 1 };
    // Runs opposite to its check box "Synchronize L/R: ": 0 checked (on), 1 unchecked.
    enum LRSynchronizer : int { kSynchronizerOn = 0, kSynchronizerOff = 1 };
    enum ToggleSwitch8 : int { kToggle8Off = 0, kToggle8On = 1 };

    CVog3d(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    HdmiVideoSelect GetHdmiVideoSelect() const { return HdmiVideoSelect(Value(kSelect)); }
    InputFlip GetLeftFlip() const { return InputFlip(Value(kLeftFlip)); }
    InputFlip GetRightFlip() const { return InputFlip(Value(kRightFlip)); }
    Hdmi3dMode GetHdmi3dMode() const { return Hdmi3dMode(Value(k3dMode)); }
    HdmiProtocol GetProtocol() const { return HdmiProtocol(Value(kProtocol)); }
    HdmiColorSpace GetColorSpace() const { return HdmiColorSpace(Value(kColorSpace)); }
    HdmiColorRange GetColorRange() const { return HdmiColorRange(Value(kColorRange)); }
    LRSynchronizer GetLRSynchronizer() const { return LRSynchronizer(Value(kSync)); }
    SwapInputs GetSwapInputs() const { return SwapInputs(Value(kSwap)); }
    AnalogAudioOut GetAnalogAudio() const { return AnalogAudioOut(Value(kAnalog)); }
    HdmiAudioOut GetHDMIAudio() const { return HdmiAudioOut(Value(kHdmiAudio)); }

    // Each setter stores the value and writes the whole block to the module.
    void SetHdmiVideoSelect(HdmiVideoSelect value) { Store(kSelect, value); }
    void SetLeftFlip(InputFlip value) { Store(kLeftFlip, value); }
    void SetRightFlip(InputFlip value) { Store(kRightFlip, value); }
    void SetHdmi3dMode(Hdmi3dMode value) { Store(k3dMode, value); }
    void SetProtocol(HdmiProtocol value) { Store(kProtocol, value); }
    void SetColorSpace(HdmiColorSpace value) { Store(kColorSpace, value); }
    void SetColorRange(HdmiColorRange value) { Store(kColorRange, value); }
    void SetLRSynchronizer(LRSynchronizer value) { Store(kSync, value); }
    void SetSwapInputs(SwapInputs value) { Store(kSwap, value); }
    void SetToggle8(ToggleSwitch8 value) { Store(kToggle8, value); }
    void SetAnalogAudio(AnalogAudioOut value) { Store(kAnalog, value); }
    void SetHDMIAudio(HdmiAudioOut value) { Store(kHdmiAudio, value); }

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        k3dMode,
        kLeftFlip,
        kRightFlip,
        kProtocol,
        kSwap,
        kToggle8,
        kColorSpace,
        kColorRange,
        kSelect,
        kSync,
        kAnalog,
        kHdmiAudio,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
