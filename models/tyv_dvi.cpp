// TYV-DVI configuration-block model: its row over the TYV-DP's settings table.
#include "tyv_dvi.h"

namespace {

// The TYV-DP's table with genlock selection 0 ("Auto") from the factory and without the EDID
// flow-through and DisplayPort audio: neither is in a preset (46 keys) nor in address 41.
SettingTable<CTyvDvi::kFieldCount> DviLayout(SettingTable<CTyvDvi::kFieldCount> table) {
    table[CTyvDvi::kGenlock].factory = 0;
    for (const int f : {CTyvDvi::kEdidSwitch, CTyvDvi::kAudioDp})
        table[f] = SettingField{nullptr, 0};
    return table;
}

} // namespace

const SettingTable<CTyvDvi::kFieldCount>& CTyvDvi::Layout() {
    static const SettingTable<kFieldCount> layout = DviLayout(kLayout);
    return layout;
}

CTyvDvi::CTyvDvi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvRoiModel(engine, fpgaID, blockID, {Layout(), 16}) {}
