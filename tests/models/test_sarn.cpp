// SARN model: the six keyed settings to block bytes and back, the four colour and bit-depth
// settings presets do not hold, the three TOVO settings the SARN never sends, the forced Auto
// written once, and the FPGA-alive gate.
#include "cmd_engine.h"
#include "model_test.h"
#include "sarn_settings.h"

#include <QtTest>

class TestSarn : public ModelTest<CSARN> {
    Q_OBJECT

public:
    TestSarn()
        : ModelTest(kSarn) {}

private slots:
    void unkeyedFields_data();
    void unkeyedFields();
    void noScanPsfOrFrameRateBits();
    void loadLeavesUnkeyedAtFactory();
    void forcedAutoWritesOnce();
    void gate();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kSarnFactory << TovoBlock("00", "00", "00", "00");
        QTest::newRow("quad link in, SQD")
            << Values{2, 1, 0, 0, 0, 0} << TovoBlock("21", "00", "00", "00");
        QTest::newRow("out 2SI, DA, quad, level B")
            << Values{0, 0, 1, 1, 3, 2} << TovoBlock("00", "00", "3E", "00");
        QTest::newRow("single SDI 4, 2SI, out SQD single level A")
            << Values{1, 7, 2, 0, 1, 1} << TovoBlock("17", "00", "45", "00");
    }

    void addWideValueRows() override {
        QTest::newRow("source 9 written as 1")
            << Values{0, 9, 0, 0, 0, 0} << TovoBlock("01", "00", "00", "00");
        QTest::newRow("DA 3 written as 1")
            << Values{0, 0, 0, 3, 0, 0} << TovoBlock("00", "00", "10", "00");
    }

    // Bits no setting holds, and bytes other than those of addresses 4, 5, 8 and 9, are ignored;
    // so are the TOVO's scan, PsF and frame-rate bits.
    void addReadRows() override {
        QTest::newRow("unused bits only") << kSarnFactory << "FF 08 F8 FF FF 80 38 FF FF FF";
        QTest::newRow("address 4 all ones, address 8 0x80")
            << Values{3, 7, 0, 0, 0, 0} << "00 FF 00 00 00 80 00 00 00 00";
        QTest::newRow("every keyed bit")
            << Values{3, 7, 3, 1, 3, 3} << "00 37 00 00 00 7F 00 00 00 00";
    }

    void addSaveRows() override { QTest::newRow("every key") << Values{2, 4, 1, 1, 3, 2}; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << kSarnFactory << TovoBlock("00", "00", "00", "00");
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("_inCtrlVidSrc 9 refused: 5 kept")
            << QVariantMap{{"_inCtrlVidSrc", 9}} << Values{0, 5, 0, 0, 0, 0}
            << TovoBlock("05", "00", "00", "00");
        QTest::newRow("a TOVO preset's _frc is not read")
            << QVariantMap{{"_frc", 2}, {"_outCtrlDA", 1}} << Values{0, 0, 0, 1, 0, 0}
            << TovoBlock("00", "00", "10", "00");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{2, 4, 1, 1, 3, 2} << kSarnFactory;
    }

    Values outsideBlockSettings() const override { return {3, 7, 3, 1, 3, 3}; }
    Values loadStart() const override { return {1, 5, 2, 1, 1, 1}; }

    FailedRead failedRead() const override {
        return {TovoBlock("24", "00", "3E", "00"), Values{2, 4, 1, 1, 3, 2},
                TovoBlock("00", "00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // A new model is suspended: its writes go out without a probe.
    SetterCase<CSARN> setterCase() const override {
        using M = CSARN;
        return {TovoBlock("00", "00", "00", "00"),
                {{[](M& m) { m.SetOutCtrlDA(M::kDAOn); }, TovoBlock("00", "00", "10", "00")},
                 {[](M& m) {
                      m.SetInCtrlBitDepth(M::kInDepth12, false);
                      m.SetOutCtrlSampStr(M::kOutSampYCbCr444);
                  },
                  TovoBlock("C0", "00", "10", "03")}}};
    }
};

namespace {

// All ten settings in table order: input mapping, source, bit depth, colour; output mapping,
// DA, link, 3G level, colour, bit depth.
void ApplyAll(CSARN& m, const Values& v) {
    using M = CSARN;
    m.SetInCtrl2SI(M::InCtrl2SI(v[0]), false);
    m.SetInCtrlVidSrc(M::InCtrlVidSrc(v[1]), false);
    m.SetInCtrlBitDepth(M::InCtrlBitDepth(v[2]), false);
    m.SetInCtrlSampStr(M::InCtrlSampStr(v[3]), false);
    m.SetOutCtrl2SI(M::OutCtrl2SI(v[4]), false);
    m.SetOutCtrlDA(M::OutCtrlDA(v[5]), false);
    m.SetOutCtrlSdiPhysicalLink(M::OutCtrlSdiPhysicalLink(v[6]), false);
    m.SetOutCtrlSdi3GLevel(M::OutCtrlSdi3GLevel(v[7]), false);
    m.SetOutCtrlSampStr(M::OutCtrlSampStr(v[8]), false);
    m.SetOutCtrlBitDepth(M::OutCtrlBitDepth(v[9]), false);
}

Values ReadAll(const CSARN& m) {
    return {m.GetInCtrl2SI(),
            m.GetInCtrlVidSrc(),
            m.GetInCtrlBitDepth(),
            m.GetInCtrlSampStr(),
            m.GetOutCtrl2SI(),
            m.GetOutCtrlDA(),
            m.GetOutCtrlSdiPhysicalLink(),
            m.GetOutCtrlSdi3GLevel(),
            m.GetOutCtrlSampStr(),
            m.GetOutCtrlBitDepth()};
}

} // namespace

// Every setting, those without a key too: where it packs; bytes of addresses 3, 6, 7 and 10 to
// 12 stay 0.
void TestSarn::unkeyedFields_data() {
    QTest::addColumn<Values>("all");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("source quad, SQD, 12 bit")
        << Values{2, 1, 3, 0, 0, 0, 0, 0, 0, 0} << TovoBlock("E1", "00", "00", "00");
    QTest::newRow("out 2SI, DA, quad, level B")
        << Values{0, 0, 0, 0, 1, 1, 3, 2, 0, 0} << TovoBlock("00", "00", "3E", "00");
    QTest::newRow("out 10 bit, YCbCr 4:4:4")
        << Values{0, 0, 0, 0, 0, 0, 0, 0, 3, 2} << TovoBlock("00", "00", "00", "83");
    QTest::newRow("in colour 5 in three bits")
        << Values{0, 0, 0, 5, 0, 0, 0, 0, 0, 0} << TovoBlock("00", "05", "00", "00");
    QTest::newRow("in colour 8: no bit of it fits")
        << Values{0, 0, 0, 8, 0, 0, 0, 0, 0, 0} << TovoBlock("00", "00", "00", "00");
}

void TestSarn::unkeyedFields() {
    QFETCH(Values, all);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    ApplyAll(m, all);
    QCOMPARE(Hex(Packed(m)), bytes);
    QCOMPARE(ReadAll(m), all);
    for (int address : {3, 6, 7, 10, 11, 12})
        QCOMPARE(int(m.GetConfigByte(address)), 0);
}

// The bits where the TOVO keeps its scan (address 5 bits 5-4), PsF (9 bit 3) and frame-rate
// conversion (9 bits 5-4) go out as 0 and are ignored when read.
void TestSarn::noScanPsfOrFrameRateBits() {
    ModelSimRig<CSARN> rig(kModuleSarn, "00 00 30 00 00 00 38 00 00 00");
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    QVERIFY(m);
    QCOMPARE(ReadAll(*m), (Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    m->SetOutCtrlDA(CSARN::kDAOn);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "10", "00"));
}

// A preset brings the six keyed settings back and leaves the four others at 0.
void TestSarn::loadLeavesUnkeyedAtFactory() {
    OfflineRig rig;
    CSARN saved(*rig.engine, 0, 0);
    Apply(saved, {2, 4, 1, 1, 3, 2});
    PresetFile file;
    saved.Save(*file.open("SARN"));

    CSARN loaded(*rig.engine, 0, 0);
    ApplyAll(loaded, {0, 0, 3, 2, 0, 0, 0, 0, 2, 3});
    loaded.Load(*file.open("SARN"));
    QCOMPARE(ReadAll(loaded), (Values{2, 4, 0, 0, 1, 1, 3, 2, 0, 0}));
    QVERIFY(!loaded.getFpgaAlive());
    QVERIFY(loaded.getSuspendFpgaCheck());
}

// The four hidden settings forced to Auto at once write the block once, and only when one of
// them is not 0 already.
void TestSarn::forcedAutoWritesOnce() {
    using M = CSARN;
    ModelSimRig<M> rig(kModuleSarn, TovoBlock("00", "02", "00", "C1"));
    QCOMPARE(rig.connect(), 0);
    M* m = rig.model();
    QVERIFY(m);
    const int before = RequestCount(rig.sim, kWriteConfigDataCmd);
    QVERIFY(m->SetColourDepthAuto());
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), before + 1);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "00", "00"));
    QVERIFY(m->SetColourDepthAuto());
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), before + 1);
}

// The gate: suspended when new (writes pass, no probe); released, a 0xFF probe keeps writes
// refused, and so does a probe whose read fails; any other answer opens the writes.
void TestSarn::gate() {
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    QVERIFY(m);
    QVERIFY(m->getSuspendFpgaCheck());
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
    QVERIFY(m->SetOutCtrlDA(CSARN::kDAOn));

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0xFF)));
    m->setSuspendFpgaCheck(false);
    const int writes = RequestCount(rig.sim, kWriteConfigDataCmd);
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QVERIFY(!m->getFpgaAlive());
    QVERIFY(!m->SetOutCtrl2SI(CSARN::kOutMap2SI));
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), writes);

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0x00)));
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 2);
    QVERIFY(!m->getFpgaAlive());

    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(m->getFpgaAlive());
    QVERIFY(m->SetOutCtrl2SI(CSARN::kOutMap2SI));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), TovoBlock("00", "00", "30", "00"));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 3);
}

QTEST_GUILESS_MAIN(TestSarn)

#include "test_sarn.moc"
