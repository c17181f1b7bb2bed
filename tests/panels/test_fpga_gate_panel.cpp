// The panel's side of the FPGA-alive gate, on the 12G-QXA panel and model against the small
// host: the status loader and the refusal reason follow the gate, the loader finds an FPGA that
// comes up later, and only an update chain that starts suspends the check.
#include "dalvor_forms.h"
#include "embedder12g.h"
#include "embedder12g_panel.h"
#include "fake_host.h"
#include "module_ids.h"

#include <QtTest>

namespace {

using Bench = PanelBench<C12gQxA, Embedder12gQxAPanel>;
const QString kFactory = "00 01 00 00 00 03 01 00 00 00 00 00 00";

void SetProbeAnswer(Bench& b, unsigned char answer) {
    b.rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(answer)));
}

// Status register reads (32 registers at a time) since the record was cleared; the probe reads
// one.
int RegisterReads(const Bench& b) {
    int reads = 0;
    for (const QByteArray& request : b.rig.sim.requests())
        if (!request.isEmpty() && quint8(request[0]) == kReadDeviceDataImmediateCmd &&
            quint8(request.back()) == 32)
            ++reads;
    return reads;
}

// A status read as the window makes it: the panel plans it, the plan is read through the
// engine, and the panel takes the outcome.
bool ReadStatus(Bench& b) {
    StatusRead read;
    read.plan = b.panel.StatusPlan();
    ReadStatusOnLink(LinkRegisters::Of(*b.rig.engine), read, b.rig.model());
    return b.panel.RegistersRead(read);
}

} // namespace

class TestFpgaGatePanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    // The refresh at connection lifts the suspension and sends nothing; the first change
    // probes on its way to the module: a module whose FPGA is up takes it and has its
    // registers read.
    void connectionProbesAtFirstWrite() {
        Bench b(kModule12gQxA, kFactory);
        b.rig.sim.clearRecord();
        QVERIFY(b.Start());
        QCOMPARE(b.rig.model()->Gate().State(), FpgaGateState::kProbing);
        QCOMPARE(RequestCount(b.rig.sim, kReadDeviceDataImmediateCmd), 0);
        QVERIFY(b.panel.Controls().Handle("S_12gQxASelectLinkAB", 1));
        QVERIFY(b.rig.model()->getFpgaAlive());
        QCOMPARE(RequestCount(b.rig.sim, kReadDeviceDataImmediateCmd), 1);
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.Block(), QString("00 03 00 00 00 03 01 00 00 00 00 00 00"));
        QVERIFY(ReadStatus(b));
        QCOMPARE(RegisterReads(b), 2);
    }

    // While the FPGA answers 0xFF a change is not sent and the status line says why; the
    // loader reads no registers but asks again, so once the FPGA is up the next change goes.
    void fpgaNotUp() {
        Bench b(kModule12gQxA, kFactory);
        SetProbeAnswer(b, 0xFF);
        QVERIFY(b.Start());
        QVERIFY(!b.rig.model()->getFpgaAlive());
        QVERIFY(b.panel.Controls().Handle("S_12gQxASelectLinkAB", 1));
        QCOMPARE(b.Writes(), 0);
        QCOMPARE(b.host.messages.last(), FpgaNotUpText());
        QCOMPARE(b.panel.WriteRefusalReason(), FpgaNotUpText());

        b.rig.sim.clearRecord();
        QVERIFY(!ReadStatus(b));
        QCOMPARE(RegisterReads(b), 0);
        QCOMPARE(RequestCount(b.rig.sim, kReadDeviceDataImmediateCmd), 1);

        SetProbeAnswer(b, 0x00);
        QVERIFY(ReadStatus(b));
        QCOMPARE(RegisterReads(b), 2);
        QVERIFY(b.panel.WriteRefusalReason().isEmpty());
        QVERIFY(b.panel.Controls().Handle("S_12gQxASelectLinkAB", 1));
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.Block(), QString("00 03 00 00 00 03 01 00 00 00 00 00 00"));
    }

    // Only a chain that starts suspends the check; it is lifted at the first refresh after the
    // chain, and the status read after it probes.
    void updateButton_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("update starts") << true;
        QTest::newRow("update refused or cancelled") << false;
    }
    void updateButton() {
        QFETCH(bool, starts);
        Bench b(kModule12gQxA, kFactory);
        QVERIFY(b.Start());
        QVERIFY(ReadStatus(b)); // probes: the FPGA is up
        b.rig.sim.clearRecord();
        b.host.updateStarts = starts;
        b.panel.UpdatePushButtonChanged();
        QCOMPARE(b.rig.model()->getSuspendFpgaCheck(), starts);
        QCOMPARE(b.rig.model()->getFpgaAlive(), !starts);
        if (!starts) {
            QVERIFY(ReadStatus(b));
            QCOMPARE(RegisterReads(b), 2);
            return;
        }
        // The chain has run out: the refresh releases the check.
        b.host.busy = false;
        b.rig.sim.clearRecord();
        b.host.UpdateUi();
        QVERIFY(ReadStatus(b));
        QVERIFY(b.rig.model()->getFpgaAlive());
        QCOMPARE(RegisterReads(b), 2);
    }

    // While a chain owns the link the refresh leaves the suspension alone.
    void noReleaseWhileBusy() {
        Bench b(kModule12gQxA, kFactory);
        QVERIFY(b.Start());
        b.rig.model()->setSuspendFpgaCheck(true);
        b.host.busy = true;
        b.panel.Update();
        QVERIFY(b.rig.model()->getSuspendFpgaCheck());
        QCOMPARE(RequestCount(b.rig.sim, kReadDeviceDataImmediateCmd), 0);
    }
};

QTEST_MAIN(TestFpgaGatePanel)

#include "test_fpga_gate_panel.moc"
