// The single-SDI-input models of the VOG-4K line (VOG-PLUS, VOG-FIBR, JV-T-SDI): one 32-byte
// block layout and one implementation of the accessors their blocks share. A model gives its
// settings table from VogPlusLineLayout with the rows only it holds, names its fields as below
// (kInFormat .. kAudioChannels, made visible to the template by friendship) and adds its own
// accessors.
#pragma once

#include "sdi_input_codes.h"
#include "settings_block_base.h"

#include <cstddef>

// Block bytes, byte k holding configuration address k + 3 (bit 7 .. bit 0; "-" written as 0,
// ignored when read; bytes not listed are all 0):
//   0  range  depth[2]  color[3]  format[2]       input RGB range, bit depth, colour, scan
//   1  -  link[3]  -  source[3]                   input link mode, video source
//   3  range[2]  depth[2]  format[2]  mode[2]     output RGB range, bit depth, colour space,
//                                                 output video mode (HDMI/DVI)
//   4  - - -  dither  crop[2]  - -                dither 1 = on; 2K crop
//   7  channels[2]  sdi[2]  own[2]  -  group      output channels, audio SDI input, a model's
//                                                 own pair (the VOG-PLUS's analog pair, zero
//                                                 on the JV-T-SDI), embedded channel group
//   8  offset                                     audio offset in 1/16 frame, two's complement
//   27 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the delayed audio inputs
//   28 pair4[2]  pair3[2]  pair2[2]  pair1[2]     channel pairs of the audio inputs
// The factory settings give byte 3 = the model's output video mode, byte 7 = 80 (8 channels),
// bytes 27 and 28 = E4 (pairs 0, 1, 2, 3).
inline constexpr std::size_t kVogPlusLineSharedRows = 24;

// The table in Save order: the sixteen video and audio settings, the model's own rows, then the
// eight channel pairs. outputModeFactory is the factory output video mode (a row of
// differences: 0, Auto, on the VOG-PLUS; 1 on the JV-T-SDI, which offers no choice of it).
// own points at the Own rows (null when there are none).
template <std::size_t Own>
constexpr SettingTable<kVogPlusLineSharedRows + Own>
VogPlusLineLayout(int outputModeFactory, const SettingField* own = nullptr) {
    using C = SdiInputCodes;
    const SettingField front[] = {
        {"_inputVideoFormat", C::kInputVideoFormatAuto, {{0, 0, 2}}},
        {"_inputVideoBitDepth", C::kInputVideoBitDepthAuto, {{0, 5, 2}}},
        {"_inputVideoColor", C::kInputVideoColorAuto, {{0, 2, 3}}},
        {"_inputVideoRGBRange", C::kInputRGBRangeSMPTE, {{0, 7, 1}}},
        {"_inputLinkMode", C::kInputLinkModeAuto, {{1, 4, 3}}},
        {"_outputVideoFormat", C::kOutputVideoFormatAuto, {{3, 2, 2}}},
        {"_outputVideoBitDepth", C::kOutputVideoBitDepthAuto, {{3, 4, 2}}},
        {"_outputVideoRGBRange", C::kOutputVideoRGBRangeAuto, {{3, 6, 2}}},
        {"_outputVideoMode", outputModeFactory, {{3, 0, 2}}},
        {"_videoSource", 0, {{1, 0, 3}}},
        {"_outputVideo2K", C::kOutput2KAuto, {{4, 2, 2}}},
        {"_outputVideoDitherMode", 0, {{4, 4, 1}}, BitCoding::kFlag},
        {"_outputAudioDelay", 0, {{8, 0, 8}}, BitCoding::kSigned, kByteStored},
        {"_inputAudioChannelSource", C::kInputAudioChannels1To8, {{7, 0, 1}}},
        {"_inputAudioSDISource", C::kInputAudioSDISource1, {{7, 4, 2}}},
        {"_outputAudioChannels", C::kOutputAudioChannels8, {{7, 6, 2}}},
    };
    const SettingField pairs[] = {
        {"_delayedAudIn1ChPair", 0, {{27, 0, 2}}, BitCoding::kValue, kByteStored},
        {"_delayedAudIn2ChPair", 1, {{27, 2, 2}}, BitCoding::kValue, kByteStored},
        {"_delayedAudIn3ChPair", 2, {{27, 4, 2}}, BitCoding::kValue, kByteStored},
        {"_delayedAudIn4ChPair", 3, {{27, 6, 2}}, BitCoding::kValue, kByteStored},
        {"_audIn1ChPair", 0, {{28, 0, 2}}, BitCoding::kValue, kByteStored},
        {"_audIn2ChPair", 1, {{28, 2, 2}}, BitCoding::kValue, kByteStored},
        {"_audIn3ChPair", 2, {{28, 4, 2}}, BitCoding::kValue, kByteStored},
        {"_audIn4ChPair", 3, {{28, 6, 2}}, BitCoding::kValue, kByteStored},
    };
    SettingTable<kVogPlusLineSharedRows + Own> table{};
    std::size_t i = 0;
    for (const SettingField& row : front)
        table[i++] = row;
    for (std::size_t k = 0; k < Own; ++k)
        table[i++] = own[k];
    for (const SettingField& row : pairs)
        table[i++] = row;
    return table;
}

// The accessors every model of the VOG-PLUS line holds.
template <class Model, std::size_t FieldCount>
class CVogPlusLineModel : public CSettingsBlock<FieldCount, 32, 3>, public SdiInputCodes {
    using Base = CSettingsBlock<FieldCount, 32, 3>;

public:
    InputVideoFormat GetInputVideoFormat() const {
        return InputVideoFormat(this->Value(Model::kInFormat));
    }
    InputVideoBitDepth GetInputBitDepth() const {
        return InputVideoBitDepth(this->Value(Model::kInDepth));
    }
    InputVideoColor GetInputColor() const { return InputVideoColor(this->Value(Model::kInColor)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(this->Value(Model::kInRange)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(this->Value(Model::kInLink)); }
    OutputVideoFormat GetOutputVideoFormat() const {
        return OutputVideoFormat(this->Value(Model::kOutFormat));
    }
    OutputVideoBitDepth GetOutputBitDepth() const {
        return OutputVideoBitDepth(this->Value(Model::kOutDepth));
    }
    OutputVideoRGBRange GetOutputRGBRange() const {
        return OutputVideoRGBRange(this->Value(Model::kOutRange));
    }
    Output2K GetOutputVideo2K() const { return Output2K(this->Value(Model::kOut2K)); }
    bool GetOutputVideoDitherMode() const { return this->Value(Model::kOutDither) != 0; }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(this->Value(Model::kAudioSdi));
    }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(this->Value(Model::kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(this->Value(Model::kAudioChannels));
    }
    // The audio offset in sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return this->Value(Model::kAudioDelay); }

    // Each setter stores the value as given and writes the whole block to the module ...
    void SetInputVideoFormat(InputVideoFormat value) { this->Store(Model::kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { this->Store(Model::kInDepth, value); }
    void SetInputColor(InputVideoColor value) { this->Store(Model::kInColor, value); }
    void SetInputRGBRange(InputRGBRange value) { this->Store(Model::kInRange, value); }
    void SetInputLinkMode(InputLinkMode value) { this->Store(Model::kInLink, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { this->Store(Model::kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { this->Store(Model::kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { this->Store(Model::kOutRange, value); }
    void SetOutputVideo2K(Output2K value) { this->Store(Model::kOut2K, value); }
    void SetOutputVideoDitherMode(bool on) { this->Store(Model::kOutDither, on ? 1 : 0); }
    void SetInputAudioSDISource(InputAudioSDISource value) { this->Store(Model::kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) {
        this->Store(Model::kAudioGroup, value);
    }
    void SetOutputAudioChannels(OutputAudioChannels value) {
        this->Store(Model::kAudioChannels, value);
    }
    // ... except the audio offset, which keeps its low 8 bits and sends nothing (the models
    // have no direct register path): FlushConfig, the panel's settling timer's, or any other
    // setter writes the block with it.
    void SetOutputAudioDelay(int sixteenths) { this->Store(Model::kAudioDelay, sixteenths, false); }
    void FlushConfig() { this->Set(); }

protected:
    using Base::Base;
};
