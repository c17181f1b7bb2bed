// QUENNA (HD-SDI down-converter) configuration-block model: eleven settings in 5 bytes.
#pragma once

#include "settings_block_base.h"

// Block byte 0 is configuration address 3.
class CQuenna : public CSettingsBlock<11, 5, 3> {
public:
    enum Focus : int { kFocusOff = 0, kFocusOn = 1 };
    enum Graticule : int { kGraticuleOff = 0, kGraticuleOn = 1 };
    enum AnalogOutPedestal : int { kPedestalOff = 0, kPedestalOn = 1 };
    enum AnalogOutFormat : int { kAnalogComposite = 0, kAnalogComponent = 1 };
    enum DownconvertMode : int {
        kDownconvertLetterbox = 0,
        kDownconvertCrop = 1,
        kDownconvertAnamorphic = 2,
        kDownconvert14x9 = 3,
        kDownconvertAutoAfd = 4,
    };
    enum AspectConvertMode : int {
        kAspectLetterbox = 0,
        kAspectHCrop = 1,
        kAspectPillarbox = 2,
        kAspectVCrop = 3,
        kAspect14x9 = 4,
        kAspectOff = 5,
    };
    // The analog colour-space choice, kept as the colour space and colour difference flags.
    enum AnalogOutColorSpace : unsigned char {
        kColorSpaceRgb = 0,
        kColorSpaceSmpte = 1,
        kColorSpaceBetacam = 2,
    };

    CQuenna(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    Focus GetFocus() const { return Focus(Value(kFocus)); }
    Graticule GetGraticule() const { return Graticule(Value(kGraticule)); }
    DownconvertMode GetDownconvertMode() const { return DownconvertMode(Value(kDownconvert)); }
    AspectConvertMode GetAspectConvertMode() const {
        return AspectConvertMode(Value(kAspectConvert));
    }
    AnalogOutFormat GetAnalogOutFormat() const { return AnalogOutFormat(Value(kFormat)); }
    AnalogOutPedestal GetAnalogOutPedestal() const { return AnalogOutPedestal(Value(kPedestal)); }
    // RGB when the colour space flag is 1; else SMPTE when colour difference is 0; else Betacam.
    unsigned char GetAnalogOutColorSpace() const;

    // Each setter stores the value and writes the whole block to the module.
    void SetFocus(Focus value) { Store(kFocus, value); }
    void SetGraticule(Graticule value) { Store(kGraticule, value); }
    void SetDownconvertMode(DownconvertMode value) { Store(kDownconvert, value); }
    void SetAspectConvertMode(AspectConvertMode value) { Store(kAspectConvert, value); }
    void SetAnalogOutFormat(AnalogOutFormat value) { Store(kFormat, value); }
    void SetAnalogOutPedestal(AnalogOutPedestal value) { Store(kPedestal, value); }
    // RGB keeps the colour difference flag; a value outside the choice changes nothing. The
    // block is written in every case.
    void SetAnalogOutColorSpace(unsigned char selection);

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kFocus,
        kGraticule,
        kPullDown,    // carried: no accessor, no control
        kVideoOutStd, // carried
        kPalM,        // carried
        kColorDiff,
        kPedestal,
        kColorSpace,
        kFormat,
        kDownconvert,
        kAspectConvert,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
