// TOVOFull model: the TOVO-family block with the TOVOFull row. Settings to block bytes and back,
// values wider than their bits, presets, every setting defined from the start and cleared by
// the factory reset, and the FPGA-alive gate.
#include "cmd_engine.h"
#include "model_test.h"
#include "tovo_settings.h"

#include <QtTest>

class TestTovoFull : public ModelTest<CTOVOFull> {
    Q_OBJECT

public:
    TestTovoFull()
        : ModelTest(kTovoFull) {}

private slots:
    void everySettingDefinedAndCleared();
    void readsUnkeyedBits();
    void storedValueKeptUntilRead();
    void failedProbeKeepsWritesBack();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kTovoFactory << TovoBlock("00", "00", "00", "00");
        QTest::newRow("SQD quad in; 2SI, DA, single link, level A out; fractional")
            << Values{2, 1, 1, 1, 1, 1, 1} << TovoBlock("21", "00", "35", "10");
        QTest::newRow("single SDI 2, SQD out, quad, level B, integer")
            << Values{0, 5, 2, 0, 3, 2, 2} << TovoBlock("05", "00", "4E", "20");
    }

    void addWideValueRows() override {
        QTest::newRow("DA 3 written as 1")
            << Values{0, 0, 0, 3, 0, 0, 0} << TovoBlock("00", "00", "10", "00");
        QTest::newRow("input mapping 5 written as 1")
            << Values{5, 0, 0, 0, 0, 0, 0} << TovoBlock("10", "00", "00", "00");
    }

    // Bit 3 of address 4, and the input bit depth above it, belong to no keyed setting.
    void addReadRows() override {
        QTest::newRow("0x5C at address 4")
            << Values{1, 4, 0, 0, 0, 0, 0} << TovoBlock("5C", "00", "00", "00");
    }

    void addSaveRows() override { QTest::newRow("every key") << Values{2, 7, 2, 1, 3, 2, 2}; }

    void addLoadRows() override {
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("_inCtrl2SI 5 refused: 2 kept")
            << QVariantMap{{"_inCtrl2SI", 5}} << Values{2, 0, 0, 0, 0, 0, 0}
            << TovoBlock("20", "00", "00", "00");
        QTest::newRow("no _outCtrlDA: DA off")
            << QVariantMap{{"_inCtrl2SI", 1},       {"_inCtrlVidSrc", 5}, {"_outCtrl2SI", 2},
                           {"_outCtrlPhysLink", 3}, {"_outCtrl3GLvl", 2}, {"_frc", 1}}
            << Values{1, 5, 2, 0, 3, 2, 1} << TovoBlock("15", "00", "4E", "10");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{1, 6, 2, 1, 1, 1, 2} << Values{2, 4, 1, 0, 3, 2, 1};
    }

    Values outsideBlockSettings() const override { return {3, 7, 3, 1, 3, 3, 3}; }
    // DA on, so that a preset without its key shows it going back to off.
    Values loadStart() const override { return {2, 7, 1, 1, 1, 2, 2}; }

    FailedRead failedRead() const override {
        return {TovoBlock("17", "00", "45", "10"), Values{1, 7, 2, 0, 1, 1, 1},
                TovoBlock("00", "00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // A new model is suspended: its writes go out, the whole block each time.
    SetterCase<CTOVOFull> setterCase() const override {
        using M = CTOVOFull;
        return {TovoBlock("00", "00", "00", "00"),
                {{[](M& m) { m.SetOutCtrlDA(M::OutCtrlDA(3)); }, TovoBlock("00", "00", "10", "00")},
                 {[](M& m) { m.SetInCtrlSampStr(M::kInSampRGB444); },
                  TovoBlock("00", "02", "10", "00")}}};
    }
};

// A new model holds 0 in all thirteen settings, input scan, PsF and frame-rate conversion too,
// and the factory reset brings every one of them back to 0.
void TestTovoFull::everySettingDefinedAndCleared() {
    const Values zero(13, 0);
    OfflineRig rig;
    CTOVOFull m(*rig.engine, 0, 0);
    QCOMPARE(ReadAll(m), zero);
    QVERIFY(!m.getFpgaAlive());
    QVERIFY(m.getSuspendFpgaCheck());
    QCOMPARE(int(m.GetFRC()), int(CTOVOFull::kFrcAuto));

    ApplyAll(m, {2, 7, 3, 3, 3, 1, 1, 3, 2, 3, 3, 1, 2});
    m.ClearToFactoryDefaults();
    QCOMPARE(ReadAll(m), zero);
    QCOMPARE(Hex(Packed(m)), TovoBlock("00", "00", "00", "00"));
}

// The block read sets the settings presets do not hold too: 0x5C at address 4 is input bit
// depth 1, mapping 1 and source 4; address 5 0x32 is scan 3 and colour space 2; address 9 0xCA
// is bit depth 3, PsF on and colour space 2.
void TestTovoFull::readsUnkeyedBits() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("5C", "32", "00", "CA"));
    QCOMPARE(rig.connect(), 0);
    QVERIFY(rig.model());
    QCOMPARE(ReadAll(*rig.model()), (Values{1, 4, 1, 2, 3, 0, 0, 0, 0, 2, 3, 1, 0}));
}

// SetOutCtrlDA(3) sends bit 4 of address 8 alone, and the getter answers 3 until the next read
// brings the module's 1.
void TestTovoFull::storedValueKeptUntilRead() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    QVERIFY(m->SetOutCtrlDA(CTOVOFull::OutCtrlDA(3)));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "10", "00"));
    QCOMPARE(int(m->GetOutCtrlDA()), 3);
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(int(m->GetOutCtrlDA()), 1);
}

// A probe whose read fails is no answer: the FPGA does not count as alive, a setter sends
// nothing and says so, and the next read probes again.
void TestTovoFull::failedProbeKeepsWritesBack() {
    ModelSimRig<CTOVOFull> rig(kModuleTovoFull, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVOFull* m = rig.model();
    QVERIFY(m);
    m->setSuspendFpgaCheck(false);
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x05));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(!m->getFpgaAlive());

    const int writes = RequestCount(rig.sim, kWriteConfigDataCmd);
    QVERIFY(!m->SetOutCtrlBitDepth(CTOVOFull::kOutDepth12));
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), writes);

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0x00)));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(m->getFpgaAlive());
    QVERIFY(m->SetOutCtrlBitDepth(CTOVOFull::kOutDepth12));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "00", "C0"));
}

QTEST_GUILESS_MAIN(TestTovoFull)

#include "test_tovo_full.moc"
