// What the panel tests of the VOG-4K line's HDR models (VOG-4K, VOG-4K-P, VOG-12G) reach alike:
// the panel of the type and its form, the offset's configuration timer and the HDR timer, the
// HDR fields, the 42-byte block (configuration addresses 3 to 44), the rows every one of them
// has at its own addresses, and the HDR preset they open alike. A test class derives from
// Vog4kLineRig of its panel besides its PanelTest, and its members call these as its own.
#pragma once

#include "audio_offset_pair.h"
#include "gamut_plot_widget.h"
#include "hdr_tab.h"
#include "panel_rig.h"

#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace panel_rig {

// The bytes of configuration addresses first to last of a block.
inline QByteArray At(const QByteArray& block, int first, int last) {
    return block.mid(first - 3, last - first + 1);
}

// Where a panel's block holds what the shared rows set: the link mode's address (the mode in
// bits 7-4) and the item that shows mode 4, "B-DS Link 1" (mode 5 is the next item); the input
// range's item for full range and the address and byte it sets; the addresses of the output
// range (bit 7), the 2K crop (bit 3) and HDR on (bit 7).
struct Vog4kLineAddresses {
    int linkAddress;
    int bdsLink1Item;
    int inputFullItem;
    std::pair<int, int> inputFull;
    int outputRangeAddress;
    int cropAddress;
    int hdrAddress;
};

template <class P, int Type, int BlockLength>
struct Vog4kLineRig {
    using Form_t = std::remove_pointer_t<decltype(std::declval<const P&>().Form())>;

    // The block of a converter holding zeros but at the given addresses.
    static QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
        return BlockHex(BlockLength, 3, addressBytes);
    }
    static P& PanelOf(MainWindow& w) { return dynamic_cast<P&>(w.Panels().PanelFor(Type)); }
    static Form_t& Form(MainWindow& w) { return *PanelOf(w).Form(); }
    static QTimer* ConfigTimer(MainWindow& w) { return PanelOf(w).Offset()->ConfigTimer(); }
    static QTimer* HdrTimer(MainWindow& w) { return PanelOf(w).Hdr()->HdrTimer(); }
    // The writes under way, the offset's settling time-out, and the write it queues.
    static void Settle(MainWindow& w) {
        ::Settle(&w);
        FirePanelTimer(ConfigTimer(w));
        ::Settle(&w);
    }
    // The connection rows every panel of the line shows alike: the item of link mode 5, HDR on,
    // the colorimetry BT.2020 CL (address 16, item 5).
    static void AddLineConnectRows(const Vog4kLineAddresses& a) {
        QTest::newRow("link mode 5")
            << Block({{a.linkAddress, 0x50}}) << "mInput3gbModeComboBox" << a.bdsLink1Item + 1;
        QTest::newRow("HDR on") << Block({{a.hdrAddress, 0x80}}) << "mHdrEnableComboBox" << 1;
        QTest::newRow("BT.2020 CL") << Block({{16, 0x0A}}) << "mWcgSelectComboBox" << 5;
    }
    // The control rows every panel of the line writes alike: B-DS links 1 and 2 (modes 4 and 5),
    // input and output full range, 2K crop on, 8 channels (address 10 bit 7), and the HDR tab's
    // boxes: HDR on, the colorimetry BT.2020 CL.
    static void AddLineControlRows(const Vog4kLineAddresses& a) {
        QTest::newRow("B-DS Link 1 is mode 4")
            << "mInput3gbModeComboBox" << a.bdsLink1Item << Block({{a.linkAddress, 0x40}});
        QTest::newRow("B-DS Link 2 is mode 5")
            << "mInput3gbModeComboBox" << a.bdsLink1Item + 1 << Block({{a.linkAddress, 0x50}});
        QTest::newRow("input full range")
            << "mInputRGBRangeComboBox" << a.inputFullItem << Block({a.inputFull});
        QTest::newRow("output full range")
            << "mOutputRGBRangeComboBox" << 2 << Block({{a.outputRangeAddress, 0x80}});
        QTest::newRow("2K crop on")
            << "mOutput2kCenterCutComboBox" << 2 << Block({{a.cropAddress, 0x08}});
        QTest::newRow("8 channels") << "mOutputAudioChannelsComboBox" << 2 << Block({{10, 0x80}});
        QTest::newRow("HDR on") << "mHdrEnableComboBox" << 1 << Block({{a.hdrAddress, 0x80}});
        QTest::newRow("BT.2020 CL") << "mWcgSelectComboBox" << 5 << Block({{16, 0x0A}});
    }
    // A preset at path whose group holds MaxCLL 500 and the custom white point x "0.300000",
    // with HDR on where hdrOn.
    static void WriteHdrPreset(const QString& path, const char* group, bool hdrOn) {
        QSettings preset(path, QSettings::IniFormat);
        preset.beginGroup(group);
        if (hdrOn)
            preset.setValue("_HdrEnabled", true);
        preset.setValue("_maxCll", 500);
        preset.setValue("_savedWhitePointX", "0.300000");
    }
    // That preset's values in a block: white point x 15000 (addresses 31-32), MaxCLL 500
    // (39-40), low byte first.
    static void VerifyHdrPresetValues(const QByteArray& block) {
        QCOMPARE(At(block, 31, 32), Bytes("983a"));
        QCOMPARE(At(block, 39, 40), Bytes("f401"));
    }
    // The fields of the HDR tab in HdrField order.
    static std::array<QLineEdit*, kHdrFieldCount> Fields(MainWindow& w) {
        return HdrWidgetsOf(const_cast<std::remove_const_t<Form_t>&>(Form(w))).fields;
    }

    // HDR on, then the colorimetry BT.2020 CL chosen while the first write is under way on the
    // link: the second change is queued after the first, not dropped, and the block ends
    // holding both (expected); the window's thread asks the engine for nothing.
    // An offset edited while a refresh is under way on the link is neither dropped nor undone by
    // the reads that follow: the configuration timer's write carries it (20 sixteenths, address
    // 11).
    static void CheckOffsetEditWhileWriting(const PanelUnderTest& panel) {
        Rig rig(panel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        {
            LinkHold hold(w);
            w.UpdateUi();
            QVERIFY(w.Writer().Pending() > 0);
            Form(w).mOutputAudioDelaySlider->setValue(20);
            QVERIFY(ConfigTimer(w)->isActive());
        }
        ::Settle(&w);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), 1.25);
        Settle(w);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), 20);
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), 20);
    }

    static void CheckHdrBoxesQueueWhileWriting(const PanelUnderTest& panel,
                                               const QString& expected) {
        Rig rig(panel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const unsigned int guiExchanges = LinkOf(w).GuiThreadExchanges();
        rig.sim.clearRecord();
        ChooseNow(Form(w).mHdrEnableComboBox, 1);
        QVERIFY(w.Writer().Pending() > 0);
        ChooseNow(Form(w).mWcgSelectComboBox, 5);
        ::Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(expected));
        QCOMPARE(Form(w).mHdrEnableComboBox->currentIndex(), 1);
        QCOMPARE(Form(w).mWcgSelectComboBox->currentIndex(), 5);
        QCOMPARE(LinkOf(w).GuiThreadExchanges(), guiExchanges);
    }

    // The CIE chart on the HDR tab (tab 2) lies over none of the picture's captions.
    static void CheckChartCoversNoCaption(const PanelUnderTest& panel) {
        Rig rig(panel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Form_t& ui = Form(w);
        panel_rig::CheckChartCoversNoCaption(ui.mGroupBox, 2, ui.mShowGamutGraphCheckbox,
                                             PanelOf(w).Hdr()->Plot(), ui.mImageSerialNumberLabel);
    }

    // The first refresh of a connection takes the converter's gamut as the custom one (white
    // point x 15000 at addresses 31-32: "0.300000", where the factory's is 15635) and clears
    // the load-custom flag with one block write, queued on the link: the window's thread asks
    // the engine for nothing. A converter that refuses it (an FPGA not up) leaves the flag set,
    // and neither the refresh after the refusal nor a later one asks again.
    template <class Model>
    static void CheckFirstRefreshTakesTheGamut(const PanelUnderTest& panel, bool refused) {
        Rig rig(panel);
        rig.sim.setConfigBlock(0, 0, Bytes(Block({{31, 0x98}, {32, 0x3A}})));
        if (refused)
            rig.SetRegisters(QByteArray(1, char(0xFF)));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        ::Settle(&w);
        QCOMPARE(LinkOf(w).GuiThreadExchanges(), 0u);
        const auto model = [&w] { return dynamic_cast<const Model*>(w.ConfigBlock()); };
        QVERIFY(model() != nullptr);
        QCOMPARE(model()->getPrimary("wx"), QString("0.300000"));
        QCOMPARE(model()->GetLoadCustomGamuts(), refused);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), refused ? 0 : 1);
        QCOMPARE(At(rig.sim.configBlock(0, 0), 31, 32), Bytes("983a"));

        rig.sim.clearRecord();
        Refresh(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(RequestCount(rig.sim, kReadBlock), 1);
        QCOMPARE(model()->GetLoadCustomGamuts(), refused);
        QCOMPARE(LinkOf(w).GuiThreadExchanges(), 0u);
    }
};

} // namespace panel_rig
