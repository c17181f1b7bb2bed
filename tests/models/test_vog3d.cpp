// VOG-3D model: settings to block bytes and back, presets, and the block on the wire.
#include "vog_settings.h"

#include <QtTest>

namespace {

// Rows that hold both ways: these settings pack to these bytes, and the bytes read back as
// these settings.
void AddRoundTripRows() {
    QTest::newRow("factory") << kVog3dFactory << "00 00 00";
    QTest::newRow("frame packed") << With(kVog3dFactory, 0, 3) << "03 00 00";
    QTest::newRow("anaglyph") << With(kVog3dFactory, 0, 4) << "40 00 00";
    QTest::newRow("3D mode 15") << With(kVog3dFactory, 0, 15) << "C3 00 00";
    QTest::newRow("flips 3 and 1") << With(With(kVog3dFactory, 1, 3), 2, 1) << "1C 00 00";
    QTest::newRow("protocol DVI") << With(kVog3dFactory, 3, 2) << "00 02 00";
    QTest::newRow("colour space YCbCr 10Bit") << With(kVog3dFactory, 6, 3) << "00 0C 00";
    QTest::newRow("colour range full") << With(kVog3dFactory, 7, 2) << "00 20 00";
    QTest::newRow("swap inputs") << With(kVog3dFactory, 4, 1) << "00 40 00";
    QTest::newRow("synchroniser off") << With(kVog3dFactory, 9, 1) << "00 80 00";
    QTest::newRow("input select 3D") << With(kVog3dFactory, 8, 3) << "00 00 03";
    QTest::newRow("toggle switch 8") << With(kVog3dFactory, 5, 1) << "00 00 04";
    QTest::newRow("analog Channel 7+8") << With(kVog3dFactory, 10, 3) << "00 00 30";
    QTest::newRow("HDMI audio 8 Channel") << With(kVog3dFactory, 11, 2) << "00 00 80";
}

} // namespace

class TestVog3d : public QObject {
    Q_OBJECT
private slots:
    void pack_data();
    void pack();
    void packCutsWideValues_data();
    void packCutsWideValues();
    void configByteOutsideBlock();
    void streamIn_data();
    void streamIn();
    void streamInFailureKeepsSettings();
    void setterWritesWholeBlock();
    void saveLoad_data();
    void saveLoad();
    void load_data();
    void load();
};

void TestVog3d::pack_data() {
    AddBlockColumns();
    AddRoundTripRows();
}

void TestVog3d::pack() {
    VerifyPack(kVog3d);
}

void TestVog3d::packCutsWideValues_data() {
    AddBlockColumns();
    QTest::newRow("protocol 6 carries 2") << With(kVog3dFactory, 3, 6) << "00 02 00";
    QTest::newRow("synchroniser 2 packs as on") << With(kVog3dFactory, 9, 2) << "00 00 00";
    QTest::newRow("synchroniser -1 packs as on") << With(kVog3dFactory, 9, -1) << "00 00 00";
    QTest::newRow("swap 3 carries bit 0") << With(kVog3dFactory, 4, 3) << "00 40 00";
    QTest::newRow("swap 2 carries bit 0") << With(kVog3dFactory, 4, 2) << "00 00 00";
    QTest::newRow("3D mode 16 carries 0") << With(kVog3dFactory, 0, 16) << "00 00 00";
}

void TestVog3d::packCutsWideValues() {
    VerifyPackCut(kVog3d);
}

void TestVog3d::configByteOutsideBlock() {
    VerifyNothingOutsideBlock(kVog3d, Values(12, 3));
}

void TestVog3d::streamIn_data() {
    AddBlockColumns();
    AddRoundTripRows();
    QTest::newRow("every bit set") << Values{15, 3, 3, 3, 1, 1, 3, 3, 3, 1, 3, 3} << "FF FF FF";
    QTest::newRow("unused bit only") << kVog3dFactory << "00 00 08";
}

void TestVog3d::streamIn() {
    VerifyStreamIn(kVog3d);
}

void TestVog3d::streamInFailureKeepsSettings() {
    VerifyFailedReadKeepsSettings(kVog3d, "40 80 00", With(With(kVog3dFactory, 0, 4), 9, 1),
                                  "FF FF FF", BlockReadFault(SimFaultKind::Silence));
}

void TestVog3d::setterWritesWholeBlock() {
    VerifySetterWrites<CVog3d>(
        kVog3d, "00 00 00",
        {{[](CVog3d& m) { m.SetHdmi3dMode(CVog3d::k3dModeAnaglyph); }, "40 00 00"},
         {[](CVog3d& m) { m.SetLRSynchronizer(CVog3d::kSynchronizerOff); }, "40 80 00"},
         {[](CVog3d& m) { m.SetToggle8(CVog3d::kToggle8On); }, "40 80 04"},
         {[](CVog3d& m) { m.SetLRSynchronizer(CVog3d::kSynchronizerOn); }, "40 00 04"}});
}

void TestVog3d::saveLoad_data() {
    QTest::addColumn<Values>("values");
    QTest::newRow("factory") << kVog3dFactory;
    QTest::newRow("every field set") << Values{4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1};
}

void TestVog3d::saveLoad() {
    QFETCH(Values, values);
    VerifySaveLoad(kVog3d, values, Values(12, 3));
}

void TestVog3d::load_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("empty group: factory") << QVariantMap() << kVog3dFactory << "00 00 00";
    QTest::newRow("protocol 6 kept, packs 2")
        << QVariantMap{{"_protocol", 6}} << With(kVog3dFactory, 3, 6) << "00 02 00";
    QTest::newRow("synchroniser 5 kept, packs on")
        << QVariantMap{{"_lrSynchronizer", 5}} << With(kVog3dFactory, 9, 5) << "00 00 00";
}

void TestVog3d::load() {
    QFETCH(QVariantMap, stored);
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CVog3d model(*rig.engine, 0, 0);
    Apply(model, Values{4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1});
    LoadStored(kVog3d, model, stored);
    // Toggle switch 8 is read from the block: compare the others, then the bytes.
    QCOMPARE(Read(model).mid(0, 5), values.mid(0, 5));
    QCOMPARE(Read(model).mid(6), values.mid(6));
    QCOMPARE(Hex(Packed(model)), bytes);
}

QTEST_APPLESS_MAIN(TestVog3d)
#include "test_vog3d.moc"
