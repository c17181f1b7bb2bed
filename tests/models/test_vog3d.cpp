// VOG-3D model: settings to block bytes and back, presets, and the block on the wire.
#include "model_rig.h"
#include "vog3d.h"
#include "vog_settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    AddRoundTripRows();
}

void TestVog3d::pack() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CVog3d model(*rig.engine, 0, 0);
    QCOMPARE(Read(model), kVog3dFactory);
    Apply(model, values);
    QCOMPARE(Hex(Packed(model)), bytes);
    model.ClearToFactoryDefaults();
    QCOMPARE(Hex(Packed(model)), QString("00 00 00"));
}

void TestVog3d::packCutsWideValues_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("protocol 6 carries 2") << With(kVog3dFactory, 3, 6) << "00 02 00";
    QTest::newRow("synchroniser 2 packs as on") << With(kVog3dFactory, 9, 2) << "00 00 00";
    QTest::newRow("synchroniser -1 packs as on") << With(kVog3dFactory, 9, -1) << "00 00 00";
    QTest::newRow("swap 3 carries bit 0") << With(kVog3dFactory, 4, 3) << "00 40 00";
    QTest::newRow("swap 2 carries bit 0") << With(kVog3dFactory, 4, 2) << "00 00 00";
    QTest::newRow("3D mode 16 carries 0") << With(kVog3dFactory, 0, 16) << "00 00 00";
}

void TestVog3d::packCutsWideValues() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CVog3d model(*rig.engine, 0, 0);
    Apply(model, values);
    QCOMPARE(Hex(Packed(model)), bytes);
}

void TestVog3d::configByteOutsideBlock() {
    OfflineRig rig;
    CVog3d model(*rig.engine, 0, 0);
    Apply(model, Values(12, 3));
    QCOMPARE(int(model.GetConfigByte(3)), 0);
}

void TestVog3d::streamIn_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    AddRoundTripRows();
    QTest::newRow("every bit set") << Values{15, 3, 3, 3, 1, 1, 3, 3, 3, 1, 3, 3} << "FF FF FF";
    QTest::newRow("unused bit only") << kVog3dFactory << "00 00 08";
}

void TestVog3d::streamIn() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    ModelSimRig<CVog3d> rig(kModuleVog3D, bytes);
    QCOMPARE(rig.connect(), 0);
    QVERIFY(rig.model());
    QCOMPARE(Read(*rig.model()), values);
}

void TestVog3d::streamInFailureKeepsSettings() {
    ModelSimRig<CVog3d> rig(kModuleVog3D, "40 80 00");
    QCOMPARE(rig.connect(), 0);
    CVog3d* model = rig.model();
    const Values before = Read(*model);
    QCOMPARE(before, With(With(kVog3dFactory, 0, 4), 9, 1));

    rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("FF FF FF"));
    rig.sim.addFault(Fault(SimFaultKind::Silence, 0x8C));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kDataConfigDisabled));
    QCOMPARE(Read(*model), before);
}

void TestVog3d::setterWritesWholeBlock() {
    ModelSimRig<CVog3d> rig(kModuleVog3D, "00 00 00");
    QCOMPARE(rig.connect(), 0);
    CVog3d* model = rig.model();

    model->SetHdmi3dMode(CVog3d::k3dModeAnaglyph);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("40 00 00"));
    model->SetLRSynchronizer(CVog3d::kSynchronizerOff);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("40 80 00"));
    model->SetToggle8(CVog3d::kToggle8On);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("40 80 04"));
    model->SetLRSynchronizer(CVog3d::kSynchronizerOn);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("40 00 04"));
}

void TestVog3d::saveLoad_data() {
    QTest::addColumn<Values>("values");
    QTest::newRow("factory") << kVog3dFactory;
    QTest::newRow("every field set") << Values{4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1};
}

void TestVog3d::saveLoad() {
    QFETCH(Values, values);
    OfflineRig rig;
    CVog3d saved(*rig.engine, 0, 0);
    Apply(saved, values);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    settings.beginGroup("VOG-3D");
    saved.Save(settings);

    const QStringList keys = {"_hdmi3dMode",     "_inputFlipLeft",  "_inputFlipRight",
                              "_protocol",       "_swapInputs",     "_toggleSwitch8",
                              "_colorSpace",     "_colorRange",     "_hdmiVideoSelect",
                              "_lrSynchronizer", "_analogAudioOut", "_hdmiAudioOut"};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(settings.value(keys[i]).toInt(), values[i]);
    QCOMPARE(settings.childKeys().size(), keys.size());

    CVog3d loaded(*rig.engine, 0, 0);
    Apply(loaded, Values(12, 3));
    loaded.Load(settings);
    QCOMPARE(Read(loaded), values);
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
    QTemporaryDir dir;
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    settings.beginGroup("VOG-3D");
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(it.key(), it.value());
    model.Load(settings);
    // Toggle switch 8 is read from the block: compare the others, then the bytes.
    QCOMPARE(Read(model).mid(0, 5), values.mid(0, 5));
    QCOMPARE(Read(model).mid(6), values.mid(6));
    QCOMPARE(Hex(Packed(model)), bytes);
}

QTEST_APPLESS_MAIN(TestVog3d)
#include "test_vog3d.moc"
