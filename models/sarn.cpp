// SARN model: its row of the family, the TOVO's table without input scan, PsF and frame-rate
// conversion. Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read), byte n holding
// configuration address n + 3, only bytes 1, 2, 5 and 6 used:
//   1 (address 4)  inDepth[2]  inMap[2]  -  inSrc[3]
//   2 (address 5)  - - - - -  inSamp[3]
//   5 (address 8)  -  outMap[2]  da  outLink[2]  out3G[2]
//   6 (address 9)  outDepth[2]  - - -  outSamp[3]
// Presets hold the six visible settings: input mapping and source, output mapping, DA, link
// and 3G level.
#include "sarn.h"

#include "module_ids.h"

const TovoModelRow CSARN::kRow{kModuleSarn, "SARN", &CSARN::Layout};

const SettingTable<CSARN::kFieldCount>& CSARN::Layout() {
    static const SettingTable<kFieldCount> table = Without({kInScan, kOutPsF, kFrc});
    return table;
}

CSARN::CSARN(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTovoThirteen(engine, fpgaID, blockID, kRow) {}
