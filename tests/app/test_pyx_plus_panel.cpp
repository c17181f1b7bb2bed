// The PYX-PLUS, PYX-FIBR and JV-R-SDI panels in the window, against the simulated converter
// with the shipped catalogue: the checks every panel passes for each, then what the family
// does: the audio input choice, the conversion radio pair, the enable switch, each model's
// lamp, the register reads, the Debug tab and the Edit menu.
#include "panel_test.h"
#include "pyx_plus.h"
#include "pyx_plus_panel.h"
#include "ui_PyxPlusUi.h"

#include <QAction>
#include <QClipboard>
#include <QRadioButton>

using namespace panel_rig;

namespace {

// Short name for the model that departs from the other two: IsJv() tests against it to pick widget
// names, handler names, the audio table and the lamp expected under HDCP.
constexpr int kJv = kModuleJvRSdi;

// The 13-byte block with bytes 3 and 4 as given, every other byte 0, as hex text.
QString Block(int byte3, int byte4 = 0) {
    // The QByteArray constructor fills all 13 bytes with zero, so bytes 0 to 2 and 5 to 12 stay
    // clear. Block(0x12) becomes 00000012 followed by eighteen zeros, 26 hex digits in all.
    QByteArray block(13, '\0');
    block[3] = char(byte3);
    block[4] = char(byte4);
    return QString::fromLatin1(block.toHex());
}

// An input locked at 1080p59.94 with a green lamp, HDMI (HDBaseT) protocol, the SDI output
// locked at 1080p59.94.
const QByteArray kLive = Regs({{5, 0x12}, {9, 0xC2}, {12, 0xC2}});

// RGB range SMPTE (item 1) gives this block; the factory reset zeroes the other one.
constexpr const char* kSmpteBlock = "00000000010000000000000000";
// Byte 3 has all eight bits set. Byte 4 is 0x0E, which is 0x02 + 0x04 + 0x08: full range, level B
// and PsF, as the rows below set them one at a time. Bit 0 stays clear because the range list uses
// 0x01 for item 1 and 0x02 for item 2.
constexpr const char* kEverySetting = "000000ff0e0000000000000000";

// The entries are matched by position, so a new one must keep the order of PanelUnderTest. kLive
// has to stay defined above these three objects: objects at namespace scope in one source file are
// initialised from top to bottom.
const PanelUnderTest kPyxPlus{
    kModulePyxPlus,        "PYX-PLUS",    CPyxPlus::kBlockLength,    Regs({}),
    "mSmpteRangeComboBox", kLive,         "mImageSdiOutFormatLabel", "mSmpteRangeComboBox",
    kSmpteBlock,           kEverySetting, "m3GModeComboBox",         nullptr,
    "mImageLed1IconLabel",
};
// Shares its blocks, registers and labels with kPyxPlus; besides the model's own type, name and
// block length, only the combo box in the eleventh place differs.
const PanelUnderTest kPyxFiber{
    kModulePyxFiber,       "PYX-FIBR",    CPyxFiber::kBlockLength,   Regs({}),
    "mSmpteRangeComboBox", kLive,         "mImageSdiOutFormatLabel", "mSmpteRangeComboBox",
    kSmpteBlock,           kEverySetting, "mPtoPsFComboBox",         nullptr,
    "mImageLed1IconLabel",
};
// This model alone names its two lamp pictures, the "right" variants. lampKeepsItsPicture()
// compares against the lit one through mPanel.lampLit, so the shared test needs no case for it.
const PanelUnderTest kJvRSdi{
    kJv,
    "JV-R-SDI",
    CJvRSdi::kBlockLength,
    Regs({}),
    "mSmpteRangeComboBox",
    kLive,
    "mImageSdiOutFormatLabel",
    "mSmpteRangeComboBox",
    kSmpteBlock,
    kEverySetting,
    "mAudioChannelSelectionComboBox",
    nullptr,
    "mImageLed1IconLabel",
    ":/media/images/ledgreenright.png",
    ":/media/images/ledoffright.png",
};

} // namespace

// What the three panels do alike beyond the checks every panel passes; the rows follow the
// panel under test.
class PyxPanelTest : public PanelTest {
    Q_OBJECT
public:
    using PanelTest::PanelTest;

protected:
    bool IsJv() const { return mPanel.type == kJv; }
    // The cast is to a reference, so a panel of another class throws std::bad_cast instead of
    // giving a null pointer.
    PyxFamilyPanel& Panel(const Rig& rig) const {
        return dynamic_cast<PyxFamilyPanel&>(rig.window->Panels().PanelFor(mPanel.type));
    }
    // Builds the object name from the model and the number, for example mAudioHDMIConvRadio2, or
    // mAudioHDBaseTConvRadio2 on the JV-R-SDI. Button 2 goes with bit 3 of byte 3 set, button 1
    // with it clear.
    QRadioButton* Radio(const Rig& rig, int n) const {
        return rig.Find<QRadioButton>(
            QString("mAudio%1ConvRadio%2").arg(IsJv() ? "HDBaseT" : "HDMI").arg(n));
    }
    // Starts a rig whose converter holds block.
    void Start(Rig& rig, const QString& block, int runMode = 0) {
        // The block must be in the simulator before the window starts, so that the first refresh
        // already shows it.
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start(runMode));
        // A bypass the radio pair did not show yet is written once more, queued by the first
        // refresh.
        Settle(rig.window.get());
    }

private slots:
    // The audio input: one block write carries the whole choice, from the flags the module
    // held; the others are kept.
    void audioChoice_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("block");
        // The JV-R-SDI list has two items, 0 HDBaseT and 1 None; the others have four, 0 HDMI, 1
        // Analog, 2 Analog + HDMI and 3 None. So None is another index here, and bits 0x50 have to
        // survive both choices.
        if (IsJv()) {
            QTest::newRow("None: mute all only") << Block(0x50) << 1 << Block(0x51);
            QTest::newRow("HDBaseT: both mutes cleared") << Block(0x53) << 0 << Block(0x50);
            return;
        }
        // In byte 3, bit 0 mutes all, bit 1 mutes HDMI and bit 4 turns analog on. Analog alone is
        // 0x10 + 0x02 = 0x12; with HDMI the mute goes and 0x10 is left. None only adds bit 0,
        // giving 0x13 after Analog, and HDMI clears all three.
        QTest::newRow("Analog") << Block(0) << 1 << Block(0x12);
        QTest::newRow("Analog + HDMI") << Block(0x02) << 2 << Block(0x10);
        QTest::newRow("None after Analog") << Block(0x12) << 3 << Block(0x13);
        QTest::newRow("HDMI after None") << Block(0x13) << 0 << Block(0x00);
    }
    void audioChoice() {
        QFETCH(QString, start);
        QFETCH(int, index);
        QFETCH(QString, block);
        Rig rig(mPanel);
        Start(rig, start);
        auto* combo = rig.Find<QComboBox>("mAudioInputSelectComboBox");
        // Cleared after Start() has settled, so the count below holds only what the choice itself
        // sends. A count of 1 shows that the flags go out together, not one write for each.
        rig.sim.clearRecord();
        Choose(combo, index);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // The list must still show the chosen item once the written block has been taken up.
        QCOMPARE(combo->currentIndex(), index);
    }

    // The handlers by the names of the panel.
    void handlerNames() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        // Every handler name starts with the model's stem, for example PyxFiberSelectAudio. The
        // names are matched as text, so the odd "SelectmPtoPsF" has to stay spelled as it is.
        const QString stem = IsJv()                           ? "JvRSdi"
                             : mPanel.type == kModulePyxFiber ? "PyxFiber"
                                                              : "PyxPlus";
        QStringList handlers = {"SelectmPtoPsF", "SelectSmpteRange", "Select3GMode", "SelectAudio",
                                "SelectAudioChannelSelection"};
        // The JV-R-SDI has no analog map handler, which leaves it five names against six for the
        // others.
        if (!IsJv()) {
            handlers << "SelectAnalogMap";
        }
        for (const QString& handler : handlers) {
            QVERIFY2(Panel(rig).Controls().Handle(stem + handler, 0), qPrintable(handler));
        }
        // The loop proves that each name is known; the count proves that there are no more. The
        // audio conversion handler is asked for separately below and is not part of this count.
        QCOMPARE(Panel(rig).Controls().Count(), std::size_t(handlers.size()));
        QCOMPARE(Panel(rig).AudioConversionHandler(),
                 stem + (IsJv() ? "HdBaseTAudioConversion" : "HdmiAudioConversion"));
    }

    // The button that becomes checked writes the bypass; the checked one clicked again writes
    // nothing.
    void conversionRadios() {
        Rig rig(mPanel);
        // Bit 2 is set from the start as a marker. The block goes 0x04, 0x0C, 0x04, so only bit 3
        // moves and the rest of the byte must be carried along.
        Start(rig, Block(0x04));
        rig.sim.clearRecord();
        Radio(rig, 2)->click();
        Settle(rig.window.get());
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block(0x0C)));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        rig.sim.clearRecord();
        Radio(rig, 2)->click();
        Settle(rig.window.get());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        // The record needs no clearing here: the count just checked was 0, so the single write
        // below belongs to this click.
        Radio(rig, 1)->click();
        Settle(rig.window.get());
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block(0x04)));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
    }

    // A refresh that checks a button from the module raises its handler: the block goes out
    // once more, unchanged, with a nested refresh; a refresh that agrees writes nothing.
    void radioFromModuleWritesOnce() {
        Rig rig(mPanel);
        Start(rig, Block(0x08));
        QVERIFY(Radio(rig, 2)->isChecked());
        // The record was not cleared after the start, so this 1 covers everything since the
        // connection, including the write that Start() waits for.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block(0x08)));
        rig.sim.clearRecord();
        Refresh(*rig.window);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);

        // Changes the module behind the panel's back: the panel still shows button 2 while the
        // block now asks for button 1.
        rig.sim.setConfigBlock(0, 0, Bytes(Block(0)));
        rig.sim.clearRecord();
        Refresh(*rig.window);
        QVERIFY(Radio(rig, 1)->isChecked());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // One read is the refresh asked for, the other the nested one after the write. The nested
        // refresh finds button 1 already checked, so nothing is raised again and the chain ends.
        QCOMPARE(RequestCount(rig.sim, kReadBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block(0)));
    }

    // Without a good configuration every control is disabled, the picture texts and the
    // notice hidden, and the radio pair writes nothing.
    void unreadConfiguration() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // Checked while the configuration is still good, so that the hidden labels further down
        // prove a change and not merely a starting state.
        QVERIFY(!rig.Find<QLabel>("mImageSdiOutFormatLabel")->isHidden());
        // Makes the block read fail from here on, which is what turns ConfigValid() false at the
        // next refresh.
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        for (QComboBox* combo : rig.Page()->findChildren<QComboBox*>()) {
            QVERIFY2(!combo->isEnabled(), qPrintable(combo->objectName()));
        }
        // The loop above collects combo boxes only, so the radio pair needs its own check.
        QVERIFY(!Radio(rig, 1)->isEnabled() && !Radio(rig, 2)->isEnabled());
        for (const char* label : {"mImageSdiOutFormatLabel", "mImageSdiOutColorSpaceLabel"}) {
            QVERIFY2(rig.Find<QLabel>(label)->isHidden(), label);
        }
        QVERIFY(w.MainUi().mGlobalOfflineStatusLabel->isHidden());
        rig.sim.clearRecord();
        // QAbstractButton::click() does nothing on a disabled button, so neither the checked state
        // nor the block may change.
        Radio(rig, 2)->click();
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // The lamp keeps its picture through lamp state 3 and, on the JV-R-SDI, an HDCP input.
    void lampKeepsItsPicture() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        auto* lamp = rig.Find<QLabel>(mPanel.lampLabel);
        // The steps depend on their order: the lamp is lit first, because the later ones check
        // that this picture is left standing.
        rig.SetRegisters(kLive);
        ShowStatus(*rig.window);
        QCOMPARE(Picture(lamp), PictureFile(mPanel.lampLit));
        // The locks in registers 9 and 12 stay as in kLive; only register 5 changes, from 0x12 to
        // 0x30, which puts 3 instead of 1 in its bits 4 and 5.
        rig.SetRegisters(Regs({{5, 0x30}, {9, 0xC2}, {12, 0xC2}}));
        ShowStatus(*rig.window);
        QCOMPARE(Picture(lamp), PictureFile(mPanel.lampLit));
        // Register 5 with 0x01 is an HDCP input. The JV-R-SDI still has to show the lit picture
        // from before, while the other two go to red.
        rig.SetRegisters(Regs({{5, 0x01}}));
        ShowStatus(*rig.window);
        const char* hdcp = IsJv() ? mPanel.lampLit : ":/media/images/ledred.png";
        QCOMPARE(Picture(lamp), PictureFile(hdcp));
    }

    // The status reads registers 0 to 63 in two reads of 32.
    void registerReads() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        ShowStatus(*rig.window);
        QVector<QByteArray> peeks;
        for (const QByteArray& request : rig.sim.requests()) {
            // Showing the status may send other requests too; only the register reads are kept, in
            // the order sent.
            if (quint8(request[0]) == kPeek) {
                peeks << request;
            }
        }
        QCOMPARE(peeks.size(), 2);
        // A request ends with the start address and then the length in one byte: address 0 and
        // 0x20 = 32 registers, then address 0x20 = 32 and again 32.
        QVERIFY(peeks[0].endsWith(QByteArray::fromHex("0000000020")));
        QVERIFY(peeks[1].endsWith(QByteArray::fromHex("0000002020")));
    }

    // The Debug tab exists in developer mode only, where it shows the FPGA version and VIC
    // while it is current.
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
        // The window takes up the stored tab index while it starts, so the setting above must be
        // written before that.
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const bool developer = runMode == 3;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        // Debug is the last of six tabs, index 5. In the other modes five tabs are left with 4 as
        // the highest index, so the stored 5 no longer fits.
        QCOMPARE(tabs->count(), developer ? 6 : 5);
        QCOMPARE(Panel(rig).DebugTabIndex(), developer ? 5 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 5 : 0);
        QCOMPARE(w.SharedTabs().CurrentTabIndex(), developer ? 5 : 0);
        if (!developer) {
            return;
        }
        auto* vic = rig.Find<QLabel>(IsJv() ? "mHdBaseTVicData" : "mHdmiVicData");
        // Registers 1 and 2 are shown in hex around a dot, 0x12 and 0x0A as "12.a", while register
        // 8 is shown in decimal.
        rig.SetRegisters(Regs({{1, 0x12}, {2, 0x0A}, {8, 16}}));
        ShowStatus(w);
        QCOMPARE(rig.Find<QLabel>("mFpgaVersionData")->text(), QString("12.a"));
        QCOMPARE(vic->text(), QString("16"));
        // With another tab in front, the new register 8 value of 4 must not reach the label, which
        // keeps its 16.
        tabs->setCurrentIndex(0);
        rig.SetRegisters(Regs({{1, 0x02}, {8, 4}}));
        ShowStatus(w);
        QCOMPARE(vic->text(), QString("16"));
    }
};

// Adds the PYX-PLUS rows to the inherited checks. Qt Test finds slots through the meta-object, so
// the private slots of the base classes run for this class as well.
class TestPyxPlusPanel : public PyxPanelTest {
    Q_OBJECT
public:
    TestPyxPlusPanel()
        : PyxPanelTest(kPyxPlus) {}

protected:
    // Each row gives the block the converter holds, a combo box and the item it must show. The map
    // is the number in bits 5 and 6 of byte 3: 0x60 is 3, so item 3.
    void ConnectRows() override {
        QTest::newRow("level B") << Block(0, 0x04) << "m3GModeComboBox" << 1;
        QTest::newRow("full range") << Block(0, 0x02) << "mSmpteRangeComboBox" << 2;
        QTest::newRow("map Ch 7-8") << Block(0x60) << "mAudioAnalogOutMapComboBox" << 3;
        QTest::newRow("Analog") << Block(0x12) << "mAudioInputSelectComboBox" << 1;
        // The HDMI mute without the analog bit matches none of the four choices exactly and falls
        // to item 0. In the next row the mute-all bit wins over the analog bits beside it.
        QTest::newRow("HDMI muted alone: HDMI") << Block(0x02) << "mAudioInputSelectComboBox" << 0;
        QTest::newRow("mute all: None") << Block(0x13) << "mAudioInputSelectComboBox" << 3;
    }
    // The opposite direction: choosing the item must give this block. Map item 1 shifted up by
    // five bits is 0x20.
    void ControlRows() override {
        QTest::newRow("PsF on") << "mPtoPsFComboBox" << 1 << Block(0, 0x08);
        QTest::newRow("level B") << "m3GModeComboBox" << 1 << Block(0, 0x04);
        QTest::newRow("full range") << "mSmpteRangeComboBox" << 2 << Block(0, 0x02);
        QTest::newRow("map Ch 3-4") << "mAudioAnalogOutMapComboBox" << 1 << Block(0x20);
        QTest::newRow("channels 9-16") << "mAudioChannelSelectionComboBox" << 1 << Block(0x80);
    }
    void StatusRows() override {
        // Register 9 describes the input and register 12 the output. Here both carry 1080p25;
        // noOutput leaves register 12 at zero, and hdcp leaves out register 9.
        const QByteArray live = Regs({{5, 0x16}, {9, 0xC5}, {12, 0x85}});
        const QByteArray noOutput = Regs({{5, 0x12}, {9, 0xC2}});
        const QByteArray hdcp = Regs({{5, 0x01}, {12, 0x82}});
        QTest::newRow("no input") << Regs({}) << Block(0) << "mImageHdmiInProtocolLabel"
                                  << "No Input" << kDarkRed;
        QTest::newRow("no input: no output") << Regs({}) << Block(0) << "mImageSdiOutFormatLabel"
                                             << "No Input" << kDarkRed;
        QTest::newRow("no input: lamp off") << Regs({}) << Block(0) << "mImageLed1IconLabel"
                                            << ":/media/images/ledoff.png"
                                            << "";
        QTest::newRow("HDMI") << live << Block(0) << "mImageHdmiInProtocolLabel"
                              << "HDMI" << kBlue;
        QTest::newRow("input colour") << live << Block(0) << "mImageHdmiInColorSpaceLabel"
                                      << "YCbCr 4:2:2" << kBlue;
        // The registers are the same in this row and the next. Only the PsF bit in the block
        // decides whether the text reads 1080psf25 or 1080p25.
        QTest::newRow("1080p25 as PsF") << live << Block(0, 0x08) << "mImageSdiOutFormatLabel"
                                        << "1080psf25" << kBlue;
        QTest::newRow("1080p25 as progressive") << live << Block(0) << "mImageSdiOutFormatLabel"
                                                << "1080p25" << kBlue;
        // Blue here but dark red on the PYX-FIBR for the same registers, so the two models' rows
        // cannot be shared.
        QTest::newRow("no output: blue") << noOutput << Block(0) << "mImageSdiOutFormatLabel"
                                         << "No Output" << kBlue;
        QTest::newRow("HDCP: output blue") << hdcp << Block(0) << "mImageSdiOutColorSpaceLabel"
                                           << "YCbCr" << kBlue;
        QTest::newRow("HDCP input") << hdcp << Block(0) << "mImageHdmiInProtocolLabel"
                                    << "HDCP" << kDarkRed;
        // The status text repeats the chosen level; its colour tells whether the level suits the
        // output format, black for 1080p59.94 and dark red for 1080p25.
        QTest::newRow("level B suits 1080p59.94") << kLive << Block(0, 0x04) << "m3GModeStatusLabel"
                                                  << "3G-Level B" << kBlack;
        QTest::newRow("level B for 1080p25") << live << Block(0, 0x04) << "m3GModeStatusLabel"
                                             << "3G-Level B" << kDarkRed;
    }
    void ScreenshotRows() override {
        QTest::newRow("pyx_plus") << Regs({{1, 0x12}, {5, 0x16}, {8, 16}, {9, 0xC2}, {12, 0xC2}})
                                  << 1;
    }
    // The reset zeroes the block. With byte 3 at 0 no mute, analog or bypass bit is left, so the
    // audio list is on HDMI and button 1 is checked.
    void CheckFactoryShown(const MainWindow& w) override {
        const Ui_PyxPlusUi& ui = PanelForm<PyxPlusPanel>(w, kModulePyxPlus);
        QCOMPARE(ui.mAudioInputSelectComboBox->currentIndex(), 0);
        QVERIFY(ui.mAudioHDMIConvRadio1->isChecked());
    }

private slots:
    // The Edit menu acts on the focused field only: the panel wires none of its own.
    void editMenuActsOnTheFocusedField() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Ui_PyxPlusUi& ui = PanelForm<PyxPlusPanel>(w, kModulePyxPlus);
        // A field on a hidden tab page cannot take the focus, so the info tab has to come to the
        // front first.
        ui.mGroupBox->setCurrentWidget(ui.mPyxPlusInfoTab);
        // The serial number is selected as a decoy: were the menu to copy from any selected field,
        // the clipboard would not hold "Booth".
        ui.mInfoSnLineEdit->selectAll();
        ui.mInfoNameLineEdit->setText("Booth");
        ui.mInfoNameLineEdit->setFocus();
        QTRY_VERIFY(ui.mInfoNameLineEdit->hasFocus());
        ui.mInfoNameLineEdit->selectAll();
        QApplication::clipboard()->clear();
        w.Menus().mCopyAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Booth"));
    }
};

// Runs the shared checks for the PYX-FIBR; its own rows mostly pin down where its SDI texts turn
// red.
class TestPyxFiberPanel : public PyxPanelTest {
    Q_OBJECT
public:
    TestPyxFiberPanel()
        : PyxPanelTest(kPyxFiber) {}

protected:
    void ConnectRows() override {
        QTest::newRow("PsF") << Block(0, 0x08) << "mPtoPsFComboBox" << 1;
        // The analog bit without the HDMI mute means both inputs, item 2; with the mute added,
        // 0x12, it would be Analog alone.
        QTest::newRow("Analog + HDMI") << Block(0x10) << "mAudioInputSelectComboBox" << 2;
    }
    void ControlRows() override {
        QTest::newRow("SMPTE") << "mSmpteRangeComboBox" << 1 << Block(0, 0x01);
        QTest::newRow("map Ch 7-8") << "mAudioAnalogOutMapComboBox" << 3 << Block(0x60);
    }
    // The SDI texts are fine only with input and output locked and no HDCP.
    void StatusRows() override {
        // The input is locked, but register 12 is left at zero, so there is no output lock.
        QTest::newRow("no output: red")
            << Regs({{5, 0x12}, {9, 0xC2}}) << Block(0) << "mImageSdiOutFormatLabel"
            << "No Output" << kDarkRed;
        QTest::newRow("HDCP: output red")
            << Regs({{5, 0x01}, {12, 0x82}}) << Block(0) << "mImageSdiOutColorSpaceLabel"
            << "YCbCr" << kDarkRed;
        QTest::newRow("locked: blue") << kLive << Block(0) << "mImageSdiOutFormatLabel"
                                      << "1080p59.94" << kBlue;
    }
    void ScreenshotRows() override {
        QTest::newRow("pyx_fibr") << Regs({{1, 0x12}, {5, 0x12}, {8, 4}, {9, 0xC5}, {12, 0x85}})
                                  << 2;
    }
};

// Runs the shared checks for the JV-R-SDI, whose audio list, HDCP texts and lamp follow rules of
// their own.
class TestJvRSdiPanel : public PyxPanelTest {
    Q_OBJECT
public:
    TestJvRSdiPanel()
        : PyxPanelTest(kJvRSdi) {}

protected:
    void ConnectRows() override {
        QTest::newRow("channels 9-16") << Block(0x80) << "mAudioChannelSelectionComboBox" << 1;
        // The input's own mute is enough for None here, whereas the PYX-PLUS still shows HDMI for
        // the same 0x02.
        QTest::newRow("HDBaseT muted: None") << Block(0x02) << "mAudioInputSelectComboBox" << 1;
        // 0x70 holds the analog input and map bits, which this model's list ignores; only the two
        // mute bits count.
        QTest::newRow("analog bits alone: HDBaseT")
            << Block(0x70) << "mAudioInputSelectComboBox" << 0;
    }
    void ControlRows() override {
        QTest::newRow("level B") << "m3GModeComboBox" << 1 << Block(0, 0x04);
        QTest::newRow("None") << "mAudioInputSelectComboBox" << 1 << Block(0x01);
    }
    void StatusRows() override {
        // Input and output both carry a format here, so it is the HDCP value in register 5 alone
        // that replaces the output format and blanks the colour.
        const QByteArray hdcp = Regs({{5, 0x01}, {9, 0xC2}, {12, 0x82}});
        QTest::newRow("HDBaseT") << kLive << Block(0) << "mImageHdBaseTInProtocolLabel"
                                 << "HDBaseT" << kBlue;
        // Register 5 is left at zero, which with a locked input reads as DVI; the 0x12 in kLive
        // makes it HDBaseT.
        QTest::newRow("DVI") << Regs({{9, 0xC2}, {12, 0xC2}}) << Block(0)
                             << "mImageHdBaseTInProtocolLabel"
                             << "DVI" << kBlue;
        QTest::newRow("HDCP: output skipped") << hdcp << Block(0) << "mImageSdiOutFormatLabel"
                                              << "HDCP" << kDarkRed;
        QTest::newRow("HDCP: no colour") << hdcp << Block(0) << "mImageSdiOutColorSpaceLabel"
                                         << "" << kDarkRed;
        // A locked input is not enough to light this model's lamp: without an output it shows the
        // off picture.
        QTest::newRow("no output: lamp off")
            << Regs({{5, 0x12}, {9, 0xC2}}) << Block(0) << "mImageLed1IconLabel"
            << ":/media/images/ledoffright.png"
            << "";
        QTest::newRow("no input") << Regs({}) << Block(0) << "mImageSdiOutFormatLabel"
                                  << "No Input" << kDarkRed;
    }
    void ScreenshotRows() override {
        QTest::newRow("jv_r_sdi")
            << Regs({{1, 0x12}, {2, 0x0A}, {5, 0x12}, {8, 16}, {9, 0xC2}, {12, 0xC2}}) << 2;
    }
};

// The three tests in one program, on one application set up as RunPanelTest does.
int main(int argc, char* argv[]) {
    // Qt reads this variable when the application object is created, so it must be set before
    // that. A value already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    // Both names are set before the test objects exist, so that settings opened by default name go
    // to the same place the tests use.
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestPyxPlusPanel plus;
    TestPyxFiberPanel fiber;
    TestJvRSdiPanel jv;
    // qExec returns the number of failed tests. The sum is the exit code, so it is 0 only when all
    // three runs pass, and a failure in one does not stop the next.
    int failed = QTest::qExec(&plus, argc, argv);
    failed += QTest::qExec(&fiber, argc, argv);
    failed += QTest::qExec(&jv, argc, argv);
    return failed;
}

#include "test_pyx_plus_panel.moc"
