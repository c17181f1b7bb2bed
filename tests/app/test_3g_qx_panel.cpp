// The 3G-QX panel in the window, against the simulated converter with the shipped catalogue.
#include "embedder3g_panel_test.h"

using namespace panel_rig;

namespace {

// The live picture is told by register 13 here, where the 12G panels use register 5 for the same
// 0x82. The list ends at the lamp's label, without the two lamp pictures the 12G panels name.
const PanelUnderTest k3gQx{
    kModule3gQx,
    "3G-QX",
    C3gQx::kBlockLength,
    Regs({}),
    "mAudioEmbChComboBox",
    Regs({{6, 0x01}, {13, 0x82}}), // 1080i59.94 in: green lamp
    "mImageSdiInFormatLabel",
    "mAudioSrcCh12ComboBox",
    "00000000000000000000000000", // SRC 1/2 on: every pair on
    "000000000F0100000000000000", // every SRC on
    "mAudioSrcCh34ComboBox",
    "000000000F01FF000000000000",
    "mImageLed1IconLabel",
};

} // namespace

class Test3gQxPanel : public Embedder3gAesPanelTest {
    Q_OBJECT
public:
    Test3gQxPanel()
        : Embedder3gAesPanelTest(k3gQx) {}

protected:
    // These rows cover the AES texts and group pairs; the block stays at zero except where the
    // disembed groups are tested.
    void OwnStatusRows() override {
        const QString none = EmbedderBlock(0, 0);
        // Bit 1 of register 12 stands for pair 3/4. The row gives no video registers, so the AES
        // text must not depend on a picture.
        QTest::newRow("AES pair 3/4") << Regs({{12, 0x02}}) << none << "mAESInStatusLabel"
                                      << "------- Ch3/4 ------- -------" << kBlue;
        QTest::newRow("AES heading blue") << Regs({{12, 0x02}}) << none << "mAESInImageLabel"
                                          << "IN" << kBlue;
        QTest::newRow("no AES") << Regs({{13, 0x82}}) << none << "mAESInStatusLabel"
                                << "------- ------- ------- -------" << kDarkRed;
        QTest::newRow("AES heading red") << Regs({{13, 0x82}}) << none << "mAESInImageLabel"
                                         << "IN" << kDarkRed;
        QTest::newRow("disembed groups 3/4")
            << Regs({}) << EmbedderBlock(0xC0, 0) << "mAudioOutStatusLabel"
            << "Grp3 Grp4" << kBlack;
        // Groups are disembedded in pairs, so only bit 0x80 decides: 0x40 still reads as groups
        // 1/2, and 0xC0 above as groups 3/4.
        QTest::newRow("disembed group 2")
            << Regs({}) << EmbedderBlock(0x40, 0) << "mAudioOutStatusLabel"
            << "Grp1 Grp2" << kBlack;
        QTest::newRow("amber lamp")
            << Regs({{6, 0x02}, {13, 0x82}}) << none << "mImageLed1IconLabel"
            << ":/media/images/ledamber.png"
            << "";
    }

    void ScreenshotRows() override {
        // 0x05 in register 12 shows AES pairs 1/2 and 5/6, and 0x02 in register 6 the amber lamp.
        QTest::newRow("3g_qx")
            << Regs({{1, 1}, {2, 10}, {5, 0x10}, {6, 0x02}, {11, 0x33}, {12, 0x05}, {13, 0x84}})
            << 0;
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<Test3gQxPanel>(argc, argv);
}

#include "test_3g_qx_panel.moc"
