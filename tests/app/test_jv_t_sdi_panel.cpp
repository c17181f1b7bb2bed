// The JV-T-SDI panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the single-SDI-input line's (the audio offset through the
// shared pair, written once it settles, shown without being written back, its timer stopped
// with the panel), then its own: the developer Debug tab with the shared reports.
#include "jv_t_sdi.h"
#include "jv_t_sdi_panel.h"
#include "ui_JvTSdiUi.h"
#include "vog_plus_panel_test.h"

using namespace panel_rig;

namespace {

// 1080i59.94 3G-B in; HDBaseT link up with the protocol, 8 channels; green lamp.
const QByteArray kLive =
    VogPlusRegs({{16, 0x82}, {17, 0x0E}, {32, 0x12}, {34, 0x42}, {35, 0x60}, {37, 0x80}, {46, 1}});

// The block texts are kept as named arrays because the table below takes their constData(): a
// pointer into a temporary would dangle once the statement ended.
const QByteArray kFactoryHex =
    VogPlusBlock({{3, 0x01}, {7, 0x80}, {27, 0xE4}, {28, 0xE4}}).toLatin1();
// Byte 3 holds the output colour space from bit 2 up: 0x04 is index 1, as 0x08 is index 2 in the
// control rows.
const QByteArray kPresetHex = VogPlusBlock({{3, 0x04}}).toLatin1();
const QByteArray kNonFactoryHex = VogPlusBlock({{0, 0xEF}, {7, 0x71}, {8, 0x20}}).toLatin1();

// Objects at namespace scope are initialised in the order they are defined, so the register and
// block arrays used here must stay above this table.
const PanelUnderTest kJvTSdiPanel{
    kModuleJvTSdi,
    "JV-T-SDI",
    CJvTSdi::kBlockLength,
    VogPlusRegs({}),
    "mOutputColorSpaceComboBox",
    kLive,
    "mImageSdiIn1FormatLabel",
    "mOutputColorSpaceComboBox",
    kPresetHex.constData(),
    kNonFactoryHex.constData(),
    "mInputColorSpaceComboBox",
    kFactoryHex.constData(),
    "mImageLed1IconLabel",
    ":/media/images/ledgreenright.png",
    ":/media/images/ledoffright.png",
};

JvTSdiPanel& JvTSdi(const MainWindow& w) {
    // The cast is to a reference, so a panel of another type throws std::bad_cast here instead of
    // giving a null pointer to the caller.
    return dynamic_cast<JvTSdiPanel&>(w.Panels().PanelFor(kModuleJvTSdi));
}

} // namespace

// The overrides supply this panel's rows and its second converter to the inherited checks;
// debugTab alone is a test of its own. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestJvTSdiPanel : public VogPlusLinePanelTest {
    Q_OBJECT
public:
    TestJvTSdiPanel()
        : VogPlusLinePanelTest(kJvTSdiPanel, "JvTSdi") {}

protected:
    // A MIRD-RX-SDI with its 15-byte block.
    SimSettings OtherConverter() const override {
        SimSettings settings = SimModule(quint8(kModuleMirdRxSdi), "SN000043", "other");
        settings.fpgas[0] = SimShippedFpga();
        settings.configBlocks[{0, 0}] = QByteArray(15, '\0');
        return settings;
    }
    // Each row gives a block, a combo box and the index it must show. The link mode is the high
    // nibble of byte 1, and modes 3 to 5 are items 1 to 3, so 0x40 is mode 4 and index 2. A value
    // with no item must leave the box at -1, no selection, not at a neighbouring item.
    void ConnectRows() override {
        QTest::newRow("link mode 3: Dual Link")
            << VogPlusBlock({{1, 0x30}}) << "mInput3gbModeComboBox" << 1;
        QTest::newRow("link mode 4: 1xHD DS 1")
            << VogPlusBlock({{1, 0x40}}) << "mInput3gbModeComboBox" << 2;
        QTest::newRow("link mode 6: no item")
            << VogPlusBlock({{1, 0x60}}) << "mInput3gbModeComboBox" << -1;
        QTest::newRow("SDI 2: no item")
            << VogPlusBlock({{7, 0x90}}) << "mInputAudioSourceComboBox" << -1;
        QTest::newRow("dither on")
            << VogPlusBlock({{4, 0x10}}) << "mOutputColorDitherComboBox" << 1;
    }
    // The opposite direction: a box, the index chosen and the block expected. Item 3 of the link
    // box gives mode 5, hence 0x50 in byte 1.
    void ControlRows() override {
        QTest::newRow("link 1xHD DS 1 stores 4")
            << "mInput3gbModeComboBox" << 2 << VogPlusBlock({{1, 0x40}});
        QTest::newRow("link 1xHD DS 2 stores 5")
            << "mInput3gbModeComboBox" << 3 << VogPlusBlock({{1, 0x50}});
        QTest::newRow("444 RGB out")
            << "mOutputColorSpaceComboBox" << 2 << VogPlusBlock({{3, 0x08}});
        // This setting shares byte 4 with the dither, which is bit 0x10; index 2 from bit 2 up
        // gives 0x08.
        QTest::newRow("2K On") << "mOutput2kCenterCutComboBox" << 2 << VogPlusBlock({{4, 0x08}});
        QTest::newRow("2 of 8") << "mOutputAudioChannelsComboBox" << 1 << VogPlusBlock({{7, 0x40}});
    }
    void StatusRows() override {
        // The other rows put VogPlusBlock's string in this column, and Qt Test needs one type per
        // column, so the bytes are converted back.
        const QString factory = QString::fromLatin1(kFactoryHex);
        QTest::newRow("3G-B input") << VogPlusRegs({{16, 0x82}, {17, 0x0E}, {18, 0}}) << factory
                                    << "mImageSdiIn1FormatLabel"
                                    << "1920x1080i59.94  3G-B" << kBlue;
        QTest::newRow("no video") << VogPlusRegs({{17, 0x08}}) << factory
                                  << "mImageSdiIn1FormatLabel"
                                  << "No Video" << kDarkRed;
        // Register 46 is 3 here, against 1 for the green lamp in kLive. The text column holds the
        // picture's path, and the colour stays empty.
        QTest::newRow("amber lamp") << VogPlusRegs({{46, 0x03}}) << factory << "mImageLed1IconLabel"
                                    << ":/media/images/ledamberright.png"
                                    << "";
        QTest::newRow("HDBaseT") << kLive << factory << "mImageHdBaseTProtocolLabel"
                                 << "HDBaseT" << kBlue;
        // Byte 7 differs from the factory's 0x80 only in its lowest bit, which moves the caption
        // to channels 9-16.
        QTest::newRow("audio caption")
            << kLive << VogPlusBlock({{7, 0x81}}) << "mImageHdBaseTOutAudioChLabel"
            << "Audio SDI1 Ch9-16" << kBlack;
        QTest::newRow("RGB range echoes the box")
            << kLive << VogPlusBlock({{0, 0x80}}) << "mInputRGBRangeStatusLabel"
            << "Full" << kBlack;
    }
    void ScreenshotRows() override {
        QTest::newRow("jv-t-sdi-input") << kLive << 0;
        QTest::newRow("jv-t-sdi-audio") << kLive << 2;
    }

private slots:
    // Developer mode: the FPGA version follows the poll while the Debug tab is shown; its Update
    // button fills the view with the EDID report and the four payload identifiers.
    void debugTab() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_JvTSdiUi& ui = *JvTSdi(w).Form();
        QCOMPARE(ui.mGroupBox->count(), 6);
        QCOMPARE(JvTSdi(w).DebugTabIndex(), 5);
        // Registers 1 and 2 make the version 3.7. Registers 0x2A and 0x29 join to 0x6B5A, which
        // holds three five-bit letters: 11010 three times, 26 each, so ZZZ.
        rig.SetRegisters(VogPlusRegs({{1, 3}, {2, 7}, {0x23, 0x40}, {0x2A, 0x6B}, {0x29, 0x5A}}));
        ui.mGroupBox->setCurrentIndex(5);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("3.7"));
        // The poll has run with the tab shown, yet the view is still empty: the report comes from
        // the button alone.
        QVERIFY(ui.mJvTSdiDebugTextEdit->toPlainText().isEmpty());
        ui.mJvTSdiDebugUpdatePushButton->click();
        const QString report = ui.mJvTSdiDebugTextEdit->toPlainText();
        QVERIFY(report.contains("\nRegisters 0x2a/0x29: 0x6b5a\n   Mfgr Code: ZZZ\n"));
        QVERIFY(report.endsWith("SDI Input 4 Payload ID:\n   No Payload ID detected.\n"));
        QVERIFY(ui.mJvTSdiDebugTextEdit->currentFont().fixedPitch());

        rig.SetRegisters(VogPlusRegs({}));
        ShowStatus(w);
        ui.mJvTSdiDebugUpdatePushButton->click();
        // The match is at the start of the text, so the second report must replace the first, not
        // follow it.
        QVERIFY(ui.mJvTSdiDebugTextEdit->toPlainText().startsWith(
            "- - - EDID Status - - -\n  No sink detected!\n\nSDI Input 1 Payload ID:\n"));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestJvTSdiPanel>(argc, argv);
}

#include "test_jv_t_sdi_panel.moc"
