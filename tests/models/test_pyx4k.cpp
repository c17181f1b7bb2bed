// PYX-4K model: settings to block bytes and back, presets, and the block on the wire.
#include "model_test.h"
#include "module_ids.h"
#include "pyx4k_settings.h"

#include <QtTest>

namespace {

// The position of a value is the number of its setting and follows the key list in kPyx4k, from
// _inputRGBRange at 0 to _edidFormat at 15. With() uses the same numbers, so a changed order
// touches every row in this file.
const Values kEveryMaximum = {2, 3, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 18};

// The 15-byte block with the five setting bytes (addresses 4, 6, 7, 10, 13) as given.
QString Block(int a4, int a6, int a7, int a10, int a13) {
    // The index is the address less 3, so address 4 is byte 1 and address 13 is byte 10. Bytes
    // without a setting stay 0.
    QByteArray block(15, '\0');
    block[1] = char(a4);
    block[3] = char(a6);
    block[4] = char(a7);
    block[7] = char(a10);
    block[10] = char(a13);
    return Hex(block);
}

// The keys must stand in the order of the values, and the factory settings pack to a block of
// zeros.
const ModelFacts<CPyx4k> kPyx4k = {
    kModulePyx4k,
    "PYX-4K",
    kPyx4kFactory,
    Block(0, 0, 0, 0, 0),
    {"_inputRGBRange", "_outputColorSpace", "_outputRGBRange", "_output3GSDIMode",
     "_output2kCenterCut", "_outputDaFunction", "_outputEnablePtoPsF", "_outputLFR", "_genlock",
     "_outputMapping", "_audioSRC", "_audioEmbedToSDI", "_frc", "_edidSampStr",
     "_edidMaxAudioChannel", "_edidFormat"},
};

} // namespace

// The overrides give the base class the rows and cases for this model; the two slots of its own
// cover flags that do not fit that common form.
class TestPyx4k : public ModelTest<CPyx4k> {
    Q_OBJECT

public:
    TestPyx4k()
        : ModelTest(kPyx4k) {}

private slots:
    void edidFormatFlagIgnored();
    void cieDiagramFlag();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kPyx4kFactory << Block(0, 0, 0, 0, 0);
        // Byte 3 shows the packing: output range 2 in bits 7-6 (0x80), colour 3 in bits 5-4
        // (0x30), crop 2 in bits 3-2 (0x08) and PsF in bit 1 (0x02) add up to 0xBA. The rows after
        // this one change a single setting each, so a failure names the field that moved.
        QTest::newRow("every maximum") << kEveryMaximum << Block(0x02, 0xBA, 0xBB, 0x06, 0x72);
        QTest::newRow("input Full") << With(kPyx4kFactory, 0, 2) << Block(0x02, 0, 0, 0, 0);
        QTest::newRow("444 RGB") << With(kPyx4kFactory, 1, 2) << Block(0, 0x20, 0, 0, 0);
        QTest::newRow("output SMPTE") << With(kPyx4kFactory, 2, 1) << Block(0, 0x40, 0, 0, 0);
        QTest::newRow("level B") << With(kPyx4kFactory, 3, 1) << Block(0, 0, 0x01, 0, 0);
        QTest::newRow("pad") << With(kPyx4kFactory, 4, 1) << Block(0, 0x04, 0, 0, 0);
        QTest::newRow("DA on") << With(kPyx4kFactory, 5, 1) << Block(0, 0, 0x08, 0, 0);
        QTest::newRow("PsF on") << With(kPyx4kFactory, 6, 1) << Block(0, 0x02, 0, 0, 0);
        QTest::newRow("dual 3G") << With(kPyx4kFactory, 7, 1) << Block(0, 0, 0x02, 0, 0);
        QTest::newRow("free run") << With(kPyx4kFactory, 8, 1) << Block(0, 0, 0x10, 0, 0);
        QTest::newRow("2SI") << With(kPyx4kFactory, 9, 1) << Block(0, 0, 0x20, 0, 0);
        QTest::newRow("pass-through") << With(kPyx4kFactory, 10, 1) << Block(0, 0, 0, 0x02, 0);
        QTest::newRow("channels 9-16") << With(kPyx4kFactory, 11, 1) << Block(0, 0, 0, 0x04, 0);
        QTest::newRow("FRC fractional") << With(kPyx4kFactory, 12, 1) << Block(0, 0, 0x40, 0, 0);
        QTest::newRow("EDID no YCbCr") << With(kPyx4kFactory, 13, 1) << Block(0, 0, 0, 0, 0x40);
        QTest::newRow("EDID 8 ch") << With(kPyx4kFactory, 14, 1) << Block(0, 0, 0, 0, 0x20);
        QTest::newRow("EDID 1080p60") << With(kPyx4kFactory, 15, 12) << Block(0, 0, 0, 0, 0x0C);
    }

    void addWideValueRows() override {
        // DA has one bit, bit 3, and the low bit of 2 is 0. Without the cut, the 2 would land in
        // bit 4, which is genlock.
        QTest::newRow("DA 2 goes out as 0, genlock kept")
            << With(With(kPyx4kFactory, 5, 2), 8, 1) << Block(0, 0, 0x10, 0, 0);
        // 40 is 101000 in binary and the field has five bits, which leaves 01000. The bit cut off
        // would otherwise switch on 8-channel EDID audio.
        QTest::newRow("EDID format 40 goes out as 8")
            << With(kPyx4kFactory, 15, 40) << Block(0, 0, 0, 0, 0x08);
        QTest::newRow("input range 6 goes out as 2")
            << With(kPyx4kFactory, 0, 6) << Block(0x02, 0, 0, 0, 0);
    }

    // Byte 3 0x62: output range 1, colour 2, pad/crop 0, PsF 1; bits no setting holds (byte 3
    // bit 0, byte 4 bit 2, every other byte) are ignored.
    void addReadRows() override {
        QTest::newRow("byte 3 0x62")
            << With(With(With(kPyx4kFactory, 1, 2), 2, 1), 6, 1) << Block(0, 0x62, 0, 0, 0);
        QTest::newRow("unused bits only")
            << kPyx4kFactory << "FF FC FF 01 04 FF FF F9 FF FF 00 FF FF FF FF";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 1, 1, 2, 1, 0, 1, 0, 1, 1, 0, 2, 1, 0, 15};
    }

    void addLoadRows() override {
        // A missing key gives the factory value even though the model starts at the maximum,
        // unlike a refused value in the next rows.
        QTest::newRow("empty group: factory")
            << QVariantMap() << kPyx4kFactory << Block(0, 0, 0, 0, 0);
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("not a number refused: genlock kept")
            << QVariantMap{{"_genlock", "free"}, {"_frc", 2}}
            << With(With(kPyx4kFactory, 12, 2), 8, 1) << Block(0, 0, 0x90, 0, 0);
        QTest::newRow("DA 2 refused: on kept")
            << QVariantMap{{"_outputDaFunction", 2}} << With(kPyx4kFactory, 5, 1)
            << Block(0, 0, 0x08, 0, 0);
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip, FRC included")
            << Values{1, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 1, 16} << kEveryMaximum;
    }

    Values outsideBlockSettings() const override { return kEveryMaximum; }
    // Starting away from the factory settings makes a kept value differ from a reset one; from the
    // factory state the refusal rows could not tell them apart.
    Values loadStart() const override { return kEveryMaximum; }

    // The first block and the values describe the same state: 0x10 is genlock 1 and 0x12 is EDID
    // format 18. The other block differs in each setting byte, so anything taken from it would
    // show.
    FailedRead failedRead() const override {
        return {Block(0, 0, 0x10, 0, 0x12), With(With(kPyx4kFactory, 8, 1), 15, 18),
                Block(2, 0xFF, 0xFF, 0xFF, 0xFF), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // The steps build on each other. The genlock bit of the starting block (0x10) must survive
    // each write, DA adds 0x08 to make 0x18, and the flush leaves the block as it was.
    SetterCase<CPyx4k> setterCase() const override {
        return {
            Block(0, 0, 0x10, 0, 0),
            {{[](CPyx4k& m) { m.SetEDIDFormat(CPyx4k::EDIDFormat(18), true); },
              Block(0, 0, 0x10, 0, 0x12)},
             {[](CPyx4k& m) { m.SetOutputDaFunction(CPyx4k::kDaOn); }, Block(0, 0, 0x18, 0, 0x12)},
             {[](CPyx4k& m) { m.FlushConfig(); }, Block(0, 0, 0x18, 0, 0x12)}}};
    }
};

// The EDID setter's flag changes nothing.
void TestPyx4k::edidFormatFlagIgnored() {
    ModelSimRig<CPyx4k> rig(kModulePyx4k, Block(0, 0, 0, 0, 0));
    QCOMPARE(rig.connect(), 0);
    // Both calls must reach the device at once, unlike the PYX-12G pair mutes, where false holds
    // the write back. The formats differ, so the second check cannot pass on the first write.
    rig.model()->SetEDIDFormat(CPyx4k::EDIDFormat(9), false);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block(0, 0, 0, 0, 0x09));
    rig.model()->SetEDIDFormat(CPyx4k::EDIDFormat(10), true);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block(0, 0, 0, 0, 0x0A));
}

// The CIE diagram flag writes the unchanged block, and neither presets nor the factory reset
// hold it.
void TestPyx4k::cieDiagramFlag() {
    ModelSimRig<CPyx4k> rig(kModulePyx4k, Block(1, 0, 0, 0, 0));
    QCOMPARE(rig.connect(), 0);
    CPyx4k& m = *rig.model();
    // Drops the requests made while connecting, so that the count below belongs to the flag alone.
    // The count is needed because the block does not change.
    rig.sim.clearRecord();
    m.SetShowCieDiagram(true);
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 1);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block(1, 0, 0, 0, 0));
    m.ClearToFactoryDefaults();
    QVERIFY(m.GetShowCieDiagram());
    // The directory is declared before the settings so that it is removed after they have closed
    // their file.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
    m.Save(settings);
    // 16 is the number of keys in kPyx4k; a saved flag would make it 17.
    QCOMPARE(settings.allKeys().size(), 16);
}

QTEST_APPLESS_MAIN(TestPyx4k)

#include "test_pyx4k.moc"
