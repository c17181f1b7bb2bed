// Test rig of the models: an engine over the shipped catalogue, offline or connected to the
// simulated converter on a pseudo-terminal, with the model the shell would attach.
#pragma once

#include "catalogue_files.h"
#include "config_block_if.h"
#include "sim_helpers.h"
#include "test_app_if.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class CCmdEngine;

// An engine over the shipped catalogue and a closed port: models built on it pack, unpack,
// save and load; their setters find no module and write nothing.
class OfflineRig {
public:
    OfflineRig();
    ~OfflineRig();

    TestAppIF app;
    TestErrorReport reporter;
    std::unique_ptr<CCmdEngine> engine;
};

// A model type the rig attaches: built with FPGA 0 and block 0, as the window does.
using ModelFactory = std::function<std::unique_ptr<CConfigBlockIF>(CCmdEngine&)>;

// The simulated converter of one module type with its configuration block, and the engine
// connected to it; the model is created and attached on the type announcement.
class SimRig {
public:
    SimRig(unsigned char moduleType, const QByteArray& block, ModelFactory factory);
    ~SimRig();

    // Starts the simulator, opens its port and connects: the engine's result.
    int connect();
    // Reads the attached block again: whether it was read (else the engine's result is
    // kDataConfigDisabled).
    bool readBlocks();
    CConfigBlockIF* model() const { return m_model.get(); }

    SimConverter sim;
    TestAppIF app;
    TestErrorReport reporter;
    std::unique_ptr<CCmdEngine> engine;

private:
    ModelFactory m_factory;
    std::unique_ptr<CConfigBlockIF> m_model;
};

// SimRig for the model class M, its block given as hex text ("30 00 00 20").
template <typename M>
class ModelSimRig : public SimRig {
public:
    ModelSimRig(unsigned char moduleType, const QString& blockHex)
        : SimRig(moduleType, QByteArray::fromHex(blockHex.toLatin1()),
                 [](CCmdEngine& engine) { return std::make_unique<M>(engine, 0, 0); }) {}
    M* model() const { return static_cast<M*>(SimRig::model()); }
};

// The model's configuration block as it packs it, byte by byte.
template <typename M>
QByteArray Packed(const M& model) {
    QByteArray bytes;
    for (unsigned short i = 0; i < M::kBlockLength; ++i)
        bytes.append(char(model.GetConfigByte(M::kFirstAddress + i)));
    return bytes;
}
