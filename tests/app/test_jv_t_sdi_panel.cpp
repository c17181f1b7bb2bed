// The JV-T-SDI panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, then what it does: the audio offset through the shared pair
// (written once it settles, shown without being written back, its timer stopped with the
// panel), the developer Debug tab with the shared reports.
#include "audio_offset_pair.h"
#include "jv_t_sdi.h"
#include "jv_t_sdi_panel.h"
#include "panel_test.h"
#include "ui_JvTSdiUi.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

using namespace panel_rig;

namespace {

constexpr int kOffsetByte = 8;

// Status registers 0 to 63 with the given bytes set, the others 0.
QByteArray JvRegs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(64, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// A 32-byte block as hex text: zeros (as the simulated converter starts) with the given bytes
// changed.
QString JvBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray block(32, '\0');
    for (const auto& [index, value] : bytes) {
        block[index] = char(value);
    }
    return QString::fromLatin1(block.toHex());
}

// 1080i59.94 3G-B in; HDBaseT link up with the protocol, 8 channels; green lamp.
const QByteArray kLive =
    JvRegs({{16, 0x82}, {17, 0x0E}, {32, 0x12}, {34, 0x42}, {35, 0x60}, {37, 0x80}, {46, 1}});

const QByteArray kFactoryHex = JvBlock({{3, 0x01}, {7, 0x80}, {27, 0xE4}, {28, 0xE4}}).toLatin1();
const QByteArray kPresetHex = JvBlock({{3, 0x04}}).toLatin1();
const QByteArray kNonFactoryHex = JvBlock({{0, 0xEF}, {7, 0x71}, {8, 0x20}}).toLatin1();

const PanelUnderTest kJvTSdiPanel{
    kModuleJvTSdi,
    "JV-T-SDI",
    CJvTSdi::kBlockLength,
    JvRegs({}),
    "mOutputColorSpaceComboBox",
    kLive,
    "mImageSdiIn1FormatLabel",
    "mOutputColorSpaceComboBox",
    kPresetHex.constData(),
    kNonFactoryHex.constData(),
    "mInputColorSpaceComboBox",
    kFactoryHex.constData(),
    "mImageLed1IconLabel",
    ":/media/images/ledgreenright.png",
    ":/media/images/ledoffright.png",
};

JvTSdiPanel& JvTSdi(const MainWindow& w) {
    return dynamic_cast<JvTSdiPanel&>(w.PanelFor(kModuleJvTSdi));
}

} // namespace

class TestJvTSdiPanel : public PanelTest {
    Q_OBJECT
public:
    TestJvTSdiPanel()
        : PanelTest(kJvTSdiPanel) {}

protected:
    void ConnectRows() override {
        QTest::newRow("link mode 3: Dual Link")
            << JvBlock({{1, 0x30}}) << "mInput3gbModeComboBox" << 1;
        QTest::newRow("link mode 4: 1xHD DS 1")
            << JvBlock({{1, 0x40}}) << "mInput3gbModeComboBox" << 2;
        QTest::newRow("link mode 6: no item")
            << JvBlock({{1, 0x60}}) << "mInput3gbModeComboBox" << -1;
        QTest::newRow("SDI 2: no item")
            << JvBlock({{7, 0x90}}) << "mInputAudioSourceComboBox" << -1;
        QTest::newRow("dither on") << JvBlock({{4, 0x10}}) << "mOutputColorDitherComboBox" << 1;
    }
    void ControlRows() override {
        QTest::newRow("link 1xHD DS 1 stores 4")
            << "mInput3gbModeComboBox" << 2 << JvBlock({{1, 0x40}});
        QTest::newRow("link 1xHD DS 2 stores 5")
            << "mInput3gbModeComboBox" << 3 << JvBlock({{1, 0x50}});
        QTest::newRow("444 RGB out") << "mOutputColorSpaceComboBox" << 2 << JvBlock({{3, 0x08}});
        QTest::newRow("2K On") << "mOutput2kCenterCutComboBox" << 2 << JvBlock({{4, 0x08}});
        QTest::newRow("2 of 8") << "mOutputAudioChannelsComboBox" << 1 << JvBlock({{7, 0x40}});
    }
    void StatusRows() override {
        const QString factory = QString::fromLatin1(kFactoryHex);
        QTest::newRow("3G-B input")
            << JvRegs({{16, 0x82}, {17, 0x0E}, {18, 0}}) << factory << "mImageSdiIn1FormatLabel"
            << "1920x1080i59.94  3G-B" << kBlue;
        QTest::newRow("no video") << JvRegs({{17, 0x08}}) << factory << "mImageSdiIn1FormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("amber lamp") << JvRegs({{46, 0x03}}) << factory << "mImageLed1IconLabel"
                                    << ":/media/images/ledamberright.png"
                                    << "";
        QTest::newRow("HDBaseT") << kLive << factory << "mImageHdBaseTProtocolLabel"
                                 << "HDBaseT" << kBlue;
        QTest::newRow("audio caption")
            << kLive << JvBlock({{7, 0x81}}) << "mImageHdBaseTOutAudioChLabel"
            << "Audio SDI1 Ch9-16" << kBlack;
        QTest::newRow("RGB range echoes the box")
            << kLive << JvBlock({{0, 0x80}}) << "mInputRGBRangeStatusLabel"
            << "Full" << kBlack;
    }
    void ScreenshotRows() override {
        QTest::newRow("jv-t-sdi-input") << kLive << 0;
        QTest::newRow("jv-t-sdi-audio") << kLive << 2;
    }

private slots:
    // A spin box entry: the nearest sixteenth within 0 to 7 frames, shown in both widgets and
    // written once, when the configuration timer fires.
    void audioOffsetEntry_data() {
        QTest::addColumn<double>("frames");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.03") << 1.03 << 16 << "1.0000";
        QTest::newRow("0.04") << 0.04 << 1 << "0.0625";
        QTest::newRow("9") << 9.0 << 112 << "7.0000";
        QTest::newRow("-2") << -2.0 << 0 << "0.0000";
    }
    void audioOffsetEntry() {
        QFETCH(double, frames);
        QFETCH(int, offset);
        QFETCH(QString, shown);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(JvBlock({{kOffsetByte, 5}})));
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* spin = rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox");
        spin->setValue(frames); // valueChanged(double), as the end of an entry
        QCOMPARE(spin->text(), shown);
        QCOMPARE(rig.Find<QSlider>("mOutputAudioDelaySlider")->value(), offset);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QTimer* timer = JvTSdi(*rig.window).AudioOffset().ConfigTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        FirePanelTimer(timer);
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(JvBlock({{kOffsetByte, offset}})));
    }

    // Slider moves (to 40 last) store and show at once; the block goes out once, when the
    // timer fires after the last move.
    void sliderMovesWriteOnce() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* slider = rig.Find<QSlider>("mOutputAudioDelaySlider");
        QTimer* timer = JvTSdi(*rig.window).AudioOffset().ConfigTimer();
        for (int value : {8, 16, 24, 32, 40}) {
            slider->setValue(value);
            QVERIFY(timer->isActive());
        }
        QCOMPARE(rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox")->text(), QString("2.5000"));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        FirePanelTimer(timer);
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(JvBlock({{kOffsetByte, 40}})));
        QVERIFY(!timer->isActive());
    }

    // A refresh shows the module's offset limited to 0 to 7 frames, with the widgets' signals
    // blocked: nothing stored, no timer, nothing written back.
    void offsetShownNotWritten_data() {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("spin");
        QTest::newRow("32") << 32 << 32 << "2.0000";
        QTest::newRow("120") << 120 << 112 << "7.0000";
        QTest::newRow("-112") << 0x90 << 0 << "0.0000";
    }
    void offsetShownNotWritten() {
        QFETCH(int, module);
        QFETCH(int, slider);
        QFETCH(QString, spin);
        const QByteArray block = Bytes(JvBlock({{kOffsetByte, module}}));
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, block);
        QVERIFY(rig.Start());
        Refresh(*rig.window);
        QCOMPARE(rig.Find<QSlider>("mOutputAudioDelaySlider")->value(), slider);
        QCOMPARE(rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox")->text(), spin);
        QVERIFY(!JvTSdi(*rig.window).AudioOffset().ConfigTimer()->isActive());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), block);
    }

    // The converter goes away before the offset settles and a ZUDERA-R is connected: the timer
    // stops with the panel and its late time-out writes nothing to the other converter.
    void timerStopsWithThePanel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(40);
        QTimer* timer = JvTSdi(w).AudioOffset().ConfigTimer();
        QVERIFY(timer->isActive());

        SimSettings settings = SimModule(quint8(kModuleMirdRxSdi), "SN000043", "other");
        settings.fpgas[0] = SimShippedFpga();
        settings.configBlocks[{0, 0}] = QByteArray(15, '\0');
        SimConverter other(settings);
        QVERIFY(StartSimulator(other));
        rig.sim.stop();
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        QCOMPARE(w.CurrentDeviceUi(), int(kModuleMirdRxSdi));
        QVERIFY(!timer->isActive());
        other.clearRecord();
        FirePanelTimer(timer);
        QCOMPARE(RequestCount(other, kWriteBlock), 0);
        QCOMPARE(other.configBlock(0, 0), QByteArray(15, '\0'));
        other.stop();
    }

    // Offset edits without a module store and arm nothing.
    void offsetWithoutModule() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.window->Disconnect();
        rig.sim.clearRecord();
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(40);
        QVERIFY(!JvTSdi(*rig.window).AudioOffset().ConfigTimer()->isActive());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // "Channels 9-16" sets SDI input 0, then channel group 1: two writes, one refresh.
    void audioSourceWritesTwice() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>("mInputAudioSourceComboBox"), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(JvBlock({{7, 0x01}})));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(RequestCount(rig.sim, kReadBlock), 1);
        QCOMPARE(rig.Find<QComboBox>("mInputAudioSourceComboBox")->currentIndex(), 1);
    }

    // Developer mode: the FPGA version follows the poll while the Debug tab is shown; its Update
    // button fills the view with the EDID report and the four payload identifiers.
    void debugTab() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_JvTSdiUi& ui = *JvTSdi(w).Form();
        QCOMPARE(ui.mGroupBox->count(), 6);
        QCOMPARE(JvTSdi(w).DebugTabIndex(), 5);
        rig.SetRegisters(JvRegs({{1, 3}, {2, 7}, {0x23, 0x40}, {0x2A, 0x6B}, {0x29, 0x5A}}));
        ui.mGroupBox->setCurrentIndex(5);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("3.7"));
        QVERIFY(ui.mJvTSdiDebugTextEdit->toPlainText().isEmpty());
        ui.mJvTSdiDebugUpdatePushButton->click();
        const QString report = ui.mJvTSdiDebugTextEdit->toPlainText();
        QVERIFY(report.contains("\nRegisters 0x2a/0x29: 0x6b5a\n   Mfgr Code: ZZZ\n"));
        QVERIFY(report.endsWith("SDI Input 4 Payload ID:\n   No Payload ID detected.\n"));
        QVERIFY(ui.mJvTSdiDebugTextEdit->currentFont().fixedPitch());

        rig.SetRegisters(JvRegs({}));
        ShowStatus(w);
        ui.mJvTSdiDebugUpdatePushButton->click();
        QVERIFY(ui.mJvTSdiDebugTextEdit->toPlainText().startsWith(
            "- - - EDID Status - - -\n  No sink detected!\n\nSDI Input 1 Payload ID:\n"));
    }

    // Outside developer mode the Debug tab is gone.
    void noDebugTabForUsers() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(0));
        QCOMPARE(rig.Find<QTabWidget>("mGroupBox")->count(), 5);
        QCOMPARE(JvTSdi(*rig.window).DebugTabIndex(), -1);
    }
};

int test_jv_t_sdi_panel_main(int argc, char* argv[]) {
    return RunPanelTest<TestJvTSdiPanel>(argc, argv);
}

#include "test_jv_t_sdi_panel.moc"
