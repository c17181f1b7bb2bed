// The ZUDERA-R panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, then what it does: the 1080p HFR and PtoPsF combos and the
// mute box refreshed from the model, the sample-rate conversion bit sent back as read, the two
// register reads, the Debug tab with the board values and its dumps.
#include "mird_rx_sdi.h"
#include "mird_rx_sdi_panel.h"
#include "panel_test.h"
#include "ui_MirdRxSdiUi.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTextEdit>

using namespace panel_rig;

namespace {

// The 15-byte block with the given bytes set (byte k is configuration address k + 3).
QString Block(std::initializer_list<std::pair<int, int>> bytes) {
    return BlockHex(15, 0, bytes);
}

// A locked 480p60 input: the input lamp lit.
const QByteArray kLive = Regs({{16, 0x85}, {17, 0x40}, {60, 0}});

// A locked 1080p59.94 HDMI input (RGB, 30 bits), all four outputs at 1080p59.94 3G level A, a
// locked 1080p59.94 reference in use, version 1.4, board 2 at 38 degrees.
const QByteArray kRunning = Regs({{1, 1},
                                  {2, 4},
                                  {16, 0xB5},
                                  {17, 0x43},
                                  {18, 0x09},
                                  {19, 0x0A},
                                  {20, 0x0F},
                                  {21, 0x02},
                                  {32, 0x42},
                                  {33, 0x03},
                                  {36, 0x02},
                                  {37, 0xA6},
                                  {60, 0}});

const PanelUnderTest kMirdRxSdiPanel{
    kModuleMirdRxSdi,
    "ZUDERA-R",
    CMirdRxSdi::kBlockLength,
    Regs({{60, 0}}),
    "mInputRGBRangeComboBox",
    kLive,
    "mImageHbInFormatLabel",
    "mOutputColorSpaceComboBox",
    "000000100000000000000000000000",
    "000200000000000000000000000000",
    "mInputRGBRangeComboBox",
    nullptr,
    "mImageLedIconLabel",
    ":/media/images/ledgreendot.png",
    ":/media/images/ledoffdot.png",
};

MirdRxSdiPanel& MirdRxSdi(MainWindow& w) {
    return dynamic_cast<MirdRxSdiPanel&>(w.Panels().PanelFor(kModuleMirdRxSdi));
}

} // namespace

class TestMirdRxSdiPanel : public PanelTest {
    Q_OBJECT
public:
    TestMirdRxSdiPanel()
        : PanelTest(kMirdRxSdiPanel) {}

protected:
    void ConnectRows() override {
        QTest::newRow("1080p HFR 1080i shown") << Block({{4, 0x04}}) << "mOutputFdropComboBox" << 2;
        QTest::newRow("PtoPsF on shown")
            << Block({{3, 0x02}}) << "mOutputEnablePtoPsFComboBox" << 1;
        QTest::newRow("single 6G") << Block({{4, 0x20}}) << "mOutputLFRComboBox" << 2;
        QTest::newRow("down-convert") << Block({{4, 0x08}}) << "mOutputDcvComboBox" << 1;
        QTest::newRow("suppress") << Block({{7, 0x01}}) << "mAudioSuppressComboBox" << 1;
    }
    void ControlRows() override {
        QTest::newRow("input full") << "mInputRGBRangeComboBox" << 2 << Block({{1, 0x02}});
        QTest::newRow("444 YCbCr") << "mOutputColorSpaceComboBox" << 3 << Block({{3, 0x30}});
        QTest::newRow("ext reference") << "mGenlockComboBox" << 1 << Block({{4, 0x80}});
        QTest::newRow("2SI") << "mOutputMappingComboBox" << 1 << Block({{3, 0x01}});
        QTest::newRow("1080p HFR 1080p") << "mOutputFdropComboBox" << 1 << Block({{4, 0x02}});
        QTest::newRow("PtoPsF on") << "mOutputEnablePtoPsFComboBox" << 1 << Block({{3, 0x02}});
        QTest::newRow("dual 3G") << "mOutputLFRComboBox" << 1 << Block({{4, 0x10}});
        QTest::newRow("level B") << "mOutput3GSDIModeComboBox" << 1 << Block({{4, 0x01}});
        QTest::newRow("suppress") << "mAudioSuppressComboBox" << 1 << Block({{7, 0x01}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("input format") << kRunning << zero << "mImageHbInFormatLabel"
                                      << "1920x1080p59.94" << kBlue;
        QTest::newRow("no input") << Regs({{60, 0}}) << zero << "mImageHbInProtocolLabel"
                                  << "Disconnected" << kDarkRed;
        QTest::newRow("output 1") << kRunning << zero << "mImageSdiOut1FormatLabel"
                                  << "1920x1080p59.94 3G-A" << kBlue;
        QTest::newRow("reference") << kRunning << zero << "mMirdRxSdiExtRefLabel"
                                   << "1920x1080p59.94" << kBlue;
        QTest::newRow("genlock in use") << kRunning << zero << "mGenlockLabelStatus"
                                        << "Ext. Reference" << kBlue;
        QTest::newRow("lock lamp") << kRunning << zero << "mImageLockLed"
                                   << ":/media/images/ledgreendot.png"
                                   << "";
        QTest::newRow("link lamp off") << Regs({{60, 0}}) << zero << "mImageLinkLed"
                                       << ":/media/images/ledoffdot.png"
                                       << "";
        QTest::newRow("level B chosen")
            << kRunning << Block({{4, 0x01}}) << "mOutput3GSDIModeStatusLabel"
            << "Level A" << kBlack;
    }
    void ScreenshotRows() override {
        QTest::newRow("zudera-r-output") << kRunning << 1;
        QTest::newRow("zudera-r-input") << kRunning << 0;
    }

private slots:
    // The mute box writes bit 4 of byte 7 and shows the converter's state; the sample-rate
    // conversion bit goes back as the converter held it.
    void muteAndSampleRateConversion() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{7, 0x12}})));
        QVERIFY(rig.Start());
        auto* mute = rig.Find<QCheckBox>("mMuteCh12CheckBox");
        QVERIFY(mute->isChecked());
        rig.sim.clearRecord();
        mute->click();
        Settle(mute);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{7, 0x02}})));
        QVERIFY(!mute->isChecked());
        Choose(rig.Find<QComboBox>("mOutputDaFunctionComboBox"), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{4, 0x40}, {7, 0x02}})));
    }

    // A block changed on the converter shows in the HFR and PtoPsF combos on the next refresh.
    void hfrAndPsFFollowTheModel() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        auto* hfr = rig.Find<QComboBox>("mOutputFdropComboBox");
        auto* psf = rig.Find<QComboBox>("mOutputEnablePtoPsFComboBox");
        Choose(hfr, 2);
        Choose(psf, 1);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{4, 0x02}})));
        Refresh(*rig.window);
        QCOMPARE(hfr->currentIndex(), 1);
        QCOMPARE(psf->currentIndex(), 0);
    }

    // Registers 0 to 29, then 30 to 60.
    void registerReads() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        ShowStatus(*rig.window);
        QVector<QByteArray> peeks;
        for (const QByteArray& request : rig.sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kPeek) {
                peeks << request;
            }
        }
        QCOMPARE(peeks.size(), 2);
        QCOMPARE(quint8(peeks[0].back()), quint8(30));
        QCOMPARE(quint8(peeks[1].at(peeks[1].size() - 2)), quint8(30));
        QCOMPARE(quint8(peeks[1].back()), quint8(31));
    }

    // A transport code that names no transport keeps the outputs' transport of the refresh
    // before.
    void transportKeptAcrossRefreshes() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.SetRegisters(kRunning);
        ShowStatus(*rig.window);
        const Ui_MirdRxSdiUi& ui = *MirdRxSdi(*rig.window).Form();
        QCOMPARE(ui.mImageSdiOut1FormatLabel->text(), QString("1920x1080p59.94 3G-A"));
        QByteArray unnamed = kRunning;
        unnamed[19] = char(0x1F);
        rig.SetRegisters(unnamed);
        ShowStatus(*rig.window);
        QCOMPARE(ui.mImageSdiOut1FormatLabel->text(), QString("1920x1080p59.94 3G-A"));
    }

    void developerTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 5;
        QTest::newRow("manufacturing") << 2 << 5;
        QTest::newRow("developer") << 3 << 6;
    }
    void developerTab() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_MirdRxSdiUi& ui = *MirdRxSdi(w).Form();
        QCOMPARE(ui.mGroupBox->count(), tabs);
        QCOMPARE(MirdRxSdi(w).DebugTabIndex(), tabs == 6 ? 5 : -1);
        QCOMPARE(ui.mInfoTypeLineEdit->isReadOnly(), runMode < 2);
        if (tabs != 6) {
            return;
        }
        rig.SetRegisters(kRunning);
        ui.mGroupBox->setCurrentIndex(5);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.4"));
        QCOMPARE(ui.mTempDebugLineEdit->text(), QString("38"));
        QCOMPARE(ui.mBoardVersionDebugLineEdit->text(), QString("2"));
        // The placeholders of the EDID and of outputs 0 to 3, one after another on one line;
        // a second Update starts the text afresh.
        for (int click = 0; click < 2; ++click) {
            ui.mMirdRxSdiDebugUpdatePushButton->click();
            QCOMPARE(ui.mMirdRxSdiDebugTextEdit->toPlainText(),
                     QString("DebugEdidDebug SDI Payload 0Debug SDI Payload 1Debug SDI Payload 2"
                             "Debug SDI Payload 3"));
        }
        QVERIFY(ui.mMirdRxSdiDebugTextEdit->currentFont().fixedPitch());

        // The dumps: without the work folder a box says the file was not written.
        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        ui.mMirdRxSdiDebugDumpTxt->click();
        QVERIFY(rig.Dialogs().LastWarningNames("/mirdrxdebug.txt"));
        QVERIFY(QDir().mkpath(folder));
        ui.mMirdRxSdiDebugDumpHtml->click();
        ui.mMirdRxSdiDebugDumpTxt->click();
        QFile txt(folder + "/mirdrxdebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), QByteArray("\t\tQYR Mirova Debug\n"));
        QFile html(folder + "/mirdrxdebug.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        QVERIFY(page.contains("<title>QYR Mirova Debug</title>"));
        QVERIFY(page.endsWith("<body><div></div></body></html>"));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestMirdRxSdiPanel>(argc, argv);
}

#include "test_mird_rx_sdi_panel.moc"
