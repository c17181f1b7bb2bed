// The Q6ANALOG panel in the window, against the simulated converter with the shipped catalogue.
#include "q6_panel.h"
#include "q6_panel_test.h"
#include "q6analog.h"
#include "ui_Q6AnalogUi.h"

#include <QPushButton>
#include <QTextEdit>

using namespace panel_rig;

namespace {

// Remote control allowed (register 5 bit 0), no input, lamp off.
const QByteArray kIdle = Regs({{5, 0x01}});
// A 525i59.94 SDI input, locked and mode-locked, its payload identifier, green lamp, DAC mode 1
// (NTSC composite), under remote control.
const QByteArray kLive =
    Regs({{1, 1}, {2, 1}, {3, 0x24}, {4, 0x0C}, {5, 0x11}, {6, 0xA2}, {7, 0x04}, {8, 22}});

// The 15-byte block with byte 9 as given.
QString Block(int byte9) {
    // The hex text has 30 digits, two per byte, so byte 9 fills digits 18 and 19 counted from 0:
    // Block(0x2A) is 18 zeros, "2a", then 10 zeros. toHex writes letters in lower case.
    QByteArray block(15, '\0');
    block[9] = char(byte9);
    return QString::fromLatin1(block.toHex());
}

// The values are matched to the fields of PanelUnderTest by position, so moving or dropping an
// entry gives the later ones a wrong meaning. kIdle and kLive have to stay above this constant,
// because namespace-scope objects of one file are initialised in the order they appear.
const PanelUnderTest kQ6Analog{
    kModuleQ6Analog,
    "Q6ANALOG",
    CQ6Analog::kBlockLength,
    kIdle,
    "mOutputPedestalModeComboBox",
    kLive,
    "mImageSdiInFormatLabel",
    "mOutputColorSpaceModeComboBox",
    "000000000000000000000000000000", // composite, SMPTE, off
    "000000000000000000002a00000000", // component, Betacam, on
    "mOutputColorSpaceModeComboBox",
    "000000000000000000040000000000",
};

// The generated form holds pointers to its widgets, so even a const reference lets a test click a
// button. The widgets belong to a panel in the window, so the reference is good only while that
// window exists.
const Ui_Q6AnalogUi& Form(const MainWindow& w) {
    return PanelForm<Q6AnalogPanel>(w, kModuleQ6Analog);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named x_data supplies the rows for slot x.
// Because a Q_OBJECT class is declared in a .cpp file, the matching .moc has to be included at the
// end.
class TestQ6AnalogPanel : public PanelTest {
    Q_OBJECT
public:
    TestQ6AnalogPanel()
        : PanelTest(kQ6Analog) {}

protected:
    // A row is the block found at connection, a combo box and the index it must then show. Byte 9
    // is a set of bits: 0x02 component, 0x04 RGB, 0x08 pedestal, 0x20 Betacam. 0x2A is 0x20 + 0x08
    // + 0x02 and so serves three rows. In the format box component is index 0 and composite index
    // 1.
    void ConnectRows() override {
        QTest::newRow("factory: composite") << Block(0x04) << "mOutputFormatModeComboBox" << 1;
        QTest::newRow("component") << Block(0x2A) << "mOutputFormatModeComboBox" << 0;
        QTest::newRow("Betacam") << Block(0x2A) << "mOutputColorSpaceModeComboBox" << 2;
        // 0x24 sets both the RGB bit 0x04 and the Betacam bit 0x20. RGB wins, so the index is 0
        // and not 2.
        QTest::newRow("RGB over Betacam") << Block(0x24) << "mOutputColorSpaceModeComboBox" << 0;
        QTest::newRow("pedestal on") << Block(0x2A) << "mOutputPedestalModeComboBox" << 1;
    }
    // From a block of zeros (composite, SMPTE, off), each choice writes byte 9.
    void ControlRows() override {
        QTest::newRow("component") << "mOutputFormatModeComboBox" << 0 << Block(0x02);
        QTest::newRow("RGB") << "mOutputColorSpaceModeComboBox" << 0 << Block(0x04);
        QTest::newRow("Betacam") << "mOutputColorSpaceModeComboBox" << 2 << Block(0x20);
        QTest::newRow("pedestal on") << "mOutputPedestalModeComboBox" << 1 << Block(0x08);
    }
    void StatusRows() override {
        // Fixes the column order for the rows below: registers, block, label, expected text,
        // expected style. Qt Test stores a const char* value as a QString.
        const auto row = [](const char* name, const QByteArray& registers, const QString& block,
                            const char* label, const char* text, const char* style) {
            QTest::newRow(name) << registers << block << label << text << style;
        };
        const QString f = Block(0x04);
        // Writing to the copy detaches it, so kLive stays intact for the other rows. 0x08 keeps
        // the lock bit and drops the mode-lock bit 0x04.
        QByteArray modeUnlocked = kLive;
        modeUnlocked[4] = char(0x08);
        QByteArray integerRate = kLive;
        // Code 0x23 in place of 0x24 selects the same raster at 60 instead of 59.94.
        integerRate[3] = char(0x23);
        row("SDI in", kLive, f, "mImageSdiInFormatLabel", "525i59.94", kBlue);
        row("SDI in colour", kLive, f, "mImageSdiInColorSpaceLabel", "YCbCr", kBlue);
        // A lock without a mode lock counts as no input, although register 3 still holds a format
        // code.
        row("locked, not mode-locked", modeUnlocked, f, "mImageSdiInFormatLabel", "No Input",
            kBlue);
        row("composite output at 59.94", kLive, f, "mImageYGOutputStatusLabel",
            "Composite   525i59.94", "");
        row("composite output at 60", integerRate, f, "mImageYGOutputStatusLabel",
            "Composite   525i60", "");
        row("S-Video pair", kLive, f, "mImagePbBOutputStatusLabel", "Y", "");
        row("S-Video caption", kLive, f, "mImageVidOutColorSpaceLabel", "S-Video", "");
        row("format in use", kLive, f, "mOutputFormatModeStatusLabel", "Composite", kBlack);
        row("switches: RGB", Regs({{5, 0x0C}}), f, "mOutputColorSpaceModeStatusLabel", "RGB",
            kBlack);
        // Bit 0 of register 5 is clear here, so the settings in use come from the switches. The
        // pedestal reads On from 0x0C even though f, with byte 9 at 0x04, has its pedestal bit
        // 0x08 clear.
        row("switches: pedestal", Regs({{5, 0x0C}}), f, "mOutputPedestalModeStatusLabel", "On",
            kBlack);
        // With bit 0 of register 5 set, the block decides: 0x2A carries the Betacam bit and no RGB
        // bit.
        row("Betacam set", kIdle, Block(0x2A), "mOutputColorSpaceModeStatusLabel",
            "YPbPr (Betacam)", kBlack);
        row("green lamp", kLive, f, "mImageLedIconLabel", ":/media/images/ledgreen.png", "");
        row("red lamp", Regs({{5, 0x21}}), f, "mImageLedIconLabel", ":/media/images/ledred.png",
            "");
        // The lamp has two bits in register 5, 0x10 for green and 0x20 for red. Both together, as
        // in 0x31, make amber.
        row("amber lamp", Regs({{5, 0x31}}), f, "mImageLedIconLabel", ":/media/images/ledamber.png",
            "");
        row("lamp off", kIdle, f, "mImageLedIconLabel", ":/media/images/ledoff.png", "");
    }
    void ScreenshotRows() override {
        QTest::newRow("q6analog") << kLive << 0;
        QByteArray component = kLive;
        component[3] = char(0x04); // 1080i59.94
        component[6] = char(0x82);
        component[8] = char(12); // DAC mode 19: 1080i YPbPr
        QTest::newRow("q6analog_component") << component << 0;
    }

private slots:
    void remoteLockOut() {
        // Register 5 without bit 0 takes remote control away, and its 0x0C is the switch setting
        // whose colour space the status label must show.
        CheckRemoteLockOut(mPanel,
                           {"mOutputFormatModeComboBox", "mOutputColorSpaceModeComboBox",
                            "mOutputPedestalModeComboBox"},
                           Regs({{5, 0x0C}}), "mOutputColorSpaceModeStatusLabel", "RGB");
    }

    void braces_data() {
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<int>("group");
        QTest::addColumn<QPoint>("formatAt");
        QTest::addColumn<QPoint>("colorSpaceAt");
        QTest::addColumn<bool>("captions");
        QByteArray component = kLive;
        component[8] = char(12);
        QByteArray noMode = kLive;
        // 5 is not a known DAC mode; debugTab sees it as index 99. The panel then falls back to
        // the component layout and keeps its captions.
        noMode[8] = char(5);
        QByteArray unlocked = kLive;
        // Only the mode-lock bit 0x04 is left. Without the lock bit 0x08 neither brace nor
        // captions appear.
        unlocked[4] = char(0x04);
        QTest::newRow("composite") << kLive << 2 << QPoint(588, 130) << QPoint(588, 146) << true;
        QTest::newRow("component")
            << component << 3 << QPoint(588, 104) << QPoint(588, 120) << true;
        QTest::newRow("no DAC mode") << noMode << 3 << QPoint(588, 104) << QPoint(588, 120) << true;
        QTest::newRow("not locked") << unlocked << 0 << QPoint(615, 66) << QPoint(536, 66) << false;
    }
    void braces() {
        QFETCH(QByteArray, registers);
        QFETCH(int, group);
        QFETCH(QPoint, formatAt);
        QFETCH(QPoint, colorSpaceAt);
        QFETCH(bool, captions);
        // The group number becomes two flags, one for each brace, so 0 means that both must be
        // hidden.
        CheckBraces(mPanel, "mImageVideoOut", "mImageVidOutFormatLabel",
                    "mImageVidOutColorSpaceLabel", Block(0x04), registers,
                    {group == 2, group == 3, formatAt, colorSpaceAt, captions});
    }

    // The tab widget reports its changes to the shared tab index (through the QUM panel's
    // slot).
    void tabChangesAreShared() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(2);
        QCOMPARE(rig.window->SharedTabs().CurrentTabIndex(), 2);
    }

    // The Debug tab exists in developer mode only; there the status refresh fills the FPGA
    // version and DAC line while it is current, and its Update button the payload report.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("manufacturing") << 2;
        QTest::newRow("developer") << 3;
    }
    void debugTab() {
        QFETCH(int, runMode);
        Rig rig(mPanel);
        CheckDebugTabKept(rig, kModuleQ6Analog, runMode);
        // A failed check inside a helper returns from the helper only, so the failure has to be
        // tested here. The steps below need the Debug tab, which run mode 3 alone provides.
        if (QTest::currentTestFailed() || runMode != 3)
            return;
        MainWindow& w = *rig.window;
        rig.SetRegisters(kLive);
        ShowStatus(w);
        // Registers 1 and 2, both 1 in kLive, make the version "1.1".
        QCOMPARE(Form(w).mFpgaVersionData->text(), QString("1.1"));
        QCOMPARE(Form(w).mDebug_DacModeLabel->text(), QString("DAC Mode Index: 22  (525i60 NTSC)"));
        // The status refresh has already run, and the report is still empty: it is filled by the
        // button.
        QVERIFY(Form(w).mDebug_TextEdit->toPlainText().isEmpty());
        Form(w).mDebug_UpdatePushButton->click();
        QCOMPARE(Form(w).mDebug_TextEdit->toPlainText(),
                 QString("SDI Input Payload ID:\n   525i59.94 YCbCr 4:2:2 10-bit\n"
                         "   Transport: Single-Link, Interlaced\n"));
        QVERIFY(Form(w).mDebug_TextEdit->currentFont().fixedPitch());

        // No payload identifier; and without a connection the DAC line is the prefix alone.
        rig.SetRegisters(Regs({{5, 0x01}, {8, 5}}));
        ShowStatus(w);
        // Register 8 at 5 matches no mode and shows as 99, whereas 22 above was shown as it is.
        QCOMPARE(Form(w).mDebug_DacModeLabel->text(), QString("DAC Mode Index: 99  (Unknown)"));
        Form(w).mDebug_UpdatePushButton->click();
        // The comparison covers the whole text, so the new report must replace the former one and
        // not be added to it.
        QCOMPARE(Form(w).mDebug_TextEdit->toPlainText(),
                 QString("SDI Input Payload ID:\n   No Payload ID detected.\n"));
        w.Disconnect();
        Form(w).mDebug_UpdatePushButton->click();
        QCOMPARE(Form(w).mDebug_DacModeLabel->text(), QString("DAC Mode Index: "));
    }

    void editMenu() { CheckEditMenuOnFocusedField(mPanel); }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestQ6AnalogPanel>(argc, argv);
}

#include "test_q6analog_panel.moc"
