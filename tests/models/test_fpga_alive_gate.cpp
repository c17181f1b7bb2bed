// The FPGA-alive gate: its transition table and probe events, pure; then a gated block against
// the simulated converter, where the probe is one byte of register 0 of the FPGA's device.
#include "cmd_engine.h"
#include "fpga_alive_gate.h"
#include "model_check.h"
#include "model_rig.h"
#include "module_ids.h"
#include "settings_block_base.h"

#include <QtTest>

Q_DECLARE_METATYPE(FpgaGateState)
Q_DECLARE_METATYPE(FpgaGateEvent)

namespace {

using S = FpgaGateState;
using E = FpgaGateEvent;

// A 2-byte block of one setting in byte 0, behind the gate.
class CGatedFixture : public CFpgaGated<CSettingsBlock<1, 2>> {
public:
    CGatedFixture(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
        : CFpgaGated(engine, fpgaID, blockID, kLayout) {}
    // Stores the value and writes the block; false when the write did not reach the module.
    bool SetLevel(int value) { return Store(0, value); }
    int Level() const { return Value(0); }

private:
    static const SettingTable<1> kLayout;
};

const SettingTable<1> CGatedFixture::kLayout = {{{"_level", 0, {{0, 0, 8}}}}};

// The probe's register: register 0 of SPI Control device 0 (FPGA 0).
void SetProbeAnswer(SimConverter& sim, unsigned char answer) {
    sim.setRegisters(kInterfaceSPIControl, 0, kFpgaProbeAddress, QByteArray(1, char(answer)));
}

SimFault ProbeFault() {
    return Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01);
}

} // namespace

class TestFpgaAliveGate : public QObject {
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void probeEvents_data();
    void probeEvents();
    void whatEachStateAllows_data();
    void whatEachStateAllows();
    void flags();
    void probeRunsOnlyWhileProbing();

    void newModelIsSuspended();
    void probeAfterBlockRead_data();
    void probeAfterBlockRead();
    void failedProbeIsRetried();
    void failedBlockReadDoesNotProbe();
    void releaseProbesAtOnce();
    void releaseProbingFirst_data();
    void releaseProbingFirst();
    void suspensionStopsProbes();
    void probeOnRequest();
};

void TestFpgaAliveGate::transitions_data() {
    QTest::addColumn<FpgaGateState>("from");
    QTest::addColumn<FpgaGateEvent>("event");
    QTest::addColumn<FpgaGateState>("to");
    const struct {
        const char* name;
        S from;
        E event;
        S to;
    } rows[] = {
        {"suspended, suspend", S::kSuspended, E::kSuspend, S::kSuspended},
        {"suspended, release", S::kSuspended, E::kRelease, S::kProbing},
        {"suspended, clear alive", S::kSuspended, E::kClearAlive, S::kSuspended},
        {"suspended, answer", S::kSuspended, E::kProbeAnswered, S::kSuspended},
        {"suspended, not up", S::kSuspended, E::kProbeNotUp, S::kSuspended},
        {"suspended, failure", S::kSuspended, E::kProbeFailed, S::kSuspended},
        {"probing, suspend", S::kProbing, E::kSuspend, S::kSuspended},
        {"probing, release", S::kProbing, E::kRelease, S::kProbing},
        {"probing, clear alive", S::kProbing, E::kClearAlive, S::kProbing},
        {"probing, answer", S::kProbing, E::kProbeAnswered, S::kAlive},
        {"probing, not up", S::kProbing, E::kProbeNotUp, S::kProbing},
        {"probing, failure", S::kProbing, E::kProbeFailed, S::kProbing},
        {"alive, suspend", S::kAlive, E::kSuspend, S::kSuspended},
        {"alive, release", S::kAlive, E::kRelease, S::kProbing},
        {"alive, clear alive", S::kAlive, E::kClearAlive, S::kProbing},
        {"alive, answer", S::kAlive, E::kProbeAnswered, S::kAlive},
        {"alive, not up", S::kAlive, E::kProbeNotUp, S::kAlive},
        {"alive, failure", S::kAlive, E::kProbeFailed, S::kAlive},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.from << row.event << row.to;
}

void TestFpgaAliveGate::transitions() {
    QFETCH(FpgaGateState, from);
    QFETCH(FpgaGateEvent, event);
    QFETCH(FpgaGateState, to);
    QCOMPARE(NextFpgaGateState(from, event), to);
}

void TestFpgaAliveGate::probeEvents_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("answer");
    QTest::addColumn<FpgaGateEvent>("event");
    QTest::newRow("0xFF: not up") << 0 << 0xFF << E::kProbeNotUp;
    QTest::newRow("0x00: up") << 0 << 0x00 << E::kProbeAnswered;
    QTest::newRow("0xFE: up") << 0 << 0xFE << E::kProbeAnswered;
    // The byte of a failed read is whatever the buffer held: it says nothing.
    QTest::newRow("failed read, 0") << int(kTimedOut) << 0x00 << E::kProbeFailed;
    QTest::newRow("failed read, 0xFF") << -13 << 0xFF << E::kProbeFailed;
}

void TestFpgaAliveGate::probeEvents() {
    QFETCH(int, result);
    QFETCH(int, answer);
    QFETCH(FpgaGateEvent, event);
    QCOMPARE(FpgaProbeEvent(result, static_cast<unsigned char>(answer)), event);
}

void TestFpgaAliveGate::whatEachStateAllows_data() {
    QTest::addColumn<FpgaGateState>("state");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("probes");
    QTest::newRow("suspended") << S::kSuspended << true << false << false;
    QTest::newRow("probing") << S::kProbing << false << false << true;
    QTest::newRow("alive") << S::kAlive << true << true << false;
}

void TestFpgaAliveGate::whatEachStateAllows() {
    QFETCH(FpgaGateState, state);
    QFETCH(bool, writes);
    QFETCH(bool, registers);
    QFETCH(bool, probes);
    QCOMPARE(FpgaGateWritesPass(state), writes);
    QCOMPARE(FpgaGateReadsRegisters(state), registers);
    QCOMPARE(FpgaGateProbes(state), probes);
}

// The two flags: a new gate is suspended and not alive; every setSuspendFpgaCheck clears alive.
void TestFpgaAliveGate::flags() {
    FpgaAliveGate gate;
    QVERIFY(gate.getSuspendFpgaCheck());
    QVERIFY(!gate.getFpgaAlive());

    for (bool suspend : {false, true}) {
        gate = FpgaAliveGate();
        gate.setSuspendFpgaCheck(false);
        gate.Apply(E::kProbeAnswered);
        QVERIFY(gate.getFpgaAlive());
        gate.setSuspendFpgaCheck(suspend);
        QVERIFY(!gate.getFpgaAlive());
        QCOMPARE(gate.getSuspendFpgaCheck(), suspend);
    }
}

// The probe read runs only in the probing state, and its answer moves the gate.
void TestFpgaAliveGate::probeRunsOnlyWhileProbing() {
    int reads = 0;
    auto answer = [&reads](unsigned char value) {
        return [&reads, value](unsigned char& byte) {
            ++reads;
            byte = value;
            return 0;
        };
    };
    FpgaAliveGate gate;
    gate.Probe(answer(0x00));
    QCOMPARE(reads, 0);
    QCOMPARE(gate.State(), S::kSuspended);

    gate.setSuspendFpgaCheck(false);
    gate.Probe(answer(0xFF));
    QCOMPARE(reads, 1);
    QCOMPARE(gate.State(), S::kProbing);
    gate.Probe(answer(0x12));
    QCOMPARE(reads, 2);
    QCOMPARE(gate.State(), S::kAlive);
    gate.Probe(answer(0xFF));
    QCOMPARE(reads, 2);
    QCOMPARE(gate.State(), S::kAlive);
}

// Constructed suspended: a block read does not probe, and a write goes out.
void TestFpgaAliveGate::newModelIsSuspended() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    SetProbeAnswer(rig.sim, 0xFF);
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    QVERIFY(model->getSuspendFpgaCheck());
    QVERIFY(model->SetLevel(7));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("07 00"));
}

void TestFpgaAliveGate::probeAfterBlockRead_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("alive");
    QTest::newRow("0xFF: not up") << 0xFF << false;
    QTest::newRow("0x00: up") << 0x00 << true;
    QTest::newRow("0x5A: up") << 0x5A << true;
}

// Released without a probe (the suspension lifted by hand), a write is refused and counted as
// failed; the next block read probes register 0 of device 0 once (every other register holds
// 0), and its answer decides.
void TestFpgaAliveGate::probeAfterBlockRead() {
    QFETCH(int, answer);
    QFETCH(bool, alive);
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    SetProbeAnswer(rig.sim, static_cast<unsigned char>(answer));
    model->setSuspendFpgaCheck(false);

    const unsigned int failedBefore = rig.engine->FailedBlockWrites();
    QVERIFY(!model->SetLevel(7));
    QCOMPARE(rig.engine->FailedBlockWrites(), failedBefore + 1);
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);

    rig.sim.clearRecord();
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCodes(rig.sim).last(), int(kReadDeviceDataImmediateCmd));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QCOMPARE(model->getFpgaAlive(), alive);
    QCOMPARE(model->SetLevel(9), alive);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString(alive ? "09 00" : "00 00"));
}

// A probe that fails leaves the gate probing, and the next block read probes again.
void TestFpgaAliveGate::failedProbeIsRetried() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    model->setSuspendFpgaCheck(false);
    rig.sim.addFault(ProbeFault());
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QVERIFY(!model->getFpgaAlive());
    QVERIFY(!model->SetLevel(3));

    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 2);
    QVERIFY(model->getFpgaAlive());
    QVERIFY(model->SetLevel(3));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("03 00"));
}

// A block read that fails neither probes nor moves the gate.
void TestFpgaAliveGate::failedBlockReadDoesNotProbe() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    model->setSuspendFpgaCheck(false);
    rig.sim.addFault(BlockReadFault(SimFaultKind::Status, 0x01));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kDataConfigDisabled));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    QCOMPARE(model->Gate().State(), S::kProbing);
}

// Lifting the suspension probes at once, so the first write after it goes out when the FPGA
// is up, without waiting for a block read.
void TestFpgaAliveGate::releaseProbesAtOnce() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    model->ReleaseFpgaCheck();
    QCOMPARE(RequestCodes(rig.sim), QList<int>({kReadDeviceDataImmediateCmd}));
    QVERIFY(model->getFpgaAlive());
    QVERIFY(model->SetLevel(4));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("04 00"));

    // Not up at the release: refused until a probe finds it up.
    model->setSuspendFpgaCheck(true);
    SetProbeAnswer(rig.sim, 0xFF);
    model->ReleaseFpgaCheck();
    QVERIFY(!model->getFpgaAlive());
    QVERIFY(!model->SetLevel(5));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("04 00"));
}

void TestFpgaAliveGate::releaseProbingFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("0xFF: not up") << 0xFF << false;
    QTest::newRow("0x00: up") << 0x00 << true;
    QTest::newRow("0x5A: up") << 0x5A << true;
}

// Lifted without a probe (as the panel's refresh does it): nothing is sent then; the first
// write probes before it is decided, and goes out or not by the answer. The answer settles the
// gate: the next write probes no more, and a failed probe leaves it refusing as while probing.
void TestFpgaAliveGate::releaseProbingFirst() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    SetProbeAnswer(rig.sim, static_cast<unsigned char>(answer));
    rig.sim.clearRecord();
    model->ReleaseFpgaCheckProbingFirst();
    QCOMPARE(rig.sim.requests().size(), 0);
    QCOMPARE(model->Gate().State(), S::kProbing);

    QCOMPARE(model->SetLevel(7), written);
    QCOMPARE(RequestCodes(rig.sim).first(), int(kReadDeviceDataImmediateCmd));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString(written ? "07 00" : "00 00"));
    QCOMPARE(model->getFpgaAlive(), written);
    rig.sim.clearRecord();
    QCOMPARE(model->SetLevel(8), written);
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);

    // A probe that fails at the write: refused, and the next write does not probe.
    model->setSuspendFpgaCheck(true);
    model->ReleaseFpgaCheckProbingFirst();
    rig.sim.addFault(ProbeFault());
    rig.sim.clearRecord();
    QVERIFY(!model->SetLevel(9));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QVERIFY(!model->SetLevel(9));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
}

// While suspended no block read probes, however many run, and writes pass.
void TestFpgaAliveGate::suspensionStopsProbes() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    model->ReleaseFpgaCheck();
    QVERIFY(model->getFpgaAlive());
    model->setSuspendFpgaCheck(true);
    QVERIFY(!model->getFpgaAlive());
    rig.sim.clearRecord();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    QVERIFY(model->SetLevel(6));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("06 00"));
}

// A probe asked for (by a status read) runs only while the gate is probing.
void TestFpgaAliveGate::probeOnRequest() {
    ModelSimRig<CGatedFixture> rig(kModuleVog3G, "00 00");
    QCOMPARE(rig.connect(), 0);
    CGatedFixture* model = rig.model();
    QVERIFY(model);
    model->ProbeFpga();
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    SetProbeAnswer(rig.sim, 0xFF);
    model->setSuspendFpgaCheck(false);
    model->ProbeFpga();
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    SetProbeAnswer(rig.sim, 0x00);
    model->ProbeFpga();
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 2);
    QVERIFY(model->getFpgaAlive());
    model->ProbeFpga();
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 2);
}

QTEST_APPLESS_MAIN(TestFpgaAliveGate)

#include "test_fpga_alive_gate.moc"
