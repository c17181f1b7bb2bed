// JV-T-SDI model: settings to block bytes and back, presets, and the block on the wire; the
// audio offset goes out with the next block write.
#include "jv_t_sdi_settings.h"
#include "model_test.h"

#include <QtTest>

namespace {

// The largest number each field can hold: 1, 3 or 7 for one, two or three bits. The audio offset
// is a signed byte, so all eight bits set is -1 there, not 255.
const Values kEveryMaximum = {3,  3, 7, 1, 7, 3, 3, 3, 3, 7, 3, 1,
                              -1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

} // namespace

// Each row method pairs a list of 24 settings with the block they pack into; the block is written
// as changes to the factory bytes, as index and value. The load rows start from kEveryMaximum, so
// a kept value and a factory value can be told apart.
class TestJvTSdi : public ModelTest<JvTSdi> {
    Q_OBJECT

public:
    TestJvTSdi()
        : ModelTest(kJvTSdi) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kFactory << JvTSdiBlock();
        // The four settings share byte 0: 3 in bits 0-1, 3 << 2 is 0x0C, 3 << 5 is 0x60 and the
        // range is bit 7, together 0xEF.
        QTest::newRow("PsF 444 YCbCr 12 Bit Full")
            << With2(With2(kFactory, 0, 3, 1, 3), 2, 3, 3, 1) << JvTSdiBlock({{0, 0xEF}});
        // The link mode sits in bits 4-6 of byte 1, above the video source in bits 0-2, so 4
        // becomes 0x40.
        QTest::newRow("link 1xHD DS 1")
            << With(kFactory, kJvLinkMode, 4) << JvTSdiBlock({{1, 0x40}});
        QTest::newRow("link 1xHD DS 2")
            << With(kFactory, kJvLinkMode, 5) << JvTSdiBlock({{1, 0x50}});
        QTest::newRow("link 2 (no item)")
            << With(kFactory, kJvLinkMode, 2) << JvTSdiBlock({{1, 0x20}});
        QTest::newRow("video source 7")
            << With(kFactory, kJvVideoSource, 7) << JvTSdiBlock({{1, 0x07}});
        // Three two-bit fields at 2 fill bits 2-7 with 10 10 10, and mode 0 leaves bits 0-1 clear:
        // 0xA8.
        QTest::newRow("444 RGB 10 Bit Full, mode 0")
            << With2(With2(kFactory, kJvVideoMode, 0, 5, 2), 6, 2, 7, 2)
            << JvTSdiBlock({{3, 0xA8}});
        QTest::newRow("2K On, dither on")
            << With2(kFactory, 10, 2, kJvDither, 1) << JvTSdiBlock({{4, 0x18}});
        // With2 sets two settings at a time, so index 13 is given twice to fill the last pair. Bit
        // 0, 3 << 4 and 1 << 6 make 0x71.
        QTest::newRow("9-16, SDI 4, 2 of 8")
            << With2(With2(kFactory, 13, 1, 14, 3), 15, 1, 13, 1) << JvTSdiBlock({{7, 0x71}});
        QTest::newRow("offset 112") << With(kFactory, kJvDelay, 112) << JvTSdiBlock({{8, 0x70}});
        // A negative offset is stored in two's complement: 256 - 112 is 144, or 0x90.
        QTest::newRow("offset -112") << With(kFactory, kJvDelay, -112) << JvTSdiBlock({{8, 0x90}});
        Values pairs = kFactory;
        for (int i = 0; i < 4; ++i) {
            pairs[kJvPairs + i] = 3 - i;
            pairs[kJvPairs + 4 + i] = 3 - i;
        }
        // The first pair takes the lowest two bits: 3 + (2 << 2) + (1 << 4) + 0 is 0x1B.
        QTest::newRow("pairs 3 2 1 0") << pairs << JvTSdiBlock({{27, 0x1B}, {28, 0x1B}});
    }

    void addWideValueRows() override {
        // A value set directly is cut to the field's width: 9 & 3 is 1. A preset load refuses the
        // same 9 instead.
        QTest::newRow("input format 9 carries 1")
            << With(kFactory, 0, 9) << JvTSdiBlock({{0, 0x01}});
        QTest::newRow("link mode 9 carries 1")
            << With(kFactory, kJvLinkMode, 9) << JvTSdiBlock({{1, 0x10}});
        QTest::newRow("pair 255 carries 3")
            << With(kFactory, kJvPairs + 4, 255) << JvTSdiBlock({{28, 0xE7}});
    }

    // Bits no setting holds (byte 1 bit 3 and 7, byte 4 bits 0-1 and 5-7, byte 7 bits 1-3,
    // bytes 2, 5, 6, 9 to 26, 29 to 31) are ignored.
    void addReadRows() override {
        QByteArray block = QByteArray::fromHex(JvTSdiBlock().toLatin1());
        block[1] = char(0x88);
        block[4] = char(0xE3);
        // Bit 7 is no unused bit: with bit 6 clear it is the factory channel setting, 2, and must
        // stay for the row to read as factory.
        block[7] = char(0x8E);
        for (int i : {2, 5, 6, 9, 17, 26, 29, 30, 31})
            block[i] = char(0xFF);
        QTest::newRow("unused bits") << kFactory << Hex(block);
        QTest::newRow("offset 90 reads -112")
            << With(kFactory, kJvDelay, -112) << JvTSdiBlock({{8, 0x90}});
    }

    void addSaveRows() override {
        QTest::newRow("every key")
            << Values{1, 2, 3, 1, 4, 1, 2, 1, 2, 5, 1, 1, -112, 1, 2, 0, 3, 3, 3, 0, 0, 2, 2, 1};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kFactory << JvTSdiBlock();
        QTest::newRow("offset -112") << QVariantMap{{"_outputAudioDelay", -112}}
                                     << With(kFactory, kJvDelay, -112) << JvTSdiBlock({{8, 0x90}});
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("input format 9 refused: 3 kept")
            << QVariantMap{{"_inputVideoFormat", 9}} << With(kFactory, 0, 3)
            << JvTSdiBlock({{0, 0x03}});
        // A flag is on for any number but 0.
        QTest::newRow("dither 5: on") << QVariantMap{{"_outputVideoDitherMode", 5}}
                                      << With(kFactory, kJvDither, 1) << JvTSdiBlock({{4, 0x10}});
        // 260 & 3 is 0, so cutting the value down would give 0xE4; 0xE7 shows that it was refused.
        QTest::newRow("pair 260 refused: 3 kept")
            << QVariantMap{{"_audIn1ChPair", 260}} << With(kFactory, kJvPairs + 4, 3)
            << JvTSdiBlock({{28, 0xE7}});
        QTest::newRow("not a number refused: 3 kept")
            << QVariantMap{{"_outputAudioChannels", "lots"}} << With(kFactory, 15, 3)
            << JvTSdiBlock({{7, 0xC0}});
    }

    void addSaveLoadRows() override {
        QTest::newRow("every setting, link mode and output range included")
            << Values{3, 2, 1, 1, 5, 3, 1, 2, 2, 4, 2, 1, -1, 1, 3, 1, 3, 2, 1, 0, 0, 0, 3, 3}
            << kFactory;
    }

    Values outsideBlockSettings() const override { return kEveryMaximum; }
    Values loadStart() const override { return kEveryMaximum; }

    FailedRead failedRead() const override {
        return {JvTSdiBlock({{0, 0x60}, {8, 0x10}}), With2(kFactory, 1, 3, kJvDelay, 16),
                JvTSdiBlock({{0, 0xEF}}), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // Every setter but the offset writes; the offset goes out with the next write.
    SetterCase<JvTSdi> setterCase() const override {
        return {JvTSdiBlock(),
                {{[](JvTSdi& m) { m.SetInputLinkMode(CJvTSdi::kInputLinkMode1xHDDS1); },
                  JvTSdiBlock({{1, 0x40}})},
                 {[](JvTSdi& m) {
                      // 40 is 0x28 in byte 8. It reaches the module only because the dither setter
                      // after it writes the whole block.
                      m.SetOutputAudioDelay(40);
                      m.SetOutputVideoDitherMode(true);
                  },
                  JvTSdiBlock({{1, 0x40}, {4, 0x10}, {8, 0x28}})},
                 {[](JvTSdi& m) {
                      m.SetOutputAudioDelay(-112);
                      // The offset setter sends nothing, so without this flush the module would
                      // still hold 0x28.
                      m.FlushConfig();
                  },
                  JvTSdiBlock({{1, 0x40}, {4, 0x10}, {8, 0x90}})}}};
    }

private slots:
    // The offset setter keeps the low 8 bits as a signed byte and writes nothing.
    void offsetSetterStoresOnly() {
        ModelSimRig<JvTSdi> rig(kModuleJvTSdi, JvTSdiBlock());
        QCOMPARE(rig.connect(), 0);
        // Connecting makes requests of its own; the record is cleared so that the count below
        // covers the setter alone.
        rig.sim.clearRecord();
        rig.model()->SetOutputAudioDelay(144);
        // 144 is 0x90, and as a signed byte 144 - 256 is -112.
        QCOMPARE(rig.model()->GetOutputAudioDelay(), -112);
        QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);
        rig.model()->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), JvTSdiBlock({{8, 0x90}}));
    }
};

QTEST_APPLESS_MAIN(TestJvTSdi)

#include "test_jv_t_sdi.moc"
