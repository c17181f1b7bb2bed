// The KV-3G-QX panel in the window, against the simulated converter with the shipped
// catalogue: the block diagram's lamps, AES labels and rate converters, and the Edit menu on
// the panel's Info tab.
#include "embedder3g_panel_test.h"

#include <QClipboard>

using namespace panel_rig;

namespace {

// The values are matched by position, so their order must not change. Each inner pair in Regs is a
// register number and its value. The two long digit strings differ only in their seventh digit
// pair, 00 against FF.
const PanelUnderTest kKv3gQx{
    kModuleKv3gQx,
    "KV3GQX",
    CKv3gQx::kBlockLength,
    Regs({}),
    "mAudioEmbChComboBox",
    Regs({{6, 0x01}, {13, 0x82}}), // 1080i59.94 in: the SD lamp green
    "mImageSdiInFormatLabel",
    "mAudioSrcCh12ComboBox",
    "00000000000000000000000000",
    "000000000F0100000000000000",
    "mAudioSrcCh34ComboBox",
    "000000000F01FF000000000000",
    "mSdiInLedSD",
    ":/media/images/ledgreendot.png",
    ":/media/images/ledoffdot.png",
};

const QString kGreenDot = ":/media/images/ledgreendot.png";
const QString kOffDot = ":/media/images/ledoffdot.png";
const QString kCaption = "font: bold; color: white;";

} // namespace

class TestKv3gQxPanel : public Embedder3gAesPanelTest {
    Q_OBJECT
public:
    TestKv3gQxPanel()
        : Embedder3gAesPanelTest(kKv3gQx) {}

protected:
    // Each row gives the registers, the embedder block, the widget's object name, the picture or
    // text expected on it, and its expected style, which is left empty where the row names none.
    // The lamp rows vary register 6 from 0 to 3 while register 13 stays at 0x82.
    void OwnStatusRows() override {
        const QString none = EmbedderBlock(0, 0);
        QTest::newRow("code 0: HD green")
            << Regs({{13, 0x82}}) << none << "mSdiInLedHD" << kGreenDot << "";
        QTest::newRow("code 0: SD off")
            << Regs({{13, 0x82}}) << none << "mSdiInLedSD" << kOffDot << "";
        QTest::newRow("code 1: HD off")
            << Regs({{6, 0x01}, {13, 0x82}}) << none << "mSdiInLedHD" << kOffDot << "";
        QTest::newRow("code 2: SD green")
            << Regs({{6, 0x02}, {13, 0x82}}) << none << "mSdiInLedSD" << kGreenDot << "";
        // Code 2 lights both lamps, so SD and HD are not exclusive and each needs a row of its
        // own.
        QTest::newRow("code 2: HD green")
            << Regs({{6, 0x02}, {13, 0x82}}) << none << "mSdiInLedHD" << kGreenDot << "";
        QTest::newRow("code 3: HD off")
            << Regs({{6, 0x03}, {13, 0x82}}) << none << "mSdiInLedHD" << kOffDot << "";
        // Differs from the first row only in lacking register 13, which shows that code 0 alone
        // must not light the lamp.
        QTest::newRow("no video: HD off") << Regs({}) << none << "mSdiInLedHD" << kOffDot << "";
        QTest::newRow("AES pair 3/4") << Regs({{12, 0x02}}) << none << "mAESCh34InStatusLabel"
                                      << "Ch3/4" << kBlue;
        // The dashes stay blue here because another pair is present; with register 12 unset, the
        // "no AES" row expects them dark red.
        QTest::newRow("AES pair 1/2 absent")
            << Regs({{12, 0x02}}) << none << "mAESCh12InStatusLabel"
            << "-------" << kBlue;
        QTest::newRow("no AES") << Regs({{13, 0x82}}) << none << "mAESCh78InStatusLabel"
                                << "-------" << kDarkRed;
        QTest::newRow("AES outputs")
            << Regs({}) << EmbedderBlock(0x80, 0) << "mAESCh78OutStatusLabel"
            << "Grp3 Grp4"
            << "";
        // 0x04 has only bit 2 set: 5/6, the third pair, reads Off, while 1/2 reads On from the
        // same value.
        QTest::newRow("SRC 5/6 off") << Regs({}) << EmbedderBlock(0, 0, 0x04) << "mSrc56Label"
                                     << "Off" << kCaption;
        QTest::newRow("SRC 1/2 on") << Regs({}) << EmbedderBlock(0, 0, 0x04) << "mSrc12Label"
                                    << "On" << kCaption;
        // 0x88 sets bits 3 and 7, and the label must then read Auto, not Off.
        QTest::newRow("SRC 7/8 auto") << Regs({}) << EmbedderBlock(0, 0, 0x88) << "mSrc78Label"
                                      << "Auto" << kCaption;
    }

    void ScreenshotRows() override {
        QTest::newRow("kv3gqx")
            << Regs({{1, 1}, {2, 10}, {6, 0x01}, {11, 0x11}, {12, 0x0F}, {13, 0xA4}}) << 0;
    }

private slots:
    // The Edit menu acts on the focused field of the panel's Info tab.
    void editMenuActsOnTheFocusedField() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        auto* type = rig.Find<QLineEdit>("mInfoTypeLineEdit");
        // A field on a hidden tab page cannot take focus, so its page is brought forward first.
        rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());
        // Emptied so that "Desk" found later can only have come from this cut.
        QApplication::clipboard()->clear();
        name->setFocus();
        // Focus may arrive through the event loop, so the test waits before triggering the action.
        QTRY_VERIFY(name->hasFocus());
        // Cut takes only the selected text.
        name->selectAll();
        w.Menus().mCutAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
        QCOMPARE(name->text(), QString());
        // The neighbouring field must be untouched by the cut.
        QCOMPARE(type->text(), QString("KV3GQX"));
        // The field is empty and still focused, so the paste gives exactly "Desk".
        w.Menus().mPasteAct->trigger();
        QCOMPARE(name->text(), QString("Desk"));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestKv3gQxPanel>(argc, argv);
}

#include "test_kv3gqx_panel.moc"
