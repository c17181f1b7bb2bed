// PAVOR model: settings to block bytes and back, the offset as a signed byte that only the next
// block write sends, presets, and the block on the wire.
#include "model_test.h"
#include "pavor_settings.h"
#include "protocol_codes.h"

#include <QtTest>

namespace {

// Every setting at a value of its own, but no bit run at its widest.
const Values kPavorMixed = {3, 2, 3, 1, 5, 2, 1, 1, 0, 1, 2, 1, 3, 2, 2, 2, 7, 1, -13, 1, 2, 1};

} // namespace

// The overrides supply rows and starting states, and the inherited ModelTest machinery runs them.
// With(values, index, value) replaces one entry of the settings list, and nested calls change
// several. PavorBlock() is the factory block, zero except 0x40 at address 7, and each pair passed
// to it replaces the whole byte at that address. A row that touches address 7 must therefore
// repeat 0x40 to keep edge filtering on.
class TestPavor : public ModelTest<Cpavor> {
    Q_OBJECT

public:
    TestPavor()
        : ModelTest(kPavor) {}

private:
    // Address 3 packs four settings. Entry 3 takes bit 7, entry 1 bits 5-6, entry 2 bits 2-4 and
    // entry 0 bits 0-1, so 1, 2, 3 and 3 give 1 10 011 11, which is 0xCF.
    void addRoundTripRows() override {
        QTest::newRow("factory: edge filtering on") << kPavorFactory << PavorBlock();
        QTest::newRow("input PsF, 444 YCbCr, 10 Bit, Full")
            << With(With(With(With(kPavorFactory, 0, 3), 2, 3), 1, 2), 3, 1)
            << PavorBlock({{3, 0xCF}});
        // Link mode sits in bits 4-6 and source in bits 0-2: 5 << 4 is 0x50, plus 7 gives 0x57.
        QTest::newRow("link mode B-DS Link 2 beside source SDI 4")
            << With(With(kPavorFactory, kPavorLinkMode, 5), kPavorSource, 7)
            << PavorBlock({{4, 0x57}});
        QTest::newRow("link mode 5 alone")
            << With(kPavorFactory, kPavorLinkMode, 5) << PavorBlock({{4, 0x50}});
        QTest::newRow("mapping quadrant") << With(kPavorFactory, 5, 2) << PavorBlock({{5, 0x02}});
        QTest::newRow("HDMI: DVI, 444 YCbCr, 10 Bit, Full")
            << With(With(With(With(kPavorFactory, 15, 2), 12, 3), 13, 2), 14, 2)
            << PavorBlock({{6, 0xAE}});
        // Center cut is bit 0, the 2K crop bit 2 and dither bit 4, which makes 0x15. The edge
        // filter's bit 6 is clear here.
        QTest::newRow("center cut, 2K crop off, dither, edge filter off")
            << With(With(With(With(kPavorFactory, 6, 1), 7, 1), kPavorDither, 1), kPavorEdge, 0)
            << PavorBlock({{7, 0x15}});
        QTest::newRow("SDI out: P2I, passthrough on, 3G-B")
            << With(With(With(kPavorFactory, kPavorP2I, 1), 10, 2), 11, 2)
            << PavorBlock({{8, 0x1A}});
        // Entry 21 goes to bits 6-7, the SDI number to bits 4-5 and the channel group to bit 0, so
        // 2, 3 and 1 give 10 11 0001. The SDI number counts from 0, so 3 means SDI 4.
        QTest::newRow("audio SDI 4 Ch 9-16, 8 channels")
            << With(With(With(kPavorFactory, kPavorGroup, 1), kPavorSdi, 3), 21, 2)
            << PavorBlock({{10, 0xB1}});
        // The offset is stored in two's complement: 256 - 13 = 243, or 0xF3.
        QTest::newRow("offset -13")
            << With(kPavorFactory, kPavorDelay, -13) << PavorBlock({{11, 0xF3}});
        QTest::newRow("offset 112")
            << With(kPavorFactory, kPavorDelay, 112) << PavorBlock({{11, 0x70}});
        QTest::newRow("every setting") << kPavorMixed
                                       << PavorBlock({{3, 0xCF},
                                                      {4, 0x57},
                                                      {5, 0x02},
                                                      {6, 0xAE},
                                                      {7, 0x15},
                                                      {8, 0x19},
                                                      {10, 0x61},
                                                      {11, 0xF3}});
    }

    // A value too wide for its bits is masked before the shift, so it cannot spill into a
    // neighbour. Passthrough 5 (binary 101) keeps 01 and gives 0x04; unmasked, it would also set
    // bit 4, which is P2I.
    void addWideValueRows() override {
        QTest::newRow("link 9 carries 1")
            << With(kPavorFactory, kPavorLinkMode, 9) << PavorBlock({{4, 0x10}});
        QTest::newRow("source 8 carries 0") << With(kPavorFactory, kPavorSource, 8) << PavorBlock();
        QTest::newRow("2K crop 2 carries 0") << With(kPavorFactory, 7, 2) << PavorBlock();
        QTest::newRow("passthrough 5 carries 1")
            << With(kPavorFactory, 10, 5) << PavorBlock({{8, 0x04}});
    }

    // With all bits set, each entry reads as the largest value its width can hold, except the
    // offset, where 0xFF is -1. In the second row 0xEA at address 7 still includes 0x40, because
    // the expected factory values have edge filtering on.
    void addReadRows() override {
        QTest::newRow("every bit set")
            << Values{3, 3, 7, 1, 7, 3, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 7, 1, -1, 1, 3, 3}
            << Hex(QByteArray(15, char(0xFF)));
        // Bits 3 and 7 of address 4, address 9 and addresses 12 to 17 hold no setting.
        QTest::newRow("bits no setting holds") << kPavorFactory
                                               << PavorBlock({{4, 0x88},
                                                              {5, 0xFC},
                                                              {7, 0xEA},
                                                              {8, 0xE0},
                                                              {9, 0xFF},
                                                              {10, 0x0E},
                                                              {12, 0xFF},
                                                              {17, 0xFF}});
    }

    void addSaveRows() override { QTest::newRow("every key") << kPavorMixed; }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kPavorFactory << PavorBlock();
        QTest::newRow("link mode missing: factory, not what the model held")
            << QVariantMap{{"_inputMapping", 1}} << With(kPavorFactory, 5, 1)
            << PavorBlock({{5, 0x01}});
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("offset 200 refused: -13 kept")
            << QVariantMap{{"_outputAudioDelay", 200}} << With(kPavorFactory, kPavorDelay, -13)
            << PavorBlock({{11, 0xF3}});
        // A flag is on for any number but 0.
        QTest::newRow("dither and P2I 5: on")
            << QVariantMap{{"_outputVideoDitherMode", 5}, {"_p2iEnable", 5}}
            << With(With(kPavorFactory, kPavorDither, 1), kPavorP2I, 1)
            << PavorBlock({{7, 0x50}, {8, 0x10}});
        QTest::newRow("edge filtering off")
            << QVariantMap{{"_edgeFiltering", 0}} << With(kPavorFactory, kPavorEdge, 0)
            << PavorBlock({{7, 0}});
        QTest::newRow("not a number refused: off kept")
            << QVariantMap{{"_edgeFiltering", "on"}} << With(kPavorFactory, kPavorEdge, 0)
            << PavorBlock({{7, 0}});
        QTest::newRow("source 9 refused: 7 kept")
            << QVariantMap{{"_videoSource", 9}} << With(kPavorFactory, kPavorSource, 7)
            << PavorBlock({{4, 0x07}});
    }

    void addSaveLoadRows() override {
        QTest::newRow("every setting") << kPavorMixed << kPavorFactory;
        QTest::newRow("over another model") << kPavorFactory << kPavorMixed;
    }

    Values outsideBlockSettings() const override { return kPavorMixed; }
    // Loading starts from the mixed settings so that the two fallbacks can be told apart. A
    // missing key goes to its factory value, while a refused one stays at the mixed value, which
    // is why those rows expect -13, 0 and 7.
    Values loadStart() const override { return kPavorMixed; }

    // The two blocks differ only in the mapping. The expected values match the first block (1), so
    // a mapping of 2 would show that bytes of the faulted read had reached the model.
    FailedRead failedRead() const override {
        return {PavorBlock({{5, 0x01}}), With(kPavorFactory, 5, 1), PavorBlock({{5, 0x02}}),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // The steps run on one model, so each expected block also carries the changes before it.
    // Switching the 2K crop off sets bit 2 beside the factory edge bit, 0x40 | 0x04 = 0x44, and
    // the closing flush must leave the block as it is.
    SetterCase<Cpavor> setterCase() const override {
        return {
            PavorBlock(),
            {{[](Cpavor& m) { m.SetInputMapping(Cpavor::kMappingQuadrant); },
              PavorBlock({{5, 0x02}})},
             {[](Cpavor& m) { m.SetP2IEnable(true); }, PavorBlock({{5, 0x02}, {8, 0x10}})},
             {[](Cpavor& m) { m.SetOutputVideo2K(Cpavor::kOutput2KOff); },
              PavorBlock({{5, 0x02}, {7, 0x44}, {8, 0x10}})},
             {[](Cpavor& m) { m.FlushConfig(); }, PavorBlock({{5, 0x02}, {7, 0x44}, {8, 0x10}})}}};
    }

private slots:
    // The offset setter only stores: nothing reaches the module until the next block write,
    // which sends it; the module's byte comes back as the signed offset.
    void offsetGoesOutWithTheNextWrite() {
        ModelSimRig<Cpavor> rig(kModulePavor, PavorBlock({{11, 0xF3}}));
        QCOMPARE(rig.connect(), 0);
        Cpavor* model = rig.model();
        // QVERIFY returns from the slot when the model is null, so the calls below never
        // dereference a null pointer.
        QVERIFY(model);
        QCOMPARE(model->GetOutputAudioDelay(), -13);
        // Connecting has already produced traffic, so the record is emptied first; otherwise the
        // check for no requests after the setter would see it.
        rig.sim.clearRecord();
        model->SetOutputAudioDelay(112);
        QVERIFY(rig.sim.requests().isEmpty());
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PavorBlock({{11, 0xF3}}));
        model->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PavorBlock({{11, 0x70}}));
    }

    // The reset brings the factory block back: a write after it sends 00 00 00 00 40.
    void revertSendsTheFactoryBlock() {
        // The module starts away from factory in three bytes. 0x15 has the edge bit clear, so the
        // reset has to set a bit and not merely zero the block.
        ModelSimRig<Cpavor> rig(kModulePavor, PavorBlock({{3, 0xCF}, {7, 0x15}, {11, 0x10}}));
        QCOMPARE(rig.connect(), 0);
        Cpavor* model = rig.model();
        QVERIFY(model);
        model->ClearToFactoryDefaults();
        model->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), PavorBlock());
    }
};

// This main creates no application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPavor)

#include "test_pavor.moc"
