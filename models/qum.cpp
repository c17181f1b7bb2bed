// QUM and DOVRIN configuration-block model: the layout of the settings in the block and the
// menus that show them.
#include "qum.h"

// Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read):
//   0  - - - -  pulldown  format[3]               pulldown: add 3:2 pulldown
//   1  - -  range[2]  space[2]  protocol[2]       HDMI colour range, colour space, HDMI/DVI
//   2  - -  up[3]  down[3]                        up- and down-conversion
//   3  aspect[3]  loss[2]  -  genlock[2]          aspect conversion, loss of input, genlock
//   4  - - -  hdmiAudio[2]  analog[3]
//   5  - - - -  delay[4]                          mute delay, seconds (held as a signed byte)
// The factory settings give 03 00 11 A3 00 00.
const SettingTable<CQumBlock::kFieldCount> CQumBlock::kLayout = {{
    {"_vidOutFormat", kVidOut1080i, {{0, 0, 3}}},
    {"_add32Pulldown", 0, {{0, 3, 1}}, BitCoding::kValue, kLoadedAsFlag},
    {"_genlockMode", kGenlockAuto, {{3, 0, 2}}},
    {"_upconvertMode", kUp14x9Pillar, {{2, 3, 3}}},
    {"_downconvertMode", kDownCrop, {{2, 0, 3}}},
    {"_aspectConvertMode", kAspectOff, {{3, 5, 3}}},
    {"_hdmiProtocol", kProtocolAuto, {{1, 0, 2}}},
    {"_hdmiColorSpace", kColorSpaceAuto, {{1, 2, 2}}},
    {"_hdmiColorRange", kRangeAuto, {{1, 4, 2}}},
    {"_analogAudioOut", kAnalogCh1_2, {{4, 0, 3}}},
    {"_hdmiAudioOut", kHdmiAudioAuto, {{4, 3, 2}}},
    {"_lossOfInputMode", kLossBlack, {{3, 3, 2}}},
    {"_outputAudioDelay", 0, {{5, 0, 4}}, BitCoding::kValue, kStoredAsInt8},
}};

namespace {

// The value of each item, in item order.
constexpr int kVidOutFormatItems[] = {CQumBlock::kVidOutFollowInput, CQumBlock::kVidOutFollowRef,
                                      CQumBlock::kVidOutSD,          CQumBlock::kVidOut720p,
                                      CQumBlock::kVidOut1080i,       CQumBlock::kVidOut1080psf,
                                      CQumBlock::kVidOut1080pLow,    CQumBlock::kVidOut1080pHigh};
constexpr int kGenlockItems[] = {CQumBlock::kGenlockAuto, CQumBlock::kGenlockInput,
                                 CQumBlock::kGenlockReference, CQumBlock::kGenlockFreeRun};
constexpr int kUpconvertItems[] = {CQumBlock::kUp4x3Pillar, CQumBlock::kUp14x9Pillar,
                                   CQumBlock::kUpFullScreen, CQumBlock::kUpLetterboxToFull,
                                   CQumBlock::kUpWideZoom};
constexpr int kDownconvertItems[] = {CQumBlock::kDownCrop, CQumBlock::kDownAnamorphic,
                                     CQumBlock::kDown14x9, CQumBlock::kDownAutoAfd,
                                     CQumBlock::kDownLetterbox};
constexpr int kAspectConvertItems[] = {CQumBlock::kAspectOff,   CQumBlock::kAspectLetterbox,
                                       CQumBlock::kAspectHCrop, CQumBlock::kAspectPillarbox,
                                       CQumBlock::kAspectVCrop, CQumBlock::kAspect14x9};
constexpr int kInOrder[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int kThreeInOrder[] = {0, 1, 2};
constexpr int kFourInOrder[] = {0, 1, 2, 3};

} // namespace

const MenuMap CQumBlock::kVidOutFormatMenu =
    MakeMenuMap(kVidOutFormatItems, kVidOut1080iItem, kVidOut1080i);
const MenuMap CQumBlock::kGenlockMenu = MakeMenuMap(kGenlockItems, kGenlockAutoItem, kGenlockAuto);
const MenuMap CQumBlock::kUpconvertMenu =
    MakeMenuMap(kUpconvertItems, kUp14x9PillarItem, kUp14x9Pillar);
const MenuMap CQumBlock::kDownconvertMenu =
    MakeMenuMap(kDownconvertItems, kDownCropItem, kDownCrop);
const MenuMap CQumBlock::kAspectConvertMenu =
    MakeMenuMap(kAspectConvertItems, kAspectOffItem, kAspectOff);
const MenuMap CQumBlock::kLossOfInputMenu = MakeMenuMap(kThreeInOrder, kLossBlack, kLossBlack);
const MenuMap CQumBlock::kHdmiProtocolMenu =
    MakeMenuMap(kThreeInOrder, kProtocolAuto, kProtocolAuto);
const MenuMap CQumBlock::kHdmiColorSpaceMenu =
    MakeMenuMap(kFourInOrder, kColorSpaceAuto, kColorSpaceAuto);
const MenuMap CQumBlock::kHdmiColorRangeMenu = MakeMenuMap(kThreeInOrder, kRangeAuto, kRangeAuto);
const MenuMap CQumBlock::kAnalogAudioOutMenu = MakeMenuMap(kInOrder, kAnalogCh1_2, kAnalogCh1_2);
const MenuMap CQumBlock::kHdmiAudioOutMenu =
    MakeMenuMap(kThreeInOrder, kHdmiAudioAuto, kHdmiAudioAuto);

CQumBlock::CQumBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

CQUM::CQUM(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CQumBlock(engine, fpgaID, blockID) {}

CDovrin::CDovrin(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CQumBlock(engine, fpgaID, blockID) {}
