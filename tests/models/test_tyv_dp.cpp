// TYV-DP model: settings to configuration addresses and back, the rotation rules, the constraint
// codes, the two write paths with their register 23 follow-up, the live status and presets.
#include "cmd_engine.h"
#include "model_check.h"
#include "module_ids.h"
#include "tyv_dp.h"

#include <QtTest>

namespace {

// The converter's block with the factory settings, addresses 3 to 44; the stored format is zero.
QString FactoryBlock() {
    return "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 04 00 00 00 00 00 "
           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00";
}

// Live registers 59 to 74 of a 1920 x 1080 input at 59.94 Hz.
const QByteArray kLive = QByteArray::fromHex("C00780988029384465A092DF0680008A");

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CTyvDp& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

QByteArray WithByte(int address, int value) {
    QByteArray block = QByteArray::fromHex(FactoryBlock().toLatin1());
    block[address - 3] = char(value);
    return block;
}

// Rotation, flips and frame delay as the panel reads them, then as sent (address 23 bits 3-0
// and address 25 bits 1-0).
QVector<int> Orientation(const CTyvDp& m) {
    return {m.GetRotation(),        int(m.GetHorizontalFlip()), int(m.GetVerticalFlip()),
            int(m.GetFrameDelay()), m.GetConfigByte(23) & 0x0F, m.GetConfigByte(25) & 0x03};
}

} // namespace

class TestTyvDp : public QObject {
    Q_OBJECT

private slots:
    void factoryPacking();
    void readBackUnchanged();
    void configurationPathWithoutSend_data();
    void configurationPathWithoutSend();
    void liveStatus();
    void embedIntoSdi_data();
    void embedIntoSdi();
    void presets();
};

// Factory addresses 3 to 25 and 39 to 44; the address-23 follow-up bit never in the block.
void TestTyvDp::factoryPacking() {
    OfflineRig rig;
    CTyvDp m(*rig.engine, 0, 0);
    QCOMPARE(Addresses(m, 3, 25),
             QString("D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 04 00 00 00 00 00"));
    QCOMPARE(Addresses(m, 39, 44), QString("00 00 10 00 00 00"));
    QCOMPARE(int(m.GetConfigByte(2)), 0);
    QCOMPARE(int(m.GetConfigByte(45)), 0);
    QCOMPARE(int(m.GetGenLockSelect()), int(CTyvDp::kGenlockRefIn));
    QVERIFY(m.GetEdidSwitch());
    unsigned char y = 0, cb = 0, cr = 0;
    m.GetBackgroundColor(y, cb, cr);
    QCOMPARE(QString("%1 %2 %3").arg(y).arg(cb).arg(cr), QString("16 128 128"));
    // Nothing read yet: no live timing.
    QVERIFY(m.InvalidIO());
}

// A block read and written back is the same but for the bits the model always sends as 0;
// carried bits (16 bit 7, 20 bits 3-6, 39 bits 0 and 5, the whole stored format) go back.
void TestTyvDp::readBackUnchanged() {
    QByteArray block(42, char(0xFF));
    ModelSimRig<CTyvDp> rig(kModuleTyvDp, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvDp* m = rig.model();
    QVERIFY(m);
    QVERIFY(m->GetSaveRoi());
    QCOMPARE(int(m->GetHorizontalDelay()), 0xFFF);
    QCOMPARE(int(m->GetVerticalDelay()), 0xFFF);
    QCOMPARE(m->GetRotation(), int(CTyvDp::kRotate270));
    QVERIFY(m->FlushConfig());
    QByteArray expected = block;
    expected[23 - 3] = char(0xEF);
    expected[25 - 3] = char(0xFB);
    expected[41 - 3] = char(0xD8);
    expected[40 - 3] = expected[43 - 3] = expected[44 - 3] = 0;
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
}

// Only the EDID flow-through and the DisplayPort audio write without send, and then on the
// configuration path; any other setter without send writes nothing.
void TestTyvDp::configurationPathWithoutSend_data() {
    QTest::addColumn<int>("setter");
    QTest::addColumn<bool>("writes");
    QTest::newRow("EDID switch") << 0 << true;
    QTest::newRow("DP audio") << 1 << true;
    QTest::newRow("EDID format") << 2 << false;
    QTest::newRow("rotation") << 3 << false;
    QTest::newRow("mute delay") << 4 << false;
}

void TestTyvDp::configurationPathWithoutSend() {
    QFETCH(int, setter);
    QFETCH(bool, writes);
    ModelSimRig<CTyvDp> rig(kModuleTyvDp, FactoryBlock());
    QCOMPARE(rig.connect(), 0);
    CTyvDp* m = rig.model();
    QVERIFY(m);
    const int before = rig.sim.requests().size();
    switch (setter) {
    case 0:
        m->SetEdidSwitch(false, false);
        break;
    case 1:
        m->SetAudioDpSelectIndex(true, false);
        break;
    case 2:
        m->SetEDIDFormat(CTyvDp::kEdid1080p60, false);
        break;
    case 3:
        m->SetRotation(1, false);
        break;
    case 4:
        m->SetAudioMuteDelay(9, false);
        break;
    }
    const QList<int> codes = RequestCodes(rig.sim).mid(before);
    QCOMPARE(codes.isEmpty(), !writes);
    if (writes) {
        QCOMPARE(codes.first(), int(kWriteConfigDataCmd));
        QCOMPARE(codes.count(kWriteDeviceDataImmediateCmd), 1);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0).mid(41 - 3, 1)), QString(setter == 0 ? "00" : "18"));
    }
}

// The block read brings 43 live bytes from register 59 with it.
void TestTyvDp::liveStatus() {
    ModelSimRig<CTyvDp> rig(kModuleTyvDp, FactoryBlock());
    rig.sim.setRegisters(1, 0, 59, kLive + QByteArray(27, char(0x5A)));
    QCOMPARE(rig.connect(), 0);
    CTyvDp* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetLiveByte(59)), 0xC0);
    QCOMPARE(int(m->GetLiveByte(101)), 0x5A);
    QCOMPARE(int(m->GetLiveByte(102)), 0);
    QVERIFY(!m->InvalidIO());
    QVERIFY(m->IsProcLimitExceeded());
    QVERIFY(m->GetClockTooHigh());
    QVERIFY(!m->GetSyncMode());

    const struct {
        const char* live62_63;
        bool invalid;
    } rows[] = {{"0000", true}, {"0100", false}, {"0080", false}};
    for (const auto& row : rows) {
        rig.sim.setRegisters(1, 0, 62, QByteArray::fromHex(row.live62_63));
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(m->InvalidIO(), row.invalid);
    }
}

// The "Embed into SDI" menu over address 39, and the index it reads back as.
void TestTyvDp::embedIntoSdi_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("readsAs");
    QTest::newRow("None: mute only") << 0x44 << 0 << 0xC4 << 0;
    QTest::newRow("DP") << 0xC4 << 1 << 0x00 << 1;
    QTest::newRow("Analog") << 0x80 << 2 << 0x44 << 2;
    QTest::newRow("Analog + DP") << 0x40 << 3 << 0x04 << 3;
    QTest::newRow("carried bits stay") << 0x21 << 2 << 0x65 << 2;
}

void TestTyvDp::embedIntoSdi() {
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, after);
    QFETCH(int, readsAs);
    ModelSimRig<CTyvDp> rig(kModuleTyvDp, Hex(WithByte(39, start)));
    QCOMPARE(rig.connect(), 0);
    CTyvDp* m = rig.model();
    QVERIFY(m);
    QVERIFY(m->SetEmbedIntoSdi(index, true));
    QCOMPARE(int(m->GetConfigByte(39)), after);
    QCOMPARE(m->GetEmbedIntoSdi(), readsAs);
    QCOMPARE(Hex(rig.sim.registers(1, 0, 39, 1)), Hex(QByteArray(1, char(after))));
}

// Save writes the 48 keys; loading an empty group gives the factory settings and keeps
// saveRoi and the stored format; a flag loads on for any non-zero value.
void TestTyvDp::presets() {
    ModelSimRig<CTyvDp> rig(kModuleTyvDp, Hex(WithByte(15, 0x77)));
    rig.sim.setRegisters(1, 0, 59, kLive);
    QCOMPARE(rig.connect(), 0);
    CTyvDp* m = rig.model();
    QVERIFY(m);
    m->StoreCurrentFormat(false);
    m->SetRotation(CTyvDp::kRotate180, false);
    m->SetVerticalDelay(0xABC, false);
    m->SetEDIDSampStr(CTyvDp::kYCbCrNotSupported, false);
    PresetFile file;
    m->Save(*file.open("TYV-DP"));
    auto saved = file.open("TYV-DP");
    QCOMPARE(saved->childKeys().size(), 48);
    QCOMPARE(saved->value("_saveRoi").toInt(), 1);
    QCOMPARE(saved->value("_swStateSelect2").toInt(), 2);
    QCOMPARE(saved->value("_horizontalFlip").toInt(), 1);
    QCOMPARE(saved->value("_edidSwitch").toInt(), 1);

    OfflineRig offline;
    CTyvDp loaded(*offline.engine, 0, 0);
    loaded.Load(*file.open("TYV-DP"));
    QCOMPARE(Hex(Packed(loaded)), Hex(Packed(*m)));
    QCOMPARE(Orientation(loaded), Orientation(*m));

    PresetFile empty;
    m->Load(*empty.open("TYV-DP"));
    CTyvDp factory(*offline.engine, 0, 0);
    QVERIFY(m->GetSaveRoi());
    QCOMPARE(Addresses(*m, 3, 25),
             QString("D0 21 E6 58 21 65 40 64 38 A0 00 00 77 04 80 10 80 04 00 00 00 00 00"));
    QCOMPARE(Addresses(*m, 26, 34), QString("C0 07 80 98 80 29 38 44 65"));

    // A flag of 2 is on (the factory's is off).
    PresetFile odd;
    odd.open("TYV-DP")->setValue("_muteOnBlack", 2);
    m->Load(*odd.open("TYV-DP"));
    QCOMPARE(m->LastLoadKeys().refused, QStringList());
    QVERIFY(!factory.GetAudioMuteOnBlack());
    QVERIFY(m->GetAudioMuteOnBlack());
    QCOMPARE(m->GetConfigByte(25) & 0x08, 0x08);
}

QTEST_APPLESS_MAIN(TestTyvDp)

#include "test_tyv_dp.moc"
