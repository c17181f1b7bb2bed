// What the panel tests of the single-SDI-input models (VOG-PLUS, VOG-FIBR, JV-T-SDI) share beyond
// the checks every panel passes: their 32-byte block and 64 status registers, the audio offset
// written once it settles, the timer stopped with the panel, the audio source's two writes and
// the Debug tab's absence outside developer mode (VogPlusLinePanelTest, given each model's
// facts); then the twins' rows of those checks, the same for both, and the twins' own checks:
// the offline refresh, the developer Debug tab and the Edit menu (VogPlusPanelTest). Each test
// file gives its model's facts.
#pragma once

#include "audio_offset_pair.h"
#include "panel_test.h"
#include "vog_plus.h"
#include "vog_plus_panel.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

namespace panel_rig {

constexpr int kOffsetByte = 8;

// Status registers 0 to 63 with the given bytes set, the others 0.
inline QByteArray VogPlusRegs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(64, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// A 32-byte block as hex text: zeros with the given bytes changed.
inline QString VogPlusBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray block(32, '\0');
    for (const auto& [index, value] : bytes) {
        block[index] = char(value);
    }
    return QString::fromLatin1(block.toHex());
}

// 1080i59.94 3G-B in; HDMI sink, 8 channels; green lamp.
inline const QByteArray kVogPlusLive =
    VogPlusRegs({{16, 0x82}, {17, 0x0E}, {32, 0x12}, {34, 0x42}, {35, 0x60}, {37, 0x80}, {46, 1}});

inline const QByteArray kVogPlusFactoryHex =
    VogPlusBlock({{7, 0x80}, {27, 0xE4}, {28, 0xE4}}).toLatin1();
inline const QByteArray kVogPlusPresetHex = VogPlusBlock({{3, 0x01}}).toLatin1();
inline const QByteArray kVogPlusNonFactoryHex =
    VogPlusBlock({{0, 0xEF}, {7, 0x8D}, {8, 0x20}}).toLatin1();

inline PanelUnderTest VogPlusTwin(int type, const char* name) {
    return {type,
            name,
            CVogPlus::kBlockLength,
            VogPlusRegs({}),
            "mOutputProtocolComboBox",
            kVogPlusLive,
            "mImageSdiIn1FormatLabel",
            "mOutputProtocolComboBox",
            kVogPlusPresetHex.constData(),
            kVogPlusNonFactoryHex.constData(),
            "mInputColorSpaceComboBox",
            kVogPlusFactoryHex.constData(),
            "mImageLed1IconLabel"};
}

// The single-SDI-input panel of the type.
inline VogPlusLinePanel& VogPlusLinePanelOf(const MainWindow& w, int type) {
    return dynamic_cast<VogPlusLinePanel&>(w.Panels().PanelFor(type));
}
inline AudioOffsetPair& VogPlusOffset(const MainWindow& w, int type) {
    return VogPlusLinePanelOf(w, type).AudioOffset();
}

// The checks the single-SDI-input panels pass alike; the offset's limits (0 to 7 frames in
// sixteenths) and its settling write are the line's.
class VogPlusLinePanelTest : public PanelTest {
    Q_OBJECT
public:
    // debugStem names the panel's Debug widgets ("VogPlus" in "mVogPlusDebugTab").
    VogPlusLinePanelTest(PanelUnderTest panel, const char* debugStem)
        : PanelTest(std::move(panel))
        , mTwin(debugStem) {}

protected:
    // The converter connected in the panel's place: a type whose panel is another.
    virtual SimSettings OtherConverter() const = 0;

    const QString mTwin;

private slots:
    // A spin box entry: the nearest sixteenth within 0 to 7 frames, shown in both widgets and
    // written once, when the configuration timer fires; the refresh after the write shows the
    // module's offset and writes nothing more.
    void audioOffsetEntry_data() {
        QTest::addColumn<double>("frames");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.53") << 2.53 << 40 << "2.5000";
        QTest::newRow("0.03") << 0.03 << 0 << "0.0000";
        QTest::newRow("7.5") << 7.5 << 112 << "7.0000";
        QTest::newRow("-2") << -2.0 << 0 << "0.0000";
        QTest::newRow("1.03") << 1.03 << 16 << "1.0000";
        QTest::newRow("0.04") << 0.04 << 1 << "0.0625";
        QTest::newRow("9") << 9.0 << 112 << "7.0000";
    }
    void audioOffsetEntry() {
        QFETCH(double, frames);
        QFETCH(int, offset);
        QFETCH(QString, shown);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(VogPlusBlock({{kOffsetByte, 5}})));
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* spin = rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox");
        spin->setValue(frames); // valueChanged(double), as the end of an entry
        QCOMPARE(spin->text(), shown);
        QCOMPARE(rig.Find<QSlider>("mOutputAudioDelaySlider")->value(), offset);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QTimer* timer = VogPlusOffset(*rig.window, mPanel.type).ConfigTimer();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 2000);
        Settle(rig.window.get()); // the stores queued on the link, as within the settling time
        FirePanelTimer(timer);
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(VogPlusBlock({{kOffsetByte, offset}})));
        QCOMPARE(spin->text(), shown);
        QVERIFY(!timer->isActive());
    }

    // Slider moves store and show at once; the block goes out once, of the last move, when the
    // timer fires after it.
    void sliderMovesWriteOnce_data() {
        QTest::addColumn<QVector<int>>("moves");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single steps 10 to 14") << QVector<int>{10, 11, 12, 13, 14} << "0.8750";
        QTest::newRow("steps of 8 to 40") << QVector<int>{8, 16, 24, 32, 40} << "2.5000";
    }
    void sliderMovesWriteOnce() {
        QFETCH(QVector<int>, moves);
        QFETCH(QString, shown);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* slider = rig.Find<QSlider>("mOutputAudioDelaySlider");
        QTimer* timer = VogPlusOffset(*rig.window, mPanel.type).ConfigTimer();
        for (int value : moves) {
            slider->setValue(value);
            QVERIFY(timer->isActive());
        }
        auto* spin = rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox");
        QCOMPARE(spin->value(), moves.last() / 16.0);
        QCOMPARE(spin->text(), shown);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        Settle(rig.window.get()); // the stores queued on the link, as within the settling time
        FirePanelTimer(timer);
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(VogPlusBlock({{kOffsetByte, moves.last()}})));
        QVERIFY(!timer->isActive());
    }

    // A refresh shows the module's offset limited to 0 to 7 frames, with the widgets' signals
    // blocked: nothing stored, no timer, nothing written back.
    void offsetShownNotWritten_data() {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("spin");
        QTest::newRow("32") << 32 << 32 << "2.0000";
        QTest::newRow("-13") << -13 << 0 << "0.0000";
        QTest::newRow("120") << 120 << 112 << "7.0000";
        QTest::newRow("-112") << 0x90 << 0 << "0.0000";
    }
    void offsetShownNotWritten() {
        QFETCH(int, module);
        QFETCH(int, slider);
        QFETCH(QString, spin);
        const QByteArray block = Bytes(VogPlusBlock({{kOffsetByte, module}}));
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, block);
        QVERIFY(rig.Start());
        Refresh(*rig.window);
        QCOMPARE(rig.Find<QSlider>("mOutputAudioDelaySlider")->value(), slider);
        QCOMPARE(rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox")->text(), spin);
        QVERIFY(!VogPlusOffset(*rig.window, mPanel.type).ConfigTimer()->isActive());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), block);
    }

    // The converter goes away before the offset settles and another type is connected: the
    // timer stops with the panel and writes nothing, even when its time-out comes late.
    void timerStopsWithThePanel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(40);
        QTimer* timer = VogPlusOffset(w, mPanel.type).ConfigTimer();
        QVERIFY(timer->isActive());

        const SimSettings settings = OtherConverter();
        const QByteArray otherBlock = settings.configBlocks.at({0, 0});
        SimConverter other(settings);
        QVERIFY(StartSimulator(other));
        rig.sim.stop();
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        QCOMPARE(w.CurrentDeviceUi(), int(settings.identity.moduleType));
        QVERIFY(!timer->isActive());
        other.clearRecord();
        FirePanelTimer(timer);
        QCOMPARE(RequestCount(other, kWriteBlock), 0);
        QCOMPARE(other.configBlock(0, 0), otherBlock);
        other.stop();
    }

    // Offset edits without a module store and arm nothing.
    void offsetWithoutModule() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.window->Disconnect();
        rig.sim.clearRecord();
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(40);
        QVERIFY(!VogPlusOffset(*rig.window, mPanel.type).ConfigTimer()->isActive());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // "Channels 9-16" sets SDI input 0, then channel group 1: two writes, one refresh, which
    // shows the choice.
    void audioSourceWritesTwice() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* source = rig.Find<QComboBox>("mInputAudioSourceComboBox");
        Choose(source, 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(VogPlusBlock({{7, 0x01}})));
        QCOMPARE(rig.Codes().mid(0, 7),
                 (QVector<quint8>{kWriteBlock, kDataPacket, kEndTransfer, kWriteBlock, kDataPacket,
                                  kEndTransfer, kReadBlock}));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(RequestCount(rig.sim, kReadBlock), 1);
        QCOMPARE(source->currentIndex(), 1);
    }

    // Outside developer mode the Debug tab is gone.
    void noDebugTabForUsers() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(0));
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->indexOf(rig.Find<QWidget>("m" + mTwin + "DebugTab")), -1);
        QCOMPARE(VogPlusLinePanelOf(*rig.window, mPanel.type).DebugTabIndex(), -1);
    }
};

class VogPlusPanelTest : public VogPlusLinePanelTest {
    Q_OBJECT
public:
    // twin names the panel's own widgets ("VogPlus"); other is the twin's module type.
    VogPlusPanelTest(PanelUnderTest panel, const char* twin, int other)
        : VogPlusLinePanelTest(std::move(panel), twin)
        , mOther(other) {}

protected:
    void ConnectRows() override {
        QTest::newRow("link mode 5 is 1xHD DS 2")
            << VogPlusBlock({{1, 0x50}}) << "mInput3gbModeComboBox" << 3;
        QTest::newRow("link mode 3 is Dual Link")
            << VogPlusBlock({{1, 0x30}}) << "mInput3gbModeComboBox" << 1;
        QTest::newRow("link mode 4 is 1xHD DS 1")
            << VogPlusBlock({{1, 0x40}}) << "mInput3gbModeComboBox" << 2;
        QTest::newRow("dither on")
            << VogPlusBlock({{4, 0x10}}) << "mOutputColorDitherComboBox" << 1;
        QTest::newRow("channels 9-16")
            << VogPlusBlock({{7, 0x01}}) << "mInputAudioSourceComboBox" << 1;
        QTest::newRow("SDI 2, 9-16 has no item")
            << VogPlusBlock({{7, 0x11}}) << "mInputAudioSourceComboBox" << -1;
        QTest::newRow("output range full")
            << VogPlusBlock({{3, 0x80}}) << "mOutputRGBRangeComboBox" << 2;
        QTest::newRow("analog Ch 5-6")
            << VogPlusBlock({{7, 0x08}}) << "mAnalogAudioSelectComboBox" << 2;
    }

    void ControlRows() override {
        auto row = [](const char* name, const char* combo, int index, const QString& block) {
            QTest::newRow(name) << combo << index << block;
        };
        row("input colour 444 YCbCr", "mInputColorSpaceComboBox", 3, VogPlusBlock({{0, 0x0C}}));
        row("input 12 bit", "mInputBitDepthComboBox", 3, VogPlusBlock({{0, 0x60}}));
        row("input range full", "mInputRGBRangeComboBox", 1, VogPlusBlock({{0, 0x80}}));
        row("input PsF", "mInputVideoFormatComboBox", 3, VogPlusBlock({{0, 0x03}}));
        row("Dual Link is 1", "mInput3gbModeComboBox", 1, VogPlusBlock({{1, 0x10}}));
        row("1xHD DS 1 is 4", "mInput3gbModeComboBox", 2, VogPlusBlock({{1, 0x40}}));
        row("1xHD DS 2 is 5", "mInput3gbModeComboBox", 3, VogPlusBlock({{1, 0x50}}));
        row("output 444 RGB", "mOutputColorSpaceComboBox", 2, VogPlusBlock({{3, 0x08}}));
        row("output 8 bit", "mOutputBitDepthComboBox", 1, VogPlusBlock({{3, 0x10}}));
        row("output range full", "mOutputRGBRangeComboBox", 2, VogPlusBlock({{3, 0x80}}));
        row("DVI", "mOutputProtocolComboBox", 2, VogPlusBlock({{3, 0x02}}));
        row("2K crop on", "mOutput2kCenterCutComboBox", 2, VogPlusBlock({{4, 0x08}}));
        row("dither on", "mOutputColorDitherComboBox", 1, VogPlusBlock({{4, 0x10}}));
        row("2 of 8 channels", "mOutputAudioChannelsComboBox", 1, VogPlusBlock({{7, 0x40}}));
        row("analog Ch 7-8", "mAnalogAudioSelectComboBox", 3, VogPlusBlock({{7, 0x0C}}));
    }

    void StatusRows() override {
        auto row = [](const char* name, const QByteArray& registers, const QString& block,
                      const char* label, const QString& text, const QString& style) {
            QTest::newRow(name) << registers << block << label << text << style;
        };
        const QByteArray idle = VogPlusRegs({});
        row("input format", kVogPlusLive, VogPlusBlock(), "mImageSdiIn1FormatLabel",
            "1920x1080i59.94  3G-B", kBlue);
        row("no video in", idle, VogPlusBlock(), "mImageSdiIn1FormatLabel", "No Video", kDarkRed);
        row("no video out, no sink", idle, VogPlusBlock(), "mImageHdmiOutFormatLabel", "No Video",
            kDarkRed);
        row("output format", kVogPlusLive, VogPlusBlock(), "mImageHdmiOutFormatLabel",
            "1920x1080i59.94", kBlue);
        row("sink connected", kVogPlusLive, VogPlusBlock(), "mImageConnectLabel", "Connected",
            kBlue);
        row("input colour, Auto", kVogPlusLive, VogPlusBlock(), "mInputColorSpaceStatusLabel",
            "422 YCbCr", kBlue);
        row("input colour, forced", kVogPlusLive, VogPlusBlock({{0, 0x08}}),
            "mInputColorSpaceStatusLabel", "422 YCbCr", kBlack);
        row("3G-B mode", kVogPlusLive, VogPlusBlock(), "mInput3gbModeStatusLabel", "Dual Link",
            kBlue);
        row("output depth", kVogPlusLive, VogPlusBlock(), "mOutputBitDepthStatusLabel", "10 Bit",
            kBlue);
        row("audio caption", kVogPlusLive, VogPlusBlock(), "mImageHdmiOutAudioChLabel",
            "Audio SDI1 Ch1-8", kBlack);
        row("audio caption, DVI", VogPlusRegs({{35, 0x40}}), VogPlusBlock(),
            "mImageHdmiOutAudioChLabel", "Audio None (DVI)", kBlack);
        row("range repeats its box", kVogPlusLive, VogPlusBlock({{0, 0x80}}),
            "mInputRGBRangeStatusLabel", "Full", kBlack);
        row("audio source repeats its box", kVogPlusLive, VogPlusBlock({{7, 0x01}}),
            "mInputAudioSourceStatusLabel", "Channels 9-16", kBlack);
        row("analog pair repeats its box", kVogPlusLive, VogPlusBlock({{7, 0x04}}),
            "mAnalogAudioSelectStatusLabel", "Ch 3-4 (11-12)", kBlack);
        row("dither requested", idle, VogPlusBlock({{4, 0x10}}), "mImageDitherLabel", "Dither:On",
            "");
        row("crop from the register", VogPlusRegs({{35, 0x10}}), VogPlusBlock(),
            "mImageHdmi2kCropLabel", "Crop:On", "");
        row("green lamp", kVogPlusLive, VogPlusBlock(), "mImageLed1IconLabel",
            ":/media/images/ledgreen.png", "");
        row("red lamp", VogPlusRegs({{46, 2}}), VogPlusBlock(), "mImageLed1IconLabel",
            ":/media/images/ledred.png", "");
    }

    // The other twin, so that only the type tells the panels apart.
    SimSettings OtherConverter() const override { return Converter(VogPlusTwin(mOther, "other")); }

    const int mOther;

private slots:
    // A failed configuration read disables the 16 controls and hides the status texts, but not
    // the analog pair's label or the lamp; a good one brings them back.
    void offlineRefresh() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        for (const char* control :
             {"mInputColorSpaceComboBox", "mInputAudioSourceComboBox", "mAnalogAudioSelectComboBox",
              "mOutputAudioDelaySlider", "mOutputAudioDelaySpinBox"}) {
            QVERIFY2(!rig.Find<QWidget>(control)->isEnabled(), control);
        }
        for (const char* label :
             {"mImageHdmiProtocolLabel", "mImageSdiIn1FormatLabel", "mInputAudioSourceStatusLabel",
              "mOutputColorDitherStatusLabel", "mOutputAudioChannelsStatusLabel"}) {
            QVERIFY2(rig.Find<QWidget>(label)->isHidden(), label);
        }
        QVERIFY(!rig.Find<QWidget>("mAnalogAudioSelectStatusLabel")->isHidden());
        QVERIFY(!rig.Find<QWidget>("mImageLed1IconLabel")->isHidden());
        QVERIFY(w.MainUi().mGlobalOfflineStatusLabel->isHidden());

        rig.sim.clearFaults();
        Refresh(w);
        QVERIFY(w.ConfigValid());
        QVERIFY(rig.Find<QWidget>("mOutputAudioDelaySlider")->isEnabled());
        QVERIFY(!rig.Find<QWidget>("mImageSdiIn1FormatLabel")->isHidden());
    }

    // Developer mode: the FPGA version follows the poll while the Debug tab is shown; its Update
    // button fills the view with the EDID report and the four payload identifiers.
    void debugTab() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        QCOMPARE(tabs->count(), 6);
        auto* version = rig.Find<QLabel>("mFpgaVersionData");
        auto* view = rig.Find<QTextEdit>("m" + mTwin + "DebugTextEdit");
        rig.SetRegisters(
            VogPlusRegs({{1, 2}, {2, 10}, {0x23, 0x40}, {0x27, 0xA1}, {18, 0x82}, {19, 4}}));
        ShowStatus(w);
        QCOMPARE(version->text(), QString("0.0")); // the tab is not shown: not followed
        tabs->setCurrentWidget(rig.Find<QWidget>("m" + mTwin + "DebugTab"));
        ShowStatus(w);
        QCOMPARE(version->text(), QString("2.10"));
        QVERIFY(view->toPlainText().isEmpty());

        rig.Find<QPushButton>("m" + mTwin + "DebugUpdatePushButton")->click();
        const QString report = view->toPlainText();
        QVERIFY(report.startsWith("- - - EDID Status - - -\n\nRegister  0x27: 0xa1\n"));
        QVERIFY(report.contains("\nSDI Input 1 Payload ID:\n   1080i59.94 YCbCr 4:2:2 10-bit\n"));
        QVERIFY(report.endsWith("SDI Input 4 Payload ID:\n   No Payload ID detected.\n"));
        QVERIFY(view->currentFont().fixedPitch());
        // 8 points, sized as the forms size theirs: 8 pixels.
        QCOMPARE(view->currentFont().pixelSize(), 8);
        // The view keeps its report through polls.
        rig.SetRegisters(VogPlusRegs({}));
        ShowStatus(w);
        QCOMPARE(view->toPlainText(), report);
        QCOMPARE(version->text(), QString("0.0"));
    }

    // Cut, Copy and Paste of the Edit menu act on the panel's focused field.
    void editMenuOnThePanel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        auto* serial = rig.Find<QLineEdit>("mInfoSnLineEdit");
        rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());

        QApplication::clipboard()->clear();
        serial->setFocus();
        QTRY_VERIFY(serial->hasFocus());
        serial->selectAll();
        w.Menus().mCopyAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("SN000042"));

        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        name->selectAll();
        w.Menus().mCutAct->trigger();
        QCOMPARE(name->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
        w.Menus().mPasteAct->trigger();
        QCOMPARE(name->text(), QString("Desk"));
        QCOMPARE(serial->text(), QString("SN000042"));
    }
};

} // namespace panel_rig
