// The VOG-12G panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the link-mode and switch-over mappings, the audio offset on
// both paths, the HDR tab's order of writes (timers fired as the event loop would fire them),
// the FPGA widget window, the Debug tabs and dumps, and the timers' guard.
#include "audio_offset_pair.h"
#include "cmd_engine.h"
#include "fpga_panel_checks.h"
#include "hdr_tab.h"
#include "panel_test.h"
#include "ui_Vog12GUi.h"
#include "vog12g.h"
#include "vog12g_panel.h"
#include "vog4k_line_panel_test.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

using Line = Vog4kLineRig<Vog12GPanel, kModuleVog12G, CVog12G::kBlockLength>;

// The factory settings' block.
const char* const kFactoryHex = "00000000000000000000000000400200C233C4864C1DB80BD08480"
                                "3E133D4240E8030500E80390010000";

// Link mode at address 5 ("B-DS Link 1" item 2), input full range item 2 (address 6 bit 3),
// output range at 7, 2K crop at 8, HDR at 16.
const Vog4kLineAddresses kAddresses{5, 2, 2, {6, 0x08}, 7, 8, 16};

// The SDI input locked at 12 Gb/s (3840x2160p59.94), the SDI input in use, a sink attached.
const QByteArray kLive = Regs({{48, 0x52}, {49, 0x24}, {50, 0x01}, {65, 0x01}, {67, 0x40}});

const PanelUnderTest kVog12G{
    kModuleVog12G,
    "VOG-12G",
    CVog12G::kBlockLength,
    Regs({{0, 0}}),
    "mInputBitDepthComboBox",
    kLive,
    "mInSDIFormatStatusLabel",
    "mOutputProtocolComboBox",
    "000000000001000000000000000000000000000000000000000000000000000000000000000000000000",
    "000300000000000000000000000000000000000000000000000000000000000000000000000000000000",
    "mInputVideoFormatComboBox",
    kFactoryHex,
    "mImageLockLight1",
    ":/media/images/ledbluedot.png",
    ":/media/images/ledoffdot.png",
    Line::Settle,
};

// Direct-path writes of the whole block since the record was cleared.
int DirectWrites(const SimConverter& sim) {
    int n = 0;
    for (const QByteArray& r : sim.requests()) {
        n += quint8(r.at(0)) == kPoke && quint8(r.at(9)) == CVog12G::kBlockLength;
    }
    return n;
}

} // namespace

class TestVog12GPanel : public FpgaPanelTest, private Line {
    Q_OBJECT
public:
    TestVog12GPanel()
        : FpgaPanelTest(kVog12G, {kLive, "mInSDIFormatStatusLabel", "3840x2160p59.94",
                                  "mInputBitDepthComboBox", 2, Block({{4, 0x40}})}) {}

protected:
    void ConnectRows() override {
        // The link-mode items skip modes 2 and 3: 3 shows "Level B-DL", 2 "B-DS Link 1".
        QTest::newRow("link mode 3") << Block({{5, 0x30}}) << "mInput3gbModeComboBox" << 1;
        QTest::newRow("link mode 2") << Block({{5, 0x20}}) << "mInput3gbModeComboBox" << 2;
        // The switch-over priority shows what the module holds.
        QTest::newRow("switch-over optical")
            << Block({{5, 0x08}}) << "mInputSwitchOverComboBox" << 2;
        AddLineConnectRows(kAddresses);
        QTest::newRow("EOTF HLG") << Block({{17, 0x03}}) << "mEotfSelectComboBox" << 3;
        QTest::newRow("audio Ch 9-16") << Block({{10, 0x01}}) << "mInputAudioSourceComboBox" << 1;
        QTest::newRow("analog 15+16") << Block({{10, 0x0E}}) << "mAnalogAudioChannelsComboBox" << 7;
    }
    void ControlRows() override {
        QTest::newRow("optical input") << "mInputVideoSourceComboBox" << 2 << Block({{5, 0x02}});
        QTest::newRow("priority SDI") << "mInputSwitchOverComboBox" << 1 << Block({{5, 0x04}});
        QTest::newRow("Level B-DL") << "mInput3gbModeComboBox" << 1 << Block({{5, 0x10}});
        AddLineControlRows(kAddresses);
        QTest::newRow("420 YCbCr") << "mOutputColorSpaceComboBox" << 4 << Block({{7, 0x04}});
        QTest::newRow("audio Ch 9-16") << "mInputAudioSourceComboBox" << 1 << Block({{10, 0x01}});
        QTest::newRow("analog 9+10") << "mAnalogAudioChannelsComboBox" << 4 << Block({{10, 0x08}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("nothing locked") << Regs({}) << zero << "mInputImgSourceStatusLabel"
                                        << "Selected Input: No Input" << kDarkRed;
        QTest::newRow("SDI format") << kLive << zero << "mInSDIFormatStatusLabel"
                                    << "3840x2160p59.94" << kBlue;
        QTest::newRow("optical 3G level B lamp") << Regs({{56, 0x2A}}) << zero << "mImageLockLight2"
                                                 << ":/media/images/ledamberdot.png"
                                                 << "";
        QTest::newRow("optical 3G level B")
            << Regs({{56, 0x2A}}) << zero << "mInSFPRateLevelStatusLabel"
            << "3Gb/s Level B" << kBlue;
        QTest::newRow("sink connected") << Regs({{67, 0x40}}) << zero << "mImageConnectLabel"
                                        << "Connected" << kBlue;
        QTest::newRow("picture colour space")
            << Regs({{49, 0x20}, {66, 0x40}, {67, 0x40}}) << zero << "mImageHdmiOutColorSpaceLabel"
            << "422 YCbCr 10Bit" << kBlue;
        QTest::newRow("crop") << Regs({{49, 0x20}, {67, 0x50}}) << zero << "mImageHdmi2kCropLabel"
                              << "Crop: On" << kBlue;
        QTest::newRow("analog pair from the setting")
            << Regs({{49, 0x20}, {65, 0x01}}) << Block({{10, 0x06}})
            << "mAnalogAudioChannelsStatusLabel"
            << "SDI Ch 7+8" << kBlue;
        QTest::newRow("HDR sent") << Regs({{49, 0x20}, {67, 0x40}, {68, 0x08}}) << zero
                                  << "mOutputHdrStatusLabel"
                                  << "On" << kBlue;
    }
    void ScreenshotRows() override {
        const QByteArray live = Regs({{1, 1},
                                      {2, 6},
                                      {3, 2},
                                      {35, 0x40},
                                      {39, 0xB7},
                                      {48, 0x52},
                                      {49, 0x24},
                                      {50, 0x01},
                                      {64, 0x11},
                                      {65, 0x45},
                                      {66, 0x42},
                                      {67, 0x68},
                                      {68, 0x0A},
                                      {69, 45},
                                      {70, 0x80},
                                      {128, 0x01}});
        QTest::newRow("vog12g input") << live << 0;
        QTest::newRow("vog12g output") << live << 1;
        QTest::newRow("vog12g hdr") << live << 2;
        QTest::newRow("vog12g audio") << live << 3;
    }

private slots:
    // The first refresh takes the converter's gamut and clears the load-custom flag once, on
    // the link; an FPGA not up refuses the write, which is not asked again.
    // HDR on (code 2, bits 7-6) and BT.2020 CL (10, bits 3-0) share address 16.
    void chartCoversNoCaption() { Line::CheckChartCoversNoCaption(mPanel); }
    void offsetEditWhileWriting() { Line::CheckOffsetEditWhileWriting(mPanel); }
    void hdrBoxesQueueWhileWriting() {
        Line::CheckHdrBoxesQueueWhileWriting(mPanel, Block({{16, 0x8A}}));
    }
    void firstRefreshTakesTheGamut_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("FPGA up") << false;
        QTest::newRow("FPGA not up") << true;
    }
    void firstRefreshTakesTheGamut() {
        QFETCH(bool, refused);
        Line::CheckFirstRefreshTakesTheGamut<CVog12G>(mPanel, refused);
    }

    // The first refresh after a connection lifts the FPGA check, and the status read after it
    // probes: the FPGA is alive before the user's first edit, which is written, and the status
    // is read.
    void releaseProbesAtOnce() { CheckReleaseProbesAtOnce(mPanel, mGate); }

    // An update that does not start leaves the FPGA check as it was: writes still pass only
    // while the FPGA is up, and the status is still read. The shipped release names no image,
    // so the update is refused before its question.
    void updateNotStartedKeepsTheCheck() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const auto model = [&w] { return dynamic_cast<const CVog12G*>(w.ConfigBlock()); };
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.AnswerQuestion(false);
        Form(w).mUpdatePushButton->click();
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), 0);
        QVERIFY(!w.EngineBusy());
        QVERIFY(model()->getFpgaAlive());
        QVERIFY(!model()->getSuspendFpgaCheck());
        QVERIFY(!model()->GetFreshlyUpdated());
    }

    // The offset: spin box in frames rounded to sixteenths (halves up), limited to -13..112,
    // the slider at 0 for a negative offset; each edit goes to the FPGA's registers at once, the
    // block only with the configuration timer.
    void offsetEdits_data() {
        QTest::addColumn<bool>("slider");
        QTest::addColumn<double>("edit");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("sliderShows");
        QTest::newRow("7.5 frames") << false << 7.5 << 112 << 112;
        QTest::newRow("-1 frame") << false << -1.0 << -13 << 0;
        QTest::newRow("0.03 frames") << false << 0.03 << 0 << 0;
        QTest::newRow("-0.03 frames") << false << -0.03 << 0 << 0;
        QTest::newRow("0.04 frames") << false << 0.04 << 1 << 1;
        QTest::newRow("-0.04 frames") << false << -0.04 << -1 << 0;
        QTest::newRow("slider 112") << true << 112.0 << 112 << 112;
    }
    void offsetEdits() {
        QFETCH(bool, slider);
        QFETCH(double, edit);
        QFETCH(int, stored);
        QFETCH(int, sliderShows);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        if (slider) {
            Form(w).mOutputAudioDelaySlider->setValue(int(edit));
        } else {
            Form(w).mOutputAudioDelaySpinBox->setValue(edit);
        }
        // The store and its direct write run on the link; the timer keeps the block's write.
        QVERIFY(w.Link()->WaitLinkIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), sliderShows);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), stored / 16.0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        const int direct = DirectWrites(rig.sim);
        QCOMPARE(direct, stored == 0 && !slider ? direct : 1);
        QCOMPARE(int(qint8(rig.sim.registers(kInterfaceSPIControl, 0, 11, 1).at(0))), stored);
        QVERIFY(ConfigTimer(w)->isActive());
        QCOMPARE(ConfigTimer(w)->interval(), 2000);
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), stored);
    }

    // Apply with "Custom": the block with the allow-custom flag, the new values at once by the
    // direct path, the fields read-only; 2000 ms later the block again, read back, the fields
    // writable. HDR stays as it was.
    void applySequence() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{16, 0x80}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const auto fields = Fields(w);
        QCOMPARE(Form(w).mGamutSelectComboBox->currentIndex(), 3);
        fields[kHdrX0]->setText("1.5");
        fields[kHdrY0]->setText("");
        fields[kHdrWhiteX]->setText("0.31270");
        fields[kHdrMaxLum]->setText("70000");
        fields[kHdrMinLum]->setText("0.0001");
        rig.sim.clearRecord();
        Form(w).mApplyGamutButton->click();
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(DirectWrites(rig.sim), 1);
        QVERIFY(!HdrTimer(w)->isActive());
        QVERIFY(AllReadOnly(Fields(w), true));
        const QByteArray direct = rig.sim.registers(kInterfaceSPIControl, 0, 3, 42);
        QCOMPARE(At(direct, 16, 16), Bytes("80"));
        QCOMPARE(At(direct, 19, 22), Bytes("50c3 0000"));
        QCOMPARE(At(direct, 31, 32), Bytes("133d")); // 15635
        QCOMPARE(At(direct, 35, 38), Bytes("ffff 0100"));
        const auto model = [&w] { return dynamic_cast<const CVog12G*>(w.ConfigBlock()); };
        QCOMPARE(model()->getPrimary("x0"), QString("1.000000"));

        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 19, 38), At(direct, 19, 38));
        QVERIFY(AllReadOnly(Fields(w), false));
        QCOMPARE(fields[kHdrX0]->text(), QString("1.00000"));
        QCOMPARE(fields[kHdrMinLum]->text(), QString("0.0001"));
        QCOMPARE(Form(w).mHdrEnableComboBox->currentIndex(), 1);
    }

    // The minimum luminance: 9 is applied as 65535 and shown in the general format.
    void minimumLuminance() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        Fields(w)[kHdrMinLum]->setText("9");
        Form(w).mApplyGamutButton->click();
        Settle(w);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 37, 38), Bytes("ffff"));
        QCOMPARE(Fields(w)[kHdrMinLum]->text(), QString("6.5535"));
    }

    // An EOTF change goes out with HDR off at once, HDR on 250 ms later; the configuration
    // timer then writes and refreshes, and the box shows "On" even if HDR was off before.
    void eotfTurnsHdrOn() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        ChooseNow(Form(w).mEotfSelectComboBox, 3);
        QVERIFY(HdrTimer(w)->isActive());
        QCOMPARE(HdrTimer(w)->interval(), 250);
        QVERIFY(ConfigTimer(w)->isActive());
        // Both waits are the test's from here: a slow machine's link would otherwise let the
        // 250 ms one run out before the choice's own write is looked at. Fired below.
        HdrTimer(w)->stop();
        ConfigTimer(w)->stop();
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 16, 17), Bytes("4003"));
        FirePanelTimer(HdrTimer(w));
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 16, 17), Bytes("8003"));
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 3);
        QCOMPARE(Form(w).mHdrEnableComboBox->currentIndex(), 1);
        QCOMPARE(Form(w).mEotfSelectComboBox->currentIndex(), 3);
    }

    // The gamut box offers BT.709 before "Custom".
    void bt709Preset() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        Choose(Form(w).mGamutSelectComboBox, 2);
        Form(w).mApplyGamutButton->click();
        Settle(w);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 19, 34),
                 Bytes("983a 3075 4c1d b80b 007d 7440 133d 4240"));
    }

    // Opening a preset: "Custom" with the preset's texts, the values in effect at once by the
    // direct path and with the configuration timer's write.
    void presetOpen() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString path = mFiles.filePath("hdr preset");
        WriteHdrPreset(path, "VOG-12G", false);
        Choose(Form(w).mGamutSelectComboBox, 1);
        QVERIFY(w.Presets().OpenPreset(path));
        QTRY_COMPARE(Form(w).mGamutSelectComboBox->currentIndex(), 3);
        QCOMPARE(Fields(w)[kHdrWhiteX]->text(), QString("0.30000"));
        QCOMPARE(Fields(w)[kHdrMaxCll]->text(), QString("500"));
        Settle(w);
        VerifyHdrPresetValues(rig.sim.configBlock(0, 0));
    }

    // The widget window against the simulated converter: a write sends the widget number, the
    // register and the data, then the control byte with bit 0 set; a read request the number,
    // the register and the control byte with bit 0 clear, and its result is fetched 100 ms
    // after the last Read.
    void widgetWindow() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Vog12GUi& ui = Form(w);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0xF8, Bytes("80"));
        QVERIFY(ui.mReadWidDataLabel->text().isEmpty());
        CheckWidgetWindow(rig, ui, PanelOf(w).ReadWidgetTimer(),
                          {"1A", "5", "ABC", "FA=1A FB=00 F9=05 FC=BC FD=0A FE=00 FF=00 F8=81",
                           "000aff01", "01ff0a00"});
        QCOMPARE(RegisterPokes(rig.sim), QString("FA=1A FB=00 F9=05 F8=80"));
        QCOMPARE(ui.mReadWidDataLabel_2->text(), QString::number(0x01ff0a00));
    }

    // A failed read of the control register ends the exchange: no register is written, and
    // the status line says so.
    void widgetControlReadFails() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        CheckWidgetControlReadFails(rig, Form(*rig.window).mWriteWidDataButton);
    }

    // While a firmware chain owns the link the widget buttons are refused.
    void widgetRefusedWhileBusy() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        QThread idle;
        w.Firmware().HoldChain({&idle});
        rig.sim.clearRecord();
        Form(w).mWriteWidDataButton->click();
        Form(w).mReadWidDataButton->click();
        QVERIFY(rig.sim.requests().isEmpty());
        QVERIFY(!PanelOf(w).ReadWidgetTimer()->isActive());
        QCOMPARE(rig.Status(),
                 QString("The FPGA widget registers cannot be reached while a transfer runs"));
        w.Firmware().HoldChain({});
    }

    // The timers are the host's panel timers: a disconnection stops them, and a time-out that
    // comes anyway writes nothing.
    void timersStopWithThePanel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        Form(w).mReadWidDataButton->click();
        ::Settle(&w);
        // The edits start their waits, and the module goes before the window is back in its
        // loop: a slow machine's loop could otherwise let the 250 ms HDR wait run out first.
        Form(w).mOutputAudioDelaySlider->setValue(20);
        ChooseNow(Form(w).mEotfSelectComboBox, 1);
        QVERIFY(ConfigTimer(w)->isActive() && HdrTimer(w)->isActive());
        w.Disconnect();
        QVERIFY(!ConfigTimer(w)->isActive());
        QVERIFY(!HdrTimer(w)->isActive());
        QVERIFY(!PanelOf(w).ReadWidgetTimer()->isActive());
        // What the choice queued before the module went has ended; the timers send nothing.
        ::Settle(&w);
        rig.sim.clearRecord();
        FirePanelTimer(HdrTimer(w));
        Settle(w);
        FirePanelTimer(PanelOf(w).ReadWidgetTimer());
        ::Settle(&w);
        QVERIFY(rig.sim.requests().isEmpty());
    }

    // Outside developer mode the Debug and Debug 2 tabs are gone and the line rate is hidden;
    // in developer mode the read-outs follow the status, the Update button builds the EDID
    // report and the DDR line shows the calibration.
    void debugTabs() {
        {
            Rig rig(mPanel);
            QVERIFY(rig.Start());
            QCOMPARE(Form(*rig.window).mGroupBox->count(), 6);
            QVERIFY(Form(*rig.window).mVog12GImageHDMILineRateLabel->isHidden());
        }
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Vog12GUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), 8);
        QCOMPARE(ui.mGroupBox->tabText(7), QString("Debug 2"));
        rig.SetRegisters(Regs({{1, 2},
                               {2, 3},
                               {3, 9},
                               {35, 0x40},
                               {39, 0x80},
                               {65, 0x40},
                               {69, 0x2D},
                               {73, 0x43},
                               {74, 0x04}}));
        ui.mGroupBox->setCurrentIndex(6);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("2.3"));
        QCOMPARE(ui.mDeciderVersionData->text(), QString("9"));
        QCOMPARE(ui.mDieTempVal->text(), QString("45 C"));
        QCOMPARE(ui.mDeciderDdrLabel_2->text(), QString("Pass"));
        QVERIFY(ui.mVog12GDebugTextEdit->toPlainText().isEmpty());
        ui.mVog12GDebugUpdatePushButton->click();
        const QString text = ui.mVog12GDebugTextEdit->toPlainText();
        QVERIFY2(text.contains("      HDMI: yes\n     YC422: no "), qPrintable(text));
        QVERIFY2(text.contains("Registers 0x4a/0x49: 0x0443\n   Mfgr Code: ABC"), qPrintable(text));
        QVERIFY2(!text.contains("Payload"), qPrintable(text));
    }

    // The dumps: the HTML page and the text page of the command log in the work folder, byte
    // for byte; a second dump replaces the file; without the work folder nothing is written
    // and the status line names the file.
    void dumps() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Vog12GUi& ui = Form(w);
        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        w.PostAppStatusMessage(QString());
        ui.mVog12GDebugDumpHtml->click();
        QVERIFY(!QFile::exists(folder + "/Vog12Gdebug.html"));
        QVERIFY(rig.Dialogs().LastWarningNames("/Vog12Gdebug.html"));

        QVERIFY(QDir().mkpath(folder));
        ui.mVog12GDebugDumpHtml->click();
        ui.mVog12GDebugDumpTxt->click();
        QFile html(folder + "/Vog12Gdebug.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(html.readAll(),
                 QByteArray("<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=UTF-8\"><title>QYR Mirova "
                            "Debug</title><style> body{ background-color: black; } span "
                            "{float: left;} .cmd{ color: white;} .response{ color: #67b1d4;} "
                            ".ts{width:160px;} .cmdCode{width:80px;} .cmdStr{width:300px;} "
                            ".resCode{width:30px;} .resStr{width:150px;} "
                            "</style></head><body><div></div></body></html>"));
        html.close();
        QFile txt(folder + "/Vog12Gdebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), QByteArray("\t\tQYR Mirova Debug\n"));
        txt.close();

        EngineOf(w).SetCollectLog(true);
        Refresh(w);
        EngineOf(w).SetCollectLog(false);
        const QString log = w.Link()->GetDebugStringTxt();
        QVERIFY(!log.isEmpty());
        ui.mVog12GDebugDumpTxt->click();
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), "\t\tQYR Mirova Debug\n" + log.toUtf8());
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVog12GPanel>(argc, argv);
}

#include "test_vog12g_panel.moc"
