// 3G embedder models: the layout of their settings in the block.
#include "embedder3g.h"

// 3G-QXA block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read). Block byte n holds
// configuration address n + 3; bytes 0 to 3 and 6 to 12 are not used:
//   4 (address 7)  disEmb[2]  emb[2]  - -  ch34  ch12     groups 0 to 3; pairs 1 on
//   5 (address 8)  - -  level[2]  - -  linkB  pass        level 0 +24 .. 3 +12 dBu
// The factory settings give 00 00 00 00 03 01 00 00 00 00 00 00 00.
const SettingTable<C3gQxA::kFieldCount> C3gQxA::kLayout = {{
    {"_disEmbChannels", kGroup1, {{4, 6, 2}}},
    {"_embChannels", kGroup1, {{4, 4, 2}}},
    {"_ch12Embed", kEmbedOn, {{4, 0, 1}}},
    {"_ch34Embed", kEmbedOn, {{4, 1, 1}}},
    {"_audLevel", kLevel24dBu, {{5, 4, 2}}},
    {"_linkAB", kStreamA, {{5, 1, 1}}},
    {"_incomingEmbedded", kIncomingPass, {{5, 0, 1}}},
}};

C3gQxA::C3gQxA(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CEmbedder3gBlock(engine, fpgaID, blockID, kLayout) {}

// 3G-QX and KV-3G-QX block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read). Block
// byte n holds configuration address n + 3; bytes 0 to 3 and 7 to 12 are not used:
//   4 (address 7)  disEmb[2]  emb[2]  ch78  ch56  ch34  ch12    first group of each pair
//   5 (address 8)  - - - - - -  linkB  pass
//   6 (address 9)  auto78 auto56 auto34 auto12 off78 off56 off34 off12   rate converters
// The factory settings give 00 00 00 00 0F 01 FF 00 00 00 00 00 00.
const SettingTable<CEmbedder3gAesBlock::kFieldCount> CEmbedder3gAesBlock::kLayout = {{
    {"_disEmbChannels", kGroup1, {{4, 6, 2}}},
    {"_embChannels", kGroup1, {{4, 4, 2}}},
    {"_ch78Embed", kEmbedOn, {{4, 3, 1}}},
    {"_ch56Embed", kEmbedOn, {{4, 2, 1}}},
    {"_ch34Embed", kEmbedOn, {{4, 1, 1}}},
    {"_ch12Embed", kEmbedOn, {{4, 0, 1}}},
    {"_linkAB", kStreamA, {{5, 1, 1}}},
    {"_incomingEmbedded", kIncomingPass, {{5, 0, 1}}},
    EmbedderSrcRow("_srcCh12", 6, 0),
    EmbedderSrcRow("_srcCh34", 6, 1),
    EmbedderSrcRow("_srcCh56", 6, 2),
    EmbedderSrcRow("_srcCh78", 6, 3),
}};

CEmbedder3gAesBlock::CEmbedder3gAesBlock(CCmdEngine& engine, unsigned char fpgaID,
                                         unsigned char blockID)
    : CEmbedder3gBlock(engine, fpgaID, blockID, kLayout) {}

Embedder3gShown ShownSettings(const C3gQxA& model) {
    Embedder3gShown shown;
    shown.kind = Embedder3gKind::kAnalog;
    shown.hancPass = model.GetIncomingEmbedded() == C3gQxA::kIncomingPass;
    shown.disEmbChannels = model.GetDisEmbChannels();
    return shown;
}

Embedder3gShown ShownSettings(const CEmbedder3gAesBlock& model) {
    Embedder3gShown shown;
    shown.kind = Embedder3gKind::kAes;
    shown.hancPass = model.GetIncomingEmbedded() == CEmbedder3gAesBlock::kIncomingPass;
    shown.disEmbChannels = model.GetDisEmbChannels();
    shown.src[0] = model.GetSrcCh12();
    shown.src[1] = model.GetSrcCh34();
    shown.src[2] = model.GetSrcCh56();
    shown.src[3] = model.GetSrcCh78();
    return shown;
}
