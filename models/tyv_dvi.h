// TYV-DVI (DVI region-of-interest scan converter) configuration-block model: the TYV-DP's block
// without the two DisplayPort settings, its genlock "Auto" from the factory and 16 live bytes.
#pragma once

#include "tyv_dp.h"

// The settings, block, write paths and accessors are CTyvRoiModel's. Address 41 holds only the
// vertical delay's bits 11-10 (bits 7-6); the audio bits of address 39 concern the input's HDMI
// audio (bit 1 passes it through, bit 6 leaves it out of the SDI embedding). With send false no
// setter writes anything.
class CTyvDvi : public CTyvRoiModel {
public:
    CTyvDvi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

private:
    static const SettingTable<kFieldCount>& Layout();
};
