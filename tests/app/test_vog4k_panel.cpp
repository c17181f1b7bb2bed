// The VOG-4K panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the link-mode and audio-source mappings, the audio offset, the
// HDR tab's order of writes (timers fired as the event loop would fire them), presets, the
// timers' guard and the four SDI links.
#include "audio_offset_pair.h"
#include "gamut_plot_widget.h"
#include "hdr_tab.h"
#include "panel_test.h"
#include "ui_Vog4kUi.h"
#include "vog4k.h"
#include "vog4k_panel.h"
#include "vog4k_quad_panel_test.h"

#include <QDoubleSpinBox>
#include <QSlider>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

using Line = Vog4kLineRig<Vog4kPanel, kModuleVog4k, CVog4k::kBlockLength>;

// The factory settings' block.
const char* const kFactoryHex = "00000000000000000000000000000000C233C4864C1DB80BD08480"
                                "3E133D4240E8030500E80390010000";

// Link mode at address 4 ("B-DS Link 1" item 3), input full range item 1 (address 3 bit 7),
// output range at 6, 2K crop and HDR at 7.
const Vog4kLineAddresses kAddresses{4, 3, 1, {3, 0x80}, 6, 7, 7};

const PanelUnderTest kVog4k =
    QuadPanelUnderTest(kModuleVog4k, "VOG-4K", CVog4k::kBlockLength, kFactoryHex, Line::Settle);

} // namespace

class TestVog4kPanel : public Vog4kQuadPanelTest, private Line {
    Q_OBJECT
public:
    TestVog4kPanel()
        : Vog4kQuadPanelTest(kVog4k) {}

protected:
    QTimer* ConfigTimer(MainWindow& w) const override { return Line::ConfigTimer(w); }
    QTimer* HdrTimer(MainWindow& w) const override { return Line::HdrTimer(w); }
    bool ApplyPulsesHdr() const override { return true; }
    void UnknownRows() override {
        for (const char* label : {"mImageSdiIn2EnabledLabel", "mImageSdiIn4FormatLabel",
                                  "mImageConnectLabel", "mInputVideoSourceStatusLabel"}) {
            QTest::newRow(label) << label << false;
        }
        QTest::newRow("mapping hidden") << "mImageSdiIn1MappingLabel" << true;
    }
    void ConnectRows() override {
        // The link-mode items skip mode 3, which shows as "B-DS Link 1".
        QTest::newRow("link mode 4") << Block({{4, 0x40}}) << "mInput3gbModeComboBox" << 3;
        QTest::newRow("link mode 3") << Block({{4, 0x30}}) << "mInput3gbModeComboBox" << 3;
        // One audio item per SDI input and group.
        QTest::newRow("audio SDI 4, Ch 1-8")
            << Block({{10, 0x30}}) << "mInputAudioSourceComboBox" << 6;
        QTest::newRow("audio SDI 2, Ch 9-16")
            << Block({{10, 0x11}}) << "mInputAudioSourceComboBox" << 3;
        AddLineConnectRows(kAddresses);
        QTest::newRow("dither on") << Block({{7, 0x10}}) << "mOutputColorDitherComboBox" << 1;
    }
    void ControlRows() override {
        QTest::newRow("4xSDI dual link") << "mInputVideoSourceComboBox" << 3 << Block({{4, 0x03}});
        QTest::newRow("Level B-DS") << "mInput3gbModeComboBox" << 2 << Block({{4, 0x20}});
        AddLineControlRows(kAddresses);
        QTest::newRow("mapping quadrant") << "mInputMappingComboBox" << 2 << Block({{5, 0x02}});
        QTest::newRow("dither on") << "mOutputColorDitherComboBox" << 1 << Block({{7, 0x10}});
        QTest::newRow("4:2:0") << "mOutputUHDFrameSpecComboBox" << 1 << Block({{7, 0x40}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("input 1 absent") << Regs({{53, 0x0C}}) << zero << "mImageSdiIn1EnabledLabel"
                                        << "Invalid Signal" << kDarkRed;
        QTest::newRow("input 1 absent, link 3")
            << Regs({{57, 0x0C}}) << zero << "mImageSdiIn3EnabledLabel"
            << "(SDI1 Required)" << kDarkRed;
        QTest::newRow("input 1 absent, source set")
            << Regs({}) << Block({{4, 0x01}}) << "mImageSdiIn4EnabledLabel"
            << "(SDI1 Required)" << kDarkRed;
        QTest::newRow("SDI 1 alone")
            << Regs({{48, 0x02}, {49, 0x0C}, {65, 0x04}}) << zero << "mImageSdiIn1EnabledLabel"
            << "Select SDI1 " << kBlue;
        QTest::newRow("mapping 2SI of a 4K source")
            << Regs({{49, 0x1C}, {65, 0x01}}) << zero << "mImageSdiIn1MappingLabel"
            << "2SI" << kBlue;
        QTest::newRow("lamp 4 amber") << Regs({{78, 0xC0}}) << zero << "mImageLed4IconLabel"
                                      << ":/media/images/ledamberright.png"
                                      << "";
        QTest::newRow("lamp 2 red") << Regs({{78, 0x08}}) << zero << "mImageLed2IconLabel"
                                    << ":/media/images/ledredright.png"
                                    << "";
        QTest::newRow("output 4:2:0")
            << Regs({{66, 0x30}, {67, 0x40}}) << zero << "mOutputUHDFrameSpecStatusLabel"
            << "4:2:0" << kBlack;
        QTest::newRow("audio over the picture")
            << Regs({{67, 0x60}, {69, 0x80}}) << Block({{10, 0x21}}) << "mImageHdmiOutAudioChLabel"
            << "Audio SDI3 Ch9-16" << kBlack;
        QTest::newRow("input range: the setting")
            << Regs({}) << Block({{3, 0x80}}) << "mInputRGBRangeStatusLabel"
            << "Full" << kBlack;
    }
    void ScreenshotRows() override {
        const QByteArray live = QuadScreenshotRegisters(12);
        QTest::newRow("vog4k input") << live << 0;
        QTest::newRow("vog4k hdr") << live << 2;
        QTest::newRow("vog4k audio") << live << 3;
    }

private slots:
    // The first refresh takes the converter's gamut and clears the load-custom flag once, on
    // the link.
    void chartCoversNoCaption() { Line::CheckChartCoversNoCaption(mPanel); }
    void offsetEditWhileWriting() { Line::CheckOffsetEditWhileWriting(mPanel); }
    void hdrBoxesQueueWhileWriting() {
        Line::CheckHdrBoxesQueueWhileWriting(mPanel,
                                             Block({{kAddresses.hdrAddress, 0x80}, {16, 0x0A}}));
    }
    void firstRefreshTakesTheGamut() {
        Line::CheckFirstRefreshTakesTheGamut<CVog4k>(mPanel, false);
    }

    // The audio source writes its SDI input, then its channel group: two block writes.
    void audioSourceWritesTwice() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>("mInputAudioSourceComboBox"), 5);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{10, 0x21}})));
    }

    // A module offset below -13 is shown limited, with the widgets' signals blocked: it is not
    // written back.
    void offsetOutOfRangeShownNotWritten() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{11, 0xF0}}))); // -16
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), -13);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), -0.8125);
        QVERIFY(!ConfigTimer(w)->isActive());
        rig.sim.clearRecord();
        Refresh(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0).at(11 - 3), char(0xF0));
    }

    // Apply: the block with HDR off, again with the custom-gamut flag, the fields read-only;
    // 250 ms later the block with HDR on and the new values; 2000 ms later the block again,
    // read back, and the fields writable.
    void applySequence() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        Choose(Form(w).mGamutSelectComboBox, 1); // BT.2020
        Fields(w)[kHdrMaxLum]->setText("4000");
        Fields(w)[kHdrMinLum]->setText("0.0003");
        rig.sim.clearRecord();
        Form(w).mApplyGamutButton->click();
        QVERIFY(AllReadOnly(Fields(w), true));
        QVERIFY(HdrTimer(w)->isActive());
        QCOMPARE(HdrTimer(w)->interval(), 250);
        QVERIFY(ConfigTimer(w)->isActive());
        QCOMPARE(ConfigTimer(w)->interval(), 2000);
        // Both waits are the test's from here: a slow machine's link would otherwise let the
        // 250 ms one run out before the apply's own writes are looked at. Fired below.
        HdrTimer(w)->stop();
        ConfigTimer(w)->stop();
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({})));
        QVERIFY(AllReadOnly(Fields(w), true));

        FirePanelTimer(HdrTimer(w));
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 3);
        const QByteArray on = rig.sim.configBlock(0, 0);
        QCOMPARE(int(quint8(on.at(7 - 3))), 0x80);
        QCOMPARE(At(on, 19, 34), Bytes("3421 aa9b 9619 fc08 488a 0839 133d 4240"));
        QCOMPARE(At(on, 35, 42), Bytes("a00f 0300 0000 0000"));
        QVERIFY(AllReadOnly(Fields(w), true));

        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 4);
        QCOMPARE(rig.sim.configBlock(0, 0), on);
        QVERIFY(RequestCount(rig.sim, kReadBlock) >= 1);
        // Writable again; a preset's chromaticities stay disabled.
        QVERIFY(AllReadOnly(Fields(w), false));
        QVERIFY(!Fields(w)[kHdrX0]->isEnabled());
        QCOMPARE(Fields(w)[kHdrMinLum]->text(), QString("0.0003"));
        QCOMPARE(Form(w).mHdrEnableComboBox->currentIndex(), 1);
    }

    // An EOTF change goes out with HDR off; HDR comes on 250 ms later.
    void eotfPulsesHdr() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{7, 0x80}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        // The choice arms the 250 ms timer and the settling save at once; both are held here,
        // so that a slow link cannot let them run before the first write is looked at, and
        // fired below.
        ChooseNow(Form(w).mEotfSelectComboBox, 2);
        QVERIFY(HdrTimer(w)->isActive());
        QCOMPARE(HdrTimer(w)->interval(), 250);
        HdrTimer(w)->stop();
        ConfigTimer(w)->stop();
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{17, 0x02}})));
        QVERIFY(AllReadOnly(Fields(w), true));
        FirePanelTimer(HdrTimer(w));
        ::Settle(&w);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{7, 0x80}, {17, 0x02}})));
        Settle(w);
        QVERIFY(!Fields(w)[kHdrMaxCll]->isReadOnly());
    }

    // The gamut box: a preset's texts, disabled; "Custom" the saved texts, which the first
    // refresh took from the module; a preset applied leaves them.
    void gamutChoice() {
        Rig rig(mPanel);
        // The module's gamut: BT.2020.
        rig.sim.setConfigBlock(0, 0,
                               Bytes(Block({{19, 0x34},
                                            {20, 0x21},
                                            {21, 0xaa},
                                            {22, 0x9b},
                                            {23, 0x96},
                                            {24, 0x19},
                                            {25, 0xfc},
                                            {26, 0x08},
                                            {27, 0x48},
                                            {28, 0x8a},
                                            {29, 0x08},
                                            {30, 0x39},
                                            {31, 0x13},
                                            {32, 0x3d},
                                            {33, 0x42},
                                            {34, 0x40}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const auto fields = Fields(w);
        QCOMPARE(Form(w).mGamutSelectComboBox->currentIndex(), 2);
        QCOMPARE(fields[kHdrX0]->text(), QString("0.17000"));
        QVERIFY(fields[kHdrX0]->isEnabled() && !fields[kHdrX0]->isReadOnly());

        rig.sim.clearRecord();
        Choose(Form(w).mGamutSelectComboBox, 0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(fields[kHdrY0]->text(), QString("0.69000"));
        QCOMPARE(fields[kHdrWhiteX]->text(), QString("0.31270"));
        QVERIFY(!fields[kHdrY0]->isEnabled() && fields[kHdrY0]->isReadOnly());
        Form(w).mApplyGamutButton->click();
        FirePanelTimer(HdrTimer(w));
        Settle(w);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 19, 22), Bytes("c2 33 c4 86"));

        Choose(Form(w).mGamutSelectComboBox, 2);
        QCOMPARE(fields[kHdrX0]->text(), QString("0.17000"));
        QCOMPARE(fields[kHdrY0]->text(), QString("0.79700"));
    }

    // With "Custom", typing a white point and pressing Return applies it and saves it as the
    // custom text, shown after the configuration timer's refresh.
    void customWhitePoint() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLineEdit* wx = Fields(w)[kHdrWhiteX];
        wx->setText("0.3");
        QMetaObject::invokeMethod(wx, "returnPressed", Qt::DirectConnection);
        FirePanelTimer(HdrTimer(w));
        Settle(w);
        QCOMPARE(dynamic_cast<const CVog4k*>(w.ConfigBlock())->getPrimary("wx"),
                 QString("0.300000"));
        QCOMPARE(wx->text(), QString("0.30000"));
        QCOMPARE(At(rig.sim.configBlock(0, 0), 31, 32), Bytes("983a")); // 15000
    }

    // Opening a preset: "Custom" with the preset's texts, HDR off at once, the values in effect
    // with the configuration timer's write; HDR stays off.
    void presetOpen() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString path = mFiles.filePath("hdr preset");
        WriteHdrPreset(path, "VOG-4K", true);
        Choose(Form(w).mGamutSelectComboBox, 1);
        rig.sim.clearRecord();
        QVERIFY(w.Presets().OpenPreset(path));
        QTRY_COMPARE(Form(w).mGamutSelectComboBox->currentIndex(), 2);
        QCOMPARE(Fields(w)[kHdrWhiteX]->text(), QString("0.30000"));
        QVERIFY(AllReadOnly(Fields(w), true));
        QVERIFY(!HdrTimer(w)->isActive());
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(int(rig.sim.configBlock(0, 0).at(7 - 3)), 0);
        QVERIFY(AllReadOnly(Fields(w), true));
        Settle(w);
        const QByteArray block = rig.sim.configBlock(0, 0);
        QCOMPARE(int(block.at(7 - 3)), 0);
        VerifyHdrPresetValues(block);
        QCOMPARE(At(block, 19, 20), Bytes("c233")); // the factory custom text of x0
        QCOMPARE(Form(w).mHdrEnableComboBox->currentIndex(), 0);
    }

    // The plot shows over the diagram on the HDR tab with its box ticked, and draws the field
    // texts.
    void plot() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Vog4kUi& ui = Form(w);
        GamutPlotWidget* plot = PanelOf(w).Hdr()->Plot();
        QCOMPARE(plot->geometry(), ui.mGamutPlotWidget->geometry());
        ui.mShowGamutGraphCheckbox->setChecked(true);
        QVERIFY(plot->isHidden() && ui.mGamutPlotWidget->isHidden());
        ui.mGroupBox->setCurrentIndex(2);
        QVERIFY(!plot->isHidden() && !ui.mGamutPlotWidget->isHidden());
        // The diagram under the plot is the widgets library's picture.
        QVERIFY(!Picture(ui.mGamutImage).isNull());
        QCOMPARE(Picture(ui.mGamutImage), PictureFile(":/media/images/gamut.png"));
        Choose(ui.mGamutSelectComboBox, 0);
        QCOMPARE(plot->Whitepoint(), QPoint(45, 92));
        Fields(w)[kHdrWhiteX]->setText("0.5");
        Choose(ui.mGamutSelectComboBox, 2);
        QLineEdit* wx = Fields(w)[kHdrWhiteX];
        wx->setText("0.5");
        QMetaObject::invokeMethod(wx, "textEdited", Qt::DirectConnection,
                                  Q_ARG(QString, wx->text()));
        QCOMPARE(plot->Whitepoint().x(), 5 + int(0.5 * 131));
        ui.mGroupBox->setCurrentIndex(0);
        QVERIFY(plot->isHidden());
    }

    // Outside developer mode the Debug tab is gone; in developer mode its Update button builds
    // the reports and the FPGA version follows the status.
    void debugTab() {
        {
            Rig rig(mPanel);
            QVERIFY(rig.Start());
            QCOMPARE(Form(*rig.window).mGroupBox->count(), 6);
        }
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Vog4kUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), 7);
        rig.SetRegisters(Regs({{1, 1}, {2, 12}, {18, 0x82}, {19, 0x04}}));
        ui.mGroupBox->setCurrentIndex(6);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.12"));
        ui.mVog4kDebugUpdatePushButton->click();
        const QString text = ui.mVog4kDebugTextEdit->toPlainText();
        QVERIFY2(text.contains("No sink detected!"), qPrintable(text));
        QVERIFY2(text.contains("SDI Input 1 Payload ID:\n   1080i59.94 YCbCr 4:2:2 10-bit"),
                 qPrintable(text));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVog4kPanel>(argc, argv);
}

#include "test_vog4k_panel.moc"
