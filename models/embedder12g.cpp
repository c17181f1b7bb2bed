// 12G embedder models: the layout of their settings in the block.
#include "embedder12g.h"

namespace {

// A switch: one bit, set when on; a preset value loads as a truth value.
constexpr SettingField Switch(const char* key, int factory, int byte, int shift) {
    return {key, factory, {{byte, shift, 1}}, BitCoding::kFlag, kLoadedAsFlag};
}

} // namespace

// 12G-QXA block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read). Block byte n holds
// configuration address n + 3; only bytes 1, 5 and 6 are used:
//   1 (address 4)  - - - - - -  streamB  bnc          bnc: 1 the BNC input, 0 the SFP input
//   5 (address 8)  disEmb[2]  emb[2]  - -  ch34  ch12   groups 0 to 3
//   6 (address 9)  - -  level[2]  - - -  pass         level 0 +24 .. 3 +12 dBu
// The factory settings give 00 01 00 00 00 03 01 00 00 00 00 00 00.
const SettingTable<C12gQxA::kFieldCount> C12gQxA::kLayout = {{
    Switch("_ctrlSetInLinkB", 0, 1, 1),
    Switch("_ctrlInSelectSfpIn", 1, 1, 0),
    {"_ctrlAudioEmbedGroup", kEmbedGroup1, {{5, 4, 2}}},
    {"_ctrlAudioDisembedGroup", kDisembedGroup1, {{5, 6, 2}}},
    Switch("_ctrlAudioEmbedCh12", 1, 5, 0),
    Switch("_ctrlAudioEmbedCh34", 1, 5, 1),
    {"_ctrlAudioLevel", kLevel24dBu, {{6, 4, 2}}},
    Switch("_ctrlAudioPassAnc", 1, 6, 0),
}};

C12gQxA::C12gQxA(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CEmbedder12gBlock(engine, fpgaID, blockID, kLayout) {}

// 12G-QX block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read; "c" carried as
// read). Block byte n holds configuration address n + 3; only bytes 1, 5, 6, 7 and 14 are used:
//   1  (address 4)   - - - - - -  streamB  bnc
//   5  (address 8)   disEmb  -  emb  -  ch78  ch56  ch34  ch12    0 groups 1/2, 1 groups 3/4
//   6  (address 9)   - -  level[2]  - - -  pass
//   7  (address 10)  auto78 auto56 auto34 auto12 off78 off56 off34 off12   rate converters
//   14 (address 17)  c c c c c c c c                      the module's own, written back
// The factory settings give 00 01 00 00 00 0F 01 FF 00 00 00 00 00 00 00 (byte 14 as read).
const SettingTable<C12gQx::kFieldCount> C12gQx::kLayout = {{
    Switch("_ctrlSetInLinkB", 0, 1, 1),
    Switch("_ctrlInSelectSfpIn", 1, 1, 0),
    {"_ctrlAudioEmbedGroup", kEmbedGroups12, {{5, 5, 1}}},
    {"_ctrlAudioDisembedGroup", kDisembedGroups12, {{5, 7, 1}}},
    Switch("_ctrlAudioEmbedCh12", 1, 5, 0),
    Switch("_ctrlAudioEmbedCh34", 1, 5, 1),
    Switch("_ctrlAudioEmbedCh56", 1, 5, 2),
    Switch("_ctrlAudioEmbedCh78", 1, 5, 3),
    {"_ctrlAudioLevel", kLevel0, {{6, 4, 2}}},
    Switch("_ctrlAudioPassAnc", 1, 6, 0),
    EmbedderSrcRow("_srcCh12", 7, 0),
    EmbedderSrcRow("_srcCh34", 7, 1),
    EmbedderSrcRow("_srcCh56", 7, 2),
    EmbedderSrcRow("_srcCh78", 7, 3),
}};

C12gQx::C12gQx(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CEmbedder12gBlock(engine, fpgaID, blockID, kLayout, {{14, 0, 8}}) {}
