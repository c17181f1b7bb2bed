// The road of a setting, through a panel on a small host of its own and the simulated
// converter: the guard, the setter, the refresh; number limits from the rows; refreshes that
// never write.
#include "dalvor_forms.h"
#include "fake_host.h"
#include "ui_VogUi.h"
#include "vog.h"
#include "vog_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// A panel of two number controls over VOG-3G settings, on a form of its own.
struct NumberForm {
    QSpinBox* spin = nullptr;
    QSlider* slider = nullptr;
    QLabel* status = nullptr;
};

const NumberRow<NumberForm, CVog, QSpinBox> kSpins[] = {
    {"AnalogAudio", &NumberForm::spin, &NumberForm::status, ModelGet<&CVog::GetAnalogAudio>,
     ModelSet<&CVog::SetAnalogAudio>, 0, 3, 1},
};
const NumberRow<NumberForm, CVog, QSlider> kSliders[] = {
    {"HdmiAudio", &NumberForm::slider, nullptr, ModelGet<&CVog::GetHDMIAudio>,
     ModelSet<&CVog::SetHDMIAudio>, 0, 2, 2},
};

class NumberPanel : public Panel {
public:
    using Panel::Panel;
    void Init() override {
        mForm.spin = new QSpinBox(Page());
        mForm.slider = new QSlider(Page());
        mForm.status = new QLabel(Page());
        controls.Add(mForm, kSpins);
        controls.Add(mForm, kSliders);
    }
    void Update() override { controls.Refresh(); }
    void UpdateStatus(bool) override {}
    StatusReads StatusPlan() override { return {}; }
    void SetEnableState(bool enable, bool showStatus) override {
        controls.SetEnabled(enable);
        controls.SetStatusVisible(showStatus);
    }
    const NumberForm& Form() const { return mForm; }

    SettingControls controls{*this};

private:
    NumberForm mForm;
};

// A panel of one combo whose items stand for the VOG-3G's analog pairs in reverse order: item 0
// is pair 3. A pair no item shows selects item 1; an item outside the menu writes pair 2.
struct MenuForm {
    QYRComboBox* combo = nullptr;
};
constexpr int kReversedPairs[] = {3, 2, 1, 0};
constexpr MenuMap kReversedPairsMenu = MakeMenuMap(kReversedPairs, 1, 2);
const ComboRow<MenuForm, CVog> kMenuCombos[] = {
    {"AnalogPair", &MenuForm::combo, nullptr, ModelGet<&CVog::GetAnalogAudio>,
     ModelSet<&CVog::SetAnalogAudio>, false, &kReversedPairsMenu},
};

class MenuPanel : public Panel {
public:
    using Panel::Panel;
    void Init() override {
        mForm.combo = new QYRComboBox(Page());
        mForm.combo->addItems({"Ch 7+8", "Ch 5+6", "Ch 3+4", "Ch 1+2"});
        controls.Add(mForm, kMenuCombos);
    }
    void Update() override { controls.Refresh(); }
    void UpdateStatus(bool) override {}
    StatusReads StatusPlan() override { return {}; }
    void SetEnableState(bool, bool) override {}
    const MenuForm& Form() const { return mForm; }

    SettingControls controls{*this};

private:
    MenuForm mForm;
};

// A VOG-3G on the simulated converter, the host connected to it and a panel of type P shown.
template <class P>
struct Bench : PanelBench<CVog, P> {
    Bench()
        : PanelBench<CVog, P>(kModuleVog3G, "00 00 00 00") {}
};

} // namespace

class TestPanelRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitDalvorImages(); }

    // A choice goes to the module only on the whole road; the guard's refusals write nothing.
    void guard_data() {
        QTest::addColumn<bool>("readGood"); // the last configuration read succeeded
        QTest::addColumn<int>("shown");     // the type the window shows
        QTest::addColumn<bool>("busy");     // a chain owns the link
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("written") << true << int(kModuleVog3G) << false << true << QString();
        QTest::newRow("last read failed")
            << false << int(kModuleVog3G) << false << false << QString();
        QTest::newRow("another type shown")
            << true << int(kModuleVog3D) << false << false << QString();
        QTest::newRow("transfer running") << true << int(kModuleVog3G) << true << false
                                          << "Settings cannot be changed while a transfer runs";
    }
    void guard() {
        QFETCH(bool, readGood);
        QFETCH(int, shown);
        QFETCH(bool, busy);
        QFETCH(bool, written);
        QFETCH(QString, message);
        Bench<VogPanel> b;
        QVERIFY(b.Start());
        b.host.configValid = readGood;
        b.host.shownType = shown;
        b.host.busy = busy;

        QComboBox* range = b.panel.Form()->mOutputColorRangeComboBox;
        range->setCurrentIndex(2);
        emit range->activated(2);

        QCOMPARE(b.Writes(), written ? 1 : 0);
        QCOMPARE(b.Block(), QString(written ? "00 00 80 00" : "00 00 00 00"));
        QCOMPARE(b.host.refreshes, written ? 1 : 0);
        QCOMPARE(b.host.messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Without a connection nothing is written and nothing is said.
    void guardWithoutConnection() {
        Bench<VogPanel> b;
        QVERIFY(b.Start());
        b.rig.engine->Disconnect();
        QVERIFY(b.panel.Controls().Handle("VogSelectOutputColorRange", 2));
        QCOMPARE(b.host.refreshes, 0);
        QVERIFY(b.host.messages.isEmpty());
        QCOMPARE(b.Block(), QString("00 00 00 00"));
    }

    // Handlers are reached by the names they are known by; data-carrying items write their
    // data; the refresh that follows shows the module's value and writes nothing more.
    void handlersByName_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("block");
        QTest::newRow("input colour RGB") << "VogSelectVideoInColor" << 2 << "08 00 00 00";
        QTest::newRow("input 12 bit, item 2 carries 3")
            << "VogSelectVideoInBitDepth" << 2 << "30 00 00 00";
        QTest::newRow("centre cut off") << "VogSelectOutputCenterCut" << 0 << "00 00 00 20";
        QTest::newRow("HDMI audio 8 channel") << "VogSelectOutputHDMIAudio" << 2 << "00 00 00 02";
    }
    void handlersByName() {
        QFETCH(QString, handler);
        QFETCH(int, value);
        QFETCH(QString, block);
        Bench<VogPanel> b;
        QVERIFY(b.Start());
        QVERIFY(b.panel.Controls().Handle(handler, value));
        QCOMPARE(b.Block(), block);
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.host.refreshes, 1);
        QVERIFY(!b.panel.Controls().Handle("VogNoSuchHandler", 1));
        QCOMPARE(b.Writes(), 1);
    }

    // Twin panels share rows: each reaches its handlers by its own prefix and the row's name.
    void handlerPrefix() {
        Bench<NumberPanel> b;
        QVERIFY(b.Start());
        NumberForm form;
        form.spin = new QSpinBox(&b.page);
        SettingControls twin(b.panel, "Twin");
        twin.Add(form, kSpins);
        QVERIFY(!twin.Handle("AnalogAudio", 2));
        QCOMPARE(b.Writes(), 0);
        QVERIFY(twin.Handle("TwinAnalogAudio", 2));
        QCOMPARE(b.Block(), QString("00 00 00 08"));
        QCOMPARE(b.Writes(), 1);
    }

    // A refresh shows the module's settings in the controls and never writes.
    void refreshNeverWrites() {
        Bench<VogPanel> b;
        b.rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("30068020"));
        QVERIFY(b.Start());
        const Ui_VogUi& ui = *b.panel.Form();
        QCOMPARE(ui.mInputBitDepthComboBox->currentIndex(), 2); // the item carrying 3
        QCOMPARE(ui.mOutputColorRangeComboBox->currentIndex(), 2);
        QCOMPARE(ui.mOutput2kCenterCutComboBox->currentIndex(), 0);
        b.host.UpdateUi();
        QCOMPARE(b.Writes(), 0);
    }

    // The rows drive enabling and the status labels beside the controls.
    void enableAndStatus() {
        Bench<VogPanel> b;
        QVERIFY(b.Start());
        const Ui_VogUi& ui = *b.panel.Form();
        QVERIFY(ui.mInputColorSpaceComboBox->isEnabled());
        b.panel.SetEnableState(false, false);
        for (const QWidget* w : {static_cast<QWidget*>(ui.mInputColorSpaceComboBox),
                                 static_cast<QWidget*>(ui.mOutputHdmiAudioComboBox)}) {
            QVERIFY(!w->isEnabled());
        }
        QVERIFY(ui.mOutputHdmiAudioStatusLabel->isHidden());
        QVERIFY(ui.mImageHdmiProtocolLabel->isHidden());
        b.panel.SetEnableState(true, true);
        QVERIFY(ui.mOutputHdmiAudioComboBox->isEnabled());
        QVERIFY(!ui.mOutputHdmiAudioStatusLabel->isHidden());
    }

    // A number control takes its range and step from its row, and the road limits a value to
    // the same range before the setter sees it.
    void numberLimits_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("block");
        QTest::newRow("in range") << "AnalogAudio" << 2 << "00 00 00 08";
        QTest::newRow("above the maximum") << "AnalogAudio" << 7 << "00 00 00 0C";
        QTest::newRow("below the minimum") << "AnalogAudio" << -4 << "00 00 00 00";
        QTest::newRow("slider above") << "HdmiAudio" << 9 << "00 00 00 02";
    }
    void numberLimits() {
        QFETCH(QString, handler);
        QFETCH(int, value);
        QFETCH(QString, block);
        Bench<NumberPanel> b;
        QVERIFY(b.Start());
        const NumberForm& form = b.panel.Form();
        QCOMPARE(form.spin->minimum(), 0);
        QCOMPARE(form.spin->maximum(), 3);
        QCOMPARE(form.spin->singleStep(), 1);
        QCOMPARE(form.slider->maximum(), 2);
        QCOMPARE(form.slider->singleStep(), 2);
        QVERIFY(b.panel.controls.Handle(handler, value));
        QCOMPARE(b.Block(), block);
        QCOMPARE(b.Writes(), 1);
    }

    // A user's move of a number control writes; the refresh that sets it does not.
    void numberRefreshIsQuiet() {
        Bench<NumberPanel> b;
        b.rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("00000006"));
        QVERIFY(b.Start());
        const NumberForm& form = b.panel.Form();
        QCOMPARE(form.spin->value(), 1);
        QCOMPARE(form.slider->value(), 2);
        b.host.UpdateUi();
        QCOMPARE(b.Writes(), 0);
        form.spin->setValue(3);
        QCOMPARE(b.Writes(), 1);
        QCOMPARE(b.Block(), QString("00 00 00 0E"));
        b.panel.SetEnableState(false, false);
        QVERIFY(!form.spin->isEnabled() && !form.slider->isEnabled());
        QVERIFY(form.status->isHidden());
    }

    // A menu map turns the module's value into its item on refresh, and an item into its value
    // in the handler; values and items outside the map take the map's fallbacks.
    void menuMapBothWays_data() {
        QTest::addColumn<QString>("block"); // the module's block at the start
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("pair 0 is the last item") << "00 00 00 00" << 3 << 0 << "00 00 00 0C";
        QTest::newRow("pair 3 is the first item") << "00 00 00 0C" << 0 << 2 << "00 00 00 04";
        QTest::newRow("item outside: fallback value") << "00 00 00 04" << 2 << 7 << "00 00 00 08";
        QTest::newRow("negative item: fallback value") << "00 00 00 04" << 2 << -1 << "00 00 00 08";
    }
    void menuMapBothWays() {
        QFETCH(QString, block);
        QFETCH(int, chosen);
        QFETCH(QString, written);
        Bench<MenuPanel> b;
        b.rig.sim.setConfigBlock(0, 0, QByteArray::fromHex(block.toLatin1()));
        QVERIFY(b.Start());
        QTEST(b.panel.Form().combo->currentIndex(), "shown");
        QVERIFY(b.panel.controls.Handle("AnalogPair", chosen));
        QCOMPARE(b.Block(), written);
        QCOMPARE(b.Writes(), 1);
    }

    // A value that no item stands for shows the map's fallback item.
    void menuMapUnknownValue() {
        static constexpr int kTwoPairs[] = {0, 1};
        static constexpr MenuMap kTwoPairsMenu = MakeMenuMap(kTwoPairs, 1, 0);
        QCOMPARE(kTwoPairsMenu.IndexOf(3), 1);
        QCOMPARE(kTwoPairsMenu.IndexOf(-1), 1);
        QCOMPARE(kTwoPairsMenu.IndexOf(0), 0);
        QCOMPARE(kTwoPairsMenu.ValueAt(2), 0);
        QCOMPARE(kTwoPairsMenu.ValueAt(1), 1);
    }
};

QTEST_MAIN(TestPanelRoad)

#include "test_panel_road.moc"
