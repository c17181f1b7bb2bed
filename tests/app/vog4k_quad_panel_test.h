// What the VOG-4K and VOG-4K-P panel tests share beyond the checks every panel passes: the
// audio offset pair, whose limits, rounding and settling write the two models hold alike. Each
// model's test file gives its facts (PanelUnderTest) and its configuration timer.
#pragma once

#include "panel_test.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QTimer>

namespace panel_rig {

class Vog4kQuadPanelTest : public PanelTest {
    Q_OBJECT
public:
    using PanelTest::PanelTest;

protected:
    // The panel's configuration timer, which writes the stored offset.
    virtual QTimer* ConfigTimer(MainWindow& window) const = 0;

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
        FirePanelTimer(ConfigTimer(w));
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), stored);
    }
};

} // namespace panel_rig
