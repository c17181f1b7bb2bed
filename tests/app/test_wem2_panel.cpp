// The WEM2 panel in the window, against the simulated converter with the shipped catalogue.
#include "ui_Wem2Ui.h"
#include "wem_panel_test.h"

#include <QFile>

using namespace panel_rig;

namespace {

// Each test puts a four-byte settings block and a set of registers into the simulated converter,
// then compares the panel's combo boxes, labels and lamp with them, or the block with what a
// choice writes. The row methods supply data to tests inherited from WemPanelTest; two further
// tests cover a refused block write and a preset without usable keys. Settings come from the block
// and live state from the registers, which is why the two are given separately. kWem2 is filled by
// position, so swapping neighbouring strings would still compile.
const PanelUnderTest kWem2{
    kModuleWem2,
    "WEM2",
    CWem2::kBlockLength,
    WemRegs({}),
    "mVideoColorSpaceComboBox",
    WemRegs({{13, 0x22}, {15, 0x80}, {20, 0x80}}), // 525i59.94 in: green lamp
    "mImageSdiInFormatLabel",
    "mVideoColorSpaceComboBox",
    "00040000",
    "00000090", // WUXGA
    "mVideoStandardComboBox",
};

// 1080i59.94 in; output valid, HDMI, 444 RGB, scale, 1080p 60/59.94, timing index 4.
const QByteArray kLive =
    WemRegs({{13, 0x02}, {15, 0x80}, {20, 0x80}, {24, 0x04}, {45, 0x09}, {46, 0x20}, {47, 0x36}});

} // namespace

// A block is eight hex digits. Counting from zero, digit 6 holds the standard and digit 7 the
// frame rate; digit 5 holds the analog pair in its upper two bits and the HDMI channels in its
// lower two.
class TestWem2Panel : public WemPanelTest {
    Q_OBJECT
public:
    TestWem2Panel()
        : WemPanelTest(kWem2) {}

protected:
    // The last column is the item's position, not the stored code: 9 in digit 6 selects item 2.
    void ConnectRows() override {
        QTest::newRow("standard WUXGA") << "00000090"
                                        << "mVideoStandardComboBox" << 2;
        QTest::newRow("frame rate VESA") << "0000000F"
                                         << "mVideoFrameRateComboBox" << 1;
        QTest::newRow("analog 7+8") << "00000C00"
                                    << "mAudioAnalogChannelComboBox" << 3;
    }
    // A choice writes the item's data, not its position. Item 6 of the standards carries 8 and
    // must give 00000080; its position would give 00000060, which is the code for 480p.
    void ControlRows() override {
        QTest::newRow("1080p (item data 3)") << "mVideoStandardComboBox" << 3 << "00000030";
        QTest::newRow("576p (item data 8)") << "mVideoStandardComboBox" << 6 << "00000080";
        QTest::newRow("VESA (item data 15)") << "mVideoFrameRateComboBox" << 1 << "0000000f";
        QTest::newRow("444 RGB") << "mVideoColorSpaceComboBox" << 2 << "00080000";
        QTest::newRow("deep colour on") << "mVideoDeepColorComboBox" << 2 << "00200000";
        QTest::newRow("full range") << "mVideoColorRangeComboBox" << 2 << "00800000";
        QTest::newRow("DVI") << "mVideoProtocolComboBox" << 2 << "00020000";
        QTest::newRow("scale") << "mVideoScalingComboBox" << 2 << "00002000";
        QTest::newRow("anamorphic") << "mVideoSDFormatComboBox" << 1 << "04000000";
        QTest::newRow("8 channel") << "mAudioHdmiChannelComboBox" << 2 << "00000200";
        // The pair code sits in the upper two bits of digit 5, so 2 becomes 2 * 4 = 8. The HDMI
        // channel code in the row above uses the lower two bits and stays 2.
        QTest::newRow("channel 5+6") << "mAudioAnalogChannelComboBox" << 2 << "00000800";
    }
    // A zero setting makes the label show what the registers report, in blue; a non-zero setting
    // shows its own text in black. Dark red stands for missing input or an output that is not
    // valid.
    void StatusRows() override {
        QTest::newRow("no input") << WemRegs({{20, 0x80}}) << "00000000"
                                  << "mImageSdiInFormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("input") << kLive << "00000000"
                               << "mImageSdiInFormatLabel"
                               << "1080i59.94" << kBlue;
        // Register 47 is split like the last byte of the block: 0x36 gives 3 for 1080p and 6 for
        // 60/59.94.
        QTest::newRow("standard in register 47") << kLive << "00000000"
                                                 << "mVideoStandardStatusLabel"
                                                 << "1080p" << kBlue;
        QTest::newRow("standard set") << kLive << "00000030"
                                      << "mImageDviOutStandardLabel"
                                      << "1080p" << kBlack;
        QTest::newRow("size by timing index") << kLive << "00000000"
                                              << "mImageHdmiGeometryLabel"
                                              << "(1920x1080p)" << kBlue;
        QTest::newRow("colour space in register 45") << kLive << "00000000"
                                                     << "mVideoColorSpaceStatusLabel"
                                                     << "444 RGB" << kBlue;
        // Register 20 is left out, and with it the 0x80 that marks the output valid. The rate is
        // still decoded from register 47, so the colour alone carries the warning.
        QTest::newRow("output not valid")
            << WemRegs({{13, 0x02}, {15, 0x80}, {47, 0x36}}) << "00000000"
            << "mVideoFrameRateStatusLabel"
            << "60/59.94" << kDarkRed;
        // The setting asks for 8 channels, but register 45 reports DVI, and the reported protocol
        // must win over the setting.
        QTest::newRow("DVI: no audio") << WemRegs({{20, 0x80}, {45, 0x02}}) << "00000200"
                                       << "mImageHdmiOutAudioChLabel"
                                       << "No Audio" << kBlue;
        QTest::newRow("red lamp") << kLive << "00000000"
                                  << "mImageLedIconLabel"
                                  << ":/media/images/ledred.png"
                                  << "";
    }
    void ScreenshotRows() override {
        QTest::newRow("wem2") << kLive << 0;
        QTest::newRow("wem2-audio") << kLive << 1;
    }

    void ItemRows() override {
        QTest::newRow("WUXGA") << "00000090"
                               << "mVideoStandardComboBox" << 2 << "WUXGA";
        QTest::newRow("1080p fourth") << "00000030"
                                      << "mVideoStandardComboBox" << 3 << "1080p";
        QTest::newRow("480p last") << "00000060"
                                   << "mVideoStandardComboBox" << 7 << "480p";
        // No item carries these codes, so nothing may be selected (-1) and the text must show the
        // code. block[6] is the standard's digit: 000000A0 expects 0x0A, hence the upper-case
        // letters.
        for (const char* block :
             {"00000050", "00000070", "000000A0", "000000D0", "000000E0", "000000F0"}) {
            QTest::newRow(block) << block << "mVideoStandardComboBox" << -1
                                 << QString("Unknown (0x0%1)").arg(QChar(block[6]));
        }
        QTest::newRow("24/23.98") << "00000001"
                                  << "mVideoFrameRateComboBox" << 2 << "24/23.98";
        QTest::newRow("frame rate 7") << "00000007"
                                      << "mVideoFrameRateComboBox" << -1 << "Unknown (0x07)";
        QTest::newRow("deep colour 3") << "00300000"
                                       << "mVideoDeepColorComboBox" << -1 << "Unknown (0x03)";
    }
    // Handlers are named as text, so the compiler cannot catch a renamed one. The number is again
    // a position: item 5 carries 2 and gives 00000020.
    void HandlerRows() override {
        QTest::newRow("standard") << "Wem2SelectVideoOutStandard" << 5 << "00000020";
        QTest::newRow("frame rate") << "Wem2SelectVideoOutFrameRate" << 7 << "00000006";
        QTest::newRow("analog") << "Wem2SelectAudioOutAnalog" << 1 << "00000400";
    }
    // The first two rows carry the same 525i format in register 13 and differ just in the 0x80 of
    // register 15, so a format without that bit must leave the lamp off.
    void LampRows() override {
        QTest::newRow("no input") << WemRegs({{13, 0x22}, {45, 0x08}}) << "ledoff";
        QTest::newRow("525i") << WemRegs({{13, 0x22}, {15, 0x80}, {45, 0x08}}) << "ledgreen";
        QTest::newRow("1080p59.94") << WemRegs({{13, 0x42}, {15, 0x80}, {45, 0x0C}}) << "ledred";
    }
    // The cast is to a reference, so a panel of another type throws std::bad_cast instead of
    // yielding null.
    SettingControls& Controls(const MainWindow& window) const override {
        return dynamic_cast<Wem2Panel&>(window.Panels().PanelFor(kModuleWem2)).Controls();
    }

private slots:
    // A whole block the converter refuses (a preset, the factory settings) leaves the panel
    // showing what the converter holds, and the next choice writes that with the choice alone.
    // The converter holds analog pair 3-4 (00000400), or that with RGB range SMPTE for the
    // factory reset; the preset holds every key, the converter's values but Standard 1080p and
    // RGB Range SMPTE.
    void refusedBlockWriteShowsTheConverter_data() {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("range");    // the RGB Range item shown throughout
        QTest::addColumn<QString>("next"); // the block Deep Color Off then writes
        QTest::newRow("preset") << true << "00000400" << 0 << "00100400";
        QTest::newRow("factory settings") << false << "00400400" << 1 << "00500400";
    }
    void refusedBlockWriteShowsTheConverter() {
        QFETCH(bool, preset);
        QFETCH(QString, held);
        QFETCH(int, range);
        QFETCH(QString, next);
        Rig rig(kWem2);
        // Set before Start so that the panel's first read finds this block; the two index checks
        // below confirm it did.
        rig.sim.setConfigBlock(0, 0, Bytes(held));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* standard = rig.Find<QComboBox>("mVideoStandardComboBox");
        auto* rgbRange = rig.Find<QComboBox>("mVideoColorRangeComboBox");
        auto* analog = rig.Find<QComboBox>("mAudioAnalogChannelComboBox");
        QCOMPARE(analog->currentIndex(), 1);
        QCOMPARE(rgbRange->currentIndex(), range);

        const QString path = mFiles.filePath("WEM2 refused");
        {
            // The inner scope matters: QSettings writes its pending changes when destroyed, so the
            // file is complete before OpenPreset reads it.
            QSettings file(path, QSettings::IniFormat);
            file.beginGroup("WEM2");
            // As a block these values would be 00400430, against the held 00000400. A panel that
            // kept the preset would therefore show item 3 for the standard and item 1 for the
            // range, not 0 and 0.
            const std::pair<const char*, int> keys[] = {
                {"_outputVideoFormat", 0},       {"_outputVideoDeepColor", 0},
                {"_outputVideoColorRange", 1},   {"_outputFormat", 3},
                {"_outputVideoMode", 0},         {"_outputFrameRate", 0},
                {"_outputScaling", 0},           {"_outputSDFormat", 0},
                {"_outputHDMIAudioChannels", 0}, {"_outputAnalogAudio", 1}};
            for (const auto& [key, value] : keys) {
                file.setValue(key, value);
            }
        }
        // Added after Start, so that connecting is undisturbed.
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x05));
        rig.sim.clearRecord();
        // Both calls must return true even though the write is refused; the failure is reported
        // through the status line.
        if (preset) {
            QVERIFY(w.Presets().OpenPreset(path));
        } else {
            QVERIFY(w.Presets().Revert());
        }
        Settle(&w);
        // One request means the refused block is neither sent again nor followed by a write of the
        // old one.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.Status(), QString("The settings could not be written to the converter"));
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(held));
        QCOMPARE(standard->currentIndex(), 0);
        QCOMPARE(rgbRange->currentIndex(), range);
        QCOMPARE(analog->currentIndex(), 1);
        // Later reads show the converter too.
        Refresh(w);
        QCOMPARE(standard->currentIndex(), 0);
        QCOMPARE(rgbRange->currentIndex(), range);

        // Deep Color Off adds 00100000 to the held block, so 00000400 becomes 00100400. Had the
        // refused preset stayed behind in the panel, this choice would write 00500430.
        Choose(rig.Find<QComboBox>("mVideoDeepColorComboBox"), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(next));
        QCOMPARE(standard->currentIndex(), 0);
    }

    // A preset of which no key can be used is not loaded: nothing is written, so the bits no
    // setting covers stay as the converter holds them (FFFFFFFF), and the status line says why.
    void presetOfNoUsableKeyWritesNothing_data() {
        QTest::addColumn<QByteArray>("group"); // the keys of the file's WEM2 group
        QTest::addColumn<QString>("status");
        QByteArray refused;
        for (const char* key :
             {"_outputVideoFormat", "_outputVideoDeepColor", "_outputVideoColorRange",
              "_outputFormat", "_outputVideoMode", "_outputFrameRate", "_outputScaling",
              "_outputSDFormat", "_outputHDMIAudioChannels", "_outputAnalogAudio"}) {
            refused += QByteArray(key) + "=99\n";
        }
        // The message names the first four keys in the order of the list above and counts the
        // rest: 10 - 4 = 6.
        const QString first = "_outputVideoFormat, _outputVideoDeepColor, "
                              "_outputVideoColorRange, _outputFormat and 6 more";
        QTest::newRow("every key out of range")
            << refused
            << "Preset not loaded, no key could be used: 10 keys out of range (" + first + ")";
        QTest::newRow("no key of the model")
            << QByteArray("_gain=9\n")
            << "Preset not loaded, no key could be used: 10 missing (" + first + ")";
    }
    void presetOfNoUsableKeyWritesNothing() {
        QFETCH(QByteArray, group);
        QFETCH(QString, status);
        Rig rig(kWem2);
        rig.sim.setConfigBlock(0, 0, Bytes("FFFFFFFF"));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString path = mFiles.filePath("WEM2 unusable");
        // Written as plain text, so the file holds exactly the row's lines. It is closed before
        // OpenPreset so that no data is left in the buffer.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WEM2]\n" + group);
        file.close();
        const int shown = rig.Find<QComboBox>("mVideoColorRangeComboBox")->currentIndex();
        rig.sim.clearRecord();
        QVERIFY(w.Presets().OpenPreset(path));
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes("FFFFFFFF"));
        QCOMPARE(rig.Status(), status);
        QCOMPARE(rig.Find<QComboBox>("mVideoColorRangeComboBox")->currentIndex(), shown);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included after the class; without
// it the meta-object code would be missing at link time.
int main(int argc, char* argv[]) {
    return RunPanelTest<TestWem2Panel>(argc, argv);
}

#include "test_wem2_panel.moc"
