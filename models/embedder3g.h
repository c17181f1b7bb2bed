// 3G embedder configuration-block models: the 3G-QXA (analog audio), and the 3G-QX and its
// frame-card twin KV-3G-QX (AES audio), each with a 13-byte block, and the decoding of their
// status registers.
#pragma once

#include "embedder3g_status.h"
#include "embedder_src.h"
#include "settings_block_base.h"

#include <cstddef>

// What the three models share: the block length, the settings every one has, and the decoding
// of their status registers, which is alike.
template <std::size_t N>
class CEmbedder3gBlock : public CSettingsBlock<N, 13> {
public:
    enum AudChannels : int { kGroup1 = 0, kGroup2 = 1, kGroup3 = 2, kGroup4 = 3 };
    enum ChannelEmbed : int { kEmbedOff = 0, kEmbedOn = 1 };
    enum LinkAB : int { kStreamA = 0, kStreamB = 1 };
    enum IncomingEmbedded : int { kIncomingRemove = 0, kIncomingPass = 1 };

    // The status register image decoded; the model keeps none of it.
    virtual Embedder3gRegisters ParseHardwareStatusRegisters(const RegisterImage& image) const {
        return DecodeEmbedder3gRegisters(image.data());
    }

protected:
    CEmbedder3gBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                     const SettingTable<N>& layout)
        : CSettingsBlock<N, 13>(engine, fpgaID, blockID, layout) {}
};

// The 3G-QXA: two analog pairs embedded into one group, one group disembedded.
class C3gQxA : public CEmbedder3gBlock<7> {
public:
    enum AudLevel : int { kLevel24dBu = 0, kLevel18dBu = 1, kLevel15dBu = 2, kLevel12dBu = 3 };

    C3gQxA(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    AudChannels GetDisEmbChannels() const { return AudChannels(Value(kDisEmb)); }
    AudChannels GetEmbChannels() const { return AudChannels(Value(kEmb)); }
    ChannelEmbed GetCh12Embed() const { return ChannelEmbed(Value(kCh12)); }
    ChannelEmbed GetCh34Embed() const { return ChannelEmbed(Value(kCh34)); }
    AudLevel GetAudLevel() const { return AudLevel(Value(kLevel)); }
    LinkAB GetLinkAB() const { return LinkAB(Value(kLink)); }
    IncomingEmbedded GetIncomingEmbedded() const { return IncomingEmbedded(Value(kIncoming)); }

    // Each setter stores the value; with send it then writes the whole block to the module.
    void SetDisEmbChannels(AudChannels value, bool send) { Store(kDisEmb, value, send); }
    void SetEmbChannels(AudChannels value, bool send) { Store(kEmb, value, send); }
    void SetCh12Embed(ChannelEmbed value, bool send) { Store(kCh12, value, send); }
    void SetCh34Embed(ChannelEmbed value, bool send) { Store(kCh34, value, send); }
    void SetAudLevel(AudLevel value, bool send) { Store(kLevel, value, send); }
    void SetLinkAB(LinkAB value, bool send) { Store(kLink, value, send); }
    void SetIncomingEmbedded(IncomingEmbedded value, bool send) { Store(kIncoming, value, send); }

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field { kDisEmb, kEmb, kCh12, kCh34, kLevel, kLink, kIncoming, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
};

// The 3G-QX and KV-3G-QX: four AES pairs embedded into a pair of groups, each pair with its
// sample-rate converter, a pair of groups disembedded.
class CEmbedder3gAesBlock : public CEmbedder3gBlock<12> {
public:
    enum Src : int {
        kSrcAuto = kEmbedderSrcAuto,
        kSrcOn = kEmbedderSrcOn,
        kSrcOff = kEmbedderSrcOff
    };

    AudChannels GetDisEmbChannels() const { return AudChannels(Value(kDisEmb)); }
    AudChannels GetEmbChannels() const { return AudChannels(Value(kEmb)); }
    ChannelEmbed GetCh12Embed() const { return ChannelEmbed(Value(kCh12)); }
    ChannelEmbed GetCh34Embed() const { return ChannelEmbed(Value(kCh34)); }
    ChannelEmbed GetCh56Embed() const { return ChannelEmbed(Value(kCh56)); }
    ChannelEmbed GetCh78Embed() const { return ChannelEmbed(Value(kCh78)); }
    LinkAB GetLinkAB() const { return LinkAB(Value(kLink)); }
    IncomingEmbedded GetIncomingEmbedded() const { return IncomingEmbedded(Value(kIncoming)); }
    Src GetSrcCh12() const { return Src(Value(kSrc12)); }
    Src GetSrcCh34() const { return Src(Value(kSrc34)); }
    Src GetSrcCh56() const { return Src(Value(kSrc56)); }
    Src GetSrcCh78() const { return Src(Value(kSrc78)); }

    // Each setter stores the value; with send it then writes the whole block to the module.
    void SetDisEmbChannels(AudChannels value, bool send) { Store(kDisEmb, value, send); }
    void SetEmbChannels(AudChannels value, bool send) { Store(kEmb, value, send); }
    void SetCh12Embed(ChannelEmbed value, bool send) { Store(kCh12, value, send); }
    void SetCh34Embed(ChannelEmbed value, bool send) { Store(kCh34, value, send); }
    void SetCh56Embed(ChannelEmbed value, bool send) { Store(kCh56, value, send); }
    void SetCh78Embed(ChannelEmbed value, bool send) { Store(kCh78, value, send); }
    void SetLinkAB(LinkAB value, bool send) { Store(kLink, value, send); }
    void SetIncomingEmbedded(IncomingEmbedded value, bool send) { Store(kIncoming, value, send); }
    void SetSrcCh12(Src value, bool send) { Store(kSrc12, value, send); }
    void SetSrcCh34(Src value, bool send) { Store(kSrc34, value, send); }
    void SetSrcCh56(Src value, bool send) { Store(kSrc56, value, send); }
    void SetSrcCh78(Src value, bool send) { Store(kSrc78, value, send); }

protected:
    CEmbedder3gAesBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

private:
    // Settings in Save order; the index of each in the layout table.
    enum Field {
        kDisEmb,
        kEmb,
        kCh78,
        kCh56,
        kCh34,
        kCh12,
        kLink,
        kIncoming,
        kSrc12,
        kSrc34,
        kSrc56,
        kSrc78,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};

// The 3G-QX.
class C3gQx : public CEmbedder3gAesBlock {
public:
    C3gQx(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
        : CEmbedder3gAesBlock(engine, fpgaID, blockID) {}
};

// The KV-3G-QX, the 3G-QX as a frame card: the same block and status.
class CKv3gQx : public CEmbedder3gAesBlock {
public:
    CKv3gQx(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
        : CEmbedder3gAesBlock(engine, fpgaID, blockID) {}
};

// The settings the embedder status display shows.
Embedder3gShown ShownSettings(const C3gQxA& model);
Embedder3gShown ShownSettings(const CEmbedder3gAesBlock& model);
