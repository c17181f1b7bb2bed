// TYV-SDI model: settings to configuration addresses and back, the two write paths with their
// register 23 follow-up, the rotation rules, the live status bytes and presets.
#include "cmd_engine.h"
#include "model_check.h"
#include "module_ids.h"
#include "tyv_sdi.h"

#include <QtTest>

namespace {

// Addresses 3 to 45 with the factory settings and a zero stored timing.
QString FactoryBlock() {
    return "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CTyvSdi& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

} // namespace

class TestTyvSdi : public QObject {
    Q_OBJECT

private slots:
    void factoryPacking();
    void outputControlByte_data();
    void outputControlByte();
    void unheldAddressesGoOutZero();
    void streamInReadsLiveBytes();
    void hdmiInForce_data();
    void hdmiInForce();
    void presetKeys();
    void presetLoads_data();
    void presetLoads();
    void audioControlKeptUntilWritten();
};

// A new model: region control 0x57, output 1080i 29.97, studio black matte.
void TestTyvSdi::factoryPacking() {
    OfflineRig rig;
    CTyvSdi m(*rig.engine, 0, 0);
    QCOMPARE(Addresses(m, 3, 24),
             QString("D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00"));
    m.SetSaveRoi(true, false);
    QCOMPARE(int(m.GetConfigByte(15)), 0x77);
    QCOMPARE(int(m.GetSdiOutStandard()), int(CTyvSdi::kSdi1080i));
    QCOMPARE(int(m.GetSdiOutFrameRate()), int(CTyvSdi::kRate2997));
}

// The output control byte is standard * 16 + rate.
void TestTyvSdi::outputControlByte_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("byte");
    QTest::newRow("1920x1080p59.94") << int(CTyvSdi::kSdi1080p) << int(CTyvSdi::kRate5994) << 0x42;
    QTest::newRow("525i29.97") << int(CTyvSdi::kSdi525i) << int(CTyvSdi::kRate2997) << 0x24;
    QTest::newRow("720p50") << int(CTyvSdi::kSdi720p) << int(CTyvSdi::kRate50) << 0x18;
}

void TestTyvSdi::outputControlByte() {
    QFETCH(int, standard);
    QFETCH(int, rate);
    QFETCH(int, byte);
    OfflineRig rig;
    CTyvSdi m(*rig.engine, 0, 0);
    m.SetSDIOutVideoCtrl(static_cast<unsigned char>(standard * 16 + rate), false);
    QCOMPARE(int(m.GetConfigByte(16)), byte);
    QCOMPARE(int(m.GetSdiOutStandard()), standard);
    QCOMPARE(int(m.GetSdiOutFrameRate()), rate);
}

// Addresses 40, 44 and 45, bit 4 of 23, bit 2 of 25 and bits 5-0 of 39 go out 0 whatever the
// converter's block held there; the audio control byte keeps address 39 as read.
void TestTyvSdi::unheldAddressesGoOutZero() {
    ModelSimRig<CTyvSdi> rig(kModuleTyvSdi, QString(86, 'F'));
    QCOMPARE(rig.connect(), 0);
    CTyvSdi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(Addresses(*m, 39, 45), QString("C0 00 C0 FF 7F 00 00"));
    QCOMPARE(int(m->GetConfigByte(23)), 0xEF);
    QCOMPARE(int(m->GetConfigByte(25)), 0xFB);
    QCOMPARE(int(m->GetRotation()), 3);
    m->FlushConfig();
    QCOMPARE(Hex(rig.sim.configBlock(0, 0).right(7)), QString("C0 00 C0 FF 7F 00 00"));
    PresetFile file;
    m->Save(*file.open("TYV-SDI"));
    QCOMPARE(file.open("TYV-SDI")->value("_audioControl").toInt(), 0xFF);
}

// The block read brings 27 live bytes from register 48; the input codes come from 69.
void TestTyvSdi::streamInReadsLiveBytes() {
    ModelSimRig<CTyvSdi> rig(kModuleTyvSdi, FactoryBlock());
    QByteArray live(27, 0);
    live[0] = char(0xC0);
    live[61 - 48] = char(0x80);
    live[69 - 48] = char(0x56);
    live[74 - 48] = char(0x2D);
    rig.sim.setRegisters(1, 0, 48, live);
    QCOMPARE(rig.connect(), 0);
    CTyvSdi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetLiveByte(48)), 0xC0);
    QCOMPARE(int(m->GetLiveByte(75)), 0);
    QVERIFY(m->IsProcLimitExceeded());
    QVERIFY(!m->GetClockTooHigh());
    QCOMPARE(m->GetSdiInputFormat(), 5);
    QCOMPARE(m->GetSdiInputFps(), 6);
}

// Register 74 gives the HDMI output in force as the request enumerations' values.
void TestTyvSdi::hdmiInForce_data() {
    QTest::addColumn<int>("reg74");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("link");
    QTest::newRow("422 8-bit Full DVI") << 0x00 << 1 << 1 << 2 << 2;
    QTest::newRow("444 RGB 10-bit SMPTE HDMI") << 0x2D << 2 << 2 << 1 << 1;
    QTest::newRow("format 3 is 444 YCbCr") << 0x03 << 3 << 1 << 2 << 2;
}

void TestTyvSdi::hdmiInForce() {
    QFETCH(int, reg74);
    QFETCH(int, format);
    QFETCH(int, depth);
    QFETCH(int, range);
    QFETCH(int, link);
    ModelSimRig<CTyvSdi> rig(kModuleTyvSdi, FactoryBlock());
    rig.sim.setRegisters(1, 0, 74, QByteArray(1, char(reg74)));
    QCOMPARE(rig.connect(), 0);
    CTyvSdi* m = rig.model();
    QVERIFY(m);
    m->SetHdmiFormat(CTyvSdi::kFormat444Rgb, false);
    QCOMPARE(m->GetHdmiOutFormat(), format);
    QCOMPARE(m->GetHdmiOutBitDepth(), depth);
    QCOMPARE(m->GetHdmiOutColorRange(), range);
    QCOMPARE(m->GetHdmiOutHdmiDvi(), link);
}

// Save writes 55 keys, "_hdmiFormat" with its TAB; a preset read back gives the same block;
// an empty group gives the factory block but for the stored timing and the save flag.
void TestTyvSdi::presetKeys() {
    ModelSimRig<CTyvSdi> rig(kModuleTyvSdi, FactoryBlock());
    rig.sim.setRegisters(1, 0, 48, QByteArray::fromHex("C0078098802938446520D0DD06"));
    QCOMPARE(rig.connect(), 0);
    CTyvSdi* m = rig.model();
    QVERIFY(m);
    m->StoreCurrentFormat(false);
    m->SetSaveRoi(true, false);
    m->SetHdmiFormat(CTyvSdi::kFormat444Yuv, false);
    m->SetHdmiAudioChannelRange(CTyvSdi::kRangeAll, false);
    m->SetMuteEmbedded(true, false);
    m->SetVerticalDelay(0xABC, false);
    m->SetRotation(2, false);
    PresetFile file;
    m->Save(*file.open("TYV-SDI"));
    const QStringList keys = file.open("TYV-SDI")->childKeys();
    QCOMPARE(keys.size(), 55);
    QVERIFY(keys.contains("_hdmiFormat\t"));
    QVERIFY(!keys.contains("_hdmiFormat"));
    QVERIFY(keys.contains("_HdmiAudioChannelRange"));

    OfflineRig offline;
    CTyvSdi loaded(*offline.engine, 0, 0);
    loaded.Load(*file.open("TYV-SDI"));
    QCOMPARE(Addresses(loaded, 3, 45), Addresses(*m, 3, 45));
    QCOMPARE(loaded.GetRotation(), 2);

    PresetFile empty;
    m->Load(*empty.open("TYV-SDI"));
    CTyvSdi factory(*offline.engine, 0, 0);
    QCOMPARE(Addresses(*m, 3, 14), Addresses(factory, 3, 14));
    QCOMPARE(int(m->GetConfigByte(15)), 0x77);
    QCOMPARE(Addresses(*m, 16, 25), Addresses(factory, 16, 25));
    QCOMPARE(Addresses(*m, 26, 34), QString("C0 07 80 98 80 29 38 44 65"));
    QCOMPARE(Addresses(*m, 39, 45), QString("00 00 00 00 00 00 00"));
}

// The audio control byte is read beside the table (address 39 as read; the block sends the
// HDMI channel range there) and is the converter's as a read setting is: a preset's value not
// yet written outlives a read of the block, and once written a read gives the converter's
// byte again.
void TestTyvSdi::audioControlKeptUntilWritten() {
    ModelSimRig<CTyvSdi> rig(kModuleTyvSdi, FactoryBlock());
    QCOMPARE(rig.connect(), 0);
    CTyvSdi* m = rig.model();
    QVERIFY(m);
    const auto audioControl = [m] {
        PresetFile file;
        m->Save(*file.open("TYV-SDI"));
        return file.open("TYV-SDI")->value("_audioControl").toInt();
    };
    PresetFile preset;
    m->Save(*preset.open("TYV-SDI"));
    preset.open("TYV-SDI")->setValue("_audioControl", 0x5A);
    m->Load(*preset.open("TYV-SDI"));
    QCOMPARE(audioControl(), 0x5A);

    // The converter's byte changes; the block read keeps the value not yet written.
    QByteArray block = rig.sim.configBlock(0, 0);
    block[39 - 3] = char(0x80);
    rig.sim.setConfigBlock(0, 0, block);
    QCOMPARE(int(rig.engine->GetConfigData()), 0);
    QCOMPARE(audioControl(), 0x5A);

    QVERIFY(m->FlushConfig());
    block = rig.sim.configBlock(0, 0);
    block[39 - 3] = char(0xC0);
    rig.sim.setConfigBlock(0, 0, block);
    QCOMPARE(int(rig.engine->GetConfigData()), 0);
    QCOMPARE(audioControl(), 0xC0);
}

// Single keys loaded into a new model: what the user sees and the bytes that go out.
void TestTyvSdi::presetLoads_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("rotation");
    // A value no setting holds is refused: the setting keeps its value.
    QTest::newRow("mute delay 20 refused")
        << QVariantMap{{"_audioMuteDelay", 20}} << 25 << 0x00 << 0;
    QTest::newRow("flips and the mark are 180 degrees") << QVariantMap{{"_rotation", 0},
                                                                       {"_verticalFlip", 1},
                                                                       {"_horizontalFlip", 1},
                                                                       {"_swStateSelect2", 2}}
                                                        << 23 << 0x03 << 2;
    QTest::newRow("rotation code 2 is 90 degrees")
        << QVariantMap{{"_rotation", 2}} << 23 << 0x08 << 1;
    QTest::newRow("format without the TAB is not read")
        << QVariantMap{{"_hdmiFormat", 3}} << 42 << 0x00 << 0;
    QTest::newRow("format with the TAB") << QVariantMap{{"_hdmiFormat\t", 3}} << 42 << 0x0C << 0;
    QTest::newRow("save flag as text")
        << QVariantMap{{"_saveRoi", QString("true")}} << 15 << 0x77 << 0;
}

void TestTyvSdi::presetLoads() {
    QFETCH(QVariantMap, stored);
    QFETCH(int, address);
    QFETCH(int, byte);
    QFETCH(int, rotation);
    OfflineRig rig;
    CTyvSdi m(*rig.engine, 0, 0);
    PresetFile file;
    {
        const std::unique_ptr<QSettings> settings = file.open("TYV-SDI");
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings->setValue(it.key(), it.value());
    }
    m.Load(*file.open("TYV-SDI"));
    QCOMPARE(int(m.GetConfigByte(static_cast<unsigned short>(address))), byte);
    QCOMPARE(m.GetRotation(), rotation);
    if (stored.contains("_audioMuteDelay"))
        QCOMPARE(int(m.GetAudioMuteDelay()), 0); // refused: as it was
    if (rotation == 2) {
        QVERIFY(!m.GetHorizontalFlip());
        QVERIFY(!m.GetVerticalFlip());
    }
}

QTEST_APPLESS_MAIN(TestTyvSdi)

#include "test_tyv_sdi.moc"
