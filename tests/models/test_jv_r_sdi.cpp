// JV-R-SDI model: the PYX-PLUS block under the HDBaseT names; its analog selection and map,
// which no control sets, go back as read.
#include "model_test.h"
#include "pyx_plus_settings.h"

#include <QtTest>

// Feeds the ModelTest base with rows that pair settings and block bytes for CJvRSdi. A row lists
// ten settings by index beside the two block bytes they stand for, so index 5 as 1 goes with byte
// 0 as 0x02. The private overrides are reached through the base class, while the one slot here
// drives a simulated module itself.
class TestJvRSdi : public ModelTest<CJvRSdi> {
    Q_OBJECT

public:
    TestJvRSdi()
        : ModelTest(kJvRSdi) {}

private slots:
    void analogBitsSurviveWrites();

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kPyxFactory << PyxBlock(0, 0);
        QTest::newRow("every setting")
            << Values{1, 3, 1, 1, 1, 1, 1, 1, 1, 2} << PyxBlock(0xFF, 0x0E);
        QTest::newRow("HDBaseT muted") << With(kPyxFactory, 5, 1) << PyxBlock(0x02, 0x00);
    }

    void addWideValueRows() override {
        // The range field is two bits wide and keeps the low bits of a larger value: 6 & 3 is 2.
        QTest::newRow("range 6 goes out as 2") << With(kPyxFactory, 9, 6) << PyxBlock(0, 2);
    }

    void addReadRows() override {
        // Index 1 as 2 gives 0x40 and index 2 as 1 gives 0x10, together 0x50.
        QTest::newRow("analog bits read")
            << With(With(kPyxFactory, 1, 2), 2, 1) << PyxBlock(0x50, 0x00);
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 1, 0, 1, 1, 1, 1, 0, 2};
    }

    void addLoadRows() override {
        // Loading starts from loadStart(), so a missing key has to bring back the factory value,
        // not leave the old one.
        QTest::newRow("empty group: factory") << QVariantMap() << kPyxFactory << PyxBlock(0, 0);
        QTest::newRow("HDBaseT mute key")
            << QVariantMap{{"_swMuteHdBaseT", 1}} << With(kPyxFactory, 5, 1) << PyxBlock(2, 0);
        // The HDMI name is no key of this model, so the mute stays off.
        QTest::newRow("HDMI mute key ignored")
            << QVariantMap{{"_swMuteHdmi", 1}} << kPyxFactory << PyxBlock(0, 0);
        // Not a number: refused, the setting keeps what the model held.
        QTest::newRow("not a number refused")
            << QVariantMap{{"_swMuteHdBaseT", "yes"}} << With(kPyxFactory, 5, 1) << PyxBlock(2, 0);
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{0, 2, 1, 1, 1, 1, 0, 1, 1, 1} << kPyxFactory;
    }

    Values outsideBlockSettings() const override { return {1, 3, 1, 1, 1, 1, 1, 1, 1, 3}; }
    Values loadStart() const override { return {1, 3, 1, 1, 1, 1, 1, 1, 1, 3}; }

    FailedRead failedRead() const override {
        return {PyxBlock(0x02, 0x00), With(kPyxFactory, 5, 1), PyxBlock(0x00, 0x0F),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<CJvRSdi> setterCase() const override {
        // The steps build on each other: the second block still holds the 0x02 that the first step
        // set.
        return {PyxBlock(0x00, 0x00),
                {{[](CJvRSdi& m) { m.SetAudioMuteHdBaseT(true, true); }, PyxBlock(0x02, 0x00)},
                 {[](CJvRSdi& m) { m.Set3GMode(CJvRSdi::k3GModeLevelB, true); },
                  PyxBlock(0x02, 0x04)}}};
    }
};

// The analog selection and map the module holds go back with every write of this model.
void TestJvRSdi::analogBitsSurviveWrites() {
    ModelSimRig<CJvRSdi> rig(kModuleJvRSdi, PyxBlock(0x70, 0x00));
    QCOMPARE(rig.connect(), 0);
    CJvRSdi& m = *rig.model();
    m.SetAudioMuteHdBaseT(false, false);
    m.SetAudioMuteAll(true, true);
    // Bits 4 to 6 are still those of the 0x70 the module started with; muting all adds bit 0,
    // giving 0x71.
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PyxBlock(0x71, 0x00));
}

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestJvRSdi)

#include "test_jv_r_sdi.moc"
