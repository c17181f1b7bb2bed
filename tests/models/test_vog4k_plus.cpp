// VOG-4K-P model: the fields it places differently from the VOG-4K (the 4:2:0 output over two
// runs, the HDMI 1.4/2.0 choice, audio follows video), the value it reads and never sends, the
// bit it carries, the factory block, and presets with their format version.
#include "model_check.h"
#include "model_rig.h"
#include "module_ids.h"
#include "vog4k_line_settings.h"
#include "vog4k_plus.h"
#include "vog4k_plus_setup.h"

#include <QtTest>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using M = CVog4kPlus;

// The factory block, configuration addresses 3 to 44: EOTF PQ, the DCI-P3 D65 gamut and the
// factory luminance values.
const QByteArray kFactoryBlock =
    QByteArray(14, '\0') + QByteArray::fromHex("0200") + Vog4kLineFactoryTail();

// The factory block with the given configuration addresses holding the given bytes, as hex.
QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return Vog4kLineBlock(kFactoryBlock, addressBytes);
}

} // namespace

class TestVog4kPlus : public QObject {
    Q_OBJECT

private slots:
    void factoryBlock() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        QCOMPARE(model.GetEotfStatus(), M::kEotfPQ);
        QCOMPARE(Hex(Packed(model)), Block({}));
        QVERIFY(model.GetLoadCustomGamuts());
        QVERIFY(!model.GetFreshlyUpdated());
    }

    // What each differing setting sends, and reading it back.
    void blockWrites_data() {
        QTest::addColumn<std::function<void(M&)>>("set");
        QTest::addColumn<QString>("block");
        QTest::newRow("420 YCbCr: address 6 bits 3-2 clear, address 7 bit 1")
            << std::function<void(M&)>(
                   [](M& m) { m.SetOutputVideoFormat(M::kOutputFormat420YCbCr); })
            << Block({{7, 0x02}});
        QTest::newRow("444 YCbCr") << std::function<void(M&)>([](M& m) {
            m.SetOutputVideoFormat(M::kOutputFormat444YCbCr);
        }) << Block({{6, 0x0C}});
        QTest::newRow("HDMI 2.0: bit 6 of address 7")
            << std::function<void(M&)>([](M& m) { m.SetOutputUHDFrameSpec(M::kUHDHdmi20); })
            << Block({{7, 0x40}});
        QTest::newRow("HDMI 1.4: bit 5")
            << std::function<void(M&)>([](M& m) { m.SetOutputUHDFrameSpec(M::kUHDHdmi14); })
            << Block({{7, 0x20}});
        QTest::newRow("audio follows video: bit 1 of address 10")
            << std::function<void(M&)>([](M& m) { m.SetInputAudioFollowVideo(true); })
            << Block({{10, 0x02}});
        QTest::newRow("12-bit output, input") << std::function<void(M&)>([](M& m) {
            m.SetOutputBitDepth(M::kOutputBitDepth12);
            m.SetInputBitDepth(M::kInputBitDepth12);
        }) << Block({{3, 0x60}, {6, 0x30}});
        QTest::newRow("HDR on, BT.709 colorimetry, HLG") << std::function<void(M&)>([](M& m) {
            m.SetHdrMode(true);
            m.SetColorimetryMode(M::kColorimetryRec709);
            m.SetEotfStatus(M::kEotfHLG);
        }) << Block({{7, 0x80}, {16, 0x06}, {17, 0x03}});
    }
    void blockWrites() {
        QFETCH(std::function<void(M&)>, set);
        QFETCH(QString, block);
        ModelSimRig<M> rig(kModuleVog4kPlus, Block({}));
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        set(*model);
        model->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), block);
        // Read back, a model of that block sends it unchanged.
        ModelSimRig<M> again(kModuleVog4kPlus, block);
        QCOMPARE(again.connect(), 0);
        QVERIFY(again.model());
        QCOMPARE(Hex(Packed(*again.model())), block);
    }

    // A 4:2:0 block reads back as format 4 with the 6G-disabled value 1, which is saved but
    // never sent; bit 4 of address 7 goes back as read until the factory reset.
    void readValues() {
        ModelSimRig<M> rig(kModuleVog4kPlus, Block({{7, 0x12}}));
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        QCOMPARE(model->GetOutputVideoFormat(), M::kOutputFormat420YCbCr);
        PresetFile file;
        model->Save(*file.open("VOG-4K-P"));
        QCOMPARE(file.open("VOG-4K-P")->value("_output6GDisabled").toInt(), 1);
        model->SetOutputVideoFormat(M::kOutputFormatAuto);
        // The 6G-disabled value does not hold bit 1 up; the module's bit 4 stays.
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block({{7, 0x10}}));
        model->ClearToFactoryDefaults();
        model->FlushConfig();
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Block({}));
        // The factory reset keeps the 6G-disabled value.
        model->Save(*file.open("VOG-4K-P"));
        QCOMPARE(file.open("VOG-4K-P")->value("_output6GDisabled").toInt(), 1);
    }

    // Saved: "VERSION" 2, HDR as a number; loaded back whole into a fresh model.
    void saveAndLoad() {
        OfflineRig rig;
        M saved(*rig.engine, 0, 0);
        saved.SetOutputVideoFormat(M::kOutputFormat420YCbCr);
        saved.SetOutputUHDFrameSpec(M::kUHDHdmi20);
        saved.SetInputAudioFollowVideo(true);
        saved.SetInputLinkMode(M::kLinkModeBDSLink2);
        saved.SetOutputRGBRange(M::kOutputRangeFull);
        saved.SetOutputAudioDelay(-13);
        saved.SetHdrMode(true);
        PresetFile file;
        saved.Save(*file.open("VOG-4K-P"));
        const auto settings = file.open("VOG-4K-P");
        QCOMPARE(settings->value("VERSION").toInt(), 2);
        QCOMPARE(settings->value("_HdrEnabled").toString(), QString("1"));
        QVERIFY(!settings->contains("_outputVideoDitherMode"));
        M loaded(*rig.engine, 0, 0);
        loaded.Load(*file.open("VOG-4K-P"));
        QCOMPARE(Hex(Packed(loaded)), Hex(Packed(saved)));
        QVERIFY(loaded.GetInputAudioFollowVideo());
        QCOMPARE(loaded.GetOutputUHDFrameSpec(), M::kUHDHdmi20);
    }

    // "_HdrEnabled" by preset version: a number from version 2 on, a first letter before.
    void hdrByVersion_data() {
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QVariant>("hdr");
        QTest::addColumn<bool>("on");
        QTest::newRow("v2, 1") << QVariant(2) << QVariant(1) << true;
        QTest::newRow("v2, 0") << QVariant(2) << QVariant(0) << false;
        QTest::newRow("v2, text") << QVariant(2) << QVariant("true") << false;
        QTest::newRow("no version, true") << QVariant() << QVariant("true") << true;
        QTest::newRow("no version, True") << QVariant() << QVariant("True") << true;
        QTest::newRow("no version, false") << QVariant() << QVariant("false") << false;
        QTest::newRow("no version, 1") << QVariant() << QVariant("1") << false;
        QTest::newRow("no version, empty") << QVariant() << QVariant("") << false;
        QTest::newRow("v1, true") << QVariant(1) << QVariant("true") << true;
    }
    void hdrByVersion() {
        QFETCH(QVariant, version);
        QFETCH(QVariant, hdr);
        QFETCH(bool, on);
        OfflineRig rig;
        PresetFile file;
        {
            const auto settings = file.open("VOG-4K-P");
            if (version.isValid())
                settings->setValue("VERSION", version);
            settings->setValue("_HdrEnabled", hdr);
        }
        M model(*rig.engine, 0, 0);
        model.Load(*file.open("VOG-4K-P"));
        QCOMPARE(model.GetHdrMode(), on);
    }

    void emptyGroupIsFactory() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        model.SetOutputBitDepth(M::kOutputBitDepth12);
        PresetFile file;
        model.Load(*file.open("VOG-4K-P"));
        QCOMPARE(Hex(Packed(model)), Block({}));
    }

    // The update's flag is the model's alone: setting it writes the block, the factory reset
    // keeps it.
    void freshlyUpdated() {
        ModelSimRig<M> rig(kModuleVog4kPlus, Block({}));
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        rig.sim.clearRecord();
        model->SetFreshlyUpdated(true);
        QVERIFY(!rig.sim.requests().isEmpty());
        model->ClearToFactoryDefaults();
        QVERIFY(model->GetFreshlyUpdated());
    }
};

QTEST_APPLESS_MAIN(TestVog4kPlus)

#include "test_vog4k_plus.moc"
