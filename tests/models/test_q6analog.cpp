// Q6ANALOG model: the output settings in byte 9 of the 15-byte block and back, presets, and
// the block on the wire.
#include "model_test.h"
#include "q6_settings.h"

#include <QtTest>

namespace {

const auto B = Q6AnalogBlock;
// format, colour space, pedestal
using V = Values;

} // namespace

class TestQ6Analog : public ModelTest<CQ6Analog> {
    Q_OBJECT

public:
    TestQ6Analog()
        : ModelTest(kQ6Analog) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory: composite, RGB, off") << kQ6Factory << B(0x04);
        QTest::newRow("component, Betacam, on") << V{0, 2, 1} << B(0x2A);
        QTest::newRow("component, SMPTE, off") << V{0, 1, 0} << B(0x02);
        QTest::newRow("composite, SMPTE, on") << V{1, 1, 1} << B(0x08);
        QTest::newRow("composite, Betacam, off") << V{1, 2, 0} << B(0x20);
    }

    // Values outside the enumerations are kept and written by the rules: any format but
    // composite as component, any other colour space as SMPTE, any other pedestal as on.
    void addWideValueRows() override {
        QTest::newRow("format 4 as component") << V{4, 0, 0} << B(0x06);
        QTest::newRow("colour space 3 as SMPTE") << V{1, 3, 0} << B(0x00);
        QTest::newRow("pedestal 2 as on") << V{1, 0, 2} << B(0x0C);
    }

    void addReadRows() override {
        QTest::newRow("RGB and Betacam bits: RGB") << V{1, 0, 0} << B(0x24);
        QTest::newRow("unused bits ignored") << V{1, 1, 0}
                                             << "FF FF FF FF FF FF FF FF FF D1 FF FF "
                                                "FF FF FF";
        QTest::newRow("every bit") << V{0, 0, 1} << B(0xFF);
    }

    void addSaveRows() override { QTest::newRow("component, Betacam, on") << V{0, 2, 1}; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kQ6Factory << B(0x04);
        QTest::newRow("Betacam alone")
            << QVariantMap{{"_outputColorSpace", 2}} << V{1, 2, 0} << B(0x20);
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("format 7 refused: component kept")
            << QVariantMap{{"_outputFormat", 7}} << V{0, 0, 0} << B(0x06);
    }

    void addSaveLoadRows() override { QTest::newRow("round trip") << V{0, 1, 1} << V{1, 2, 0}; }

    Values outsideBlockSettings() const override { return {0, 2, 1}; }
    Values loadStart() const override { return {0, 2, 1}; }

    FailedRead failedRead() const override {
        return {B(0x2A), V{0, 2, 1}, B(0x04), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<CQ6Analog> setterCase() const override {
        using M = CQ6Analog;
        return {B(0x04),
                {{[](M& m) { m.SetOutputFormat(M::kOutputFormat_Component); }, B(0x06)},
                 {[](M& m) { m.SetOutputColorSpace(M::kOutputColorSpace_Beta); }, B(0x22)},
                 {[](M& m) { m.SetOutputPedestal(M::kOutputPedestal_On); }, B(0x2A)},
                 {[](M& m) { m.SetOutputColorSpace(M::kOutputColorSpace_SMPTE); }, B(0x0A)}}};
    }
};

QTEST_APPLESS_MAIN(TestQ6Analog)

#include "test_q6analog.moc"
