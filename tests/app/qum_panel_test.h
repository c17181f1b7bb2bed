// What the QUM and DOVRIN panel tests share: the rows of the checks every panel passes, the
// same for both twins, and the twins' own checks (menus through their value tables, the mute
// delay pair, the video-out word, lock-out, the memory bandwidth Debug tab on the banked
// counter window). Each twin's test file gives its facts.
#pragma once

#include "panel_test.h"
#include "qum.h"
#include "qum_panel.h"

#include <QFontMetrics>
#include <QSlider>
#include <QSpinBox>

namespace panel_rig {

inline const char* const kQumFactoryBlock = "030011a30000";

// Status registers 0 to 31 with the given bytes set, the others 0.
inline QByteArray QumRegs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(32, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// An idle converter accepts control (register 18 bit 7).
inline const QByteArray kQumIdle = QumRegs({{18, 0x80}});
// 1080i29.97 in, 1080i29.97 reference, 1080i59.94 out; HDMI OK, HDMI, RGB 8-bit, SMPTE, 8
// channels; green lamp, analog pair 2, control allowed.
inline const QByteArray kQumLive = QumRegs({{10, 0xC0},
                                            {11, 0x01},
                                            {12, 0x44},
                                            {13, 0x80},
                                            {14, 0x11},
                                            {15, 0xA3},
                                            {16, 0x04},
                                            {17, 0x02},
                                            {18, 0xD5},
                                            {19, 0x62}});

// The facts of either panel: they differ in type and name only.
inline PanelUnderTest QumPanelFacts(int type, const char* name) {
    return PanelUnderTest{type,
                          name,
                          CQumBlock::kBlockLength,
                          kQumIdle,
                          "mVideoHdmiProtocolComboBox",
                          kQumLive,
                          "mImageSdiIn1FormatLabel",
                          "mVideoHdmiProtocolComboBox",
                          "000100000000",
                          "000000000000",
                          "mVideoGenlockModeComboBox",
                          kQumFactoryBlock};
}

// The memory counters behind register 9: 100000 data and 25000 idle request cycles on both
// sides.
inline void AddCounters(SimConverter& sim) {
    sim.modify([](SimSettings& s) {
        SimBankedWindow w;
        w.iface = kInterfaceSPIControl;
        w.selector = 9;
        w.window = 28;
        w.width = 3;
        w.banks = {
            {0, Bytes("0186a0")}, {1, Bytes("0061a8")}, {2, Bytes("0186a0")}, {3, Bytes("0061a8")}};
        s.bankedWindows.push_back(w);
    });
}

// Runs f on the panel the window shows for type, as its own class.
template <class F>
auto OnPanel(const MainWindow& w, int type, F f) {
    Panel& panel = w.Panels().PanelFor(type);
    if (auto* qum = dynamic_cast<QumPanel*>(&panel)) {
        return f(*qum);
    }
    return f(dynamic_cast<DovrinPanel&>(panel));
}

// The handler name of the type: "QUM..." or "Dovrin...".
inline QString Named(int type, const QString& suffix) {
    return (type == kModuleQum ? "QUM" : "Dovrin") + suffix;
}

// The data of each block data packet since the record was cleared.
inline QVector<QByteArray> BlockWrites(const SimConverter& sim) {
    QVector<QByteArray> writes;
    for (const QByteArray& request : sim.requests()) {
        if (!request.isEmpty() && quint8(request[0]) == kDataPacket) {
            writes << request.mid(5);
        }
    }
    return writes;
}

class QumPanelTest : public PanelTest {
    Q_OBJECT
public:
    explicit QumPanelTest(PanelUnderTest panel)
        : PanelTest(std::move(panel)) {}

protected:
    // The menus show the module's values through their tables.
    void ConnectRows() override {
        QTest::newRow("factory format 1080i")
            << kQumFactoryBlock << "mVideoOutputFormatComboBox" << 4;
        QTest::newRow("factory genlock Auto")
            << kQumFactoryBlock << "mVideoGenlockModeComboBox" << 0;
        QTest::newRow("factory up 14x9") << kQumFactoryBlock << "mVideoUpConvertComboBox" << 1;
        QTest::newRow("factory aspect Off")
            << kQumFactoryBlock << "mVideoAspectConvertComboBox" << 0;
        QTest::newRow("format 7 Follow REF") << "070011a30000"
                                             << "mVideoOutputFormatComboBox" << 1;
        QTest::newRow("down 0 Letterbox, the last") << "030010a30000"
                                                    << "mVideoDownConvertComboBox" << 4;
        QTest::newRow("up 6 shows 14x9 Pillar") << "030031a30000"
                                                << "mVideoUpConvertComboBox" << 1;
        QTest::newRow("aspect 6 shows Off") << "030011c30000"
                                            << "mVideoAspectConvertComboBox" << 0;
        QTest::newRow("analog Ch 7+8") << "030011a30300"
                                       << "mAudioAnalogSelectComboBox" << 3;
    }
    // From a block of zeros, each item stores the value its table gives.
    void ControlRows() override {
        QTest::newRow("Follow INPUT stores 1")
            << "mVideoOutputFormatComboBox" << 0 << "010000000000";
        QTest::newRow("Follow REF stores 7") << "mVideoOutputFormatComboBox" << 1 << "070000000000";
        QTest::newRow("SD, the current value, again")
            << "mVideoOutputFormatComboBox" << 2 << "000000000000";
        QTest::newRow("genlock Auto stores 3")
            << "mVideoGenlockModeComboBox" << 0 << "000000030000";
        QTest::newRow("Free Run stores 2") << "mVideoGenlockModeComboBox" << 3 << "000000020000";
        QTest::newRow("4x3 Pillar stores 1") << "mVideoUpConvertComboBox" << 0 << "000008000000";
        QTest::newRow("Auto AFD stores 4") << "mVideoDownConvertComboBox" << 3 << "000004000000";
        QTest::newRow("aspect Off stores 5")
            << "mVideoAspectConvertComboBox" << 0 << "000000a00000";
        QTest::newRow("H Crop stores 1") << "mVideoAspectConvertComboBox" << 2 << "000000200000";
        QTest::newRow("loss Freeze") << "mVideoLossOfInputComboBox" << 1 << "000000080000";
        QTest::newRow("DVI") << "mVideoHdmiProtocolComboBox" << 2 << "000200000000";
        QTest::newRow("YCbCr 10Bit") << "mVideoHdmiColorSpaceComboBox" << 3 << "000c00000000";
        QTest::newRow("Full Range") << "mVideoHdmiColorRangeComboBox" << 2 << "002000000000";
        QTest::newRow("analog Ch 15+16") << "mAudioAnalogSelectComboBox" << 7 << "000000000700";
        QTest::newRow("HDMI 2 Channel") << "mAudioHdmiSelectComboBox" << 1 << "000000000800";
        QTest::newRow("3:2 pulldown") << "mVideoOutput32AddCheckbox" << -1 << "080000000000";
    }
    void StatusRows() override {
        QByteArray noVideo = kQumLive;
        noVideo[10] = char(0x80);
        QByteArray unknownPsf = kQumLive;
        unknownPsf[10] = char(0xCF); // locked, HD code 15, PsF
        unknownPsf[22] = char(0x80);
        QByteArray blackFrozen = kQumLive;
        blackFrozen[15] = char(0xAF);
        const auto row = [](const char* name, const QByteArray& registers, const char* block,
                            const char* label, const char* text, const char* style) {
            QTest::newRow(name) << registers << QString(block) << label << text << style;
        };
        const char* f = kQumFactoryBlock;
        row("input", kQumLive, f, "mImageSdiIn1FormatLabel", "1080i29.97", kBlue);
        row("no video", noVideo, f, "mImageSdiIn1FormatLabel", "No Video", kDarkRed);
        row("unknown format with PsF", unknownPsf, f, "mImageSdiIn1FormatLabel", "No Video",
            kDarkRed);
        row("reference", kQumLive, f, "mImageRefInFormatLabel", "1080i29.97", kBlue);
        row("SDI out", kQumLive, f, "mImageSdiOutFormatLabel", "1080i59.94", kBlue);
        row("family", kQumLive, f, "mVideoOutputFormatStatusLabel", "1080i", kBlack);
        row("genlock under Auto", kQumLive, f, "mVideoGenlockModeStatusLabel", "?Auto?", kBlue);
        row("genlock set to Input", kQumLive, "030011a10000", "mVideoGenlockModeStatusLabel",
            "?Auto?", kBlack);
        row("analog pair not as set", kQumLive, f, "mAudioAnalogStatusLabel", "Channel 5+6", kBlue);
        row("analog pair as set", kQumLive, "030011a30200", "mAudioAnalogStatusLabel",
            "Channel 5+6", kBlack);
        row("left channel", kQumLive, f, "mImageAudioLeftStatusLabel", "Channel 5", "");
        row("right channel", kQumLive, f, "mImageAudioRightStatusLabel", "Channel 6", "");
        row("HDMI audio", kQumLive, f, "mImageHdmiOutAudioChannelsLabel", "8 Ch Audio", kBlue);
        row("green lamp", kQumLive, f, "mImageLedIconLabel", ":/media/images/ledgreen.png", "");
        row("BLACK beats FREEZE", blackFrozen, f, "mImageVidOutStatusLabel", "BLACK", "");
        row("loss of input while black", blackFrozen, f, "mVideoLossOfInputStatusLabel", "Black",
            kDarkRed);
    }
    void ScreenshotRows() override {
        const QByteArray shown = QumRegs({{1, 1},
                                          {2, 12},
                                          {10, 0xC0},
                                          {11, 0x01},
                                          {12, 0x44},
                                          {13, 0x80},
                                          {14, 0x11},
                                          {15, 0xA1},
                                          {16, 0x07},
                                          {17, 0x02},
                                          {18, 0xD5},
                                          {19, 0x60}});
        const QString name = mPanel.type == kModuleQum ? "qum" : "dovrin";
        QTest::newRow(qPrintable(name)) << shown << 0;
        QTest::newRow(qPrintable(name + "_hdmi")) << shown << 1;
        QTest::newRow(qPrintable(name + "_audio")) << shown << 2;
    }

private slots:
    // Dragging the delay slider writes at every step and the spin box follows; a spin box
    // entry writes once and the slider follows; a refresh shows the module's delay in both and
    // writes nothing.
    void muteDelay() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes("030011a30005"));
        QVERIFY(rig.Start());
        auto* slider = rig.Find<QSlider>("mOutputAudioDelaySlider");
        auto* spin = rig.Find<QSpinBox>("mOutputAudioDelaySpinBox");
        QCOMPARE(slider->value(), 5);
        QCOMPARE(spin->value(), 5);
        QCOMPARE(slider->maximum(), 15);
        QCOMPARE(spin->maximum(), 15);
        rig.sim.clearRecord();
        // A drag, one value at a time: a value the link has not taken yet is replaced by the
        // next, so the converter gets the values in order and ends on the last.
        for (int step = 6; step <= 8; ++step) {
            slider->setValue(step);
        }
        Settle(slider);
        const QVector<QByteArray> dragged = BlockWrites(rig.sim);
        QVERIFY(!dragged.isEmpty() && dragged.size() <= 3);
        QCOMPARE(dragged.last(), Bytes("030011a30008"));
        QVERIFY(std::is_sorted(dragged.begin(), dragged.end()));
        QCOMPARE(spin->value(), 8);

        rig.sim.clearRecord();
        spin->setValue(12);
        Settle(spin);
        QCOMPARE(BlockWrites(rig.sim), QVector<QByteArray>{Bytes("030011a3000c")});
        QCOMPARE(slider->value(), 12);

        rig.sim.clearRecord();
        const QString handler = Named(mPanel.type, "OutputAudioDelayInt");
        QVERIFY(OnPanel(*rig.window, mPanel.type, [&](auto& p) { return p.Handle(handler, 20); }));
        Settle(rig.window.get());
        QCOMPARE(BlockWrites(rig.sim), QVector<QByteArray>{Bytes("030011a3000f")});

        rig.sim.setConfigBlock(0, 0, Bytes("030011a30003"));
        rig.sim.clearRecord();
        Refresh(*rig.window);
        QCOMPARE(slider->value(), 3);
        QCOMPARE(spin->value(), 3);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // Without a connection neither the 3:2 box nor the delay pair writes, and the two delay
    // controls do not follow each other.
    void offlineControlsWriteNothing() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.window->Disconnect();
        rig.sim.clearRecord();
        rig.Find<QCheckBox>("mVideoOutput32AddCheckbox")->click();
        rig.Find<QSlider>("mOutputAudioDelaySlider")->setValue(9);
        QCOMPARE(rig.Find<QSpinBox>("mOutputAudioDelaySpinBox")->value(), 0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // The video-out word and the "+ 3:2" mark show only when they apply; the picture's colour
    // range only for an RGB output, 4 pixels after the colour space text, also when the status
    // labels come back after being hidden.
    void statusVisibility() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* word = rig.Find<QLabel>("mImageVidOutStatusLabel");
        auto* pulldown = rig.Find<QLabel>("mVideoOutput32AddStatusLabel");
        auto* range = rig.Find<QLabel>("mImageHdmiOutColorRangeLabel");
        auto* space = rig.Find<QLabel>("mImageHdmiOutColorSpaceLabel");
        rig.SetRegisters(QumRegs({{15, 0x08}, {16, 0x07}, {17, 0x02}, {18, 0x88}}));
        ShowStatus(w);
        QCOMPARE(word->text(), QString("FREEZE"));
        QVERIFY(!word->isHidden());
        QVERIFY(!pulldown->isHidden());
        QVERIFY(!range->isHidden());
        QCOMPARE(range->x(),
                 space->x() + space->fontMetrics().horizontalAdvance(space->text()) + 4);

        // As after a firmware update, which hides the status labels: the first status refresh
        // shows them again, but for those that do not apply.
        OnPanel(w, mPanel.type, [](auto& p) { p.SetEnableState(false, false); });
        rig.SetRegisters(QumRegs({{16, 0x07}, {17, 0x07}, {18, 0x8C}}));
        ShowStatus(w);
        QVERIFY(!rig.Find<QLabel>("mImageHdmiOutColorSpaceLabel")->isHidden());
        QVERIFY(word->isHidden());
        QVERIFY(pulldown->isHidden());
        QVERIFY(range->isHidden());
        QCOMPARE(rig.Find<QLabel>("mVideoHdmiColorRangeStatusLabel")->text(), QString("SMPTE"));
    }

    // DIP switch 1 off (register 18 bit 7 clear): the setting controls disabled, the offline
    // notice shown, the status still refreshed; the delay pair stays usable.
    void lockOut() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
        auto* format = rig.Find<QComboBox>("mVideoOutputFormatComboBox");
        QVERIFY(offline->isHidden());
        rig.SetRegisters(QumRegs({{10, 0xC0}}));
        ShowStatus(w);
        QVERIFY(!offline->isHidden());
        QVERIFY(!format->isEnabled());
        QVERIFY(!rig.Find<QCheckBox>("mVideoOutput32AddCheckbox")->isEnabled());
        QVERIFY(!rig.Find<QComboBox>("mAudioAnalogSelectComboBox")->isEnabled());
        QVERIFY(rig.Find<QSlider>("mOutputAudioDelaySlider")->isEnabled());
        QCOMPARE(rig.Find<QLabel>("mImageSdiIn1FormatLabel")->text(), QString("1080i30"));
        QVERIFY(!rig.Find<QLabel>("mImageSdiIn1FormatLabel")->isHidden());
        Refresh(w);
        QVERIFY(!offline->isHidden());
        QVERIFY(!format->isEnabled());

        rig.SetRegisters(kQumIdle);
        ShowStatus(w);
        QVERIFY(offline->isHidden());
        QVERIFY(format->isEnabled());
    }

    // The Debug tab exists in developer mode only; there it shows the memory figures read
    // through the counter window, while it is the current tab.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("manufacturing") << 2;
        QTest::newRow("developer") << 3;
    }
    void debugTab() {
        QFETCH(int, runMode);
        // A shared tab index on the Debug tab falls back to 0 where the tab is removed.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 5);
        Rig rig(mPanel);
        AddCounters(rig.sim);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const int type = mPanel.type;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        const bool developer = runMode == 3;
        QCOMPARE(tabs->count(), developer ? 6 : 5);
        QCOMPARE(OnPanel(w, type, [](auto& p) { return p.DebugTabIndex(); }), developer ? 5 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 5 : 0);
        QCOMPARE(w.SharedTabs().CurrentTabIndex(), developer ? 5 : 0);
        if (!developer) {
            return;
        }
        // The status timer's own ticks read the counters too, and leave the selector at 3.
        rig.StopTimedReads();
        rig.SetRegisters(QumRegs({{1, 1}, {2, 12}, {16, 0x01}, {17, 0x01}, {18, 0x80}}));
        rig.sim.clearRecord();
        ShowStatus(w);
        // Four counters, each one selector write and three reads; register 9 ends at 3.
        QCOMPARE(RequestCount(rig.sim, kPoke), 4);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 9, 1), QByteArray(1, 3));
        const auto text = [&rig](const char* name) { return rig.Find<QLabel>(name)->text(); };
        QCOMPARE(text("mDebugWriteTotalCyclesData"), QString("1387500"));
        QCOMPARE(text("mDebugWriteREQCyclesData"), QString("125000"));
        QCOMPARE(text("mDebugWriteDataCyclesData"), QString("100000"));
        QCOMPARE(text("mDebugWriteEfficiencyData"), QString("80.0%"));
        QCOMPARE(text("mDebugWritePeakBandwidthData"), QString("1016.2 MB/s"));
        QCOMPARE(text("mDebugWriteBandwidthData"), QString("91.6 MB/s"));
        QCOMPARE(text("mDebugWriteCapacityData"), QString("9.0%"));
        QCOMPARE(text("mDebugReadCapacityData"), QString("9.0%"));
        QCOMPARE(text("mDebugTotalBandwidthData"), QString("183.1 MB/s"));
        QCOMPARE(text("mDebugTotalCapacityData"), QString("18.0%"));
        QCOMPARE(text("mFpgaVersionData"), QString("1.12"));

        // Counter bytes 01 00 00; the selector keeps its low two bits.
        rig.sim.modify([](SimSettings& s) { s.bankedWindows[0].banks[0] = Bytes("010000"); });
        const auto debugData = [&](int selector) {
            int count = -1;
            OnPanel(w, type, [&count, selector](auto& p) {
                using P = std::remove_reference_t<decltype(p)>;
                return p.Host().QueueLinkWork(
                    [&count, selector](const LinkRegisters& registers) {
                        count = P::GetDebugData(registers, selector);
                    },
                    {});
            });
            Settle(&w);
            return count;
        };
        QCOMPARE(debugData(0), 65536);
        QCOMPARE(debugData(4), 65536);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 9, 1), QByteArray(1, 0));

        // Another tab current: the status tick reads no counter.
        tabs->setCurrentIndex(0);
        rig.sim.clearRecord();
        ShowStatus(w);
        QCOMPARE(RequestCount(rig.sim, kPoke), 0);
    }
};

} // namespace panel_rig
