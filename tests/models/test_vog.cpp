// VOG-3G model: settings to block bytes and back, presets, and the block on the wire.
#include "model_test.h"
#include "vog_settings.h"

#include <QtTest>

// Supplies ModelTest with the VOG-3G's data: lists of fourteen settings, addressed by index from 0
// to 13, and the four block bytes they correspond to as hex text. Most rows change one field of
// the factory list, so the expected bytes show where that field sits. The other overrides cover
// oversized values, unused bits, presets, a failing read and a chain of setters.
class TestVog : public ModelTest<CVog> {
    Q_OBJECT

public:
    TestVog()
        : ModelTest(kVog) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kVogFactory << "00 00 00 00";
        QTest::newRow("input scan progressive") << With(kVogFactory, 0, 1) << "01 00 00 00";
        // Field 1 sits in bits 5-4 of the first byte, so value 2 becomes 2 << 4 = 0x20.
        QTest::newRow("input 10 bit") << With(kVogFactory, 1, 2) << "20 00 00 00";
        QTest::newRow("input 12 bit") << With(kVogFactory, 1, 3) << "30 00 00 00";
        QTest::newRow("input colour YCbCr") << With(kVogFactory, 2, 1) << "04 00 00 00";
        QTest::newRow("input range full") << With(kVogFactory, 3, 1) << "40 00 00 00";
        QTest::newRow("3G-B dual link") << With(kVogFactory, 4, 1) << "00 01 00 00";
        QTest::newRow("force single link") << With(kVogFactory, 5, 1) << "00 04 00 00";
        QTest::newRow("output 422 YCbCr") << With(kVogFactory, 6, 1) << "00 00 04 00";
        QTest::newRow("output 24 bit") << With(kVogFactory, 7, 1) << "00 00 10 00";
        // Field 8 takes bits 7-6 of the third byte: 2 << 6 = 0x80.
        QTest::newRow("output range full") << With(kVogFactory, 8, 2) << "00 00 80 00";
        QTest::newRow("output HDMI") << With(kVogFactory, 9, 1) << "00 00 01 00";
        QTest::newRow("2xHD channel 2") << With(kVogFactory, 10, 1) << "00 00 00 10";
        // The centre cut is stored inverted: on is a clear bit and off sets bit 5, which lets the
        // factory settings pack to four zero bytes.
        QTest::newRow("centre cut off") << With(kVogFactory, 11, 0) << "00 00 00 20";
        QTest::newRow("HDMI audio 2 channel") << With(kVogFactory, 12, 1) << "00 00 00 01";
        QTest::newRow("analog Ch 3+4") << With(kVogFactory, 13, 1) << "00 00 00 04";
        // In the first byte 3, 3 << 2, 3 << 4 and 1 << 6 add up to 0x7F. The last byte lacks 0x20
        // because the centre cut is on.
        QTest::newRow("every field at its top")
            << Values{3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 1, 2, 3} << "7F 06 BE 1E";
    }

    void addWideValueRows() override {
        // An oversized value is cut to its field's width, so it cannot spill into a neighbour: 5 &
        // 3 = 1.
        QTest::newRow("input format 5 carries 1") << With(kVogFactory, 0, 5) << "01 00 00 00";
        QTest::newRow("input range 3 carries 1") << With(kVogFactory, 3, 3) << "40 00 00 00";
        QTest::newRow("output mode 7 carries 3") << With(kVogFactory, 9, 7) << "00 00 03 00";
        // The low two bits of -1 are 3, and 3 << 2 = 0x0C.
        QTest::newRow("analog -1 carries 3") << With(kVogFactory, 13, -1) << "00 00 00 0C";
    }

    // Bits the layout does not name are ignored.
    void addReadRows() override {
        // Two-bit fields read 3, even where that is above their top setting, and the inverted
        // centre cut reads 0.
        QTest::newRow("every bit set")
            << Values{3, 3, 3, 1, 3, 1, 3, 3, 3, 3, 1, 0, 3, 3} << "FF FF FF FF";
        QTest::newRow("unused bits only") << kVogFactory << "80 F8 00 C0";
    }

    void addSaveRows() override {
        // Each value differs from its factory value, so a key that is not saved cannot pass
        // unnoticed.
        QTest::newRow("every key") << Values{1, 2, 3, 1, 2, 1, 3, 2, 1, 2, 1, 0, 2, 3};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kVogFactory << "00 00 00 00";
        QTest::newRow("centre cut 0: off") << QVariantMap{{"_output2KCenterCutIsOn", 0}}
                                           << With(kVogFactory, 11, 0) << "00 00 00 20";
        // Any number but 0 leaves the centre cut on.
        QTest::newRow("centre cut 2: on")
            << QVariantMap{{"_output2KCenterCutIsOn", 2}} << kVogFactory << "00 00 00 00";
        QTest::newRow("centre cut false: off") << QVariantMap{{"_output2KCenterCutIsOn", false}}
                                               << With(kVogFactory, 11, 0) << "00 00 00 20";
        // The 3 is field 0 of loadStart(): a refused key leaves the held value, while absent keys
        // go to the factory values.
        QTest::newRow("input format 5 refused: 3 kept")
            << QVariantMap{{"_inputVideoFormat", 5}} << With(kVogFactory, 0, 3) << "03 00 00 00";
        QTest::newRow("one key, others factory")
            << QVariantMap{{"_outputAnalogAudio", 2}} << With(kVogFactory, 13, 2) << "00 00 00 08";
    }

    void addSaveLoadRows() override {
        // All fields but 5 and 10 differ from the factory list.
        QTest::newRow("round trip")
            << Values{2, 3, 1, 1, 1, 0, 2, 1, 2, 1, 0, 0, 1, 2} << kVogFactory;
    }

    Values outsideBlockSettings() const override {
        return {3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 0, 2, 3};
    }

    // Loading starts from the factory settings, whatever the model held.
    Values loadStart() const override { return {3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 0, 2, 3}; }

    FailedRead failedRead() const override {
        // The two blocks differ in each byte, so a byte taken from the wrong one shows.
        return {"30 00 00 20", With(With(kVogFactory, 1, 3), 11, 0), "7F 06 BE 1E",
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<CVog> setterCase() const override {
        // The steps build on each other: each expected block still holds the bits set by the steps
        // before it.
        return {"00 00 00 00",
                {{[](CVog& m) { m.SetInputBitDepth(CVog::kInputBitDepth12); }, "30 00 00 00"},
                 {[](CVog& m) { m.Set2KCenterCut(false); }, "30 00 00 20"},
                 {[](CVog& m) { m.SetOutputColorRange(CVog::kOutputRangeFull); }, "30 00 80 20"}}};
    }
};

QTEST_APPLESS_MAIN(TestVog)

#include "test_vog.moc"
