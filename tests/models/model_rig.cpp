// Test rig of the models: engine over the shipped catalogue, simulated converter, model.
#include "model_rig.h"

#include "cmd_engine.h"

namespace {

// The converter as the shipped module type files describe it, with its configuration block.
SimSettings Converter(unsigned char moduleType, const QByteArray& block) {
    SimSettings s = SimModule(moduleType, "SN000042", "Rig");
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = block;
    return s;
}

} // namespace

OfflineRig::OfflineRig()
    : app(ShippedResources())
    , engine(std::make_unique<CCmdEngine>(app.GetSerialIF(), reporter, app, kModuleUnknown)) {}

OfflineRig::~OfflineRig() = default;

SimRig::SimRig(unsigned char moduleType, const QByteArray& block, ModelFactory factory)
    : sim(Converter(moduleType, block))
    , app(ShippedResources())
    , m_factory(std::move(factory)) {
    // Like the window: a new model on every announcement, attached to the engine.
    app.onChangeModuleType = [this] {
        m_model = m_factory(*engine);
        engine->AddConfigBlock(*m_model);
    };
}

SimRig::~SimRig() {
    engine.reset();
    m_model.reset();
    // Nothing names the simulator's path any more: its terminal goes back to the system. A
    // test of a few hundred rows would otherwise hold as many terminals to its end, more than
    // a machine running other suites beside it has left.
    UnplugSimulator(sim);
    sim.releaseTerminals();
}

int SimRig::connect() {
    if (!StartSimulator(sim))
        return -1000;
    engine = std::make_unique<CCmdEngine>(app.GetSerialIF(), reporter, app, kModuleUnknown);
    if (!OpenSimulatorPort(*engine->GetSerialIF(), sim))
        return -1001;
    const int result = engine->Connect(QString());
    sim.clearRecord();
    return result;
}

bool SimRig::readBlocks() {
    return engine->GetConfigData() == CCmdEngine::kSuccess;
}
