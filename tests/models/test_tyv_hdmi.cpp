// TYV-HDMI model: settings to configuration addresses and back, the rotation, flip and
// frame-delay rules, the selection codes, the two write paths with their register 23
// follow-up, the live status and presets.
#include "cmd_engine.h"
#include "model_check.h"
#include "module_ids.h"
#include "tyv_hdmi.h"

#include <QtTest>

namespace {

// The converter's block with the factory settings, addresses 3 to 44; the stored format and
// the module's own bytes are zero.
QString FactoryBlock() {
    return "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}

QByteArray FactoryBytes() {
    return QByteArray::fromHex(FactoryBlock().toLatin1());
}

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CTyvHdmi& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

} // namespace

class TestTyvHdmi : public QObject {
    Q_OBJECT

private slots:
    void factoryPacking();
    void addressesNotHeld();
    void bitSetters_data();
    void bitSetters();
    void readRotationCode();
    void liveStatus();
    void presetKeys();
    void presetLoad();
    void presetRotated180();
};

// Factory addresses 3 to 25 and the output standard and rate they hold.
void TestTyvHdmi::factoryPacking() {
    OfflineRig rig;
    CTyvHdmi m(*rig.engine, 0, 0);
    QCOMPARE(Addresses(m, 3, 25),
             QString("D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00"));
    QCOMPARE(int(m.GetSdiOutStandard()), int(CTyvHdmi::kSdi1080i));
    QCOMPARE(int(m.GetSdiOutFrameRate()), 4);
    unsigned char y = 0, cb = 0, cr = 0;
    m.GetBackgroundColor(y, cb, cr);
    QCOMPARE(QVector<int>({y, cb, cr}), QVector<int>({16, 128, 128}));
}

// Addresses 40, 43 and 44 go out as 0 whatever the converter's block held there; outside the
// block nothing is packed.
void TestTyvHdmi::addressesNotHeld() {
    QByteArray block = FactoryBytes();
    block[40 - 3] = char(0x5A);
    block[43 - 3] = char(0xA5);
    block[44 - 3] = char(0xFF);
    block[41 - 3] = char(0x3F); // bits 5-0 of 41 are not held either
    ModelSimRig<CTyvHdmi> rig(kModuleTyvHdmi, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvHdmi* m = rig.model();
    QVERIFY(m);
    for (int address : {2, 40, 41, 43, 44, 45})
        QCOMPARE(int(m->GetConfigByte(static_cast<unsigned short>(address))), 0);
    QVERIFY(m->FlushConfig());
    QCOMPARE(Hex(rig.sim.configBlock(0, 0).mid(40 - 3)), QString("00 00 00 00 00"));
}

// Setters that change some bits of a byte; the region enables set bit 2 with them; the
// save-region flag owns bit 5 of address 15 and the edge filter bit 0 of address 20.
void TestTyvHdmi::bitSetters_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("step"); // which setter
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("after");
    QTest::newRow("fit 4 keeps the selection") << 24 << 0x03 << 0 << 4 << 0x43;
    QTest::newRow("input region off on 53") << 15 << 0x53 << 1 << 0 << 0x56;
    QTest::newRow("output region on on 00") << 15 << 0x00 << 2 << 1 << 0x06;
    QTest::newRow("matte on on A0") << 15 << 0xA0 << 3 << 1 << 0xB4;
    QTest::newRow("save region on") << 15 << 0x57 << 4 << 1 << 0x77;
    QTest::newRow("save region off") << 15 << 0x77 << 4 << 0 << 0x57;
    QTest::newRow("genlock Ref In keeps bit 6 and the filter") << 20 << 0x41 << 5 << 2 << 0x45;
    QTest::newRow("edge filter on") << 20 << 0x40 << 6 << 1 << 0x41;
    QTest::newRow("channel map 3 keeps bits 0 and 5") << 39 << 0x21 << 7 << 3 << 0x39;
    QTest::newRow("mute delay 17 keeps its low 4 bits") << 25 << 0x00 << 8 << 17 << 0x10;
    QTest::newRow("mute on loss of input") << 25 << 0x00 << 9 << 1 << 0x08;
    QTest::newRow("EDID format 12") << 42 << 0xC0 << 10 << 12 << 0xCC;
    QTest::newRow("EDID 8 channels") << 42 << 0x0C << 11 << 1 << 0x2C;
    QTest::newRow("EDID no YCbCr") << 42 << 0x2C << 12 << 1 << 0x6C;
}

void TestTyvHdmi::bitSetters() {
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(int, after);
    QByteArray block = FactoryBytes();
    block[address - 3] = char(before);
    ModelSimRig<CTyvHdmi> rig(kModuleTyvHdmi, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvHdmi* m = rig.model();
    QVERIFY(m);
    const auto v = static_cast<unsigned char>(value);
    switch (step) {
    case 0:
        m->SetOutFitIndex(v, false);
        break;
    case 1:
        m->SetRoiInputEnable(v != 0, false);
        break;
    case 2:
        m->SetRoiOutputEnable(v != 0, false);
        break;
    case 3:
        m->SetRoiBGColorEnable(v != 0, false);
        break;
    case 4:
        m->SetSaveRoi(v != 0, false);
        break;
    case 5:
        m->SetGenLockSelect(v, false);
        break;
    case 6:
        m->SetRoiEdgeFiltering(v != 0, false);
        break;
    case 7:
        m->SetAudioChannelMap(v, false);
        break;
    case 8:
        m->SetAudioMuteDelay(v, false);
        break;
    case 9:
        m->SetAudioMuteOnBlack(v != 0, false);
        break;
    case 10:
        m->SetEDIDFormat(static_cast<CTyvHdmi::EDIDFormat>(v), false);
        break;
    case 11:
        m->SetEDIDMaxAudioChannel(static_cast<CTyvHdmi::EDIDMaxAudioChannel>(v), false);
        break;
    case 12:
        m->SetEDIDSampStr(static_cast<CTyvHdmi::EDIDSampStr>(v), false);
        break;
    }
    QCOMPARE(int(m->GetConfigByte(static_cast<unsigned short>(address))), after);
    QCOMPARE(RequestCount(rig.sim, kWriteDeviceDataImmediateCmd), 0);
}

// Address 23 bits 3-2 as read: 01 is frame delay without rotation, 11 rotation 270.
void TestTyvHdmi::readRotationCode() {
    QByteArray block = FactoryBytes();
    block[23 - 3] = char(0x04);
    ModelSimRig<CTyvHdmi> rig(kModuleTyvHdmi, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvHdmi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(m->GetRotation(), 0);
    QVERIFY(m->GetFrameDelay());
    QCOMPARE(m->GetConfigByte(23) & 0x0C, 0x04);

    block[23 - 3] = char(0x0C);
    rig.sim.setConfigBlock(0, 0, block);
    QCOMPARE(int(rig.engine->GetConfigData()), 0);
    QCOMPARE(m->GetRotation(), 3);
    QCOMPARE(m->GetConfigByte(23) & 0x0C, 0x0C);
}

// The block read brings the live timing and status from register 59 with it.
void TestTyvHdmi::liveStatus() {
    ModelSimRig<CTyvHdmi> rig(kModuleTyvHdmi, FactoryBlock());
    rig.sim.setRegisters(1, 0, 59, QByteArray::fromHex("C00780988029384465EFD0DD068000A0"));
    QCOMPARE(rig.connect(), 0);
    CTyvHdmi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetLiveByte(59)), 0xC0);
    QCOMPARE(int(m->GetLiveByte(74)), 0xA0);
    QCOMPARE(int(m->GetLiveByte(75)), 0);
    QVERIFY(m->IsProcLimitExceeded());
    QVERIFY(m->GetClockTooHigh());
    QVERIFY(m->GetSyncMode());
    QVERIFY(!m->InvalidIO());
}

// Save writes the 46 keys; the factory values of those that have one.
void TestTyvHdmi::presetKeys() {
    OfflineRig rig;
    CTyvHdmi m(*rig.engine, 0, 0);
    PresetFile file;
    m.Save(*file.open("TYV-HDMI"));
    const auto settings = file.open("TYV-HDMI");
    QCOMPARE(settings->childKeys().size(), 46);
    const struct {
        const char* key;
        int value;
    } saved[] = {{"_inputActivePixels", 720},
                 {"_inputActiveLines", 486},
                 {"_inputHStartOffset", 600},
                 {"_inputVStartOffset", 357},
                 {"_outputActivePixels", 1600},
                 {"_outputActiveLines", 1080},
                 {"_outputHStartOffset", 160},
                 {"_outputVStartOffset", 0},
                 {"_roiCtrl", 87},
                 {"_sdiOutVideoCtrl", 4},
                 {"_backColorCr", 128},
                 {"_backColorY", 16},
                 {"_backColorCb", 128},
                 {"_genLockCtrl", 0},
                 {"_rotation", 0},
                 {"_edidFormat", 0}};
    for (const auto& row : saved)
        QCOMPARE(settings->value(row.key).toInt(), row.value);
}

// Loading: an empty group gives the factory values and keeps the save-region flag and the
// stored format; wide values keep their 16 or 8 bits; a flag holding 2 is on; a round trip
// gives every value back.
void TestTyvHdmi::presetLoad() {
    ModelSimRig<CTyvHdmi> rig(kModuleTyvHdmi, FactoryBlock());
    rig.sim.setRegisters(1, 0, 59, QByteArray::fromHex("C0078098802938446520D0DD06"));
    QCOMPARE(rig.connect(), 0);
    CTyvHdmi* m = rig.model();
    QVERIFY(m);
    m->StoreCurrentFormat(false);
    m->SetSaveRoi(true, false);
    m->SetInputActivePixels(1280, false);
    m->SetVerticalDelay(0xABC, false);
    m->SetEDIDFormat(CTyvHdmi::kEdid1080p60, false);
    m->SetRotation(2, false);

    PresetFile file;
    m->Save(*file.open("TYV-HDMI"));
    OfflineRig offline;
    CTyvHdmi loaded(*offline.engine, 0, 0);
    loaded.Load(*file.open("TYV-HDMI"));
    QCOMPARE(Hex(Packed(loaded)), Hex(Packed(*m)));

    PresetFile empty;
    m->Load(*empty.open("TYV-HDMI"));
    CTyvHdmi factory(*offline.engine, 0, 0);
    QCOMPARE(Addresses(*m, 3, 14), Addresses(factory, 3, 14));
    QCOMPARE(Addresses(*m, 16, 25), Addresses(factory, 16, 25));
    QCOMPARE(Addresses(*m, 39, 42), Addresses(factory, 39, 42));
    QVERIFY(m->GetSaveRoi());
    QCOMPARE(Addresses(*m, 26, 34), QString("C0 07 80 98 80 29 38 44 65"));

    PresetFile odd;
    {
        const auto s = odd.open("TYV-HDMI");
        s->setValue("_inputActivePixels", 70000);
        s->setValue("_backColorY", 0x1234);
        s->setValue("_isSmpte", 2);
        s->setValue("_swStateSelect2", 255);
    }
    // Values no setting holds are refused: the settings keep the values they had (here the
    // factory's). A flag of 2 is on.
    m->Load(*odd.open("TYV-HDMI"));
    QCOMPARE(m->LastLoadKeys().refused,
             (QStringList{"_inputActivePixels", "_backColorY", "_swStateSelect2"}));
    QCOMPARE(int(m->GetInputActivePixels()), int(factory.GetInputActivePixels()));
    QCOMPARE(Addresses(*m, 3, 4), Addresses(factory, 3, 4));
    unsigned char y = 0, cb = 0, cr = 0, factoryY = 0;
    m->GetBackgroundColor(y, cb, cr);
    factory.GetBackgroundColor(factoryY, cb, cr);
    QCOMPARE(int(y), int(factoryY));
    QVERIFY(!factory.GetSmpteRange());
    QVERIFY(m->GetSmpteRange());
}

// A converter rotated by 180° without a flip saves the inverted flips and the flag; loading
// it shows 180° and no flip.
void TestTyvHdmi::presetRotated180() {
    OfflineRig rig;
    CTyvHdmi m(*rig.engine, 0, 0);
    m.SetRotation(2, false);
    PresetFile file;
    m.Save(*file.open("TYV-HDMI"));
    const auto s = file.open("TYV-HDMI");
    QCOMPARE(s->value("_rotation").toInt(), 0);
    QCOMPARE(s->value("_swStateSelect2").toInt() & 2, 2);
    QCOMPARE(s->value("_verticalFlip").toInt(), 1);
    QCOMPARE(s->value("_horizontalFlip").toInt(), 1);

    CTyvHdmi loaded(*rig.engine, 0, 0);
    loaded.Load(*file.open("TYV-HDMI"));
    QCOMPARE(loaded.GetRotation(), 2);
    QVERIFY(!loaded.GetHorizontalFlip());
    QVERIFY(!loaded.GetVerticalFlip());
}

QTEST_APPLESS_MAIN(TestTyvHdmi)

#include "test_tyv_hdmi.moc"
