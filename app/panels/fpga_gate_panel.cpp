// The panel's side of the FPGA-alive gate.
#include "fpga_gate_panel.h"

#include "cmd_engine.h"
#include "config_block_if.h"
#include "fpga_alive_gate.h"
#include "panel.h"

namespace {

// Null while the models are the link's.
FpgaGatedModel* GatedModel(const PanelHost& host) {
    return dynamic_cast<FpgaGatedModel*>(host.ConfigBlock());
}

} // namespace

bool ReleaseFpgaCheckWhenIdle(PanelHost& host) {
    FpgaGatedModel* model = GatedModel(host);
    if (model == nullptr || !model->Gate().getSuspendFpgaCheck() || !host.IsConnected() ||
        host.EngineBusy()) {
        return false;
    }
    model->ReleaseFpgaCheckProbingFirst();
    return true;
}

void SuspendFpgaCheck(PanelHost& host) {
    if (FpgaGatedModel* model = GatedModel(host)) {
        model->setSuspendFpgaCheck(true);
    }
}

QString FpgaWriteRefusal(const PanelHost& host) {
    const FpgaGatedModel* model = GatedModel(host);
    return model != nullptr && !model->Gate().MayWrite() ? FpgaNotUpText() : QString();
}

StatusReads FpgaStatusProbe::Plan(PanelHost& host, StatusReads reads) {
    reads.probeDevice = StatusReads::kNoProbe;
    CCmdEngine* engine = host.Engine();
    if (engine == nullptr || !host.IsConnected() || host.EngineBusy()) {
        reads.readable = false;
        return reads;
    }
    if (const FpgaGatedModel* model = GatedModel(host)) {
        const FpgaAliveGate& gate = model->Gate();
        mDevice = model->ProbeDevice();
        // A module whose FPGA comes up later is found by the next status read, not only by
        // the next block read.
        if (gate.WantsProbe()) {
            reads.probeDevice = mDevice;
        }
        reads.readable = gate.MayReadRegisters() || gate.WantsProbe();
        return reads;
    }
    reads.readable = engine->ModelsLent();
    if (reads.readable) {
        reads.probeDevice = mDevice;
    }
    return reads;
}

bool FpgaStatusProbe::TakeAnswer(PanelHost& host, const StatusRead& read) {
    if (read.probeAnswer == StatusRead::kNoAnswer) {
        return true;
    }
    // Models that are the link's again at the next read have the answer of that read.
    if (FpgaGatedModel* model = GatedModel(host)) {
        model->TakeProbeAnswer(FpgaGateEvent(read.probeAnswer));
    }
    return read.probeAnswer == int(FpgaGateEvent::kProbeAnswered);
}
