// The VOG-4K-P panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the link-mode, audio-source and HDMI 1.4/2.0 controls, the
// audio offset, the HDR tab's writes (timers fired as the event loop would fire them), the
// FPGA poll after an update, the failed status read, and the Debug tab with its register dump.
#include "audio_offset_pair.h"
#include "hdr_tab.h"
#include "panel_test.h"
#include "ui_Vog4kPlusUi.h"
#include "vog4k_plus.h"
#include "vog4k_plus_panel.h"
#include "vog4k_quad_panel_test.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <initializer_list>
#include <utility>

using namespace panel_rig;

namespace {

using Line = Vog4kLineRig<Vog4kPlusPanel, kModuleVog4kPlus, CVog4kPlus::kBlockLength>;

// The factory settings' block: EOTF PQ, the DCI-P3 D65 gamut, the factory luminance values.
const char* const kFactoryHex = "00000000000000000000000000000200C233C4864C1DB80BD08480"
                                "3E133D4240E8030500E80390010000";

const PanelUnderTest kVog4kPlus = QuadPanelUnderTest(
    kModuleVog4kPlus, "VOG-4K-P", CVog4kPlus::kBlockLength, kFactoryHex, Line::Settle);

} // namespace

class TestVog4kPlusPanel : public Vog4kQuadPanelTest, private Line {
    Q_OBJECT
public:
    TestVog4kPlusPanel()
        : Vog4kQuadPanelTest(kVog4kPlus) {}

protected:
    QTimer* ConfigTimer(MainWindow& w) const override { return Line::ConfigTimer(w); }
    QTimer* HdrTimer(MainWindow& w) const override { return Line::HdrTimer(w); }
    // Apply writes at once and leaves HDR as it is.
    bool ApplyPulsesHdr() const override { return false; }
    void UnknownRows() override {
        for (const char* label : {"mImageSdiIn1EnabledLabel", "mImageSdiIn4FormatLabel",
                                  "mImageConnectLabel", "mOutputUHDFrameSpecStatusLabel"}) {
            QTest::newRow(label) << label << false;
        }
    }
    void ConnectRows() override {
        QTest::newRow("link mode 4") << Block({{4, 0x40}}) << "mInput3gbModeComboBox" << 3;
        QTest::newRow("link mode 5") << Block({{4, 0x50}}) << "mInput3gbModeComboBox" << 4;
        QTest::newRow("follow video, SDI 3")
            << Block({{10, 0x22}}) << "mInputAudioSourceComboBox" << 0;
        QTest::newRow("SDI 3") << Block({{10, 0x20}}) << "mInputAudioSourceComboBox" << 3;
        QTest::newRow("Ch 9-16") << Block({{10, 0x01}}) << "mInputAudioChannelComboBox" << 1;
        QTest::newRow("420 YCbCr") << Block({{7, 0x02}}) << "mOutputColorSpaceComboBox" << 4;
        // The HDMI 1.4/2.0 box follows the model.
        QTest::newRow("HDMI 2.0") << Block({{7, 0x40}}) << "mOutputUHDFrameSpecComboBox" << 2;
        QTest::newRow("HDR on") << Block({{7, 0x80}}) << "mHdrEnableComboBox" << 1;
        QTest::newRow("BT.2020 CL") << Block({{16, 0x0A}}) << "mWcgSelectComboBox" << 5;
    }
    void ControlRows() override {
        QTest::newRow("B-DS Link 1 is mode 4")
            << "mInput3gbModeComboBox" << 3 << Block({{4, 0x40}});
        QTest::newRow("B-DS Link 2 is mode 5")
            << "mInput3gbModeComboBox" << 4 << Block({{4, 0x50}});
        QTest::newRow("input 12 Bit") << "mInputBitDepthComboBox" << 3 << Block({{3, 0x60}});
        QTest::newRow("420 YCbCr") << "mOutputColorSpaceComboBox" << 4 << Block({{7, 0x02}});
        QTest::newRow("output 12 Bit") << "mOutputBitDepthComboBox" << 3 << Block({{6, 0x30}});
        QTest::newRow("HDMI 2.0") << "mOutputUHDFrameSpecComboBox" << 2 << Block({{7, 0x40}});
        QTest::newRow("2K crop on") << "mOutput2kCenterCutComboBox" << 2 << Block({{7, 0x08}});
        QTest::newRow("Ch 9-16") << "mInputAudioChannelComboBox" << 1 << Block({{10, 0x01}});
        QTest::newRow("8 channels") << "mOutputAudioChannelsComboBox" << 2 << Block({{10, 0x80}});
        QTest::newRow("HDR on") << "mHdrEnableComboBox" << 1 << Block({{7, 0x80}});
        QTest::newRow("BT.2020 CL") << "mWcgSelectComboBox" << 5 << Block({{16, 0x0A}});
    }
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("no link locked") << Regs({}) << zero << "mImageSdiIn3EnabledLabel"
                                        << "(Input Required)" << kDarkRed;
        QTest::newRow("HDMI 2.0 note")
            << Regs({{67, 0x60}, {70, 0x80}}) << zero << "mOutputUHDFrameSpecStatusLabel"
            << "HDMI 2.0\n18 Gbps Max" << kBlue;
        QTest::newRow("frame rate dropped")
            << Regs({{48, 0x01}, {49, 0x0C}, {66, 0x08}, {67, 0x60}}) << zero
            << "mOutputWhatDroppedLabel"
            << "Frame Rate" << kDarkRed;
        QTest::newRow("audio over the picture")
            << Regs({{67, 0x60}, {69, 0x80}, {79, 0x11}}) << zero << "mImageHdmiOutAudioChLabel"
            << "Audio SDI2 Ch9-16" << kBlack;
        QTest::newRow("crop") << Regs({{67, 0x10}}) << zero << "mImageHdmi2kCropLabel"
                              << "Crop:On"
                              << "";
        QTest::newRow("lamp 4 amber") << Regs({{78, 0xC0}}) << zero << "mImageLed4IconLabel"
                                      << ":/media/images/ledamberright.png"
                                      << "";
        // The range is not detected.
        QTest::newRow("input range")
            << Regs({}) << Block({{3, 0x80}}) << "mInputRGBRangeStatusLabel"
            << "---" << kBlack;
    }
    void ScreenshotRows() override {
        const QByteArray live = QuadScreenshotRegisters(9, {{70, 0x85}});
        QTest::newRow("vog4k_plus input") << live << 0;
        QTest::newRow("vog4k_plus output") << live << 1;
        QTest::newRow("vog4k_plus hdr") << live << 2;
        QTest::newRow("vog4k_plus audio") << live << 3;
    }

private slots:
    // The first refresh takes the converter's gamut and clears the load-custom flag once, on
    // the link.
    void chartCoversNoCaption() { Line::CheckChartCoversNoCaption(mPanel); }
    void hdrBoxesQueueWhileWriting() {
        Line::CheckHdrBoxesQueueWhileWriting(mPanel, Block({{7, 0x80}, {16, 0x0A}}));
    }
    void firstRefreshTakesTheGamut() {
        Line::CheckFirstRefreshTakesTheGamut<CVog4kPlus>(mPanel, false);
    }

    // "Follow Video" and "SDI 3": audio-follows-video, then the SDI input, two block writes.
    void audioSource_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("block");
        QTest::newRow("Follow Video") << 0 << Block({{10, 0x02}});
        QTest::newRow("SDI 3") << 3 << Block({{10, 0x20}});
    }
    void audioSource() {
        QFETCH(int, item);
        QFETCH(QString, block);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{10, 0x10}})));
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>("mInputAudioSourceComboBox"), item);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
    }

    // An EOTF change is stored only and goes out with the configuration timer, HDR as it was;
    // "On" writes at once.
    void eotfAndHdr() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.clearRecord();
        Choose(Form(w).mEotfSelectComboBox, 3);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QVERIFY(ConfigTimer(w)->isActive());
        QVERIFY(!PanelOf(w).Hdr()->HdrTimer()->isActive());
        Settle(w);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{17, 0x03}})));
        rig.sim.clearRecord();
        Choose(Form(w).mHdrEnableComboBox, 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(int(quint8(rig.sim.configBlock(0, 0).at(7 - 3))), 0x80);
    }

    // Apply BT.709: the block once with the custom-gamut flag stored, again with the values
    // when the configuration timer runs out; HDR left as it is.
    void applyBt709() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{7, 0x80}})));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(Form(w).mGamutSelectComboBox->itemText(2), QString("BT.709"));
        Choose(Form(w).mGamutSelectComboBox, 2);
        rig.sim.clearRecord();
        Form(w).mApplyGamutButton->click();
        QVERIFY(AllReadOnly(Fields(w), true));
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(AllReadOnly(Fields(w), true));
        Settle(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        const QByteArray block = rig.sim.configBlock(0, 0);
        QCOMPARE(int(quint8(block.at(7 - 3))), 0x80);
        // 15000 30000 7500 3000 32000 16500 15635 16450
        QCOMPARE(At(block, 19, 34), Bytes("983a 3075 4c1d b80b 007d 7440 133d 4240"));
        QVERIFY(AllReadOnly(Fields(w), false));
    }

    // The minimum luminance in four decimals, the field's six characters.
    void minLuminanceText_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0.0000";
        QTest::newRow("5") << 5 << "0.0005";
    }
    void minLuminanceText() {
        QFETCH(int, stored);
        QFETCH(QString, text);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{37, stored}})));
        QVERIFY(rig.Start());
        QCOMPARE(Fields(*rig.window)[kHdrMinLum]->text(), text);
    }

    // After an update, the poll of an FPGA that keeps answering 255 ends after its limit and
    // says so; one that answers a version ends the poll at once. The limit counts the polls
    // since the update: a search that holds the link for some polls (each then a poll with no
    // version, the next following it), the refresh after it and a refresh between two polls
    // start no count anew.
    void fpgaPollAfterUpdate_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("searches"); // each holding the link for three polls
        QTest::addColumn<int>("polls");
        QTest::newRow("stays 255") << 255 << 0 << int(Vog4kPlusPanel::kFpgaPollLimit);
        QTest::newRow("stays 255, two searches and refreshes between the polls")
            << 255 << 2 << int(Vog4kPlusPanel::kFpgaPollLimit);
        QTest::newRow("answers 1.9") << 1 << 0 << 1;
    }
    void fpgaPollAfterUpdate() {
        QFETCH(int, major);
        QFETCH(int, searches);
        QFETCH(int, polls);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        Vog4kPlusPanel& panel = PanelOf(w);
        rig.sim.setFpgaVersion(0, SimVersion{quint8(major), quint8(major == 255 ? 0 : 8)});
        panel.UpdateChainStarted();
        Refresh(w);
        QTimer* poll = panel.FpgaPollTimer();
        int fired = 0;
        const auto fire = [&] {
            FirePanelTimer(poll);
            Settle(w); // the poll's reads on the link, then its end
            ++fired;
        };
        for (int search = 0; search < searches; ++search) {
            fire();
            // A refresh shown while the next poll is on the link.
            w.UpdateUi();
            fire();
            LinkHold hold(w);
            w.Refresh();
            QVERIFY(w.Connection().IsDiscovering());
            for (int held = 0; held < 3; ++held) {
                QVERIFY(poll->isActive());
                FirePanelTimer(poll);
                ++fired;
            }
            QVERIFY(poll->isActive());
            hold.Release();
            QVERIFY(WaitForSearch(w));
            Settle(w);
            QVERIFY(w.Link()->IsConnected());
        }
        while (poll->isActive() && fired < 100) {
            fire();
        }
        QCOMPARE(fired, polls);
        QVERIFY(!panel.FreshlyUpdated());
        if (major == 255) {
            QCOMPARE(rig.Status(),
                     QString("The FPGA reported no version after the firmware update"));
        }
        // A refresh starts no new poll.
        Refresh(w);
        QVERIFY(!poll->isActive());
    }

    // In developer mode: the payload-ID report, the line rate, the register dump in the
    // current folder; a dump that cannot be written says so.
    void debugTab() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_Vog4kPlusUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), 7);
        rig.SetRegisters(
            Regs({{1, 1}, {2, 9}, {18, 0xC2}, {19, 0x14}, {31, 0x0a}, {70, 0x01}, {255, 0xff}}));
        ui.mGroupBox->setCurrentIndex(6);
        ShowStatus(w);
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.9"));
        QCOMPARE(ui.mVog4kPlusImageHDMILineRateLabel->text(), QString("5G940000"));
        ui.mVog4kPlusDebugUpdatePushButton->click();
        const QString text = ui.mVog4kPlusDebugTextEdit->toPlainText();
        QVERIFY2(text.contains("SDI Input 1 Payload ID:\n   1080p59.94 YCbCr 4:2:2 10-bit\n"
                               "   Transport: Single-Link, Progressive"),
                 qPrintable(text));
        QVERIFY2(text.contains("SDI Input 4 Payload ID:\n   No Payload ID detected."),
                 qPrintable(text));

        QTemporaryDir dir;
        const QString home = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ui.mVog4kPlusDebugRegisterDump->click();
        ui.mVog4kPlusDebugRegisterDump->click();
        QFile file("Vog-4K-Plus_Register_Dump.csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 259); // 258 lines, each ending in a line feed
        QVERIFY(lines[0].size() > 10);
        QCOMPARE(lines[1], QByteArray());
        QCOMPARE(lines[2], QByteArray("Register:,0,0"));
        QCOMPARE(lines[2 + 0x1f], QByteArray("Register:,1f,a"));
        QCOMPARE(lines[257], QByteArray("Register:,ff,ff"));
        file.close();
        // A folder of that name: the file cannot be written, which a box says.
        QVERIFY(QFile::remove("Vog-4K-Plus_Register_Dump.csv"));
        QVERIFY(QDir().mkdir("Vog-4K-Plus_Register_Dump.csv"));
        rig.Dialogs().requests.clear();
        ui.mVog4kPlusDebugRegisterDump->click();
        QDir::setCurrent(home);
        QCOMPARE(
            rig.Dialogs().Texts(),
            QStringList{"Cannot open file Vog-4K-Plus_Register_Dump.csv:\nNot a regular file."});
        QCOMPARE(rig.Dialogs().requests[0].kind, DialogRequest::kWarning);
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVog4kPlusPanel>(argc, argv);
}

#include "test_vog4k_plus_panel.moc"
