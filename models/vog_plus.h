// VOG-PLUS (SDI to HDMI converter with analog audio and audio offset) and VOG-FIBR (its
// optical-input twin) configuration-block model: 25 settings in 32 bytes.
#pragma once

#include "sdi_input_codes.h"
#include "settings_block_base.h"

// The setting count must match the layout table (its type says so). Block byte 0 holds
// configuration address 3.
class CVogPlus : public CSettingsBlock<25, 32, 3>, public SdiInputCodes {
public:
    // Setting codes beyond the shared ones: the values the block and the presets carry.
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum AnalogAudioSelect : int {
        kAnalogAudioSelectCh12 = 0,
        kAnalogAudioSelectCh34 = 1,
        kAnalogAudioSelectCh56 = 2,
        kAnalogAudioSelectCh78 = 3,
    };

    CVogPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    bool GetOutputVideoDitherMode() const { return Value(kOutDither) != 0; }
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

    // Each setter stores the value and writes the whole block to the module ...
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetOutputVideoDitherMode(bool on) { Store(kOutDither, on ? 1 : 0); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetAnalogAudioSelect(AnalogAudioSelect value) { Store(kAnalog, value); }
    // ... except the audio offset, which only stores its low 8 bits: the panel's settling timer
    // writes the block with FlushConfig.
    void SetOutputAudioDelay(int sixteenths) { Store(kAudioDelay, sixteenths, false); }
    void FlushConfig() { Set(); }

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        kVideoSource,
        kOut2K,
        kOutDither,
        kAudioDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kAnalog,
        kDelayedAudIn1ChPair,
        kDelayedAudIn2ChPair,
        kDelayedAudIn3ChPair,
        kDelayedAudIn4ChPair,
        kAudIn1ChPair,
        kAudIn2ChPair,
        kAudIn3ChPair,
        kAudIn4ChPair,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};

// The VOG-FIBR: the VOG-PLUS model under its own name, for module type 25.
class CVogFiber : public CVogPlus {
public:
    using CVogPlus::CVogPlus;
};
