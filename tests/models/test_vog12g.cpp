// VOG-12G model: settings to block bytes and back, the bits the module owns, the switch-over
// priority the factory reset keeps, the audio offset and HDR values on the direct path, the
// custom gamut texts, presets, and the block on the wire.
#include "cmd_engine.h"
#include "protocol_codes.h"
#include "vog12g_settings.h"
#include "vog4k_line_checks.h"

#include <QtTest>

namespace {

// Every setting at a value of its own (the switch-over priority left at 0, which the factory
// reset keeps), HDR on.
const Values kVog12GMixed = {3, 2,   3, 2, 5, 0,    3,  4,     2, 2, 2, 2, 2,
                             3, -13, 7, 1, 2, 4000, 50, 65535, 0, 2, 5, 7};

// The input mapping: field 6, address 6.
const Vog4kLineFacts kLine{kVog12GFactory, Vog12GBlock, 6, 6};

} // namespace

class TestVog12G : public ModelTest<CVog12G> {
    Q_OBJECT

public:
    TestVog12G()
        : ModelTest(kVog12G) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kVog12GFactory << Vog12GBlock({});
        QTest::newRow("input PsF, 444 YCbCr, 10 Bit")
            << With(With(With(kVog12GFactory, 0, 3), 2, 3), 1, 2) << Vog12GBlock({{4, 0x4F}});
        QTest::newRow("source optical, link B-DS Link 2")
            << With(With(kVog12GFactory, 11, 2), 4, 5) << Vog12GBlock({{5, 0x52}});
        QTest::newRow("input range full, mapping 3")
            << With(With(kVog12GFactory, 3, 2), 6, 3) << Vog12GBlock({{6, 0x0B}});
        QTest::newRow("output full, 10 Bit, 420 YCbCr")
            << With(With(With(kVog12GFactory, 9, 2), 8, 2), 7, 4) << Vog12GBlock({{7, 0xA4}});
        QTest::newRow("UHD 3, crop on, DVI")
            << With(With(With(kVog12GFactory, 13, 3), 12, 2), 10, 2) << Vog12GBlock({{8, 0x3A}});
        QTest::newRow("8 channels, analog 15+16, Ch 9-16")
            << With(With(With(kVog12GFactory, 17, 2), 15, 7), 16, 1) << Vog12GBlock({{10, 0x8F}});
        QTest::newRow("offset -3") << With(kVog12GFactory, 14, -3) << Vog12GBlock({{11, 0xFD}});
        QTest::newRow("offset 112") << With(kVog12GFactory, 14, 112) << Vog12GBlock({{11, 0x70}});
        QTest::newRow("HDR on, BT.2020 CL, EOTF 7")
            << With(With(With(kVog12GFactory, 22, 2), 23, 5), 24, 7)
            << Vog12GBlock({{16, 0x8A}, {17, 0x07}});
        AddVog4kLineLuminanceRow(kLine);
    }

    void addWideValueRows() override {
        QTest::newRow("output colour 9 carries 1")
            << With(kVog12GFactory, 7, 9) << Vog12GBlock({{7, 0x01}});
        QTest::newRow("colorimetry 9 carries 1")
            << With(kVog12GFactory, 23, 9) << Vog12GBlock({{16, 0x42}});
    }

    void addReadRows() override {
        QTest::newRow("every bit set")
            << Values{3, 3,  7, 3, 7, 3,     3,     7,     3,     3, 3, 3, 3,
                      3, -1, 7, 1, 3, 65535, 65535, 65535, 65535, 3, 7, 7}
            << Hex(QByteArray(42, char(0xFF)));
        QTest::newRow("bits no setting holds") << kVog12GFactory
                                               << Vog12GBlock({{3, 0xFF},
                                                               {4, 0x80},
                                                               {5, 0x80},
                                                               {6, 0xF0},
                                                               {7, 0x08},
                                                               {8, 0xC0},
                                                               {9, 0xFF},
                                                               {10, 0x30},
                                                               {12, 0xFF},
                                                               {15, 0xFF},
                                                               {16, 0x71},
                                                               {17, 0xFA},
                                                               {18, 0xFF},
                                                               {43, 0xFF},
                                                               {44, 0xFF}});
    }

    void addSaveRows() override { QTest::newRow("every key") << kVog12GMixed; }

    void addLoadRows() override {
        AddVog4kLineLoadRows(kLine);
        QTest::newRow("HDR on") << QVariantMap{{"_HdrEnabled", 2}} << With(kVog12GFactory, 22, 2)
                                << Vog12GBlock({{16, 0x80}});
        QTest::newRow("switch-over SDI") << QVariantMap{{"_switchOverMode", 1}}
                                         << With(kVog12GFactory, 5, 1) << Vog12GBlock({{5, 0x04}});
    }

    void addSaveLoadRows() override {
        QTest::newRow("every setting") << kVog12GMixed << kVog12GFactory;
        QTest::newRow("over another model") << kVog12GFactory << kVog12GMixed;
    }

    Values outsideBlockSettings() const override { return kVog12GMixed; }
    Values loadStart() const override { return kVog12GMixed; }

    FailedRead failedRead() const override { return Vog4kLineFailedRead(kLine); }

    // HDR on is address 16 bit 7; the PsF output and the flags are not in the block, yet
    // setting them writes it.
    SetterCase<CVog12G> setterCase() const override {
        return Vog4kLineSetterCase<CVog12G>(kLine,
                                            [](CVog12G& m) { m.SetHdrMode(CVog12G::kHdrOn); }, 16,
                                            {[](CVog12G& m) { m.SetOutCtrlPsF(CVog12G::kPsFOn); }});
    }

private slots:
    // The switch-over priority: packed at address 5 bits 3-2, kept by the factory reset and by
    // a preset without its key.
    void switchOverKeptByFactory() {
        OfflineRig rig;
        CVog12G model(*rig.engine, 0, 0);
        model.SetSwitchOverMode(CVog12G::kSwitchOverOptical);
        QCOMPARE(Hex(Packed(model)), Vog12GBlock({{5, 0x08}}));
        model.ClearToFactoryDefaults();
        QCOMPARE(model.GetSwitchOverMode(), CVog12G::kSwitchOverOptical);
        PresetFile file;
        model.Load(*file.open("VOG-12G"));
        QCOMPARE(model.GetSwitchOverMode(), CVog12G::kSwitchOverOptical);
    }

    // The offset keeps its low 8 bits as a signed value; -3 is saved as -3.
    void offsetKeepsItsByte() {
        VerifyOffsetKeepsItsByte<CVog12G>(300, 44);
        OfflineRig rig;
        CVog12G model(*rig.engine, 0, 0);
        model.SetOutputAudioDelay(-3);
        PresetFile file;
        model.Save(*file.open("VOG-12G"));
        QCOMPARE(file.open("VOG-12G")->value("_outputAudioDelay").toInt(), -3);
    }

    // Address 8 bit 6 and address 16 bit 5 belong to the module: each goes back where it was
    // read, the factory reset keeps them, and address 16 bit 4 stays 0.
    void moduleBitsGoBackWhereRead() {
        const QString read = Vog12GBlock({{8, 0x40}, {16, 0x60}});
        VerifyModuleBits<CVog12G>(
            kModuleVog12G, read, [](CVog12G& m) { m.SetOutputVideoMode(CVog12G::kOutputModeDVI); },
            Vog12GBlock({{8, 0x42}, {16, 0x60}}), read);
    }

    // The offset and MaxFALL go out at once by the direct path: the whole block into FPGA
    // registers 3 to 44 in one exchange, the configuration block untouched.
    void directPathWritesTheRegisters() {
        ModelSimRig<CVog12G> rig(kModuleVog12G, Vog12GBlock({}));
        QCOMPARE(rig.connect(), 0);
        CVog12G* model = rig.model();
        QVERIFY(model);
        rig.sim.clearRecord();
        model->SetEotfStatus(CVog12G::kEotfHLG);
        model->setDigitalPrimariesX0(100);
        QVERIFY(rig.sim.requests().isEmpty());
        model->SetOutputAudioDelay(16);
        model->setMaxFall(10);
        int direct = 0;
        for (const QByteArray& request : rig.sim.requests()) {
            QCOMPARE(int(static_cast<unsigned char>(request.at(0))),
                     int(kWriteDeviceDataImmediateCmd));
            ++direct;
        }
        QCOMPARE(direct, 2);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Vog12GBlock({}));
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, 3, 42)),
                 Vog12GBlock({{11, 0x10}, {17, 0x03}, {19, 0x64}, {20, 0}, {41, 10}, {42, 0}}));
    }

    // The FPGA-alive gate through this model, step by step against the simulated converter: a
    // new model writes without probing; lifting the check probes at once; while the FPGA
    // answers 0xFF no write goes out on either path (and the setter's write counts as failed);
    // any other answer makes it alive; a failed probe does not; every change of the
    // suspension clears alive.
    void fpgaGate() {
        ModelSimRig<CVog12G> rig(kModuleVog12G, Vog12GBlock({}));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0xFF)));
        QCOMPARE(rig.connect(), 0);
        CVog12G* model = rig.model();
        QVERIFY(model);
        const auto count = [&rig](int code) {
            int n = 0;
            for (const QByteArray& request : rig.sim.requests())
                n += quint8(request.at(0)) == code;
            return n;
        };
        QVERIFY(model->getSuspendFpgaCheck() && !model->getFpgaAlive());
        rig.sim.clearRecord();
        model->SetInputMapping(CVog12G::InputMapping(2));
        QCOMPARE(count(kWriteConfigDataCmd), 1);
        QCOMPARE(count(kReadDeviceDataImmediateCmd), 0);

        rig.sim.clearRecord();
        model->ReleaseFpgaCheck();
        QCOMPARE(count(kReadDeviceDataImmediateCmd), 1);
        QVERIFY(!model->getSuspendFpgaCheck() && !model->getFpgaAlive());
        const unsigned int failed = rig.engine->FailedBlockWrites();
        model->SetInputMapping(CVog12G::InputMapping(1));
        model->SetOutputAudioDelay(5);
        QCOMPARE(rig.engine->FailedBlockWrites(), failed + 2);
        QCOMPARE(count(kWriteConfigDataCmd), 0);
        QCOMPARE(count(kWriteDeviceDataImmediateCmd), 0);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Vog12GBlock({{6, 0x02}}));

        // A probe that fails is no answer: still not alive, probed again at the next read.
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x05));
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QVERIFY(!model->getFpgaAlive());
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, QByteArray(1, char(0x9E)));
        rig.sim.clearRecord();
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(count(kReadDeviceDataImmediateCmd), 1);
        QVERIFY(model->getFpgaAlive());
        // The audio delay the gate kept from the converter is still the user's: it goes out
        // with the next write.
        model->SetInputMapping(CVog12G::InputMapping(3));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Vog12GBlock({{6, 0x03}, {11, 0x05}}));
        rig.sim.clearRecord();
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(count(kReadDeviceDataImmediateCmd), 0);

        model->setSuspendFpgaCheck(true);
        QVERIFY(model->getSuspendFpgaCheck() && !model->getFpgaAlive());
        model->setSuspendFpgaCheck(false);
        QVERIFY(!model->getSuspendFpgaCheck() && !model->getFpgaAlive());
    }

    // The custom gamut texts: x0, x1, x2, y0, y1, y2, wx, wy, named exactly, back to the
    // factory gamut on reset, which leaves the flags.
    void customGamutTexts() {
        {
            OfflineRig rig;
            QVERIFY(CVog12G(*rig.engine, 0, 0).GetLoadCustomGamuts());
        }
        VerifyCustomGamutTexts<CVog12G>([](CVog12G& m) { m.SetFreshlyUpdated(true); },
                                        [](const CVog12G& m) { QVERIFY(m.GetFreshlyUpdated()); });
    }
};

QTEST_APPLESS_MAIN(TestVog12G)

#include "test_vog12g.moc"
