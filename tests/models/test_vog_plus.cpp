// VOG-PLUS and VOG-FIBR model: settings to block bytes and back, presets, and the block on the
// wire; the VOG-FIBR is the same model on module type 25.
#include "model_test.h"
#include "vog_plus_settings.h"

#include <QtTest>

// Gives ModelTest the data for the VOG-PLUS: settings with the block bytes they must pack to,
// saved groups, a failing read and a setter sequence. The overrides supply rows and cases, while
// the private slots drive a simulated module themselves, for the offset setter and for the
// CVogFiber model. Settings are Values, addressed by position. A block is written as the bytes
// that differ from the factory block, so a listed byte replaces the factory byte whole.
class TestVogPlus : public ModelTest<VogPlus> {
    Q_OBJECT

public:
    TestVogPlus()
        : ModelTest(kVogPlus) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kVogPlusFactory << VogPlusBlock();
        // Byte 0 holds four settings: format 3 in bits 0-1, setting 1 at 3 in bits 5-6, colour 3
        // in bits 2-4 and range 1 in bit 7, so 0x03 + 0x60 + 0x0C + 0x80 = 0xEF.
        QTest::newRow("PsF 444 YCbCr 12 Bit Full")
            << With2(With2(kVogPlusFactory, 0, 3, 1, 3), 2, 3, 3, 1) << VogPlusBlock({{0, 0xEF}});
        QTest::newRow("link 1xHD DS 2")
            << With(kVogPlusFactory, kLinkMode, 5) << VogPlusBlock({{1, 0x50}});
        QTest::newRow("video source 7")
            << With(kVogPlusFactory, kVideoSource, 7) << VogPlusBlock({{1, 0x07}});
        QTest::newRow("DVI 444 RGB 10 Bit Full")
            << With2(With2(kVogPlusFactory, 8, 2, 5, 2), 6, 2, 7, 2) << VogPlusBlock({{3, 0xAA}});
        // 2K On is 2 in bits 2-3 (0x08) and dither is bit 4 (0x10), together 0x18.
        QTest::newRow("2K On, dither on")
            << With2(kVogPlusFactory, 10, 2, kDither, 1) << VogPlusBlock({{4, 0x18}});
        // The factory byte 7 is 0x80, 8 channels as 2 in bits 6-7. Setting 13 adds bit 0 and
        // setting 16 at 3 adds 0x0C, giving 0x8D.
        QTest::newRow("9-16, Ch 7-8, SDI 0, 8 channels")
            << With2(kVogPlusFactory, 13, 1, 16, 3) << VogPlusBlock({{7, 0x8D}});
        // Setting 15 at 1 replaces the factory's 2, so bit 7 clears: 0x40 for the channels plus
        // source 3 in bits 4-5 (0x30) is 0x70.
        QTest::newRow("SDI source 4, 2 of 8")
            << With2(kVogPlusFactory, 14, 3, 15, 1) << VogPlusBlock({{7, 0x70}});
        QTest::newRow("offset 112")
            << With(kVogPlusFactory, kDelay, 112) << VogPlusBlock({{8, 0x70}});
        QTest::newRow("offset -1")
            << With(kVogPlusFactory, kDelay, -1) << VogPlusBlock({{8, 0xFF}});
        QTest::newRow("offset -128")
            << With(kVogPlusFactory, kDelay, -128) << VogPlusBlock({{8, 0x80}});
        // The first pair takes the lowest two bits of its byte: 3 + 2*4 + 1*16 + 0*64 = 27 = 0x1B,
        // in byte 27 for the delayed pairs and in byte 28 for the others.
        Values pairs = kVogPlusFactory;
        for (int i = 0; i < 4; ++i) {
            pairs[kPairs + i] = 3 - i;     // delayed pairs 3, 2, 1, 0
            pairs[kPairs + 4 + i] = 3 - i; // pairs 3, 2, 1, 0
        }
        QTest::newRow("selectors 3 2 1 0") << pairs << VogPlusBlock({{27, 0x1B}, {28, 0x1B}});
    }

    void addWideValueRows() override {
        // A value too wide for its field leaves its low bits in the block: 5 is binary 101, and
        // the two-bit format field takes 01.
        QTest::newRow("input format 5 carries 1")
            << With(kVogPlusFactory, 0, 5) << VogPlusBlock({{0, 0x01}});
        // The colour field has three bits, so 7 fits although no item stands for it: 7 shifted to
        // bits 2-4 is 0x1C.
        QTest::newRow("input colour 7 (no item) kept")
            << With(kVogPlusFactory, 2, 7) << VogPlusBlock({{0, 0x1C}});
        QTest::newRow("output mode 6 carries 2")
            << With(kVogPlusFactory, 8, 6) << VogPlusBlock({{3, 0x02}});
        QTest::newRow("link mode 9 carries 1")
            << With(kVogPlusFactory, kLinkMode, 9) << VogPlusBlock({{1, 0x10}});
        // The factory byte 28 is 0xE4, pairs 0, 1, 2, 3 from the low bits up; 3 in the first field
        // makes it 0xE7.
        QTest::newRow("pair 255 carries 3")
            << With(kVogPlusFactory, kPairs + 4, 255) << VogPlusBlock({{28, 0xE7}});
    }

    // Bits no setting holds are ignored.
    void addReadRows() override {
        QTest::newRow("unused bits")
            << kVogPlusFactory
            << VogPlusBlock(
                   {{1, 0x88}, {2, 0xFF}, {4, 0xE3}, {7, 0x82}, {5, 0x01}, {9, 0xFF}, {31, 0xFF}});
        // The byte is signed: 0xC8 is 200, and 200 - 256 = -56.
        QTest::newRow("offset C8 reads -56")
            << With(kVogPlusFactory, kDelay, -56) << VogPlusBlock({{8, 0xC8}});
    }

    void addSaveRows() override {
        QTest::newRow("every key")
            << Values{1, 2, 3, 1, 4, 1, 2, 1, 2, 5, 1, 1, -13, 1, 2, 0, 3, 3, 3, 0, 0, 2, 2, 1, 1};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kVogPlusFactory << VogPlusBlock();
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("offset 200 refused: -1 kept")
            << QVariantMap{{"_outputAudioDelay", 200}} << With(kVogPlusFactory, kDelay, -1)
            << VogPlusBlock({{8, 0xFF}});
        // A flag is on for any number but 0.
        QTest::newRow("dither 5: on")
            << QVariantMap{{"_outputVideoDitherMode", 5}} << With(kVogPlusFactory, kDither, 1)
            << VogPlusBlock({{4, 0x10}});
        QTest::newRow("pair 260 refused: 3 kept")
            << QVariantMap{{"_audIn1ChPair", 260}} << With(kVogPlusFactory, kPairs + 4, 3)
            << VogPlusBlock({{28, 0xE7}});
        QTest::newRow("not a number refused: 3 kept")
            << QVariantMap{{"_outputAudioChannels", "lots"}} << With(kVogPlusFactory, 15, 3)
            << VogPlusBlock({{7, 0xC0}});
        // 6 fits the three-bit link field and is accepted from the group; in bits 4-6 it is 0x60.
        QTest::newRow("link mode 6 kept")
            << QVariantMap{{"_inputLinkMode", 6}} << With(kVogPlusFactory, kLinkMode, 6)
            << VogPlusBlock({{1, 0x60}});
    }

    void addSaveLoadRows() override {
        QTest::newRow("every setting")
            << Values{3, 2, 1, 1, 5, 3, 1, 2, 1, 4, 2, 1, -1, 1, 3, 1, 2, 3, 2, 1, 0, 0, 0, 3, 3}
            << kVogPlusFactory;
    }

    Values outsideBlockSettings() const override {
        // These are fields with all bits set: 3 for two bits, 7 for three, 1 for a flag and -1 for
        // the signed offset byte.
        return {3, 3, 7, 1, 7, 3, 3, 3, 3, 7, 3, 1, -1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    }

    Values loadStart() const override {
        // The refused rows of addLoadRows expect values from this list (offset -1, pair 3,
        // channels 3), while their absent keys end at the factory value. Changing a value here
        // changes what those rows must expect.
        return {3, 3, 7, 1, 7, 3, 3, 3, 3, 7, 3, 1, -1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    }

    FailedRead failedRead() const override {
        // The first block decodes to the settings beside it: 0x60 is setting 1 at 3, and 0x10 is
        // offset 16. The block paired with the fault differs in byte 0, so settings taken from the
        // failed read would show.
        return {VogPlusBlock({{0, 0x60}, {8, 0x10}}), With2(kVogPlusFactory, 1, 3, kDelay, 16),
                VogPlusBlock({{0, 0xEF}}), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // Every setter but the offset writes; the offset goes out with the next write.
    SetterCase<VogPlus> setterCase() const override {
        // The steps build on one another, so an expected block keeps the bytes of earlier steps:
        // 0x0C from the colour stays to the end.
        return {VogPlusBlock(),
                {{[](VogPlus& m) { m.SetInputColor(CVogPlus::kInputVideoColor444YCbCr); },
                  VogPlusBlock({{0, 0x0C}})},
                 {[](VogPlus& m) {
                      // The offset has to come first: the dither write then carries 40 as 0x28
                      // along with its own bit.
                      m.SetOutputAudioDelay(40);
                      m.SetOutputVideoDitherMode(true);
                  },
                  VogPlusBlock({{0, 0x0C}, {4, 0x10}, {8, 0x28}})},
                 {[](VogPlus& m) {
                      // No writing setter follows here, so FlushConfig sends the stored offset:
                      // 256 - 13 = 243 = 0xF3.
                      m.SetOutputAudioDelay(-13);
                      m.FlushConfig();
                  },
                  VogPlusBlock({{0, 0x0C}, {4, 0x10}, {8, 0xF3}})}}};
    }

private slots:
    // The offset setter keeps the low 8 bits as a signed byte and writes nothing.
    void offsetSetterStoresOnly_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("40") << 40 << 40;
        QTest::newRow("200 is -56") << 200 << -56;
        QTest::newRow("-13") << -13 << -13;
        // 256 is 0x100, whose low byte is 0.
        QTest::newRow("256 is 0") << 256 << 0;
    }
    void offsetSetterStoresOnly() {
        QFETCH(int, given);
        QFETCH(int, stored);
        ModelSimRig<VogPlus> rig(kModuleVogPlus, VogPlusBlock());
        QCOMPARE(rig.connect(), 0);
        // Drops the requests made while connecting, so the count below covers the setter alone.
        rig.sim.clearRecord();
        rig.model()->SetOutputAudioDelay(given);
        QCOMPARE(rig.model()->GetOutputAudioDelay(), stored);
        QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);
    }

    // The VOG-FIBR: the same block on module type 25, read on connection and written by its
    // setters.
    void fiberTwin() {
        ModelSimRig<Probe<CVogFiber>> rig(kModuleVogFiber, VogPlusBlock({{0, 0xEF}, {8, 0xF3}}));
        QCOMPARE(rig.connect(), 0);
        Probe<CVogFiber>* model = rig.model();
        QVERIFY(model);
        // 0xEF unpacks to settings 0 to 3 at 3, 3, 3, 1, and 0xF3 to offset -13.
        QCOMPARE(Read(*model),
                 With(With2(With2(kVogPlusFactory, 0, 3, 1, 3), 2, 3, 3, 1), kDelay, -13));
        model->SetOutputVideoMode(CVogFiber::kOutputModeDVI);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), VogPlusBlock({{0, 0xEF}, {3, 0x02}, {8, 0xF3}}));
        // The check below packs the model itself and does not look at the simulator's block.
        model->ClearToFactoryDefaults();
        QCOMPARE(Hex(Packed(*model)), VogPlusBlock());
    }
};

QTEST_APPLESS_MAIN(TestVogPlus)

#include "test_vog_plus.moc"
