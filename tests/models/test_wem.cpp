// WEM2 and WEM3 models: settings to block bytes and back, presets, the block on the wire, and
// the frame-rate setter's debug line. One test for both twins; the WEM3's block has a fifth,
// reserved byte.
#include "model_test.h"
#include "wem_settings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtTest>

namespace {

// Every setting at its top value: 3 in the two-bit fields, 1 for SD, 15 for the four-bit ones.
const Values kTop = {3, 3, 3, 15, 3, 15, 3, 1, 3, 3};
// The example setting of every field: 444 RGB, deep colour off, full range, 1080p, HDMI,
// 60/59.94, scale, anamorphic, 8 channels, channels 3+4.
const Values kExample = {2, 1, 2, 3, 1, 6, 2, 1, 2, 1};

} // namespace

template <class Model>
class TestWemModel : public ModelTest<Model> {
public:
    explicit TestWemModel(const ModelFacts<Model>& facts)
        : ModelTest<Model>(facts) {}

private:
    static constexpr bool kWem3 = Model::kBlockLength == 5;

    // The block of the first four bytes; the WEM3 adds its fifth byte.
    static QString B(const char* bytes, const char* fifth = "00") {
        return kWem3 ? QString("%1 %2").arg(bytes, fifth) : QString(bytes);
    }

    void addRoundTripRows() override {
        QTest::newRow("factory") << kWemFactory << B("00 00 00 00");
        QTest::newRow("every field") << kExample << B("04 99 26 36");
        QTest::newRow("SD anamorphic is bit 2") << With(kWemFactory, 7, 1) << B("04 00 00 00");
        QTest::newRow("DVI") << With(kWemFactory, 4, 2) << B("00 02 00 00");
        QTest::newRow("analog 7+8") << With(kWemFactory, 9, 3) << B("00 00 0C 00");
        QTest::newRow("XGA VESA") << With(With(kWemFactory, 3, 13), 5, 15) << B("00 00 00 DF");
        QTest::newRow("every field at its top") << kTop << B("04 FF 3F FF");
    }

    void addWideValueRows() override {
        QTest::newRow("scaling 5 carries 1") << With(kWemFactory, 6, 5) << B("00 00 10 00");
        QTest::newRow("SD 2 carries 0") << With(kWemFactory, 7, 2) << B("00 00 00 00");
        QTest::newRow("standard 17 carries 1") << With(kWemFactory, 3, 17) << B("00 00 00 10");
        QTest::newRow("analog -1 carries 3") << With(kWemFactory, 9, -1) << B("00 00 0C 00");
    }

    // Bits the layout does not name, and the WEM3's fifth byte, are ignored.
    void addReadRows() override {
        QTest::newRow("every bit set") << kTop << B("FF FF FF FF", "FF");
        QTest::newRow("unused bits only") << kWemFactory << B("FB 00 C0 00", "5A");
        QTest::newRow("scaling read as 1") << With(kWemFactory, 6, 1) << B("00 00 10 00");
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 1, 9, 2, 15, 1, 1, 1, 2};
        QTest::newRow("scaling 5 saved as 5") << With(kWemFactory, 6, 5);
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kWemFactory << B("00 00 00 00");
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("text that is no number refused: 15 kept")
            << QVariantMap{{"_outputFormat", "1080p"}, {"_outputScaling", 2}}
            << With(With(kWemFactory, 6, 2), 3, 15) << B("00 00 20 F0");
        QTest::newRow("standard 14 kept")
            << QVariantMap{{"_outputFormat", 14}} << With(kWemFactory, 3, 14) << B("00 00 00 E0");
        QTest::newRow("one key, others factory") << QVariantMap{{"_outputFrameRate", 15}}
                                                 << With(kWemFactory, 5, 15) << B("00 00 00 0F");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << kExample << kWemFactory;
        QTest::newRow("over other settings") << With(kWemFactory, 3, 9) << kTop;
    }

    Values outsideBlockSettings() const override { return kTop; }

    Values loadStart() const override { return kTop; }

    FailedRead failedRead() const override {
        return {B("04 99 26 36"), kExample, B("00 00 00 00"),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<Model> setterCase() const override {
        using S = WemSettings;
        return {
            B("00 00 00 00"),
            {{[](Model& m) { m.SetOutputFormat(S::kStandardWUXGA); }, B("00 00 00 90")},
             {[](Model& m) { m.SetOutputScaling(S::OutputScaling(5)); }, B("00 00 10 90")},
             {[](Model& m) { m.SetOutputSDFormat(S::kSDFormatAnamorphic); }, B("04 00 10 90")}}};
    }
};

// The WEM3's frame-rate setter writes one debug line per call, also for the same value; the
// WEM2's writes none.
class TestWemFrameRateLine : public QObject {
    Q_OBJECT
private slots:
    void debugLine() {
        OfflineRig rig;
        CWem3 wem3(*rig.engine, 0, 0);
        QLoggingCategory::setFilterRules("dalvor.model.debug=true"); // off by default
        QTest::ignoreMessage(QtDebugMsg, "OFR: 15");
        wem3.SetOutputFrameRate(WemSettings::kFrameRateVESA);
        QTest::ignoreMessage(QtDebugMsg, "OFR: 15");
        wem3.SetOutputFrameRate(WemSettings::kFrameRateVESA);

        static int lines = 0;
        lines = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString&) { ++lines; });
        CWem2 wem2(*rig.engine, 0, 0);
        wem2.SetOutputFrameRate(WemSettings::kFrameRate60);
        qInstallMessageHandler(previous);
        QCOMPARE(lines, 0);
        QCOMPARE(int(wem2.GetOutputFrameRate()), 6);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TestWemModel<CWem2> wem2(kWem2);
    TestWemModel<CWem3> wem3(kWem3);
    TestWemFrameRateLine line;
    int failed = QTest::qExec(&wem2, argc, argv);
    failed += QTest::qExec(&wem3, argc, argv);
    failed += QTest::qExec(&line, argc, argv);
    return failed;
}

#include "test_wem.moc"
