// TOVOFull configuration-block model: the TOVO whose panel also offers the input and output
// colour space and bit depth, module type 39, on the TOVO-family core.
#pragma once

#include "tovo_core.h"

class CTOVOFull : public CTovoThirteen {
public:
    static const TovoModelRow kRow;

    // Frame-rate conversion 0 is the converter's automatic choice here ("Auto"), where the
    // TOVO panel calls it "Off".
    static constexpr FrameRateConverter kFrcAuto = kFrcOff;

    CTOVOFull(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
};
