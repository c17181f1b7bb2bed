// KAVELO (SDI to HDMI and SDI converter with 1D and 3D LUTs) configuration-block model: 34
// settings in 32 bytes, written into the FPGA's registers and as the configuration block.
#pragma once

#include "sdi_input_codes.h"
#include "settings_block_base.h"

// Block byte 0 holds configuration address 3.
class CKavelo : public CSettingsBlock<34, 32, 3>, public SdiCommonCodes {
public:
    // Setting codes: the values the block and the presets carry; each combo box lists them in
    // value order. The input's, the HDMI output's depth and the audio's are the shared ones
    // (SdiCommonCodes); the output ranges have no Auto here.
    enum OutputVideoRGBRange : int { kOutputVideoRGBRangeSMPTE = 0, kOutputVideoRGBRangeFull = 1 };
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum SDIOutPsFMode : int { kSDIOutPsF = 0, kSDIOutProgressive = 1 };
    enum SDIOutPassThrough : int { kSDIOutPassThroughOff = 0, kSDIOutPassThroughOn = 1 };
    enum SDIOut3GLevelB : int { kSDIOut3GAuto = 0, kSDIOut3GLevelA = 1, kSDIOut3GLevelB = 2 };
    enum VideoSource : int { kVideoSourceSDI1 = 0, kVideoSourceSDI1And2 = 1 };
    enum Output2K : int { kOutput2KOff = 0, kOutput2KOn = 1 };
    enum AnalogAudioSelect : int {
        kAnalogAudioSelectCh12 = 0,
        kAnalogAudioSelectCh34 = 1,
        kAnalogAudioSelectCh56 = 2,
        kAnalogAudioSelectCh78 = 3,
    };
    enum LutColorRange : int { kLutColorRangeSMPTE = 0, kLutColorRangeFull = 1 };
    enum EnableLut : int { kLutOff = 0, kLutOn = 1 };
    enum LutBankSelect : int { kLutBankA = 0, kLutBankB = 1 };

    CKavelo(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Writes the block into the FPGA's registers 3 to 34, then as the configuration block; the
    // result of the configuration write.
    int StreamOut(CCommProtocol& protocol) const override;

    VideoSource GetInputVideoSource() const { return VideoSource(Value(kSource)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    OutputVideoRGBRange GetSDIOutputRGBRange() const {
        return OutputVideoRGBRange(Value(kSdiRange));
    }
    SDIOutPsFMode GetSDIOutPsFMode() const { return SDIOutPsFMode(Value(kSdiPsF)); }
    SDIOutPassThrough GetSDIOutPassThrough() const {
        return SDIOutPassThrough(Value(kSdiPassThrough));
    }
    SDIOut3GLevelB GetSDIOut3GLevelB() const { return SDIOut3GLevelB(Value(kSdi3G)); }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(Value(kAudioSdi));
    }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Value(kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Value(kAudioChannels));
    }
    AnalogAudioSelect GetAnalogAudioSelect() const { return AnalogAudioSelect(Value(kAnalog)); }
    // Sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Value(kAudioDelay); }
    LutColorRange GetLutInputColorRange() const { return LutColorRange(Value(kLutInRange)); }
    EnableLut GetEnable1DLut() const { return EnableLut(Value(kEnable1D)); }
    EnableLut GetEnable3DLut() const { return EnableLut(Value(kEnable3D)); }
    LutBankSelect Get3DLutBankSelect() const { return LutBankSelect(Value(kBank3D)); }
    LutBankSelect Get1DLutBankSelect() const { return LutBankSelect(Value(kBank1D)); }

    // Each setter stores the value and writes the whole block to the module.
    void SetInputVideoSource(VideoSource value) { Store(kSource, value); }
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetEnable3DLut(EnableLut value) { Store(kEnable3D, value); }
    void Set3DLutBankSelect(LutBankSelect value) { Store(kBank3D, value); }
    void SetEnable1DLut(EnableLut value) { Store(kEnable1D, value); }
    void Set1DLutBankSelect(LutBankSelect value) { Store(kBank1D, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetSDIOutputRGBRange(OutputVideoRGBRange value) { Store(kSdiRange, value); }
    void SetSDIOutPsFMode(SDIOutPsFMode value) { Store(kSdiPsF, value); }
    void SetSDIOutPassThrough(SDIOutPassThrough value) { Store(kSdiPassThrough, value); }
    void SetSDIOut3GLevelB(SDIOut3GLevelB value) { Store(kSdi3G, value); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetAnalogAudioSelect(AnalogAudioSelect value) { Store(kAnalog, value); }
    void SetLutInputColorRange(LutColorRange value) { Store(kLutInRange, value); }
    void SetLutOutputColorRange(LutColorRange value) { Store(kLutOutRange, value); }
    // Keeps the low 8 bits as a signed byte.
    void SetOutputAudioDelay(int sixteenths) { Store(kAudioDelay, sixteenths); }
    void FlushConfig() { Set(); }

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kEnable3D,
        kBank3D,
        kEnable1D,
        kBank1D,
        kOutDepth,
        kOutRange,
        kOutMode,
        kSource,
        kOut2K,
        kSdiRange,
        kSdiPsF,
        kSdiPassThrough,
        kSdi3G,
        kAudioDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kAnalog,
        kDelayedPairs, // four rows
        kPairs = kDelayedPairs + 4,
        kLutInRange = kPairs + 4,
        kLutOutRange,
        kAddr8Bits01, // module bits no preset holds; 0 after the factory reset
        kAddr8Bits23,
        kFieldCount
    };

    static const SettingTable<kFieldCount> kLayout;
};
