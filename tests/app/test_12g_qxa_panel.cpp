// The 12G-QXA panel in the window, against the simulated converter with the shipped catalogue.
#include "embedder12g_panel_test.h"
#include "fpga_panel_checks.h"

using namespace panel_rig;

namespace {

// The audio level is a two-bit field under mask 0x30: 0x10 in the first block is item 1, +18dBu,
// and 0x30 in the second is item 3, +12dBu. The second block also has a 0x30 just before it, which
// is embed group 4, so the two fields must not be confused.
const PanelUnderTest k12gQxA{
    kModule12gQxA,
    "12G-QXA",
    C12gQxA::kBlockLength,
    Regs({}),
    "mAudioEmbChComboBox",
    Regs({{5, 0x82}, {6, 0x01}}), // 1080i59.94 on the BNC input: green lamp
    "mImageSdiInFormatLabel",
    "mAudioLevelsComboBox",
    "00000000000010000000000000", // +18dBu
    "00020000003030000000000000", // +12dBu, stream B
    "mAudioLevelsComboBox",
    "00010000000301000000000000",
    "mImageLed1IconLabel",
    ":/media/images/ledgreendot.png",
    ":/media/images/ledoffdot.png",
};

} // namespace

class Test12gQxAPanel : public Embedder12gPanelTest {
    Q_OBJECT
public:
    // This panel has two embed pairs and a level box where the 12G-QX has four pairs and rate
    // converters, so its blocks come from QxABlock, with three values. ControlRows has a row for
    // each box listed.
    Test12gQxAPanel()
        : Embedder12gPanelTest(k12gQxA,
                               {"mAudioEmbChComboBox", "mAudioDisEmbChComboBox",
                                "mAudioCh12EmbedComboBox", "mAudioCh34EmbedComboBox",
                                "mAudioLevelsComboBox", "mAudioLinkABComboBox",
                                "mInputSelectComboBox", "mAudioInEmbeddedComboBox"},
                               QxABlock(0x01, 0, 0x01), QxABlock(0x00, 0, 0x01)) {}

protected:
    void ConnectRows() override {
        // 0xB1 splits into 0x80, disembed item 2 (group 3), 0x30, embed item 3 (group 4), and 0x01
        // for Ch 1/2. 0x03 is the BNC input together with stream B, and 0x21 is level item 2 with
        // HANC pass.
        const QString block = QxABlock(0x03, 0xB1, 0x21);
        QTest::newRow("embed group 4") << block << "mAudioEmbChComboBox" << 3;
        QTest::newRow("disembed group 3") << block << "mAudioDisEmbChComboBox" << 2;
        QTest::newRow("+15dBu") << block << "mAudioLevelsComboBox" << 2;
        QTest::newRow("BNC input") << block << "mInputSelectComboBox" << 1;
        QTest::newRow("stream B") << block << "mAudioLinkABComboBox" << 1;
        // Stream B is set here without the BNC bit, which shows that the input is read from bit
        // 0x01 alone.
        QTest::newRow("SFP input") << QxABlock(0x02, 0, 0) << "mInputSelectComboBox" << 0;
    }

    void ControlRows() override {
        // The group boxes count from zero: item 3 is group 4 and goes into the field at bit 4 as 3
        // x 0x10 = 0x30.
        QTest::newRow("embed group 4") << "mAudioEmbChComboBox" << 3 << QxABlock(0, 0x30, 0);
        QTest::newRow("disembed group 3") << "mAudioDisEmbChComboBox" << 2 << QxABlock(0, 0x80, 0);
        QTest::newRow("Ch 1/2 on") << "mAudioCh12EmbedComboBox" << 1 << QxABlock(0, 0x01, 0);
        QTest::newRow("Ch 3/4 on") << "mAudioCh34EmbedComboBox" << 1 << QxABlock(0, 0x02, 0);
        QTest::newRow("+15dBu") << "mAudioLevelsComboBox" << 2 << QxABlock(0, 0, 0x20);
        QTest::newRow("stream B") << "mAudioLinkABComboBox" << 1 << QxABlock(0x02, 0, 0);
        QTest::newRow("BNC input") << "mInputSelectComboBox" << 1 << QxABlock(0x01, 0, 0);
        QTest::newRow("HANC pass") << "mAudioInEmbeddedComboBox" << 1 << QxABlock(0, 0, 0x01);
    }

    void StatusRows() override {
        SharedStatusRows();
        // Both bits of the disembed field are set, item 3, and a single group is named, where the
        // 12G-QX names a pair.
        QTest::newRow("disembed group 4")
            << Regs({}) << QxABlock(0x01, 0xC0, 0) << "mAudioOutStatusLabel"
            << "Grp4" << kBlack;
    }

    void ScreenshotRows() override {
        QTest::newRow("12g_qxa") << Regs({{1, 0x01},
                                          {2, 0x0A},
                                          {5, 0xC2},
                                          {6, 0x25},
                                          {11, 0x53},
                                          {13, 0x01},
                                          {15, 0x88},
                                          {16, 0x12}})
                                 << 0;
        QTest::newRow("12g_qxa_audio2") << Regs({}) << 2;
    }
private slots:
    // The FPGA probe travels with the status poll, on the link, and a change after the check is
    // lifted probes first where it goes; the window's thread waits on none of it.
    void fpgaProbeOnTheLink() {
        // The last value is the whole block expected after stream B is chosen: its bit 0x02 and
        // nothing else.
        CheckFpgaProbeOnTheLink(mPanel, {Regs({{5, 0x82}, {6, 0x01}}), "mImageSdiInFormatLabel",
                                         "1920x1080i59.94", "mAudioLinkABComboBox", 1,
                                         QxABlock(0x02, 0, 0)});
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<Test12gQxAPanel>(argc, argv);
}

#include "test_12g_qxa_panel.moc"
