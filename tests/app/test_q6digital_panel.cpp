// The Q6DIGITL panel in the window, against the simulated converter with the shipped catalogue.
#include "q6_panel.h"
#include "q6_panel_test.h"
#include "q6digital.h"
#include "ui_Q6DigitalUi.h"

using namespace panel_rig;

namespace {

// Remote control allowed (register 5 bit 0), no valid input.
const QByteArray kIdle = Regs({{5, 0x01}});
// A valid 525i59.94 composite input (ADC code 3, the 1/1.001 clock), locked, under remote
// control.
const QByteArray kComposite525 = Regs({{1, 1}, {2, 2}, {3, 0xA4}, {5, 0x01}, {7, 0x43}});

// A function leaves room to change one field after the positional list, which a constant would
// not. The list itself stops before lampLabel.
PanelUnderTest Facts() {
    PanelUnderTest p{kModuleQ6Digital,
                     "Q6DIGITL",
                     CQ6Digital::kBlockLength,
                     kIdle,
                     "mInputPedestalModeComboBox",
                     kComposite525,
                     "mImageSdiOutFormatLabel",
                     "mInputFormatModeComboBox",
                     "00000010", // composite, SMPTE read as Betacam, off
                     "00000008", // composite, Betacam, on
                     "mInputColorSpaceModeComboBox",
                     "00000014"};
    p.lampLabel = nullptr; // the form has no lamp
    return p;
}

// The reference leads into a panel of the given window, so fetch it again for each window and do
// not keep it longer.
const Ui_Q6DigitalUi& Form(const MainWindow& w) {
    return PanelForm<Q6DigitalPanel>(w, kModuleQ6Digital);
}

} // namespace

class TestQ6DigitalPanel : public PanelTest {
    Q_OBJECT
public:
    TestQ6DigitalPanel()
        : PanelTest(Facts()) {}

protected:
    // The setting is the last of the block's four bytes. Bit 0x02 reads as component and 0x40 as
    // S-Video; with neither, as in 0x14, the format is composite. 0x4C is 0x40 + 0x08 + 0x04, so
    // it gives both the S-Video row and the pedestal row.
    void ConnectRows() override {
        QTest::newRow("factory: composite") << "00000014"
                                            << "mInputFormatModeComboBox" << 1;
        QTest::newRow("component") << "00000006"
                                   << "mInputFormatModeComboBox" << 0;
        QTest::newRow("S-Video") << "0000004C"
                                 << "mInputFormatModeComboBox" << 2;
        QTest::newRow("pedestal on") << "0000004C"
                                     << "mInputPedestalModeComboBox" << 1;
        QTest::newRow("pedestal bit alone reads Betacam") << "00000010"
                                                          << "mInputColorSpaceModeComboBox" << 2;
        // 0x06 has the RGB bit 0x04 without 0x10, so 0x04 by itself is enough for RGB when a block
        // is read.
        QTest::newRow("component RGB") << "00000006"
                                       << "mInputColorSpaceModeComboBox" << 0;
    }
    // From a block of zeros (composite, SMPTE, off), each choice writes byte 3.
    void ControlRows() override {
        QTest::newRow("component") << "mInputFormatModeComboBox" << 0 << "00000002";
        // Choosing S-Video writes 0x40 and also 0x10, giving 0x50, whereas component above adds
        // nothing to its own bit.
        QTest::newRow("S-Video") << "mInputFormatModeComboBox" << 2 << "00000050";
        // RGB sets 0x04 together with 0x10, which makes 0x14. Betacam in the next row sets 0x10
        // alone, so bit 0x04 is what tells the two apart.
        QTest::newRow("RGB") << "mInputColorSpaceModeComboBox" << 0 << "00000014";
        QTest::newRow("Betacam") << "mInputColorSpaceModeComboBox" << 2 << "00000010";
        QTest::newRow("pedestal on") << "mInputPedestalModeComboBox" << 1 << "00000008";
    }
    void StatusRows() override {
        // Takes the block as plain text and turns it into a QString, so that the rows can share f
        // and still match the column type.
        const auto row = [](const char* name, const QByteArray& registers, const char* block,
                            const char* label, const char* text, const char* style) {
            QTest::newRow(name) << registers << QString(block) << label << text << style;
        };
        const char* f = "00000014";
        row("SDI out", kComposite525, f, "mImageSdiOutFormatLabel", "525i59.94", kBlue);
        row("SDI out colour", kComposite525, f, "mImageSdiOutColorSpaceLabel", "YCbCr", kBlue);
        // For a composite input the two captions trade their usual content: the colour space label
        // names the signal and the format label gives the raster.
        row("signal in the first input's place", kComposite525, f, "mImageVidInColorSpaceLabel",
            "Composite", "");
        row("raster after it", kComposite525, f, "mImageVidInFormatLabel", "525i59.94", "");
        // When locked the label is emptied but keeps its dark red style, so the text alone carries
        // the state.
        row("locked", kComposite525, f, "mImageLockedStatusLabel", "", kDarkRed);
        // 0x24 is 0xA4 without the lock bit 0x80. The format code below that bit is unchanged.
        row("unlocked", Regs({{3, 0x24}, {5, 0x01}, {7, 0x43}}), f, "mImageLockedStatusLabel",
            "Unlocked", kDarkRed);
        row("format in use", kComposite525, f, "mInputFormatModeStatusLabel", "Composite", kBlack);
        row("switches: component", Regs({{5, 0x02}}), f, "mInputFormatModeStatusLabel", "Component",
            kBlack);
        row("switches: composite", Regs({{5, 0x04}}), f, "mInputFormatModeStatusLabel", "Composite",
            kBlack);
        // With bit 0 of register 5 clear the switches decide: 0x02 is component, 0x04 composite,
        // and neither of them S-Video. The block asks for composite throughout, so this row and
        // the component row show that it is ignored.
        row("switches: S-Video", Regs({{5, 0x00}}), f, "mInputFormatModeStatusLabel", "S-Video",
            kBlack);
        // Without a valid input the connector names follow the block, and 0x06 is component RGB,
        // hence "G" on the first connector.
        row("no valid input, component RGB", kIdle, "00000006", "mImageYGInputStatusLabel", "G",
            "");
        row("1080i YPbPr at 60", Regs({{3, 0x01}, {5, 0x01}, {7, 0x6D}}), f,
            "mImageVidInFormatLabel", "1080i60", "");
        // Compared with the row at 60, register 3 goes from 0x01 to 0x04 and register 7 loses 0x20
        // (0x6D to 0x4D). The two registers are kept in agreement on the rate.
        row("1080i YPbPr at 59.94", Regs({{3, 0x04}, {5, 0x01}, {7, 0x4D}}), f,
            "mImageVidInFormatLabel", "1080i59.94", "");
        // The block f is set to composite, yet the caption names a component signal: it follows
        // what the converter detects.
        row("1080i signal", Regs({{3, 0x04}, {5, 0x01}, {7, 0x4D}}), f,
            "mImageVidInColorSpaceLabel", "SMPTE/EBU N10", "");
    }
    void ScreenshotRows() override {
        QTest::newRow("q6digital") << kComposite525 << 0;
        QTest::newRow("q6digital_component")
            << Regs({{1, 1}, {2, 2}, {3, 0x84}, {5, 0x01}, {7, 0x4D}}) << 0;
        // Register 5 is 0x04, so remote control is off and the switches select composite.
        QTest::newRow("q6digital_remote_off") << Regs({{3, 0xA4}, {5, 0x04}, {7, 0x43}}) << 0;
    }

private slots:
    void remoteLockOut() {
        // 0x0E leaves bit 0 clear and sets both 0x02 and 0x04. Component takes precedence over
        // composite, so the label must read "Component".
        CheckRemoteLockOut(mPanel,
                           {"mInputFormatModeComboBox", "mInputColorSpaceModeComboBox",
                            "mInputPedestalModeComboBox"},
                           Regs({{5, 0x0E}}), "mInputFormatModeStatusLabel", "Component");
    }

    void braces_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<int>("group");
        QTest::addColumn<QPoint>("formatAt");
        QTest::addColumn<QPoint>("colorSpaceAt");
        QTest::addColumn<bool>("captions");
        // Composite uses a single connector and so has no brace, only captions. Its positions
        // equal those of the rows without a signal, which leaves the captions flag to tell them
        // apart.
        QTest::newRow("composite 525")
            << "00000014" << kComposite525 << 0 << QPoint(615, 64) << QPoint(536, 64) << true;
        QTest::newRow("S-Video 525") << "00000014" << Regs({{3, 0xA4}, {5, 0x01}, {7, 0x42}}) << 2
                                     << QPoint(588, 82) << QPoint(588, 98) << true;
        QTest::newRow("component 1080i") << "00000014" << Regs({{3, 0x84}, {5, 0x01}, {7, 0x4D}})
                                         << 3 << QPoint(588, 104) << QPoint(588, 120) << true;
        // Register 7 reports S-Video while register 3 holds the 1080i code 0x04 with the lock bit
        // 0x80. The two do not fit together, so brace and captions stay hidden.
        QTest::newRow("S-Video at 1080i: none")
            << "00000014" << Regs({{3, 0x84}, {5, 0x01}, {7, 0x42}}) << 0 << QPoint(615, 64)
            << QPoint(536, 64) << false;
        // The block selects component, but a brace needs a detected signal, and kIdle has none.
        QTest::newRow("no valid input")
            << "00000006" << kIdle << 0 << QPoint(615, 64) << QPoint(536, 64) << false;
    }
    void braces() {
        QFETCH(QString, block);
        QFETCH(QByteArray, registers);
        QFETCH(int, group);
        QFETCH(QPoint, formatAt);
        QFETCH(QPoint, colorSpaceAt);
        QFETCH(bool, captions);
        // Group 2 stands for the S-Video brace and 3 for the component brace; with 0 both flags
        // are false and both must be hidden.
        CheckBraces(mPanel, "mImageVideoIn", "mImageVidInFormatLabel", "mImageVidInColorSpaceLabel",
                    block, registers, {group == 2, group == 3, formatAt, colorSpaceAt, captions});
    }

    // The Debug tab exists in developer mode only; there the status refresh fills it while it
    // is the current tab.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("developer") << 3;
    }
    void debugTab() {
        QFETCH(int, runMode);
        Rig rig(mPanel);
        CheckDebugTabKept(rig, kModuleQ6Digital, runMode);
        // The helper's own checks cannot end this slot, so its result is tested here. Outside run
        // mode 3 there is no Debug tab to look at.
        if (QTest::currentTestFailed() || runMode != 3)
            return;
        MainWindow& w = *rig.window;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        rig.SetRegisters(kComposite525);
        ShowStatus(w);
        QCOMPARE(Form(w).mFpgaVersionData->text(), QString("1.2"));
        // Register 7 holds 0x43, whose low digit 3 is the ADC code. The mode is listed under its
        // nominal rate, 525i60, although the same registers give 525i59.94 on the SDI label.
        QCOMPARE(Form(w).mDebug_AdcModeLabel->text(), QString("ADC Mode Index: 3  (525i60 NTSC)"));
        // Another tab current: the Debug tab keeps what it showed.
        tabs->setCurrentIndex(0);
        // The ADC code changes from 3 to 5, so a refresh that still wrote to the hidden tab would
        // be noticed in the next comparison.
        rig.SetRegisters(Regs({{5, 0x01}, {7, 0x45}}));
        ShowStatus(w);
        QCOMPARE(Form(w).mDebug_AdcModeLabel->text(), QString("ADC Mode Index: 3  (525i60 NTSC)"));
    }

    void editMenu() { CheckEditMenuOnFocusedField(mPanel); }
};

// The template builds the test class named here, so the class needs a constructor without
// arguments.
int main(int argc, char* argv[]) {
    return RunPanelTest<TestQ6DigitalPanel>(argc, argv);
}

#include "test_q6digital_panel.moc"
