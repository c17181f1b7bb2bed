// SARN configuration-block model: the four-in, four-out 12G-SDI converter without input scan,
// PsF and frame-rate conversion, module type 40, on the TOVO-family core. Its ten settings are
// the TOVO's less those three, which it neither sends nor keeps in presets.
#pragma once

#include "tovo_core.h"

class CSARN : public CTovoThirteen {
public:
    static const TovoModelRow kRow;

    CSARN(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

private:
    static const SettingTable<kFieldCount>& Layout();

    // The settings the SARN lacks.
    using CTovoThirteen::GetFRC;
    using CTovoThirteen::GetInCtrlScan;
    using CTovoThirteen::GetOutCtrlScan;
    using CTovoThirteen::SetFRC;
    using CTovoThirteen::SetInCtrlScan;
    using CTovoThirteen::SetOutCtrlScan;
};
