// TOVOFull model: its row of the family.
#include "tovo_full.h"

#include "module_ids.h"

const TovoModelRow CTOVOFull::kRow{kModuleTovoFull, "TOVOF"};

CTOVOFull::CTOVOFull(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTovoThirteen(engine, fpgaID, blockID, kRow) {}
