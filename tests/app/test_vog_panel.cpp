// The VOG-3G panel in the window, against the simulated converter with the shipped catalogue.
#include "panel_test.h"
#include "ui_VogUi.h"
#include "vog.h"
#include "vog_panel.h"

#include <QFontMetrics>

using namespace panel_rig;

namespace {

// These values are positional, so their order must match the members of PanelUnderTest. The second
// register set has the same registers 8 to 11 as the live status rows below, but leaves register
// 12 at zero. The block 00001000 has 0x10 in byte 2, inside the two bits that the output bit depth
// box writes (36 bit gives 0x30 there).
const PanelUnderTest kVog{
    kModuleVog3G,
    "VOG-3G",
    CVog::kBlockLength,
    Regs({}),
    "mOutputProtocolComboBox",
    Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0x6E}}),
    "mImageSdiIn1FormatLabel",
    "mOutputBitDepthComboBox",
    "00001000",
    "7f06be1e",
    "mInputColorSpaceComboBox",
};

// Gives the slots below typed access to the labels of the generated form, so that a renamed widget
// breaks the build instead of failing a lookup by name at run time.
const Ui_VogUi& VogForm(const MainWindow& w) {
    return PanelForm<VogPanel>(w, kModuleVog3G);
}

} // namespace

// The overridden hooks only add data rows for the checks in PanelTest; the private slots are tests
// of their own that QtTest finds by the meta-object. Because a class with Q_OBJECT is defined in
// this source file, the .moc include at the end has to stay.
class TestVogPanel : public PanelTest {
    Q_OBJECT
public:
    TestVogPanel()
        : PanelTest(kVog) {}

protected:
    // Stored block to shown item. One block serves all three rows, each reading a different field:
    // 0x30 in byte 0 is the input bit depth, 0x80 in byte 2 the output range, 0x20 in byte 3 the
    // centre cut.
    void ConnectRows() override {
        QTest::newRow("input bit depth") << "30 06 80 20"
                                         << "mInputBitDepthComboBox" << 2;
        QTest::newRow("centre cut off") << "30 06 80 20"
                                        << "mOutput2kCenterCutComboBox" << 0;
        QTest::newRow("output range") << "30 06 80 20"
                                      << "mOutputColorRangeComboBox" << 2;
    }
    // Chosen item to written block, four bytes in hex. Each row expects its own field set and all
    // other bits zero, so a control that disturbs a neighbour's bits fails. Several fields share a
    // byte: input format 0x03, colour 0x0c, bit depth 0x30 and range 0x40 all sit in byte 0.
    void ControlRows() override {
        QTest::newRow("input format PsF") << "mInputVideoFormatComboBox" << 3 << "03000000";
        // The item's data is stored, not its index: item 2 carries 3, and 3 shifted left by 4 is
        // 0x30. Storing the index would give 0x20, which is the 10 bit setting of the next row.
        QTest::newRow("input 12 bit (item data 3)") << "mInputBitDepthComboBox" << 2 << "30000000";
        QTest::newRow("input 10 bit (item data 2)") << "mInputBitDepthComboBox" << 1 << "20000000";
        QTest::newRow("input colour XYZ") << "mInputColorSpaceComboBox" << 3 << "0c000000";
        QTest::newRow("input range full") << "mInputColorRangeComboBox" << 1 << "40000000";
        QTest::newRow("3G-B 2xHD") << "mInput3gbModeComboBox" << 2 << "00020000";
        QTest::newRow("force single") << "mInputForceSingleComboBox" << 1 << "00040000";
        QTest::newRow("output 444 YCbCr") << "mOutputColorSpaceComboBox" << 3 << "00000c00";
        QTest::newRow("output 36 bit") << "mOutputBitDepthComboBox" << 3 << "00003000";
        QTest::newRow("output range full") << "mOutputColorRangeComboBox" << 2 << "00008000";
        QTest::newRow("DVI") << "mOutputProtocolComboBox" << 2 << "00000200";
        QTest::newRow("2xHD channel 2") << "mOutput2xHDComboBox" << 1 << "00000010";
        // This bit is inverted: item 0, off, sets 0x20, so a block of zeros does not mean that the
        // cut is off.
        QTest::newRow("centre cut off") << "mOutput2kCenterCutComboBox" << 0 << "00000020";
        QTest::newRow("analog Ch 5+6") << "mOutputAnalogAudioComboBox" << 2 << "00000008";
        QTest::newRow("HDMI 8 channel") << "mOutputHdmiAudioComboBox" << 2 << "00000002";
    }
    // Each row pairs a register image with a stored block, then names the label, its text and its
    // colour. Text comes from what the converter reports, while the block can change the colour:
    // blue where the setting is Auto, black where a value is forced.
    void StatusRows() override {
        const QByteArray idle = Regs({});
        // Link A present, green lamp; 1080i59.94 RGB 12-bit full range in; output valid,
        // 444 RGB 36-bit HDMI full range, 8 channels; 3G-B dual link; analog Ch 3+4.
        const QByteArray live = Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0x6E}, {12, 0x01}});
        QTest::newRow("no video in") << idle << "00000000"
                                     << "mImageSdiIn1FormatLabel"
                                     << "No Video" << kDarkRed;
        QTest::newRow("no video lamp") << idle << "00000000"
                                       << "mImageLedIconLabel"
                                       << ":/media/images/ledoff.png"
                                       << "";
        QTest::newRow("centre cut without 2K") << idle << "00000000"
                                               << "mOutput2kCenterCutStatusLabel"
                                               << "---" << kBlack;
        QTest::newRow("input format") << live << "00000000"
                                      << "mImageSdiIn1FormatLabel"
                                      << "1080i59.94" << kBlue;
        QTest::newRow("link B absent") << live << "00000000"
                                       << "mImageSdiIn2FormatLabel"
                                       << "No Video" << kDarkRed;
        QTest::newRow("green lamp") << live << "00000000"
                                    << "mImageLedIconLabel"
                                    << ":/media/images/ledgreen.png"
                                    << "";
        QTest::newRow("input colour, Auto") << live << "00000000"
                                            << "mInputColorSpaceStatusLabel"
                                            << "RGB" << kBlue;
        // 0x04 in byte 0 takes the input colour space off Auto. The registers still report RGB, so
        // only the colour differs from the row above.
        QTest::newRow("input colour, forced") << live << "04000000"
                                              << "mInputColorSpaceStatusLabel"
                                              << "RGB" << kBlack;
        QTest::newRow("input bit depth") << live << "00000000"
                                         << "mInputBitDepthStatusLabel"
                                         << "12 Bit" << kBlue;
        QTest::newRow("input scan") << live << "00000000"
                                    << "mInputVideoFormatStatusLabel"
                                    << "Interlaced" << kBlue;
        QTest::newRow("input range never coloured") << live << "00000000"
                                                    << "mInputColorRangeStatusLabel"
                                                    << "Full" << kBlack;
        QTest::newRow("output colour") << live << "00000000"
                                       << "mOutputColorSpaceStatusLabel"
                                       << "444 RGB" << kBlue;
        QTest::newRow("output bit depth") << live << "00000000"
                                          << "mOutputBitDepthStatusLabel"
                                          << "36 Bit" << kBlue;
        QTest::newRow("protocol") << live << "00000000"
                                  << "mImageHdmiProtocolLabel"
                                  << "HDMI" << kBlue;
        // The block asks for DVI but the registers report HDMI; the label must show the reported
        // protocol, not the requested one.
        QTest::newRow("protocol, forced DVI") << live << "00000200"
                                              << "mOutputProtocolStatusLabel"
                                              << "HDMI" << kBlack;
        QTest::newRow("HDMI audio") << live << "00000000"
                                    << "mOutputHdmiAudioStatusLabel"
                                    << "8 Channel" << kBlue;
        QTest::newRow("output format") << live << "00000000"
                                       << "mImageHdmiOutFormatLabel"
                                       << "1080i59.94" << kBlue;
        QTest::newRow("3G-B dual link") << live << "00000000"
                                        << "mInput3gbModeStatusLabel"
                                        << "DualLink" << kBlue;
        // Register 12 holds 0x01, the pair Ch 3+4, and the right output carries the second channel
        // of the pair, hence Channel 4.
        QTest::newRow("analog right") << live << "00000000"
                                      << "mImageAudioRightStatusLabel"
                                      << "Channel 4" << kBlack;
        // The copy detaches when it is written to, so live keeps its values for the rows that
        // follow. Clearing bit 7 turns 0x82 into 0x02; register 11 is unchanged, so the text stays
        // 444 RGB and only its colour becomes dark red.
        QByteArray invalid = live;
        invalid[10] = 0x02; // output not valid
        QTest::newRow("output invalid") << invalid << "00000000"
                                        << "mOutputColorSpaceStatusLabel"
                                        << "444 RGB" << kDarkRed;
        QByteArray red = live;
        // 0xC0 with bit 4 added is 0xD0, which turns the green lamp red.
        red[8] = char(0xD0); // lamp 1
        QTest::newRow("red lamp") << red << "00000000"
                                  << "mImageLedIconLabel"
                                  << ":/media/images/ledred.png"
                                  << "";
        // Both registers change together: 0xC0 becomes 0xCC for link B and 0x2B becomes 0x6B for
        // the dual-link signal. The second input then shows the same format as the first instead
        // of No Video.
        QByteArray dual = live;
        dual[8] = char(0xCC); // link B present
        dual[9] = 0x6B;       // one dual-link signal
        QTest::newRow("dual link") << dual << "00000000"
                                   << "mImageSdiIn2FormatLabel"
                                   << "1080i59.94" << kBlue;
        QTest::newRow("dual link state") << dual << "00000000"
                                         << "mImageSdiIn2EnabledLabel"
                                         << "Dual Link"
                                         << "";
        QByteArray crop = live;
        crop[10] = char(0xE2); // 2K raster
        crop[12] = 0x50;       // 2xHD, centre cut on
        QTest::newRow("crop caption") << crop << "00000000"
                                      << "mImageHdmi2kCropLabel"
                                      << "Ch1 Crop-On"
                                      << "";
        // Same registers as the row above: the channel number in the caption comes from the stored
        // 2xHD setting, 0x10 in byte 3.
        QTest::newRow("crop caption, channel 2") << crop << "00000010"
                                                 << "mImageHdmi2kCropLabel"
                                                 << "Ch2 Crop-On"
                                                 << "";
    }
    // 0x51 in register 12 joins the 0x50 of the crop rows with the 0x01 that selects analog Ch
    // 3+4.
    void ScreenshotRows() override {
        // Dual link 2K1080i59.94, 2xHD with the centre cut on, 444 RGB 36-bit, analog Ch 3+4.
        QTest::newRow("vog3g") << Regs({{8, 0xCC}, {9, 0x6B}, {10, 0xE2}, {11, 0x6E}, {12, 0x51}})
                               << 1;
    }

private slots:
    // The crop caption follows the protocol text; the range label shows for RGB only.
    void overlayPlacement() {
        Rig rig(kVog);
        // QVERIFY leaves the slot on failure, so the window is not dereferenced after a failed
        // start.
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(Regs({{8, 0xC0}, {9, 0x2B}, {10, 0xE2}, {11, 0x6E}, {12, 0x50}}));
        ShowStatus(w);
        QLabel* protocol = VogForm(w).mImageHdmiProtocolLabel;
        QLabel* crop = VogForm(w).mImageHdmi2kCropLabel;
        QVERIFY(!crop->isHidden());
        const int width = QFontMetrics(protocol->font()).horizontalAdvance(protocol->text());
        // The caption is placed after the drawn text, not after the label's full width. With the
        // protocol label at x 100 and a text 30 pixels wide, it must start at 134.
        QCOMPARE(crop->x(), protocol->x() + width + 4);
        // isVisibleTo asks whether the label would show if the page did, so the check holds even
        // when the page itself is not on screen.
        QVERIFY(VogForm(w).mImageHdmiOutColorRangeLabel->isVisibleTo(rig.Page()));

        // Neither 2xHD nor 2K, YCbCr output: no crop caption, no range.
        rig.SetRegisters(Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0xDE}, {12, 0xC0}}));
        // The same window is used again on purpose: both labels were visible a moment ago, so this
        // proves that a status change hides them, not merely that they start hidden.
        ShowStatus(w);
        QVERIFY(crop->isHidden());
        QVERIFY(VogForm(w).mImageHdmiOutColorRangeLabel->isHidden());
    }

    // The status colour follows the setting although the registers stay the same: blue while
    // the input colour space is Auto, black once a value is chosen, blue again at Auto.
    void colourFollowsTheSettingOverTheSameRegisters() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(Regs({{8, 0xC0}, {9, 0x2B}, {10, 0xE2}, {11, 0x6E}, {12, 0x50}}));
        QLabel* status = VogForm(w).mInputColorSpaceStatusLabel;
        auto* combo = rig.Find<QComboBox>("mInputColorSpaceComboBox");
        const QString blue = "color: rgb(0,0,220)";
        const QString black = "color: black";
        // Only the first element spells out std::pair; the list's type is deduced from it and the
        // others convert to it. Item 3 is XYZ, and the last step back to item 0 catches a colour
        // that stays black once set.
        for (const auto& [index, sheet] : {std::pair{0, blue}, {3, black}, {0, blue}}) {
            Choose(combo, index);
            // The registers are not touched inside the loop, so a status display that skips its
            // work when they are unchanged would keep the old colour and fail here.
            ShowStatus(w);
            QCOMPARE(status->styleSheet(), sheet);
        }
    }
};

// The returned value becomes the exit code, by which a test runner learns of a failure.
int main(int argc, char* argv[]) {
    return RunPanelTest<TestVogPanel>(argc, argv);
}

#include "test_vog_panel.moc"
