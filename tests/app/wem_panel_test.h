// What the WEM2 and WEM3 panel tests share beyond the checks every panel passes: Standard and
// Frame Rate items by value, the handlers by name, the lamp and the captions placed after
// another's text, the enable state after a failed configuration read, and a module description
// without the block. Each twin's test file gives the rows.
#pragma once

#include "panel_test.h"
#include "qyr_combo_box.h"
#include "wem_panel.h"

#include <QFontMetrics>

namespace panel_rig {

// Status registers 0 to 47, the panels' share, with the given bytes set, the others 0.
inline QByteArray WemRegs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(48, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

class WemPanelTest : public PanelTest {
    Q_OBJECT
public:
    using PanelTest::PanelTest;

protected:
    // ("block", "combo", "index", "text"): the item a block's value selects (-1: none).
    virtual void ItemRows() = 0;
    // ("handler", "index", "block"): the block a handler writes for an item.
    virtual void HandlerRows() = 0;
    // ("registers", "lamp"): the lamp's picture name for the registers.
    virtual void LampRows() = 0;
    // The panel's setting controls.
    virtual SettingControls& Controls(const MainWindow& window) const = 0;

private slots:
    void itemsByValue_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        ItemRows();
    }
    void itemsByValue() {
        QFETCH(QString, block);
        QFETCH(QString, combo);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        auto* box = rig.Find<QComboBox>(combo);
        QVERIFY(box->isEnabled());
        // Index -1: no item stands for the value, which shows as unknown.
        QFETCH(int, index);
        auto* shown = qobject_cast<QYRComboBox*>(box);
        QVERIFY(shown);
        QCOMPARE(box->currentIndex(), index < 0 ? shown->UnknownIndex() : index);
        QVERIFY(index >= 0 || shown->UnknownIndex() >= 0);
        QTEST(box->currentText(), "text");
    }

    // The handler of each control runs the road as a choice does, also for the item already
    // shown.
    void handlersByName_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("block");
        HandlerRows();
    }
    void handlersByName() {
        QFETCH(QString, handler);
        QFETCH(int, index);
        QFETCH(QString, block);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        SettingControls& controls = Controls(*rig.window);
        QCOMPARE(int(controls.Count()), 10);
        rig.sim.clearRecord();
        QVERIFY(controls.Handle(handler, index));
        QVERIFY(controls.Handle(handler, index));
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
    }

    // The lamp; the range shown for RGB output only, 4 pixels after the colour space text;
    // the frame rate 4 pixels after the standard; "SD-Anamorphic" (set) for an SD input only.
    void lampAndCaptions_data() {
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<QString>("lamp");
        LampRows();
    }
    void lampAndCaptions() {
        QFETCH(QByteArray, registers);
        QFETCH(QString, lamp);
        Rig rig(mPanel);
        QByteArray anamorphic(mPanel.blockLength, '\0');
        anamorphic[0] = 0x04;
        rig.sim.setConfigBlock(0, 0, anamorphic);
        QVERIFY(rig.Start());
        rig.SetRegisters(registers);
        ShowStatus(*rig.window);
        QCOMPARE(Picture(rig.Find<QLabel>("mImageLedIconLabel")),
                 PictureFile(":/media/images/" + lamp + ".png"));
        const auto rightOf = [](const QLabel* anchor) {
            return anchor->x() + QFontMetrics(anchor->font()).horizontalAdvance(anchor->text()) + 4;
        };
        auto* range = rig.Find<QLabel>("mImageDviOutColorRangeLabel");
        QCOMPARE(range->isHidden(),
                 rig.Find<QLabel>("mVideoColorSpaceStatusLabel")->text() != "444 RGB");
        QCOMPARE(range->x(), rightOf(rig.Find<QLabel>("mImageDviOutColorSpaceLabel")));
        QCOMPARE(rig.Find<QLabel>("mImageDviOutRateLabel")->x(),
                 rightOf(rig.Find<QLabel>("mImageDviOutStandardLabel")));
        QCOMPARE(rig.Find<QLabel>("mImageHdmiSdFormatLabel")->isHidden(), lamp != "ledgreen");
    }

    // A failed configuration read disables the controls, keeping the model's values, and
    // hides the status labels but not the lamp or the fixed labels; a good read brings them
    // back.
    void failedConfigReadDisables() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(mPanel.nonFactoryBlock));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* combo = rig.Find<QComboBox>(mPanel.nonFactoryCombo);
        const int shown = combo->currentIndex();
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        QVERIFY(!combo->isEnabled());
        QVERIFY(!rig.Find<QComboBox>("mAudioAnalogChannelComboBox")->isEnabled());
        QCOMPARE(combo->currentIndex(), shown);
        QVERIFY(rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mImageHdmiGeometryLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mVideoAnalogChannelStatusLabel")->isHidden());
        QVERIFY(!rig.Find<QLabel>("mImageLedIconLabel")->isHidden());
        QVERIFY(!rig.Find<QLabel>("mVog3dImageUSBStatusLabel")->isHidden());
        Refresh(w);
        QVERIFY(w.ConfigValid());
        QVERIFY(combo->isEnabled());
        QVERIFY(!rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(!rig.Find<QLabel>("mVideoAnalogChannelStatusLabel")->isHidden());
    }

    // A module description without block 0 leaves the model unattached: its writes would go
    // nowhere, so the controls stay disabled.
    void unattachedModelKeepsControlsDisabled() {
        CatalogueDir catalogue;
        QVERIFY(catalogue.isValid());
        const QByteArray name = mPanel.name;
        const QByteArray folder = "types/" + name.toLower() + "/";
        catalogue.file(folder + "assembly.xml",
                       AssemblyFileXml(name, AssemblyXml(1, "1.0", folder + "module.xml", "")));
        catalogue.file(folder + "module.xml",
                       ModuleTypeFileXml(
                           name, R"(<FPGA id="0" name="Main" interfaceID="SPI Control" deviceID="0">
      <Firmware interfaceID="SPI Config" deviceID="0" start="0x000000"/>
      <FirmwareRevision start="0x0001"/>
    </FPGA>)"));
        qputenv("DALVOR_RESOURCES", catalogue.root().toUtf8());
        Rig rig(mPanel);
        const bool connected = rig.WindowRig::Start(0);
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
        QVERIFY(connected);
        QCOMPARE(rig.window->CurrentDeviceUi(), mPanel.type);
        QVERIFY(!rig.Find<QComboBox>("mVideoStandardComboBox")->isEnabled());
    }
};

} // namespace panel_rig
