// VOG-3G model: settings to block bytes and back, presets, and the block on the wire.
#include "vog_settings.h"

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
    AddBlockColumns();
    AddRoundTripRows();
}

void TestVog::pack() {
    VerifyPack(kVog);
}

void TestVog::packCutsWideValues_data() {
    AddBlockColumns();
    QTest::newRow("input format 5 carries 1") << With(kVogFactory, 0, 5) << "01 00 00 00";
    QTest::newRow("input range 3 carries 1") << With(kVogFactory, 3, 3) << "40 00 00 00";
    QTest::newRow("output mode 7 carries 3") << With(kVogFactory, 9, 7) << "00 00 03 00";
    QTest::newRow("analog -1 carries 3") << With(kVogFactory, 13, -1) << "00 00 00 0C";
}

void TestVog::packCutsWideValues() {
    VerifyPackCut(kVog);
}

void TestVog::configByteOutsideBlock() {
    VerifyNothingOutsideBlock(kVog, Values{3, 3, 3, 1, 2, 1, 3, 3, 2, 2, 1, 0, 2, 3});
}

void TestVog::streamIn_data() {
    AddBlockColumns();
    AddRoundTripRows();
    // Bits the layout does not name are ignored.
    QTest::newRow("every bit set")
        << Values{3, 3, 3, 1, 3, 1, 3, 3, 3, 3, 1, 0, 3, 3} << "FF FF FF FF";
    QTest::newRow("unused bits only") << kVogFactory << "80 F8 00 C0";
}

void TestVog::streamIn() {
    VerifyStreamIn(kVog);
}

void TestVog::streamInFailureKeepsSettings() {
    VerifyFailedReadKeepsSettings(kVog, "30 00 00 20", With(With(kVogFactory, 1, 3), 11, 0),
                                  "7F 06 BE 1E", BlockReadFault(SimFaultKind::Status, 0x01));
}

void TestVog::setterWritesWholeBlock() {
    VerifySetterWrites<CVog>(
        kVog, "00 00 00 00",
        {{[](CVog& m) { m.SetInputBitDepth(CVog::kInputBitDepth12); }, "30 00 00 00"},
         {[](CVog& m) { m.Set2KCenterCut(false); }, "30 00 00 20"},
         {[](CVog& m) { m.SetOutputColorRange(CVog::kOutputRangeFull); }, "30 00 80 20"}});
}

void TestVog::saveWritesEveryKey() {
    VerifySave(kVog, Values{1, 2, 3, 1, 2, 1, 3, 2, 1, 2, 1, 0, 2, 3});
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
    LoadStored(kVog, model, stored);
    QCOMPARE(Read(model), values);
}

void TestVog::saveLoadRoundTrip() {
    VerifySaveLoad(kVog, Values{2, 3, 1, 1, 1, 0, 2, 1, 2, 1, 0, 0, 1, 2}, kVogFactory);
}

QTEST_APPLESS_MAIN(TestVog)
#include "test_vog.moc"
