// Q6ANALOG (SDI to analog video) configuration-block model: the output format, colour space and
// pedestal in byte 9 of a 15-byte block, and the decoding of its status registers.
#pragma once

#include "q6_status.h"
#include "settings_block_base.h"

class CQ6Analog : public CSettingsBlock<3, 15> {
public:
    enum OutputFormat : int {
        kOutputFormat_Component = 0, // component on all three outputs
        kOutputFormat_Composite = 1, // composite on the first, S-Video (Y, C) on the others
    };
    // 0 RGB, 1 YPbPr with SMPTE levels, 2 YPbPr with Betacam levels.
    enum OutputColorSpace : int {
        kOutputColorSpace_RGB = 0,
        kOutputColorSpace_SMPTE = 1,
        kOutputColorSpace_Beta = 2,
    };
    enum OutputPedestal : int { kOutputPedestal_Off = 0, kOutputPedestal_On = 1 };

    CQ6Analog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    OutputFormat GetOutputFormat() const { return OutputFormat(Value(kFormat)); }
    OutputColorSpace GetOutputColorSpace() const { return OutputColorSpace(Value(kColorSpace)); }
    OutputPedestal GetOutputPedestal() const { return OutputPedestal(Value(kPedestal)); }
    // Each setter stores its value unchecked and writes the whole block to the module.
    void SetOutputFormat(OutputFormat value) { Store(kFormat, value); }
    void SetOutputColorSpace(OutputColorSpace value) { Store(kColorSpace, value); }
    void SetOutputPedestal(OutputPedestal value) { Store(kPedestal, value); }

    // The status register image (bytes 3 to 8) decoded; the model keeps none of it.
    Q6AnalogSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

    // What the converter uses by a decoding of its status: the settings under remote control,
    // else the DIP switches' choice.
    int GetOutputFormatStatus(const Q6AnalogSignals& status) const;
    int GetOutputColorSpaceStatus(const Q6AnalogSignals& status) const;
    int GetOutputPedestalStatus(const Q6AnalogSignals& status) const;

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field { kFormat, kColorSpace, kPedestal, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
};
