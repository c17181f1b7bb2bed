// The 3G embedder settings as rows of integers, for data-driven tests, and what the shared
// model checks know of the three models.
#pragma once

#include "embedder3g.h"
#include "model_check.h"
#include "module_ids.h"

// 3G-QXA: disembed group, embed group, Ch 1/2, Ch 3/4, level, stream B, HANC pass.
const Values k3gQxAFactory = {0, 0, 1, 1, 0, 0, 1};

// Disembed comes before embed here, the reverse of the 12G rows, so a row cannot be carried over
// from one family to the other.
inline Values Read(const C3gQxA& m) {
    return {m.GetDisEmbChannels(), m.GetEmbChannels(), m.GetCh12Embed(),       m.GetCh34Embed(),
            m.GetAudLevel(),       m.GetLinkAB(),      m.GetIncomingEmbedded()};
}

// Every value is cast to its enum, the on/off ones too, so nothing is folded to 0 or 1 on the way
// in as the 12G flags are.
inline void Apply(C3gQxA& m, const Values& v) {
    m.SetDisEmbChannels(C3gQxA::AudChannels(v[0]), false);
    m.SetEmbChannels(C3gQxA::AudChannels(v[1]), false);
    m.SetCh12Embed(C3gQxA::ChannelEmbed(v[2]), false);
    m.SetCh34Embed(C3gQxA::ChannelEmbed(v[3]), false);
    m.SetAudLevel(C3gQxA::AudLevel(v[4]), false);
    m.SetLinkAB(C3gQxA::LinkAB(v[5]), false);
    m.SetIncomingEmbedded(C3gQxA::IncomingEmbedded(v[6]), false);
}

const ModelFacts<C3gQxA> k3gQxA{kModule3gQxA,
                                "3G-QXA",
                                k3gQxAFactory,
                                "00 00 00 00 03 01 00 00 00 00 00 00 00",
                                {"_disEmbChannels", "_embChannels", "_ch12Embed", "_ch34Embed",
                                 "_audLevel", "_linkAB", "_incomingEmbedded"}};

// 3G-QX and KV-3G-QX: disembed group, embed group, Ch 7/8, 5/6, 3/4, 1/2, stream B, HANC pass,
// rate converters of 1/2, 3/4, 5/6, 7/8 (0 Auto, 1 On, 2 Off).
const Values kAes3gFactory = {0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0};
// Both k3gQx and kKv3gQx copy this while they are initialized, so it has to stay defined before
// them.
const QString kAes3gFactoryBytes = "00 00 00 00 0F 01 FF 00 00 00 00 00 00";

// One overload serves C3gQx and CKv3gQx through their common base. The channel pairs run from 7/8
// down to 1/2 but the converters from 1/2 up: index 2 is Ch 7/8, index 8 the converter of 1/2.
inline Values Read(const CEmbedder3gAesBlock& m) {
    return {m.GetDisEmbChannels(), m.GetEmbChannels(), m.GetCh78Embed(), m.GetCh56Embed(),
            m.GetCh34Embed(),      m.GetCh12Embed(),   m.GetLinkAB(),    m.GetIncomingEmbedded(),
            m.GetSrcCh12(),        m.GetSrcCh34(),     m.GetSrcCh56(),   m.GetSrcCh78()};
}

inline void Apply(CEmbedder3gAesBlock& m, const Values& v) {
    using M = CEmbedder3gAesBlock;
    m.SetDisEmbChannels(M::AudChannels(v[0]), false);
    m.SetEmbChannels(M::AudChannels(v[1]), false);
    // With(kAes3gFactory, 2, 0) therefore changes Ch 7/8, not Ch 1/2.
    m.SetCh78Embed(M::ChannelEmbed(v[2]), false);
    m.SetCh56Embed(M::ChannelEmbed(v[3]), false);
    m.SetCh34Embed(M::ChannelEmbed(v[4]), false);
    m.SetCh12Embed(M::ChannelEmbed(v[5]), false);
    m.SetLinkAB(M::LinkAB(v[6]), false);
    m.SetIncomingEmbedded(M::IncomingEmbedded(v[7]), false);
    m.SetSrcCh12(M::Src(v[8]), false);
    m.SetSrcCh34(M::Src(v[9]), false);
    m.SetSrcCh56(M::Src(v[10]), false);
    m.SetSrcCh78(M::Src(v[11]), false);
}

// Must follow the order of Read. VerifyPresetKeys first compares sorted key lists, which two
// swapped keys would still pass; the swap shows only when it looks up values by index and the
// row's two values differ.
const QStringList kAes3gKeys = {
    "_disEmbChannels", "_embChannels",      "_ch78Embed", "_ch56Embed", "_ch34Embed", "_ch12Embed",
    "_linkAB",         "_incomingEmbedded", "_srcCh12",   "_srcCh34",   "_srcCh56",   "_srcCh78"};

const ModelFacts<C3gQx> k3gQx{kModule3gQx, "3G-QX", kAes3gFactory, kAes3gFactoryBytes, kAes3gKeys};
// Differs from k3gQx only in model class, announced module type and preset group.
const ModelFacts<CKv3gQx> kKv3gQx{kModuleKv3gQx, "KV3GQX", kAes3gFactory, kAes3gFactoryBytes,
                                  kAes3gKeys};
