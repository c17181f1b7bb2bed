// WEM2 and WEM3 panels end to end: the window connected to the simulated converter over a
// pseudo-terminal. Standard and frame-rate items by value, block bytes written, status labels
// and lamp, the shell's gates, and a catalogue whose module description lacks the block.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "ui_Wem2Ui.h"
#include "ui_Wem3Ui.h"
#include "wem_panel.h"
#include "window_rig.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Drives both panels through a real main window whose link ends in the simulator. Each test builds
// a rig with a module type and the bytes of block 0, then starts it, which connects and reads that
// block into the controls. It then acts on widgets found by object name, or loads status registers
// and refreshes. Results are checked on two sides: what the widgets show, and what the simulator
// recorded as requests and now stores. Most tests take their cases from a data function of the
// same name, and the environment set up at the start has to be in place before the first rig.
constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
// The request that is made to fail when a test needs a broken status read.
constexpr quint8 kPeek = 0x9E;
// Plain int, because a QTest data row must stream exactly the type its column was declared with,
// here addColumn<int>.
constexpr int kWem2 = kModuleWem2;
constexpr int kWem3 = kModuleWem3;

// The case of the digits does not matter, so "000000D000" and "000000d000" give the same five
// bytes.
QByteArray Bytes(const QString& hex) {
    return QByteArray::fromHex(hex.toLatin1());
}

// Status registers 0 to 47 as "13=42 15=80" (register=hex value, others 0).
QByteArray Registers(const QString& values) {
    // All 48 registers are present from the start, so a register the text does not name reads 0
    // rather than keeping a value from an earlier set.
    QByteArray r(48, '\0');
    for (const QString& item : values.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('=');
        // The register number is decimal but its value is hex: "13=42" stores 0x42 in byte 13.
        // Each item needs its "=" and a number from 0 to 47.
        r[parts[0].toInt()] = char(parts[1].toUInt(nullptr, 16));
    }
    return r;
}

// Bytes in configuration block 0. The tests' hex strings must have this length, 8 digits for a
// WEM2 and 10 for a WEM3, as nothing pads them.
int BlockLength(int type) {
    return type == kWem3 ? 5 : 4;
}

// Builds the simulated module. An empty block text means all zeros in the type's length; any other
// text is stored as given.
SimSettings Converter(int type, const QString& block) {
    SimSettings s = SimModule(quint8(type), "SN000016", "Wall");
    s.fpgas[0] = SimShippedFpga();
    // The key {0, 0} is the block the tests later read back with configBlock(0, 0).
    s.configBlocks[{0, 0}] = block.isEmpty() ? QByteArray(BlockLength(type), '\0') : Bytes(block);
    return s;
}

// A WEM2 or WEM3 converter and the window connected to it.
class WemRig : public WindowRig {
public:
    // The settings are made before the base class is constructed, so the block is already in the
    // simulator when the window connects.
    explicit WemRig(int type, const QString& block = QString())
        : WindowRig(Converter(type, block))
        , mType(type) {}

    // Hides the base Start and also asks for a valid configuration, so a test goes on only once
    // the block was read. A test that cannot expect this calls WindowRig::Start directly.
    bool Start() { return WindowRig::Start(0) && window->ConfigValid(); }

    // The registry row holds a pointer to a member of the main form, and .* applies it to this
    // window's form to get the page of the rig's type.
    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    template <typename T>
    T* Find(const QString& name) const {
        // Searches only this type's page, since both panels use the same object names. A form is
        // built when its page is first shown, so the rig must be started before anything can be
        // found.
        T* widget = Page()->findChild<T*>(name);
        if (widget == nullptr) {
            // Callers use the result without a check, so this message is what names a misspelt or
            // missing widget.
            qWarning() << "no widget" << name;
        }
        return widget;
    }
    // The bytes of the last block data packet (after code, length and count).
    QByteArray LastDataPacket() const {
        // Stays empty when no data packet was sent since the record was last cleared.
        QByteArray data;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kDataPacket) {
                // Each match replaces the one before, which leaves the last. Five header bytes are
                // dropped, so a 9-byte request yields the 4 bytes of a WEM2 block.
                data = request.mid(5);
            }
        }
        return data;
    }
    // Sets the status registers and runs the status refresh.
    void ShowRegisters(const QString& values) {
        sim.setRegisters(kInterfaceSPIControl, 0, 0, Registers(values));
        // Setting the registers changes only the simulator; the labels follow when the window
        // reads them here.
        window->UpdateStatusUi();
    }

private:
    int mType;
};

// Chooses an item as the user does: the combo's index changes, then activated(int).
void Choose(QComboBox* combo, int index) {
    // In Qt a change of index by code does not emit activated, which is kept for the user's own
    // choice. It is therefore emitted by hand, after the index is in place.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QImage Picture(const QLabel* label) {
    // Compared as an image because QImage has a comparison by content and QPixmap has none.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage Lamp(const char* name) {
    // Loaded as a pixmap first, like the label's own picture, so both sides of a comparison have
    // been through the same conversion; QImage also compares the format.
    return QPixmap(QString(":/media/images/%1.png").arg(name)).toImage();
}

} // namespace

// QTest runs each private slot as a test, once for each row of its _data partner. The temporary
// folders are members so that they outlast every window the tests open.
class TestWemPanels : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() {
        QVERIFY(mHome.isValid() && mConfig.isValid());
        // The window creates its work folder under HOME, so this keeps it out of the real home
        // folder.
        qputenv("HOME", mHome.path().toUtf8());
        QVERIFY(UsePrivateConfig(mConfig));
        // The default catalogue for all tests; one test points this elsewhere for a single start
        // and puts it back.
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    // QTest calls this before every data row too, so no row starts with settings saved by the one
    // before.
    void init() { ClearUserSettings(); }

    // The block's standard and frame rate select the item carrying their value; a value no
    // item carries leaves the combo without a current item.
    void itemsByValue_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const QString standard = "mVideoStandardComboBox";
        const QString rate = "mVideoFrameRateComboBox";
        // The standard is the high half of byte 3 and the frame rate the low half. Here byte 3 is
        // 0x90: standard 9, which is item 2, and rate 0. The item's index and its value are
        // different numbers.
        QTest::newRow("WEM2 WUXGA") << kWem2 << "00000090" << standard << 2 << "WUXGA";
        QTest::newRow("WEM3 WUXGA") << kWem3 << "0000009000" << standard << 2 << "WUXGA";
        QTest::newRow("WEM2 1080p") << kWem2 << "00000030" << standard << 3 << "1080p";
        QTest::newRow("WEM3 1080p") << kWem3 << "0000003000" << standard << 7 << "1080p";
        QTest::newRow("WEM3 XGA") << kWem3 << "000000D000" << standard << 6 << "XGA";
        QTest::newRow("WEM2 480p last") << kWem2 << "00000060" << standard << 7 << "480p";
        QTest::newRow("WEM3 480p last") << kWem3 << "0000006000" << standard << 11 << "480p";
        // The same value 13 selects item 6 on a WEM3; the WEM2 list has no item for it.
        QTest::newRow("WEM2 XGA: none") << kWem2 << "000000D0" << standard << -1 << "";
        for (int value : {5, 7, 14, 15}) {
            // The value becomes one hex digit in the standard's place: 14 gives "000000e0". The
            // WEM3 row adds "00" for its fifth byte.
            const QString block = "000000" + QString::number(value, 16) + "0";
            QTest::newRow(qPrintable(QString("WEM2 standard %1: none").arg(value)))
                << kWem2 << block << standard << -1 << "";
            QTest::newRow(qPrintable(QString("WEM3 standard %1: none").arg(value)))
                << kWem3 << block + "00" << standard << -1 << "";
        }
        QTest::newRow("WEM2 VESA") << kWem2 << "0000000F" << rate << 1 << "VESA";
        QTest::newRow("WEM3 24/23.98") << kWem3 << "0000000100" << rate << 2 << "24/23.98";
        QTest::newRow("WEM2 rate 7: none") << kWem2 << "00000007" << rate << -1 << "";
        // Byte 1 is 0x30, which puts 3 in the deep colour field; the item for on writes 0x20,
        // value 2.
        QTest::newRow("WEM3 deep colour 3: none") << kWem3 << "0030000000"
                                                  << "mVideoDeepColorComboBox" << -1 << "";
    }
    void itemsByValue() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, combo);
        WemRig rig(type, block);
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), type);
        QVERIFY(!rig.Page()->isHidden());
        auto* box = rig.Find<QComboBox>(combo);
        // A value without an item must not lock the combo: it stays enabled so the user can choose
        // a proper one.
        QVERIFY(box->isEnabled());
        QTEST(box->currentIndex(), "index");
        QTEST(box->currentText(), "text");
        // The counts fix the ends of the lists, matching the rows for 480p at index 7 and index
        // 11.
        QCOMPARE(rig.Find<QComboBox>("mVideoStandardComboBox")->count(), type == kWem3 ? 12 : 8);
        QCOMPARE(rig.Find<QComboBox>("mVideoFrameRateComboBox")->count(), 8);
        QCOMPARE(rig.Find<QLineEdit>("mInfoTypeLineEdit")->text(),
                 QString(type == kWem3 ? "WEM3" : "WEM2"));
    }

    // A choice writes the whole block with the item's value, then the window reads it back.
    void choiceWritesTheBlock_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("block");
        // Each row starts from an all-zero block, so the expected bytes hold nothing but the
        // chosen item's value in its own field. Item 3 of the WEM2 standards has value 3, which in
        // the high half of byte 3 makes 0x30.
        QTest::newRow("WEM2 1080p") << kWem2 << "Wem2SelectVideoOutStandard"
                                    << "mVideoStandardComboBox" << 3 << "00000030";
        QTest::newRow("WEM3 1080p") << kWem3 << "Wem3SelectVideoOutStandard"
                                    << "mVideoStandardComboBox" << 7 << "0000003000";
        QTest::newRow("WEM3 XGA") << kWem3 << "Wem3SelectVideoOutStandard"
                                  << "mVideoStandardComboBox" << 6 << "000000d000";
        // Shows that the value is written and not the index: item 6 writes 8.
        QTest::newRow("WEM2 576p") << kWem2 << "Wem2SelectVideoOutStandard"
                                   << "mVideoStandardComboBox" << 6 << "00000080";
        QTest::newRow("WEM2 VESA") << kWem2 << "Wem2SelectVideoOutFrameRate"
                                   << "mVideoFrameRateComboBox" << 1 << "0000000f";
        QTest::newRow("WEM3 24/23.98") << kWem3 << "Wem3SelectVideoOutFrameRate"
                                       << "mVideoFrameRateComboBox" << 2 << "0000000100";
        QTest::newRow("WEM2 444 RGB") << kWem2 << "Wem2SelectVideoOutFormat"
                                      << "mVideoColorSpaceComboBox" << 2 << "00080000";
        QTest::newRow("WEM3 deep colour on") << kWem3 << "Wem3SelectVideoOutDeepColor"
                                             << "mVideoDeepColorComboBox" << 2 << "0020000000";
        QTest::newRow("WEM2 full range") << kWem2 << "Wem2SelectVideoOutColorRange"
                                         << "mVideoColorRangeComboBox" << 2 << "00800000";
        QTest::newRow("WEM3 DVI") << kWem3 << "Wem3SelectVideoOutHDMIDVI"
                                  << "mVideoProtocolComboBox" << 2 << "0002000000";
        QTest::newRow("WEM2 scale") << kWem2 << "Wem2SelectVideoOutScaling"
                                    << "mVideoScalingComboBox" << 2 << "00002000";
        QTest::newRow("WEM3 anamorphic") << kWem3 << "Wem3SelectVideoOutSDFormat"
                                         << "mVideoSDFormatComboBox" << 1 << "0400000000";
        QTest::newRow("WEM2 8 channel") << kWem2 << "Wem2SelectAudioOutHDMI"
                                        << "mAudioHdmiChannelComboBox" << 2 << "00000200";
        // Channel pair 7+8 has value 3 in bits 2 and 3 of byte 2, hence 0x0c.
        QTest::newRow("WEM3 channel 7+8") << kWem3 << "Wem3SelectAudioOutAnalog"
                                          << "mAudioAnalogChannelComboBox" << 3 << "00000c0000";
    }
    void choiceWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(QString, handler);
        QFETCH(QString, combo);
        QFETCH(int, index);
        QFETCH(QString, block);
        WemRig rig(type);
        QVERIFY(rig.Start());
        // Connecting sends requests of its own; clearing them makes the counts below cover the
        // choice alone.
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>(combo), index);
        // The first check is on the bytes sent, the next on what the simulator stored from them.
        QCOMPARE(rig.LastDataPacket(), Bytes(block));
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
        // Exactly one write: refilling the combo from the block read back must not count as
        // another choice.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.Find<QComboBox>(combo)->currentIndex(), index);

        // The handler of the Part's name runs the same road; the same item writes again.
        auto& panel = dynamic_cast<Panel&>(rig.window->PanelFor(type));
        // Controls() is reached through the concrete panel class. A panel of the wrong class makes
        // the reference cast throw, which ends the test instead of passing unnoticed.
        auto& controls = type == kWem3 ? dynamic_cast<Wem3Panel&>(panel).Controls()
                                       : dynamic_cast<Wem2Panel&>(panel).Controls();
        QVERIFY(controls.Handle(handler, index));
        // The record was not cleared in between, so 2 means one more write, although the block
        // already held this value.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
    }

    // The setting road's engine-busy gate: a choice while a chain owns the link writes
    // nothing. The shared Info tab refuses Set during a firmware update.
    void gatesDuringUpdate_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("WEM2") << kWem2;
        QTest::newRow("WEM3") << kWem3;
    }
    void gatesDuringUpdate() {
        QFETCH(int, type);
        WemRig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // Never started: its presence in the queue is enough to make the engine count as busy.
        QThread idle;
        Probe(w).mUpdateThreads.append(&idle);
        rig.sim.clearRecord();
        // Ungated, item 3 would put 00000030 in a WEM2 block, so the zeros checked below do prove
        // that nothing was written.
        Choose(rig.Find<QComboBox>("mVideoStandardComboBox"), 3);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), QByteArray(BlockLength(type), '\0'));
        QCOMPARE(rig.Status(), QString("Settings cannot be changed while a transfer runs"));
        // Opens the first gate again so that the second is tested alone. The thread is declared
        // after the rig and so destroyed before the window, which must not keep a pointer to it.
        Probe(w).mUpdateThreads.clear();

        // A flag apart from the thread queue; the Info tab's refusal is tested with the queue
        // empty.
        Probe(w).mUpdateInProgress = true;
        rig.Find<QLineEdit>("mInfoNameLineEdit")->setText("Stage 9");
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(rig.Status(), QString("Changing Module data disabled during firmware update."));
        // Building the array from constData() stops at the first zero byte, so any padding behind
        // the stored name does not affect the comparison.
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Wall"));
        Probe(w).mUpdateInProgress = false;
    }

    // Status registers become texts, colours, captions and the lamp.
    void statusShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        const QString blue = "color: rgb(0,0,220)";
        const QString red = "color: rgb(153,0,0)";
        // In these rows blue is a value reported by the registers, red a missing input or an
        // output not valid, and black a value taken from the configuration block.
        const QString black = "color: black";
        // 1080p59.94 in; output valid, HDMI, RGB; WEM2 1080p 60/59.94 in register 47, WEM3
        // WUXGA 60/59.94 in register 22.
        const QString wem2 = "13=42 15=80 20=80 24=04 45=09 46=20 47=36";
        const QString wem3 = "13=42 15=80 20=88 22=96 45=21 46=20";
        QTest::newRow("WEM2 input") << kWem2 << "" << wem2 << "mImageSdiInFormatLabel"
                                    << "1080p59.94" << blue;
        QTest::newRow("WEM2 no input") << kWem2 << ""
                                       << "20=80"
                                       << "mImageSdiInFormatLabel"
                                       << "No Video" << red;
        QTest::newRow("WEM2 standard") << kWem2 << "" << wem2 << "mVideoStandardStatusLabel"
                                       << "1080p" << blue;
        // With standard 3 set in the block the label shows the setting in black, although register
        // 47 reports the same 1080p.
        QTest::newRow("WEM2 standard set")
            << kWem2 << "00000030" << wem2 << "mImageDviOutStandardLabel"
            << "1080p" << black;
        QTest::newRow("WEM2 size") << kWem2 << "" << wem2 << "mImageHdmiGeometryLabel"
                                   << "(1920x1080p)" << blue;
        QTest::newRow("WEM2 colour space") << kWem2 << "" << wem2 << "mVideoColorSpaceStatusLabel"
                                           << "444 RGB" << blue;
        // Register 47 still gives a rate without the registers that mark the output valid, so the
        // text is decoded as usual and only the colour turns red.
        QTest::newRow("WEM2 output invalid") << kWem2 << ""
                                             << "13=42 15=80 47=36"
                                             << "mVideoFrameRateStatusLabel"
                                             << "60/59.94" << red;
        QTest::newRow("WEM3 standard") << kWem3 << "" << wem3 << "mVideoStandardStatusLabel"
                                       << "WUXGA" << blue;
        QTest::newRow("WEM3 size") << kWem3 << "" << wem3 << "mImageHdmiGeometryLabel"
                                   << "(1920x1200p)" << blue;
        QTest::newRow("WEM3 colour space") << kWem3 << "" << wem3 << "mImageDviOutColorSpaceLabel"
                                           << "444 RGB" << blue;
        QTest::newRow("WEM3 DVI: no audio") << kWem3 << ""
                                            << "20=80 45=02"
                                            << "mImageHdmiOutAudioChLabel"
                                            << "No Audio" << blue;
        // Byte 2 is 0x04, value 1 in the analog channel field, which is the pair 3+4.
        QTest::newRow("WEM3 analog pair")
            << kWem3 << "0000040000" << wem3 << "mVideoAnalogChannelStatusLabel"
            << "Channel 3+4" << black;
    }
    void statusShown() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, registers);
        QFETCH(QString, label);
        WemRig rig(type, block);
        QVERIFY(rig.Start());
        rig.ShowRegisters(registers);
        auto* widget = rig.Find<QLabel>(label);
        // isHidden tells whether the label itself was hidden, whereas isVisible would also be
        // false while the window is not shown.
        QVERIFY(!widget->isHidden());
        QTEST(widget->text(), "text");
        QTEST(widget->styleSheet(), "style");
    }

    // The lamp, the captions shown only under a condition and the captions placed after
    // another's text.
    void lampAndCaptions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("WEM2 no input") << kWem2 << "13=42"
                                       << "ledoff";
        // RGB output is reported in register 45 on a WEM2 and in register 20 on a WEM3, so the
        // rows set 08 in different places. The same 1080p59.94 input lights red on one and amber
        // on the other.
        QTest::newRow("WEM2 1080p59.94") << kWem2 << "13=42 15=80 45=08"
                                         << "ledred";
        QTest::newRow("WEM3 1080p59.94") << kWem3 << "13=42 15=80 20=08"
                                         << "ledamber";
        QTest::newRow("WEM3 525i") << kWem3 << "13=22 15=80 20=08"
                                   << "ledgreen";
    }
    void lampAndCaptions() {
        QFETCH(int, type);
        QFETCH(QString, registers);
        QFETCH(QString, lamp);
        // Byte 0 is 0x04 for either type, which sets the anamorphic SD format tested at the end.
        WemRig rig(type, type == kWem3 ? "0400000000" : "04000000");
        QVERIFY(rig.Start());
        rig.ShowRegisters(registers);
        QCOMPARE(Picture(rig.Find<QLabel>("mImageLedIconLabel")), Lamp(qPrintable(lamp)));
        // The range shows for RGB output, 4 pixels after the colour space text.
        auto* space = rig.Find<QLabel>("mImageDviOutColorSpaceLabel");
        auto* range = rig.Find<QLabel>("mImageDviOutColorRangeLabel");
        // Takes the RGB rows from their text, so a new row with RGB output must write its register
        // exactly as "=08".
        const bool rgb = registers.contains("=08");
        QCOMPARE(range->isHidden(), !rgb);
        // The position is checked even when the caption is hidden. With the colour space label at
        // x 100 and its text 50 pixels wide, the range stands at 154.
        QCOMPARE(range->x(),
                 space->x() + QFontMetrics(space->font()).boundingRect(space->text()).width() + 4);
        auto* standard = rig.Find<QLabel>("mImageDviOutStandardLabel");
        QCOMPARE(rig.Find<QLabel>("mImageDviOutRateLabel")->x(),
                 standard->x() +
                     QFontMetrics(standard->font()).boundingRect(standard->text()).width() + 4);
        // The block leaves deep colour at 0, so its caption has nothing to show in any row.
        QVERIFY(rig.Find<QLabel>("mImageDviOutDeepColorLabel")->isHidden());
        // Anamorphic is set: the caption shows for an SD input only.
        QCOMPARE(rig.Find<QLabel>("mImageHdmiSdFormatLabel")->isHidden(), lamp != "ledgreen");
    }

    // A failed register read is never decoded: the status reads unknown and the lamp is off;
    // the next good read shows the status again.
    void failedStatusReadShowsUnknown_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("WEM2") << kWem2;
        QTest::newRow("WEM3") << kWem3;
    }
    void failedStatusReadShowsUnknown() {
        QFETCH(int, type);
        WemRig rig(type);
        QVERIFY(rig.Start());
        // A good read comes first, so the checks after the failure prove that old texts are
        // replaced and not just never set.
        rig.ShowRegisters("13=22 15=80 20=80");
        auto* input = rig.Find<QLabel>("mImageSdiInFormatLabel");
        auto* lamp = rig.Find<QLabel>("mImageLedIconLabel");
        QCOMPARE(input->text(), QString("525i59.94"));
        QCOMPARE(Picture(lamp), Lamp("ledgreen"));

        // The fault is spent on one read: the refresh further down succeeds without anything being
        // removed.
        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        rig.window->UpdateStatusUi();
        QCOMPARE(input->text(), QString("??"));
        // Black keeps an unknown status apart from "No Video", which is red.
        QCOMPARE(input->styleSheet(), QString("color: black"));
        QCOMPARE(rig.Find<QLabel>("mVideoStandardStatusLabel")->text(), QString("??"));
        QCOMPARE(Picture(lamp), Lamp("ledoff"));

        rig.window->UpdateStatusUi();
        QCOMPARE(input->text(), QString("525i59.94"));
        QCOMPARE(Picture(lamp), Lamp("ledgreen"));
    }

    // A failed configuration read disables the controls and hides the status labels, the
    // controls keeping the model's values; a good read brings them back.
    void failedConfigReadDisables() {
        WemRig rig(kWem3, "0000009000");
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* standard = rig.Find<QComboBox>("mVideoStandardComboBox");
        // Added after the start, which itself needs a good configuration read. As with the status
        // fault, it affects one read only.
        rig.sim.addFault(Fault(SimFaultKind::Status, 0x8C, 0x05));
        w.UpdateUi();
        QVERIFY(!w.ConfigValid());
        QVERIFY(!standard->isEnabled());
        QVERIFY(!rig.Find<QComboBox>("mAudioAnalogChannelComboBox")->isEnabled());
        // Item 2 is WUXGA, from the 0x90 the rig was built with; the failed read must not reset
        // it.
        QCOMPARE(standard->currentIndex(), 2);
        QVERIFY(rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mVideoScalingStatusLabel")->isHidden());
        // The lamp and the USB status label are not among those hidden with the configuration.
        QVERIFY(!rig.Find<QLabel>("mImageLedIconLabel")->isHidden());
        QVERIFY(!rig.Find<QLabel>("mVog3dImageUSBStatusLabel")->isHidden());
        w.UpdateUi();
        QVERIFY(w.ConfigValid());
        QVERIFY(standard->isEnabled());
        QVERIFY(!rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(!rig.Find<QLabel>("mVideoScalingStatusLabel")->isHidden());
    }

    // A module description without block 0 leaves the model unattached: its writes would go
    // nowhere, so the controls stay disabled.
    void unattachedModelKeepsControlsDisabled() {
        CatalogueDir catalogue;
        QVERIFY(catalogue.isValid());
        // Writes a small catalogue with one WEM2 release whose module file describes an FPGA and
        // its firmware but no configuration block.
        catalogue.file("types/wem2/assembly.xml",
                       AssemblyFileXml("WEM2", AssemblyXml(1, "1.0", "types/wem2/wem2.xml", "")));
        catalogue.file(
            "types/wem2/wem2.xml",
            ModuleTypeFileXml("WEM2",
                              R"(<FPGA id="0" name="Main" interfaceID="SPI Control" deviceID="0">
      <Firmware interfaceID="SPI Config" deviceID="0" start="0x000000"/>
      <FirmwareRevision start="0x0001"/>
    </FPGA>)"));
        qputenv("DALVOR_RESOURCES", catalogue.root().toUtf8());
        WemRig rig(kWem2);
        // The base start is used because this test requires only the connection, not a valid
        // configuration.
        const bool connected = rig.WindowRig::Start(0);
        // Restored before the result is checked: QVERIFY returns from the function on failure, and
        // the tests after this one would then run with the small catalogue.
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
        QVERIFY(connected);
        QCOMPARE(rig.window->CurrentDeviceUi(), kWem2);
        QVERIFY(!rig.Page()->isHidden());
        QEXPECT_FAIL("", "the shell attaches the model and tells when it could not (issue 11)",
                     Continue);
        QVERIFY(!rig.Find<QComboBox>("mVideoStandardComboBox")->isEnabled());
    }

    // Each panel connected to the simulator with its example settings makes a sensible
    // window; DALVOR_SCREENSHOT_DIR keeps the pictures.
    void screenshot_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<int>("tab");
        QTest::newRow("wem2") << kWem2 << "00000400"
                              << "13=02 15=80 20=80 24=04 45=09 46=20 47=36" << 0;
        // The same converter state as the row above, shown on the second tab.
        QTest::newRow("wem2-audio") << kWem2 << "00000400"
                                    << "13=02 15=80 20=80 24=04 45=09 46=20 47=36" << 1;
        QTest::newRow("wem3") << kWem3 << "0000000000"
                              << "13=42 15=80 20=88 22=96 45=21 46=20" << 0;
    }
    void screenshot() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, registers);
        QFETCH(int, tab);
        WemRig rig(type, block);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // Only the simulator is set here; the full refresh below reads the block and the registers
        // together, after the tab is chosen.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, Registers(registers));
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(tab);
        w.UpdateUi();
        w.show();
        // isVisible holds only once the page and all its parents are shown, so the window has to
        // be up before the checks below.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Page()->isVisible());
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // The picture is named after its row, such as wem2-audio.png. The folder must exist
            // already, since saving an image does not create it.
            QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
        }
    }
};

// Written out in place of QTEST_MAIN because the font resolution must be set before the
// application object exists; Qt reads it while starting. A value already in the environment is
// kept, so the tests can be run at other resolutions.
int main(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    // These names decide which settings a default QSettings opens, so they are set before any
    // window is made.
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestWemPanels test;
    // Returns the number of failed checks as the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_wem_panels.moc"
