// QUENNA model: settings to block bytes and back, the colour-space choice over two flags, the
// settings carried from the module, presets, and the block on the wire.
#include "model_test.h"
#include "quenna_settings.h"

#include <QtTest>

// The overrides hand ModelTest rows and fixed cases built from eleven settings and the five block
// bytes they pack into; the two slots drive a model directly. Settings stand in this order: focus,
// graticule, pull-down, output standard, PAL-M, colour difference, pedestal, colour space, analog
// format, down-convert, aspect.
class TestQuenna : public ModelTest<CQuenna> {
    Q_OBJECT

public:
    TestQuenna()
        : ModelTest(kQuenna) {}

private:
    void addRoundTripRows() override {
        // The base for the rows below: pull-down gives 08, down-convert 1 the third byte, aspect 5
        // in bits 7-5 gives A0. Each row up to the last changes one setting, so a misplaced bit
        // stands out.
        QTest::newRow("factory") << kQuennaFactory << "08 00 01 A0 00";
        QTest::newRow("focus") << With(kQuennaFactory, 0, 1) << "28 00 01 A0 00";
        QTest::newRow("graticule") << With(kQuennaFactory, 1, 1) << "18 00 01 A0 00";
        QTest::newRow("pull-down off") << With(kQuennaFactory, 2, 0) << "00 00 01 A0 00";
        QTest::newRow("output standard 5") << With(kQuennaFactory, 3, 5) << "0D 00 01 A0 00";
        QTest::newRow("PAL-M") << With(kQuennaFactory, 4, 1) << "08 40 01 A0 00";
        QTest::newRow("colour difference") << With(kQuennaFactory, 5, 1) << "08 20 01 A0 00";
        QTest::newRow("pedestal") << With(kQuennaFactory, 6, 1) << "08 08 01 A0 00";
        QTest::newRow("colour space RGB") << With(kQuennaFactory, 7, 1) << "08 04 01 A0 00";
        QTest::newRow("component") << With(kQuennaFactory, 8, 1) << "08 02 01 A0 00";
        QTest::newRow("down-convert Auto AFD") << With(kQuennaFactory, 9, 4) << "08 00 04 A0 00";
        QTest::newRow("aspect 14x9") << With(kQuennaFactory, 10, 4) << "08 00 01 80 00";
        // The top values fill the masks: 20+10+08+7 = 3F, 40+20+08+04+02 = 6E, then 07 and E0.
        QTest::newRow("every field at its top")
            << Values{1, 1, 1, 7, 1, 1, 1, 1, 1, 7, 7} << "3F 6E 07 E0 00";
    }

    void addWideValueRows() override {
        // A value too wide is cut to its field, not clamped: 9 & 7 = 1, which is also the factory
        // code.
        QTest::newRow("down-convert 9 carries 1") << With(kQuennaFactory, 9, 9) << "08 00 01 A0 00";
        QTest::newRow("output standard 12 carries 4")
            << With(kQuennaFactory, 3, 12) << "0C 00 01 A0 00";
        QTest::newRow("focus 2 carries 0") << With(kQuennaFactory, 0, 2) << "08 00 01 A0 00";
    }

    // Bits no setting holds are ignored; the fifth byte is never read.
    void addReadRows() override {
        QTest::newRow("every bit set")
            << Values{1, 1, 1, 7, 1, 1, 1, 1, 1, 7, 7} << "FF FF FF FF FF";
        // The first four bytes are the complements of the masks 3F, 6E, 07 and E0, so a setting
        // read from a wrong bit would come out nonzero.
        QTest::newRow("unused bits only")
            << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "C0 91 F8 1F FF";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 0, 0, 6, 1, 1, 0, 1, 1, 3, 2};
    }

    void addLoadRows() override {
        // loadStart() differs from the factory in every setting, so a missing key shows as a
        // return to the factory value.
        QTest::newRow("empty group: factory")
            << QVariantMap() << kQuennaFactory << "08 00 01 A0 00";
        QTest::newRow("carried setting loaded")
            << QVariantMap{{"_vidOutStd", 3}} << With(kQuennaFactory, 3, 3) << "0B 00 01 A0 00";
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("down-convert 9 refused: 4 kept")
            << QVariantMap{{"_downconvertMode", 9}} << With(kQuennaFactory, 9, 4)
            << "08 00 04 A0 00";
    }

    void addSaveLoadRows() override {
        // The two sets differ in every field, so a setting left out of the saved group cannot
        // match by chance.
        QTest::newRow("round trip")
            << Values{1, 1, 0, 2, 1, 1, 1, 0, 1, 2, 3} << Values{0, 0, 1, 7, 0, 0, 0, 1, 0, 4, 0};
    }

    Values outsideBlockSettings() const override { return {1, 1, 1, 7, 1, 1, 1, 1, 1, 7, 7}; }

    // Down-convert 4 is what the refused row of addLoadRows() expects back, so the two change
    // together.
    Values loadStart() const override { return {1, 1, 0, 7, 1, 1, 1, 1, 1, 4, 0}; }

    FailedRead failedRead() const override {
        return {"3F 6E 07 E0 00",
                {1, 1, 1, 7, 1, 1, 1, 1, 1, 7, 7},
                "08 00 01 A0 00",
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // The colour-space choice writes at every call, the carried bits (pull-down, output
    // standard 7, PAL-M) go back as the module holds them.
    SetterCase<CQuenna> setterCase() const override {
        // The selection is captured by value because the returned setter outlives the call to
        // choose.
        const auto choose = [](unsigned char selection) {
            return [selection](CQuenna& m) { m.SetAnalogOutColorSpace(selection); };
        };
        // Betacam adds 20 to the second byte, RGB adds 04 and leaves the 20, 3 changes nothing,
        // and SMPTE clears both.
        return {"0F 40 01 A0 00",
                {{choose(CQuenna::kColorSpaceBetacam), "0F 60 01 A0 00"},
                 {choose(CQuenna::kColorSpaceRgb), "0F 64 01 A0 00"},
                 {choose(3), "0F 64 01 A0 00"},
                 {choose(CQuenna::kColorSpaceSmpte), "0F 40 01 A0 00"},
                 {[](CQuenna& m) { m.SetDownconvertMode(CQuenna::kDownconvertAutoAfd); },
                  "0F 40 04 A0 00"}}};
    }

private slots:
    // The choice of three over two flags: each selection in turn, the flags it leaves and the
    // selection read back.
    void colorSpaceChoice_data() {
        QTest::addColumn<QVector<int>>("selections");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("colorDiff");
        QTest::addColumn<int>("readBack");
        using S = QVector<int>;
        QTest::newRow("RGB from factory") << S{0} << 1 << 0 << 0;
        QTest::newRow("SMPTE") << S{1} << 0 << 0 << 1;
        QTest::newRow("Betacam") << S{2} << 0 << 1 << 2;
        // RGB sets only the colour-space flag. The selection read back is still 0 because that
        // flag outranks the difference flag.
        QTest::newRow("RGB keeps Betacam's difference") << S{2, 0} << 1 << 1 << 0;
        QTest::newRow("then SMPTE clears both") << S{2, 0, 1} << 0 << 0 << 1;
        QTest::newRow("then Betacam") << S{2, 0, 2} << 0 << 1 << 2;
        QTest::newRow("3 changes nothing") << S{2, 3} << 0 << 1 << 2;
    }
    void colorSpaceChoice() {
        QFETCH(QVector<int>, selections);
        QFETCH(int, colorSpace);
        QFETCH(int, colorDiff);
        QFETCH(int, readBack);
        OfflineRig rig;
        CQuenna model(*rig.engine, 0, 0);
        // One model takes the selections in turn, since the flags left by one affect the next
        // result.
        for (int selection : selections)
            model.SetAnalogOutColorSpace(static_cast<unsigned char>(selection));
        const Values v = Read(model);
        QCOMPARE(v[7], colorSpace);
        QCOMPARE(v[5], colorDiff);
        QCOMPARE(int(model.GetAnalogOutColorSpace()), readBack);
    }

    // The block is asked for by configuration address, 3 to 7.
    void configByteByAddress() {
        OfflineRig rig;
        CQuenna model(*rig.engine, 0, 0);
        Apply(model, {1, 1, 1, 7, 1, 1, 1, 1, 1, 7, 7});
        // The index in the block is the address minus 3, so 6 gives aspect 7 << 5 = E0. Address 2
        // lies below the block and gives 0.
        QCOMPARE(int(model.GetConfigByte(3)), 0x3F);
        QCOMPARE(int(model.GetConfigByte(6)), 0xE0);
        QCOMPARE(int(model.GetConfigByte(7)), 0);
        QCOMPARE(int(model.GetConfigByte(2)), 0);
    }
};

QTEST_APPLESS_MAIN(TestQuenna)

#include "test_quenna.moc"
