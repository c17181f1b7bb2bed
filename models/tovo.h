// TOVO configuration-block model: the four-in, four-out 12G-SDI converter, module type 31, on
// the TOVO-family core.
#pragma once

#include "tovo_core.h"

class CTOVO : public CTovoThirteen {
public:
    static const TovoModelRow kRow;

    CTOVO(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
};
