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
class CVog4k : public CVog4kQuadModel<CVog4k, Vog4kCodes, CSettingsBlock<37, 42, 3>> {
public:
    CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Its own setting: colour dithering, stored and written with the whole block.
    bool GetOutputVideoDitherMode() const { return Value(kDither) != 0; }
    void SetOutputVideoDitherMode(bool on) { Store(kDither, on ? 1 : 0); }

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
    template <class, class, class>
    friend class CVog4kLineModel;
    template <class, class, class>
    friend class CVog4kQuadModel;
};
