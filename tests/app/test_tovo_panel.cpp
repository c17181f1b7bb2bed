// The TOVO panel in the window, against the simulated converter with the shipped catalogue: the
// checks every panel passes, then what it does: the FPGA-alive gate through the panel, the
// hidden colour and depth settings held at Auto, the tabs by run mode, the enable state, the
// link-timing view on its timer, the checksum cycle, the widget window, the Debug tab and the
// dumps.
#include "event_counter.h"
#include "tovo.h"
#include "tovo_panel.h"
#include "tovo_panel_rig.h"
#include "ui_CTOVOUi.h"

#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;
using namespace tovo_panel_rig;

namespace {

const PanelUnderTest kTovo = TovoFamilyPanel(kModuleTovo, "TOVO");

TovoPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<TovoPanel&>(w.Panels().PanelFor(kModuleTovo));
}
const Ui_CTOVOUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}

} // namespace

class TestTovoPanel : public TovoFamilyPanelTest {
    Q_OBJECT
public:
    // The gate's case: the live registers, a label they fill, a combo and the block it writes.
    TestTovoPanel()
        : TovoFamilyPanelTest(kTovo,
                              {kLive, "mSdiIn1FormatStatusLabel", "1920x1080",
                               "mOutputMappingComboBox", 2, Block({{8, 0x40}})},
                              false, QuadLink()) {}

protected:
    void ConnectRows() override {
        QTest::newRow("quad link source") << Block({{4, 0x01}}) << "mInputVideoSourceComboBox" << 5;
        QTest::newRow("SDI 1 alone") << Block({{4, 0x04}}) << "mInputVideoSourceComboBox" << 1;
        QTest::newRow("dual link source shows Auto")
            << Block({{4, 0x02}}) << "mInputVideoSourceComboBox" << 0;
        QTest::newRow("output link 2 shows quad")
            << Block({{8, 0x08}}) << "mOutputPhysLinkComboBox" << 2;
        QTest::newRow("output quad link") << Block({{8, 0x0C}}) << "mOutputPhysLinkComboBox" << 2;
        QTest::newRow("input scan PsF") << Block({{5, 0x30}}) << "mInputScanComboBox" << 3;
        QTest::newRow("P to PsF") << Block({{9, 0x08}}) << "mOutputPtoPsFComboBox" << 1;
        QTest::newRow("FRC integer") << Block({{9, 0x20}}) << "mOutputFRCComboBox" << 2;
        QTest::newRow("output SQD") << Block({{8, 0x40}}) << "mOutputMappingComboBox" << 2;
    }
    void ControlRows() override {
        QTest::newRow("quad link") << "mInputVideoSourceComboBox" << 5 << Block({{4, 0x01}});
        QTest::newRow("SDI 1") << "mInputVideoSourceComboBox" << 1 << Block({{4, 0x04}});
        QTest::newRow("SDI 4") << "mInputVideoSourceComboBox" << 4 << Block({{4, 0x07}});
        QTest::newRow("input SQD") << "mInput2SIComboBox" << 2 << Block({{4, 0x20}});
        QTest::newRow("input PsF") << "mInputScanComboBox" << 3 << Block({{5, 0x30}});
        QTest::newRow("output quad link") << "mOutputPhysLinkComboBox" << 2 << Block({{8, 0x0C}});
        QTest::newRow("output 2SI") << "mOutputMappingComboBox" << 1 << Block({{8, 0x20}});
        QTest::newRow("level B-DL") << "mOutput3GSDIModeComboBox" << 2 << Block({{8, 0x02}});
        QTest::newRow("DA on") << "mOutputDaFunctionComboBox" << 1 << Block({{8, 0x10}});
        QTest::newRow("P to PsF") << "mOutputPtoPsFComboBox" << 1 << Block({{9, 0x08}});
        QTest::newRow("FRC fractional") << "mOutputFRCComboBox" << 1 << Block({{9, 0x10}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        const QByteArray quad = QuadLink();
        QTest::newRow("lamp amber at 3G") << quad << zero << "mImageLockLight3"
                                          << ":/media/images/ledamberdot.png"
                                          << "";
        QTest::newRow("input format") << quad << zero << "mInFormatImgStatusLabel"
                                      << "3840x2160p50" << kBlue;
        QTest::newRow("source") << quad << zero << "mInputImgSourceStatusLabel"
                                << "Quad Link (SDI 1-4)" << kBlue;
        QTest::newRow("source as chosen")
            << quad << Block({{4, 0x01}}) << "mInputVideoSourceStatusLabel"
            << "Quad Link (SDI 1-4)" << kBlack;
        QTest::newRow("input rate") << quad << zero << "mInRateLevelImgStatusLabel"
                                    << "4x 3Gb/s" << kBlue;
        QTest::newRow("input level") << quad << zero << "mInLevelImgStatusLabel"
                                     << "Level A" << kBlue;
        // The input's level is register 49's; SDI IN 1's column shows register 65's.
        QTest::newRow("input level B-DL, links A")
            << QuadLink({{49, 0x61}}) << zero << "mInLevelImgStatusLabel"
            << "Level B-DL" << kBlue;
        QTest::newRow("input level B-DL: SDI IN 1 level A")
            << QuadLink({{49, 0x61}}) << zero << "mSdiIn1LevelStatusLabel"
            << "Level A" << kBlue;
        QTest::newRow("input level unknown, links A")
            << QuadLink({{49, 0x41}}) << zero << "mInLevelImgStatusLabel"
            << "??" << kDarkRed;
        QTest::newRow("input level unknown: condition")
            << QuadLink({{49, 0x41}}) << zero << "mInputConditionStatusLabel"
            << "Review Input Details" << kDarkRed;
        QTest::newRow("input level unknown: SDI IN 1 level A")
            << QuadLink({{49, 0x41}}) << zero << "mSdiIn1LevelStatusLabel"
            << "Level A" << kBlue;
        QTest::newRow("links' level unknown, input A")
            << QuadLink({{65, 0xC2}, {70, 0xC2}, {75, 0xC2}, {80, 0xC2}}) << zero
            << "mInLevelImgStatusLabel"
            << "Level A" << kBlue;
        QTest::newRow("links' level unknown: condition")
            << QuadLink({{65, 0xC2}, {70, 0xC2}, {75, 0xC2}, {80, 0xC2}}) << zero
            << "mInputConditionStatusLabel"
            << "" << QString();
        QTest::newRow("input depth") << quad << zero << "mInSampStructImgStatusLabel"
                                     << "YCbCr 4:2:2 10Bit\n(SMPTE)" << kBlue;
        QTest::newRow("input mapping") << quad << zero << "mInMappingImgStatusLabel"
                                       << "2SI" << kBlue;
        QTest::newRow("link 4 selected") << quad << zero << "mSdiIn4SelectedLabel"
                                         << "Selected" << kBlue;
        QTest::newRow("link 2 status row") << quad << zero << "mSdiIn2EnabledStatusLabel"
                                           << "Selected" << kBlue;
        QTest::newRow("link 2 rate") << quad << zero << "mSdiIn2DatRateStatusLabel"
                                     << "3Gb/s" << kBlue;
        QTest::newRow("link 3 apart")
            << QuadLink({{74, 0x53}}) << zero << "mInputConditionStatusLabel"
            << "Review Input Details" << kDarkRed;
        QTest::newRow("link 3 frame rate apart")
            << QuadLink({{74, 0x53}}) << zero << "mSdiIn3FpsStatusLabel"
            << "25" << kDarkRed;
        QTest::newRow("link 3 standard alike")
            << QuadLink({{74, 0x53}}) << zero << "mSdiIn3FormatStatusLabel"
            << "1920x1080" << kBlue;
        QTest::newRow("no input") << Regs({}) << zero << "mInputConditionStatusLabel"
                                  << "No Input" << kDarkRed;
        QTest::newRow("no signal on SDI IN 2") << Regs({}) << zero << "mSdiIn2SelectedLabel"
                                               << "No Video" << kDarkRed;
        QTest::newRow("output rate") << quad << zero << "mOutRateImgStatusLabel"
                                     << "4x 3Gb/s" << kBlue;
        QTest::newRow("output format") << quad << zero << "mOutFormatImgStatusLabel"
                                       << "3840x2160p50" << kBlue;
        // Level B-DS is a valid 3G-SDI mode; only the picture caption shows it in dark red.
        QTest::newRow("output level B-DS")
            << QuadLink({{53, 0x2F}}) << zero << "mOutput3GSDIModeStatusLabel"
            << "Level B-DS" << kBlue;
        QTest::newRow("output level B-DS on the picture")
            << QuadLink({{53, 0x2F}}) << zero << "mOutLevelImgStatusLabel"
            << "Level B-DS" << kDarkRed;
        QTest::newRow("output 1 rate") << quad << zero << "mSdiOut1DatRateStatusLabel"
                                       << "3Gb/s" << kBlue;
        QTest::newRow("output 2 enabled") << quad << zero << "mSdiOut2SelectedLabel"
                                          << "Enabled" << kBlue;
        QTest::newRow("no output") << Regs({}) << zero << "mOutputConditionStatusLabel"
                                   << "No Output" << kDarkRed;
        QTest::newRow("DA as chosen") << quad << zero << "mOutputDaFunctionStatusLabel"
                                      << "Off" << kBlack;
        QTest::newRow("DA not as chosen")
            << quad << Block({{8, 0x10}}) << "mOutputDaFunctionStatusLabel"
            << "Off" << kBlue;
        QTest::newRow("output link") << quad << zero << "mOutputPhysLinkStatusLabel"
                                     << "Quad Link (SDI 1-4)" << kBlue;
    }
    // The checksum table is filled for developers only; the timing table always.
    void CheckTabs(MainWindow& w, int tabs) override {
        const Ui_CTOVOUi& ui = Form(w);
        TovoPanel& panel = PanelOf(w);
        QCOMPARE(panel.CksmLabels()[9],
                 tabs == 9 ? ui.mCksmAllOutVal : static_cast<QLabel*>(nullptr));
        QCOMPARE(panel.TimingLabels()[5 * 3 + 4], ui.mSdiIn4PixTimeAlignStatusLabel);
    }

private slots:
    // "FPGA Up" leaves the FPGA check as it is and hands its packet size to the update; the
    // Update button's chain suspends the check.
    void fpgaUpKeepsTheCheck() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        QCOMPARE(Form(w).mTunePacketSize->value(), 128);
        Form(w).mTOVODebugFpgaUpdate->click();
        QVERIFY(ModelOf<CTOVO>(w)->getFpgaAlive());
        PanelOf(w).UpdateChainStarted();
        QTRY_VERIFY(ModelOf<CTOVO>(w)->getSuspendFpgaCheck());
        QVERIFY(!ModelOf<CTOVO>(w)->getFpgaAlive());
        // The next refresh with no chain queued lifts the suspension and probes.
        Refresh(w);
        QVERIFY(ModelOf<CTOVO>(w)->getFpgaAlive());
    }

    // Outside developer mode the hidden sampling and bit-depth settings go back to Auto in one
    // write at the first poll, and a poll that finds them at Auto writes nothing; a choice in
    // one of them is written, then returned to Auto in the same change. Developers keep them.
    void colourDepthHeldAtAuto() {
        const QString stored = Block({{4, 0xC0}, {5, 0x02}, {9, 0xC3}});
        {
            Rig rig(mPanel);
            rig.sim.setConfigBlock(0, 0, Bytes(stored));
            QVERIFY(rig.Start());
            MainWindow& w = *rig.window;
            QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({})));
            rig.sim.clearRecord();
            ShowStatus(w);
            Refresh(w);
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
            Choose(Form(w).mInputColorSpaceComboBox, 2);
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
            QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({})));
        }
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(stored));
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(stored));
        QCOMPARE(Form(w).mInputBitDepthComboBox->currentIndex(), 2);
        QCOMPARE(Form(w).mOutputBitDepthComboBox->currentIndex(), 2);
        Choose(Form(w).mOutputBitDepthComboBox, 1);
        QCOMPARE(ModelOf<CTOVO>(w)->GetOutCtrlBitDepth(), CTOVO::kOutDepth10);
    }

    // The controls follow enable; the five status labels beside them show only with both.
    void enableState() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CTOVOUi& ui = Form(w);
        TovoPanel& panel = PanelOf(w);
        QVERIFY(!ui.mInput2SIStatusLabel->isHidden());
        panel.SetEnableState(true, false);
        QVERIFY(ui.mOutputFRCComboBox->isEnabled());
        for (QLabel* label : {ui.mInputVideoSourceStatusLabel, ui.mInput2SIStatusLabel,
                              ui.mOutputPhysLinkStatusLabel, ui.mOutputMappingStatusLabel,
                              ui.mOutputDaFunctionStatusLabel}) {
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        }
        QVERIFY(!ui.mInputScanStatusLabel->isHidden());
        panel.SetEnableState(false, true);
        QVERIFY(!ui.mInputVideoSourceComboBox->isEnabled());
        QVERIFY(!ui.mOutputFRCComboBox->isEnabled());
        QVERIFY(!ui.mInfoSetNamePushButton->isEnabled());
        QVERIFY(ui.mOutputDaFunctionStatusLabel->isHidden());
        QVERIFY(ui.mInputColorSpaceComboBox->isHidden());
    }

    // The link-timing view: its 100 ms timer runs once connected; each tick reads the twelve
    // skew registers alone and shows every input against SDI IN 1; two inputs 0.4 us or more
    // apart turn red and the next status poll asks to review the timing.
    void timingView() {
        Rig rig(mPanel);
        // Input 2 at 1920x1080p25 on 1.5 Gb/s, input 3 at p60 on 3 Gb/s; SDI IN 1 reference.
        QByteArray registers = QuadLink({{69, 0x53}, {71, 0x02}, {74, 0x13}});
        rig.SetRegisters(registers);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CTOVOUi& ui = Form(w);
        TovoPanel& panel = PanelOf(w);
        QTimer* timer = panel.ConfigTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
        QVERIFY(!timer->isSingleShot());
        // The ticks below are the test's own, and the requests counted the ticks' reads: the
        // status polls are the test's too.
        timer->stop();
        w.StopStatusTimer();
        Settle(&w);

        // Input 2: -100 ticks; input 3: 4400 ticks.
        const QByteArray apart = Bytes("0000009cffff301100000000");
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, apart);
        rig.sim.clearRecord();
        Tick(timer);
        QCOMPARE(rig.sim.requests().size(), 1);
        QCOMPARE(ui.mSdiIn2StatusAlignStatusLabel->text(), QString("Advanced"));
        QCOMPARE(ui.mSdiIn2LinesAlignStatusLabel->text(), QString("0"));
        QCOMPARE(ui.mSdiIn2PixAlignStatusLabel->text(), QString("-50"));
        QCOMPARE(ui.mSdiIn2PixTimeAlignStatusLabel->text(), QString("-0.673") + QChar(0xB5) + "s");
        QCOMPARE(ui.mSdiIn3LinesAlignStatusLabel->text(), QString("+2"));
        QCOMPARE(ui.mSdiIn3IRTAlignStatusLabel->text(), QString("+29.630") + QChar(0xB5) + "s");
        QCOMPARE(ui.mSdiIn1IRTAlignStatusLabel->text(), QString("0.000") + QChar(0xB5) + "s");
        // Inputs 1 and 3 apart (and 2 and 3, 3 and 4): rows 1, 2, 3, 4 red, the flag down.
        QCOMPARE(ui.mSdiIn3IRTAlignStatusLabel->styleSheet(), QString(kDarkRed));
        QCOMPARE(ui.mSdiIn1PixAlignStatusLabel->styleSheet(), QString(kDarkRed));
        QVERIFY(!panel.GetTiming());
        ShowStatus(w);
        QCOMPARE(ui.mInputConditionStatusLabel->text(), QString("Review Input Details"));

        // The same counts once inputs 2 to 4 have lost their lock: unlocked inputs are not
        // compared, so no two are apart any more (the status, not the counts, changed).
        rig.SetRegisters(
            QuadLink({{69, 0x53}, {70, 0x8A}, {71, 0x02}, {74, 0x13}, {75, 0x8A}, {80, 0x8A}}));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, apart);
        ShowStatus(w);
        Tick(timer);
        QVERIFY(panel.GetTiming());
        QVERIFY(ui.mSdiIn1PixAlignStatusLabel->styleSheet() != QString(kDarkRed));

        // Links alike again: no mark, the flag up, no warning.
        rig.SetRegisters(QuadLink());
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, Bytes("000000010000000000000000"));
        ShowStatus(w);
        Tick(timer);
        QVERIFY(panel.GetTiming());
        QCOMPARE(ui.mSdiIn2IRTAlignStatusLabel->styleSheet(), QString(kBlue));
        ShowStatus(w);
        QCOMPARE(ui.mInputConditionStatusLabel->text(), QString());

        // A failed read: the counts are zeros and the view shows dashes.
        rig.RefuseNextReads();
        Tick(timer);
        QCOMPARE(ui.mSdiIn2IRTAlignStatusLabel->text(), QString("------"));
        QCOMPARE(ui.mSdiIn2StatusAlignStatusLabel->text(), QString());
        QCOMPARE(int(panel.Status().GetSDIIn2AlignLSB()), 0);

        // A queued chain owns the link: the tick reads nothing and the timer stops; the next
        // refresh after the chain starts it again.
        QThread idle;
        timer->start();
        w.Firmware().HoldChain({&idle});
        rig.sim.clearRecord();
        Tick(timer);
        QVERIFY(rig.sim.requests().isEmpty());
        QVERIFY(!timer->isActive());
        Refresh(w);
        QVERIFY(!timer->isActive());
        w.Firmware().HoldChain({});
        Refresh(w);
        QVERIFY(timer->isActive());
    }

    // A status display of the same registers leaves the lock lamps alone: setting a lamp
    // repaints it, and the poll shows the status every second.
    void sameStatusRepaintsNoLamp() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink());
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A display's repaints are posted to the window: each is over once what was posted
        // meanwhile has been delivered.
        ShowStatus(w);
        QCoreApplication::sendPostedEvents();
        QLabel* lamp = PanelOf(w).FormWidgets().inputs[0].lamp;
        QVERIFY(lamp->isVisible());
        EventCounter paints(lamp, QEvent::Paint);
        ShowStatus(w);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paints.count, 0);
    }

    // A read that finds the counts the view shows hands the window nothing; the same counts
    // after a status display, and new counts, are shown.
    void sameCountsHandTheWindowNothing() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink());
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        TovoPanel& panel = PanelOf(w);
        QTimer* timer = panel.ConfigTimer();
        // The calls counted are the timing reads' the test makes: a status poll of the
        // window's timer would hand the panel its read too.
        w.StopStatusTimer();
        w.Panels().StopPanelTimers();
        Settle(&w);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, Bytes("000000010000000000000000"));
        Tick(timer);
        EventCounter calls(&panel, QEvent::MetaCall); // queued calls
        rig.sim.clearRecord();
        Tick(timer);
        QCOMPARE(rig.sim.requests().size(), 1); // read, but nothing handed on
        QCOMPARE(calls.count, 0);
        ShowStatus(w);
        Tick(timer);
        QCOMPARE(calls.count, 1);
        // Input 2 now 100 ticks behind.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, Bytes("000000010000006400000000"));
        Tick(timer);
        QCOMPARE(calls.count, 2);
        QCOMPARE(Form(w).mSdiIn2StatusAlignStatusLabel->text(), QString("Delayed"));
    }

    // A tick queues its read and the window goes on while the link is held; ticks meanwhile add
    // no second read, and the one read shows once the link is free.
    void timingReadWaitsForNoLink() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({{69, 0x53}, {71, 0x02}, {74, 0x13}}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QTimer* timer = PanelOf(w).ConfigTimer();
        timer->stop();
        // The requests counted are the timing read's: a status poll of the window's timer,
        // due on a slow machine before the count, would add its reads.
        w.StopStatusTimer();
        Settle(&w);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, Bytes("0000009cffff301100000000"));
        rig.sim.clearRecord();
        {
            LinkHold hold(w);
            const unsigned int guiCalls = GuiLinkCalls(w);
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            QCOMPARE(GuiLinkCalls(w), guiCalls);
        }
        Settle(&w);
        QCOMPARE(rig.sim.requests().size(), 1);
        QCOMPARE(Form(w).mSdiIn2PixAlignStatusLabel->text(), QString("-50"));
    }

    // Developer polls cycle the checksum blocks: the block the module holds is read and the
    // next one selected; the totals' labels turn red while they differ.
    void checksums() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({{15, 0x51}, {24, 0xE9}, {25, 0xF8}, {26, 0x7E}, {27, 0xBC}}));
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOUi& ui = Form(w);
        QCOMPARE(ui.mCksmAllInVal->text(), QString("0x BC7EF8E9"));
        QCOMPARE(ui.mCksmAllInLabel->styleSheet(), QString(kDarkRed));
        // The polls counted are the test's: one of the status timer, due on a slow machine,
        // would cycle the blocks once more.
        rig.StopTimedReads();
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, Bytes("51"));
        rig.sim.clearRecord();
        ShowStatus(w);
        QVERIFY(RegisterPokes(rig.sim).endsWith("0F=02"));
        // A block number beyond the three: nothing read, block 0 selected.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, Bytes("55"));
        rig.sim.clearRecord();
        ShowStatus(w);
        QCOMPARE(RegisterPokes(rig.sim), QString("0F=00"));
        QCOMPARE(ui.mCksmAllInVal->text(), QString("0x BC7EF8E9"));
    }

    // The widget window: "1A", "5", "1234" write the number, register and data, then the
    // control byte with bit 0 set; a read fetches 12ff000a 100 ms later; a failed read of the
    // control register writes nothing.
    void widgetWindow() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOUi& ui = Form(w);
        CheckWidgetWindow(rig, ui, PanelOf(w).DebugReadTimer(),
                          {"1A", "5", "1234", "FA=1A FB=00 F9=05 FC=34 FD=12 FE=00 FF=00 F8=01",
                           "0a00ff12", "12ff000a"});
        CheckWidgetControlReadFails(rig, ui.mWriteWidDataButton);
    }

    // The Debug tab: versions and die temperature, the placeholder report, the dumps.
    void debugTab() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink());
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOUi& ui = Form(w);
        QCOMPARE(ui.mDieTempVal->text(), QString("47 C"));
        ui.mGroupBox->setCurrentIndex(7);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("2.10"));
        QCOMPARE(ui.mDeciderVersionData->text(), QString("7"));
        ui.mTOVODebugUpdatePushButton->click();
        QCOMPARE(ui.mTOVODebugTextEdit->toPlainText(), QString("Debug SDI Payload 3"));
        CheckDumps(rig, mHome.path(), "TOVO");
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestTovoPanel>(argc, argv);
}

#include "test_tovo_panel.moc"
