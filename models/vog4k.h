// VOG-4K (quad-link 4K SDI to HDMI converter with HDR metadata) configuration-block model: its
// settings in a 42-byte block, the HDR mastering metadata among them, and the custom gamut the
// HDR tab keeps as texts.
#pragma once

#include "hdr_settings.h"
#include "settings_block_base.h"
#include "vog4k_family_codes.h"

#include <QString>

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address.
class CVog4k : public CHdrSettings<CVog4k, CSettingsBlock<37, 42, 3>>, public Vog4kFamilyCodes {
public:
    // Setting codes of its own beside the family's: the positions of the panel's combo items.
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
    enum OutputUHDFrameSpec : int { kUHDFrameDrop = 0, kUHD420 = 1 };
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

    CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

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
    bool GetOutputVideoDitherMode() const { return Value(kDither) != 0; }
    OutputUHDFrameSpec GetOutputUHDFrameSpec() const { return OutputUHDFrameSpec(Value(kUhd)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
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
    Colorimetry GetColorimetryMode() const { return Colorimetry(Value(kColorimetry)); }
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
    void SetOutputVideoDitherMode(bool on) { Store(kDither, on ? 1 : 0); }
    void SetOutputUHDFrameSpec(OutputUHDFrameSpec value) { Store(kUhd, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetHdrMode(bool on) { Store(kHdr, on ? 1 : 0); }
    void SetColorimetryMode(Colorimetry value) { Store(kColorimetry, value); }

    // These only store: the value goes out with the next block write (the configuration
    // timer's). The offset keeps its low 8 bits as a signed value (200 is -56).
    void SetOutputAudioDelay(int sixteenths) { Store(kDelay, sixteenths, false); }
    void SetEotfStatus(EOTF value) { Store(kEotf, value, false); }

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
        kSource,
        kOut2K,
        kDither,
        kUhd,
        kDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kMaxLum,
        kMinLum,
        kMaxCll,
        kMaxFall,
        kHdr,
        kColorimetry,
        kEotf,
        kRetained, // bit 1 of address 7, sent back as read
        kX0,       // the chromaticities in HdrField order: sent, not saved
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
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
};
