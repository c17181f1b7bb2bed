// VOG-3D configuration-block model: the layout of its settings in the block.
#include "vog3d.h"

// Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read):
//   0  mode[3:2]  right[2]  left[2]  mode[1:0]   3D mode split over both ends; input flips
//   1  sync  swap  range[2]  space[2]  proto[2]  sync = 1 exactly when the value is 1 (off)
//   2  hdmiAudio[2]  analog[2]  -  t8  select[2] t8 = toggle switch 8
// So 3D mode 4 (Anaglyph) packs as 0x40, and 0xC3 reads as mode 15. Factory: 00 00 00.
const SettingTable<CVog3d::kFieldCount> CVog3d::kLayout = {{
    {"_hdmi3dMode", k3dModeAuto, {{0, 0, 2}, {0, 6, 2, 2}}},
    {"_inputFlipLeft", kFlipNone, {{0, 2, 2}}},
    {"_inputFlipRight", kFlipNone, {{0, 4, 2}}},
    {"_protocol", kProtocolAuto, {{1, 0, 2}}},
    {"_swapInputs", kSwapOff, {{1, 6, 1}}},
    {"_toggleSwitch8", kToggle8Off, {{2, 2, 1}}},
    {"_colorSpace", kColorSpaceAuto, {{1, 2, 2}}},
    {"_colorRange", kColorRangeAuto, {{1, 4, 2}}},
    {"_hdmiVideoSelect", kVideoSelectAuto, {{2, 0, 2}}},
    {"_lrSynchronizer", kSynchronizerOn, {{1, 7, 1}}, BitCoding::kIsOne},
    {"_analogAudioOut", kAnalogAudioCh12, {{2, 4, 2}}},
    {"_hdmiAudioOut", kHdmiAudioAuto, {{2, 6, 2}}},
}};

CVog3d::CVog3d(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}
