// TOVO model: settings to block bytes and back, the six settings presets do not hold, the
// forced write of several settings at once, and the FPGA-alive gate.
#include "cmd_engine.h"
#include "model_test.h"
#include "tovo_settings.h"

#include <QtTest>

class TestTovo : public ModelTest<CTOVO> {
    Q_OBJECT

public:
    TestTovo()
        : ModelTest(kTovo) {}

private slots:
    void unkeyedFields_data();
    void unkeyedFields();
    void loadLeavesUnkeyedAtFactory();
    void setFieldsWritesOnce();
    void gate();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kTovoFactory << TovoBlock("00", "00", "00", "00");
        QTest::newRow("quad link in, SQD")
            << Values{2, 1, 0, 0, 0, 0, 0} << TovoBlock("21", "00", "00", "00");
        QTest::newRow("out 2SI, DA, quad, level B")
            << Values{0, 0, 1, 1, 3, 2, 0} << TovoBlock("00", "00", "3E", "00");
        QTest::newRow("single SDI 4, integer FRC")
            << Values{1, 7, 2, 0, 1, 1, 2} << TovoBlock("17", "00", "45", "20");
    }

    void addWideValueRows() override {
        QTest::newRow("frc 5 written as 1")
            << Values{0, 0, 0, 0, 0, 0, 5} << TovoBlock("00", "00", "00", "10");
        QTest::newRow("source 9 written as 1")
            << Values{0, 9, 0, 0, 0, 0, 0} << TovoBlock("01", "00", "00", "00");
    }

    // Bits no setting holds, and bytes other than those of addresses 4, 5, 8 and 9, are ignored.
    void addReadRows() override {
        QTest::newRow("unused bits only") << kTovoFactory << "FF 08 C8 FF FF 80 00 FF FF FF";
        QTest::newRow("every keyed bit")
            << Values{3, 7, 3, 1, 3, 3, 3} << "00 37 00 00 00 7F 30 00 00 00";
    }

    void addSaveRows() override { QTest::newRow("every key") << Values{2, 4, 1, 1, 3, 2, 1}; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << kTovoFactory << TovoBlock("00", "00", "00", "00");
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("_frc 5 refused: 2 kept")
            << QVariantMap{{"_frc", 5}} << Values{0, 0, 0, 0, 0, 0, 2}
            << TovoBlock("00", "00", "00", "20");
        QTest::newRow("_inCtrlVidSrc 6")
            << QVariantMap{{"_inCtrlVidSrc", 6}} << Values{0, 6, 0, 0, 0, 0, 0}
            << TovoBlock("06", "00", "00", "00");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{2, 4, 1, 1, 3, 2, 1} << kTovoFactory;
    }

    Values outsideBlockSettings() const override { return {3, 7, 3, 1, 3, 3, 3}; }
    Values loadStart() const override { return {1, 5, 2, 1, 1, 1, 2}; }

    FailedRead failedRead() const override {
        return {TovoBlock("24", "00", "3E", "20"), Values{2, 4, 1, 1, 3, 2, 2},
                TovoBlock("00", "00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // A new model is suspended: its writes go out.
    SetterCase<CTOVO> setterCase() const override {
        using M = CTOVO;
        return {TovoBlock("00", "00", "00", "00"),
                {{[](M& m) { m.SetOutCtrlDA(M::kDAOn); }, TovoBlock("00", "00", "10", "00")},
                 {[](M& m) {
                      m.SetInCtrlBitDepth(M::kInDepth12, false);
                      m.SetFRC(M::kFrcInteger);
                  },
                  TovoBlock("C0", "00", "10", "20")}}};
    }
};

// Every setting, those without a key too: where it packs; bytes of addresses 3, 6, 7 and 10 to
// 12 stay 0.
void TestTovo::unkeyedFields_data() {
    QTest::addColumn<Values>("all");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("source SDI 1, SQD, 12 bit")
        << Values{2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << TovoBlock("E4", "00", "00", "00");
    QTest::newRow("out 2SI, DA, quad, level B")
        << Values{0, 0, 0, 0, 0, 1, 1, 3, 2, 0, 0, 0, 0} << TovoBlock("00", "00", "3E", "00");
    QTest::newRow("out 10 bit, integer FRC, PsF, YCbCr 4:4:4")
        << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2, 1, 2} << TovoBlock("00", "00", "00", "AB");
    QTest::newRow("scan 9, colour 5")
        << Values{0, 0, 0, 5, 9, 0, 0, 0, 0, 0, 0, 0, 0} << TovoBlock("00", "15", "00", "00");
    QTest::newRow("colour 8") << Values{0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                              << TovoBlock("00", "00", "00", "00");
    QTest::newRow("12 bit, RGB, PsF in; RGB, 12 bit, PsF out")
        << Values{0, 0, 3, 2, 3, 0, 0, 0, 0, 2, 3, 1, 0} << TovoBlock("C0", "32", "00", "CA");
}

void TestTovo::unkeyedFields() {
    QFETCH(Values, all);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CTOVO m(*rig.engine, 0, 0);
    ApplyAll(m, all);
    QByteArray block;
    for (int address = 3; address <= 12; ++address)
        block.append(char(m.GetConfigByte(address)));
    QCOMPARE(Hex(block), bytes);
    QCOMPARE(ReadAll(m), all);
}

// A preset brings the seven keyed settings back and leaves the six others at 0, as they were
// never saved: preset files stay interchangeable with the other TOVO-family models.
void TestTovo::loadLeavesUnkeyedAtFactory() {
    OfflineRig rig;
    CTOVO saved(*rig.engine, 0, 0);
    Apply(saved, {2, 4, 1, 1, 3, 2, 1});
    PresetFile file;
    saved.Save(*file.open("TOVO"));

    CTOVO loaded(*rig.engine, 0, 0);
    ApplyAll(loaded, {0, 0, 3, 2, 3, 0, 0, 0, 0, 2, 3, 1, 0});
    loaded.Load(*file.open("TOVO"));
    QCOMPARE(ReadAll(loaded), (Values{2, 4, 0, 0, 0, 1, 1, 3, 2, 0, 0, 0, 1}));
    QVERIFY(!loaded.getFpgaAlive());
    QVERIFY(loaded.getSuspendFpgaCheck());
}

// Several settings forced at once write the block once, and only when one of them changes: the
// hidden sampling and bit depths returned to Auto.
void TestTovo::setFieldsWritesOnce() {
    using M = CTOVO;
    ModelSimRig<M> rig(kModuleTovo, TovoBlock("00", "12", "00", "C1"));
    QCOMPARE(rig.connect(), 0);
    M* m = rig.model();
    QVERIFY(m);
    const int before = RequestCount(rig.sim, kWriteConfigDataCmd);
    const auto autoAll = [m] { return m->SetColourDepthAuto(); };
    QVERIFY(autoAll());
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), before + 1);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "10", "00", "00"));
    QVERIFY(autoAll());
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), before + 1);
}

// The gate: suspended when new; released, a 0xFF probe keeps writes refused and the setter
// says so; a failed probe counts as not up; any other answer opens the writes.
void TestTovo::gate() {
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    QVERIFY(m);
    QVERIFY(m->getSuspendFpgaCheck());
    QVERIFY(!m->getFpgaAlive());
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    QVERIFY(m->SetOutCtrlDA(CTOVO::kDAOn));

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0xFF)));
    m->setSuspendFpgaCheck(false);
    const int writes = RequestCount(rig.sim, kWriteConfigDataCmd);
    QVERIFY(!m->SetFRC(CTOVO::kFrcFractional));
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), writes);

    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QVERIFY(!m->getFpgaAlive());
    QVERIFY(!m->SetFRC(CTOVO::kFrcFractional));

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0x02)));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(m->getFpgaAlive());
    QVERIFY(m->SetFRC(CTOVO::kFrcFractional));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "10", "10"));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 2);

    // Suspending forgets the answer; lifting the suspension probes again.
    m->setSuspendFpgaCheck(true);
    QVERIFY(!m->getFpgaAlive());
    QVERIFY(m->SetFRC(CTOVO::kFrcOff));
    m->setSuspendFpgaCheck(false);
    QVERIFY(!m->getFpgaAlive());
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(m->getFpgaAlive());
}

QTEST_GUILESS_MAIN(TestTovo)

#include "test_tovo.moc"
