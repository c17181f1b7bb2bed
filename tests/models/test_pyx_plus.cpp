// PYX-PLUS model (and its optical twin, the PYX-FIBR): settings to block bytes and back,
// presets, the send flag, and the block on the wire.
#include "cmd_engine.h"
#include "model_test.h"
#include "pyx_plus_settings.h"

#include <QtTest>

namespace {

// Every one-bit audio flag set, channel map 3, PsF on, level B, RGB range Full.
const Values kEverySetting = {1, 3, 1, 1, 1, 1, 1, 1, 1, 2};

// A PYX-PLUS (or JV-R-SDI) model whose audio bits of byte 3 are as given.
std::unique_ptr<CPyxFamily> WithAudioBits(OfflineRig& rig, bool jv, int byte3) {
    // Both models are held through their common base, so the tests can call AudioSelectIndex and
    // SelectAudio the same way for either one.
    std::unique_ptr<CPyxFamily> m;
    if (jv)
        m = std::make_unique<CJvRSdi>(*rig.engine, 0, 0);
    else
        m = std::make_unique<CPyxPlus>(*rig.engine, 0, 0);
    // Splits the byte as the block packs it: 0x73 gives channel map 3 and sets the source, input
    // mute and mute-all flags. Bits 7, 3 and 2 are not passed on, so rows must leave them clear.
    // The input mute key has a different name in each model, and the wrong one would be ignored.
    LoadKeys(*m, {{"_swChPair10", (byte3 >> 5) & 3},
                  {"_swSourceSelect", (byte3 >> 4) & 1},
                  {jv ? "_swMuteHdBaseT" : "_swMuteHdmi", (byte3 >> 1) & 1},
                  {"_swMuteAll", byte3 & 1}});
    return m;
}

} // namespace

// The overrides supply rows and cases to the tests shared through ModelTest, and the slots
// declared here add what is particular to this model.
class TestPyxPlus : public ModelTest<CPyxPlus> {
    Q_OBJECT

public:
    TestPyxPlus()
        : ModelTest(kPyxPlus) {}

private slots:
    void sendFlag();
    void failedReadKeepsUnwrittenSettings();
    void twinSpeaksTheSameBlock();
    void audioSelectIndex_data();
    void audioSelectIndex();
    void selectAudio_data();
    void selectAudio();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kPyxFactory << PyxBlock(0x00, 0x00);
        // The first byte is full: 0x80 embed, 0x60 channel map, then one bit each down to 0x01 for
        // mute all. The second is 0x08 PsF + 0x04 level B + 2 for the range = 0x0E.
        QTest::newRow("every setting") << kEverySetting << PyxBlock(0xFF, 0x0E);
        QTest::newRow("embed 9-16") << With(kPyxFactory, 0, 1) << PyxBlock(0x80, 0x00);
        QTest::newRow("map Ch 5-6") << With(kPyxFactory, 1, 2) << PyxBlock(0x40, 0x00);
        QTest::newRow("analog selected") << With(kPyxFactory, 2, 1) << PyxBlock(0x10, 0x00);
        QTest::newRow("bypass") << With(kPyxFactory, 3, 1) << PyxBlock(0x08, 0x00);
        QTest::newRow("suppression") << With(kPyxFactory, 4, 1) << PyxBlock(0x04, 0x00);
        QTest::newRow("HDMI muted") << With(kPyxFactory, 5, 1) << PyxBlock(0x02, 0x00);
        QTest::newRow("all muted") << With(kPyxFactory, 6, 1) << PyxBlock(0x01, 0x00);
        QTest::newRow("PsF") << With(kPyxFactory, 7, 1) << PyxBlock(0x00, 0x08);
        QTest::newRow("level B") << With(kPyxFactory, 8, 1) << PyxBlock(0x00, 0x04);
        QTest::newRow("SMPTE") << With(kPyxFactory, 9, 1) << PyxBlock(0x00, 0x01);
        QTest::newRow("RGB range 3 goes out as 11") << With(kPyxFactory, 9, 3) << PyxBlock(0, 3);
    }

    void addWideValueRows() override {
        // Values are cut to the width of their field, so they cannot spill into neighbouring bits:
        // 5 & 3 = 1, which lands at bit 5 as 0x20.
        QTest::newRow("map 5 goes out as pair 1") << With(kPyxFactory, 1, 5) << PyxBlock(0x20, 0);
        QTest::newRow("map 255 goes out as 3") << With(kPyxFactory, 1, 255) << PyxBlock(0x60, 0);
        // PsF has a single bit, so 2 becomes 0 and not "on".
        QTest::newRow("PsF 2 goes out as 0") << With(kPyxFactory, 7, 2) << PyxBlock(0, 0);
        QTest::newRow("range 6 goes out as 2") << With(kPyxFactory, 9, 6) << PyxBlock(0, 2);
    }

    // Bits outside the two setting bytes are ignored; map 5 comes back as 1.
    void addReadRows() override {
        // The range field has two bits and reads 3 here, while kEverySetting holds 2, so the last
        // value is replaced.
        QTest::newRow("every bit set")
            << kEverySetting.mid(0, 9) + Values{3} << "FF FF FF FF FF FF FF FF FF FF FF FF FF";
        // Bytes 3 and 4, counted from 0, are the setting bytes. The F0 in byte 4 fills only its
        // unused high nibble, so everything must read as factory.
        QTest::newRow("unused bits only")
            << kPyxFactory << "01 02 04 00 F0 08 10 20 40 80 FF 01 02";
        QTest::newRow("pair 1 reads 1") << With(kPyxFactory, 1, 1) << PyxBlock(0x20, 0);
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 1, 0, 1, 0, 1, 1, 0, 2};
    }

    void addLoadRows() override {
        // A missing key and a refused value differ: the missing one goes back to factory, although
        // the model held other values before loading.
        QTest::newRow("empty group: factory") << QVariantMap() << kPyxFactory << PyxBlock(0, 0);
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("not a number refused: range kept")
            << QVariantMap{{"_rgbRange", "full"}, {"_swChPair10", 2}}
            << With(With(kPyxFactory, 1, 2), 9, 2) << PyxBlock(0x40, 0x02);
        QTest::newRow("suppression kept from the preset")
            << QVariantMap{{"_swSwSuppressEmb", 1}} << With(kPyxFactory, 4, 1) << PyxBlock(4, 0);
        QTest::newRow("map 6 refused: 3 kept")
            << QVariantMap{{"_swChPair10", 6}} << With(kPyxFactory, 1, 3) << PyxBlock(0x60, 0);
        QTest::newRow("other model's mute key ignored")
            << QVariantMap{{"_swMuteHdBaseT", 1}} << kPyxFactory << PyxBlock(0, 0);
    }

    void addSaveLoadRows() override {
        // The two sets differ in the embed group, the channel map, the HDMI mute and the RGB
        // range, so mixing them up shows in those four.
        QTest::newRow("round trip") << Values{0, 2, 1, 1, 1, 0, 1, 1, 1, 1} << kEverySetting;
    }

    Values outsideBlockSettings() const override { return kEverySetting; }
    // No value here equals its factory value, so a setting that was kept can be told from one that
    // was reset.
    Values loadStart() const override { return kEverySetting; }

    FailedRead failedRead() const override {
        // The first block and the values describe the same state: 0x44 is map 2 plus suppression,
        // and 0x08 is PsF. The other block has every setting bit on, so data taken from it would
        // show.
        return {PyxBlock(0x44, 0x08), With(With(With(kPyxFactory, 1, 2), 4, 1), 7, 1),
                PyxBlock(0xFF, 0x0F), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<CPyxPlus> setterCase() const override {
        // The expected blocks build on each other, because each setter keeps the earlier changes:
        // 0x04, then 0x02 added for the mute, then map 5 cut to 1 as 0x20, giving 0x26.
        return {PyxBlock(0x04, 0x00),
                {{[](CPyxPlus& m) { m.SetSmpteRange(CPyxPlus::kRGBRangeFull, true); },
                  PyxBlock(0x04, 0x02)},
                 {[](CPyxPlus& m) { m.SetAudioMuteHdmi(true, true); }, PyxBlock(0x06, 0x02)},
                 {[](CPyxPlus& m) { m.SetAudioChannelMap(5, true); }, PyxBlock(0x26, 0x02)}}};
    }
};

// A setter without flush sends nothing; the next one with it sends both changes in one write.
void TestPyxPlus::sendFlag() {
    ModelSimRig<CPyxPlus> rig(kModulePyxPlus, PyxBlock(0, 0));
    QCOMPARE(rig.connect(), 0);
    CPyxPlus& m = *rig.model();
    // Drops the requests made while connecting, so the counts below cover the setters only.
    rig.sim.clearRecord();
    m.SetAudioSelectAnalog(true, false);
    m.SetAudioMuteHdmi(true, false);
    QCOMPARE(rig.sim.requests().size(), 0);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PyxBlock(0, 0));
    // Mute all is already off, so this call changes nothing itself; its flush carries the two
    // pending changes, 0x10 + 0x02 = 0x12.
    m.SetAudioMuteAll(false, true);
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 1);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PyxBlock(0x12, 0));
}

// A failed read leaves also the values set and not yet written.
void TestPyxPlus::failedReadKeepsUnwrittenSettings() {
    ModelSimRig<CPyxPlus> rig(kModulePyxPlus, PyxBlock(0x01, 0x00));
    QCOMPARE(rig.connect(), 0);
    CPyxPlus& m = *rig.model();
    // Both changes stay in the model only; the device still holds mute all on and level A.
    m.Set3GMode(CPyxPlus::k3GModeLevelB, false);
    m.SetAudioMuteAll(false, false);
    rig.sim.addFault(BlockReadFault(SimFaultKind::Status, 0x01));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kDataConfigDisabled));
    // Had the read been taken over, mute all would be back at 1 and level B gone.
    QCOMPARE(Read(m), With(kPyxFactory, 8, 1));
    QCOMPARE(Hex(Packed(m)), PyxBlock(0x00, 0x04));
}

// The PYX-FIBR is the PYX-PLUS under another type: same keys, block and setters.
void TestPyxPlus::twinSpeaksTheSameBlock() {
    ModelSimRig<CPyxFiber> rig(kModulePyxFiber, PyxBlock(0x80, 0x03));
    QCOMPARE(rig.connect(), 0);
    CPyxFiber& m = *rig.model();
    QCOMPARE(Read(m), With(With(kPyxFactory, 0, 1), 9, 3));
    m.SetPtoPsF(CPyxFiber::kPtoPsFOn, true);
    // The write sends the whole block, so the embed bit and range 3 have to survive: 0x03 + 0x08 =
    // 0x0B.
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PyxBlock(0x80, 0x0B));
    PresetFile file;
    m.Save(*file.open("PYX-FIBR"));
    VerifyPresetKeys(kPyxPlus, *file.open("PYX-FIBR"), Read(m));
}

// The audio input item the flags select (select-analog, input mute, mute all), per model.
void TestPyxPlus::audioSelectIndex_data() {
    QTest::addColumn<bool>("jv");
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("index");
    QTest::newRow("nothing: HDMI") << false << 0x00 << 0;
    // The input mute alone does not change the item; it matters only together with the analog
    // flag, as the next two rows show.
    QTest::newRow("HDMI muted alone: HDMI") << false << 0x02 << 0;
    QTest::newRow("analog, HDMI muted: Analog") << false << 0x12 << 1;
    QTest::newRow("analog alone: Analog + HDMI") << false << 0x10 << 2;
    QTest::newRow("mute all first: None") << false << 0x13 << 3;
    QTest::newRow("mute all alone: None") << false << 0x01 << 3;
    QTest::newRow("JV nothing: HDBaseT") << true << 0x00 << 0;
    // For this model the analog flag plays no part in the choice; either mute gives None.
    QTest::newRow("JV analog selected: HDBaseT") << true << 0x10 << 0;
    QTest::newRow("JV HDBaseT muted: None") << true << 0x02 << 1;
    QTest::newRow("JV mute all: None") << true << 0x01 << 1;
}

void TestPyxPlus::audioSelectIndex() {
    QFETCH(bool, jv);
    QFETCH(int, byte3);
    QFETCH(int, index);
    OfflineRig rig;
    // The rig must outlive the temporary model, which lives until the end of this statement.
    QCOMPARE(WithAudioBits(rig, jv, byte3)->AudioSelectIndex(), index);
}

// The flags an item sets, from a model holding start; other indices act as the first item.
void TestPyxPlus::selectAudio_data() {
    QTest::addColumn<bool>("jv");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("byte3");
    QTest::newRow("HDMI") << false << 0x13 << 0 << 0x00;
    QTest::newRow("Analog") << false << 0x01 << 1 << 0x12;
    QTest::newRow("Analog + HDMI") << false << 0x03 << 2 << 0x10;
    // Only mute all is added, so the earlier choice stays in the other flags.
    QTest::newRow("None keeps the others") << false << 0x12 << 3 << 0x13;
    QTest::newRow("index 7 acts as HDMI") << false << 0x12 << 7 << 0x00;
    // Both mutes are cleared, 0x73 to 0x70, while the source flag and channel map 3 are left
    // alone.
    QTest::newRow("JV HDBaseT keeps the analog bits") << true << 0x73 << 0 << 0x70;
    QTest::newRow("JV None keeps the HDBaseT mute") << true << 0x02 << 1 << 0x03;
    QTest::newRow("JV index 2 acts as HDBaseT") << true << 0x03 << 2 << 0x00;
}

void TestPyxPlus::selectAudio() {
    QFETCH(bool, jv);
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, byte3);
    OfflineRig rig;
    const std::unique_ptr<CPyxFamily> m = WithAudioBits(rig, jv, start);
    m->SelectAudio(index);
    // Index 6 here is byte 3 of the block, so the two numberings differ by three.
    QCOMPARE(int(m->GetConfigByte(6)), byte3);
}

QTEST_APPLESS_MAIN(TestPyxPlus)

#include "test_pyx_plus.moc"
