// The VOG-3D panel in the window, against the simulated converter with the shipped catalogue.
#include "cmd_engine.h"
#include "panel_test.h"
#include "ui_Vog3dUi.h"
#include "vog3d.h"
#include "vog3d_panel.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

using namespace panel_rig;

namespace {

// An idle VOG-3D allows control (register 11 bit 1).
const PanelUnderTest kVog3d{
    kModuleVog3D,
    "VOG-3D",
    CVog3d::kBlockLength,
    Regs({{11, 0x02}}),
    "mVideoHdmiProtocolComboBox",
    Regs({{6, 0xC7}, {7, 0x11}, {10, 0x80}, {11, 0x03}, {13, 0x68}}),
    "mImageSdiIn1FormatLabel",
    "mVideoHdmiProtocolComboBox",
    "000100",
    "ffffff",
    "mVideoLeftFlipComboBox",
};

// The reference is const, but the widgets are reached through pointers in the form, so tests can
// still operate them.
const Ui_Vog3dUi& Vog3dForm(const MainWindow& w) {
    return PanelForm<Vog3dPanel>(w, kModuleVog3D);
}
// The cast is to a reference, so a panel of another class throws std::bad_cast here instead of
// giving a null pointer that a test would have to check.
Vog3dPanel& Vog3d(const MainWindow& w) {
    return dynamic_cast<Vog3dPanel&>(w.Panels().PanelFor(kModuleVog3D));
}

} // namespace

// The overrides only supply data rows and the factory check to PanelTest, which gets the module's
// description kVog3d through the constructor. The private slots are test functions that Qt Test
// calls by itself, and each builds its own Rig, so no converter state passes from one to the next.
class TestVog3dPanel : public PanelTest {
    Q_OBJECT
public:
    TestVog3dPanel()
        : PanelTest(kVog3d) {}

protected:
    // Each row gives the three settings bytes, a combo box and the index it must show. In "32 00
    // 83" the first byte 0x32 holds mode 2 in bits 0-1 and right flip 3 in bits 4-5; the third
    // byte 0x83 holds HDMI audio 2 in bits 6-7. One block thus serves three rows.
    void ConnectRows() override {
        QTest::newRow("mode") << "32 00 83"
                              << "mVideo3dModeComboBox" << 2;
        QTest::newRow("anaglyph") << "40 00 00"
                                  << "mVideo3dModeComboBox" << 4;
        QTest::newRow("right flip") << "32 00 83"
                                    << "mVideoRightFlipComboBox" << 3;
        QTest::newRow("HDMI audio") << "32 00 83"
                                    << "mAudioHdmiSelectComboBox" << 2;
    }
    // The reverse direction: a widget, the index to choose and the settings bytes expected
    // afterwards. Every expected block has just one field set, so a choice that disturbs a
    // neighbouring field fails. For example, left flip 2 sits in bits 2-3 of the first byte and
    // gives 0x08.
    void ControlRows() override {
        QTest::newRow("input 3D") << "mVideoSdiInSelectComboBox" << 3 << "000003";
        QTest::newRow("left flip vertical") << "mVideoLeftFlipComboBox" << 2 << "080000";
        QTest::newRow("right flip both") << "mVideoRightFlipComboBox" << 3 << "300000";
        QTest::newRow("top bottom") << "mVideo3dModeComboBox" << 2 << "020000";
        // The mode is split over the first byte: its two low bits are in bits 0-1 and its higher
        // bits start at bit 6. Mode 4 leaves the low pair at 0 and gives 0x40, where mode 2 gives
        // 0x02.
        QTest::newRow("anaglyph (high bits)") << "mVideo3dModeComboBox" << 4 << "400000";
        QTest::newRow("DVI") << "mVideoHdmiProtocolComboBox" << 2 << "000200";
        QTest::newRow("YCbCr 10 bit") << "mVideoHdmiColorSpaceComboBox" << 3 << "000c00";
        QTest::newRow("full range") << "mVideoHdmiColorRangeComboBox" << 2 << "002000";
        QTest::newRow("analog Ch 7+8") << "mAudioAnalogSelectComboBox" << 3 << "000030";
        QTest::newRow("HDMI 2 channel") << "mAudioHdmiSelectComboBox" << 1 << "000040";
        // Check boxes take -1 in place of an item index. This bit is inverted: the box is checked
        // while the bit is 0, so clearing it sets 0x80 in the second byte. The swap box in the
        // next row is direct, and ticking it sets 0x40.
        QTest::newRow("synchroniser off") << "mVideoLRSyncCheckBox" << -1 << "008000";
        QTest::newRow("swap inputs") << "mVideoSwapInputsCheckBox" << -1 << "004000";
    }
    // Columns are the status registers, the settings bytes, the label, its expected text or
    // picture path, and its colour, with an empty string where the row names no colour. The order
    // must stay as it is, since Qt Test matches the values to the columns by position.
    void StatusRows() override {
        const QByteArray idle3d = kVog3d.idleRegisters;
        // FPGA 1.5; input 1 locked 720p59.94 flipped horizontally, input 2 no video; output OK,
        // progressive, control allowed; 3D from both inputs, top and bottom, HDMI, RGB 10-bit,
        // full range, 8 channels, green lamp.
        const QByteArray live3d = Regs({{1, 0x01},
                                        {2, 0x05},
                                        {6, 0xC7},
                                        {7, 0x11},
                                        {10, 0x80},
                                        {11, 0x03},
                                        {12, 0x8B},
                                        {13, 0x68}});
        QTest::newRow("input 1 format") << live3d << "000000"
                                        << "mImageSdiIn1FormatLabel"
                                        << "720p59.94" << kBlue;
        QTest::newRow("input 2 no video") << live3d << "000000"
                                          << "mImageSdiIn2FormatLabel"
                                          << "No Video" << kDarkRed;
        QTest::newRow("input 1 icon") << live3d << "000000"
                                      << "mImageSdiIn1IconLabel"
                                      << ":/media/images/LeftFlipHorizontal.png"
                                      << "";
        QTest::newRow("input 2 icon") << live3d << "000000"
                                      << "mImageSdiIn2IconLabel"
                                      << ":/media/images/RightNone.png"
                                      << "";
        QTest::newRow("flip name") << live3d << "000000"
                                   << "mVideoLeftFlipStatusLabel"
                                   << "Horizontal"
                                   << "";
        QTest::newRow("flip on the picture") << live3d << "000000"
                                             << "mImageSdiIn1TransLabel"
                                             << "Flip Horiz"
                                             << "";
        QTest::newRow("mode") << live3d << "000000"
                              << "mVideo3dModeStatusLabel"
                              << "Top Bottom" << kBlue;
        // Same registers as the row before, so the text stays "Top Bottom"; only the mode setting
        // changes from 0 to 2. The colour tells the two apart: blue with the setting at 0, black
        // when the setting picks the mode.
        QTest::newRow("mode forced") << live3d << "020000"
                                     << "mVideo3dModeStatusLabel"
                                     << "Top Bottom" << kBlack;
        QTest::newRow("HDMI caption") << live3d << "000000"
                                      << "mImageHdmiOut3dModeLabel"
                                      << "-TB" << kBlue;
        QTest::newRow("SDI caption") << live3d << "000000"
                                     << "mImageSdiOutSelectLabel"
                                     << "SDI 3D" << kBlue;
        QTest::newRow("select status") << live3d << "000000"
                                       << "mVideoSdiInSelectStatusLabel"
                                       << "3D SDI 1+2" << kBlue;
        QTest::newRow("colour space") << live3d << "000000"
                                      << "mVideoHdmiColorSpaceStatusLabel"
                                      << "RGB 10Bit" << kBlue;
        QTest::newRow("range") << live3d << "000000"
                               << "mVideoHdmiColorRangeStatusLabel"
                               << "FULL" << kBlue;
        QTest::newRow("audio") << live3d << "000000"
                               << "mAudioSelectStatusLabel"
                               << "8 Channel" << kBlue;
        QTest::newRow("audio on the picture") << live3d << "000000"
                                              << "mImageHdmiOutAudioChannelsLabel"
                                              << "8 Ch Audio" << kBlue;
        QTest::newRow("green lamp") << live3d << "000000"
                                    << "mImageLedIconLabel"
                                    << ":/media/images/ledgreen.png"
                                    << "";
        // The registers are those of the other live rows, so the text can only follow from the
        // setting. 0x20 puts 2 in bits 4-5 of the third byte, one below the 3 that selects
        // channels 7+8, so the left output carries channel 5.
        QTest::newRow("analog from the setting") << live3d << "000020"
                                                 << "mImageAudioLeftStatusLabel"
                                                 << "Channel 5"
                                                 << "";
        QTest::newRow("idle lamp") << idle3d << "000000"
                                   << "mImageLedIconLabel"
                                   << ":/media/images/ledoff.png"
                                   << "";
        QTest::newRow("idle output") << idle3d << "000000"
                                     << "mImageHdmiOutFormatLabel"
                                     << "No Video" << kDarkRed;
        // With register 12 at 0 and no mode set, the label must still name a mode, in the blue of
        // an unforced value.
        QTest::newRow("idle mode") << idle3d << "000000"
                                   << "mVideo3dModeStatusLabel"
                                   << "2D" << kBlue;
    }
    // The last column is the tab to show. Register 12 is 0x4B here: bits 6-7 hold 1 for side by
    // side, where the status rows' 0x8B holds 2 for top and bottom.
    void ScreenshotRows() override {
        // Both inputs locked (input 2 flipped vertically), 3D side by side, RGB 10-bit.
        QTest::newRow("vog3d") << Regs({{1, 1},
                                        {2, 5},
                                        {6, 0xC7},
                                        {7, 0x11},
                                        {8, 0xC7},
                                        {9, 0x21},
                                        {10, 0x80},
                                        {11, 0x03},
                                        {12, 0x4B},
                                        {13, 0x68}})
                               << 0;
    }
    // The synchroniser runs by factory setting: its box is checked.
    void CheckFactoryShown(const MainWindow& w) override {
        // Guards the inverted bit: a cleared synchroniser bit must read as checked, while the
        // cleared swap bit reads as unchecked.
        QVERIFY(Vog3dForm(w).mVideoLRSyncCheckBox->isChecked());
        QVERIFY(!Vog3dForm(w).mVideoSwapInputsCheckBox->isChecked());
    }

private slots:
    // The output pictures: two icons laid out for 3D, one for a single input.
    void outputPictures() {
        Rig rig(kVog3d);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Vog3dUi& ui = Vog3dForm(w);
        // These rectangles are the base of the layouts below, so they are checked before any 3D
        // status moves the icons.
        QCOMPARE(Vog3d(w).HdmiOutIconReference(), QRect(519, 94, 56, 30));
        QCOMPARE(Vog3d(w).SdiOutIconReference(), QRect(566, 34, 46, 26));

        // 3D frame packed: HDMI frame packed, SDI side by side.
        const std::initializer_list<std::pair<int, int>> locked = {
            {6, 0xC7}, {7, 0x11}, {8, 0xC7}, {9, 0x11}, {10, 0x80}, {11, 0x03}, {13, 0x68}};
        QByteArray registers = Regs(locked);
        registers[12] = char(0xCB); // 3D from both inputs, frame packed, RGB 10-bit
        // This changes the simulated converter only; the labels are compared after ShowStatus has
        // brought the window up to date. Register 12 is 0xCB: 3 in bits 6-7 for frame packed, 2 in
        // bits 2-3 for RGB 10-bit, 3 in bits 0-1 for both inputs.
        rig.SetRegisters(registers);
        ShowStatus(w);
        // Frame packed keeps the icon size and shifts the two copies around the reference (519,
        // 94): one by -3, -4 and the other by +4, +7, so they overlap like stacked frames.
        QCOMPARE(ui.mImageHdmiOutIconLabel->geometry(), QRect(516, 90, 56, 30));
        QCOMPARE(ui.mImageHdmiOutIcon2Label->geometry(), QRect(523, 101, 56, 30));
        // Side by side halves the reference width of 46 to 23 and adds one pixel: the icons start
        // at 566 and 566 + 23 = 589, each 24 wide, and share one column.
        QCOMPARE(ui.mImageSdiOutIconLabel->geometry(), QRect(566, 34, 24, 26));
        QCOMPARE(ui.mImageSdiOutIcon2Label->geometry(), QRect(589, 34, 24, 26));
        QCOMPARE(ui.mImageHdmiOut3dModeLabel->text(), QString("-FP"));
        QCOMPARE(ui.mImageSdiOut3dModeLabel->text(), QString("-SS"));
        // isHidden() reports the label's own state, whereas isVisible() would also depend on its
        // parents and on the current tab.
        QVERIFY(!ui.mImageHdmiOutIcon2Label->isHidden());
        QVERIFY(!ui.mImageSdiOut3dModeLabel->isHidden());
        const QLabel* protocol = ui.mImageHdmiOutProtocolLabel;
        // The caption follows the protocol text with a gap of 4 pixels. The expected position is
        // computed from the label's own font, because text widths differ between platforms.
        QCOMPARE(ui.mImageHdmiOutSelectLabel->x(),
                 protocol->x() +
                     QFontMetrics(protocol->font()).horizontalAdvance(protocol->text()) + 4);

        // SDI 1 alone: one icon at the reference, no 3D captions.
        registers[12] = 0x09; // SDI 1, RGB 10-bit
        rig.SetRegisters(registers);
        ShowStatus(w);
        // The same window has just shown the 3D layout, so this also proves that the shifted icon
        // returns to its reference and does not keep the offset.
        QCOMPARE(ui.mImageHdmiOutIconLabel->geometry(), QRect(519, 94, 56, 30));
        QVERIFY(ui.mImageHdmiOutIcon2Label->isHidden());
        QVERIFY(ui.mImageSdiOutIcon2Label->isHidden());
        QVERIFY(ui.mImageHdmiOut3dModeLabel->isHidden());
        QCOMPARE(ui.mImageHdmiOutSelectLabel->text(), QString("Left"));
        QCOMPARE(ui.mImageSdiOutSelectLabel->text(), QString("SDI Left"));
        // YCbCr output hides the range on the picture.
        registers[12] = 0x0D; // SDI 1, YCbCr 10-bit
        // 0x0D differs from 0x09 in bit 2 alone, which turns RGB 10-bit into YCbCr 10-bit, so the
        // colour space is what decides here.
        rig.SetRegisters(registers);
        ShowStatus(w);
        QVERIFY(ui.mImageHdmiOutColorRangeLabel->isHidden());
    }

    // The control permission (its DIP switch) disables the controls and shows the offline
    // label, keeping the status visible.
    void controlPermission() {
        Rig rig(kVog3d);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
        QVERIFY(offline->isHidden());
        QVERIFY(Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());

        // With no register set, bit 1 of register 11 is 0 and permission is gone, although the
        // converter still answers.
        rig.SetRegisters(Regs({}));
        ShowStatus(w);
        QVERIFY(!offline->isHidden());
        QVERIFY(!Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());
        QVERIFY(!Vog3dForm(w).mVideoLRSyncCheckBox->isEnabled());
        QVERIFY(!Vog3dForm(w).mVideoHdmiProtocolStatusLabel->isHidden());
        QVERIFY(!Vog3dForm(w).mImageSdiIn1FormatLabel->isHidden());
        // A full refresh keeps the label while the converter still refuses.
        Refresh(w);
        QVERIFY(!offline->isHidden());
        QVERIFY(!Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());

        // The idle registers set the bit again; a status update alone must bring the controls
        // back, without reconnecting.
        rig.SetRegisters(kVog3d.idleRegisters);
        ShowStatus(w);
        QVERIFY(offline->isHidden());
        QVERIFY(Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());
    }

    // Manufacturing mode offers Set and Recall of every field.
    void infoManufacturing() {
        Rig rig(kVog3d);
        // Run mode 2 is manufacturing, as in the rows of debugTab_data.
        QVERIFY(rig.Start(2));
        MainWindow& w = *rig.window;
        auto* sn = rig.Find<QLineEdit>("mInfoSnLineEdit");
        QVERIFY(!sn->isReadOnly());
        QVERIFY(!rig.Find<QPushButton>("mInfoSetSnPushButton")->isHidden());
        sn->setText("B20002");
        rig.Find<QPushButton>("mInfoSetSnPushButton")->click();
        // The click only starts the write, so the simulator's serial is read after the link has
        // settled.
        Settle(&w);
        QCOMPARE(QByteArray(rig.sim.identity().serial.constData()), QByteArray("B20002"));
        sn->setText("x");
        // The record is emptied so that the count below covers the recall alone. Recall restores
        // the text the window holds and sends no request, which is why no Settle is needed before
        // the comparison.
        rig.sim.clearRecord();
        rig.Find<QPushButton>("mInfoRecallSnPushButton")->click();
        QCOMPARE(sn->text(), QString("B20002"));
        QCOMPARE(rig.sim.requests().size(), 0);
        QCOMPARE(w.Info().RecallText(InfoField::kSerial), QString("B20002"));
    }

    // The Debug tab exists in developer mode only; its dumps write the command log.
    void debugTab_data() {
        // The names and types must match the QFETCH calls in debugTab, which Qt Test runs once per
        // row.
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 4;
        QTest::newRow("manufacturing") << 2 << 4;
        QTest::newRow("developer") << 3 << 5;
    }
    void debugTab() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        // A shared tab index on the Debug tab falls back to 0 where the tab is removed.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 4);
        // The rig comes after the stored tab index, since the window has to find the value when it
        // starts.
        Rig rig(kVog3d);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_Vog3dUi& ui = Vog3dForm(w);
        QCOMPARE(ui.mGroupBox->count(), tabs);
        const bool developer = tabs == 5;
        QCOMPARE(Vog3d(w).DebugTabIndex(), developer ? 4 : -1);
        // Index 4 is the last of five tabs; indexOf gives -1 for a page that is no longer in the
        // tab widget.
        QCOMPARE(ui.mGroupBox->indexOf(ui.mVog3dDebugTab), developer ? 4 : -1);
        QCOMPARE(ui.mGroupBox->currentIndex(), developer ? 4 : 0);
        QCOMPARE(w.SharedTabs().CurrentTabIndex(), developer ? 4 : 0);

        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        // Without the work folder the dumps are not written, and a box says so.
        Vog3d(w).Vog3dDebugDumpHtml();
        QVERIFY(!QFile::exists(folder + "/vog3ddebug.html"));
        // Only developer mode warns about the missing folder. In the other modes the dump does
        // nothing at all, and the checks after mkpath confirm that it writes no file even when the
        // folder exists.
        QCOMPARE(rig.Dialogs().LastWarningNames("/vog3ddebug.html"), developer);
        QVERIFY(QDir().mkpath(folder));
        Vog3d(w).Vog3dDebugDumpHtml();
        Vog3d(w).Vog3dDebugDumpTxt();
        if (!developer) {
            QVERIFY(!QFile::exists(folder + "/vog3ddebug.html"));
            QVERIFY(!QFile::exists(folder + "/vog3ddebug.txt"));
            return;
        }
        QFile html(folder + "/vog3ddebug.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(html.readAll(),
                 QByteArray("<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=UTF-8\"><title>QYR Mirova "
                            "Debug</title><style> body{ background-color: black; } span "
                            "{float: left;} .cmd{ color: white;} .response{ color: #67b1d4;} "
                            ".ts{width:160px;} .cmdCode{width:80px;} .cmdStr{width:300px;} "
                            ".resCode{width:30px;} .resStr{width:150px;} "
                            "</style></head><body><div></div></body></html>"));
        QFile txt(folder + "/vog3ddebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), QByteArray("\t\tQYR Mirova Debug\n"));

        // A collected log goes into the page as it is; a second dump replaces the file.
        EngineOf(w).SetCollectLog(true);
        Refresh(w);
        // Collecting stops before the log is read, so the text compared below cannot grow between
        // the read and the dump.
        EngineOf(w).SetCollectLog(false);
        const QString log = w.Link()->GetDebugString();
        // An empty log would match the empty page of the first dump and prove nothing.
        QVERIFY(!log.isEmpty());
        Vog3d(w).Vog3dDebugDumpHtml();
        // Reopening starts the read at the beginning of the newly written page.
        html.close();
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        QVERIFY(page.endsWith("<body><div>" + log.toUtf8() + "</div></body></html>"));
        QCOMPARE(page.count("<!DOCTYPE html>"), 1);

        // The FPGA version while the Debug tab is current.
        rig.SetRegisters(Regs({{1, 1}, {2, 12}, {11, 0x02}}));
        // The Debug tab is already current from the stored index. The second number is shown in
        // plain decimal, so register 2 at 12 gives "1.12".
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.12"));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVog3dPanel>(argc, argv);
}

#include "test_vog3d_panel.moc"
