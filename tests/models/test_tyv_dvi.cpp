// TYV-DVI model: the TYV-DP's block on its own row: genlock "Auto" from the factory, address 41
// holding only the vertical delay's top bits, 16 live bytes, 46 preset keys.
#include "model_check.h"
#include "module_ids.h"
#include "protocol_codes.h"
#include "sim_helpers.h"
#include "tyv_dvi.h"

#include <QtTest>

namespace {

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CTyvRoiModel& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

// The factory block: the TYV-DP's with genlock selection 0 and address 41 zero.
const char kFactory[] = "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
                        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

} // namespace

class TestTyvDvi : public QObject {
    Q_OBJECT

private slots:
    void factory();
    void verticalDelayOnlyInBits6And7_data();
    void verticalDelayOnlyInBits6And7();
    void readBackUnchanged();
    void sixteenLiveBytes();
    void presetKeys();
    void address25AsRead();
};

void TestTyvDvi::factory() {
    OfflineRig rig;
    CTyvDvi m(*rig.engine, 0, 0);
    QCOMPARE(Addresses(m, 3, 44), QString(kFactory));
    QCOMPARE(int(m.GetGenLockSelect()), int(CTyvDvi::kGenlockAuto));
    QCOMPARE(int(m.GetConfigByte(41)), 0);
    // The TYV-DP's factory state stays its own.
    CTyvDp dp(*rig.engine, 0, 0);
    QCOMPARE(int(dp.GetGenLockSelect()), int(CTyvDp::kGenlockRefIn));
    QCOMPARE(int(dp.GetConfigByte(41)), 0x10);
}

// Whatever else is set, address 41 carries the vertical delay's bits 11-10 and nothing else.
void TestTyvDvi::verticalDelayOnlyInBits6And7_data() {
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("a41");
    QTest::newRow("FFF") << 0xFFF << 0xC0;
    QTest::newRow("800") << 0x800 << 0x80;
    QTest::newRow("3FF") << 0x3FF << 0x00;
    QTest::newRow("0") << 0 << 0x00;
}

void TestTyvDvi::verticalDelayOnlyInBits6And7() {
    QFETCH(int, delay);
    QFETCH(int, a41);
    OfflineRig rig;
    CTyvDvi m(*rig.engine, 0, 0);
    m.SetVerticalDelay(static_cast<unsigned short>(delay), false);
    m.SetAudioSourceBypass(true, false);
    m.SetEDIDFormat(CTyvDvi::kEdid1080p60, false);
    m.SetGenLockSelect(CTyvDvi::kGenlockInput, false);
    QCOMPARE(int(m.GetConfigByte(41)), a41);
    QCOMPARE(int(m.GetVerticalDelay()), delay);
}

// Every byte goes back as read but address 23 bit 4, address 25 bit 2, address 41 bits 0-5 and
// addresses 40, 43, 44, which are sent as 0.
void TestTyvDvi::readBackUnchanged() {
    QByteArray block(42, char(0xFF));
    ModelSimRig<CTyvDvi> rig(kModuleTyvDvi, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvDvi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetVerticalDelay()), 0xFFF);
    QVERIFY(m->FlushConfig());
    QByteArray expected = block;
    expected[23 - 3] = char(0xEF);
    expected[25 - 3] = char(0xFB);
    expected[41 - 3] = char(0xC0);
    expected[40 - 3] = expected[43 - 3] = expected[44 - 3] = 0;
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
    // The direct path sends the same bytes.
    rig.sim.setRegisters(1, 0, 3, QByteArray(42, 0));
    m->SetSaveRoi(true, true);
    QCOMPARE(Hex(rig.sim.registers(1, 0, 3, 20) + rig.sim.registers(1, 0, 24, 21)),
             Hex(expected.left(20) + expected.mid(21)));
}

// The 16 live bytes from register 59 (the one read of them: test_roi_models); registers past
// 74 read as 0.
void TestTyvDvi::sixteenLiveBytes() {
    ModelSimRig<CTyvDvi> rig(kModuleTyvDvi, kFactory);
    rig.sim.setRegisters(1, 0, 59,
                         QByteArray::fromHex("C00780988029384465A092DF0680A0") +
                             QByteArray(1, char(0xA0)) + QByteArray(8, char(0x5A)));
    QCOMPARE(rig.connect(), 0);
    CTyvDvi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(int(m->GetLiveByte(59)), 0xC0);
    QCOMPARE(int(m->GetLiveByte(74)), 0xA0);
    QCOMPARE(int(m->GetLiveByte(75)), 0);
    QVERIFY(!m->InvalidIO());
    QVERIFY(m->GetClockTooHigh());
    QVERIFY(m->GetSyncMode());
}

// 46 keys: the TYV-DP's two of its own are neither saved nor loaded; a preset without the
// genlock key leaves "Auto".
void TestTyvDvi::presetKeys() {
    OfflineRig rig;
    CTyvDvi m(*rig.engine, 0, 0);
    m.SetVerticalDelay(0xFFF, false);
    PresetFile file;
    m.Save(*file.open("TYV-DVI"));
    auto saved = file.open("TYV-DVI");
    QCOMPARE(saved->childKeys().size(), 46);
    QVERIFY(!saved->contains("_edidSwitch"));
    QVERIFY(!saved->contains("_audioDpSelectIndex"));
    QCOMPARE(saved->value("_genLockCtrl").toInt(), 0);

    PresetFile dpKeys;
    dpKeys.open("TYV-DVI")->setValue("_edidSwitch", 1);
    dpKeys.open("TYV-DVI")->setValue("_audioDpSelectIndex", 1);
    dpKeys.open("TYV-DVI")->setValue("_edidFormat", int(CTyvDvi::kEdid720p50));
    CTyvDvi loaded(*rig.engine, 0, 0);
    loaded.SetGenLockSelect(CTyvDvi::kGenlockRefIn, false);
    loaded.Load(*dpKeys.open("TYV-DVI"));
    CTyvDvi expected(*rig.engine, 0, 0);
    expected.SetEDIDFormat(CTyvDvi::kEdid720p50, false);
    QCOMPARE(Addresses(loaded, 3, 44), Addresses(expected, 3, 44));
    QCOMPARE(int(loaded.GetGenLockSelect()), int(CTyvDvi::kGenlockAuto));
}

// Address 25 as read: bit 1 the 180-degree mark, bit 0 the frame-delay choice, bits 7-4 the
// mute delay.
void TestTyvDvi::address25AsRead() {
    QByteArray block = QByteArray::fromHex(QByteArray(kFactory).replace(' ', ""));
    block[25 - 3] = char(0xF6);
    ModelSimRig<CTyvDvi> rig(kModuleTyvDvi, Hex(block));
    QCOMPARE(rig.connect(), 0);
    CTyvDvi* m = rig.model();
    QVERIFY(m);
    QCOMPARE(m->GetRotation(), int(CTyvDvi::kRotate180));
    QCOMPARE(int(m->GetRotated180()), 1);
    QCOMPARE(int(m->GetFrameDelayChecked()), 0);
    QCOMPARE(int(m->GetAudioMuteDelay()), 15);
    QVERIFY(m->GetAudioMuteOnBlack() == false);
}

QTEST_APPLESS_MAIN(TestTyvDvi)

#include "test_tyv_dvi.moc"
