// JV-T-SDI (SDI to HDBaseT transmitter) configuration-block model: 24 settings in a 32-byte
// block, the audio offset among them.
#pragma once

#include "sdi_input_codes.h"
#include "settings_block_base.h"

// Block byte 0 holds configuration address 3; GetConfigByte takes the address.
class CJvTSdi : public CSettingsBlock<24, 32, 3>, public SdiInputCodes {
public:
    // Its setting codes are the shared ones (SdiInputCodes); the output video format is the
    // colour space of the HDBaseT output.
    CJvTSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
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
    // The audio offset in sixteenths of a frame, signed.
    int GetOutputAudioDelay() const { return Value(kAudioDelay); }

    // Each stores the value as given and writes the whole block.
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetOutputVideoDitherMode(bool on) { Store(kOutDither, on ? 1 : 0); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    // Keeps the low 8 bits and sends nothing (the transmitter has no direct register path);
    // FlushConfig or any other setter writes the block with it.
    void SetOutputAudioDelay(int sixteenths) { Store(kAudioDelay, sixteenths, false); }
    void FlushConfig() { Set(); }

private:
    // Settings in Save order; the index of each in the layout table. The output video mode,
    // the video source and the channel pairs have no accessor: reads, presets and the factory
    // reset change them.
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
