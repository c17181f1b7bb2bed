// The panel's side of the FPGA-alive gate.
#include "fpga_gate_panel.h"

#include "config_block_if.h"
#include "fpga_alive_gate.h"
#include "panel.h"

namespace {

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
    model->ReleaseFpgaCheck();
    return true;
}

bool FpgaReadsRegisters(PanelHost& host) {
    FpgaGatedModel* model = GatedModel(host);
    if (model == nullptr) {
        return true;
    }
    // A module whose FPGA comes up later is found by the next status read, not only by the
    // next block read.
    if (host.IsConnected() && !host.EngineBusy()) {
        model->ProbeFpga();
    }
    return model->Gate().MayReadRegisters();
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
