// The panel's side of the FPGA-alive gate, for every panel whose model sits behind it: the
// refresh lifts the suspension, the register loader reads only while the FPGA is up (and asks
// again while it is not), a started firmware update suspends the check, and a refused write
// is explained.
#pragma once

#include <QString>

class PanelHost;

// At a refresh: lifts a suspended check (and probes at once) once no chain owns the link; true
// when it did, so the module's registers are to be read afresh.
bool ReleaseFpgaCheckWhenIdle(PanelHost& host);
// Before a status read: probes a gate that is waiting for the FPGA, then whether the status
// registers may be read. True for a model without the gate.
bool FpgaReadsRegisters(PanelHost& host);
// The firmware update chain started: the check waits until the refresh after it.
void SuspendFpgaCheck(PanelHost& host);
// Why block writes are refused just now; empty while they pass.
QString FpgaWriteRefusal(const PanelHost& host);
