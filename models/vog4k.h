// VOG-4K (quad-link 4K SDI to HDMI converter with HDR metadata) configuration-block model: its
// settings in a 42-byte block, the HDR mastering metadata among them, and the custom gamut the
// HDR tab keeps as texts.
#pragma once

#include "settings_block_base.h"
#include "vog4k_line.h"

#include <QString>

// Its codes beside the line's: the positions of the panel's combo items.
struct Vog4kCodes : Vog4kQuadCodes {
    enum OutputUHDFrameSpec : int { kUHDFrameDrop = 0, kUHD420 = 1 };
};

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address.
class CVog4k : public CVog4kQuadModel<CVog4k, Vog4kCodes, CSettingsBlock<37, 42, 3>, 18> {
public:
    CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Its own setting: colour dithering, stored and written with the whole block.
    bool GetOutputVideoDitherMode() const { return Value(kDither) != 0; }
    void SetOutputVideoDitherMode(bool on) { Store(kDither, on ? 1 : 0); }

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
        kSource,
        kOut2K,
        kDither,
        kUhd,
        kDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kOwnCount
    };
    static_assert(std::size_t(kOwnCount) == kMaxLum, "the line's rows follow its own");
    // After the line's: bit 1 of address 7, sent back as read.
    enum { kRetained = kLineEnd, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
    template <class, class, class, std::size_t>
    friend class CVog4kLineModel;
    template <class, class, class, std::size_t>
    friend class CVog4kQuadModel;
};
