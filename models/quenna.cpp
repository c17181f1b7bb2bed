// QUENNA configuration-block model: the layout of its settings in the block.
#include "quenna.h"

// Block bytes, configuration addresses 3 to 7 (bit 7 .. bit 0; "-" written as 0, ignored when
// read):
//   0 (3)  - - focus grat  pull  std[3]          3:2 pull-down, video output standard
//   1 (4)  - palm diff -  ped  space format -    colour difference, pedestal, colour space (1 RGB),
//                                                analog format (1 component)
//   2 (5)  - - - - -  down[3]                    down-convert mode
//   3 (6)  aspect[3]  - - - - -                  aspect-convert mode
//   4 (7)  always 0
// The factory settings give 08 00 01 A0 00. Pull-down, output standard and PAL-M have no
// control: they go back as last read, loaded or reset.
const SettingTable<CQuenna::kFieldCount> CQuenna::kLayout = {{
    {"_focus", kFocusOff, {{0, 5, 1}}},
    {"_graticule", kGraticuleOff, {{0, 4, 1}}},
    {"_pullDown3to2", 1, {{0, 3, 1}}},
    {"_vidOutStd", 0, {{0, 0, 3}}},
    {"_analogOutPALM", 0, {{1, 6, 1}}},
    {"_analogOutColorDiff", 0, {{1, 5, 1}}},
    {"_analogOutPedestal", kPedestalOff, {{1, 3, 1}}},
    {"_analogOutColorSpace", 0, {{1, 2, 1}}},
    {"_analogOutFormat", kAnalogComposite, {{1, 1, 1}}},
    {"_downconvertMode", kDownconvertCrop, {{2, 0, 3}}},
    {"_aspectConvertMode", kAspectOff, {{3, 5, 3}}},
}};

CQuenna::CQuenna(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

unsigned char CQuenna::GetAnalogOutColorSpace() const {
    if (Value(kColorSpace) == 1)
        return kColorSpaceRgb;
    return Value(kColorDiff) == 0 ? kColorSpaceSmpte : kColorSpaceBetacam;
}

void CQuenna::SetAnalogOutColorSpace(unsigned char selection) {
    switch (selection) {
    case kColorSpaceRgb:
        Store(kColorSpace, 1, false);
        break;
    case kColorSpaceSmpte:
        Store(kColorSpace, 0, false);
        Store(kColorDiff, 0, false);
        break;
    case kColorSpaceBetacam:
        Store(kColorSpace, 0, false);
        Store(kColorDiff, 1, false);
        break;
    default:
        break;
    }
    Set();
}
