// ZUN model: settings to configuration addresses and back, the bit setters, the two write paths
// with their register 23 follow-up, the live input timing and presets.
#include "model_check.h"
#include "module_ids.h"
#include "zun.h"

#include <QtTest>

namespace {

// The converter's block with the factory settings, addresses 3 to 43; the stored format and
// the status bytes 42 and 43 are zero.
QString FactoryBlock() {
    return "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CZun& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

// The settings that presets hold, in Save order.
QVector<int> Settings(const CZun& m) {
    unsigned char y = 0, cb = 0, cr = 0;
    m.GetBackgroundColor(y, cb, cr);
    return {m.GetInputActivePixels(),
            m.GetInputActiveLines(),
            m.GetInputHStartOffset(),
            m.GetInputVStartOffset(),
            m.GetOutputActivePixels(),
            m.GetOutputActiveLines(),
            m.GetOutputHStartOffset(),
            m.GetOutputVStartOffset(),
            m.GetConfigByte(15),
            m.GetConfigByte(16),
            cr,
            y,
            cb,
            m.GetConfigByte(20) & 0x7F,
            int(m.GetSmpteRange()),
            m.GetConfigByte(24),
            m.GetConfigByte(39),
            m.GetHorizontalDelay(),
            m.GetVerticalDelay(),
            int(m.GetSharpBlanking()),
            int(m.GetFlickerFiltering())};
}

} // namespace

class TestZun : public QObject {
    Q_OBJECT

private slots:
    void factoryPacking();
    void bitSetters_data();
    void bitSetters();
    void streamInReadsLiveTiming();
    void presets();
    void audioInput_data();
    void audioInput();
    void hdmiMuteAlone();
};

// Factory addresses 3 to 24, and 25 and 40 sent as 0 whatever the block read held there.
void TestZun::factoryPacking() {
    OfflineRig rig;
    CZun m(*rig.engine, 0, 0);
    QCOMPARE(Addresses(m, 3, 24),
             QString("D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00"));
    QCOMPARE(int(m.GetConfigByte(25)), 0);
    QCOMPARE(int(m.GetConfigByte(40)), 0);
    QCOMPARE(int(m.GetConfigByte(2)), 0);
    QCOMPARE(int(m.GetConfigByte(42)), 0);
    QCOMPARE(int(m.GetSdiOutStandard()), int(CZun::kSdi1080i));
    QCOMPARE(int(m.GetSdiOutFrameRate()), int(CZun::kRate2997));
}

// Bit-field setters change only their bits; the region enables set bit 2 with them.
void TestZun::bitSetters_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("step"); // which setter
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("after");
    QTest::newRow("constraint 0x1F keeps the fit") << 24 << 0x40 << 0 << 0x1F << 0x4F;
    QTest::newRow("fit 4 keeps the constraint") << 24 << 0x03 << 1 << 4 << 0x43;
    QTest::newRow("fit 0x1F drops bit 4") << 24 << 0x03 << 1 << 0x1F << 0xF3;
    QTest::newRow("input region off on 53") << 15 << 0x53 << 2 << 0 << 0x56;
    QTest::newRow("output region on on 00") << 15 << 0x00 << 3 << 1 << 0x06;
    QTest::newRow("matte on on A0") << 15 << 0xA0 << 4 << 1 << 0xB4;
    QTest::newRow("genlock Ref In keeps bit 6") << 20 << 0x41 << 5 << 2 << 0x45;
    QTest::newRow("channel map 3 keeps bits 0 and 5") << 39 << 0x21 << 6 << 3 << 0x39;
    QTest::newRow("channel map 5 drops bit 2") << 39 << 0x00 << 6 << 5 << 0x08;
    QTest::newRow("mute") << 39 << 0x21 << 7 << 1 << 0xA1;
    QTest::newRow("HDMI mute off") << 39 << 0xFF << 8 << 0 << 0xBF;
    QTest::newRow("analog") << 39 << 0x00 << 9 << 1 << 0x04;
    QTest::newRow("bypass") << 39 << 0x00 << 10 << 1 << 0x02;
}

void TestZun::bitSetters() {
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(int, step);
    QFETCH(int, value);
    QFETCH(int, after);
    QByteArray block = QByteArray::fromHex(FactoryBlock().toLatin1());
    block[address - 3] = char(before);
    ModelSimRig<CZun> rig(kModuleZun, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CZun* m = rig.model();
    QVERIFY(m);
    const auto v = static_cast<unsigned char>(value);
    switch (step) {
    case 0:
        m->SetConstrainType(v, false);
        break;
    case 1:
        m->SetOutFitIndex(v, false);
        break;
    case 2:
        m->SetRoiInputEnable(v != 0, false);
        break;
    case 3:
        m->SetRoiOutputEnable(v != 0, false);
        break;
    case 4:
        m->SetRoiBGColorEnable(v != 0, false);
        break;
    case 5:
        m->SetGenLockSelect(v, false);
        break;
    case 6:
        m->SetAudioChannelMap(v, false);
        break;
    case 7:
        m->SetAudioMute(v != 0, false);
        break;
    case 8:
        m->SetAudioMuteHDMI(v != 0, false);
        break;
    case 9:
        m->SetAudioSelectAnalog(v != 0, false);
        break;
    case 10:
        m->SetAudioSourceBypass(v != 0, false);
        break;
    }
    QCOMPARE(int(m->GetConfigByte(static_cast<unsigned short>(address))), after);
    QCOMPARE(RequestCount(rig.sim, kWriteDeviceDataImmediateCmd), 0);
}

// The block read brings the live input timing from register 44 with it.
void TestZun::streamInReadsLiveTiming() {
    ModelSimRig<CZun> rig(kModuleZun, FactoryBlock());
    rig.sim.setRegisters(1, 0, 44, QByteArray::fromHex("C0078098802938446520D0DD06"));
    QCOMPARE(rig.connect(), 0);
    CZun* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetLiveByte(44)), 0xC0);
    QCOMPARE(int(m->GetLiveByte(53)), 0x20);
    QCOMPARE(int(m->GetLiveByte(56)), 0x06);
    QCOMPARE(int(m->GetLiveByte(57)), 0);
    QVERIFY(!m->InvalidIO());
}

// Save writes the 34 keys in order; loading an empty group gives the factory settings and
// keeps the stored format; a switch loads on for any non-zero value.
void TestZun::presets() {
    ModelSimRig<CZun> rig(kModuleZun, FactoryBlock());
    rig.sim.setRegisters(1, 0, 44, QByteArray::fromHex("C0078098802938446520D0DD06"));
    QCOMPARE(rig.connect(), 0);
    CZun* m = rig.model();
    QVERIFY(m);
    m->StoreCurrentFormat(false);
    m->SetInputActivePixels(1280, false);
    m->SetSmpteRange(true, false);
    m->SetVerticalDelay(0xABC, false);
    PresetFile file;
    m->Save(*file.open("TYV"));
    const QStringList keys = file.open("TYV")->childKeys();
    QCOMPARE(keys.size(), 34);
    QCOMPARE(file.open("TYV")->value("_stInputHStartLSB").toInt(), 0xC0);
    QCOMPARE(file.open("TYV")->value("_verticalDelay").toInt(), 0xABC);

    OfflineRig offline;
    CZun loaded(*offline.engine, 0, 0);
    loaded.Load(*file.open("TYV"));
    QCOMPARE(Settings(loaded), Settings(*m));
    QCOMPARE(Addresses(loaded, 26, 38), Addresses(*m, 26, 38));

    PresetFile empty;
    m->Load(*empty.open("TYV"));
    CZun factory(*offline.engine, 0, 0);
    QCOMPARE(Settings(*m), Settings(factory));
    QCOMPARE(Addresses(*m, 26, 34), QString("C0 07 80 98 80 29 38 44 65"));

    // A flag of 2 is on (the factory's is off), and saved again as 1.
    PresetFile odd;
    odd.open("TYV")->setValue("_isSmpte", 2);
    m->Load(*odd.open("TYV"));
    QCOMPARE(m->LastLoadKeys().refused, QStringList());
    QVERIFY(!factory.GetSmpteRange());
    QVERIFY(m->GetSmpteRange());
    QCOMPARE(m->GetConfigByte(23) & 0x40, 0x40);
    PresetFile again;
    m->Save(*again.open("TYV"));
    QCOMPARE(again.open("TYV")->value("_isSmpte").toString(), QString("1"));
}

// The audio menu over the three flags (analog select, HDMI mute, mute), from a model holding
// start, and the index the flags read back as; only the last setter writes.
void TestZun::audioInput_data() {
    QTest::addColumn<int>("start"); // address 39 before
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("after"); // address 39 after
    QTest::addColumn<int>("readsAs");
    QTest::newRow("HDMI") << 0xC4 << 0 << 0x00 << 0;
    QTest::newRow("Analog") << 0x80 << 1 << 0x44 << 1;
    QTest::newRow("Analog + HDMI") << 0x40 << 2 << 0x04 << 2;
    QTest::newRow("None: mute only") << 0x44 << 3 << 0xC4 << 3;
    QTest::newRow("above 3 reads HDMI") << 0x44 << 7 << 0x00 << 0;
    QTest::newRow("carried bits stay") << 0x21 << 1 << 0x65 << 1;
}

void TestZun::audioInput() {
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, after);
    QFETCH(int, readsAs);
    QByteArray block = QByteArray::fromHex(FactoryBlock().toLatin1());
    block[39 - 3] = char(start);
    ModelSimRig<CZun> rig(kModuleZun, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CZun* m = rig.model();
    QVERIFY(m);
    m->SetAudioInput(index, true);
    QCOMPARE(int(m->GetConfigByte(39)), after);
    QCOMPARE(m->GetAudioInput(), readsAs);
    QCOMPARE(RequestCount(rig.sim, kWriteDeviceDataImmediateCmd), 2);
    QCOMPARE(Hex(rig.sim.registers(1, 0, 39, 1)), Hex(QByteArray(1, char(after))));
}

// HDMI mute alone (no analog select) shows as "HDMI".
void TestZun::hdmiMuteAlone() {
    OfflineRig rig;
    CZun m(*rig.engine, 0, 0);
    m.SetAudioMuteHDMI(true, false);
    QCOMPARE(m.GetAudioInput(), 0);
}

QTEST_APPLESS_MAIN(TestZun)

#include "test_zun.moc"
