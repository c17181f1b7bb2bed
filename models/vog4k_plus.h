// VOG-4K-P (quad-link 4K SDI to HDMI 2.0 converter, 12-bit and 4:2:0 output, HDR metadata)
// configuration-block model: its settings in a 42-byte block, the HDR mastering metadata among
// them, the custom gamut the HDR tab keeps as texts, and presets with a format version.
#pragma once

#include "settings_block_base.h"
#include "vog4k_line.h"

#include <QString>

// Its codes beside the line's: the positions of the panel's combo items. It adds 12 bits and
// the 4:2:0 output, and chooses HDMI 1.4 or 2.0 for UHD.
struct Vog4kPlusCodes : Vog4kQuadCodes {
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
};

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address.
class CVog4kPlus
    : public CVog4kQuadModel<CVog4kPlus, Vog4kPlusCodes, CSettingsBlock<39, 42, 3>, 19> {
public:
    // The preset format version Save writes ("VERSION").
    static constexpr int kPresetVersion = 2;

    CVog4kPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Writes "VERSION" with the settings.
    void Save(QSettings& settings) const override;
    // Presets before version 2 hold HDR as text: on for a first letter T, off otherwise.
    void Load(QSettings& settings) override;

    // Its own setting: the audio follows the video, stored and written with the whole block.
    bool GetInputAudioFollowVideo() const { return Value(kFollow) != 0; }
    void SetInputAudioFollowVideo(bool on) { Store(kFollow, on ? 1 : 0); }

    // The update's flag: kept by the model, neither sent nor saved, left by the factory reset;
    // setting it writes the block.
    void SetFreshlyUpdated(bool on) { Store(kFresh, on ? 1 : 0); }
    bool GetFreshlyUpdated() { return Value(kFresh) != 0; }

protected:
    // The HDR text of a preset before version 2.
    bool HoldsOwnKey(const QSettings& settings) const override;

private:
    // Its settings in Save order before the line's (Vog4kLineFields); the index of each in the
    // table.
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
        kOwnCount
    };
    static_assert(std::size_t(kOwnCount) == kMaxLum, "the line's rows follow its own");
    // After the line's: bit 4 of address 7, sent back as read; the update's flag, neither sent
    // nor saved.
    enum { kRetained = kLineEnd, kFresh, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
    template <class, class, class, std::size_t>
    friend class CVog4kLineModel;
    template <class, class, class, std::size_t>
    friend class CVog4kQuadModel;
};
