// ZUN (region-of-interest scan converter) configuration-block model: 34 settings in a block of
// configuration addresses 3 to 43, and the live input timing read beside it.
#pragma once

#include "roi_model.h"

// Every setter takes a flush flag: true writes the whole block straight into the FPGA's
// registers at once; false only stores the value. The configuration-block path is FlushConfig
// (and Set, Flush). The region values, delays, write paths and live bytes are the family's
// (roi_model.h); the block and live facts are the model's row (zun.cpp).
class CZun : public CRoiAudio<CZun, void, CRoiModel<CZun, void>>, public RoiFields<false> {
public:
    // 2048 x 1080, a standard code without a menu item.
    static constexpr SdiStandard kSdi2048 = SdiStandard(5);
    static constexpr GenlockSource kGenlockHdmi = GenlockSource(1);
    static constexpr int kFieldCount = kRoiFieldsEnd;
    static constexpr unsigned short kBlockLength = 41;

    CZun(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Region-constraint menu index.
    unsigned char GetConstrainType() const { return ValueBits(kSwState, kConstrainBits); }
    void SetConstrainType(unsigned char v, bool flush) {
        PutRun(kSwState, kConstrainBits, v, flush);
    }

    // The audio input menu (0 "HDMI", 1 "Analog", 2 "Analog + HDMI", 3 "None") over the three
    // audio flags: analog select, HDMI mute, mute. "None" sets the mute flag alone; an index
    // above 3 reads as "HDMI". Only the last setter writes, with flush.
    void SetAudioInput(int index, bool flush);
    int GetAudioInput() const;
};
