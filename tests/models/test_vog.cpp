// VOG-3G model: settings to block bytes and back, presets, and the block on the wire.
#include "model_rig.h"
#include "vog.h"
#include "vog_settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rows that hold both ways: these settings pack to these bytes, and the bytes read back as
// these settings.
void AddRoundTripRows() {
    QTest::newRow("factory") << kVogFactory << "00 00 00 00";
    QTest::newRow("input scan progressive") << With(kVogFactory, 0, 1) << "01 00 00 00";
    QTest::newRow("input 10 bit") << With(kVogFactory, 1, 2) << "20 00 00 00";
    QTest::newRow("input 12 bit") << With(kVogFactory, 1, 3) << "30 00 00 00";
    QTest::newRow("input colour YCbCr") << With(kVogFactory, 2, 1) << "04 00 00 00";
    QTest::newRow("input range full") << With(kVogFactory, 3, 1) << "40 00 00 00";
    QTest::newRow("3G-B dual link") << With(kVogFactory, 4, 1) << "00 01 00 00";
    QTest::newRow("force single link") << With(kVogFactory, 5, 1) << "00 04 00 00";
    QTest::newRow("output 422 YCbCr") << With(kVogFactory, 6, 1) << "00 00 04 00";
    QTest::newRow("output 24 bit") << With(kVogFactory, 7, 1) << "00 00 10 00";
    QTest::newRow("output range full") << With(kVogFactory, 8, 2) << "00 00 80 00";
    QTest::newRow("output HDMI") << With(kVogFactory, 9, 1) << "00 00 01 00";
    QTest::newRow("2xHD channel 2") << With(kVogFactory, 10, 1) << "00 00 00 10";
    QTest::newRow("centre cut off") << With(kVogFactory, 11, 0) << "00 00 00 20";
    QTest::newRow("HDMI audio 2 channel") << With(kVogFactory, 12, 1) << "00 00 00 01";
    QTest::newRow("analog Ch 3+4") << With(kVogFactory, 13, 1) << "00 00 00 04";
    QTest::newRow("every field at its top")
        << Values{3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 1, 2, 3} << "7F 06 BE 1E";
}

} // namespace

class TestVog : public QObject {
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
    void saveWritesEveryKey();
    void load_data();
    void load();
    void saveLoadRoundTrip();
};

void TestVog::pack_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    AddRoundTripRows();
}

void TestVog::pack() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    QCOMPARE(Read(model), kVogFactory);
    Apply(model, values);
    QCOMPARE(Hex(Packed(model)), bytes);
    model.ClearToFactoryDefaults();
    QCOMPARE(Hex(Packed(model)), QString("00 00 00 00"));
    QVERIFY(model.Is2KCenterCutOn());
}

void TestVog::packCutsWideValues_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("input format 5 carries 1") << With(kVogFactory, 0, 5) << "01 00 00 00";
    QTest::newRow("input range 3 carries 1") << With(kVogFactory, 3, 3) << "40 00 00 00";
    QTest::newRow("output mode 7 carries 3") << With(kVogFactory, 9, 7) << "00 00 03 00";
    QTest::newRow("analog -1 carries 3") << With(kVogFactory, 13, -1) << "00 00 00 0C";
}

void TestVog::packCutsWideValues() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    Apply(model, values);
    QCOMPARE(Read(model), values); // kept as given
    QCOMPARE(Hex(Packed(model)), bytes);
}

void TestVog::configByteOutsideBlock() {
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    Apply(model, Values{3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 0, 2, 3});
    QCOMPARE(int(model.GetConfigByte(4)), 0);
    QCOMPARE(int(model.GetConfigByte(0xFFFF)), 0);
}

void TestVog::streamIn_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    AddRoundTripRows();
    // Bits the layout does not name are ignored.
    QTest::newRow("every bit set")
        << Values{3, 3, 3, 1, 3, 1, 3, 3, 3, 3, 1, 0, 3, 3} << "FF FF FF FF";
    QTest::newRow("unused bits only") << kVogFactory << "80 F8 00 C0";
}

void TestVog::streamIn() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    ModelSimRig<CVog> rig(kModuleVog3G, bytes);
    QCOMPARE(rig.connect(), 0);
    QVERIFY(rig.model());
    QCOMPARE(Read(*rig.model()), values);
}

void TestVog::streamInFailureKeepsSettings() {
    ModelSimRig<CVog> rig(kModuleVog3G, "30 00 00 20");
    QCOMPARE(rig.connect(), 0);
    CVog* model = rig.model();
    const Values before = Read(*model);
    QCOMPARE(before, With(With(kVogFactory, 1, 3), 11, 0));

    rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("7F 06 BE 1E"));
    rig.sim.addFault(Fault(SimFaultKind::Status, 0x8C, 0x01));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kDataConfigDisabled));
    QCOMPARE(Read(*model), before);
}

void TestVog::setterWritesWholeBlock() {
    ModelSimRig<CVog> rig(kModuleVog3G, "00 00 00 00");
    QCOMPARE(rig.connect(), 0);
    CVog* model = rig.model();

    model->SetInputBitDepth(CVog::kInputBitDepth12);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("30 00 00 00"));
    model->Set2KCenterCut(false);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("30 00 00 20"));
    model->SetOutputColorRange(CVog::kOutputRangeFull);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("30 00 80 20"));

    // Each setter is one block write and nothing else.
    int writes = 0;
    for (const QByteArray& request : rig.sim.requests()) {
        const int code = static_cast<unsigned char>(request.at(0));
        QVERIFY2(code == 0x8B || code == 0x88 || code == 0x8A, qPrintable(Hex(request)));
        writes += code == 0x8B;
    }
    QCOMPARE(writes, 3);
}

void TestVog::saveWritesEveryKey() {
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    Apply(model, Values{1, 2, 3, 1, 2, 1, 3, 2, 1, 2, 1, 0, 2, 3});
    QTemporaryDir dir;
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    settings.beginGroup("VOG-3G");
    model.Save(settings);
    const QStringList keys = {
        "_inputVideoFormat",        "_inputVideoBitDepth",  "_inputVideoColor",
        "_inputVideoColorRange",    "_input3G_BMode",       "_inputForceSingleLink",
        "_outputVideoFormat",       "_outputVideoBitDepth", "_outputVideoColorRange",
        "_outputVideoMode",         "_output2xHDChannel",   "_output2KCenterCutIsOn",
        "_outputHDMIAudioChannels", "_outputAnalogAudio"};
    QStringList saved = settings.childKeys();
    saved.sort();
    QStringList expected = keys;
    expected.sort();
    QCOMPARE(saved, expected);
    const Values values{1, 2, 3, 1, 2, 1, 3, 2, 1, 2, 1, 0, 2, 3};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(settings.value(keys[i]).toInt(), values[i]);
}

void TestVog::load_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Values>("values");
    QTest::newRow("empty group: factory") << QVariantMap() << kVogFactory;
    QTest::newRow("centre cut 0: off")
        << QVariantMap{{"_output2KCenterCutIsOn", 0}} << With(kVogFactory, 11, 0);
    QTest::newRow("centre cut 2: on") << QVariantMap{{"_output2KCenterCutIsOn", 2}} << kVogFactory;
    QTest::newRow("centre cut false: off")
        << QVariantMap{{"_output2KCenterCutIsOn", false}} << With(kVogFactory, 11, 0);
    QTest::newRow("input format 5 kept")
        << QVariantMap{{"_inputVideoFormat", 5}} << With(kVogFactory, 0, 5);
    QTest::newRow("one key, others factory")
        << QVariantMap{{"_outputAnalogAudio", 2}} << With(kVogFactory, 13, 2);
}

void TestVog::load() {
    QFETCH(QVariantMap, stored);
    QFETCH(Values, values);
    OfflineRig rig;
    CVog model(*rig.engine, 0, 0);
    // Loading starts from the factory settings, whatever the model held.
    Apply(model, Values{3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 0, 2, 3});
    QTemporaryDir dir;
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    settings.beginGroup("VOG-3G");
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(it.key(), it.value());
    model.Load(settings);
    QCOMPARE(Read(model), values);
}

void TestVog::saveLoadRoundTrip() {
    OfflineRig rig;
    CVog saved(*rig.engine, 0, 0);
    const Values values{2, 3, 1, 1, 1, 0, 2, 1, 2, 1, 0, 0, 1, 2};
    Apply(saved, values);
    QTemporaryDir dir;
    {
        QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
        settings.beginGroup("VOG-3G");
        saved.Save(settings);
    }
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    settings.beginGroup("VOG-3G");
    CVog loaded(*rig.engine, 0, 0);
    loaded.Load(settings);
    QCOMPARE(Read(loaded), values);
    QCOMPARE(Hex(Packed(loaded)), Hex(Packed(saved)));
}

QTEST_APPLESS_MAIN(TestVog)
#include "test_vog.moc"
