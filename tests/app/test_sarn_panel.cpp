// The SARN panel in the window, against the simulated converter with the shipped catalogue: the
// checks every panel passes, then what the SARN does on the TOVO-family core: seven tabs outside
// developer mode, the hidden colour-space and bit-depth settings held at Auto with one write,
// the 3G-SDI mode following the enable state, the link-timing view and its pair check, the
// checksum cycle, the Debug tab's report and the dumps.
#include "sarn.h"
#include "sarn_panel.h"
#include "tovo_panel_rig.h"
#include "ui_CSARNUi.h"

#include <QEvent>
#include <QTextEdit>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <utility>

using namespace panel_rig;
using tovo_panel_rig::CheckDumps;
using tovo_panel_rig::TovoFamilyPanelTest;

namespace {

// The ten-byte block from its bytes of configuration addresses 4, 5, 8 and 9.
QString Block(int a4, int a5, int a8, int a9) {
    QByteArray block(CSARN::kBlockLength, '\0');
    block[1] = char(a4);
    block[2] = char(a5);
    block[5] = char(a8);
    block[6] = char(a9);
    return QString::fromLatin1(block.toHex());
}

// A 3840x2160p50 picture on a quad link of four locked 1080p50 3G level A links (SQD), each link
// at the given skew count; the outputs quad link 3G level A, 10 bit.
QByteArray QuadLink(const std::array<int, 4>& skews, int unlocked = 0) {
    QByteArray r(256, '\0');
    r[7] = char(0x30);
    r[48] = char(0x90);
    r[49] = char(0x91);
    r[50] = char(0x85);
    r[52] = char(0xF2);
    r[53] = char(0x2D);
    r[54] = char(0x05);
    r[55] = char(0x04);
    for (int n = 0; n < 4; ++n) {
        const int b = 64 + 5 * n;
        r[b] = char(0x83);
        r[b + 1] = char(n + 1 == unlocked ? 0x0A : 0x4A);
        r[b + 2] = char(0x03);
        r[b + 4] = char(0x10);
        const quint32 count = quint32(skews[std::size_t(n)]) & 0xFFFFFF;
        r[84 + 3 * n] = char(count & 0xFF);
        r[85 + 3 * n] = char(count >> 8 & 0xFF);
        r[86 + 3 * n] = char(count >> 16 & 0xFF);
        const int c = 96 + 4 * n;
        r[c] = char(0x83);
        r[c + 1] = char(0x02);
        r[c + 2] = char(0x03);
        r[c + 3] = char(0x10);
    }
    return r;
}

// Holds back the timer events of the object it filters.
class SwallowTimerTicks : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// An image with some registers changed.
QByteArray Changed(QByteArray r, std::initializer_list<std::pair<int, int>> changes) {
    for (const auto& [index, value] : changes)
        r[index] = char(value);
    return r;
}

// SDI IN 1 locked, 1080p50 3G: amber lamp.
const QByteArray kLive = Regs({{64, 0x83}, {65, 0x4A}, {66, 0x03}, {255, 0}});

const PanelUnderTest kSarnPanel{
    kModuleSarn,
    "SARN",
    CSARN::kBlockLength,
    Regs({{255, 0}}),
    "mInput2SIComboBox",
    kLive,
    "mSdiIn1FormatStatusLabel",
    "mOutputDaFunctionComboBox",
    "00000000001000000000",
    "00210000003e00000000",
    "mInput2SIComboBox",
    nullptr,
    "mImageLockLight1",
    ":/media/images/ledamberdot.png",
    ":/media/images/ledoffdot.png",
};

SarnPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<SarnPanel&>(w.Panels().PanelFor(kModuleSarn));
}
const Ui_CSARNUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}

const QString kMicro = QString(QChar(0x00B5)) + "s";

} // namespace

class TestSarnPanel : public TovoFamilyPanelTest {
    Q_OBJECT
public:
    // The gate's case: the live registers, a label they fill, a combo and the block it writes.
    TestSarnPanel()
        : TovoFamilyPanelTest(kSarnPanel,
                              {kLive, "mSdiIn1FormatStatusLabel", "1920x1080",
                               "mOutputMappingComboBox", 2, Block(0, 0, 0x40, 0)},
                              false, QuadLink({0, 0, 0, 0})) {}

protected:
    void ConnectRows() override {
        QTest::newRow("quad link") << Block(0x01, 0, 0, 0) << "mInputVideoSourceComboBox" << 5;
        QTest::newRow("SDI 4") << Block(0x07, 0, 0, 0) << "mInputVideoSourceComboBox" << 4;
        QTest::newRow("dual link 2 shows Auto")
            << Block(0x02, 0, 0, 0) << "mInputVideoSourceComboBox" << 0;
        QTest::newRow("output link 2 shows quad")
            << Block(0, 0, 0x08, 0) << "mOutputPhysLinkComboBox" << 2;
        QTest::newRow("level B-DL") << Block(0, 0, 0x02, 0) << "mOutput3GSDIModeComboBox" << 2;
        QTest::newRow("input SQD") << Block(0x20, 0, 0, 0) << "mInput2SIComboBox" << 2;
    }
    void ControlRows() override {
        QTest::newRow("quad link in") << "mInputVideoSourceComboBox" << 5 << Block(0x01, 0, 0, 0);
        QTest::newRow("SDI 1 in") << "mInputVideoSourceComboBox" << 1 << Block(0x04, 0, 0, 0);
        QTest::newRow("input 2SI") << "mInput2SIComboBox" << 1 << Block(0x10, 0, 0, 0);
        QTest::newRow("output quad") << "mOutputPhysLinkComboBox" << 2 << Block(0, 0, 0x0C, 0);
        QTest::newRow("output SQD") << "mOutputMappingComboBox" << 2 << Block(0, 0, 0x40, 0);
        QTest::newRow("level B-DL") << "mOutput3GSDIModeComboBox" << 2 << Block(0, 0, 0x02, 0);
        QTest::newRow("DA on") << "mOutputDaFunctionComboBox" << 1 << Block(0, 0, 0x10, 0);
    }
    void StatusRows() override {
        const QString none = Block(0, 0, 0, 0);
        QTest::newRow("no input") << Regs({{255, 0}}) << none << "mInputConditionStatusLabel"
                                  << "No Input" << QString(kDarkRed);
        QTest::newRow("625 on link 1")
            << Regs({{64, 0x51}, {65, 0x40}, {255, 0}}) << none << "mSdiIn1FormatStatusLabel"
            << "625 " << QString();
        QTest::newRow("12G lamp") << Regs({{64, 0x55}, {65, 0x44}, {255, 0}}) << none
                                  << "mImageLockLight1"
                                  << ":/media/images/ledbluedot.png" << QString();
        // The output carries the input's frame rate, so an SD output at 25 frames is 625.
        QTest::newRow("SD output at the input's 25")
            << Regs({{50, 0x51}, {52, 0x10}, {54, 0x01}, {255, 0}}) << none
            << "mOutFormatImgStatusLabel"
            << "625p25" << QString(kBlue);
        // The bit depths name no colour range.
        QTest::newRow("input sampling and depth")
            << Regs({{48, 0x10}, {49, 0x09}, {255, 0}}) << none << "mInSampStructImgStatusLabel"
            << "YCbCr 4:2:2 10Bit" << QString(kBlue);
        QTest::newRow("link bit depth without range")
            << Regs({{64, 0x83}, {65, 0x4A}, {66, 0x03}, {68, 0x10}, {255, 0}}) << none
            << "mSdiIn1DepthStatusLabel"
            << "10Bit" << QString(kBlue);
        QTest::newRow("output link bit depth without range")
            << QuadLink({0, 0, 0, 0}) << none << "mSdiOut2DepthStatusLabel"
            << "10Bit" << QString(kBlue);
        // The output level "??" is not the data rate's: dark red beside a good rate.
        QTest::newRow("3G output without level")
            << Regs({{52, 0x10}, {53, 0x20}, {255, 0}}) << none << "mOutLevelImgStatusLabel"
            << "??" << QString(kDarkRed);
        QTest::newRow("3G output rate")
            << Regs({{52, 0x10}, {53, 0x20}, {255, 0}}) << none << "mOutRateImgStatusLabel"
            << "3Gb/s" << QString(kBlue);
        // The input's level is register 49's; SDI IN 1's column shows register 65's.
        const QByteArray quad = QuadLink({0, 0, 0, 0});
        QTest::newRow("input level B-DL, links A")
            << Changed(quad, {{49, 0xA1}}) << none << "mInLevelImgStatusLabel"
            << "Level B-DL" << QString(kBlue);
        QTest::newRow("input level unknown, links A")
            << Changed(quad, {{49, 0x81}}) << none << "mInLevelImgStatusLabel"
            << "??" << QString(kDarkRed);
        QTest::newRow("input level unknown: condition")
            << Changed(quad, {{49, 0x81}}) << none << "mInputConditionStatusLabel"
            << "Review Input Details" << QString(kDarkRed);
        QTest::newRow("input level unknown: SDI IN 1 level A")
            << Changed(quad, {{49, 0x81}}) << none << "mSdiIn1LevelStatusLabel"
            << "Level A" << QString(kBlue);
        // The links' colour-range bit is not decoded: a difference there is none.
        QTest::newRow("link 2 apart in the colour-range bit only")
            << Changed(quad, {{73, 0x18}}) << none << "mInputConditionStatusLabel"
            << "" << QString();
        // Level B-DS is a valid 3G-SDI mode; only the picture caption shows it in dark red.
        QTest::newRow("output level B-DS")
            << Changed(quad, {{53, 0x2F}}) << none << "mOutput3GSDIModeStatusLabel"
            << "Level B-DS" << QString(kBlue);
        QTest::newRow("output level B-DS on the picture")
            << Changed(quad, {{53, 0x2F}}) << none << "mOutLevelImgStatusLabel"
            << "Level B-DS" << QString(kDarkRed);
        // An output link's "------" takes the colour of its data rate.
        QTest::newRow("output link 2 level beside rate code 0")
            << Changed(quad, {{102, 0x00}}) << none << "mSdiOut2LevelStatusLabel"
            << "------" << QString(kDarkRed);
        QTest::newRow("output link 2 level at 6G")
            << Changed(quad, {{102, 0x06}}) << none << "mSdiOut2LevelStatusLabel"
            << "------" << QString(kBlue);
        QTest::newRow("quad link summary")
            << QuadLink({0, 0, 0, 0}) << Block(0x01, 0, 0x0C, 0) << "mInRateLevelImgStatusLabel"
            << "4x 3Gb/s" << QString(kBlue);
        QTest::newRow("quad link mapping")
            << QuadLink({0, 0, 0, 0}) << Block(0x01, 0, 0x0C, 0) << "mInMappingImgStatusLabel"
            << "SQD" << QString(kBlue);
    }
    void ScreenshotRows() override {
        QTest::newRow("sarn-input") << QuadLink({0, 22, -10, 40}) << 0;
        QTest::newRow("sarn-input-detail") << QuadLink({0, 22, -10, 40}) << 1;
        QTest::newRow("sarn-output") << QuadLink({0, 22, -10, 40}) << 3;
        QTest::newRow("sarn-output-detail") << QuadLink({0, 22, -10, 40}) << 4;
    }

    // Update and Info keep indices 5 and 6 in every mode.
    void CheckTabs(MainWindow& w, int) override {
        const Ui_CSARNUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->indexOf(ui.mSARNUpdateTab), 5);
        QCOMPARE(ui.mGroupBox->indexOf(ui.mSARNInfoTab), 6);
    }

private slots:
    // Outside developer mode the hidden colour-space and bit-depth settings go back to Auto:
    // one block write when one is not Auto, none once they are; in developer mode none.
    void colourDepthHeldAtAuto_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("after");
        QTest::newRow("end user") << 0 << Block(0x01, 0, 0x0C, 0);
        QTest::newRow("developer") << 3 << Block(0xC1, 0x02, 0x0C, 0x83);
    }
    void colourDepthHeldAtAuto() {
        QFETCH(int, mode);
        QFETCH(QString, after);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block(0xC1, 0x02, 0x0C, 0x83)));
        QVERIFY(rig.Start(mode));
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(after));
        rig.sim.clearRecord();
        ShowStatus(*rig.window);
        ShowStatus(*rig.window);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // The 3G-SDI mode is one of the setting controls: disabled with them while the settings are
    // unread, its status label hidden with theirs, and it writes nothing then.
    void threeGModeFollowsTheControls() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CSARNUi& ui = Form(w);
        QVERIFY(ui.mOutput3GSDIModeComboBox->isEnabled());
        QVERIFY(!ui.mOutput3GSDIModeStatusLabel->isHidden());
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        QVERIFY(!ui.mInputVideoSourceComboBox->isEnabled());
        QVERIFY(!ui.mOutput3GSDIModeComboBox->isEnabled());
        QVERIFY(ui.mOutput3GSDIModeStatusLabel->isHidden());
        rig.sim.clearRecord();
        Choose(ui.mOutput3GSDIModeComboBox, 2);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // The timing view: each input against SDI IN 1, then the pair check; inputs 0.4 µs or more
    // apart turn red and ask for the timing to be reviewed.
    void timingView() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({0, 50, -5, 100}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_CSARNUi& ui = Form(w);
        SarnPanel& panel = PanelOf(w);
        QVERIFY(panel.ConfigTimer()->isActive());
        QCOMPARE(panel.ConfigTimer()->interval(), TovoCorePanel::kTimingMs);
        panel.UpdateTimingStatusUi();
        Settle(&w);
        QCOMPARE(ui.mSdiIn2StatusAlignStatusLabel->text(), QString("Delayed"));
        QCOMPARE(ui.mSdiIn2PixAlignStatusLabel->text(), QString("+50"));
        QCOMPARE(ui.mSdiIn2IRTAlignStatusLabel->text(), "+0.337" + kMicro);
        QCOMPARE(ui.mSdiIn3StatusAlignStatusLabel->text(), QString("Advanced"));
        QCOMPARE(ui.mSdiIn3IRTAlignStatusLabel->text(), "-0.034" + kMicro);
        QCOMPARE(ui.mSdiIn4IRTAlignStatusLabel->text(), "+0.673" + kMicro);
        QCOMPARE(ui.mSdiIn4LinesAlignStatusLabel->styleSheet(), QString(kDarkRed));
        QCOMPARE(ui.mSdiIn1IRTAlignStatusLabel->styleSheet(), QString(kDarkRed));
        QCOMPARE(ui.mSdiIn2IRTAlignStatusLabel->styleSheet(), QString(kBlue));
        QVERIFY(!panel.GetTiming());
        ShowStatus(w);
        QCOMPARE(ui.mInputConditionStatusLabel->text(), QString("Review Timing"));

        // Back within 0.4 µs: blue again, and the condition clears.
        rig.SetRegisters(QuadLink({0, 22, -10, 40}));
        panel.UpdateTimingStatusUi();
        Settle(&w);
        QCOMPARE(ui.mSdiIn4IRTAlignStatusLabel->styleSheet(), QString(kBlue));
        ShowStatus(w);
        QCOMPARE(ui.mInputConditionStatusLabel->text(), QString());
    }

    // An input without lock is left out of the pair check, whatever its skew registers say.
    void timingSkipsUnlockedInputs() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({0, 22, -10, 100}, 4));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        PanelOf(w).UpdateTimingStatusUi();
        Settle(&w);
        QVERIFY(PanelOf(w).GetTiming());
        QCOMPARE(Form(w).mSdiIn1IRTAlignStatusLabel->styleSheet(), QString(kBlue));
    }

    // A new connection starts with nothing of the last one's timing: until its own timing view
    // has run, its status does not ask to review the timing the last converter had apart.
    void newConnectionForgetsTheTiming() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({0, 50, -5, 100}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        SarnPanel& panel = PanelOf(w);
        panel.UpdateTimingStatusUi();
        Settle(&w);
        ShowStatus(w);
        QCOMPARE(Form(w).mInputConditionStatusLabel->text(), QString("Review Timing"));

        // From here the timing view does not run: its timer's ticks are held back.
        SwallowTimerTicks held;
        panel.ConfigTimer()->installEventFilter(&held);
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        QVERIFY(LinkOf(w).IsConnected());
        // The new connection's registers decoded (die temperature 0x30 once read).
        for (int poll = 0; poll < 10 && panel.Status().GetDieTemp() != 0x30; ++poll)
            ShowStatus(w);
        QCOMPARE(panel.Status().GetDieTemp(), 0x30);
        QVERIFY(panel.GetTiming());
        QCOMPARE(Form(w).mInputConditionStatusLabel->text(), QString());
    }

    // A failed read of the skew registers shows no figures, never bytes that did not arrive.
    void timingReadFails() {
        Rig rig(mPanel);
        rig.SetRegisters(QuadLink({0, 22, -10, 40}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The connection's status read (and its probe) ended first: the fault is the timing's.
        Settle(&w);
        rig.RefuseNextReads();
        PanelOf(w).UpdateTimingStatusUi();
        Settle(&w);
        QCOMPARE(Form(w).mSdiIn2IRTAlignStatusLabel->text(), QString("------"));
    }

    // Developer mode: block 0 of the checksums shown while register 15 reports it ready, block 1
    // asked for; the die temperature; the report's placeholders appended; the dumps.
    void developerTabs() {
        Rig rig(mPanel);
        QByteArray registers = QuadLink({0, 0, 0, 0});
        // Versions 2.15 and 1; block 0 ready, its word 2 at 24-27.
        const std::pair<int, int> bytes[] = {{1, 2},     {2, 15},    {3, 1},     {15, 0x10},
                                             {24, 0xE9}, {25, 0xF8}, {26, 0x7E}, {27, 0xBC}};
        for (const auto& [index, value] : bytes)
            registers[index] = char(value);
        rig.SetRegisters(registers);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_CSARNUi& ui = Form(w);
        // The block asked for is the test's poll's: one of the status timer, due on a slow
        // machine, would cycle the blocks once more.
        rig.StopTimedReads();
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 15, QByteArray(1, char(0x10)));
        ShowStatus(w);
        QCOMPARE(ui.mCksmSdi3InVal->text(), QString("0x BC7EF8E9"));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 15, 1), QByteArray(1, char(1)));
        QCOMPARE(ui.mDieTempVal->text(), QString("48 C"));

        ui.mGroupBox->setCurrentIndex(7);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("2.15"));
        QCOMPARE(ui.mDeciderVersionData->text(), QString("1"));
        ui.mSARNDebugUpdatePushButton->click();
        QCOMPARE(ui.mSARNDebugTextEdit->toPlainText(),
                 QString("DebugEdidDebug SDI Payload 0Debug SDI Payload 1Debug SDI Payload 2"
                         "Debug SDI Payload 3"));
        CheckDumps(rig, mHome.path(), "SARN");
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestSarnPanel>(argc, argv);
}

#include "test_sarn_panel.moc"
