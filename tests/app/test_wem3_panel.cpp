// The WEM3 panel in the window, against the simulated converter with the shipped catalogue.
#include "ui_Wem3Ui.h"
#include "wem_panel_test.h"

using namespace panel_rig;

namespace {

// The WEM3 panel is checked against a five-byte settings block and the converter's registers: what
// it shows on connecting, what each tested choice writes, and how labels and lamp follow the live
// state. The class supplies rows and the panel's controls, while the tests that use them are
// inherited from WemPanelTest. The registers differ from the WEM2 rows: the output standard is
// read from register 22 and the colour space from register 20. Item positions differ too, so
// expected values cannot be copied between the two models.
const PanelUnderTest kWem3{
    kModuleWem3,
    "WEM3",
    CWem3::kBlockLength,
    WemRegs({}),
    "mVideoColorSpaceComboBox",
    WemRegs({{13, 0x22}, {15, 0x80}, {20, 0x80}}), // 525i59.94 in: green lamp
    "mImageSdiInFormatLabel",
    "mVideoColorSpaceComboBox",
    "0004000000",
    "000000D000", // XGA
    "mVideoStandardComboBox",
};

// 1080p59.94 in; output valid, 444 RGB, WUXGA 60/59.94; HDMI with deep colour, scale.
const QByteArray kLive =
    WemRegs({{13, 0x42}, {15, 0x80}, {20, 0x88}, {22, 0x96}, {45, 0x21}, {46, 0x20}});

} // namespace

// The block is ten hex digits. Standard and frame rate are digits 6 and 7, counted from zero, as
// on the WEM2, and a reserved byte follows them.
class TestWem3Panel : public WemPanelTest {
    Q_OBJECT
public:
    TestWem3Panel()
        : WemPanelTest(kWem3) {}

protected:
    void ConnectRows() override {
        QTest::newRow("standard XGA") << "000000D000"
                                      << "mVideoStandardComboBox" << 6;
        QTest::newRow("frame rate 60/59.94") << "0000000600"
                                             << "mVideoFrameRateComboBox" << 7;
        // The FF in the last byte must not affect decoding: digit 6 is still 9, which selects item
        // 2, WUXGA.
        QTest::newRow("reserved byte ignored") << "00000090FF"
                                               << "mVideoStandardComboBox" << 2;
    }
    // Position and code differ in the standard rows: item 7 carries 3 and gives 0000003000, and
    // item 3 carries 10, which is the hex digit a.
    void ControlRows() override {
        QTest::newRow("1080p (item data 3)") << "mVideoStandardComboBox" << 7 << "0000003000";
        QTest::newRow("UXGA (item data 10)") << "mVideoStandardComboBox" << 3 << "000000a000";
        QTest::newRow("XGA (item data 13)") << "mVideoStandardComboBox" << 6 << "000000d000";
        QTest::newRow("24/23.98 (item data 1)") << "mVideoFrameRateComboBox" << 2 << "0000000100";
        QTest::newRow("deep colour on") << "mVideoDeepColorComboBox" << 2 << "0020000000";
        QTest::newRow("DVI") << "mVideoProtocolComboBox" << 2 << "0002000000";
        QTest::newRow("anamorphic") << "mVideoSDFormatComboBox" << 1 << "0400000000";
        QTest::newRow("channel 7+8") << "mAudioAnalogChannelComboBox" << 3 << "00000c0000";
    }
    void StatusRows() override {
        QTest::newRow("input") << kLive << "0000000000"
                               << "mImageSdiInFormatLabel"
                               << "1080p59.94" << kBlue;
        // Register 22 holds 0x96, which splits into 9 for WUXGA and 6 for 60/59.94.
        QTest::newRow("standard in register 22") << kLive << "0000000000"
                                                 << "mVideoStandardStatusLabel"
                                                 << "WUXGA" << kBlue;
        QTest::newRow("size by standard") << kLive << "0000000000"
                                          << "mImageHdmiGeometryLabel"
                                          << "(1920x1200p)" << kBlue;
        // Standard 5 has no size, so the label falls back to an error with the register value in
        // decimal: 0x50 is 80. The output is valid, so the colour stays blue.
        QTest::newRow("size of standard 5") << WemRegs({{20, 0x80}, {22, 0x50}}) << "0000000000"
                                            << "mImageHdmiGeometryLabel"
                                            << "ERROR 80" << kBlue;
        // Register 20 serves two purposes: 0x88 is the valid bit 0x80 together with 0x08 for 444
        // RGB.
        QTest::newRow("colour space in register 20") << kLive << "0000000000"
                                                     << "mImageDviOutColorSpaceLabel"
                                                     << "444 RGB" << kBlue;
        QTest::newRow("deep colour caption") << kLive << "0000000000"
                                             << "mImageDviOutDeepColorLabel"
                                             << "Deep-Color" << kBlue;
        // The pair is set in the block, so the text is black although the registers are live: 4 in
        // digit 5 is pair code 1, Channel 3+4.
        QTest::newRow("analog pair") << kLive << "0000040000"
                                     << "mVideoAnalogChannelStatusLabel"
                                     << "Channel 3+4" << kBlack;
        QTest::newRow("amber lamp") << kLive << "0000000000"
                                    << "mImageLedIconLabel"
                                    << ":/media/images/ledamber.png"
                                    << "";
    }
    void ScreenshotRows() override { QTest::newRow("wem3") << kLive << 0; }

    void ItemRows() override {
        QTest::newRow("WUXGA") << "0000009000"
                               << "mVideoStandardComboBox" << 2 << "WUXGA";
        QTest::newRow("1080p eighth") << "0000003000"
                                      << "mVideoStandardComboBox" << 7 << "1080p";
        QTest::newRow("480p last") << "0000006000"
                                   << "mVideoStandardComboBox" << 11 << "480p";
        QTest::newRow("SXGA") << "000000C000"
                              << "mVideoStandardComboBox" << 5 << "SXGA";
        // These four codes have no item. A and D, unknown to the WEM2, are missing from the list
        // because here they are UXGA and XGA.
        for (const char* block : {"0000005000", "0000007000", "000000E000", "000000F000"}) {
            QTest::newRow(block) << block << "mVideoStandardComboBox" << -1
                                 << QString("Unknown (0x0%1)").arg(QChar(block[6]));
        }
        QTest::newRow("VESA") << "0000000F00"
                              << "mVideoFrameRateComboBox" << 1 << "VESA";
        QTest::newRow("frame rate 14") << "0000000E00"
                                       << "mVideoFrameRateComboBox" << -1 << "Unknown (0x0E)";
    }
    // The number is the item's position and the block shows its code: frame rate item 1 carries F,
    // so the result is 0000000f00.
    void HandlerRows() override {
        QTest::newRow("standard") << "Wem3SelectVideoOutStandard" << 4 << "000000b000";
        QTest::newRow("frame rate") << "Wem3SelectVideoOutFrameRate" << 1 << "0000000f00";
        QTest::newRow("HDMI audio") << "Wem3SelectAudioOutHDMI" << 1 << "0000010000";
    }
    // The format in register 13 counts only with 0x80 in register 15. The upper digit alone does
    // not decide the colour: 0x41, 0x48 and 0x43 are all 1080p, yet 60 and 50 give amber and 30
    // gives red.
    void LampRows() override {
        QTest::newRow("no input") << WemRegs({{13, 0x42}, {20, 0x08}}) << "ledoff";
        QTest::newRow("1080p60") << WemRegs({{13, 0x41}, {15, 0x80}, {20, 0x08}}) << "ledamber";
        QTest::newRow("1080p50") << WemRegs({{13, 0x48}, {15, 0x80}, {20, 0x04}}) << "ledamber";
        QTest::newRow("1080p30") << WemRegs({{13, 0x43}, {15, 0x80}, {20, 0x08}}) << "ledred";
        QTest::newRow("625i") << WemRegs({{13, 0x35}, {15, 0x80}, {20, 0x0C}}) << "ledgreen";
    }
    // PanelFor has to return the WEM3 panel for this module; any other type makes the reference
    // cast throw std::bad_cast.
    SettingControls& Controls(const MainWindow& window) const override {
        return dynamic_cast<Wem3Panel&>(window.Panels().PanelFor(kModuleWem3)).Controls();
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestWem3Panel>(argc, argv);
}

#include "test_wem3_panel.moc"
