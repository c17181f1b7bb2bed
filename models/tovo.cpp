// TOVO model: its row of the family.
#include "tovo.h"

#include "module_ids.h"

const TovoModelRow CTOVO::kRow{kModuleTovo, "TOVO"};

CTOVO::CTOVO(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTovoThirteen(engine, fpgaID, blockID, kRow) {}
