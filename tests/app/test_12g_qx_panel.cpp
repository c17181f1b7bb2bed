// The 12G-QX panel in the window, against the simulated converter with the shipped catalogue.
#include "embedder12g_panel_test.h"
#include "fpga_panel_checks.h"

using namespace panel_rig;

namespace {

// The members are filled by position and many neighbours are plain strings, so two swapped entries
// would still compile and test the wrong widget or block. The third block carries 01, 0F, 01 and
// FF, the values passThroughByte hands to QxBlock: BNC input, all four pairs on, HANC pass, every
// rate converter on auto.
const PanelUnderTest k12gQx{
    kModule12gQx,
    "12G-QX",
    C12gQx::kBlockLength,
    Regs({}),
    "mAudioEmbChComboBox",
    Regs({{5, 0x82}, {6, 0x01}}), // 1080i59.94 on the BNC input: green lamp
    "mImageSdiInFormatLabel",
    "mAudioSrcCh12ComboBox",
    "000000000000000000000000000000", // SRC 1/2 on: every pair on
    "000200000000000000000000000000", // stream B, every SRC on
    "mAudioSrcCh34ComboBox",
    "00010000000F01FF00000000000000",
    "mImageLed1IconLabel",
    ":/media/images/ledgreendot.png",
    ":/media/images/ledoffdot.png",
};

} // namespace

// The protected overrides supply data rows for tests of the base class, and the private slots add
// tests of their own. QtTest finds tests through the meta-object, so a new one has to be a private
// slot.
class Test12gQxPanel : public Embedder12gPanelTest {
    Q_OBJECT
public:
    // Each box listed here has its row in ControlRows. The two blocks differ only in bit 0x01 of
    // the first value, the bit that selects the BNC input.
    Test12gQxPanel()
        : Embedder12gPanelTest(
              k12gQx,
              {"mInputSelectComboBox", "mAudioLinkABComboBox", "mAudioEmbChComboBox",
               "mAudioDisEmbChComboBox", "mAudioCh12EmbedComboBox", "mAudioCh34EmbedComboBox",
               "mAudioCh56EmbedComboBox", "mAudioCh78EmbedComboBox", "mAudioInEmbeddedComboBox",
               "mAudioSrcCh12ComboBox", "mAudioSrcCh34ComboBox", "mAudioSrcCh56ComboBox",
               "mAudioSrcCh78ComboBox"},
              QxBlock(0x01, 0, 0x01, 0), QxBlock(0x00, 0, 0x01, 0)) {}

protected:
    void ConnectRows() override {
        // 0xA9 sets 0x80 and 0x20, groups 3/4 for disembedding and embedding, and pair bits 0x01
        // and 0x08, which leaves Ch 3/4 off. In 0x9D the low nibble holds the off bits and the
        // high nibble the auto bits, one per pair: 1/2 has both and reads auto, 3/4 has neither
        // and reads on, 5/6 has 0x04 alone and reads off.
        const QString block = QxBlock(0x01, 0xA9, 0x21, 0x9D, 0x5A);
        QTest::newRow("embed groups 3/4") << block << "mAudioEmbChComboBox" << 1;
        QTest::newRow("disembed groups 3/4") << block << "mAudioDisEmbChComboBox" << 1;
        QTest::newRow("Ch 3/4 off") << block << "mAudioCh34EmbedComboBox" << 0;
        QTest::newRow("SRC 1/2 auto") << block << "mAudioSrcCh12ComboBox" << 0;
        QTest::newRow("SRC 3/4 on") << block << "mAudioSrcCh34ComboBox" << 1;
        QTest::newRow("SRC 5/6 off") << block << "mAudioSrcCh56ComboBox" << 2;
        // With both bits of the pair set, 0x80 and 0x08, auto wins.
        QTest::newRow("SRC 7/8 auto over off")
            << QxBlock(0, 0, 0, 0x88) << "mAudioSrcCh78ComboBox" << 0;
    }

    // From a block of zeros: every rate converter On.
    void ControlRows() override {
        // A row gives the box, the item chosen and the whole block expected afterwards, so a stray
        // bit in another setting fails it too.
        QTest::newRow("BNC input") << "mInputSelectComboBox" << 1 << QxBlock(0x01, 0, 0, 0);
        QTest::newRow("stream B") << "mAudioLinkABComboBox" << 1 << QxBlock(0x02, 0, 0, 0);
        QTest::newRow("embed groups 3/4") << "mAudioEmbChComboBox" << 1 << QxBlock(0, 0x20, 0, 0);
        QTest::newRow("disembed groups 3/4")
            << "mAudioDisEmbChComboBox" << 1 << QxBlock(0, 0x80, 0, 0);
        QTest::newRow("Ch 1/2 on") << "mAudioCh12EmbedComboBox" << 1 << QxBlock(0, 0x01, 0, 0);
        QTest::newRow("Ch 3/4 on") << "mAudioCh34EmbedComboBox" << 1 << QxBlock(0, 0x02, 0, 0);
        QTest::newRow("Ch 5/6 on") << "mAudioCh56EmbedComboBox" << 1 << QxBlock(0, 0x04, 0, 0);
        QTest::newRow("Ch 7/8 on") << "mAudioCh78EmbedComboBox" << 1 << QxBlock(0, 0x08, 0, 0);
        QTest::newRow("HANC pass") << "mAudioInEmbeddedComboBox" << 1 << QxBlock(0, 0, 0x01, 0);
        // Choosing auto sets the pair's off bit along with its auto bit; choosing off sets the low
        // bit alone.
        QTest::newRow("SRC 1/2 auto") << "mAudioSrcCh12ComboBox" << 0 << QxBlock(0, 0, 0, 0x11);
        QTest::newRow("SRC 3/4 off") << "mAudioSrcCh34ComboBox" << 2 << QxBlock(0, 0, 0, 0x02);
        QTest::newRow("SRC 5/6 off") << "mAudioSrcCh56ComboBox" << 2 << QxBlock(0, 0, 0, 0x04);
        QTest::newRow("SRC 7/8 auto") << "mAudioSrcCh78ComboBox" << 0 << QxBlock(0, 0, 0, 0x88);
    }

    void StatusRows() override {
        SharedStatusRows();
        // Register 12 has one bit per AES pair: 0x09 is bits 0 and 3, and dashes hold the places
        // of the two absent pairs.
        QTest::newRow("AES pairs 1/2 and 7/8") << Regs({{12, 0x09}}) << mBnc << "mAESInStatusLabel"
                                               << "Ch1/2 ------- ------- Ch7/8" << kBlue;
        QTest::newRow("AES caption blue") << Regs({{12, 0x09}}) << mBnc << "mAESInImageLabel"
                                          << "AES Input:" << kBlue;
        QTest::newRow("no AES, no video") << Regs({}) << mBnc << "mAESInStatusLabel"
                                          << "------- ------- ------- -------" << kDarkRed;
        QTest::newRow("AES outputs, groups 1/2") << Regs({}) << mBnc << "mAudioOutStatusLabel"
                                                 << "Grp1 Grp2" << kBlack;
        // The groups named follow bit 0x80 of the block; no register is needed for them.
        QTest::newRow("AES outputs, groups 3/4")
            << Regs({}) << QxBlock(0x01, 0x80, 0x01, 0) << "mAudioOutStatusLabel"
            << "Grp3 Grp4" << kBlack;
    }

    void ScreenshotRows() override {
        QTest::newRow("12g_qx") << Regs({{1, 0x01},
                                         {2, 0x0A},
                                         {5, 0xC2},
                                         {6, 0x25},
                                         {11, 0x53},
                                         {12, 0x05},
                                         {13, 0x01},
                                         {15, 0x88},
                                         {16, 0x12}})
                                << 0;
        QTest::newRow("12g_qx_audio1") << Regs({{12, 0x05}}) << 1;
        QTest::newRow("12g_qx_audio2") << Regs({{12, 0x05}}) << 2;
    }

private slots:
    // The module's byte at address 17 goes back as it was read with every change.
    void passThroughByte() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(QxBlock(0x01, 0x0F, 0x01, 0xFF, 0x5A)));
        QVERIFY(rig.Start());
        Choose(rig.Find<QComboBox>("mAudioSrcCh56ComboBox"), 2);
        // Off clears the auto bit of pair 5/6, 0x40, and its off bit 0x04 was already set, so 0xFF
        // becomes 0xBF.
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(QxBlock(0x01, 0x0F, 0x01, 0xBF, 0x5A)));
    }
private slots:
    // The FPGA probe travels with the status poll, on the link, and a change after the check is
    // lifted probes first where it goes; the window's thread waits on none of it.
    void fpgaProbeOnTheLink() {
        CheckFpgaProbeOnTheLink(mPanel, {Regs({{5, 0x82}, {6, 0x01}}), "mImageSdiInFormatLabel",
                                         "1920x1080i59.94", "mAudioLinkABComboBox", 1,
                                         QxBlock(0x02, 0, 0, 0)});
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<Test12gQxPanel>(argc, argv);
}

#include "test_12g_qx_panel.moc"
