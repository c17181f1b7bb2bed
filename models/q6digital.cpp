// Q6DIGITL configuration-block model: the layout of byte 3, where the three settings are bit
// patterns rather than bit runs, and the input the DIP switches choose.
#include "q6digital.h"

namespace {

using M = CQ6Digital;

// Byte 3 (bit 7 .. bit 0; "-" written as 0, ignored when read; bytes 0 to 2 likewise):
//   -  svideo  -  pedOff  pedOn  rgb  component  -
// format: Component sets component, S-Video sets svideo, Composite neither; read component
//   first, then svideo, else Composite.
// colour space: RGB sets rgb; Betacam sets nothing of its own (the pedestal bits stand for
//   it); read rgb first, then either pedestal bit as Betacam, else SMPTE.
// pedestal: On sets pedOn, Off sets pedOff, only while the format carries a pedestal
//   (Composite, S-Video, or Component with Betacam); read pedOn as On, else Off.
// So Composite with SMPTE reads back Betacam, and Component with RGB or SMPTE pedestal off.
// The factory settings (Composite, RGB, off) give 00 00 00 14.
constexpr BitPattern kFormatPatterns[] = {
    {M::kInputFormat_Component, 0b01, 0b01},
    {M::kInputFormat_SVideo, 0b10, 0b10},
};
constexpr BitPatterns kFormatCoding = Patterns(kFormatPatterns, {M::kInputFormat_Composite, 0, 0});
// Runs: rgb (value bit 0), pedOn (1), pedOff (2).
constexpr BitPattern kColorSpacePatterns[] = {
    {M::kInputColorSpace_RGB, 0b001, 0b001},
    {M::kInputColorSpace_Beta, 0b000, 0b110},
};
constexpr BitPatterns kColorSpaceCoding =
    Patterns(kColorSpacePatterns, {M::kInputColorSpace_SMPTE, 0, 0});
// Runs: pedOn (value bit 0), pedOff (1).
constexpr BitPattern kPedestalPatterns[] = {
    {M::kInputPedestal_On, 0b01, 0b01},
    {M::kInputPedestal_Off, 0b10, 0b00},
};
constexpr BitPatterns kPedestalCoding = Patterns(kPedestalPatterns, {M::kInputPedestal_Off, 0, 0});

} // namespace

bool CQ6Digital::PedestalApplies(const int* values) {
    const int format = values[kFormat];
    return format == kInputFormat_Composite || format == kInputFormat_SVideo ||
           (format == kInputFormat_Component && values[kColorSpace] == kInputColorSpace_Beta);
}

const SettingTable<CQ6Digital::kFieldCount> CQ6Digital::kLayout = {{
    {"_inputFormat",
     kInputFormat_Composite,
     {{3, 1, 1, 0}, {3, 6, 1, 1}},
     BitCoding::kPattern,
     0,
     &kFormatCoding},
    {"_inputColorSpace",
     kInputColorSpace_RGB,
     {{3, 2, 1, 0}, {3, 3, 1, 1}, {3, 4, 1, 2}},
     BitCoding::kPattern,
     0,
     &kColorSpaceCoding},
    {"_inputPedestal",
     kInputPedestal_Off,
     {{3, 3, 1, 0}, {3, 4, 1, 1}},
     BitCoding::kPattern,
     0,
     &kPedestalCoding,
     PedestalApplies},
}};

CQ6Digital::CQ6Digital(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

Q6DigitalSignals CQ6Digital::ParseHardwareStatusRegisters(const RegisterImage& registers) const {
    return DecodeQ6DigitalSignals(registers.data());
}

CQ6Digital::InputFormat CQ6Digital::GetInputFormatStatus(const Q6DigitalSignals& status) const {
    const Q6DipSwitches& dip = status.dip;
    if (dip.remote)
        return GetInputFormat();
    return dip.format       ? kInputFormat_Component
           : dip.colorSpace ? kInputFormat_Composite
                            : kInputFormat_SVideo;
}

CQ6Digital::InputColorSpace
CQ6Digital::GetInputColorSpaceStatus(const Q6DigitalSignals& status) const {
    return InputColorSpace(Q6ColorSpaceInForce(status.dip, GetInputColorSpace()));
}

CQ6Digital::InputPedestal CQ6Digital::GetInputPedestalStatus(const Q6DigitalSignals& status) const {
    return InputPedestal(Q6PedestalInForce(status.dip, GetInputPedestal()));
}
