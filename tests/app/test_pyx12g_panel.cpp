// The PYX-12G panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, then what it does: the FPGA-alive gate through the panel, the
// audio choice over the pair mutes, the Debug 2 controls, the developer controls refused while
// a chain runs, the widget window, the Debug tabs and the dumps.
#include "fpga_panel_checks.h"
#include "gamut_plot_widget.h"
#include "panel_test.h"
#include "pyx12g.h"
#include "pyx12g_panel.h"
#include "ui_Pyx12GUi.h"
#include "widget_window_panel.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

// The 11-byte block, configuration addresses 4 to 14, holding zeros but at the given addresses.
QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return BlockHex(CPyx12G::kBlockLength, 4, addressBytes);
}

// A locked 1920x1080p59.94 HDMI input, the outputs at rate 1: green lamp.
const QByteArray kLive = Regs({{16, 0xA2}, {17, 0x43}, {24, 0x81}, {25, 0x43}, {26, 0x02}});

// A locked RGB input with HDR metadata and the outputs at 3G level B, 10-bit 4:2:2.
QByteArray HdrRegisters() {
    QByteArray r = Regs({{1, 1},
                         {2, 5},
                         {3, 4},
                         {9, 47},
                         {16, 0xA2},
                         {17, 0x43},
                         {18, 0x49},
                         {24, 0x8A},
                         {25, 0x43},
                         {26, 0x01},
                         {27, 0x08},
                         {81, 0x02},
                         {109, 0x80},
                         {110, 0x1D},
                         {208, 0x21},
                         {255, 0}});
    const int values[] = {34000, 16000, 13250, 34500, 7500, 3000,
                          15635, 16450, 1000,  50,    1000, 400};
    for (int i = 0; i < 12; ++i) {
        r[83 + 2 * i] = char(values[i] & 0xFF);
        r[84 + 2 * i] = char(values[i] >> 8);
    }
    return r;
}

const PanelUnderTest kPyx12G{
    kModulePyx12G,
    "PYX-12G",
    CPyx12G::kBlockLength,
    Regs({{255, 0}}),
    "mInputRGBRangeComboBox",
    kLive,
    "mImageHdmiInFormatLabel",
    "mOutputColorSpaceComboBox",
    "0000100000000000000000",
    // The factory reset clears the frame-rate converter too.
    "0000000000000000000002",
    "mOutputFRCComboBox",
    nullptr,
    "mImageLockLight",
    ":/media/images/ledgreendot.png",
    ":/media/images/ledoffdot.png",
};

Pyx12GPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<Pyx12GPanel&>(w.Panels().PanelFor(kModulePyx12G));
}
const Ui_Pyx12GUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}

} // namespace

class TestPyx12GPanel : public FpgaPanelTest {
    Q_OBJECT
public:
    TestPyx12GPanel()
        : FpgaPanelTest(kPyx12G, {kLive, "mImageHdmiInFormatLabel", "1920x1080p59.94",
                                  "mOutputColorSpaceComboBox", 2, Block({{6, 0x20}})}) {}

protected:
    void ConnectRows() override {
        QTest::newRow("EDID 1080p60") << Block({{5, 0x0C}}) << "mSetEDIDComboBox" << 6;
        QTest::newRow("EDID code 19: no item") << Block({{5, 0x13}}) << "mSetEDIDComboBox" << -1;
        QTest::newRow("EDID 8 channels") << Block({{5, 0x20}}) << "mSetEDIDAudioComboBox" << 1;
        QTest::newRow("FRC integer") << Block({{14, 0x02}}) << "mOutputFRCComboBox" << 2;
        QTest::newRow("pad/crop 3: no item")
            << Block({{6, 0x0C}}) << "mOutput2kCenterCutComboBox" << -1;
        QTest::newRow("every pair muted: None")
            << Block({{10, 0xF0}, {12, 0x08}}) << "mAudioInputSelectComboBox" << 3;
        QTest::newRow("analog, none muted")
            << Block({{12, 0x08}}) << "mAudioInputSelectComboBox" << 2;
        QTest::newRow("analog off: HDMI")
            << Block({{10, 0x10}}) << "mAudioInputSelectComboBox" << 0;
        QTest::newRow("analog, some muted")
            << Block({{10, 0x10}, {12, 0x08}}) << "mAudioInputSelectComboBox" << 1;
        QTest::newRow("Debug 2 shows pair 3 muted")
            << Block({{10, 0x40}}) << "mAudioMute56ComboBox" << 1;
        QTest::newRow("Debug 2 shows the freeze")
            << Block({{4, 0x80}}) << "mInputHdmiFreezeComboBox" << 1;
    }
    void ControlRows() override {
        QTest::newRow("EDID 3840x2160p60 writes 18")
            << "mSetEDIDComboBox" << 10 << Block({{5, 0x12}});
        QTest::newRow("EDID no YCbCr") << "mEDIDColorSpaceComboBox" << 1 << Block({{5, 0x40}});
        QTest::newRow("input full") << "mInputRGBRangeComboBox" << 2 << Block({{4, 0x02}});
        QTest::newRow("444 YCbCr") << "mOutputColorSpaceComboBox" << 3 << Block({{6, 0x30}});
        QTest::newRow("P to PsF") << "mOutputPtoPsFComboBox" << 1 << Block({{6, 0x02}});
        QTest::newRow("level B") << "mOutput3GSDIModeComboBox" << 1 << Block({{7, 0x01}});
        QTest::newRow("FRC fractional") << "mOutputFRCComboBox" << 1 << Block({{14, 0x01}});
        QTest::newRow("channels 9-16") << "mAudioEmbedToSDIComboBox" << 1 << Block({{10, 0x04}});
        QTest::newRow("Analog with Ch 1+2")
            << "mAudioInputSelectComboBox" << 1 << Block({{10, 0xE0}, {12, 0x08}});
        QTest::newRow("None") << "mAudioInputSelectComboBox" << 3 << Block({{10, 0xF0}});
        QTest::newRow("freeze") << "mInputHdmiFreezeComboBox" << 1 << Block({{4, 0x80}});
        QTest::newRow("mute pair 4") << "mAudioMute78ComboBox" << 1 << Block({{10, 0x80}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        const QByteArray hdr = HdrRegisters();
        QTest::newRow("lamp amber at 3G") << hdr << zero << "mImageLockLight"
                                          << ":/media/images/ledamberdot.png"
                                          << "";
        QTest::newRow("input format") << hdr << zero << "mImageHdmiInFormatLabel"
                                      << "1920x1080p59.94" << kBlue;
        QTest::newRow("HDMI") << hdr << zero << "mImageHdmiInProtocolLabel"
                              << "HDMI" << kBlue;
        QTest::newRow("no input") << Regs({{255, 0}}) << zero << "mImageHdmiInProtocolLabel"
                                  << "No Input" << kDarkRed;
        QTest::newRow("no input: SFP") << Regs({{255, 0}}) << zero << "mOutSFP2FormatStatusLabel"
                                       << "SFP: Disconnected" << kDarkRed;
        QTest::newRow("output 3G-B") << hdr << zero << "mOutSDI1FormatStatusLabel"
                                     << "1920x1080p60 3G-B" << kBlue;
        QTest::newRow("level B, A chosen") << hdr << zero << "mOutput3GSDIModeStatusLabel"
                                           << "Level B" << kBlue;
        QTest::newRow("level B as chosen")
            << hdr << Block({{7, 0x01}}) << "mOutput3GSDIModeStatusLabel"
            << "Level B" << kBlack;
        QTest::newRow("colour and depth") << hdr << zero << "mOutSDI2RateLevelStatusLabel"
                                          << "YCbCr 4:2:2 10 Bit" << kBlue;
        QTest::newRow("input RGB full") << hdr << zero << "mImageHdmiInColorRangeLabel"
                                        << "Full" << kBlue;
        QTest::newRow("bits per pixel") << hdr << zero << "mImageHdmiInBitDepthLabel"
                                        << "Bits Per Pixel: 30" << kBlue;
        QTest::newRow("HDR detected") << hdr << zero << "mHdrStatusStatTag"
                                      << "YES" << kBlue;
        QTest::newRow("colorimetry") << hdr << zero << "mExtColorStatTag"
                                     << "BT.2020 CL" << kBlue;
        QTest::newRow("green x") << hdr << zero << "mDigitalPrimariesX0StatTag"
                                 << "0.68000" << kBlue;
        QTest::newRow("DDR pass") << hdr << zero << "mDeciderDdrLabel_2"
                                  << "Pass" << kBlue;
        QTest::newRow("DDR fail") << Regs({{255, 0}}) << zero << "mDeciderDdrLabel_2"
                                  << "Fail" << kDarkRed;
        QTest::newRow("+5 DET") << hdr << zero << "m5DetLabel_2"
                                << "1"
                                << "";
        QTest::newRow("EDID read") << hdr << zero << "mEdidReadLabel_2"
                                   << "0"
                                   << "";
        QTest::newRow("decider HPD") << hdr << zero << "mDeciderHpdLabel_2"
                                     << "1"
                                     << "";
    }
    void ScreenshotRows() override {
        QTest::newRow("pyx12g-input") << HdrRegisters() << 0;
        QTest::newRow("pyx12g-output") << HdrRegisters() << 2;
        QTest::newRow("pyx12g-hdr") << HdrRegisters() << Pyx12GPanel::kHdrTabIndex;
        QTest::newRow("pyx12g-audio") << HdrRegisters() << 4;
    }

private slots:
    // The first refresh after a connection lifts the FPGA check and probes at once: the FPGA
    // is alive before the user's first edit, which is written, and the status is read.
    void releaseProbesAtOnce() { CheckReleaseProbesAtOnce(mPanel, mGate); }

    // A converter whose firmware keeps a 16-character name: the Info tab shows the whole name
    // and Set Name writes it back whole.
    void sixteenCharacterName() {
        Rig rig(mPanel);
        rig.sim.setVersions({1, 0}, {0, 40});
        rig.sim.setName("Stage Left 12G-1");
        QVERIFY(rig.Start());
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        QCOMPARE(name->text(), QString("Stage Left 12G-1"));
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(rig.sim.identity().name, QByteArray("Stage Left 12G-1"));
    }

    // "FPGA Up" leaves the FPGA check as it is (its chain, once started, is not the Update
    // button's); the Update button's chain suspends it.
    void fpgaUpKeepsTheCheck() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const auto model = [&w] { return dynamic_cast<const CPyx12G*>(w.ConfigBlock()); };
        QCOMPARE(Form(w).mTunePacketSize->value(), 128);
        PanelOf(w).Pyx12GDebugFpgaUpdate();
        QVERIFY(model()->getFpgaAlive());
        PanelOf(w).UpdateChainStarted();
        QTRY_VERIFY(model()->getSuspendFpgaCheck());
        QVERIFY(!model()->getFpgaAlive());
    }

    // Choosing "Analog" with "Ch 5+6": pair 3 heard, the others muted, analog on, one write;
    // then "Ch 3+4" moves the heard pair; with "Analog + HDMI" a new pair changes only the pair.
    void audioChoice() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{12, 0x02}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        rig.sim.clearRecord();
        Choose(ui.mAudioInputSelectComboBox, 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{10, 0xB0}, {12, 0x0A}})));
        QCOMPARE(ui.mAudioInputSelectComboBox->currentIndex(), 1);
        Choose(ui.mAnalogAudioChannelsComboBox, 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{10, 0xD0}, {12, 0x09}})));
        Choose(ui.mAudioInputSelectComboBox, 2);
        Choose(ui.mAnalogAudioChannelsComboBox, 3);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{12, 0x0B}})));
        QCOMPARE(ui.mAudioInputSelectComboBox->currentIndex(), 2);
    }

    // "Pass Through" stores the bypass once; a refresh from the model checks the right button
    // and writes nothing.
    void passThrough() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{10, 0x02}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        QVERIFY(ui.mAudioHDMIConvRadio2->isChecked());
        rig.sim.clearRecord();
        ui.mAudioHDMIConvRadio1->click();
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({})));
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{10, 0x02}})));
        rig.sim.clearRecord();
        Refresh(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QVERIFY(ui.mAudioHDMIConvRadio2->isChecked());
    }

    // While a firmware chain owns the link the developer controls reach nothing: the freeze
    // and pair mutes (setting road), Reset Diagnostics and the widget window (immediate
    // register access), the CIE box; a status refresh leaves the controls disabled.
    void developerControlsRefusedWhileBusy() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        QThread idle;
        w.Firmware().HoldChain({&idle});
        PanelOf(w).SetEnableState(false, false);
        rig.sim.clearRecord();
        PanelOf(w).Controls().Handle("Pyx12GSelectAudioMute12", 1);
        PanelOf(w).Controls().Handle("Pyx12GSelectInputHdmiFreeze", 1);
        ui.mResetDiagnosticsButton->click();
        ui.mWriteWidDataButton->click();
        ui.mReadWidDataButton->click();
        ui.mShowGamutGraphCheckbox->click();
        Settle(&w);
        QVERIFY(rig.sim.requests().isEmpty());
        QVERIFY(!PanelOf(w).WidgetWindow()->ReadTimer()->isActive());
        ShowStatus(w);
        QVERIFY(!ui.mInputRGBRangeComboBox->isEnabled());
        QVERIFY(!ui.mAudioMute12ComboBox->isEnabled());
        w.Firmware().HoldChain({});
        ShowStatus(w);
        QVERIFY(ui.mAudioMute12ComboBox->isEnabled());
    }

    // Reset Diagnostics writes 0 to the latch register and refreshes.
    void resetDiagnostics() {
        Rig rig(mPanel);
        rig.SetRegisters(HdrRegisters());
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        QCOMPARE(ui.m5DetLabel_2->text(), QString("1"));
        rig.sim.clearRecord();
        ui.mResetDiagnosticsButton->click();
        Settle(&w);
        QCOMPARE(RegisterPokes(rig.sim), QString("D0=00"));
        QCOMPARE(ui.m5DetLabel_2->text(), QString("0"));
    }

    // The widget window: "12", "7", "ABC" write the number, register and data, then the
    // control byte with bit 0 set; a read fetches 0001ff3c 100 ms later.
    void widgetWindow() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        CheckWidgetWindow(rig, ui, PanelOf(w).WidgetWindow()->ReadTimer(),
                          {"12", "7", "ABC", "FA=12 FB=00 F9=07 FC=BC FD=0A FE=00 FF=00 F8=01",
                           "3cff0100", "0001ff3c"});
        QCOMPARE(ui.mReadWidDataLabel_2->text(), QString("130876"));
    }

    // A failed read of the control register ends the exchange: no register is written, and
    // the status line says so.
    void widgetControlReadFails() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        CheckWidgetControlReadFails(rig, Form(*rig.window).mWriteWidDataButton);
    }

    // Nine tabs in developer mode, seven otherwise; the input scan row, the EDID status labels
    // and the first optical output's labels hidden in every mode.
    void tabsAndHiddenLabels_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 7;
        QTest::newRow("manufacturing") << 2 << 7;
        QTest::newRow("developer") << 3 << 9;
    }
    void tabsAndHiddenLabels() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), tabs);
        QCOMPARE(PanelOf(w).DebugTabIndex(), tabs == 9 ? 7 : -1);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 ui.mInputScanLabel, ui.mInputScanComboBox, ui.mInputScanStatusLabel,
                 ui.mInputEDIDStatusLabel, ui.mInputEDIDAudioStatusLabel,
                 ui.mOutSFP1FormatStatusLabel, ui.mOutSFP1RateLevelStatusLabel}) {
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        }
        QCOMPARE(ui.mPyx12GImageHDMILineRateLabel->isHidden(), tabs != 9);
    }

    // The developer read-outs: temperature, freeze warning, versions; the Update button's
    // placeholder report; the dumps.
    void debugTabs() {
        Rig rig(mPanel);
        QByteArray registers = HdrRegisters();
        registers[19] = char(1);
        registers[24] = char(registers[24] | 0x40);
        rig.SetRegisters(registers);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        QCOMPARE(ui.mDieTempVal->text(), QString("47 C"));
        QCOMPARE(ui.mImageHdmiFreezeLabel->text(), QString("HDMI FROZEN!"));
        QVERIFY(!ui.mImageHdmiFreezeLabel->isHidden());
        QCOMPARE(ui.mInputHdmiFreezeStatusLabel->text(), QString("On"));
        QCOMPARE(ui.mPyx12GImageHDMILineRateLabel->text(), QString("5G940000"));
        ui.mGroupBox->setCurrentIndex(7);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.5"));
        QCOMPARE(ui.mDeciderVersionData->text(), QString("4"));
        ui.mPyx12GDebugUpdatePushButton->click();
        QCOMPARE(ui.mPyx12GDebugTextEdit->toPlainText(), QString("DebugEdid"));

        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        ui.mPyx12GDebugDumpHtml->click();
        QVERIFY(rig.Dialogs().LastWarningNames("/pyx12gdebug.html"));
        QVERIFY(QDir().mkpath(folder));
        ui.mPyx12GDebugDumpTxt->click();
        QFile txt(folder + "/pyx12gdebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QVERIFY(txt.readAll().startsWith("\t\tQYR Mirova Debug\n"));
    }

    // The received gamut on the plot, shown while the HDR tab is current and the box ticked;
    // the box writes the unchanged block once.
    void cieDiagram() {
        Rig rig(mPanel);
        rig.SetRegisters(HdrRegisters());
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        GamutPlotWidget* plot = PanelOf(w).Plot();
        QVERIFY(plot->isHidden() && ui.mGamutPlotWidget->isHidden());
        QCOMPARE(plot->Primary(0), gamut::XyToPixel(0.68, 0.32, plot->size()));
        ui.mGroupBox->setCurrentIndex(Pyx12GPanel::kHdrTabIndex);
        rig.sim.clearRecord();
        ui.mShowGamutGraphCheckbox->click();
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(!plot->isHidden() && !ui.mGamutPlotWidget->isHidden());
        ui.mGroupBox->setCurrentIndex(4);
        QVERIFY(plot->isHidden());
    }

    // The chart on the HDR tab lies over none of the picture's captions.
    void chartCoversNoCaption() {
        Rig rig(mPanel);
        rig.SetRegisters(HdrRegisters());
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx12GUi& ui = Form(w);
        CheckChartCoversNoCaption(ui.mGroupBox, Pyx12GPanel::kHdrTabIndex,
                                  ui.mShowGamutGraphCheckbox, PanelOf(w).Plot(),
                                  ui.mImageSerialNumberLabel);
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestPyx12GPanel>(argc, argv);
}

#include "test_pyx12g_panel.moc"
