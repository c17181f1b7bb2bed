// 12G embedder models (12G-QXA, 12G-QX): settings to block bytes and back, the input select's
// backwards name, the rate converters' bit pairs, the 12G-QX's pass-through byte, presets, and
// the FPGA-alive gate on each model.
#include "cmd_engine.h"
#include "embedder12g_settings.h"
#include "model_test.h"

#include <QtTest>

namespace {

// A 13-byte 12G-QXA block from its bytes 1, 5 and 6 (addresses 4, 8, 9); the rest 0.
QString QxABlock(const QString& a4, const QString& a8, const QString& a9) {
    return QString("00 %1 00 00 00 %2 %3 00 00 00 00 00 00").arg(a4, a8, a9);
}

// A 15-byte 12G-QX block from its bytes 1, 5, 6, 7 and 14 (addresses 4, 8, 9, 10, 17).
QString QxBlock(const QString& a4, const QString& a8, const QString& a9, const QString& a10,
                const QString& a17 = "00") {
    return QString("00 %1 00 00 00 %2 %3 %4 00 00 00 00 00 00 %5").arg(a4, a8, a9, a10, a17);
}

// The 12G-QX's settings with its four rate converters.
Values Src(int p12, int p34, int p56, int p78) {
    Values v = k12gQxFactory;
    v[10] = p12;
    v[11] = p34;
    v[12] = p56;
    v[13] = p78;
    return v;
}

} // namespace

class Test12gQxA : public ModelTest<C12gQxA> {
    Q_OBJECT

public:
    Test12gQxA()
        : ModelTest(k12gQxA) {}

private:
    void addRoundTripRows() override {
        const Values& f = k12gQxAFactory;
        QTest::newRow("factory") << f << QxABlock("01", "03", "01");
        QTest::newRow("embed 4, disembed 3, pair 3/4 off")
            << Values{0, 1, 3, 2, 1, 0, 0, 1} << QxABlock("01", "B1", "01");
        QTest::newRow("+12dBu, HANC remove")
            << With(With(f, 6, 3), 7, 0) << QxABlock("01", "03", "30");
        QTest::newRow("SFP input, stream B")
            << With(With(f, 1, 0), 0, 1) << QxABlock("02", "03", "01");
        QTest::newRow("every field at its top")
            << Values{1, 1, 3, 3, 1, 1, 3, 1} << QxABlock("03", "F3", "31");
    }

    void addWideValueRows() override {
        QTest::newRow("level 5 carries 1")
            << With(k12gQxAFactory, 6, 5) << QxABlock("01", "03", "11");
        QTest::newRow("embed 6 carries 2")
            << With(k12gQxAFactory, 2, 6) << QxABlock("01", "23", "01");
    }

    // Bits the layout does not name, and bytes other than 1, 5 and 6, are ignored.
    void addReadRows() override {
        QTest::newRow("every bit set")
            << Values{1, 1, 3, 3, 1, 1, 3, 1} << "FF FF FF FF FF FF FF FF FF FF FF FF FF";
        QTest::newRow("unused bits only")
            << Values{0, 0, 0, 0, 0, 0, 0, 0} << "FF FC FF FF FF 0C CE FF FF FF FF FF FF";
    }

    void addSaveRows() override { QTest::newRow("every key") << Values{1, 0, 2, 3, 0, 1, 2, 0}; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << k12gQxAFactory << QxABlock("01", "03", "01");
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("level 5 refused: 3 kept")
            << QVariantMap{{"_ctrlAudioLevel", 5}} << With(k12gQxAFactory, 6, 3)
            << QxABlock("01", "03", "31");
        // The key's name says SFP, its value 1 means the BNC input: 0 selects the SFP input.
        QTest::newRow("_ctrlInSelectSfpIn 0: the SFP input")
            << QVariantMap{{"_ctrlInSelectSfpIn", 0}} << With(k12gQxAFactory, 1, 0)
            << QxABlock("00", "03", "01");
        // A switch is on for any number but 0.
        QTest::newRow("switch 2: on") << QVariantMap{{"_ctrlSetInLinkB", 2}}
                                      << With(k12gQxAFactory, 0, 1) << QxABlock("03", "03", "01");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{1, 0, 2, 3, 0, 1, 2, 0} << k12gQxAFactory;
    }

    Values outsideBlockSettings() const override { return {1, 1, 3, 3, 1, 1, 3, 1}; }
    Values loadStart() const override { return {1, 0, 3, 3, 0, 0, 3, 0}; }

    FailedRead failedRead() const override {
        return {QxABlock("02", "B1", "20"), Values{1, 0, 3, 2, 1, 0, 2, 0},
                QxABlock("00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // A new model is suspended: its writes go out.
    SetterCase<C12gQxA> setterCase() const override {
        using M = C12gQxA;
        return {QxABlock("01", "03", "01"),
                {{[](M& m) { m.SetCtrlInSelectSfpIn(false, true); }, QxABlock("00", "03", "01")},
                 {[](M& m) {
                      m.SetCtrlSetInLinkB(true, false);
                      m.SetAudioDisembedGroup(M::kDisembedGroup3, true);
                  },
                  QxABlock("02", "83", "01")}}};
    }
};

class Test12gQx : public ModelTest<C12gQx> {
    Q_OBJECT

public:
    Test12gQx()
        : ModelTest(k12gQx) {}

private slots:
    void passThroughByte();

private:
    void addRoundTripRows() override {
        const Values& f = k12gQxFactory;
        QTest::newRow("factory") << f << QxBlock("01", "0F", "01", "FF");
        QTest::newRow("groups 3/4 both ways, pairs 1/2 and 7/8")
            << Values{0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0} << QxBlock("01", "A9", "01", "FF");
        QTest::newRow("SRC auto, on, off, auto")
            << Src(0, 1, 2, 0) << QxBlock("01", "0F", "01", "9D");
        QTest::newRow("every SRC on") << Src(1, 1, 1, 1) << QxBlock("01", "0F", "01", "00");
        QTest::newRow("level 2, HANC remove")
            << With(With(k12gQxFactory, 8, 2), 9, 0) << QxBlock("01", "0F", "20", "FF");
        QTest::newRow("SFP input, stream B")
            << With(With(k12gQxFactory, 1, 0), 0, 1) << QxBlock("02", "0F", "01", "FF");
    }

    void addWideValueRows() override {
        QTest::newRow("SRC 7 written as on") << Src(0, 7, 0, 0) << QxBlock("01", "0F", "01", "DD");
        QTest::newRow("group pair 2 keeps bit 0")
            << With(With(k12gQxFactory, 2, 2), 3, 3) << QxBlock("01", "8F", "01", "FF");
        QTest::newRow("level 6 keeps 2")
            << With(k12gQxFactory, 8, 6) << QxBlock("01", "0F", "21", "FF");
    }

    // The auto bit wins over the off bit; unnamed bits are ignored.
    void addReadRows() override {
        QTest::newRow("auto bit 1/2 alone") << Src(0, 1, 1, 1) << QxBlock("01", "0F", "01", "10");
        QTest::newRow("unused bits only") << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}
                                          << "FF FC FF FF FF 50 CE 00 FF FF FF FF FF FF 00";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 0, 1, 1, 0, 1, 0, 1, 3, 0, 1, 2, 0, 1};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << k12gQxFactory << QxBlock("01", "0F", "01", "FF");
        QTest::newRow("_srcCh34 7 refused: off kept")
            << QVariantMap{{"_srcCh34", 7}} << Src(0, 2, 0, 0) << QxBlock("01", "0F", "01", "DF");
        // The level has no control: presets alone set it.
        QTest::newRow("_ctrlAudioLevel 2")
            << QVariantMap{{"_ctrlAudioLevel", 2}} << With(k12gQxFactory, 8, 2)
            << QxBlock("01", "0F", "21", "FF");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip")
            << Values{1, 0, 1, 1, 0, 1, 0, 1, 3, 0, 1, 2, 0, 1} << k12gQxFactory;
    }

    Values outsideBlockSettings() const override {
        return {1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 2, 2, 2};
    }
    Values loadStart() const override { return {1, 0, 1, 1, 0, 0, 0, 0, 3, 0, 2, 2, 1, 1}; }

    FailedRead failedRead() const override {
        return {QxBlock("02", "A9", "21", "9D"), Values{1, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 1, 2, 0},
                QxBlock("00", "00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<C12gQx> setterCase() const override {
        using M = C12gQx;
        return {QxBlock("01", "0F", "01", "FF"),
                {{[](M& m) { m.SetSrcCh56(M::kSrcOff, true); }, QxBlock("01", "0F", "01", "BF")},
                 {[](M& m) {
                      m.SetCtrlAudioEmbedCh78(false, false);
                      m.SetAudioEmbedGroup(M::kEmbedGroups34, true);
                  },
                  QxBlock("01", "27", "01", "BF")}}};
    }
};

// Address 17 goes back as it was read, through setters, the factory reset and a preset load;
// presets do not hold it.
void Test12gQx::passThroughByte() {
    ModelSimRig<C12gQx> rig(kModule12gQx, QxBlock("01", "0F", "01", "FF", "5A"));
    QCOMPARE(rig.connect(), 0);
    C12gQx* model = rig.model();
    QVERIFY(model);
    QCOMPARE(model->GetConfigByte(17), (unsigned char)0x5A);
    QVERIFY(model->SetAudioPassAnc(false, true));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QxBlock("01", "0F", "00", "FF", "5A"));

    model->ClearToFactoryDefaults();
    QVERIFY(model->Flush());
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QxBlock("01", "0F", "01", "FF", "5A"));

    PresetFile file;
    model->Save(*file.open(k12gQx.presetGroup));
    VerifyPresetKeys(k12gQx, *file.open(k12gQx.presetGroup), k12gQxFactory);
    LoadStored(k12gQx, *model, {{"_srcCh12", 1}});
    QVERIFY(model->Flush());
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QxBlock("01", "0F", "01", "EE", "5A"));
}

// The gate on each model: suspended when new, writes refused while probing, a 0xFF probe keeps
// them refused and the setter says so, any other answer opens them.
class Test12gGate : public QObject {
    Q_OBJECT

private slots:
    void gate_data();
    void gate();
};

void Test12gGate::gate_data() {
    QTest::addColumn<bool>("aes");
    QTest::newRow("12G-QXA") << false;
    QTest::newRow("12G-QX") << true;
}

namespace {

template <class M>
void CheckGate(unsigned char type, const QString& factory, const QString& streamB) {
    ModelSimRig<M> rig(type, factory);
    QCOMPARE(rig.connect(), 0);
    M* model = rig.model();
    QVERIFY(model);
    QVERIFY(model->getSuspendFpgaCheck());
    QVERIFY(!model->getFpgaAlive());
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);

    // Released by hand, without the probe that the panel's release runs: refused.
    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0xFF)));
    model->setSuspendFpgaCheck(false);
    QVERIFY(!model->SetCtrlSetInLinkB(true, true));
    QVERIFY(!model->GetCtrlSetInLinkB());
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);

    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 1);
    QVERIFY(!model->getFpgaAlive());
    QVERIFY(!model->SetCtrlSetInLinkB(true, true));

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0x00)));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QVERIFY(model->getFpgaAlive());
    QVERIFY(model->SetCtrlSetInLinkB(true, true));
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), streamB);

    model->setSuspendFpgaCheck(true);
    QVERIFY(!model->getFpgaAlive());
}

} // namespace

void Test12gGate::gate() {
    QFETCH(bool, aes);
    if (aes)
        CheckGate<C12gQx>(kModule12gQx, QxBlock("01", "0F", "01", "FF"),
                          QxBlock("03", "0F", "01", "FF"));
    else
        CheckGate<C12gQxA>(kModule12gQxA, QxABlock("01", "03", "01"), QxABlock("03", "03", "01"));
}

int main(int argc, char* argv[]) {
    Test12gQxA qxa;
    Test12gQx qx;
    Test12gGate gate;
    int failed = QTest::qExec(&qxa, argc, argv);
    failed += QTest::qExec(&qx, argc, argv);
    failed += QTest::qExec(&gate, argc, argv);
    return failed;
}

#include "test_embedder12g.moc"
