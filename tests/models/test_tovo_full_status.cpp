// TOVOFull status through its model: register codes decoded into the status the panel keeps,
// and against the simulated converter the FPGA widget window and the checksum words.
#include "tovo_family_rig.h"
#include "tovo_settings.h"

#include <QtTest>

#include <functional>

class TestTovoFullStatus : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void widgetWrite_data();
    void widgetWrite();
    void widgetRead();
    void widgetControlReadFails();
    void checksumWordReadFails();
};

using Getter = std::function<int(const TovoStatus&)>;
Q_DECLARE_METATYPE(Getter)

// One register's code against the getters of its fields.
void TestTovoFullStatus::decode_data() {
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("code");
    QTest::addColumn<Getter>("get");
    QTest::addColumn<int>("value");
    const auto row = [](const char* name, int reg, int code, Getter get, int value) {
        QTest::newRow(name) << reg << code << get << value;
    };
    using M = TovoStatus;
    row("49 C7: 2SI", 49, 0xC7, &M::GetStatIn2SI, 3);
    row("49 C7: 3G-B mode", 49, 0xC7, &M::GetStatIn3GBMode, 0);
    row("49 C7: range", 49, 0xC7, &M::GetStatInColorRange, 0);
    row("49 C7: source", 49, 0xC7, &M::GetStatInSource, 7);
    row("52 A2: Tx4", 52, 0xA2, &M::GetStatOutTxEnabled4, 1);
    row("52 A2: Tx3", 52, 0xA2, &M::GetStatOutTxEnabled3, 0);
    row("52 A2: Tx2", 52, 0xA2, &M::GetStatOutTxEnabled2, 1);
    row("52 A2: Tx1", 52, 0xA2, &M::GetStatOutTxEnabled1, 0);
    row("52 A2: mapping", 52, 0xA2, &M::GetStatOutMapping, 2);
    row("15 52: block", 15, 0x52, &M::GetCurCksmBlock, 2);
    row("70 9D: IN2 2SI", 70, 0x9D, &M::GetSDIIn22SI, 1);
    row("70 9D: IN2 lock", 70, 0x9D, &M::GetSDIIn2RxModeLock, 0);
    row("70 9D: IN2 3G", 70, 0x9D, &M::GetSDIIn23GBDetect, 3);
    row("70 9D: IN2 mode", 70, 0x9D, &M::GetSDIIn2SDIMode, 5);
    row("101 0C: OUT2 flag", 101, 0x0C, &M::GetSDI2Out3GBOrT2Detect, 1);
    row("101 0C: OUT2 mode", 101, 0x0C, &M::GetSDI2OutSDIMode, 4);
}

void TestTovoFullStatus::decode() {
    QFETCH(int, reg);
    QFETCH(int, code);
    QFETCH(Getter, get);
    QFETCH(int, value);
    OfflineRig rig;
    CTOVOFull m(*rig.engine, 0, 0);
    QByteArray image = Image({{reg, code}});
    QCOMPARE(get(m.ParseHardwareStatusRegisters(Bytes(image))), value);
}

// The widget number, the register, the data, then the control byte as read with bit 0 set.
// Texts are read as hex, left-padded with 0; characters past the fourth (number) or eighth
// (data) are ignored, and a pair that is not hex gives 0.
void TestTovoFullStatus::widgetWrite_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QVector<int>>("bytes"); // 250, 251, 249, 252 to 255
    QTest::newRow("1A/3/ABCD") << "1A"
                               << "3"
                               << "ABCD" << QVector<int>{0x1A, 0x00, 0x03, 0xCD, 0xAB, 0x00, 0x00};
    QTest::newRow("1/A/ABCDEF") << "1"
                                << "A"
                                << "ABCDEF"
                                << QVector<int>{0x01, 0x00, 0x0A, 0xEF, 0xCD, 0xAB, 0x00};
    QTest::newRow("ninth data character ignored")
        << "1A2B3"
        << "ZZ"
        << "A1B2C3D4E" << QVector<int>{0x2B, 0x1A, 0x00, 0xD4, 0xC3, 0xB2, 0xA1};
}

void TestTovoFullStatus::widgetWrite() {
    QFETCH(QString, widget);
    QFETCH(QString, reg);
    QFETCH(QString, data);
    QFETCH(QVector<int>, bytes);
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 248, QByteArray(1, char(0x40)));
    rig.sim.clearRecord();
    QCOMPARE(m->WriteWidgetData(rig.engine.get(), widget, reg, data), 0);
    const QVector<int> addresses{250, 251, 249, 252, 253, 254, 255};
    QVector<QPair<int, int>> expected;
    for (int i = 0; i < addresses.size(); ++i)
        expected << qMakePair(addresses[i], bytes[i]);
    expected << qMakePair(248, 0x41);
    QCOMPARE(Writes(rig.sim), expected);
}

// A read request writes the control byte with bit 0 clear; the data comes back register 255
// first.
void TestTovoFullStatus::widgetRead() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 248, QByteArray::fromHex("C1"));
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 252, QByteArray::fromHex("0F00A001"));
    rig.sim.clearRecord();
    QCOMPARE(m->GetWidgetDataReady(rig.engine.get(), "1A2B3", "A"), 0);
    QCOMPARE(Writes(rig.sim),
             (QVector<QPair<int, int>>{{250, 0x2B}, {251, 0x1A}, {249, 0x0A}, {248, 0xC0}}));
    QCOMPARE(m->GetWidgetDataAct(rig.engine.get()), QString("01a0000f"));
}

// A control byte that could not be read is never written back: nothing goes out.
void TestTovoFullStatus::widgetControlReadFails() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    rig.sim.clearRecord();
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01));
    QVERIFY(m->GetWidgetDataReady(rig.engine.get(), "1A", "5") != 0);
    QVERIFY(Writes(rig.sim).isEmpty());
}

// A checksum word whose read fails is not reported read, so the panel never shows bytes that
// did not arrive; the others of the block are, and the next block is asked for.
void TestTovoFullStatus::checksumWordReadFails() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, QByteArray(1, char(2)));
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 16, QByteArray::fromHex("E9F87EBC"));
    QByteArray image = Image({{15, 2}});
    const TovoStatus s = m->ParseHardwareStatusRegisters(Bytes(image));
    rig.sim.clearRecord();
    // The ready check passes, the read of word 0 fails.
    SimFault wordFault = Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01);
    wordFault.after = 1;
    rig.sim.addFault(wordFault);
    const TovoChecksumRound round = RunTovoChecksumCycle(*m, rig.engine.get(), s.curCksmBlock);
    QCOMPARE(round.block, 2);
    QVERIFY(!round.read[0]);
    QCOMPARE(round.read[1], true);
    QCOMPARE(int(round.next), 0);
    QCOMPARE(Writes(rig.sim), (QVector<QPair<int, int>>{{15, 0}}));
}

QTEST_GUILESS_MAIN(TestTovoFullStatus)

#include "test_tovo_full_status.moc"
