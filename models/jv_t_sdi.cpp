// JV-T-SDI configuration-block model: the layout of its settings in the block.
#include "jv_t_sdi.h"

// It holds no setting beyond the line's; its output video mode is 1 from the factory (byte 3
// reads 01).
const SettingTable<CJvTSdi::kFieldCount> CJvTSdi::kLayout = VogPlusLineLayout<0>(1);

CJvTSdi::CJvTSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CVogPlusLineModel(engine, fpgaID, blockID, kLayout) {}
