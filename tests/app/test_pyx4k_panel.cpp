// The PYX-4K panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, then what it does: the EDID menu's codes, the received HDR
// metadata on the HDR tab and its plot, the CIE box on the setting road, the enable rule while
// a chain is queued, the Debug tab with its dumps, and the Edit menu.
#include "gamut_plot_widget.h"
#include "panel_test.h"
#include "pyx4k.h"
#include "pyx4k_panel.h"
#include "ui_Pyx4kUi.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTextEdit>

using namespace panel_rig;

namespace {

// The 15-byte block with the given bytes set (byte k is configuration address k + 3).
QString Block(std::initializer_list<std::pair<int, int>> bytes) {
    return BlockHex(15, 0, bytes);
}

// A locked 480p60 input: green lamp.
const QByteArray kLive = Regs({{16, 0x85}, {17, 0x40}});

// A locked 3840x2160p59.94 HDMI input with all four outputs at 1080p59.94 3G level A and HDR
// metadata: x0 0.68, y0 0.32, x1 0.265, y1 0.69, x2 0.15, y2 0.06, white 0.3127 0.329, max
// 1000, min 0.0050, MaxCLL 1000, MaxFALL 400; BT.2020 Non-CL; PQ.
QByteArray HdrRegisters() {
    QByteArray r = Regs({{1, 1},
                         {2, 23},
                         {16, 0xB5},
                         {17, 0x44},
                         {18, 0x12},
                         {19, 0x08},
                         {20, 0xF2},
                         {21, 0x43},
                         {22, 0x15},
                         {81, 0x02},
                         {109, 0x80},
                         {110, 0x1E},
                         {113, 0}});
    const int values[] = {34000, 16000, 13250, 34500, 7500, 3000,
                          15635, 16450, 1000,  50,    1000, 400};
    for (int i = 0; i < 12; ++i) {
        r[83 + 2 * i] = char(values[i] & 0xFF);
        r[84 + 2 * i] = char(values[i] >> 8);
    }
    return r;
}

const PanelUnderTest kPyx4kPanel{
    kModulePyx4k,
    "PYX-4K",
    CPyx4k::kBlockLength,
    Regs({{113, 0}}),
    "mInputRGBRangeComboBox",
    kLive,
    "mImageHdmiInFormatLabel",
    "mOutputColorSpaceComboBox",
    "000000100000000000000000000000",
    "0002000000000000000000000000ff",
    "mInputRGBRangeComboBox",
};

Pyx4kPanel& Pyx4k(MainWindow& w) {
    return dynamic_cast<Pyx4kPanel&>(w.Panels().PanelFor(kModulePyx4k));
}

} // namespace

class TestPyx4kPanel : public PanelTest {
    Q_OBJECT
public:
    TestPyx4kPanel()
        : PanelTest(kPyx4kPanel) {}

protected:
    void ConnectRows() override {
        QTest::newRow("EDID 1080p60") << Block({{10, 0x0C}}) << "mEDIDFormatComboBox" << 6;
        QTest::newRow("EDID code 19: no item")
            << Block({{10, 0x13}}) << "mEDIDFormatComboBox" << -1;
        QTest::newRow("EDID code 21: no item")
            << Block({{10, 0x15}}) << "mEDIDFormatComboBox" << -1;
        QTest::newRow("EDID code 8: no item") << Block({{10, 0x08}}) << "mEDIDFormatComboBox" << -1;
        QTest::newRow("EDID 8 channels") << Block({{10, 0x20}}) << "mEDIDAudioChComboBox" << 1;
        QTest::newRow("FRC integer") << Block({{4, 0x80}}) << "mOutputFRCComboBox" << 2;
        QTest::newRow("crop") << Block({{3, 0x08}}) << "mOutput2kCenterCutComboBox" << 2;
    }
    void ControlRows() override {
        QTest::newRow("EDID 3840x2160p60 writes 18")
            << "mEDIDFormatComboBox" << 10 << Block({{10, 0x12}});
        QTest::newRow("EDID 1280x720p50 writes 4")
            << "mEDIDFormatComboBox" << 1 << Block({{10, 0x04}});
        QTest::newRow("EDID no YCbCr") << "mEDIDColorSpaceComboBox" << 1 << Block({{10, 0x40}});
        QTest::newRow("input full") << "mInputRGBRangeComboBox" << 2 << Block({{1, 0x02}});
        QTest::newRow("444 YCbCr") << "mOutputColorSpaceComboBox" << 3 << Block({{3, 0x30}});
        QTest::newRow("free run") << "mGenlockComboBox" << 1 << Block({{4, 0x10}});
        QTest::newRow("2SI") << "mOutputMappingComboBox" << 1 << Block({{4, 0x20}});
        QTest::newRow("dual 3G") << "mOutputLFRComboBox" << 1 << Block({{4, 0x02}});
        QTest::newRow("pass-through") << "mAudioSRCComboBox" << 1 << Block({{7, 0x02}});
        QTest::newRow("channels 9-16") << "mAudioEmbedToSDIComboBox" << 1 << Block({{7, 0x04}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        const QByteArray hdr = HdrRegisters();
        QTest::newRow("lamp amber for 2160") << hdr << zero << "mImageLedIconLabel"
                                             << ":/media/images/ledamber.png"
                                             << "";
        QTest::newRow("input format") << hdr << zero << "mImageHdmiInFormatLabel"
                                      << "3840x2160p59.94" << kBlue;
        QTest::newRow("no input") << Regs({{113, 0}}) << zero << "mImageHdmiInProtocolLabel"
                                  << "No Input" << kDarkRed;
        QTest::newRow("output 1") << hdr << zero << "mImageSdiOut1FormatLabel"
                                  << "1920x1080p59.94 3G-A" << kBlue;
        QTest::newRow("2SI as chosen") << hdr << Block({{4, 0x20}}) << "mOutputMappingStatusLabel"
                                       << "2SI" << kBlue;
        QTest::newRow("2SI, quadrant chosen") << hdr << zero << "mImageSdiOut2MappingStatusLabel"
                                              << "2SI" << kBlack;
        QTest::newRow("HDR detected") << hdr << zero << "mHdrStatusStatTag"
                                      << "YES" << kBlue;
        QTest::newRow("EOTF") << hdr << zero << "mEotfStatTag"
                              << "ST 2084 - PQ" << kBlue;
        QTest::newRow("colorimetry") << hdr << zero << "mExtColorStatTag"
                                     << "BT.2020 Non-CL" << kBlue;
        QTest::newRow("red x") << hdr << zero << "mDigitalPrimariesX2StatTag"
                               << "0.15000" << kBlue;
        QTest::newRow("green x") << hdr << zero << "mDigitalPrimariesX0StatTag"
                                 << "0.68000" << kBlue;
        QTest::newRow("min luminance") << hdr << zero << "mMinDispMastLumStatTag"
                                       << "0.0050" << kBlue;
        QTest::newRow("MaxFALL") << hdr << zero << "mMaxFallStatTag"
                                 << "400" << kBlue;
        QTest::newRow("audio") << hdr << zero << "mImagePcmAudioStatusLabel"
                               << "Audio: PCM"
                               << "";
        QTest::newRow("no HDR") << Regs({{16, 0xB5}, {113, 0}}) << zero << "mMaxCllStatTag"
                                << "---" << kDarkRed;
    }
    void ScreenshotRows() override {
        QTest::newRow("pyx4k-input") << HdrRegisters() << 0;
        QTest::newRow("pyx4k-hdr") << HdrRegisters() << Pyx4kPanel::kHdrTabIndex;
        QTest::newRow("pyx4k-output") << HdrRegisters() << 2;
    }

private slots:
    // The received gamut on the plot, shown while the HDR tab is current and the box ticked;
    // the box writes the unchanged block once and refreshes.
    void cieDiagram() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx4kUi& ui = *Pyx4k(w).Form();
        GamutPlotWidget* plot = Pyx4k(w).Plot();
        QVERIFY(plot->isHidden() && ui.mGamutPlotWidget->isHidden());
        rig.SetRegisters(HdrRegisters());
        ShowStatus(w);
        QCOMPARE(plot->Primary(0), gamut::XyToPixel(0.68, 0.32, plot->size()));
        QCOMPARE(plot->Primary(2), gamut::XyToPixel(0.15, 0.06, plot->size()));
        QCOMPARE(plot->Whitepoint(), gamut::XyToPixel(0.3127, 0.329, plot->size()));

        ui.mGroupBox->setCurrentIndex(Pyx4kPanel::kHdrTabIndex);
        QVERIFY(plot->isHidden());
        rig.sim.clearRecord();
        ui.mShowGamutGraphCheckbox->click();
        Settle(ui.mShowGamutGraphCheckbox);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), QByteArray(15, '\0'));
        QVERIFY(ui.mShowGamutGraphCheckbox->isChecked());
        QVERIFY(!plot->isHidden() && !ui.mGamutPlotWidget->isHidden());
        QCOMPARE(plot->geometry(), QRect(20, 130, 140, 140));
        ui.mGroupBox->setCurrentIndex(2);
        QVERIFY(plot->isHidden() && ui.mGamutPlotWidget->isHidden());

        // Without metadata the triangle collapses to the origin.
        rig.SetRegisters(Regs({{16, 0xB5}, {113, 0}}));
        ShowStatus(w);
        QCOMPARE(plot->Primary(1), gamut::XyToPixel(0, 0, plot->size()));
    }

    // While a chain owns the link, the CIE box writes nothing, and a status refresh leaves the
    // controls as the update start left them.
    void chainQueued() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx4kUi& ui = *Pyx4k(w).Form();
        QThread idle;
        w.Firmware().HoldChain({&idle});
        Pyx4k(w).SetEnableState(false, false);
        rig.sim.clearRecord();
        ui.mShowGamutGraphCheckbox->click();
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.Status(), QString("Settings cannot be changed while a transfer runs"));
        ShowStatus(w);
        QVERIFY(!ui.mInputRGBRangeComboBox->isEnabled());
        QVERIFY(!ui.mEDIDFormatComboBox->isEnabled());
        QVERIFY(ui.mShowGamutGraphCheckbox->isEnabled());
        w.Firmware().HoldChain({});
        ShowStatus(w);
        QVERIFY(ui.mInputRGBRangeComboBox->isEnabled());
    }

    // Registers 0 to 113 in three reads of 38; the rest of the image stays.
    void registerReads() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        ShowStatus(w);
        QVector<QByteArray> peeks;
        for (const QByteArray& request : rig.sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kPeek) {
                peeks << request;
            }
        }
        QCOMPARE(peeks.size(), 3);
        QCOMPARE(quint8(peeks[1].at(peeks[1].size() - 2)), quint8(38));
        QCOMPARE(quint8(peeks[2].at(peeks[2].size() - 2)), quint8(76));
        QCOMPARE(quint8(peeks[2].back()), quint8(38));
    }

    void developerTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 7;
        QTest::newRow("manufacturing") << 2 << 7;
        QTest::newRow("developer") << 3 << 8;
    }
    void developerTab() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_Pyx4kUi& ui = *Pyx4k(w).Form();
        QCOMPARE(ui.mGroupBox->count(), tabs);
        QCOMPARE(Pyx4k(w).DebugTabIndex(), tabs == 8 ? 7 : -1);
        if (tabs != 8) {
            return;
        }
        rig.SetRegisters(HdrRegisters());
        ui.mGroupBox->setCurrentIndex(7);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.23"));
        ui.mPyx4kDebugUpdatePushButton->click();
        QCOMPARE(ui.mPyx4kDebugTextEdit->toPlainText(), QString("Debug SDI Payload 3"));
        QVERIFY(ui.mPyx4kDebugTextEdit->currentFont().fixedPitch());

        // The dumps: without the work folder a box says the file was not written.
        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        ui.mPyx4kDebugDumpHtml->click();
        QVERIFY(rig.Dialogs().LastWarningNames("/pyx4kdebug.html"));
        QVERIFY(QDir().mkpath(folder));
        ui.mPyx4kDebugDumpHtml->click();
        ui.mPyx4kDebugDumpTxt->click();
        QFile txt(folder + "/pyx4kdebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), QByteArray("\t\tQYR Mirova Debug\n"));
        QFile html(folder + "/pyx4kdebug.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(html.readAll().endsWith("<body><div></div></body></html>"));
    }

    // Cut, Copy and Paste of the Edit menu act on the focused field of this panel.
    void editMenuOnTheFocusedField() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        auto* serial = rig.Find<QLineEdit>("mInfoSnLineEdit");
        rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());
        QApplication::clipboard()->clear();
        serial->setFocus();
        QTRY_VERIFY(serial->hasFocus());
        serial->selectAll();
        w.Menus().mCopyAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("SN000042"));
        w.Menus().mPasteAct->trigger(); // a read-only field takes nothing
        QCOMPARE(name->text(), QString("Desk"));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        name->selectAll();
        w.Menus().mCutAct->trigger();
        QCOMPARE(name->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
        w.Menus().mPasteAct->trigger();
        QCOMPARE(name->text(), QString("Desk"));
    }

    // The chart on the HDR tab hides the picture's captions it lies over, and no other: the
    // version line and the audio read-out above it keep showing.
    void chartCoversNoCaption() {
        Rig rig(mPanel);
        // AC-3 audio: non-PCM data (address 27 bit 7) of type 1 (address 26).
        QByteArray registers = HdrRegisters();
        registers[26] = char(0x01);
        registers[27] = char(0x80);
        rig.SetRegisters(registers);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Pyx4kUi& ui = *Pyx4k(w).Form();
        QCOMPARE(ui.mImagePcmAudioStatusLabel->text(), QString("Audio: AC-3"));
        CheckChartCoversNoCaption(ui.mGroupBox, Pyx4kPanel::kHdrTabIndex,
                                  ui.mShowGamutGraphCheckbox, Pyx4k(w).Plot(),
                                  ui.mImageSerialNumberLabel, {ui.mImagePcmAudioStatusLabel});
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestPyx4kPanel>(argc, argv);
}

#include "test_pyx4k_panel.moc"
