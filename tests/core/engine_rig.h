// Test rig of the command engine: a catalogue in a temporary folder, a test application
// interface, a small block model and the simulated converter on a pseudo-terminal.
#pragma once

#include "catalogue_files.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"
#include "serial_if.h"
#include "sim_helpers.h"
#include "test_app_if.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The standard catalogue: VOG-3G in types/vog with release 1.0 (FPGAs 0 and 1, file
// types/vog/vog.xml) and release 2.0 (FPGA 0 only, types/vog/vog2.xml).
void WriteStandardCatalogue(const CatalogueDir& catalogue);

// FPGA 1 "Second": JTAG device 2, firmware at 0 on JTAG device 2, revision at 0x30, block 0
// "Extra" of 4 bytes.
QByteArray SecondFpgaXml();

// The simulator's view of the standard catalogue's hardware.
SimSettings StandardSimSettings(int blockLength = 16);

// A block model that keeps its block as bytes and reads and writes it whole.
class TestModel : public CConfigBlockIF {
public:
    TestModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID, int length);

    void ClearToFactoryDefaults() override;
    void Save(QSettings& settings) const override;
    void Load(QSettings& settings) override;
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override;
    unsigned short GetBlockLength() const override {
        return static_cast<unsigned short>(bytes.size());
    }
    // Writes the block to SPI Control device 0 from address 3 when directFPGA is set.
    int StreamOutFPGA(CCommProtocol& protocol) const override;

    QByteArray bytes;
    int streamIns = 0;
    bool directFPGA = false;
};

// The engine with every progress fraction it was given kept in order.
class RecordingEngine : public CCmdEngine {
public:
    using CCmdEngine::CCmdEngine;
    void SetProgress(float fraction) override;
    std::vector<float> progress;
};

// Simulator, catalogue, application interface and engine on the simulator's port.
class EngineRig {
public:
    explicit EngineRig(const SimSettings& settings = StandardSimSettings());
    ~EngineRig();

    // Creates the engine over a port opened on the simulator; false on failure.
    bool open();
    // Attaches a model at (fpga, block) on every type announcement, as the shell does.
    TestModel* attachOnAnnouncement(unsigned char fpgaID = 0, unsigned char blockID = 0,
                                    int length = 16);
    // The model the last announcement attached.
    TestModel* model() const { return models.empty() ? nullptr : models.back().get(); }
    // Puts the engine's read windows on a clock that stands while the converter has a request
    // to answer or a reply unread, and moves 5 s on (past any window or wait) at each look
    // otherwise: a window, or a wait for a late reply, ends only once the converter has sent all
    // it will, and then at once, however slow the machine. Clears the record; set it after the
    // last clear.
    void paceClockByConverter();
    // The requests the simulator received since the last clear, as hex texts.
    QStringList requests() const;
    // The first byte of each request since the last clear.
    QList<int> codes() const;

    CatalogueDir catalogue;
    SimConverter sim;
    TestErrorReport reporter;
    std::unique_ptr<TestAppIF> app;
    std::unique_ptr<RecordingEngine> engine;
    std::vector<std::unique_ptr<TestModel>> models;
};
