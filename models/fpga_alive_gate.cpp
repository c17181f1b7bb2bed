// The FPGA-alive gate: its transitions and its probe.
#include "fpga_alive_gate.h"

#include "cmd_engine.h"
#include "comm_protocol.h"

#include <QCoreApplication>

// An event that does not fit the current state changes nothing, so a probe answer arriving late
// through TakeProbeAnswer cannot make a suspended gate alive: kSuspended stays until kRelease. A
// release drops even an alive gate back to probing, so an earlier answer is not carried over.
FpgaGateState NextFpgaGateState(FpgaGateState state, FpgaGateEvent event) {
    switch (event) {
    case FpgaGateEvent::kSuspend:
        return FpgaGateState::kSuspended;
    case FpgaGateEvent::kRelease:
        return FpgaGateState::kProbing;
    case FpgaGateEvent::kClearAlive:
        return state == FpgaGateState::kAlive ? FpgaGateState::kProbing : state;
    case FpgaGateEvent::kProbeAnswered:
        return state == FpgaGateState::kProbing ? FpgaGateState::kAlive : state;
    case FpgaGateEvent::kProbeNotUp:
    case FpgaGateEvent::kProbeFailed:
        return state;
    }
    return state;
}

// The result is tested before the byte because the callers start answer at 0, which would count as
// an FPGA that is up if a failed read left it untouched.
FpgaGateEvent FpgaProbeEvent(int result, unsigned char answer) {
    // A failed read says nothing about the FPGA: it is not taken as up, and the next block
    // read probes again.
    if (result != 0)
        return FpgaGateEvent::kProbeFailed;
    return answer == kFpgaNotUpAnswer ? FpgaGateEvent::kProbeNotUp : FpgaGateEvent::kProbeAnswered;
}

QString FpgaNotUpText() {
    return QCoreApplication::translate("FpgaAliveGate",
                                       "The converter's FPGA has not started yet; the settings "
                                       "were not sent");
}

int WriteFpgaRegisters(CCommProtocol& protocol, unsigned char fpgaID, unsigned int first,
                       const unsigned char* bytes, unsigned char count) {
    return int(
        protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, fpgaID, first, bytes, count));
}

// Goes through the template overload, which tests WantsProbe first, so the lambda runs and the
// link is used only while probing.
void FpgaAliveGate::Probe(CCommProtocol& protocol, unsigned char fpgaID) {
    Probe([&](unsigned char& answer) {
        return int(protocol.ReadDeviceDataImmediate(kFpgaProbeInterface, fpgaID, kFpgaProbeAddress,
                                                    &answer, 1));
    });
}

// Reads whatever the gate's state; the Probe below asks WantsProbe before calling it.
FpgaGateEvent ReadFpgaProbe(CCmdEngine& engine, unsigned char fpgaID) {
    unsigned char answer = 0;
    const int result =
        int(engine.PeekDataBuffer(kFpgaProbeInterface, fpgaID, kFpgaProbeAddress, &answer, 1));
    return FpgaProbeEvent(result, answer);
}

void FpgaAliveGate::Probe(CCmdEngine& engine, unsigned char fpgaID) {
    if (WantsProbe())
        Apply(ReadFpgaProbe(engine, fpgaID));
}
