// QUM (up, down and cross converter) and DOVRIN (its frame-synchroniser twin) configuration-
// block models: thirteen settings in 6 bytes, one implementation under two class names.
#pragma once

#include "menu_map.h"
#include "settings_block_base.h"

// The settings both converters share; CQUM and CDovrin are this block under their own names.
// The setting count must match the layout table (its type says so).
class CQumBlock : public CSettingsBlock<13, 6> {
public:
    // Setting codes as the block holds them; the panel's items show them in another order
    // (the menu maps below).
    enum VidOutFormatMode : int {
        kVidOutSD = 0,
        kVidOutFollowInput = 1,
        kVidOut720p = 2,
        kVidOut1080i = 3,
        kVidOut1080psf = 4,
        kVidOut1080pLow = 5,
        kVidOut1080pHigh = 6,
        kVidOutFollowRef = 7,
    };
    enum GenlockMode : int {
        kGenlockReference = 0,
        kGenlockInput = 1,
        kGenlockFreeRun = 2,
        kGenlockAuto = 3,
    };
    enum UpconvertMode : int {
        kUpFullScreen = 0,
        kUp4x3Pillar = 1,
        kUp14x9Pillar = 2,
        kUpLetterboxToFull = 3,
        kUpWideZoom = 4,
    };
    enum DownconvertMode : int {
        kDownLetterbox = 0,
        kDownCrop = 1,
        kDownAnamorphic = 2,
        kDown14x9 = 3,
        kDownAutoAfd = 4,
    };
    enum AspectConvertMode : int {
        kAspectLetterbox = 0,
        kAspectHCrop = 1,
        kAspectPillarbox = 2,
        kAspectVCrop = 3,
        kAspect14x9 = 4,
        kAspectOff = 5,
    };
    enum LossOfInputMode : int { kLossBlack = 0, kLossFreeze = 1, kLossMute = 2 };
    enum HdmiProtocolMode : int { kProtocolAuto = 0, kProtocolHDMI = 1, kProtocolDVI = 2 };
    enum HdmiColorSpaceMode : int {
        kColorSpaceAuto = 0,
        kColorSpaceRGB8 = 1,
        kColorSpaceRGB10 = 2,
        kColorSpaceYCbCr10 = 3,
    };
    enum HdmiColorRangeMode : int { kRangeAuto = 0, kRangeSMPTE = 1, kRangeFull = 2 };
    // n sends channels 2n+1 and 2n+2 to the analog outputs.
    enum AnalogAudioOutMode : int {
        kAnalogCh1_2 = 0,
        kAnalogCh3_4,
        kAnalogCh5_6,
        kAnalogCh7_8,
        kAnalogCh9_10,
        kAnalogCh11_12,
        kAnalogCh13_14,
        kAnalogCh15_16,
    };
    enum HdmiAudioOutMode : int { kHdmiAudioAuto = 0, kHdmiAudio2Ch = 1, kHdmiAudio8Ch = 2 };

    // Item positions of the panel's menus, in on-screen order.
    enum VidOutFormatMenuIndex : int {
        kVidOutFollowInputItem,
        kVidOutFollowRefItem,
        kVidOutSDItem,
        kVidOut720pItem,
        kVidOut1080iItem,
        kVidOut1080psfItem,
        kVidOut1080pLowItem,
        kVidOut1080pHighItem,
    };
    enum GenlockMenuIndex : int {
        kGenlockAutoItem,
        kGenlockInputItem,
        kGenlockReferenceItem,
        kGenlockFreeRunItem,
    };
    enum UpconvertMenuIndex : int {
        kUp4x3PillarItem,
        kUp14x9PillarItem,
        kUpFullScreenItem,
        kUpLetterboxToFullItem,
        kUpWideZoomItem,
    };
    enum DownconvertMenuIndex : int {
        kDownCropItem,
        kDownAnamorphicItem,
        kDown14x9Item,
        kDownAutoAfdItem,
        kDownLetterboxItem,
    };
    enum AspectConvertMenuIndex : int {
        kAspectOffItem,
        kAspectLetterboxItem,
        kAspectHCropItem,
        kAspectPillarboxItem,
        kAspectVCropItem,
        kAspect14x9Item,
    };
    // The other menus list their values in order: item n stands for value n.
    enum LossOfInputMenuIndex : int {};
    enum HdmiProtocolMenuIndex : int {};
    enum HdmiColorSpaceMenuIndex : int {};
    enum HdmiColorRangeMenuIndex : int {};
    enum AnalogAudioOutMenuIndex : int {};
    enum HdmiAudioOutMenuIndex : int {};

    // The value each menu item stands for, by item; a value no item shows selects the item of
    // the factory value, an item outside the menu gives the factory value.
    static const MenuMap kVidOutFormatMenu;
    static const MenuMap kGenlockMenu;
    static const MenuMap kUpconvertMenu;
    static const MenuMap kDownconvertMenu;
    static const MenuMap kAspectConvertMenu;
    static const MenuMap kLossOfInputMenu;
    static const MenuMap kHdmiProtocolMenu;
    static const MenuMap kHdmiColorSpaceMenu;
    static const MenuMap kHdmiColorRangeMenu;
    static const MenuMap kAnalogAudioOutMenu;
    static const MenuMap kHdmiAudioOutMenu;

    VidOutFormatMode GetVideoOutputFormatMode() const {
        return VidOutFormatMode(Value(kVidOutFormat));
    }
    bool GetVideoOutputAdd3_2Pulldown() const { return Value(kAdd32Pulldown) != 0; }
    GenlockMode GetGenlockMode() const { return GenlockMode(Value(kGenlock)); }
    UpconvertMode GetUpconvertMode() const { return UpconvertMode(Value(kUpconvert)); }
    DownconvertMode GetDownconvertMode() const { return DownconvertMode(Value(kDownconvert)); }
    AspectConvertMode GetAspectConvertMode() const {
        return AspectConvertMode(Value(kAspectConvert));
    }
    HdmiProtocolMode GetHdmiProtocol() const { return HdmiProtocolMode(Value(kHdmiProtocol)); }
    HdmiColorSpaceMode GetHdmiColorSpace() const {
        return HdmiColorSpaceMode(Value(kHdmiColorSpace));
    }
    HdmiColorRangeMode GetHdmiColorRange() const {
        return HdmiColorRangeMode(Value(kHdmiColorRange));
    }
    AnalogAudioOutMode GetAnalogAudio() const { return AnalogAudioOutMode(Value(kAnalogAudio)); }
    HdmiAudioOutMode GetHDMIAudio() const { return HdmiAudioOutMode(Value(kHdmiAudio)); }
    LossOfInputMode GetLossOfInputMode() const { return LossOfInputMode(Value(kLossOfInput)); }
    // The mute delay in seconds, as stored (a signed byte; the block keeps its low 4 bits).
    int GetOutputAudioDelay() const { return Value(kOutputAudioDelay); }

    // Each setter stores its value unchecked and writes the whole block to the module.
    void SetVideoOutputFormatSelect(VidOutFormatMode value) { Store(kVidOutFormat, value); }
    void SetVideoOutputAdd3_2Pulldown(bool on) { Store(kAdd32Pulldown, on ? 1 : 0); }
    void SetGenlockMode(GenlockMode value) { Store(kGenlock, value); }
    void SetUpconvertMode(UpconvertMode value) { Store(kUpconvert, value); }
    void SetDownconvertMode(DownconvertMode value) { Store(kDownconvert, value); }
    void SetAspectConvertMode(AspectConvertMode value) { Store(kAspectConvert, value); }
    void SetHdmiProtocol(HdmiProtocolMode value) { Store(kHdmiProtocol, value); }
    void SetHdmiColorSpace(HdmiColorSpaceMode value) { Store(kHdmiColorSpace, value); }
    void SetHdmiColorRange(HdmiColorRangeMode value) { Store(kHdmiColorRange, value); }
    void SetAnalogAudio(AnalogAudioOutMode value) { Store(kAnalogAudio, value); }
    void SetHDMIAudio(HdmiAudioOutMode value) { Store(kHdmiAudio, value); }
    void SetLossOfInputMode(LossOfInputMode value) { Store(kLossOfInput, value); }
    // Keeps the low 8 bits of seconds.
    void SetOutputAudioDelay(int seconds) { Store(kOutputAudioDelay, seconds); }

protected:
    CQumBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kVidOutFormat,
        kAdd32Pulldown,
        kGenlock,
        kUpconvert,
        kDownconvert,
        kAspectConvert,
        kHdmiProtocol,
        kHdmiColorSpace,
        kHdmiColorRange,
        kAnalogAudio,
        kHdmiAudio,
        kLossOfInput,
        kOutputAudioDelay,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};

// The QUM (module type 4).
class CQUM : public CQumBlock {
public:
    CQUM(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
};

// The DOVRIN (module type 37): the QUM's block under its own name.
class CDovrin : public CQumBlock {
public:
    CDovrin(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
};
