// What the VOG-4K and VOG-4K-P panel tests share beyond the checks every panel passes: the
// facts of those checks but the model's name, block and factory settings (QuadPanelUnderTest),
// and the audio offset pair, whose limits, rounding and settling write the two models hold
// alike. Each model's test file gives its facts and its configuration timer.
#pragma once

#include "panel_test.h"
#include "vog4k_line_panel_test.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace panel_rig {

// The registers of the screenshots: FPGA 1.fpgaMinor, the four links locked, a sink with audio,
// the lamps lit; the model's own bytes over them.
inline QByteArray QuadScreenshotRegisters(int fpgaMinor,
                                          std::initializer_list<std::pair<int, int>> own = {}) {
    QByteArray r = Regs({{1, 1},
                         {2, fpgaMinor},
                         {35, 0x40},
                         {39, 0xA1},
                         {48, 0x42},
                         {49, 0x1E},
                         {52, 0x42},
                         {53, 0x1E},
                         {56, 0x42},
                         {57, 0x1E},
                         {60, 0x42},
                         {61, 0x1E},
                         {64, 0x51},
                         {65, 0x01},
                         {66, 0x42},
                         {67, 0x68},
                         {69, 0x80},
                         {78, 0x55}});
    for (const auto& [index, value] : own) {
        r[index] = char(value);
    }
    return r;
}

// Input 1 present, the first lamp green.
inline const QByteArray kQuadLive = Regs({{48, 0x02}, {49, 0x0C}, {78, 0x01}});

// The facts of the checks every panel passes, which the quad-link forms and status registers
// give alike: the mapping box, the first input's caption and lamp, the link-mode byte.
inline PanelUnderTest QuadPanelUnderTest(int type, const char* name, int blockLength,
                                         const char* factoryHex, void (*settle)(MainWindow&)) {
    return {
        type,
        name,
        blockLength,
        Regs({{78, 0}}),
        "mInputMappingComboBox",
        kQuadLive,
        "mImageSdiIn1FormatLabel",
        "mInputMappingComboBox",
        "000001000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "030000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "mInputVideoFormatComboBox",
        factoryHex,
        "mImageLed1IconLabel",
        ":/media/images/ledgreenright.png",
        ":/media/images/ledoffright.png",
        settle,
    };
}

class Vog4kQuadPanelTest : public PanelTest {
    Q_OBJECT
public:
    using PanelTest::PanelTest;

protected:
    // The panel's configuration timer, which writes the stored offset, and its HDR timer.
    virtual QTimer* ConfigTimer(MainWindow& window) const = 0;
    virtual QTimer* HdrTimer(MainWindow& window) const = 0;
    // Whether Apply on the HDR tab turns HDR off and on again by the HDR timer.
    virtual bool ApplyPulsesHdr() const = 0;
    // The labels a failed status read marks unknown ("??" in black), and those it hides, in the
    // columns "label" and "hidden".
    virtual void UnknownRows() = 0;

private slots:
    // The offset: spin box in frames rounded to sixteenths (halves up), both widgets limited to
    // -13..112 and in step, the model storing it and the block (address 11) written once, only
    // by the configuration timer.
    void offsetEdits_data() {
        QTest::addColumn<bool>("slider");
        QTest::addColumn<double>("edit");
        QTest::addColumn<int>("stored");
        QTest::newRow("-0.04 frames") << false << -0.04 << -1;
        QTest::newRow("-0.03 frames") << false << -0.03 << 0;
        QTest::newRow("0.03 frames") << false << 0.03 << 0;
        QTest::newRow("0.04 frames") << false << 0.04 << 1;
        QTest::newRow("-1 frame") << false << -1.0 << -13;
        QTest::newRow("7.5 frames") << false << 7.5 << 112;
        QTest::newRow("2.53 frames") << false << 2.53 << 40;
        QTest::newRow("slider -16") << true << -16.0 << -13;
        QTest::newRow("slider 100") << true << 100.0 << 100;
    }
    void offsetEdits() {
        QFETCH(bool, slider);
        QFETCH(double, edit);
        QFETCH(int, stored);
        Rig rig(mPanel);
        // An offset of 5 sixteenths, which no row stores.
        rig.sim.setConfigBlock(0, 0, Bytes(BlockHex(mPanel.blockLength, 3, {{11, 0x05}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* sliderWidget = rig.Find<QSlider>("mOutputAudioDelaySlider");
        auto* spinBox = rig.Find<QDoubleSpinBox>("mOutputAudioDelaySpinBox");
        rig.sim.clearRecord();
        if (slider) {
            sliderWidget->setValue(int(edit));
        } else {
            spinBox->setValue(edit);
        }
        QCOMPARE(sliderWidget->value(), stored);
        QCOMPARE(spinBox->value(), stored / 16.0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QVERIFY(ConfigTimer(w)->isActive());
        QCOMPARE(ConfigTimer(w)->interval(), 2000);
        Settle(&w); // the stores queued on the link, as within the settling time
        FirePanelTimer(ConfigTimer(w));
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), stored);
    }

    // A failed register read shows nothing known: no links present, the lamps off.
    void failedReadShowsNothingKnown_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("hidden");
        UnknownRows();
    }
    void failedReadShowsNothingKnown() {
        QFETCH(QString, label);
        QFETCH(bool, hidden);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(kQuadLive);
        ShowStatus(w);
        rig.RefuseNextReads();
        ShowStatus(w);
        auto* shown = rig.Find<QLabel>(label);
        if (hidden) {
            QVERIFY(shown->isHidden());
        } else {
            QCOMPARE(shown->text(), QString("??"));
            QCOMPARE(shown->styleSheet(), QString(kBlack));
        }
        for (int lamp = 1; lamp <= 4; ++lamp) {
            QCOMPARE(Picture(rig.Find<QLabel>(QString("mImageLed%1IconLabel").arg(lamp))),
                     PictureFile(":/media/images/ledoffright.png"));
        }
    }

    // The timers are the host's panel timers: a disconnection stops them, and a time-out that
    // comes anyway writes nothing.
    void timersStopWithThePanel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(20);
        rig.Find<QPushButton>("mApplyGamutButton")->click();
        QVERIFY(ConfigTimer(w)->isActive());
        QCOMPARE(HdrTimer(w)->isActive(), ApplyPulsesHdr());
        Settle(&w); // the apply's own writes
        w.Disconnect();
        QVERIFY(!ConfigTimer(w)->isActive());
        QVERIFY(!HdrTimer(w)->isActive());
        rig.sim.clearRecord();
        FirePanelTimer(HdrTimer(w));
        FirePanelTimer(ConfigTimer(w));
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }
};

} // namespace panel_rig
