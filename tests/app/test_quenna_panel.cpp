// The QUENNA panel in the window, against the simulated converter with the shipped catalogue.
#include "panel_test.h"
#include "quenna.h"
#include "quenna_panel.h"
#include "ui_QuennaUi.h"

using namespace panel_rig;

namespace {

// Status registers 0 to 22 of an idle converter: no input, software control.
const QByteArray kIdle = Regs({{12, 0x01}, {22, 0x00}});

// 1080i59.94 in, software control, 525i59.94 out, green lamp.
QByteArray Live(std::initializer_list<std::pair<int, int>> more = {}) {
    // The base values are a complete working state, and each pair in more overwrites one register,
    // so a row names only what differs: Live({{12, 0x00}}) is the same picture under local
    // control. Setting a register to 0 works the same way.
    QByteArray r = Regs({{10, 0xC0}, {11, 0x01}, {12, 0x01}, {17, 0x24}, {19, 0x40}, {22, 0x00}});
    // The index is used as it stands, so it has to lie within registers 0 to 22, the span of the
    // base list.
    for (const auto& [index, value] : more)
        r[index] = char(value);
    // Values from 0x80 up, such as 0xC0, keep their bit pattern when stored as char, even where
    // char is signed.
    return r;
}

// Positional values again: their order has to follow PanelUnderTest. kIdle must be defined earlier
// in the file, since it is read while this constant is initialised.
const PanelUnderTest kQuenna{
    kModuleQuenna,
    "QUENNA",
    CQuenna::kBlockLength,
    kIdle,
    "mVideoAspectConvertComboBox",
    Live(),
    "mImageSdiIn1FormatLabel",
    "mVideoFocusComboBox",
    "2000000000",
    "2000000000", // focus on
    "mVideoFocusComboBox",
    "080001A000",
};

const Ui_QuennaUi& QuennaForm(const MainWindow& w) {
    return PanelForm<QuennaPanel>(w, kModuleQuenna);
}

} // namespace

class TestQuennaPanel : public PanelTest {
    Q_OBJECT
public:
    TestQuennaPanel()
        : PanelTest(kQuenna) {}

protected:
    // Byte 2 holds the down-convert choice as a plain number (0x02 is index 2). The aspect choice
    // sits in the top three bits of byte 3: 4 << 5 is 0x80.
    void ConnectRows() override {
        QTest::newRow("down-convert Anamorphic") << "08000200A0"
                                                 << "mVideoDownconvertComboBox" << 2;
        QTest::newRow("aspect 14x9") << "0800018000"
                                     << "mVideoAspectConvertComboBox" << 4;
        QTest::newRow("Betacam") << "08220100A0"
                                 << "mOutputColorSpaceModeComboBox" << 2;
        // Byte 1 is 0x24, RGB 0x04 plus Betacam 0x20. RGB takes precedence, so the index is 0;
        // without 0x04, as in 0x22 of the row before, it is 2.
        QTest::newRow("RGB whatever the difference") << "08240100A0"
                                                     << "mOutputColorSpaceModeComboBox" << 0;
    }
    // Each choice writes the five bytes; choosing the current item writes again.
    void ControlRows() override {
        QTest::newRow("down-convert Auto AFD") << "mVideoDownconvertComboBox" << 4 << "0000040000";
        // Index 5 is shifted left by five bits, giving 0xa0 in byte 3.
        QTest::newRow("aspect Off") << "mVideoAspectConvertComboBox" << 5 << "000000a000";
        QTest::newRow("graticule") << "mVideoGraticuleComboBox" << 1 << "1000000000";
        QTest::newRow("focus") << "mVideoFocusComboBox" << 1 << "2000000000";
        // The box already shows item 0, so this is the row in which the current item is chosen
        // again. It must still end with a block of zeros.
        QTest::newRow("focus off again") << "mVideoFocusComboBox" << 0 << "0000000000";
        // Component is index 1 in this panel, but index 0 in the format boxes of the two Q6
        // panels. The byte values agree with Q6ANALOG: 0x02 component, 0x04 RGB, 0x08 pedestal,
        // 0x20 Betacam, here in byte 1.
        QTest::newRow("component") << "mOutputFormatModeComboBox" << 1 << "0002000000";
        QTest::newRow("RGB") << "mOutputColorSpaceModeComboBox" << 0 << "0004000000";
        QTest::newRow("Betacam") << "mOutputColorSpaceModeComboBox" << 2 << "0020000000";
        QTest::newRow("pedestal") << "mOutputPedestalModeComboBox" << 1 << "0008000000";
    }
    void StatusRows() override {
        // This panel labels the interlaced input by its frame rate: two fields to a frame turn
        // 59.94 fields into 29.97.
        QTest::newRow("HD input") << Live() << "0000000000"
                                  << "mImageSdiIn1FormatLabel"
                                  << "1080i29.97" << kBlue;
        // Aspect conversion does not apply to an HD input, so dashes stand in the place of a
        // setting.
        QTest::newRow("HD input: no aspect") << Live() << "0000000000"
                                             << "mVideoAspectConvertStatusLabel"
                                             << "-------" << kBlack;
        QTest::newRow("SD input") << Live({{10, 0xD0}, {11, 0x04}}) << "0000000000"
                                  << "mImageSdiIn1FormatLabel"
                                  << "525i29.97" << kBlue;
        // 0x40 is the base value 0xC0 without bit 0x80. A missing input is reported on the output
        // label too, although register 17 still holds an output format.
        QTest::newRow("no video") << Live({{10, 0x40}}) << "0000000000"
                                  << "mImageSdiOutFormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("525 output") << Live() << "0000000000"
                                    << "mImageSdiOutFormatLabel"
                                    << "525i29.97" << kBlue;
        QTest::newRow("525 output: pedestal") << Live() << "0008000000"
                                              << "mOutputPedestalModeStatusLabel"
                                              << "On" << kBlack;
        // Pedestal applies to 525-line output only. On 625 lines (0x35) the label shows dashes and
        // not "Off".
        QTest::newRow("625 output: no pedestal") << Live({{17, 0x35}}) << "0000000000"
                                                 << "mOutputPedestalModeStatusLabel"
                                                 << "-------" << kBlack;
        QTest::newRow("PsF output") << Live({{15, 0x10}, {17, 0x02}}) << "0000000000"
                                    << "mImageSdiOutFormatLabel"
                                    << "1080psf59.94" << kBlue;
        QTest::newRow("2K output") << Live({{17, 0xC1}}) << "0000000000"
                                   << "mImageSdiOutFormatLabel"
                                   << "2Kx1080p60" << kBlue;
        QTest::newRow("unknown output") << Live({{17, 0x50}}) << "0000000000"
                                        << "mImageSdiOutFormatLabel"
                                        << "??" << kBlue;
        // Byte 2 at 0x04 selects Auto AFD. The label then names the conversion in use, and blue
        // instead of black marks it as chosen automatically.
        QTest::newRow("Auto AFD highlighted") << Live() << "0000040000"
                                              << "mVideoDownconvertStatusLabel"
                                              << "Letterbox" << kBlue;
        // Focus takes the place of the graticule, so the graticule status turns to dashes while
        // focus is on.
        QTest::newRow("focus on: no graticule") << Live({{22, 0x80}}) << "2000000000"
                                                << "mVideoGraticuleStatusLabel"
                                                << "-------" << kBlack;
        // On 625 lines the picture shows SMPTE in spite of the Betacam bit. The next row has the
        // same registers and block, and there the tab still names the setting, so the two labels
        // must not share one text.
        QTest::newRow("Betacam on 625 lines") << Live({{17, 0x35}}) << "0022000000"
                                              << "mImageAnalogOutColorSpaceLabel"
                                              << "SMPTE" << kBlue;
        QTest::newRow("Betacam on the tab") << Live({{17, 0x35}}) << "0022000000"
                                            << "mOutputColorSpaceModeStatusLabel"
                                            << "YPbPr (Betacam)" << kBlack;
        // Register 12 has bit 0 clear, which means local control, and its bit 0x80 selects
        // component. The zero block would give composite, so the text can only come from the
        // register.
        QTest::newRow("local component") << Live({{12, 0x80}}) << "0000000000"
                                         << "mOutputFormatModeStatusLabel"
                                         << "Component" << kBlack;
        QTest::newRow("red lamp") << Live({{19, 0x80}}) << "0000000000"
                                  << "mImageLedIconLabel"
                                  << ":/media/images/ledred.png"
                                  << "";
        QTest::newRow("lamp off") << Live({{19, 0x00}}) << "0000000000"
                                  << "mImageLedIconLabel"
                                  << ":/media/images/ledoff.png"
                                  << "";
    }
    void ScreenshotRows() override {
        // Registers 1 and 2 supply the two halves of the version number, 1 and 5 here.
        QTest::newRow("quenna") << Live({{1, 1}, {2, 5}, {14, 1}}) << 1;
    }

private slots:
    // The bracket over the analog outputs: over the lower two for composite, over all three
    // for component; hidden without video.
    void brackets_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<bool>("allThree");
        QTest::addColumn<QPoint>("formatAt");
        QTest::addColumn<QPoint>("colorSpaceAt");
        QTest::addColumn<bool>("shown");
        QTest::newRow("composite")
            << "0000000000" << Live() << false << QPoint(617, 163) << QPoint(617, 179) << true;
        QTest::newRow("component")
            << "0002000000" << Live() << true << QPoint(617, 140) << QPoint(617, 156) << true;
        // The block asks for component, yet allThree is false and the captions stand at the
        // composite positions: without video the panel does not move them to the component layout.
        QTest::newRow("no video") << "0002000000" << Live({{10, 0x40}}) << false << QPoint(617, 163)
                                  << QPoint(617, 179) << false;
    }
    void brackets() {
        QFETCH(QString, block);
        QFETCH(QByteArray, registers);
        QFETCH(bool, allThree);
        QFETCH(QPoint, formatAt);
        QFETCH(QPoint, colorSpaceAt);
        QFETCH(bool, shown);
        Rig rig(kQuenna);
        // The block is set before Start so that the panel finds it when it connects; the registers
        // are changed later and reach the labels through ShowStatus.
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        rig.SetRegisters(registers);
        ShowStatus(*rig.window);
        const Ui_QuennaUi& ui = QuennaForm(*rig.window);
        // isHidden tells whether the widget itself was hidden. isVisible would also be false when
        // a parent is not on screen, whatever the panel had decided.
        QCOMPARE(!ui.mImageAnalogOutGroup_Line2->isHidden(), allThree);
        // Needs both conditions: for component the longer bracket takes over, and without video
        // none is drawn.
        QCOMPARE(!ui.mImageAnalogOutGroup2_Line2->isHidden(), shown && !allThree);
        QCOMPARE(!ui.mImageAnalogOutGroup_Line4->isHidden(), shown);
        QCOMPARE(ui.mImageAnalogOutFormatLabel->pos(), formatAt);
        QCOMPARE(ui.mImageAnalogOutColorSpaceLabel->pos(), colorSpaceAt);
        QCOMPARE(!ui.mImageAnalogOutFormatLabel->isHidden(), shown);
        QCOMPARE(!ui.mImageAnalogOutCmpstFormatLabel->isHidden(), shown && !allThree);
    }

    // Under local control the combos are disabled and the offline notice shows; both follow
    // register 12 on every poll.
    void localControl() {
        Rig rig(kQuenna);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_QuennaUi& ui = QuennaForm(w);
        QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
        // The second round repeats the change from remote back to local, which would expose a
        // state that is set once and then never updated.
        for (int poll = 0; poll < 2; ++poll) {
            rig.SetRegisters(Live({{12, 0x00}}));
            ShowStatus(w);
            QVERIFY(!offline->isHidden());
            QVERIFY(!ui.mVideoDownconvertComboBox->isEnabled());
            QVERIFY(!ui.mOutputPedestalModeComboBox->isEnabled());
            // While the combos are disabled, the status label beside them shows the setting in
            // use.
            QVERIFY(!ui.mVideoFocusStatusLabel->isHidden());

            rig.SetRegisters(Live());
            ShowStatus(w);
            QVERIFY(offline->isHidden());
            QVERIFY(ui.mVideoDownconvertComboBox->isEnabled());
            QVERIFY(ui.mOutputPedestalModeComboBox->isEnabled());
        }
        // A full refresh under local control keeps the notice and the controls disabled.
        rig.SetRegisters(Live({{12, 0x00}}));
        // A full refresh also sets up the controls again, so it could enable them by mistake where
        // a status poll would not.
        Refresh(w);
        QVERIFY(!offline->isHidden());
        QVERIFY(!ui.mVideoFocusComboBox->isEnabled());
    }

    // The Debug tab exists in developer mode only: the FPGA version, statistics left empty.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("debug");
        QTest::newRow("end user") << 0 << false;
        QTest::newRow("developer") << 3 << true;
    }
    void debugTab() {
        QFETCH(int, runMode);
        QFETCH(bool, debug);
        // Written before Start, because the window takes its first tab from this value. The
        // temporary object is destroyed at the end of the statement, which also stores the value.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 4);
        Rig rig(kQuenna);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_QuennaUi& ui = QuennaForm(w);
        QCOMPARE(ui.mGroupBox->count(), debug ? 5 : 4);
        // Index 4 is the Debug tab, the last of five. With four tabs the highest index is 3, so
        // the stored 4 is out of range and the first tab is shown.
        QCOMPARE(ui.mGroupBox->currentIndex(), debug ? 4 : 0);
        // The cast to a reference throws std::bad_cast if the module has a panel of another type.
        // -1 stands for no Debug tab.
        QCOMPARE(dynamic_cast<QuennaPanel&>(w.Panels().PanelFor(kModuleQuenna)).DebugTabIndex(),
                 debug ? 4 : -1);
        rig.SetRegisters(Live({{1, 2}, {2, 5}}));
        ShowStatus(w);
        // Registers 1 and 2 hold 2 and 5, hence "2.5". Without the Debug tab the label is not
        // written and keeps the "0.0" of the form.
        QCOMPARE(ui.mFpgaVersionData->text(), QString(debug ? "2.5" : "0.0"));
        QCOMPARE(ui.mDebugWriteREQCyclesData->text(), QString());
        QCOMPARE(ui.mDebugTotalCapacityData->text(), QString());
        QCOMPARE(ui.mUpdateProgressMessageLabel->text(), QString());
    }
};

// RunPanelTest gets the command line, so its return value becomes the exit status of this test
// program.
int main(int argc, char* argv[]) {
    return RunPanelTest<TestQuennaPanel>(argc, argv);
}

#include "test_quenna_panel.moc"
