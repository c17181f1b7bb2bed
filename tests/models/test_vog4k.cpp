// VOG-4K model: settings to block bytes and back, the HDR metadata and its limits, the bit the
// module owns, the custom gamut texts, presets, and the block on the wire.
#include "protocol_codes.h"
#include "vog4k_line_checks.h"
#include "vog4k_settings.h"

#include <QtTest>

#include <functional>

namespace {

using Setter = std::function<void(CVog4k&)>;
using Getter = std::function<int(const CVog4k&)>;

// Every setting at a value of its own, HDR on.
const Values kVog4kMixed = {3, 2,   3, 1, 5, 2,    3,  2,     2, 2, 7, 2, 1,
                            1, -13, 1, 3, 2, 4000, 50, 65535, 0, 1, 5, 7};

// The input mapping: field 5, address 5.
const Vog4kLineFacts kLine{kVog4kFactory, Vog4kBlock, 5, 5};

} // namespace

Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

class TestVog4k : public ModelTest<CVog4k> {
    Q_OBJECT

public:
    TestVog4k()
        : ModelTest(kVog4k) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kVog4kFactory << Vog4kBlock({});
        QTest::newRow("input PsF, 444 YCbCr, 10 Bit, Full")
            << With(With(With(With(kVog4kFactory, 0, 3), 2, 3), 1, 2), 3, 1)
            << Vog4kBlock({{3, 0xCF}});
        QTest::newRow("source SDI 4, link B-DS Link 2")
            << With(With(kVog4kFactory, 10, 7), 4, 5) << Vog4kBlock({{4, 0x57}});
        QTest::newRow("link 1") << With(kVog4kFactory, 4, 1) << Vog4kBlock({{4, 0x10}});
        QTest::newRow("mapping quadrant") << With(kVog4kFactory, 5, 2) << Vog4kBlock({{5, 0x02}});
        QTest::newRow("output DVI, 444 YCbCr, 10 Bit, Full")
            << With(With(With(With(kVog4kFactory, 9, 2), 6, 3), 7, 2), 8, 2)
            << Vog4kBlock({{6, 0xAE}});
        QTest::newRow("2K on, dither, 4:2:0, HDR on")
            << With(With(With(With(kVog4kFactory, 11, 2), 12, 1), 13, 1), 22, 1)
            << Vog4kBlock({{7, 0xD8}});
        QTest::newRow("audio SDI 4 Ch 9-16, 8 channels")
            << With(With(With(kVog4kFactory, 15, 1), 16, 3), 17, 2) << Vog4kBlock({{10, 0xB1}});
        QTest::newRow("offset -13") << With(kVog4kFactory, 14, -13) << Vog4kBlock({{11, 0xF3}});
        QTest::newRow("offset 112") << With(kVog4kFactory, 14, 112) << Vog4kBlock({{11, 0x70}});
        QTest::newRow("BT.2020 CL, EOTF 7")
            << With(With(kVog4kFactory, 23, 5), 24, 7) << Vog4kBlock({{16, 0x0A}, {17, 0x07}});
        AddVog4kLineLuminanceRow(kLine);
    }

    void addWideValueRows() override {
        QTest::newRow("link 9 carries 1") << With(kVog4kFactory, 4, 9) << Vog4kBlock({{4, 0x10}});
        QTest::newRow("colorimetry 9 carries 1")
            << With(kVog4kFactory, 23, 9) << Vog4kBlock({{16, 0x02}});
        QTest::newRow("source 8 carries 0") << With(kVog4kFactory, 10, 8) << Vog4kBlock({});
    }

    void addReadRows() override {
        QTest::newRow("every bit set")
            << Values{3, 3,  7, 1, 7, 3,     3,     3,     3,     3, 7, 3, 1,
                      1, -1, 1, 3, 3, 65535, 65535, 65535, 65535, 1, 7, 7}
            << Hex(QByteArray(42, char(0xFF)));
        QTest::newRow("bits no setting holds") << kVog4kFactory
                                               << Vog4kBlock({{4, 0x88},
                                                              {5, 0xFC},
                                                              {7, 0x23},
                                                              {8, 0xFF},
                                                              {9, 0xFF},
                                                              {10, 0x0E},
                                                              {12, 0xFF},
                                                              {13, 0xFF},
                                                              {14, 0xFF},
                                                              {15, 0xFF},
                                                              {16, 0xF1},
                                                              {17, 0xF8},
                                                              {18, 0xFF},
                                                              {43, 0xFF},
                                                              {44, 0xFF}});
    }

    void addSaveRows() override { QTest::newRow("every key") << kVog4kMixed; }

    void addLoadRows() override {
        AddVog4kLineLoadRows(kLine);
        QTest::newRow("HDR as the text true")
            << QVariantMap{{"_HdrEnabled", "true"}} << With(kVog4kFactory, 22, 1)
            << Vog4kBlock({{7, 0x80}});
        QTest::newRow("HDR false")
            << QVariantMap{{"_HdrEnabled", false}} << kVog4kFactory << Vog4kBlock({});
        // A flag is on for any number but 0.
        QTest::newRow("dither 5: on") << QVariantMap{{"_outputVideoDitherMode", 5}}
                                      << With(kVog4kFactory, 12, 1) << Vog4kBlock({{7, 0x10}});
    }

    void addSaveLoadRows() override {
        QTest::newRow("every setting") << kVog4kMixed << kVog4kFactory;
        QTest::newRow("over another model") << kVog4kFactory << kVog4kMixed;
    }

    Values outsideBlockSettings() const override { return kVog4kMixed; }
    Values loadStart() const override { return kVog4kMixed; }

    FailedRead failedRead() const override { return Vog4kLineFailedRead(kLine); }

    // HDR on is address 7 bit 7; the flags are not in the block, yet setting them writes it.
    SetterCase<CVog4k> setterCase() const override {
        return Vog4kLineSetterCase<CVog4k>(kLine, [](CVog4k& m) { m.SetHdrMode(true); }, 7, {});
    }

private slots:
    // A new model asks the panel to take the module's chromaticities as its custom gamut.
    void newModelLoadsCustomGamuts() {
        OfflineRig rig;
        CVog4k model(*rig.engine, 0, 0);
        QVERIFY(model.GetLoadCustomGamuts());
        QVERIFY(!model.getCustomGamutSel());
        QVERIFY(!model.GetAllowCustomG());
    }

    // The HDR setters store the magnitude limited: chromaticities to 50000, luminance values
    // to 65535 (the magnitude first, so a large negative value is the limit, not its own
    // magnitude); the values go out low byte first.
    void hdrSetters_data() {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("bytes");
        const auto x0 = [](int v) {
            return Setter([v](CVog4k& m) { m.setDigitalPrimariesX0(v); });
        };
        const Getter getX0 = [](const CVog4k& m) { return m.getDigitalPrimariesX0(); };
        QTest::newRow("x0 -100") << x0(-100) << getX0 << 100 << Vog4kBlock({{19, 0x64}, {20, 0}});
        QTest::newRow("x0 50001") << x0(50001) << getX0 << 50000
                                  << Vog4kBlock({{19, 0x50}, {20, 0xC3}});
        QTest::newRow("x0 -60000")
            << x0(-60000) << getX0 << 50000 << Vog4kBlock({{19, 0x50}, {20, 0xC3}});
        QTest::newRow("y2 0") << Setter([](CVog4k& m) { m.setDigitalPrimariesY2(0); })
                              << Getter([](const CVog4k& m) { return m.getDigitalPrimariesY2(); })
                              << 0 << Vog4kBlock({{29, 0}, {30, 0}});
        QTest::newRow("white y 1") << Setter([](CVog4k& m) { m.setWhitePointY(1); })
                                   << Getter([](const CVog4k& m) { return m.getWhitePointY(); })
                                   << 1 << Vog4kBlock({{33, 1}, {34, 0}});
        QTest::newRow("MaxCLL 65536") << Setter([](CVog4k& m) { m.setMaxCll(65536); })
                                      << Getter([](const CVog4k& m) { return m.getMaxCll(); })
                                      << 65535 << Vog4kBlock({{39, 0xFF}, {40, 0xFF}});
        QTest::newRow("min luminance -65535")
            << Setter([](CVog4k& m) { m.setMinDispLum(-65535); })
            << Getter([](const CVog4k& m) { return m.getMinDispLum(); }) << 65535
            << Vog4kBlock({{37, 0xFF}, {38, 0xFF}});
        QTest::newRow("max luminance -70000")
            << Setter([](CVog4k& m) { m.setMaxDispLum(-70000); })
            << Getter([](const CVog4k& m) { return m.getMaxDispLum(); }) << 65535
            << Vog4kBlock({{35, 0xFF}, {36, 0xFF}});
        QTest::newRow("MaxFALL 300") << Setter([](CVog4k& m) { m.setMaxFall(300); })
                                     << Getter([](const CVog4k& m) { return m.getMaxFall(); })
                                     << 300 << Vog4kBlock({{41, 0x2C}, {42, 0x01}});
    }
    void hdrSetters() {
        QFETCH(Setter, set);
        QFETCH(Getter, get);
        QFETCH(int, stored);
        QFETCH(QString, bytes);
        OfflineRig rig;
        CVog4k model(*rig.engine, 0, 0);
        set(model);
        QCOMPARE(get(model), stored);
        QCOMPARE(Hex(Packed(model)), bytes);
    }

    // The offset keeps its low 8 bits as a signed value.
    void offsetKeepsItsByte() { VerifyOffsetKeepsItsByte<CVog4k>(200, -56); }

    // These setters only store: nothing reaches the module until the next block write.
    void storingSettersSendNothing() {
        ModelSimRig<CVog4k> rig(kModuleVog4k, Vog4kBlock({}));
        QCOMPARE(rig.connect(), 0);
        CVog4k* model = rig.model();
        QVERIFY(model);
        rig.sim.clearRecord();
        model->SetOutputAudioDelay(16);
        model->SetEotfStatus(CVog4k::kEotfPQ);
        model->setDigitalPrimariesX0(100);
        model->setMaxFall(10);
        model->setCustomGamutSel(true);
        model->savePrimaries("0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8");
        QVERIFY(rig.sim.requests().isEmpty());
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Vog4kBlock({}));
        model->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)),
                 Vog4kBlock({{11, 0x10}, {17, 0x02}, {19, 0x64}, {20, 0}, {41, 10}, {42, 0}}));
    }

    // Bit 1 of address 7 belongs to the module: sent back as read, cleared by the factory
    // reset.
    void moduleBitGoesBackAsRead() {
        VerifyModuleBits<CVog4k>(
            kModuleVog4k, Vog4kBlock({{7, 0x02}}), [](CVog4k& m) { m.SetHdrMode(true); },
            Vog4kBlock({{7, 0x82}}), Vog4kBlock({}));
    }

    // The custom gamut texts: saved in x0, x1, x2, y0, y1, y2, wx, wy order, named exactly,
    // back to the factory gamut on reset; the factory reset leaves the HDR tab's flags.
    void customGamutTexts() {
        VerifyCustomGamutTexts<CVog4k>([](CVog4k&) {},
                                       [](const CVog4k& m) { QVERIFY(m.GetLoadCustomGamuts()); });
    }

    // A preset holds the custom gamut texts, not the chromaticities: loading brings the texts
    // back and leaves the chromaticities at their factory values.
    void presetHoldsTextsNotChromaticities() {
        OfflineRig rig;
        CVog4k saved(*rig.engine, 0, 0);
        saved.savePrimaries("0.10000", "0.20000", "0.30000", "0.40000", "0.50000", "0.60000",
                            "0.70000", "0.80000");
        saved.setWhitePointX(100);
        PresetFile file;
        saved.Save(*file.open("VOG-4K"));
        QCOMPARE(file.open("VOG-4K")->value("_savedDigitalPrimariesY0").toString(),
                 QString("0.40000"));

        CVog4k loaded(*rig.engine, 0, 0);
        loaded.setWhitePointX(200);
        loaded.Load(*file.open("VOG-4K"));
        QCOMPARE(loaded.getPrimary("x1"), QString("0.20000"));
        QCOMPARE(loaded.getPrimary("wy"), QString("0.80000"));
        QCOMPARE(loaded.getWhitePointX(), 15635);
        QCOMPARE(Hex(Packed(loaded)), Vog4kBlock({}));
    }
};

QTEST_APPLESS_MAIN(TestVog4k)

#include "test_vog4k.moc"
