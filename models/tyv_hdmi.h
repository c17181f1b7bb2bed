// TYV-HDMI (HDMI region-of-interest scan converter) configuration-block model: 46 settings in
// the family's block of configuration addresses 3 to 44 with its input EDID, and 16 live bytes
// of input timing and status from register 59.
#pragma once

#include "roi_model.h"

// Every setter takes a send flag: true writes the whole block straight into the FPGA's
// registers at once; false only stores the value. The configuration-block path is FlushConfig
// (and Set, Flush). The region values, delays, rotation rules, EDID, write paths and live
// bytes are the family's (roi_model.h); the block and live facts are the model's row.
class CTyvHdmi : public CTyvEdidModel<CTyvHdmi, void>, public TyvFields<0, 0, true> {
public:
    static constexpr GenlockSource kGenlockHdmi = GenlockSource(1);
    static constexpr unsigned short kBlockLength = 42;

    CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
};
