// The panel's side of the FPGA-alive gate.
#include "fpga_gate_panel.h"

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

bool FpgaStatusProbe::Readable(PanelHost& host) {
    mProbeEngine = nullptr;
    CCmdEngine* engine = host.Engine();
    if (engine == nullptr || !host.IsConnected() || host.EngineBusy()) {
        return false;
    }
    if (const FpgaGatedModel* model = GatedModel(host)) {
        const FpgaAliveGate& gate = model->Gate();
        mDevice = model->ProbeDevice();
        // A module whose FPGA comes up later is found by the next status read, not only by
        // the next block read.
        if (gate.WantsProbe()) {
            mProbeEngine = engine;
        }
        return gate.MayReadRegisters() || gate.WantsProbe();
    }
    if (!engine->ModelsLent()) {
        return false;
    }
    mProbeEngine = engine;
    return true;
}

bool FpgaStatusProbe::ProbeOnLink() {
    CCmdEngine* engine = mProbeEngine;
    if (engine == nullptr) {
        return true;
    }
    const FpgaGateEvent event = ReadFpgaProbe(*engine, mDevice);
    mAnswer = int(event);
    return event == FpgaGateEvent::kProbeAnswered;
}

bool FpgaStatusProbe::TakeAnswer(PanelHost& host) {
    const int answer = mAnswer.exchange(kNoAnswer);
    if (answer == kNoAnswer) {
        return true;
    }
    // Models that are the link's again at the next read have the answer of that read.
    if (FpgaGatedModel* model = GatedModel(host)) {
        model->TakeProbeAnswer(FpgaGateEvent(answer));
    }
    return answer == int(FpgaGateEvent::kProbeAnswered);
}
