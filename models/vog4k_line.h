// The VOG-4K line's models with an HDR tab (VOG-4K, VOG-4K-P, VOG-12G): one implementation of
// the accessors their blocks share, and the rows their tables end with. Each model names its
// codes (a struct of enumerations), its own fields (kInFormat .. kAudioChannels, made visible
// to the templates by friendship) and its own rows, which Vog4kLineLayout joins to the line's;
// what a model holds alone, or codes differently, stays its own.
#pragma once

#include "hdr_settings.h"
#include "vog4k_family_codes.h"

#include <cstddef>
#include <initializer_list>

// The indices of the rows every model's table holds after its Own rows (the settings only it
// holds or places, in Save order): the HDR settings in Save order, then the custom gamut and
// the HDR tab's flags, which presets do not hold. A model's rows neither sent nor saved follow
// from kLineEnd.
template <std::size_t Own>
struct Vog4kLineFields {
protected:
    enum : std::size_t {
        kMaxLum = Own,
        kMinLum,
        kMaxCll,
        kMaxFall,
        kHdr,
        kColorimetry,
        kEotf,
        kX0, // the chromaticities in HdrField order: sent, not saved
        kY0,
        kX1,
        kY1,
        kX2,
        kY2,
        kWhiteX,
        kWhiteY,
        kCustomSel, // the HDR tab's flags: neither sent nor saved
        kAllowCustom,
        kLoadCustom,
        kLineEnd
    };
};

inline constexpr std::size_t kVog4kLineRows = 18;

// A model's table: its own rows, the line's (its row for HDR on, which the models place and
// code differently, and its factory EOTF among them), then its rows in After, which presets
// do not hold.
template <std::size_t Own, std::size_t After>
constexpr SettingTable<Own + kVog4kLineRows + After>
Vog4kLineLayout(const SettingField (&own)[Own], const SettingField& hdr, int eotfFactory,
                const SettingField (&after)[After]) {
    const SettingField line[kVog4kLineRows] = {
        HdrValueRow("_maxDispLum", 1000, 32),
        HdrValueRow("_minDispLum", 5, 34),
        HdrValueRow("_maxCll", 1000, 36),
        HdrValueRow("_maxFall", 400, 38),
        hdr,
        {"_colorimetry", Vog4kHdrCodes::kColorimetryAuto, {{13, 1, 3}}},
        {"_Eotf", eotfFactory, {{14, 0, 3}}},
        // The factory gamut: DCI-P3 primaries, D65 white point.
        HdrValueRow(nullptr, 13250, 16),
        HdrValueRow(nullptr, 34500, 18),
        HdrValueRow(nullptr, 7500, 20),
        HdrValueRow(nullptr, 3000, 22),
        HdrValueRow(nullptr, 34000, 24),
        HdrValueRow(nullptr, 16000, 26),
        HdrValueRow(nullptr, 15635, 28),
        HdrValueRow(nullptr, 16450, 30),
        {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
        {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
        {nullptr, 0, {}, BitCoding::kValue, kKeptByFactory},
    };
    SettingTable<Own + kVog4kLineRows + After> table{};
    std::size_t i = 0;
    for (const SettingField& row : own)
        table[i++] = row;
    for (const SettingField& row : line)
        table[i++] = row;
    for (const SettingField& row : after)
        table[i++] = row;
    return table;
}

// The accessors of the settings every model of the line holds under one name.
template <class Model, class Codes, class Block, std::size_t Own>
class CVog4kLineModel : public CHdrSettings<Model, Block>,
                        public Codes,
                        public Vog4kLineFields<Own> {
    using Base = CHdrSettings<Model, Block>;
    using Fields = Vog4kLineFields<Own>;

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
    // Starts from the factory settings; carried: the module's bits, sent back as read.
    template <std::size_t N>
    CVog4kLineModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                    const SettingTable<N>& layout, std::initializer_list<BitField> carried = {})
        : Base(engine, fpgaID, blockID, layout, carried) {
        this->ClearToFactoryDefaults();
        // Until the panel's first refresh takes the module's chromaticities as the custom gamut.
        this->Store(Fields::kLoadCustom, 1, false);
    }

private:
    int Get(std::size_t field) const { return this->Value(field); }
};

// The quad-link models (the VOG-4K and VOG-4K-P) beside the line's: the output colour space,
// the audio SDI input, HDR on or off, and an audio offset that goes out with the configuration
// timer's block write (the models have no direct path).
template <class Model, class Codes, class Block, std::size_t Own>
class CVog4kQuadModel : public CVog4kLineModel<Model, Codes, Block, Own> {
    using Base = CVog4kLineModel<Model, Codes, Block, Own>;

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
