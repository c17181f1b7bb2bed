// The 3G-QXA panel in the window, against the simulated converter with the shipped catalogue.
#include "embedder3g_panel_test.h"

using namespace panel_rig;

namespace {

// In the second block 03 turns both pairs on, and 31 is level item 3, +12dBu, with HANC pass in
// its lowest bit.
const PanelUnderTest k3gQxA{
    kModule3gQxA,
    "3G-QXA",
    C3gQxA::kBlockLength,
    Regs({}),
    "mAudioEmbChComboBox",
    Regs({{6, 0x01}, {13, 0x82}}), // 1080i59.94 in: green lamp
    "mImageSdiInFormatLabel",
    "mAudioLevelsComboBox",
    "00000000001000000000000000",
    "00000000033100000000000000", // +12dBu
    "mAudioLevelsComboBox",
    "00000000030100000000000000",
    "mImageLed1IconLabel",
};

} // namespace

class Test3gQxAPanel : public Embedder3gPanelTest {
    Q_OBJECT
public:
    // There is no input box in this list, unlike the 12G-QXA's, and stream B shares a byte with
    // the level and HANC pass.
    Test3gQxAPanel()
        : Embedder3gPanelTest(k3gQxA, {"mAudioEmbChComboBox", "mAudioDisEmbChComboBox",
                                       "mAudioCh12EmbedComboBox", "mAudioCh34EmbedComboBox",
                                       "mAudioLevelsComboBox", "mAudioLinkABComboBox",
                                       "mAudioInEmbeddedComboBox"}) {}

protected:
    void ConnectRows() override {
        // 0xB3 is disembed item 2 (0x80), embed item 3 (0x30) and both pairs on (0x03); 0x21 is
        // level item 2 (0x20) and HANC pass (0x01).
        const QString block = EmbedderBlock(0xB3, 0x21);
        QTest::newRow("embed group 4") << block << "mAudioEmbChComboBox" << 3;
        QTest::newRow("disembed group 3") << block << "mAudioDisEmbChComboBox" << 2;
        QTest::newRow("+15dBu") << block << "mAudioLevelsComboBox" << 2;
        QTest::newRow("HANC pass") << block << "mAudioInEmbeddedComboBox" << 1;
    }

    void ControlRows() override {
        // The expected block holds just the bits of the item chosen, so a change that touched
        // another field of the same byte would fail.
        QTest::newRow("embed group 4") << "mAudioEmbChComboBox" << 3 << EmbedderBlock(0x30, 0);
        QTest::newRow("disembed group 3")
            << "mAudioDisEmbChComboBox" << 2 << EmbedderBlock(0x80, 0);
        QTest::newRow("Ch 1/2 on") << "mAudioCh12EmbedComboBox" << 1 << EmbedderBlock(0x01, 0);
        QTest::newRow("Ch 3/4 on") << "mAudioCh34EmbedComboBox" << 1 << EmbedderBlock(0x02, 0);
        QTest::newRow("+15dBu") << "mAudioLevelsComboBox" << 2 << EmbedderBlock(0, 0x20);
        QTest::newRow("stream B") << "mAudioLinkABComboBox" << 1 << EmbedderBlock(0, 0x02);
        QTest::newRow("HANC pass") << "mAudioInEmbeddedComboBox" << 1 << EmbedderBlock(0, 0x01);
        // Choosing the current item must leave the block as it was.
        QTest::newRow("the item already chosen")
            << "mAudioEmbChComboBox" << 0 << EmbedderBlock(0, 0);
    }

    void StatusRows() override {
        const QString none = EmbedderBlock(0, 0);
        const QByteArray live = Regs({{6, 0x01}, {13, 0x82}});
        // The two blanks at the end belong to the expected text: the level B mark follows them, as
        // the 3G level B row shows.
        QTest::newRow("input format") << live << none << "mImageSdiInFormatLabel"
                                      << "1080i59.94  " << kBlue;
        QTest::newRow("output format") << live << none << "mImageSdiOutFormatLabel"
                                       << "1080i59.94  " << kBlue;
        QTest::newRow("green lamp") << live << none << "mImageLed1IconLabel"
                                    << ":/media/images/ledgreen.png"
                                    << "";
        // Level B takes 0x10 in register 5 as well as 0x02 in register 6; the latter also turns
        // the lamp amber.
        const QByteArray levelB = Regs({{5, 0x10}, {6, 0x02}, {13, 0x82}});
        QTest::newRow("3G level B") << levelB << none << "mImageSdiInFormatLabel"
                                    << "1080i59.94  3G-B" << kBlue;
        QTest::newRow("amber lamp") << levelB << none << "mImageLed1IconLabel"
                                    << ":/media/images/ledamber.png"
                                    << "";
        // Video is present through register 13, but register 6 is not given, and that makes the
        // lamp red and not off.
        QTest::newRow("red lamp") << Regs({{13, 0x82}}) << none << "mImageLed1IconLabel"
                                  << ":/media/images/ledred.png"
                                  << "";
        // Register 13 is left out, so there is no video, while register 6 asks for a green lamp
        // and register 11 claims every group. The rows below check that missing video overrules
        // both.
        const QByteArray unlocked = Regs({{6, 0x01}, {11, 0xFF}});
        QTest::newRow("no video") << unlocked << none << "mImageSdiOutFormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("no video, lamp off") << unlocked << none << "mImageLed1IconLabel"
                                            << ":/media/images/ledoff.png"
                                            << "";
        QTest::newRow("no video, no groups") << unlocked << none << "mEmbInGrpPresentStatusLabel"
                                             << "" << kDarkRed;
        // The low nibble of register 11 holds the input groups, one bit each: 0x05 is bits 0 and
        // 2, groups 1 and 3.
        QTest::newRow("input groups 1 and 3")
            << Regs({{11, 0x05}, {13, 0x82}}) << none << "mEmbInGrpPresentStatusLabel"
            << "Grp1 ------- Grp3 -------" << kBlue;
        // The high nibble holds the output groups: the 3 of 0x35 is groups 1 and 2, and the 5 must
        // not show in this label.
        QTest::newRow("output groups 1 and 2")
            << Regs({{11, 0x35}, {13, 0x82}}) << none << "mEmbOutGrpPresentStatusLabel"
            << "Grp1 Grp2 ------- -------" << kBlue;
        // The disembed group is a setting, read from the block, so it is named even without video.
        QTest::newRow("disembed group 3 without video")
            << Regs({}) << EmbedderBlock(0x80, 0) << "mAudioOutStatusLabel"
            << "Grp3" << kBlack;
        // The notice needs HANC pass chosen in the block as well as bit 0x08 in register 14 in
        // this row.
        QTest::newRow("HANC notice")
            << Regs({{14, 0x08}}) << EmbedderBlock(0, 0x01) << "mAudioInEmbeddedStatusLabel"
            << "HANC Pass: Not Supported" << kDarkRed;
    }

    void ScreenshotRows() override {
        // 0x13 in register 11 shows input groups 1 and 2 and output group 1, under a green lamp.
        QTest::newRow("3g_qxa") << Regs({{1, 1}, {2, 10}, {6, 0x01}, {11, 0x13}, {13, 0x82}}) << 0;
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<Test3gQxAPanel>(argc, argv);
}

#include "test_3g_qxa_panel.moc"
