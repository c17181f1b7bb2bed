// The VOG-4K line's models with an HDR tab (VOG-4K, VOG-4K-P, VOG-12G): one implementation of
// the accessors their blocks share. Each model names its codes (a struct of enumerations) and
// its settings table with the field names below (kInFormat .. kEotf, made visible to the
// templates by friendship); what a model holds alone, or codes differently, stays its own.
#pragma once

#include "hdr_settings.h"
#include "vog4k_family_codes.h"

// The accessors of the settings every model of the line holds under one name.
template <class Model, class Codes, class Block>
class CVog4kLineModel : public CHdrSettings<Model, Block>, public Codes {
    using Base = CHdrSettings<Model, Block>;

public:
    using VideoSource = typename Codes::VideoSource;
    using InputVideoFormat = typename Codes::InputVideoFormat;
    using InputVideoBitDepth = typename Codes::InputVideoBitDepth;
    using InputRGBRange = typename Codes::InputRGBRange;
    using InputVideoColor = typename Codes::InputVideoColor;
    using InputLinkMode = typename Codes::InputLinkMode;
    using InputMapping = typename Codes::InputMapping;
    using OutputVideoBitDepth = typename Codes::OutputVideoBitDepth;
    using OutputVideoRGBRange = typename Codes::OutputVideoRGBRange;
    using OutputMode = typename Codes::OutputMode;
    using OutputUHDFrameSpec = typename Codes::OutputUHDFrameSpec;
    using Output2K = typename Codes::Output2K;
    using InputAudioChannelSource = typename Codes::InputAudioChannelSource;
    using OutputAudioChannels = typename Codes::OutputAudioChannels;
    using Colorimetry = typename Codes::Colorimetry;
    using EOTF = typename Codes::EOTF;

    VideoSource GetInputVideoSource() const { return VideoSource(Get(Model::kSource)); }
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Get(Model::kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Get(Model::kInDepth)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Get(Model::kInRange)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Get(Model::kInColor)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Get(Model::kInLink)); }
    InputMapping GetInputMapping() const { return InputMapping(Get(Model::kInMapping)); }
    OutputVideoBitDepth GetOutputBitDepth() const {
        return OutputVideoBitDepth(Get(Model::kOutDepth));
    }
    OutputVideoRGBRange GetOutputRGBRange() const {
        return OutputVideoRGBRange(Get(Model::kOutRange));
    }
    OutputMode GetOutputVideoMode() const { return OutputMode(Get(Model::kOutMode)); }
    OutputUHDFrameSpec GetOutputUHDFrameSpec() const {
        return OutputUHDFrameSpec(Get(Model::kUhd));
    }
    Output2K GetOutputVideo2K() const { return Output2K(Get(Model::kOut2K)); }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Get(Model::kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Get(Model::kAudioChannels));
    }
    // In sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Get(Model::kDelay); }
    Colorimetry GetWcgMode() const { return Colorimetry(Get(Model::kColorimetry)); }
    // The HDR tab's name for the same setting.
    Colorimetry GetColorimetryMode() const { return GetWcgMode(); }
    EOTF GetEotfStatus() const { return EOTF(Get(Model::kEotf)); }

    // Each of these stores the value and writes the whole block to the module.
    void SetInputVideoSource(VideoSource value) { this->Store(Model::kSource, value); }
    void SetInputVideoFormat(InputVideoFormat value) { this->Store(Model::kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { this->Store(Model::kInDepth, value); }
    void SetInputRGBRange(InputRGBRange value) { this->Store(Model::kInRange, value); }
    void SetInputColor(InputVideoColor value) { this->Store(Model::kInColor, value); }
    void SetInputLinkMode(InputLinkMode value) { this->Store(Model::kInLink, value); }
    void SetInputMapping(InputMapping value) { this->Store(Model::kInMapping, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { this->Store(Model::kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { this->Store(Model::kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { this->Store(Model::kOutMode, value); }
    void SetOutputUHDFrameSpec(OutputUHDFrameSpec value) { this->Store(Model::kUhd, value); }
    void SetOutputVideo2K(Output2K value) { this->Store(Model::kOut2K, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) {
        this->Store(Model::kAudioGroup, value);
    }
    void SetOutputAudioChannels(OutputAudioChannels value) {
        this->Store(Model::kAudioChannels, value);
    }
    void SetColorimetryMode(Colorimetry value) { this->Store(Model::kColorimetry, value); }
    // Stores only: the EOTF goes out with the next block write.
    void SetEotfStatus(EOTF value) { this->Store(Model::kEotf, value, false); }

protected:
    using Base::Base;

private:
    int Get(std::size_t field) const { return this->Value(field); }
};

// The quad-link models (the VOG-4K and VOG-4K-P) beside the line's: the output colour space,
// the audio SDI input, HDR on or off, and an audio offset that goes out with the configuration
// timer's block write (the models have no direct path).
template <class Model, class Codes, class Block>
class CVog4kQuadModel : public CVog4kLineModel<Model, Codes, Block> {
    using Base = CVog4kLineModel<Model, Codes, Block>;

public:
    using OutputVideoFormat = typename Codes::OutputVideoFormat;
    using InputAudioSDISource = typename Codes::InputAudioSDISource;

    OutputVideoFormat GetOutputVideoFormat() const {
        return OutputVideoFormat(this->Value(Model::kOutFormat));
    }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(this->Value(Model::kAudioSdi));
    }
    bool GetHdrMode() const { return this->Value(Model::kHdr) != 0; }

    // Each of these stores the value and writes the whole block to the module.
    void SetOutputVideoFormat(OutputVideoFormat value) { this->Store(Model::kOutFormat, value); }
    void SetInputAudioSDISource(InputAudioSDISource value) { this->Store(Model::kAudioSdi, value); }
    void SetHdrMode(bool on) { this->Store(Model::kHdr, on ? 1 : 0); }
    // Stores only; the offset keeps its low 8 bits as a signed value (200 is -56).
    void SetOutputAudioDelay(int sixteenths) { this->Store(Model::kDelay, sixteenths, false); }

protected:
    using Base::Base;
};

// The codes of the quad-link models with an HDR tab.
struct Vog4kQuadCodes : Vog4kFamilyCodes, Vog4kHdrCodes {
    using VideoSource = VideoSource4K;
};
