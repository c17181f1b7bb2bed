// Q6DIGITL model: the input settings as byte 3's bit patterns and back, the pedestal written
// only for the formats that carry one, presets, and the block on the wire.
#include "model_test.h"
#include "q6_settings.h"

#include <QtTest>

namespace {

const auto B = Q6DigitalBlock;
// format, colour space, pedestal
using V = Values;

} // namespace

class TestQ6Digital : public ModelTest<CQ6Digital> {
    Q_OBJECT

public:
    TestQ6Digital()
        : ModelTest(kQ6Digital) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory: composite, RGB, off") << kQ6Factory << B(0x14);
        QTest::newRow("composite, RGB, on") << V{1, 0, 1} << B(0x0C);
        QTest::newRow("composite, Betacam, off") << V{1, 2, 0} << B(0x10);
        QTest::newRow("component, RGB, off") << V{0, 0, 0} << B(0x06);
        QTest::newRow("component, SMPTE, off") << V{0, 1, 0} << B(0x02);
        QTest::newRow("component, Betacam, on") << V{0, 2, 1} << B(0x0A);
        QTest::newRow("component, Betacam, off") << V{0, 2, 0} << B(0x12);
        QTest::newRow("S-Video, RGB, on") << V{2, 0, 1} << B(0x4C);
        QTest::newRow("S-Video, Betacam, off") << V{2, 2, 0} << B(0x50);
    }

    // Settings the block cannot hold: kept as given, written as their nearest pattern.
    void addWideValueRows() override {
        QTest::newRow("component, RGB, on: no pedestal bits") << V{0, 0, 1} << B(0x06);
        QTest::newRow("component, SMPTE, on") << V{0, 1, 1} << B(0x02);
        QTest::newRow("composite, SMPTE, off: pedestal bit only") << V{1, 1, 0} << B(0x10);
        QTest::newRow("format 5 writes neither format bit") << V{5, 0, 0} << B(0x04);
        QTest::newRow("colour space 7 as SMPTE") << V{2, 7, 1} << B(0x48);
        QTest::newRow("pedestal 3: neither pedestal bit") << V{1, 0, 3} << B(0x04);
    }

    void addReadRows() override {
        QTest::newRow("0x00: composite, SMPTE, off") << V{1, 1, 0} << B(0x00);
        QTest::newRow("component and S-Video bits: component") << V{0, 0, 0} << B(0x46);
        QTest::newRow("RGB over both pedestal bits") << V{1, 0, 1} << B(0x1C);
        QTest::newRow("unused bits ignored") << V{1, 1, 0} << "FF FF FF A1";
        QTest::newRow("every bit") << V{0, 0, 1} << "FF FF FF FF";
    }

    void addSaveRows() override { QTest::newRow("S-Video, Betacam, on") << V{2, 2, 1}; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kQ6Factory << B(0x14);
        QTest::newRow("component alone")
            << QVariantMap{{"_inputFormat", 0}} << V{0, 0, 0} << B(0x06);
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("out of range refused: Betacam kept")
            << QVariantMap{{"_inputColorSpace", 9}} << V{1, 2, 0} << B(0x10);
    }

    void addSaveLoadRows() override { QTest::newRow("round trip") << V{0, 2, 1} << V{2, 0, 0}; }

    Values outsideBlockSettings() const override { return {2, 0, 1}; }
    Values loadStart() const override { return {2, 2, 1}; }

    FailedRead failedRead() const override {
        return {B(0x4C), V{2, 0, 1}, B(0x02), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // Choosing SMPTE for composite writes the pedestal-off bit alone, which reads back Betacam.
    SetterCase<CQ6Digital> setterCase() const override {
        using M = CQ6Digital;
        return {B(0x14),
                {{[](M& m) { m.SetInputFormat(M::kInputFormat_Component); }, B(0x06)},
                 {[](M& m) { m.SetInputColorSpace(M::kInputColorSpace_Beta); }, B(0x12)},
                 {[](M& m) { m.SetInputPedestal(M::kInputPedestal_On); }, B(0x0A)},
                 {[](M& m) { m.SetInputFormat(M::kInputFormat_Composite); }, B(0x08)},
                 {[](M& m) { m.SetInputColorSpace(M::kInputColorSpace_SMPTE); }, B(0x08)}}};
    }
};

QTEST_APPLESS_MAIN(TestQ6Digital)

#include "test_q6digital.moc"
