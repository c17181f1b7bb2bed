// KAVELO model: settings to block bytes and back, presets, the two module fields of address 8,
// and the block written into the FPGA's registers as well as the configuration block.
#include "kavelo_settings.h"
#include "model_test.h"

#include <QtTest>

// Checks the Kavelo model in both directions: settings to a 32-byte block and back, through
// presets, and onto a simulated module. The row methods hand the base class settings beside the
// block bytes that differ from factory. Block byte n is also FPGA register n + 3, so byte 5 is
// address 8. The two slots cover what the rows can't: the order of register and block writes, and
// two fields that no preset holds.
class TestKavelo : public ModelTest<Kavelo> {
    Q_OBJECT

public:
    TestKavelo()
        : ModelTest(kKavelo) {}

private:
    // Builds one list in which the input, LUT, HDMI, SDI and audio groups are copied over the
    // factory values at their own index. The order inside each group must match the model's
    // setting order. The LUT colour ranges and the address 8 fields stay at factory.
    static Values Every() {
        Values v = kKaveloFactory;
        const int input[] = {3, 3, 3, 1};      // PsF, 12 bit, 444 YCbCr (DL), Full
        const int luts[] = {1, 1, 1, 1};       // 3D on bank B, 1D on bank B
        const int hdmi[] = {2, 1, 2, 1, 1};    // 10 bit, Full, DVI; SDI 1+2; 2K on
        const int sdi[] = {1, 1, 1, 2};        // Full, progressive, pass-through, level B
        const int audio[] = {-16, 1, 2, 1, 3}; // offset, 9-16, SDI 3, 2 of 8, Ch 7-8
        std::copy(std::begin(input), std::end(input), v.begin());
        std::copy(std::begin(luts), std::end(luts), v.begin() + 4);
        std::copy(std::begin(hdmi), std::end(hdmi), v.begin() + 8);
        std::copy(std::begin(sdi), std::end(sdi), v.begin() + 13);
        std::copy(std::begin(audio), std::end(audio), v.begin() + kKaveloDelay);
        for (int i = 0; i < 4; ++i) {
            // The pairs run 3 2 1 0, so a swapped pair would change the byte: 3 + (2 << 2) + (1 <<
            // 4) is 0x1B.
            v[kKaveloPairs + i] = 3 - i;
            v[kKaveloPairs + 4 + i] = 3 - i;
        }
        return v;
    }

    void addRoundTripRows() override {
        QTest::newRow("factory") << kKaveloFactory << KaveloBlock();
        // Byte 7 joins four audio settings: 1 in bit 0, 3 << 2 for Ch 7-8, 2 << 4 for SDI 3 and 1
        // << 6 for 2 of 8, which make 0x6D. Byte 8 is the offset: 256 - 16 is 0xF0.
        QTest::newRow("every setting") << Every()
                                       << KaveloBlock({{0, 0xEF},
                                                       {1, 0x03},
                                                       {3, 0xA6},
                                                       {4, 0x3E},
                                                       {5, 0xC0},
                                                       {6, 0xC0},
                                                       {7, 0x6D},
                                                       {8, 0xF0},
                                                       {10, 0x1B},
                                                       {11, 0x1B}});
        // Both LUT ranges are 1 at factory, so SMPTE has to clear a bit in byte 1 and another in
        // byte 4.
        QTest::newRow("LUT ranges SMPTE")
            << With(With(kKaveloFactory, kKaveloLutIn, 0), kKaveloLutIn + 1, 0)
            << KaveloBlock({{1, 0x00}, {4, 0x00}});
        QTest::newRow("offset 112")
            << With(kKaveloFactory, kKaveloDelay, 112) << KaveloBlock({{8, 0x70}});
    }

    void addWideValueRows() override {
        // The input colour has three bits, so 7 fits whole: 7 << 2 is 0x1C.
        QTest::newRow("input colour 7 kept")
            << With(kKaveloFactory, 2, 7) << KaveloBlock({{0, 0x1C}});
        // The HDMI range has a single bit, bit 7 of byte 3, so only the lowest bit of 3 goes out.
        QTest::newRow("HDMI range 3 carries 1")
            << With(kKaveloFactory, 9, 3) << KaveloBlock({{3, 0x80}});
        QTest::newRow("pair 255 carries 3")
            << With(kKaveloFactory, kKaveloPairs + 4, 255) << KaveloBlock({{11, 0xE7}});
    }

    // Bits no setting holds are ignored.
    void addReadRows() override {
        // Some set bits here do belong to settings and hold factory values: bit 1 of byte 1 and
        // bit 5 of byte 4 are the LUT ranges, and bit 7 of byte 7 is the channel setting, 2. Byte
        // 5 leaves its low four bits clear, since the address 8 fields live there.
        QTest::newRow("unused bits") << kKaveloFactory
                                     << KaveloBlock({{1, 0xFE},
                                                     {2, 0xFF},
                                                     {3, 0x48},
                                                     {4, 0xE0},
                                                     {5, 0x30},
                                                     {6, 0x3F},
                                                     {7, 0x82},
                                                     {9, 0xFF},
                                                     {12, 0xFF},
                                                     {31, 0xFF}});
        // 0xC8 is 200, and as a signed byte 200 - 256 is -56.
        QTest::newRow("offset C8 reads -56")
            << With(kKaveloFactory, kKaveloDelay, -56) << KaveloBlock({{8, 0xC8}});
    }

    void addSaveRows() override { QTest::newRow("every key") << Every(); }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kKaveloFactory << KaveloBlock();
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("offset 200 refused: -16 kept")
            << QVariantMap{{"_outputAudioDelay", 200}} << With(kKaveloFactory, kKaveloDelay, -16)
            << KaveloBlock({{8, 0xF0}});
        // 260 & 3 is 0, so a value merely cut to two bits would give 0xE4, not 0xE7.
        QTest::newRow("pair 260 refused: 3 kept")
            << QVariantMap{{"_audIn1ChPair", 260}} << With(kKaveloFactory, kKaveloPairs + 4, 3)
            << KaveloBlock({{11, 0xE7}});
        // The factory value is 1, so this shows that a stored 0 counts as a value and not as a
        // missing key.
        QTest::newRow("LUT output range 0")
            << QVariantMap{{"_lutOutputColorRange", 0}} << With(kKaveloFactory, kKaveloLutIn + 1, 0)
            << KaveloBlock({{4, 0x00}});
    }

    void addSaveLoadRows() override { QTest::newRow("every setting") << Every() << kKaveloFactory; }

    Values outsideBlockSettings() const override { return Every(); }
    Values loadStart() const override { return Every(); }

    FailedRead failedRead() const override {
        // The first block matches the settings beside it: 0x60 is 3 in bits 5-6, and 0x10 is an
        // offset of 16. The second block differs in both bytes.
        return {KaveloBlock({{0, 0x60}, {8, 0x10}}),
                With(With(kKaveloFactory, 1, 3), kKaveloDelay, 16), KaveloBlock({{0, 0xEF}}),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // Every setter writes, the offset too (its settling timer writes it again); each write
    // goes into the registers first.
    SetterCase<Kavelo> setterCase() const override {
        // The steps run on one model, so each block keeps the bytes of the steps before it. The
        // last list names the command that writes the registers.
        return {
            KaveloBlock(),
            {{[](Kavelo& m) { m.SetInputColor(CKavelo::kInputVideoColor444YCbCr); },
              KaveloBlock({{0, 0x0C}})},
             {[](Kavelo& m) { m.SetOutputAudioDelay(200); }, KaveloBlock({{0, 0x0C}, {8, 0xC8}})},
             {[](Kavelo& m) { m.SetLutOutputColorRange(CKavelo::kLutColorRangeSMPTE); },
              KaveloBlock({{0, 0x0C}, {4, 0x00}, {8, 0xC8}})},
             {[](Kavelo& m) { m.Set3DLutBankSelect(CKavelo::kLutBankB); },
              KaveloBlock({{0, 0x0C}, {4, 0x00}, {5, 0x40}, {8, 0xC8}})}},
            {kWriteDeviceDataImmediateCmd}};
    }

private slots:
    // A block write puts the same 32 bytes into the FPGA's registers 3 to 34 first.
    void registersTakeTheBlock() {
        ModelSimRig<Kavelo> rig(kModuleKavelo, KaveloBlock());
        QCOMPARE(rig.connect(), 0);
        // Connecting sends requests too; clearing them leaves only those of the one setter below.
        rig.sim.clearRecord();
        rig.model()->SetEnable1DLut(CKavelo::kLutOn);
        const QString block = KaveloBlock({{6, 0x80}});
        // Reads 32 registers from number 3 on, the range that mirrors the block.
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, 3, 32)), block);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), block);
        QList<int> codes;
        // The first byte of a request is its command code. It is made unsigned so that codes from
        // 0x80 up don't turn negative and miss the comparison.
        for (const QByteArray& request : rig.sim.requests())
            codes << static_cast<unsigned char>(request.at(0));
        const int registers = codes.indexOf(kWriteDeviceDataImmediateCmd);
        // indexOf gives -1 when nothing is found; without this check, a missing register write
        // would still pass the order test below.
        QVERIFY(registers >= 0);
        QVERIFY(codes.indexOf(kWriteConfigDataCmd) > registers);
    }

    // The two fields of address 8 go back as the module gave them, are no preset's, and are 0
    // after the factory reset and after a preset load.
    void address8FieldsAsRead() {
        ModelSimRig<Kavelo> rig(kModuleKavelo, KaveloBlock({{5, 0x8E}}));
        QCOMPARE(rig.connect(), 0);
        Kavelo* m = rig.model();
        // 0x8E splits into 2 in bits 0-1, 3 in bits 2-3 and the 3D LUT enable in bit 7.
        QCOMPARE(m->Value(kKaveloAddr8), 2);
        QCOMPARE(m->Value(kKaveloAddr8 + 1), 3);
        QCOMPARE(int(m->GetEnable3DLut()), 1);
        m->SetInputVideoFormat(CKavelo::kInputVideoFormatProgressive);
        // The setter changes byte 0 only; byte 5 goes back with both fields as they were read.
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), KaveloBlock({{0, 0x01}, {5, 0x8E}}));

        PresetFile file;
        m->Save(*file.open("KAVELO"));
        QVERIFY(!file.open("KAVELO")->childKeys().contains("_addr8Bits01"));
        // The 32 keys leave out both address 8 fields, so a load has nothing to restore them from.
        QCOMPARE(file.open("KAVELO")->childKeys().size(), 32);
        m->Load(*file.open("KAVELO"));
        // GetConfigByte takes the register address, so 8 is block byte 5. The 3D LUT enable comes
        // back from the preset as 0x80, and the two fields are cleared.
        QCOMPARE(m->GetConfigByte(8), static_cast<unsigned char>(0x80));
        m->ClearToFactoryDefaults();
        // The factory reset also turns the 3D LUT off, so nothing is left of the byte.
        QCOMPARE(m->GetConfigByte(8), static_cast<unsigned char>(0x00));
    }
};

// An application object is created here because Qt timers need its event dispatcher in the main
// thread, and the offset setter uses a timer.
QTEST_MAIN(TestKavelo)

#include "test_kavelo.moc"
