// The PAVOR panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the link-mode and audio-source mappings, the audio offset
// written once it settles, the configuration timer's guard, the Edit menu and the Debug tab.
#include "audio_offset_pair.h"
#include "debug_report_tab.h"
#include "panel_test.h"
#include "pavor.h"
#include "pavor_panel.h"
#include "ui_CpavorUi.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLoggingCategory>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

// The 15-byte block, configuration addresses 3 to 17, of a converter holding zeros but at the
// given addresses.
QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return BlockHex(Cpavor::kBlockLength, 3, addressBytes);
}

PavorPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<PavorPanel&>(w.Panels().PanelFor(kModulePavor));
}
const Ui_CpavorUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}
QTimer* ConfigTimer(MainWindow& w) {
    return PanelOf(w).Offset()->ConfigTimer();
}

// The stores queued on the link, the offset's settling time-out, and the write it queues.
void Settle(MainWindow& w) {
    ::Settle(&w);
    FirePanelTimer(ConfigTimer(w));
    ::Settle(&w);
}

// Input 1 locked with 1080p50, the first lamp green.
const QByteArray kLive = Regs({{16, 0x48}, {17, 0x0C}, {46, 0x01}});

const PanelUnderTest kPavor{
    kModulePavor,
    "PAVOR",
    Cpavor::kBlockLength,
    Regs({{51, 0}}),
    "mInputMappingComboBox",
    kLive,
    "mImageSdiIn1FormatLabel",
    "mInputMappingComboBox",
    "000001000000000000000000000000",
    "030000000000000000000000000000",
    "mInputVideoFormatComboBox",
    "000000004000000000000000000000",
    "mImageLed1IconLabel",
    ":/media/images/ledgreenright.png",
    ":/media/images/ledoffright.png",
    Settle,
};

} // namespace

class TestPavorPanel : public PanelTest {
    Q_OBJECT
public:
    TestPavorPanel()
        : PanelTest(kPavor) {}

protected:
    void ConnectRows() override {
        // The link-mode items skip mode 3, which shows as "B-DS Link 1".
        QTest::newRow("link mode 4") << Block({{4, 0x40}}) << "mInput3gbModeComboBox" << 3;
        QTest::newRow("link mode 5") << Block({{4, 0x50}}) << "mInput3gbModeComboBox" << 4;
        QTest::newRow("link mode 3") << Block({{4, 0x30}}) << "mInput3gbModeComboBox" << 3;
        // One audio item per SDI input and group.
        QTest::newRow("audio SDI 3, Ch 9-16")
            << Block({{10, 0x21}}) << "mInputAudioSourceComboBox" << 5;
        QTest::newRow("P2I on") << Block({{8, 0x10}}) << "mOutputP2IComboBox" << 1;
        QTest::newRow("2K crop off") << Block({{7, 0x04}}) << "mOutput2kCenterCutComboBox" << 1;
        QTest::newRow("edge filtering on")
            << Block({{7, 0x40}}) << "mOutputEdgeFilteringComboBox" << 1;
        QTest::newRow("passthrough on")
            << Block({{8, 0x08}}) << "mOutputSdiPassthroughComboBox" << 2;
    }
    void ControlRows() override {
        QTest::newRow("2xSDI dual link") << "mInputVideoSourceComboBox" << 3 << Block({{4, 0x03}});
        QTest::newRow("Level B-DS") << "mInput3gbModeComboBox" << 2 << Block({{4, 0x20}});
        QTest::newRow("B-DS Link 1 is mode 4")
            << "mInput3gbModeComboBox" << 3 << Block({{4, 0x40}});
        QTest::newRow("B-DS Link 2 is mode 5")
            << "mInput3gbModeComboBox" << 4 << Block({{4, 0x50}});
        QTest::newRow("input full range") << "mInputRGBRangeComboBox" << 1 << Block({{3, 0x80}});
        QTest::newRow("center cut") << "mOutput4kConvertComboBox" << 1 << Block({{7, 0x01}});
        QTest::newRow("2K crop: Off is 1")
            << "mOutput2kCenterCutComboBox" << 1 << Block({{7, 0x04}});
        QTest::newRow("edge filtering on")
            << "mOutputEdgeFilteringComboBox" << 1 << Block({{7, 0x40}});
        QTest::newRow("passthrough on")
            << "mOutputSdiPassthroughComboBox" << 2 << Block({{8, 0x08}});
        QTest::newRow("SDI 3G-B") << "mOutputSdi3GModeComboBox" << 2 << Block({{8, 0x02}});
        QTest::newRow("P2I on") << "mOutputP2IComboBox" << 1 << Block({{8, 0x10}});
        QTest::newRow("HDMI 444 YCbCr") << "mOutputColorSpaceComboBox" << 3 << Block({{6, 0x0C}});
        QTest::newRow("HDMI 10 Bit") << "mOutputBitDepthComboBox" << 2 << Block({{6, 0x20}});
        QTest::newRow("HDMI full range") << "mOutputRGBRangeComboBox" << 2 << Block({{6, 0x80}});
        QTest::newRow("DVI") << "mOutputProtocolComboBox" << 2 << Block({{6, 0x02}});
        QTest::newRow("dither on") << "mOutputColorDitherComboBox" << 1 << Block({{7, 0x10}});
        QTest::newRow("8 channels") << "mOutputAudioChannelsComboBox" << 2 << Block({{10, 0x80}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("input 1 absent") << Regs({{21, 0x0C}}) << zero << "mImageSdiIn1EnabledLabel"
                                        << "Invalid Signal" << kDarkRed;
        QTest::newRow("input 1 absent, link 3")
            << Regs({{25, 0x0C}}) << zero << "mImageSdiIn3EnabledLabel"
            << "(SDI1 Required)" << kDarkRed;
        QTest::newRow("SDI 1 alone")
            << Regs({{16, 0x48}, {17, 0x0C}, {33, 0x04}}) << zero << "mImageSdiIn1EnabledLabel"
            << "Select SDI1 " << kBlue;
        QTest::newRow("lamp 2 red") << Regs({{46, 0x08}}) << zero << "mImageLed2IconLabel"
                                    << ":/media/images/ledredright.png"
                                    << "";
        QTest::newRow("SDI out 1920x1080i00")
            << Regs({{17, 0x0C}, {38, 0x0C}}) << zero << "mImageSdiOutFormatLabel"
            << "1920x1080i00" << kBlue;
        QTest::newRow("HDMI audio SDI2 Ch9-10")
            << Regs({{35, 0x60}}) << Block({{10, 0x11}}) << "mImageHdmiOutAudioChLabel"
            << "Audio: SDI2 Ch9-10" << kBlack;
        QTest::newRow("DVI: no audio") << Regs({{35, 0x40}}) << zero << "mImageHdmiOutAudioChLabel"
                                       << "Audio: None (DVI)" << kBlack;
        QTest::newRow("center cut read back")
            << Regs({{7, 0x01}}) << zero << "mOutput4kConvertStatusLabel"
            << "Center Cut"
            << "";
        QTest::newRow("passthrough set: black")
            << Regs({{36, 0x01}}) << Block({{8, 0x04}}) << "mOutputSdiPassthroughStatusLabel"
            << "On" << kBlack;
    }
    void ScreenshotRows() override {
        // The simulated converter's example registers: four 3G links of 1080p50, HDMI 1080p50.
        const QByteArray live =
            QByteArray::fromHex("00010f00000000000000000000000000481ec814481ec814481ec814481ec8"
                                "1451014864808004b1009611430400550000000000");
        QTest::newRow("pavor input") << live << 0;
        QTest::newRow("pavor output") << live << 1;
        QTest::newRow("pavor audio") << live << 3;
    }

private slots:
    // "SDI3 Ch9-16" writes its SDI input, then its channel group: two block writes, and the
    // refresh shows the item again.
    void audioSourceWritesTwice() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        auto* box = rig.Find<QComboBox>("mInputAudioSourceComboBox");
        Choose(box, 5);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{10, 0x21}})));
        Refresh(*rig.window);
        QCOMPARE(box->currentIndex(), 5);
    }

    // Edge filtering leaves its line in the debug log.
    void edgeFilteringLogs() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        QLoggingCategory::setFilterRules("dalvor.panel.debug=true"); // off by default
        QTest::ignoreMessage(QtDebugMsg, "S_pavorSelectOutputEdgeFiltering 1");
        Choose(rig.Find<QComboBox>("mOutputEdgeFilteringComboBox"), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{7, 0x40}})));
    }

    // The offset: spin box in frames rounded to sixteenths (halves up), both widgets limited to
    // -13..112 and in step, the model storing it and the block written only by the
    // configuration timer, 2000 ms after the last edit.
    void offsetEdits_data() {
        QTest::addColumn<bool>("slider");
        QTest::addColumn<double>("edit");
        QTest::addColumn<int>("stored");
        QTest::newRow("1.03 frames") << false << 1.03 << 16;
        QTest::newRow("-0.04 frames") << false << -0.04 << -1;
        QTest::newRow("-0.03 frames") << false << -0.03 << 0;
        QTest::newRow("slider -16") << true << -16.0 << -13;
        QTest::newRow("slider 112") << true << 112.0 << 112;
    }
    void offsetEdits() {
        QFETCH(bool, slider);
        QFETCH(double, edit);
        QFETCH(int, stored);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        if (slider) {
            Form(w).mOutputAudioDelaySlider->setValue(int(edit));
        } else {
            Form(w).mOutputAudioDelaySpinBox->setValue(edit);
        }
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), stored);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), stored / 16.0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QVERIFY(ConfigTimer(w)->isActive());
        QVERIFY(ConfigTimer(w)->isSingleShot());
        QCOMPARE(ConfigTimer(w)->interval(), 2000);
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), stored);
    }

    // Several edits within the settling time: one block write, with the last offset.
    void offsetEditsSettleIntoOneWrite() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        for (int v : {4, 20, -16}) {
            Form(w).mOutputAudioDelaySlider->setValue(v);
        }
        Form(w).mOutputAudioDelaySpinBox->setValue(2.5);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{11, 40}})));
        QVERIFY(!ConfigTimer(w)->isActive());
    }

    // A module offset below -13 is shown limited, with the widgets' signals blocked: the
    // refresh neither stores it nor starts the timer, so nothing is written back.
    void refreshNeverRewritesTheOffset() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{11, 0xF0}}))); // -16
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), -13);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), -0.8125);
        QCOMPARE(Form(w).mOutputAudioDelaySlider->minimum(), -16);
        QVERIFY(!ConfigTimer(w)->isActive());
        rig.sim.clearRecord();
        Refresh(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0).at(11 - 3), char(0xF0));
    }

    // The configuration timer is a panel timer of the host: unplugging the converter stops it,
    // and a time-out that comes anyway writes nothing, to this module or the next.
    void unplugBeforeTheTimerWritesNothing() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        Form(w).mOutputAudioDelaySlider->setValue(20);
        QVERIFY(ConfigTimer(w)->isActive());
        w.Disconnect();
        QVERIFY(!ConfigTimer(w)->isActive());
        rig.sim.clearRecord();
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({})));
    }

    // Cut and Paste of the Edit menu act on the field that has the focus.
    void editMenuActsOnTheFocusedField() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        name->selectAll();
        w.Menus().mCutAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
        QCOMPARE(name->text(), QString());
        w.Menus().mPasteAct->trigger();
        QCOMPARE(name->text(), QString("Desk"));
    }

    // Outside developer mode the Debug tab is gone and the status leaves the version label;
    // in developer mode the version follows the status while the tab is shown, and Update
    // builds the report in the fixed-pitch font.
    void debugTab() {
        const QByteArray registers = Regs({{1, 2},
                                           {2, 13},
                                           {0x12, 0x92},
                                           {0x13, 0x14},
                                           {0x23, 0x40},
                                           {0x27, 0xB1},
                                           {0x2a, 0x04},
                                           {0x29, 0x43}});
        {
            Rig rig(mPanel);
            QVERIFY(rig.Start());
            const Ui_CpavorUi& ui = Form(*rig.window);
            QCOMPARE(ui.mGroupBox->count(), 6);
            QCOMPARE(ui.mGroupBox->indexOf(ui.mpavorDebugTab), -1);
            rig.SetRegisters(registers);
            ShowStatus(*rig.window);
            QCOMPARE(ui.mFpgaVersionData->text(), QString("0.0"));
        }
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CpavorUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), 7);
        rig.SetRegisters(registers);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("0.0"));
        ui.mGroupBox->setCurrentWidget(ui.mpavorDebugTab);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("2.13"));
        QCOMPARE(ui.mpavorDebugTextEdit->toPlainText(), QString());
        ui.mpavorDebugUpdatePushButton->click();
        const QString text = ui.mpavorDebugTextEdit->toPlainText();
        QVERIFY2(text.contains("\nRegister  0x27: 0xb1\n"), qPrintable(text));
        QVERIFY2(text.contains("   Mfgr Code: ABC\n"), qPrintable(text));
        QVERIFY2(text.contains("SDI Input 1 Payload ID:\n   720p59.94 YCbCr 4:2:2 10-bit\n"
                               "   Transport: Single-Link, Progressive\n"),
                 qPrintable(text));
        QVERIFY2(text.endsWith("SDI Input 4 Payload ID:\n   No Payload ID detected.\n"),
                 qPrintable(text));
        QVERIFY(ui.mpavorDebugTextEdit->currentFont().fixedPitch());
        // 8 points, sized as the forms size theirs: 8 pixels.
        QCOMPARE(ui.mpavorDebugTextEdit->currentFont().pixelSize(), 8);
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestPavorPanel>(argc, argv);
}

#include "test_pavor_panel.moc"
