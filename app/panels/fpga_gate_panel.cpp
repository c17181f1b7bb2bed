// The panel's side of the FPGA-alive gate.
#include "fpga_gate_panel.h"

#include "config_block_if.h"
#include "fpga_alive_gate.h"
#include "panel.h"

#include <functional>
#include <utility>

namespace {

// The gated model shown; null for none.
const FpgaGatedModel* GatedModel(const PanelHost& host) {
    return dynamic_cast<const FpgaGatedModel*>(host.ConfigBlock());
}

// A change of the gate queued on the link, where it runs on the live model after the work
// queued before it. False when nothing was queued.
bool QueueGateChange(PanelHost& host, std::function<void(FpgaGatedModel&)> change) {
    return host.QueueModelWork(
        [change = std::move(change)](CConfigBlockIF& block, const LinkRegisters&) {
            if (auto* model = dynamic_cast<FpgaGatedModel*>(&block)) {
                change(*model);
            }
        },
        {});
}

} // namespace

bool ReleaseFpgaCheckWhenIdle(PanelHost& host) {
    const FpgaGatedModel* model = GatedModel(host);
    if (model == nullptr || !model->Gate().getSuspendFpgaCheck() || !host.IsConnected() ||
        host.EngineBusy()) {
        return false;
    }
    // A release queued twice before the first has run lifts the suspension once.
    return QueueGateChange(host, [](FpgaGatedModel& gated) {
        if (gated.Gate().getSuspendFpgaCheck()) {
            gated.ReleaseFpgaCheckProbingFirst();
        }
    });
}

void SuspendFpgaCheck(PanelHost& host) {
    QueueGateChange(host, [](FpgaGatedModel& gated) { gated.setSuspendFpgaCheck(true); });
}

QString FpgaWriteRefusal(const PanelHost& host) {
    const FpgaGatedModel* model = GatedModel(host);
    return model != nullptr && !model->Gate().MayWrite() ? FpgaNotUpText() : QString();
}

StatusReads FpgaStatusProbe::Plan(PanelHost& host, StatusReads reads) {
    reads.probeDevice = StatusReads::kNoProbe;
    // The gate itself is consulted on the link, as the model holds it when the read comes.
    reads.gated = GatedModel(host) != nullptr;
    reads.readable =
        reads.gated && host.Link() != nullptr && host.IsConnected() && !host.EngineBusy();
    return reads;
}

bool FpgaStatusProbe::TakeAnswer(const StatusRead& read) {
    return read.probeAnswer == StatusRead::kNoAnswer ||
           read.probeAnswer == int(FpgaGateEvent::kProbeAnswered);
}
