// The TOVOFull panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, then what it does beyond the TOVO: the colour-space and
// bit-depth controls shown in every mode, written and kept (never forced back to Auto), their
// status labels, and the family's behaviour through the TOVOFull row: the FPGA-alive gate, the
// link-timing view on its own timer, the widget window and the dumps under its own names.
#include "tovo_full.h"
#include "tovo_full_panel.h"
#include "tovo_panel_rig.h"
#include "ui_CTOVOFullUi.h"

#include <QTimer>

using namespace panel_rig;
using namespace tovo_panel_rig;

namespace {

const PanelUnderTest kTovoFull = TovoFamilyPanel(kModuleTovoFull, "TOVOF");

TovoFullPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<TovoFullPanel&>(w.Panels().PanelFor(kModuleTovoFull));
}
const Ui_CTOVOFullUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}

// The four colour-space and bit-depth combo boxes and their status labels.
std::array<QWidget*, 4> ColourDepthCombos(const Ui_CTOVOFullUi& ui) {
    return {ui.mInputColorSpaceComboBox, ui.mInputBitDepthComboBox, ui.mOutputColorSpaceComboBox,
            ui.mOutputBitDepthComboBox};
}
std::array<QWidget*, 4> ColourDepthStatus(const Ui_CTOVOFullUi& ui) {
    return {ui.mInputColorSpaceStatusLabel, ui.mInputBitDepthStatusLabel,
            ui.mOutputColorSpaceStatusLabel, ui.mOutputBitDepthStatusLabel};
}

} // namespace

class TestTovoFullPanel : public TovoFamilyPanelTest {
    Q_OBJECT
public:
    // Through the TOVOFull row the gate's case is a colour-space choice, reported, not taken
    // for written, while the FPGA is not up; the colour-space and bit-depth rows are shown.
    TestTovoFullPanel()
        : TovoFamilyPanelTest(kTovoFull,
                              {kLive, "mSdiIn1FormatStatusLabel", "1920x1080",
                               "mOutputColorSpaceComboBox", 2, Block({{9, 0x02}})},
                              true, QuadLink()) {}

protected:
    void ConnectRows() override {
        QTest::newRow("input RGB 4:4:4") << Block({{5, 0x02}}) << "mInputColorSpaceComboBox" << 2;
        QTest::newRow("input 12 bit") << Block({{4, 0xC0}}) << "mInputBitDepthComboBox" << 2;
        QTest::newRow("input bit depth 1 shows Auto")
            << Block({{4, 0x40}}) << "mInputBitDepthComboBox" << 0;
        QTest::newRow("output YCbCr 4:4:4")
            << Block({{9, 0x03}}) << "mOutputColorSpaceComboBox" << 3;
        QTest::newRow("output 10 bit") << Block({{9, 0x80}}) << "mOutputBitDepthComboBox" << 1;
        QTest::newRow("quad link source") << Block({{4, 0x01}}) << "mInputVideoSourceComboBox" << 5;
        QTest::newRow("FRC integer") << Block({{9, 0x20}}) << "mOutputFRCComboBox" << 2;
    }
    // Outside developer mode a colour-space or bit-depth choice is one block write, kept.
    void ControlRows() override {
        QTest::newRow("input RGB 4:4:4") << "mInputColorSpaceComboBox" << 2 << Block({{5, 0x02}});
        QTest::newRow("input 10 bit") << "mInputBitDepthComboBox" << 1 << Block({{4, 0x80}});
        QTest::newRow("output YCbCr 4:2:2")
            << "mOutputColorSpaceComboBox" << 1 << Block({{9, 0x01}});
        QTest::newRow("output 12 bit") << "mOutputBitDepthComboBox" << 2 << Block({{9, 0xC0}});
        QTest::newRow("input SQD") << "mInput2SIComboBox" << 2 << Block({{4, 0x20}});
        QTest::newRow("FRC fractional") << "mOutputFRCComboBox" << 1 << Block({{9, 0x10}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        const QByteArray quad = QuadLink();
        QTest::newRow("input sampling on Auto") << quad << zero << "mInputColorSpaceStatusLabel"
                                                << "YCbCr 4:2:2" << kBlue;
        QTest::newRow("input depth on Auto, full range")
            << QuadLink({{49, 0x59}}) << zero << "mInputBitDepthStatusLabel"
            << "10Bit\n(Full)" << kBlue;
        QTest::newRow("input depth chosen")
            << quad << Block({{4, 0xC0}}) << "mInputBitDepthStatusLabel"
            << "10Bit\n(SMPTE)" << kBlack;
        QTest::newRow("input depth stored 1 is not Auto")
            << quad << Block({{4, 0x40}}) << "mInputBitDepthStatusLabel"
            << "10Bit\n(SMPTE)" << kBlack;
        QTest::newRow("input sampling code 3")
            << QuadLink({{48, 0x5C}}) << zero << "mInputColorSpaceStatusLabel"
            << "??" << kDarkRed;
        QTest::newRow("no input source: sampling empty")
            << QuadLink({{49, 0x50}}) << zero << "mInputColorSpaceStatusLabel"
            << "" << kBlue;
        QTest::newRow("no input source: depth empty")
            << QuadLink({{49, 0x50}}) << zero << "mInputBitDepthStatusLabel"
            << "" << kBlue;
        QTest::newRow("output sampling chosen")
            << quad << Block({{9, 0x02}}) << "mOutputColorSpaceStatusLabel"
            << "YCbCr 4:2:2" << kBlack;
        QTest::newRow("output depth on Auto") << quad << zero << "mOutputBitDepthStatusLabel"
                                              << "10Bit\n(SMPTE)" << kBlue;
        QTest::newRow("no output: sampling empty")
            << Regs({}) << zero << "mOutputColorSpaceStatusLabel"
            << "" << kDarkRed;
        QTest::newRow("no output: depth chosen")
            << Regs({}) << Block({{9, 0xC0}}) << "mOutputBitDepthStatusLabel"
            << "" << kBlack;
        // The output level's validity is its own, not the data rate's.
        QTest::newRow("output level B-DS")
            << QuadLink({{53, 0x2F}}) << zero << "mOutLevelImgStatusLabel"
            << "Level B-DS" << kDarkRed;
        QTest::newRow("output rate beside it")
            << QuadLink({{53, 0x2F}}) << zero << "mOutRateImgStatusLabel"
            << "4x 3Gb/s" << kBlue;
        // The input's level is register 49's, not SDI IN 1's (register 65).
        QTest::newRow("input level B-DS, links A")
            << QuadLink({{49, 0x71}}) << zero << "mInLevelImgStatusLabel"
            << "Level B-DS" << kBlue;
        QTest::newRow("input level unknown, links A")
            << QuadLink({{49, 0x41}}) << zero << "mInputConditionStatusLabel"
            << "Review Input Details" << kDarkRed;
        // SDI IN 1 is compared by its code: level B-DL there is no fault of its own.
        QTest::newRow("SDI IN 1 level B-DL")
            << QuadLink({{65, 0xD2}}) << zero << "mSdiIn1LevelStatusLabel"
            << "Level B-DL" << kBlue;
        // The one-line sampling captions leave the range to the labels beside the controls.
        QTest::newRow("input summary") << quad << zero << "mInSampStructImgStatusLabel"
                                       << "YCbCr 4:2:2 10Bit" << kBlue;
        QTest::newRow("output summary") << quad << zero << "mOutSampStructImgStatusLabel"
                                        << "YCbCr 4:2:2 10Bit" << kBlue;
    }
    // The tabs, timing and checksum tables are the TOVOFull form's own; the badge names it.
    void CheckTabs(MainWindow& w, int tabs) override {
        const Ui_CTOVOFullUi& ui = Form(w);
        TovoFullPanel& panel = PanelOf(w);
        QCOMPARE(panel.CksmLabels()[8],
                 tabs == 9 ? ui.mCksmAllInVal : static_cast<QLabel*>(nullptr));
        QCOMPARE(panel.TimingLabels()[0], ui.mSdiIn1IRTAlignStatusLabel);
        QVERIFY(ui.label->text().contains("TOVO &quot;Full&quot;"));
    }

private slots:
    // The TOVOFull keeps a colour-space or bit-depth choice outside developer mode: a block
    // holding them is left as it is at connection and by every poll, and a choice is one block
    // write that the combo box still shows after the next refresh.
    void colourDepthKept() {
        const QString stored = Block({{4, 0xC0}, {5, 0x02}, {9, 0xC3}});
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(stored));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(stored));
        QCOMPARE(ui.mInputColorSpaceComboBox->currentIndex(), 2);
        QCOMPARE(ui.mOutputBitDepthComboBox->currentIndex(), 2);

        rig.sim.setConfigBlock(0, 0, Bytes(Block({})));
        Refresh(w);
        rig.sim.clearRecord();
        Choose(ui.mInputColorSpaceComboBox, 2);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{5, 0x02}})));
        ShowStatus(w);
        Refresh(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(ui.mInputColorSpaceComboBox->currentText(), QString("RGB 4:4:4"));
        QCOMPARE(ModelOf<CTOVOFull>(w)->GetInCtrlSampStr(), CTOVOFull::kInSampRGB444);
    }

    // In developer mode "12 Bit" stores 3 and shows item 2; "Auto" stores 0.
    void developerBitDepth() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        Choose(ui.mOutputBitDepthComboBox, 2);
        QCOMPARE(ModelOf<CTOVOFull>(w)->GetOutCtrlBitDepth(), CTOVOFull::kOutDepth12);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{9, 0xC0}})));
        Refresh(w);
        QCOMPARE(ui.mOutputBitDepthComboBox->currentIndex(), 2);
        Choose(ui.mOutputBitDepthComboBox, 0);
        QCOMPARE(ModelOf<CTOVOFull>(w)->GetOutCtrlBitDepth(), CTOVOFull::kOutDepthAuto);
    }

    // The four combo boxes disable, and their status labels hide, with the other controls: when
    // the configuration read fails and when a firmware update starts.
    void enableState() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink());
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        TovoFullPanel& panel = PanelOf(w);
        const auto all = [&ui](bool enabled, bool shown) {
            for (QWidget* combo : ColourDepthCombos(ui))
                QVERIFY2(combo->isEnabled() == enabled, qPrintable(combo->objectName()));
            for (QWidget* label : ColourDepthStatus(ui))
                QVERIFY2(label->isHidden() == !shown, qPrintable(label->objectName()));
            QCOMPARE(ui.mInput2SIComboBox->isEnabled(), enabled);
            QCOMPARE(ui.mInput2SIStatusLabel->isHidden(), !shown);
        };
        all(true, true);
        panel.SetEnableState(true, false);
        all(true, false);
        panel.SetEnableState(true, true);
        all(true, true);

        // The shell's call when an update starts.
        panel.SetEnableState(false, false);
        all(false, false);
        Refresh(w);
        all(true, true);

        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        all(false, false);
    }

    // The TOVOFull's own 100 ms timer fills the TOVOFull Timing tab. A link rate without a
    // table entry shows dashes, not a division by zero, and a pair with a dashed total is not
    // compared; a failed read shows dashes and leaves zeros, never old bytes.
    void timingView() {
        Rig rig(mPanel);
        // Input 2 on a link rate of 0.
        rig.SetRegisters(QuadLink({{71, 0x00}}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        QTimer* timer = PanelOf(w).ConfigTimer();
        // Started by the first refresh, which a slow machine may not have run yet.
        QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 10000);
        QCOMPARE(timer->interval(), 100);
        // The ticks below are the test's own, each after the link's earlier work: a tick of the
        // timer's could take the failure meant for one of them.
        timer->stop();
        Settle(&w);

        // Input 2: -100 ticks; input 3: 4400 ticks, far from SDI IN 1.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 84, Bytes("0000009cffff301100000000"));
        Tick(timer);
        QCOMPARE(ui.mSdiIn2IRTAlignStatusLabel->text(), QString("------"));
        QCOMPARE(ui.mSdiIn2LinesAlignStatusLabel->text(), QString("------"));
        QCOMPARE(ui.mSdiIn3LinesAlignStatusLabel->text(), QString("+1"));
        QCOMPARE(ui.mSdiIn3IRTAlignStatusLabel->styleSheet(), QString(kDarkRed));
        QVERIFY(ui.mSdiIn2IRTAlignStatusLabel->styleSheet() != QString(kDarkRed));
        QVERIFY(!PanelOf(w).GetTiming());

        rig.RefuseNextReads();
        Tick(timer);
        QCOMPARE(ui.mSdiIn3IRTAlignStatusLabel->text(), QString("------"));
        QCOMPARE(int(PanelOf(w).Status().GetSDIIn3AlignLSB()), 0);
    }

    // The widget window through the TOVOFull row: a failed read of the control register writes
    // nothing; a read fetches the data 100 ms later.
    void widgetWindow() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        CheckWidgetControlReadFails(rig, ui.mWriteWidDataButton);
        CheckWidgetWindow(rig, ui, PanelOf(w).DebugReadTimer(),
                          {"1A", "3", "ABCD", "FA=1A FB=00 F9=03 FC=CD FD=AB FE=00 FF=00 F8=01",
                           "0f00a001", "01a0000f"});
    }

    // The developer dumps carry the TOVOFull's name; the checksum display fills the TOVOFull
    // Chksum tab and keeps a word it could not read.
    void developerTabs() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({{15, 0x51}, {24, 0xE9}, {25, 0xF8}, {26, 0x7E}, {27, 0xBC}}));
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CTOVOFullUi& ui = Form(w);
        QCOMPARE(ui.mCksmAllInVal->text(), QString("0x BC7EF8E9"));
        QCOMPARE(ui.mDieTempVal->text(), QString("47 C"));

        // Block 1 again, its third word (registers 24 to 27) unreadable: the label keeps its
        // value. The window's timed reads stop, so that the reads counted are this display's.
        w.StopStatusTimer();
        w.Panels().StopPanelTimers();
        Settle(&w);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, Bytes("51"));
        rig.sim.clearRecord();
        ShowStatus(w);
        QStringList reads;
        for (const QByteArray& r : rig.sim.requests())
            if (quint8(r.at(0)) == kPeek)
                reads << QString::number(quint8(r.at(8)));
        const int wordRead = reads.lastIndexOf("24");
        QVERIFY(wordRead > 0);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, Bytes("51"));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 24, Bytes("00000000"));
        SimFault wordFault = Fault(SimFaultKind::Status, kPeek, 0x05);
        wordFault.after = wordRead;
        rig.sim.addFault(wordFault);
        ShowStatus(w);
        QCOMPARE(ui.mCksmAllInVal->text(), QString("0x BC7EF8E9"));
        CheckDumps(rig, mHome.path(), "TOVOFull");
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestTovoFullPanel>(argc, argv);
}

#include "test_tovo_full_panel.moc"
