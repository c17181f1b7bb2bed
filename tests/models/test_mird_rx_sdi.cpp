// ZUDERA-R model: settings to block bytes and back, presets, the block on the wire, and the
// settings the factory reset and presets leave alone.
#include "mird_rx_sdi_settings.h"
#include "model_test.h"
#include "module_ids.h"

#include <QtTest>

namespace {

// Every setting at its largest item, the down-conversion off (the factory reset keeps it).
const Values kEveryMaximum = {2, 2, 3, 1, 1, 1, 1, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1};

// The 15-byte block with the four setting bytes (addresses 4, 6, 7, 10) as given.
QString Block(int a4, int a6, int a7, int a10) {
    QByteArray block(15, '\0');
    block[1] = char(a4);
    block[3] = char(a6);
    block[4] = char(a7);
    block[7] = char(a10);
    return Hex(block);
}

const ModelFacts<CMirdRxSdi> kMirdRxSdi = {
    kModuleMirdRxSdi,
    "ZUDERA-R",
    kMirdRxSdiFactory,
    Block(0, 0, 0, 0),
    {"_inputRGBRange", "_outputRGBRange", "_outputColorSpace", "_outputEnablePtoPsF",
     "_outputMapping", "_genlock", "_outputDaFunction", "_outputLFR", "_outputDownconvert",
     "_output3GSDIMode", "_outputAudioPair4Mute", "_outputAudioPair3Mute", "_outputAudioPair2Mute",
     "_outputAudioPair1Mute", "_audioSRC", "_audioEmbedToSDI", "_outputAudioSuppress"},
};

} // namespace

class TestMirdRxSdi : public ModelTest<CMirdRxSdi> {
    Q_OBJECT

public:
    TestMirdRxSdi()
        : ModelTest(kMirdRxSdi) {}

private slots:
    void factoryKeepsDownconvertAndHfr();
    void hfrModeInBlockNotInPresets();
    void sampleRateConversionKeptAsRead();
    void presetWithoutDownconvertKeepsIt();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kMirdRxSdiFactory << Block(0, 0, 0, 0);
        QTest::newRow("every maximum") << kEveryMaximum << Block(0x02, 0xB3, 0xE1, 0xF7);
        QTest::newRow("input Full") << With(kMirdRxSdiFactory, 0, 2) << Block(0x02, 0, 0, 0);
        QTest::newRow("output SMPTE") << With(kMirdRxSdiFactory, 1, 1) << Block(0, 0x40, 0, 0);
        QTest::newRow("444 YCbCr") << With(kMirdRxSdiFactory, 2, 3) << Block(0, 0x30, 0, 0);
        QTest::newRow("PsF on") << With(kMirdRxSdiFactory, 3, 1) << Block(0, 0x02, 0, 0);
        QTest::newRow("2SI") << With(kMirdRxSdiFactory, 4, 1) << Block(0, 0x01, 0, 0);
        QTest::newRow("ext reference") << With(kMirdRxSdiFactory, 5, 1) << Block(0, 0, 0x80, 0);
        QTest::newRow("DA on") << With(kMirdRxSdiFactory, 6, 1) << Block(0, 0, 0x40, 0);
        QTest::newRow("single 6G") << With(kMirdRxSdiFactory, 7, 2) << Block(0, 0, 0x20, 0);
        QTest::newRow("level B") << With(kMirdRxSdiFactory, 9, 1) << Block(0, 0, 0x01, 0);
        QTest::newRow("pair 4 muted") << With(kMirdRxSdiFactory, 10, 1) << Block(0, 0, 0, 0x80);
        QTest::newRow("pair 1 muted") << With(kMirdRxSdiFactory, 13, 1) << Block(0, 0, 0, 0x10);
        QTest::newRow("SRC") << With(kMirdRxSdiFactory, 14, 1) << Block(0, 0, 0, 0x02);
        QTest::newRow("embed") << With(kMirdRxSdiFactory, 15, 1) << Block(0, 0, 0, 0x04);
        QTest::newRow("suppress") << With(kMirdRxSdiFactory, 16, 1) << Block(0, 0, 0, 0x01);
    }

    void addWideValueRows() override {
        QTest::newRow("input range 5 goes out as 1")
            << With(kMirdRxSdiFactory, 0, 5) << Block(0x01, 0, 0, 0);
        QTest::newRow("DA 2 goes out as 0, genlock kept")
            << With(With(kMirdRxSdiFactory, 6, 2), 5, 1) << Block(0, 0, 0x80, 0);
    }

    // Byte 4 0xFF: every field of address 7 at its top, the 3 of the link format and of the
    // HFR mode included; bits no setting holds are ignored.
    void addReadRows() override {
        QTest::newRow("byte 4 0xFF")
            << Values{0, 0, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0} << Block(0, 0, 0xFF, 0);
        QTest::newRow("byte 7 0x12: pair 1 muted, SRC as read")
            << With(With(kMirdRxSdiFactory, 13, 1), 14, 1) << Block(0, 0, 0, 0x12);
        QTest::newRow("unused bits only")
            << kMirdRxSdiFactory << "FF FC FF 0C 00 FF FF 08 FF FF FF FF FF FF FF";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 3, 1, 0, 1, 0, 2, 1, 1, 0, 1, 0, 1, 1, 0, 1};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << kMirdRxSdiFactory << Block(0, 0, 0, 0);
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("input range 5 refused: 2 kept")
            << QVariantMap{{"_inputRGBRange", 5}} << With(kMirdRxSdiFactory, 0, 2)
            << Block(0x02, 0, 0, 0);
        QTest::newRow("not a number refused: external kept")
            << QVariantMap{{"_genlock", "ext"}, {"_outputLFR", 1}}
            << With(With(kMirdRxSdiFactory, 7, 1), 5, 1) << Block(0, 0, 0x90, 0);
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip")
            << Values{1, 2, 3, 1, 0, 1, 0, 2, 1, 1, 0, 1, 0, 1, 1, 0, 1} << kEveryMaximum;
    }

    Values outsideBlockSettings() const override { return kEveryMaximum; }
    Values loadStart() const override { return kEveryMaximum; }

    FailedRead failedRead() const override {
        return {Block(0, 0, 0x80, 0), With(kMirdRxSdiFactory, 5, 1), Block(2, 0xFF, 0xFF, 0xFF),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<CMirdRxSdi> setterCase() const override {
        return {Block(0, 0, 0x80, 0x02),
                {{[](CMirdRxSdi& m) { m.SetOutputFdrop(CMirdRxSdi::kFdrop1080i); },
                  Block(0, 0, 0x84, 0x02)},
                 {[](CMirdRxSdi& m) { m.SetAudioMute12(CMirdRxSdi::kAudioMuted); },
                  Block(0, 0, 0x84, 0x12)}}};
    }
};

// The factory reset leaves the UHD down-conversion and the 1080p HFR mode.
void TestMirdRxSdi::factoryKeepsDownconvertAndHfr() {
    OfflineRig rig;
    CMirdRxSdi m(*rig.engine, 0, 0);
    Apply(m, With(kEveryMaximum, 8, 1));
    m.SetOutputFdrop(CMirdRxSdi::kFdrop1080i);
    m.ClearToFactoryDefaults();
    QCOMPARE(Hex(Packed(m)), Block(0, 0, 0x0C, 0));
    QCOMPARE(m.GetOutputDownconvert(), CMirdRxSdi::kDownconvertOn);
    QCOMPARE(m.GetOutputFdrop(), CMirdRxSdi::kFdrop1080i);
}

// The HFR mode goes to the block and comes back from it, but presets neither save nor load it.
void TestMirdRxSdi::hfrModeInBlockNotInPresets() {
    ModelSimRig<CMirdRxSdi> rig(kModuleMirdRxSdi, Block(0, 0, 0x04, 0));
    QCOMPARE(rig.connect(), 0);
    CMirdRxSdi& m = *rig.model();
    QCOMPARE(m.GetOutputFdrop(), CMirdRxSdi::kFdrop1080i);
    PresetFile file;
    m.Save(*file.open("ZUDERA-R"));
    QCOMPARE(file.open("ZUDERA-R")->childKeys().size(), 17);
    m.SetOutputFdrop(CMirdRxSdi::kFdrop1080p);
    m.Load(*file.open("ZUDERA-R"));
    QCOMPARE(m.GetOutputFdrop(), CMirdRxSdi::kFdrop1080p);
}

// A read of byte 7 0x12 keeps the sample-rate conversion bit, so the next write sends it back
// as the converter held it instead of clearing it.
void TestMirdRxSdi::sampleRateConversionKeptAsRead() {
    ModelSimRig<CMirdRxSdi> rig(kModuleMirdRxSdi, Block(0, 0, 0, 0x12));
    QCOMPARE(rig.connect(), 0);
    CMirdRxSdi& m = *rig.model();
    QCOMPARE(m.GetAudioMute12(), CMirdRxSdi::kAudioMuted);
    QCOMPARE(m.GetAudioSRC(), 1);
    m.SetOutput3GSDIMode(CMirdRxSdi::k3GLevelB);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block(0, 0, 0x01, 0x12));
}

// A preset without the down-conversion key keeps the model's down-conversion; every other
// missing key gives 0.
void TestMirdRxSdi::presetWithoutDownconvertKeepsIt() {
    OfflineRig rig;
    CMirdRxSdi m(*rig.engine, 0, 0);
    Apply(m, With(kEveryMaximum, 8, 1));
    LoadStored(kMirdRxSdi, m, {{"_genlock", 1}});
    QCOMPARE(Read(m), With(With(kMirdRxSdiFactory, 8, 1), 5, 1));
}

QTEST_APPLESS_MAIN(TestMirdRxSdi)

#include "test_mird_rx_sdi.moc"
