// Q6DIGITL (analog video to SDI) configuration-block model: the input format, colour space and
// pedestal in byte 3 of a 4-byte block, and the decoding of its status registers.
#pragma once

#include "q6_status.h"
#include "settings_block_base.h"

class CQ6Digital : public CSettingsBlock<3, 4> {
public:
    enum InputFormat : int {
        kInputFormat_Component = 0,
        kInputFormat_Composite = 1,
        kInputFormat_SVideo = 2,
    };
    enum InputColorSpace : int {
        kInputColorSpace_RGB = 0,
        kInputColorSpace_SMPTE = 1, // YPbPr, SMPTE levels
        kInputColorSpace_Beta = 2,  // YPbPr, Betacam levels
    };
    enum InputPedestal : int { kInputPedestal_Off = 0, kInputPedestal_On = 1 };
    // The operating mode the ADC reports, 0 to 31 (q6_status.cpp lists them); 0: none.
    enum AdcMode : int { kAdcMode_None = 0, kAdcMode_Last = 31 };

    CQ6Digital(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // The status register image decoded; the model keeps none of it.
    virtual Q6DigitalSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

    InputFormat GetInputFormat() const { return InputFormat(Value(kFormat)); }
    InputColorSpace GetInputColorSpace() const { return InputColorSpace(Value(kColorSpace)); }
    InputPedestal GetInputPedestal() const { return InputPedestal(Value(kPedestal)); }
    // Each setter stores its value unchecked and writes the whole block to the module.
    void SetInputFormat(InputFormat value) { Store(kFormat, value); }
    void SetInputColorSpace(InputColorSpace value) { Store(kColorSpace, value); }
    void SetInputPedestal(InputPedestal value) { Store(kPedestal, value); }

    // What the converter uses by a decoding of its status: the settings under remote control,
    // else the DIP switches' choice.
    InputFormat GetInputFormatStatus(const Q6DigitalSignals& status) const;
    InputColorSpace GetInputColorSpaceStatus(const Q6DigitalSignals& status) const;
    InputPedestal GetInputPedestalStatus(const Q6DigitalSignals& status) const;

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field { kFormat, kColorSpace, kPedestal, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
    // The pedestal bits are written for the formats that carry a pedestal.
    static bool PedestalApplies(const int* values);
};
