// VOG-PLUS and VOG-FIBR configuration-block model: the layout of its settings in the block.
#include "vog_plus.h"

namespace {

// Its own row: the analog pair in bits 3-2 of block byte 7.
constexpr SettingField kVogPlusOwnRows[] = {
    {"_analogAudioSelect", CVogPlus::kAnalogAudioSelectCh12, {{7, 2, 2}}},
};

} // namespace

const SettingTable<CVogPlus::kFieldCount> CVogPlus::kLayout =
    VogPlusLineLayout<1>(kOutputModeAuto, kVogPlusOwnRows);

CVogPlus::CVogPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CVogPlusLineModel(engine, fpgaID, blockID, kLayout) {}
