// A status poll's plan read through the engine against the simulated converter: the ranges in
// order into the image, a failed range that ends the read or not, the FPGA probe ahead of the
// registers, and the outcome a panel shows alike.
#include "cmd_engine.h"
#include "fpga_alive_gate.h"
#include "link_registers.h"
#include "model_rig.h"
#include "module_ids.h"
#include "protocol_codes.h"
#include "sim_helpers.h"
#include "status_reads.h"
#include "vog.h"

#include <QtTest>

namespace {

using Range = std::pair<int, int>;
using Ranges = std::vector<Range>;

// The register reads the converter was asked for, as (device, address, count).
QList<QList<int>> Reads(const SimConverter& sim) {
    QList<QList<int>> reads;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() >= 10 && quint8(r[0]) == kReadDeviceDataImmediateCmd) {
            reads.append({quint8(r[4]), quint8(r[8]), quint8(r[9])});
        }
    }
    return reads;
}

QList<QList<int>> OnDevice0(const Ranges& ranges) {
    QList<QList<int>> reads;
    for (const auto& [first, count] : ranges) {
        reads.append({0, first, count});
    }
    return reads;
}

struct Rig : ModelSimRig<CVog> {
    Rig()
        : ModelSimRig(kModuleVog3G, Hex(QByteArray(CVog::kBlockLength, '\0'))) {
        // Registers 0 to 95 hold their own numbers plus 0x40, the FPGA probe on device 2 its
        // own answer.
        QByteArray bytes;
        for (int i = 0; i < 96; ++i) {
            bytes.append(char(i + 0x40));
        }
        sim.setRegisters(kInterfaceSPIControl, 0, 0, bytes);
    }
};

} // namespace

Q_DECLARE_METATYPE(Ranges)

class TestStatusReads : public QObject {
    Q_OBJECT

private slots:
    void readsThePlan_data() {
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<bool>("stopAtFailure");
        QTest::addColumn<int>("failedReads"); // the first reads refused by the converter
        QTest::addColumn<Ranges>("asked");
        QTest::addColumn<bool>("ok");

        const Ranges two{{0, 32}, {32, 32}};
        QTest::newRow("every range read") << two << false << 0 << two << true;
        QTest::newRow("a failed range, the rest asked for") << two << false << 1 << two << false;
        QTest::newRow("a failed range ends the read")
            << two << true << 1 << Ranges{{0, 32}} << false;
        QTest::newRow("the same registers twice")
            << Ranges{{0, 32}, {32, 32}, {64, 32}, {42, 32}} << true << 0
            << Ranges{{0, 32}, {32, 32}, {64, 32}, {42, 32}} << true;
        QTest::newRow("a range past the image is not asked for")
            << Ranges{{0, 16}, {250, 16}} << false << 0 << Ranges{{0, 16}} << false;
        QTest::newRow("no range: nothing read") << Ranges{} << false << 0 << Ranges{} << false;
    }
    void readsThePlan() {
        QFETCH(Ranges, ranges);
        QFETCH(bool, stopAtFailure);
        QFETCH(int, failedReads);
        QFETCH(Ranges, asked);
        QFETCH(bool, ok);

        Rig rig;
        QCOMPARE(rig.connect(), 0);
        rig.sim.clearRecord();
        if (failedReads > 0) {
            // A refusal the engine does not try again.
            rig.sim.addFault(
                Fault(SimFaultKind::UnknownCommand, kReadDeviceDataImmediateCmd, 0, failedReads));
        }
        StatusRead read;
        read.plan.ranges = ranges;
        read.plan.stopAtFailure = stopAtFailure;
        ReadStatusOnLink(LinkRegisters::Of(*rig.engine), read);

        QCOMPARE(Reads(rig.sim), OnDevice0(asked));
        QCOMPARE(read.ranges, asked);
        QCOMPARE(read.ok, ok);
        QCOMPARE(read.probeAnswer, int(StatusRead::kNoAnswer));
        if (ok) {
            for (const auto& [first, count] : asked) {
                QCOMPARE(int(read.image[first]), first + 0x40);
                QCOMPARE(int(read.image[first + count - 1]), first + count - 1 + 0x40);
            }
        }
    }

    // An unreadable plan sends nothing; a plan with the probe reads the registers only after
    // the FPGA answered it with anything but 0xFF.
    void probeAndUnreadable_data() {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("probeAnswer"); // -1: no probe
        QTest::addColumn<QList<QList<int>>>("reads");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("event");

        QTest::newRow("unreadable")
            << false << -1 << QList<QList<int>>{} << false << int(StatusRead::kNoAnswer);
        QTest::newRow("FPGA up") << true << 0x12 << QList<QList<int>>{{2, 0, 1}, {0, 0, 16}} << true
                                 << int(FpgaGateEvent::kProbeAnswered);
        QTest::newRow("FPGA not up") << true << 0xFF << QList<QList<int>>{{2, 0, 1}} << false
                                     << int(FpgaProbeEvent(CCmdEngine::kSuccess, 0xFF));
    }
    void probeAndUnreadable() {
        QFETCH(bool, readable);
        QFETCH(int, probeAnswer);
        QFETCH(QList<QList<int>>, reads);
        QFETCH(bool, ok);
        QFETCH(int, event);

        Rig rig;
        QCOMPARE(rig.connect(), 0);
        if (probeAnswer >= 0) {
            rig.sim.setRegisters(kFpgaProbeInterface, 2, kFpgaProbeAddress,
                                 QByteArray(1, char(probeAnswer)));
        }
        rig.sim.clearRecord();
        StatusRead read;
        read.plan.ranges = {{0, 16}};
        read.plan.readable = readable;
        read.plan.probeDevice = probeAnswer >= 0 ? 2 : StatusReads::kNoProbe;
        ReadStatusOnLink(LinkRegisters::Of(*rig.engine), read);

        QCOMPARE(Reads(rig.sim), reads);
        QCOMPARE(read.ok, ok);
        QCOMPARE(read.probeAnswer, event);
    }

    // A panel shows again only what differs: the same ranges read alike are the same; another
    // byte, another range or another outcome are not.
    void sameAs() {
        StatusRead a;
        a.plan.ranges = {{0, 4}};
        a.ranges = {{0, 4}};
        a.ok = true;
        a.image[2] = 7;
        a.image[9] = 1; // outside the ranges read
        StatusRead b = a;
        b.image[9] = 2;
        QVERIFY(a.SameAs(b));
        b.image[2] = 8;
        QVERIFY(!a.SameAs(b));
        b = a;
        b.ranges = {{0, 5}};
        QVERIFY(!a.SameAs(b));
        b = a;
        b.ok = false;
        QVERIFY(!a.SameAs(b));
        b = a;
        b.skipped = true;
        QVERIFY(!a.SameAs(b));
    }

    void inReadsOf() {
        QCOMPARE(StatusReads::InReadsOf(38, 114).ranges, (Ranges{{0, 38}, {38, 38}, {76, 38}}));
        QCOMPARE(StatusReads::InReadsOf(32, 80).ranges, (Ranges{{0, 32}, {32, 32}, {64, 16}}));
    }
};

QTEST_GUILESS_MAIN(TestStatusReads)
#include "test_status_reads.moc"
