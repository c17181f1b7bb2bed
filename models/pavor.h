// PAVOR (quad-link 4K SDI to HD down-converter with HDMI and SDI outputs) configuration-block
// model: its 22 settings in a 15-byte block.
#pragma once

#include "settings_block_base.h"
#include "vog4k_family_codes.h"

// Its block holds configuration addresses 3 to 17; GetConfigByte takes the address.
class Cpavor : public CSettingsBlock<22, 15, 3>, public Vog4kFamilyCodes {
public:
    // Setting codes of its own beside the family's: the positions of the panel's combo items.
    enum Output4kConvertMode : int { kDownconvert = 0, kCenterCut = 1 };
    // 0 is the 2K crop on.
    enum Output2K : int { kOutput2KOn = 0, kOutput2KOff = 1 };
    enum EdgeFiltering : int { kEdgeFilteringOff = 0, kEdgeFilteringOn = 1 };
    enum OutputSdiPassthrough : int {
        kPassthroughAuto = 0,
        kPassthroughOff = 1,
        kPassthroughOn = 2
    };
    enum OutputSdi3GMode : int { kSdi3GAuto = 0, kSdi3GA = 1, kSdi3GB = 2 };

    Cpavor(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    InputMapping GetInputMapping() const { return InputMapping(Value(kInMapping)); }
    Output4kConvertMode GetOutput4kConvertMode() const {
        return Output4kConvertMode(Value(kConvert));
    }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    EdgeFiltering GetEdgeFiltering() const { return EdgeFiltering(Value(kEdge)); }
    OutputSdiPassthrough GetOutputSdiPassthrough() const {
        return OutputSdiPassthrough(Value(kPassthrough));
    }
    OutputSdi3GMode GetOutputSdi3GMode() const { return OutputSdi3GMode(Value(kSdi3G)); }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    // In sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Value(kDelay); }
    VideoSource4K GetInputVideoSource() const { return VideoSource4K(Value(kSource)); }
    bool GetOutputVideoDitherMode() const { return Value(kDither) != 0; }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(Value(kAudioSdi));
    }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Value(kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Value(kAudioChannels));
    }
    bool GetP2IEnable() const { return Value(kP2I) != 0; }

    // Each of these stores the value and writes the whole block to the module.
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetInputMapping(InputMapping value) { Store(kInMapping, value); }
    void SetOutput4kConvertMode(Output4kConvertMode value) { Store(kConvert, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetEdgeFiltering(EdgeFiltering value) { Store(kEdge, value); }
    void SetOutputSdiPassthrough(OutputSdiPassthrough value) { Store(kPassthrough, value); }
    void SetOutputSdi3GMode(OutputSdi3GMode value) { Store(kSdi3G, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetInputVideoSource(VideoSource4K value) { Store(kSource, value); }
    void SetOutputVideoDitherMode(bool on) { Store(kDither, on ? 1 : 0); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetP2IEnable(bool on) { Store(kP2I, on ? 1 : 0); }

    // Only stores: the offset goes out with the next block write (the configuration timer's).
    // It keeps its low 8 bits as a signed value (200 is -56).
    void SetOutputAudioDelay(int sixteenths) { Store(kDelay, sixteenths, false); }

    // Writes the whole block.
    void FlushConfig() { Set(); }

private:
    // The settings in Save order; the index of each in the table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kInMapping,
        kConvert,
        kOut2K,
        kEdge,
        kP2I,
        kPassthrough,
        kSdi3G,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        kSource,
        kDither,
        kDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
