// The panel's side of the FPGA-alive gate, for every panel whose model sits behind it: the
// refresh lifts the suspension, the status read probes on the link while the gate waits for
// the FPGA and reads the registers only once it is up, a started firmware update suspends the
// check, and a refused write is explained. Nothing here waits on the link.
#pragma once

#include "status_reads.h"

#include <QString>

class PanelHost;

// At a refresh: lifts a suspended check once no chain owns the link; true when it did, so the
// module's registers are to be read afresh. Nothing is sent now: the next status read probes,
// and a write queued before its answer is in probes first, where it goes, on the link.
bool ReleaseFpgaCheckWhenIdle(PanelHost& host);
// The firmware update chain started: the check waits until the refresh after it.
void SuspendFpgaCheck(PanelHost& host);
// Why block writes are refused just now; empty while they pass.
QString FpgaWriteRefusal(const PanelHost& host);

// The probe a status read carries while the gate waits for the FPGA. The window's thread
// plans a gated read; the link decides from the gate, as the model holds it then, whether it
// probes and may read the registers, probes ahead of them and hands the answer to the gate.
class FpgaStatusProbe {
public:
    // On the window's thread before a status read: the panel's reads, gated; unreadable
    // without a gated model or while a chain owns the link.
    static StatusReads Plan(PanelHost& host, StatusReads reads);
    // When the read has ended: false when the read probed and the FPGA did not answer
    // (nothing was read).
    static bool TakeAnswer(const StatusRead& read);
};
