// The audio-offset pair on a panel of its own, a small host and the simulated converter:
// rounding and limits, both widgets in step, one write after the last edit, none on refresh,
// none once the panel may not write.
#include "audio_offset_pair.h"
#include "fake_host.h"
#include "vog_plus.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kOffsetByte = 8;

struct OffsetForm {
    QSlider* slider = nullptr;
    QDoubleSpinBox* spinBox = nullptr;
};

// A panel holding just the pair, over the VOG-PLUS model's offset.
class OffsetPanel : public Panel {
public:
    OffsetPanel(PanelHost& host, int type, QWidget* page, int minimum)
        : Panel(host, type, page)
        , mMinimum(minimum) {}
    void Init() override {
        form.slider = new QSlider(Page());
        form.spinBox = new QDoubleSpinBox(Page());
        form.spinBox->setRange(-1000.0, 1000.0);
        form.spinBox->setDecimals(4);
        const AudioOffsetRow<OffsetForm, CVogPlus> row{
            &OffsetForm::slider,
            &OffsetForm::spinBox,
            [](const CVogPlus& m) { return m.GetOutputAudioDelay(); },
            [](CVogPlus& m, int v) { m.SetOutputAudioDelay(v); },
            [](CVogPlus& m) { m.FlushConfig(); },
            mMinimum,
            112};
        pair = std::make_unique<AudioOffsetPair>(*this, form, row);
    }
    void Update() override { pair->Refresh(); }
    void UpdateStatus(bool) override {}
    StatusReads StatusPlan() override { return {}; }
    void SetEnableState(bool enable, bool) override { pair->SetEnabled(enable); }

    OffsetForm form;
    std::unique_ptr<AudioOffsetPair> pair;

private:
    int mMinimum;
};

// A VOG-PLUS whose block holds offset, the host connected and the offset panel shown.
struct Bench : PanelBench<CVogPlus, OffsetPanel> {
    explicit Bench(int minimum, int offset = 0)
        : PanelBench(kModuleVogPlus, OffsetBlock(offset), minimum) {}

    static QString OffsetBlock(int offset) {
        QByteArray block(32, '\0');
        block[kOffsetByte] = char(offset);
        return Hex(block);
    }
    int WrittenOffset() const { return qint8(rig.sim.configBlock(0, 0).at(kOffsetByte)); }
    CVogPlus& Model() const { return *rig.model(); }
    // The timer's time-out, as the event loop would deliver it.
    void Fire() {
        QTimer* timer = panel.pair->ConfigTimer();
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
};

} // namespace

class TestAudioOffsetPair : public QObject {
    Q_OBJECT
private slots:
    void sixteenths_data() {
        QTest::addColumn<double>("frames");
        QTest::addColumn<int>("sixteenths");
        QTest::newRow("2.53") << 2.53 << 40;
        QTest::newRow("0.03") << 0.03 << 0;
        QTest::newRow("half a sixteenth rounds up") << 0.03125 << 1;
        QTest::newRow("15.5 sixteenths round up") << 0.96875 << 16;
        QTest::newRow("-0.5") << -0.5 << -8;
        QTest::newRow("-0.03125 rounds up to 0") << -0.03125 << 0;
        QTest::newRow("7.5") << 7.5 << 120;
    }
    void sixteenths() {
        QFETCH(double, frames);
        QFETCH(int, sixteenths);
        QCOMPARE(AudioOffsetPair::Sixteenths(frames), sixteenths);
    }

    // A spin box entry: rounded to a sixteenth, limited to the row, shown in both widgets,
    // stored, and written only when the timer fires.
    void spinBoxEdit_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<double>("frames");
        QTest::addColumn<int>("offset");
        QTest::newRow("2.53 shows 2.5") << 0 << 2.53 << 40;
        QTest::newRow("0.03 shows 0") << 0 << 0.03 << 0;
        QTest::newRow("7.5 shows 7") << 0 << 7.5 << 112;
        QTest::newRow("negative shows 0") << 0 << -0.5 << 0;
        QTest::newRow("-0.5 where negatives are allowed") << -13 << -0.5 << -8;
        QTest::newRow("-1 limited to -13") << -13 << -1.0 << -13;
    }
    void spinBoxEdit() {
        QFETCH(int, minimum);
        QFETCH(double, frames);
        QFETCH(int, offset);
        Bench b(minimum, 5);
        QVERIFY(b.Start());
        b.panel.form.spinBox->setValue(frames); // valueChanged(double), as typing does
        QCOMPARE(b.panel.form.slider->value(), offset);
        QCOMPARE(b.panel.form.spinBox->value(), offset / 16.0);
        QCOMPARE(b.Model().GetOutputAudioDelay(), offset);
        QCOMPARE(b.Writes(), 0);
        QVERIFY(b.panel.pair->ConfigTimer()->isActive());
        QVERIFY(b.panel.pair->ConfigTimer()->isSingleShot());
        QCOMPARE(b.panel.pair->ConfigTimer()->interval(), 2000);
        b.Fire();
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.WrittenOffset(), offset);
        QCOMPARE(b.host.refreshes, 1);
    }

    // A slider dragged from 10 to 14 in single steps: every step restarts the timer, and one
    // block goes out, holding the last step.
    void sliderStepsWriteOnce() {
        Bench b(0);
        QVERIFY(b.Start());
        for (int step = 10; step <= 14; ++step) {
            b.panel.form.slider->setValue(step);
            QCOMPARE(b.panel.form.spinBox->value(), step / 16.0);
            QVERIFY(b.panel.pair->ConfigTimer()->isActive());
        }
        QCOMPARE(b.Writes(), 0);
        b.Fire();
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.WrittenOffset(), 14);
        QVERIFY(!b.panel.pair->ConfigTimer()->isActive());
    }

    // A refresh shows the module's offset, limited, and never stores, arms or writes.
    void refreshIsQuiet_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("shown");
        QTest::newRow("32") << 0 << 32 << 32;
        QTest::newRow("-13 shown as 0") << 0 << -13 << 0;
        QTest::newRow("-13 where negatives are allowed") << -13 << -13 << -13;
        QTest::newRow("127 shown as 112") << 0 << 127 << 112;
    }
    void refreshIsQuiet() {
        QFETCH(int, minimum);
        QFETCH(int, module);
        QFETCH(int, shown);
        Bench b(minimum, module);
        QVERIFY(b.Start());
        b.host.UpdateUi();
        QCOMPARE(b.panel.form.slider->value(), shown);
        QCOMPARE(b.panel.form.spinBox->value(), shown / 16.0);
        QCOMPARE(b.Model().GetOutputAudioDelay(), module);
        QVERIFY(!b.panel.pair->ConfigTimer()->isActive());
        QCOMPARE(b.Writes(), 0);
    }

    // Edits while the panel may not write its model store nothing and arm nothing.
    void editRefused_data() {
        QTest::addColumn<QString>("situation");
        QTest::newRow("disconnected") << "disconnected";
        QTest::newRow("last read failed") << "last read failed";
        QTest::newRow("another type shown") << "another type shown";
        QTest::newRow("transfer running") << "transfer running";
    }
    void editRefused() {
        QFETCH(QString, situation);
        Bench b(0, 5);
        QVERIFY(b.Start());
        if (situation == "disconnected")
            b.rig.engine->Disconnect();
        else if (situation == "last read failed")
            b.host.configValid = false;
        else if (situation == "another type shown")
            b.host.shownType = kModuleVogFiber;
        else
            b.host.busy = true;
        b.panel.form.slider->setValue(40);
        QCOMPARE(b.Model().GetOutputAudioDelay(), 5);
        QVERIFY(!b.panel.pair->ConfigTimer()->isActive());
        QCOMPARE(b.Writes(), 0);
    }

    // A timer that fires once the panel no longer shows its module writes nothing.
    void timerAfterTheModuleWent() {
        Bench b(0);
        QVERIFY(b.Start());
        b.panel.form.slider->setValue(40);
        QVERIFY(b.panel.pair->ConfigTimer()->isActive());
        b.host.shownType = kModuleVogFiber;
        b.Fire();
        QCOMPARE(b.Writes(), 0);
        QCOMPARE(b.host.refreshes, 0);
    }

    void enable() {
        Bench b(0);
        QVERIFY(b.Start());
        b.panel.SetEnableState(false, false);
        QVERIFY(!b.panel.form.slider->isEnabled());
        QVERIFY(!b.panel.form.spinBox->isEnabled());
        b.panel.SetEnableState(true, true);
        QVERIFY(b.panel.form.slider->isEnabled());
        QVERIFY(b.panel.form.spinBox->isEnabled());
    }
};

QTEST_MAIN(TestAudioOffsetPair)

#include "test_audio_offset_pair.moc"
