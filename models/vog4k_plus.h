// VOG-4K-P (quad-link 4K SDI to HDMI 2.0 converter, 12-bit and 4:2:0 output, HDR metadata)
// configuration-block model: its settings in a 42-byte block, the HDR mastering metadata among
// them, the custom gamut the HDR tab keeps as texts, and presets with a format version.
#pragma once

#include "hdr_settings.h"
#include "settings_block_base.h"
#include "vog4k_family_codes.h"

#include <QString>

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address.
class CVog4kPlus : public CHdrSettings<CVog4kPlus, CSettingsBlock<39, 42, 3>>,
                   public Vog4kFamilyCodes {
public:
    // The preset format version Save writes ("VERSION").
    static constexpr int kPresetVersion = 2;

    // Setting codes of its own beside the family's: the positions of the panel's combo items.
    enum InputVideoBitDepth : int {
        kInputBitDepthAuto = 0,
        kInputBitDepth8 = 1,
        kInputBitDepth10 = 2,
        kInputBitDepth12 = 3,
    };
    enum OutputVideoBitDepth : int {
        kOutputBitDepthAuto = 0,
        kOutputBitDepth8 = 1,
        kOutputBitDepth10 = 2,
        kOutputBitDepth12 = 3,
    };
    enum OutputVideoFormat : int {
        kOutputFormatAuto = 0,
        kOutputFormat422YCbCr = 1,
        kOutputFormat444RGB = 2,
        kOutputFormat444YCbCr = 3,
        kOutputFormat420YCbCr = 4,
    };
    enum OutputUHDFrameSpec : int { kUHDFrameSpecAuto = 0, kUHDHdmi14 = 1, kUHDHdmi20 = 2 };
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
    enum Colorimetry : int {
        kColorimetryAuto = 0,
        kColorimetryNoData = 1,
        kColorimetryRec601 = 2,
        kColorimetryRec709 = 3,
        kColorimetryBt2020NonCL = 4,
        kColorimetryBt2020CL = 5,
    };
    // 4 to 7 are reserved codes.
    enum EOTF : int { kEotfSdr = 0, kEotfHdr = 1, kEotfPQ = 2, kEotfHLG = 3 };

    CVog4kPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Writes "VERSION" with the settings.
    void Save(QSettings& settings) const override;
    // Presets before version 2 hold HDR as text: on for a first letter T, off otherwise.
    void Load(QSettings& settings) override;

    VideoSource4K GetInputVideoSource() const { return VideoSource4K(Value(kSource)); }
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    InputMapping GetInputMapping() const { return InputMapping(Value(kInMapping)); }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    // HDMI 1.4 or 2.0; the panel's box follows it.
    OutputUHDFrameSpec GetOutputUHDFrameSpec() const { return OutputUHDFrameSpec(Value(kUhd)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    bool GetInputAudioFollowVideo() const { return Value(kFollow) != 0; }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(Value(kAudioSdi));
    }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Value(kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Value(kAudioChannels));
    }
    // In sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Value(kDelay); }
    bool GetHdrMode() const { return Value(kHdr) != 0; }
    Colorimetry GetWcgMode() const { return Colorimetry(Value(kColorimetry)); }
    // The HDR tab's name for the same setting.
    Colorimetry GetColorimetryMode() const { return GetWcgMode(); }
    EOTF GetEotfStatus() const { return EOTF(Value(kEotf)); }

    // Each of these stores the value and writes the whole block to the module.
    void SetInputVideoSource(VideoSource4K value) { Store(kSource, value); }
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetInputMapping(InputMapping value) { Store(kInMapping, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetOutputUHDFrameSpec(OutputUHDFrameSpec value) { Store(kUhd, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetInputAudioFollowVideo(bool on) { Store(kFollow, on ? 1 : 0); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetHdrMode(bool on) { Store(kHdr, on ? 1 : 0); }
    void SetColorimetryMode(Colorimetry value) { Store(kColorimetry, value); }

    // These only store: the value goes out with the next block write (the configuration
    // timer's); the model has no direct path. The offset keeps its low 8 bits as a signed
    // value (200 is -56).
    void SetOutputAudioDelay(int sixteenths) { Store(kDelay, sixteenths, false); }
    void SetEotfStatus(EOTF value) { Store(kEotf, value, false); }

    // The update's flag: kept by the model, neither sent nor saved, left by the factory reset;
    // setting it writes the block.
    void SetFreshlyUpdated(bool on) { Store(kFresh, on ? 1 : 0); }
    bool GetFreshlyUpdated() { return Value(kFresh) != 0; }

private:
    // Settings in Save order, then those presets do not hold; the index of each in the table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kInMapping,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        k6GDisabled, // read from the block, saved, never sent; left by the factory reset
        kSource,
        kOut2K,
        kUhd,
        kDelay,
        kAudioGroup,
        kFollow,
        kAudioSdi,
        kAudioChannels,
        kMaxLum,
        kMinLum,
        kMaxCll,
        kMaxFall,
        kHdr,
        kColorimetry,
        kEotf,
        kRetained, // bit 4 of address 7, sent back as read
        kX0,       // the chromaticities in HdrField order: sent, not saved
        kY0,
        kX1,
        kY1,
        kX2,
        kY2,
        kWhiteX,
        kWhiteY,
        kCustomSel, // the HDR tab's and the update's flags: neither sent nor saved
        kAllowCustom,
        kLoadCustom,
        kFresh,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
};
