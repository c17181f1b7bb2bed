// Q6ANALOG configuration-block model: the layout of byte 9 and the output the DIP switches
// choose.
#include "q6analog.h"

namespace {

using M = CQ6Analog;

// Byte 9 (bit 7 .. bit 0; "-" written as 0, ignored when read; the other 14 bytes likewise):
//   - -  beta  -  pedestal  rgb  component  -
// format: component set for any value but Composite; read: component set is Component.
// colour space: RGB sets rgb, Betacam sets beta, SMPTE and any other value neither; read rgb
//   first, then beta, else SMPTE.
// The factory settings (Composite, RGB, off) give 04 in byte 9.
constexpr BitPattern kFormatPatterns[] = {
    {M::kOutputFormat_Component, 0b1, 0b1},
    {M::kOutputFormat_Composite, 0b0, 0b0},
};
// A value no pattern names is written as component; nothing set reads as Composite.
constexpr BitPatterns kFormatCoding =
    Patterns(kFormatPatterns, {M::kOutputFormat_Composite, 0b1, 0});
// Runs: rgb (value bit 0), beta (1).
constexpr BitPattern kColorSpacePatterns[] = {
    {M::kOutputColorSpace_RGB, 0b01, 0b01},
    {M::kOutputColorSpace_Beta, 0b10, 0b10},
};
constexpr BitPatterns kColorSpaceCoding =
    Patterns(kColorSpacePatterns, {M::kOutputColorSpace_SMPTE, 0, 0});

} // namespace

const SettingTable<CQ6Analog::kFieldCount> CQ6Analog::kLayout = {{
    {"_outputFormat", kOutputFormat_Composite, {{9, 1, 1}}, BitCoding::kPattern, 0, &kFormatCoding},
    {"_outputColorSpace",
     kOutputColorSpace_RGB,
     {{9, 2, 1, 0}, {9, 5, 1, 1}},
     BitCoding::kPattern,
     0,
     &kColorSpaceCoding},
    {"_outputPedestal", kOutputPedestal_Off, {{9, 3, 1}}, BitCoding::kFlag},
}};

CQ6Analog::CQ6Analog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

Q6AnalogSignals CQ6Analog::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodeQ6AnalogSignals(registers.data());
}

int CQ6Analog::GetOutputFormatStatus(const Q6AnalogSignals& status) const {
    if (status.dip.remote)
        return GetOutputFormat();
    return status.dip.format ? kOutputFormat_Component : kOutputFormat_Composite;
}

int CQ6Analog::GetOutputColorSpaceStatus(const Q6AnalogSignals& status) const {
    return Q6ColorSpaceInForce(status.dip, GetOutputColorSpace());
}

int CQ6Analog::GetOutputPedestalStatus(const Q6AnalogSignals& status) const {
    return Q6PedestalInForce(status.dip, GetOutputPedestal());
}
