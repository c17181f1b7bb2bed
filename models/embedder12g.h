// 12G embedder configuration-block models: the 12G-QXA (analog audio, 13-byte block) and the
// 12G-QX (AES audio, 15-byte block), both behind the FPGA-alive gate, and the status of their
// two inputs (BNC and SFP) that they decode from their registers.
#pragma once

#include "embedder12g_status.h"
#include "embedder_src.h"
#include "fpga_alive_gate.h"
#include "settings_block_base.h"

#include <cstddef>

// What the two models share: the block's first address, the gate, the settings both have at
// the same places of their tables, and the decoding of their status registers, which is alike.
template <std::size_t N, unsigned short Length>
class CEmbedder12gBlock : public CFpgaGated<CSettingsBlock<N, Length, 3>> {
public:
    bool GetCtrlSetInLinkB() const { return this->Value(kLinkBField) != 0; }
    // True: the BNC input; false: the SFP input.
    bool GetCtrlInSelectBncIn() const { return this->Value(kInputField) != 0; }
    bool GetCtrlAudioEmbedCh12() const { return this->Value(kCh12Field) != 0; }
    bool GetCtrlAudioEmbedCh34() const { return this->Value(kCh34Field) != 0; }

    // Each setter stores the value; with send it then writes the whole block to the module:
    // false when that write did not reach it (the FPGA not up, or the write failed).
    bool SetCtrlSetInLinkB(bool value, bool send) { return this->Store(kLinkBField, value, send); }
    // true selects the BNC input, false the SFP input: the name reads the other way round, but
    // the preset key "_ctrlInSelectSfpIn" holds this value (1 = BNC) in saved files.
    bool SetCtrlInSelectSfpIn(bool value, bool send) {
        return this->Store(kInputField, value, send);
    }
    bool SetCtrlAudioEmbedCh12(bool value, bool send) {
        return this->Store(kCh12Field, value, send);
    }
    bool SetCtrlAudioEmbedCh34(bool value, bool send) {
        return this->Store(kCh34Field, value, send);
    }

    // The status register image decoded; the model keeps none of it.
    virtual Embedder12gRegisters ParseHardwareStatusRegisters(const RegisterImage& image) const {
        return DecodeEmbedder12gRegisters(image.data());
    }
    bool GetStatVpidScanPsF(bool first, bool second) const { return VpidScanPsF(first, second); }

protected:
    // The rows both tables hold at these places.
    enum SharedField : std::size_t {
        kLinkBField = 0,
        kInputField = 1,
        kCh12Field = 4,
        kCh34Field = 5
    };

    CEmbedder12gBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                      const SettingTable<N>& layout, std::initializer_list<BitField> carried = {})
        : CFpgaGated<CSettingsBlock<N, Length, 3>>(engine, fpgaID, blockID, layout, carried) {}
};

// The 12G-QXA: two analog pairs embedded into one group, one group disembedded to the analog
// outputs, and the analog level of digital full scale.
class C12gQxA : public CEmbedder12gBlock<8, 13> {
public:
    enum AudioEmbedGroup : int { kEmbedGroup1 = 0, kEmbedGroup2, kEmbedGroup3, kEmbedGroup4 };
    enum AudioDisembedGroup : int {
        kDisembedGroup1 = 0,
        kDisembedGroup2,
        kDisembedGroup3,
        kDisembedGroup4
    };
    enum AudLevel : int { kLevel24dBu = 0, kLevel18dBu = 1, kLevel15dBu = 2, kLevel12dBu = 3 };

    C12gQxA(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    AudioEmbedGroup GetAudioEmbedGroup() const { return AudioEmbedGroup(Value(kEmbedGroup)); }
    AudioDisembedGroup GetAudioDisembedGroup() const {
        return AudioDisembedGroup(Value(kDisembedGroup));
    }
    AudLevel GetAudLevel() const { return AudLevel(Value(kLevel)); }
    bool GetAudioPassAnc() const { return Value(kPassAnc) != 0; }

    bool SetAudioEmbedGroup(AudioEmbedGroup value, bool send) {
        return Store(kEmbedGroup, value, send);
    }
    bool SetAudioDisembedGroup(AudioDisembedGroup value, bool send) {
        return Store(kDisembedGroup, value, send);
    }
    bool SetAudLevel(AudLevel value, bool send) { return Store(kLevel, value, send); }
    bool SetAudioPassAnc(bool value, bool send) { return Store(kPassAnc, value, send); }

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field {
        kLinkB,
        kInput,
        kEmbedGroup,
        kDisembedGroup,
        kCh12,
        kCh34,
        kLevel,
        kPassAnc,
        kFieldCount
    };
    static_assert(std::size_t(kLinkB) == kLinkBField && std::size_t(kInput) == kInputField &&
                      std::size_t(kCh12) == kCh12Field && std::size_t(kCh34) == kCh34Field,
                  "the shared rows sit where the base reads them");
    static const SettingTable<kFieldCount> kLayout;
};

// The 12G-QX: four AES pairs, each with its switch and rate converter, embedded into a pair of
// groups, a pair of groups disembedded to the AES outputs. The level has no control on the
// panel; presets hold it. Address 17 goes back as it was read.
class C12gQx : public CEmbedder12gBlock<14, 15> {
public:
    enum AudioEmbedGroup : int { kEmbedGroups12 = 0, kEmbedGroups34 = 1 };
    enum AudioDisembedGroup : int { kDisembedGroups12 = 0, kDisembedGroups34 = 1 };
    enum AudLevel : int { kLevel0 = 0, kLevel1, kLevel2, kLevel3 };
    enum Src : int {
        kSrcAuto = kEmbedderSrcAuto,
        kSrcOn = kEmbedderSrcOn,
        kSrcOff = kEmbedderSrcOff
    };

    C12gQx(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    AudioEmbedGroup GetAudioEmbedGroup() const { return AudioEmbedGroup(Value(kEmbedGroup)); }
    AudioDisembedGroup GetAudioDisembedGroup() const {
        return AudioDisembedGroup(Value(kDisembedGroup));
    }
    bool GetCtrlAudioEmbedCh56() const { return Value(kCh56) != 0; }
    bool GetCtrlAudioEmbedCh78() const { return Value(kCh78) != 0; }
    AudLevel GetAudLevel() const { return AudLevel(Value(kLevel)); }
    bool GetAudioPassAnc() const { return Value(kPassAnc) != 0; }
    Src GetSrcCh12() const { return Src(Value(kSrc12)); }
    Src GetSrcCh34() const { return Src(Value(kSrc34)); }
    Src GetSrcCh56() const { return Src(Value(kSrc56)); }
    Src GetSrcCh78() const { return Src(Value(kSrc78)); }

    bool SetAudioEmbedGroup(AudioEmbedGroup value, bool send) {
        return Store(kEmbedGroup, value, send);
    }
    bool SetAudioDisembedGroup(AudioDisembedGroup value, bool send) {
        return Store(kDisembedGroup, value, send);
    }
    bool SetCtrlAudioEmbedCh56(bool value, bool send) { return Store(kCh56, value, send); }
    bool SetCtrlAudioEmbedCh78(bool value, bool send) { return Store(kCh78, value, send); }
    bool SetAudLevel(AudLevel value, bool send) { return Store(kLevel, value, send); }
    bool SetAudioPassAnc(bool value, bool send) { return Store(kPassAnc, value, send); }
    bool SetSrcCh12(Src value, bool send) { return Store(kSrc12, value, send); }
    bool SetSrcCh34(Src value, bool send) { return Store(kSrc34, value, send); }
    bool SetSrcCh56(Src value, bool send) { return Store(kSrc56, value, send); }
    bool SetSrcCh78(Src value, bool send) { return Store(kSrc78, value, send); }

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field {
        kLinkB,
        kInput,
        kEmbedGroup,
        kDisembedGroup,
        kCh12,
        kCh34,
        kCh56,
        kCh78,
        kLevel,
        kPassAnc,
        kSrc12,
        kSrc34,
        kSrc56,
        kSrc78,
        kFieldCount
    };
    static_assert(std::size_t(kLinkB) == kLinkBField && std::size_t(kInput) == kInputField &&
                      std::size_t(kCh12) == kCh12Field && std::size_t(kCh34) == kCh34Field,
                  "the shared rows sit where the base reads them");
    static const SettingTable<kFieldCount> kLayout;
};
