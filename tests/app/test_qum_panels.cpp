// QUM and DOVRIN panels end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. Every row runs on both types: settings written
// through the menus' value tables, the mute delay pair, status, lamp and lock-out, the
// developer Debug tab on the banked counter window.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "qum.h"
#include "qum_panel.h"
#include "ui_DovrinUi.h"
#include "ui_QumUi.h"
#include "window_rig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Codes the tests look for in the converter's request record. BlockWrites compares a request's
// first byte with kDataPacket; kWriteBlock is counted to show that nothing was written, and kPoke
// to count the selector writes of the counter window.
constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
constexpr quint8 kPoke = 0x9D;

// Compared character for character with a label's styleSheet(), so a change of spacing in the
// panel's style strings fails the status rows even when the colour is the same.
constexpr const char* kBlue = "color: rgb(0,0,220)";
constexpr const char* kDarkRed = "color: rgb(153,0,0)";
constexpr const char* kBlack = "color: black";

// Six bytes in hex that the rows below alter one field at a time. Byte 0 holds the format code 3,
// with 3:2 pulldown in bit 3. Byte 2, 0x11 or 00 010 001, holds up-convert 2 in bits 3 to 5 and
// down-convert 1 below. Byte 3, 0xa3, holds aspect 5 in its top three bits and genlock 3 at the
// bottom. Byte 4 selects audio and byte 5 is the mute delay.
const QString kFactoryBlock = "030011a30000";

// fromHex skips characters that are not hex digits instead of failing, so a typing error in a
// block gives wrong or fewer bytes and shows up only as a failed comparison.
QByteArray Bytes(const QString& hex) {
    return QByteArray::fromHex(hex.toLatin1());
}

// Status registers 0 to 31 with the given bytes set, the others 0.
QByteArray Regs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(32, '\0');
    for (const auto& [index, value] : bytes) {
        // The cast keeps the bit pattern of values above 127, such as 0x80, where char is signed.
        // Indexes have to stay within 0 to 31, the size of the array.
        r[index] = char(value);
    }
    return r;
}

// An idle converter that accepts control (register 18 bit 7).
QByteArray IdleRegisters() {
    return Regs({{18, 0x80}});
}

// The memory counters behind register 9: 100000 data and 25000 idle request cycles on both
// sides.
SimBankedWindow Counters() {
    // Register 9 selects a bank, whose three bytes then appear from register 28 on. They read most
    // significant first: 01 86 a0 is 0x0186a0 = 100000 and 00 61 a8 is 25000. Bank 4 holds 65536,
    // unlike bank 0, so a selector of 4 that is not reduced to 0 leads to other data.
    SimBankedWindow w;
    w.iface = kInterfaceSPIControl;
    w.selector = 9;
    w.window = 28;
    w.width = 3;
    w.banks = {{0, Bytes("0186a0")},
               {1, Bytes("0061a8")},
               {2, Bytes("0186a0")},
               {3, Bytes("0061a8")},
               {4, Bytes("010000")}};
    return w;
}

// Builds the simulated module that each Rig starts from: the factory block in slot {0, 0}, idle
// registers and the counter window. The name "Desk" is what connectShowsThePanel expects in the
// name field.
SimSettings Converter(int type) {
    SimSettings s = SimModule(quint8(type), "SN000042", "Desk");
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = Bytes(kFactoryBlock);
    const QByteArray registers = IdleRegisters();
    for (int i = 0; i < registers.size(); ++i) {
        // The simulator keeps one entry per register address. Going through quint8 makes the
        // stored value 0x80 even where char is signed.
        s.registers[{kInterfaceSPIControl, 0, quint32(i)}] = quint8(registers[i]);
    }
    s.bankedWindows.push_back(Counters());
    return s;
}

// Runs one window against one simulated converter of the given type and hides the differences
// between the two panel classes, so that a test body is written once. Each test row makes its own
// Rig, so settings written in one row do not reach the next.
class Rig : public WindowRig {
public:
    // The base is constructed before mType, so the converter has to be built from the parameter
    // and not from the member.
    explicit Rig(int type)
        : WindowRig(Converter(type))
        , mType(type) {}

    // The window is touched only after the base start has succeeded; the && order matters. Besides
    // connecting, the configuration must have been read validly. The debug rows pass 2 for
    // manufacturing and 3 for developer mode.
    bool Start(int runMode = 0) { return WindowRig::Start(runMode) && window->ConfigValid(); }

    // The registry row stores a pointer to a member of the main form, and .* applies it to this
    // window's form to get the page of the type.
    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    template <typename T>
    T* Find(const QString& name) const {
        // The search starts at the type's page and not at the window, because the same object
        // names are looked up for both types and a wider search could return the other panel's
        // widget. Callers use the result unchecked, so the warning tells which name or widget
        // class did not match.
        T* widget = Page()->findChild<T*>(name);
        if (widget == nullptr) {
            qWarning() << "no widget" << name;
        }
        return widget;
    }
    // Writes from register 0 on. With an array from Regs all 32 registers are replaced, so each
    // one not listed drops to 0. That includes register 18, whose bit 7 must be listed again
    // unless a test wants the lock-out.
    void SetRegisters(const QByteArray& registers) {
        sim.setRegisters(kInterfaceSPIControl, 0, 0, registers);
    }
    // The data of each block data packet since the record was cleared.
    QVector<QByteArray> BlockWrites() const {
        QVector<QByteArray> writes;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kDataPacket) {
                // The first five bytes, the code included, come before the data. Packets stay in
                // the order they were sent, so comparing the whole list checks number, order and
                // content at once.
                writes << request.mid(5);
            }
        }
        return writes;
    }
    // Runs the panel's handler of that name as the user would; false when there is none.
    bool Handle(const QString& handler, int value) {
        // The two panels are told apart by their dynamic type. The pointer cast gives null for a
        // panel that is no QumPanel; the reference cast after it throws std::bad_cast if the panel
        // is no DovrinPanel either, so a wrong registry entry cannot pass silently.
        Panel& panel = window->PanelFor(mType);
        if (auto* qum = dynamic_cast<QumPanel*>(&panel)) {
            return qum->Handle(handler, value);
        }
        return dynamic_cast<DovrinPanel&>(panel).Handle(handler, value);
    }
    // Same dispatch as Handle, needed because the two classes name this method differently. The
    // result is the counter value of the selected bank.
    int GetDebugData(int selector) {
        Panel& panel = window->PanelFor(mType);
        if (auto* qum = dynamic_cast<QumPanel*>(&panel)) {
            return qum->GetDebugData(selector);
        }
        return dynamic_cast<DovrinPanel&>(panel).GetDebugDataDovrin(selector);
    }
    int DebugTabIndex() const {
        const Panel& panel = window->PanelFor(mType);
        if (auto* qum = dynamic_cast<const QumPanel*>(&panel)) {
            return qum->DebugTabIndex();
        }
        return dynamic_cast<const DovrinPanel&>(panel).DebugTabIndex();
    }
    // The handler name of this type: "QUM..." or "Dovrin...".
    QString Named(const QString& suffix) const {
        // For example Named("OutputAudioDelayInt") gives "QUMOutputAudioDelayInt" or
        // "DovrinOutputAudioDelayInt", the form that Handle takes.
        return (mType == kModuleQum ? "QUM" : "Dovrin") + suffix;
    }

private:
    int mType;
};

// Chooses an item as the user does: the combo's index changes, then activated(int).
void Choose(QComboBox* combo, int index) {
    // setCurrentIndex does not raise activated(int), which Qt keeps for choices by the user, so
    // the signal is emitted by hand. It also goes out when the index stays the same, as when a
    // user picks the current item again.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Pictures are compared as QImage, which compares pixel content; QPixmap has no such comparison.
QImage Picture(const QLabel* label) {
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Both types, as rows of a "type" column.
void AddTypeRows(const char* name) {
    QTest::addColumn<int>("type");
    QTest::newRow(qPrintable(QString("QUM ") + name)) << int(kModuleQum);
    QTest::newRow(qPrintable(QString("DOVRIN ") + name)) << int(kModuleDovrin);
}

} // namespace

// Each test slot runs once per row of its _data slot and builds a new Rig there. Shared between
// the rows are only the two temporary folders, the environment and the user settings, which init
// clears.
class TestQumPanels : public QObject {
    Q_OBJECT
private:
    // Members and not locals of initTestCase, because a QTemporaryDir deletes its folder when
    // destroyed and the paths must hold until the last test.
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    // Runs once before the first Rig exists, so each window finds the private folders and the
    // shipped catalogue. If a check fails here, QtTest runs none of the tests.
    void initTestCase() {
        QVERIFY(mHome.isValid() && mConfig.isValid());
        qputenv("HOME", mHome.path().toUtf8());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    // Runs before every row. Without it the tab index stored by debugTab would decide which tab
    // later windows open on.
    void init() { ClearUserSettings(); }

    // Connecting shows the type's page with its model; the menus show the module's values
    // through their tables.
    void connectShowsThePanel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("shown");
        for (int type : {int(kModuleQum), int(kModuleDovrin)}) {
            const QString n = type == kModuleQum ? "QUM " : "DOVRIN ";
            // Puts the type in front of the row name, so both types get distinct tags, and returns
            // the row so that the values can be streamed into it.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(n + name));
            };
            // The item index is not the stored code: format code 3 is item 4 in the menu. The rows
            // therefore check the value tables and not just the bits.
            row("factory format 1080i")
                << type << kFactoryBlock << "mVideoOutputFormatComboBox" << 4;
            row("factory genlock Auto")
                << type << kFactoryBlock << "mVideoGenlockModeComboBox" << 0;
            row("factory up 14x9") << type << kFactoryBlock << "mVideoUpConvertComboBox" << 1;
            row("factory aspect Off")
                << type << kFactoryBlock << "mVideoAspectConvertComboBox" << 0;
            row("format 7 Follow REF") << type << "070011a30000"
                                       << "mVideoOutputFormatComboBox" << 1;
            row("down 0 Letterbox, last") << type << "030010a30000"
                                          << "mVideoDownConvertComboBox" << 4;
            // 0x31 is 00 110 001, up-convert code 6 above down-convert code 1. The factory code 2
            // shows the same item 1, so reading is not one to one, and an item does not tell which
            // code was stored.
            row("up 6 shows 14x9 Pillar") << type << "030031a30000"
                                          << "mVideoUpConvertComboBox" << 1;
            // 0xc3 has 110 in its top three bits, code 6. The factory code 5 shows item 0 as well.
            row("aspect 6 shows Off") << type << "030011c30000"
                                      << "mVideoAspectConvertComboBox" << 0;
            row("analog Ch 7+8") << type << "030011a30300"
                                 << "mAudioAnalogSelectComboBox" << 3;
        }
    }
    void connectShowsThePanel() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, combo);
        QFETCH(int, shown);
        Rig rig(type);
        // Set before Start, so the values checked are those read while connecting and no refresh
        // is needed.
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(w.CurrentDeviceUi(), type);
        // isHidden looks at the widget's own hidden state, so the check does not depend on the
        // window being on the screen, as isVisible would.
        QVERIFY(!rig.Page()->isHidden());
        QVERIFY(type == kModuleQum ? dynamic_cast<CQUM*>(w.ConfigBlock()) != nullptr
                                   : dynamic_cast<CDovrin*>(w.ConfigBlock()) != nullptr);
        auto* box = rig.Find<QComboBox>(combo);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(rig.Find<QLineEdit>("mInfoNameLineEdit")->text(), QString("Desk"));
    }

    // A menu item, the 3:2 box or the delay writes the whole block, once, then the window
    // reads it back and the control shows it.
    void controlWritesTheBlock_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index"); // combo item; -1 clicks the check box
        QTest::addColumn<QString>("block");
        for (int type : {int(kModuleQum), int(kModuleDovrin)}) {
            const QString n = type == kModuleQum ? "QUM " : "DOVRIN ";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(n + name));
            };
            // The opposite direction of the value tables: item 0 turns byte 0 from 03 to 01. The
            // other five bytes must come back unchanged, since a write always covers the whole
            // block in these rows.
            row("Follow INPUT stores 1")
                << type << "mVideoOutputFormatComboBox" << 0 << "010011a30000";
            row("SD stores 0") << type << "mVideoOutputFormatComboBox" << 2 << "000011a30000";
            row("Lock to Reference stores 0")
                << type << "mVideoGenlockModeComboBox" << 2 << "030011a00000";
            row("Full Screen stores 0") << type << "mVideoUpConvertComboBox" << 2 << "030001a30000";
            row("Letterbox down stores 0")
                << type << "mVideoDownConvertComboBox" << 4 << "030010a30000";
            // Code 4 in the top three bits is 0x80; with genlock 3 kept below it the byte becomes
            // 0x83.
            row("aspect 14x9 stores 4")
                << type << "mVideoAspectConvertComboBox" << 5 << "030011830000";
            row("loss Mute") << type << "mVideoLossOfInputComboBox" << 2 << "030011b30000";
            row("DVI") << type << "mVideoHdmiProtocolComboBox" << 2 << "030211a30000";
            row("YCbCr 10Bit") << type << "mVideoHdmiColorSpaceComboBox" << 3 << "030c11a30000";
            row("Full Range") << type << "mVideoHdmiColorRangeComboBox" << 2 << "032011a30000";
            row("analog Ch 15+16") << type << "mAudioAnalogSelectComboBox" << 7 << "030011a30700";
            // The HDMI choice sets bit 3 of byte 4, the byte whose low three bits hold the analog
            // pair. Each control has to leave the other's bits alone.
            row("HDMI 2 Channel") << type << "mAudioHdmiSelectComboBox" << 1 << "030011a30800";
            // Choosing the item already shown still writes, although the block does not change.
            row("the current item again")
                << type << "mVideoOutputFormatComboBox" << 4 << kFactoryBlock;
            // 0x03 with bit 3 set is 0x0b. The factory block has the bit clear, so one click
            // checks the box.
            row("3:2 pulldown") << type << "mVideoOutput32AddCheckbox" << -1 << "0b0011a30000";
        }
    }
    void controlWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, block);
        Rig rig(type);
        QVERIFY(rig.Start());
        // Drops the requests made while connecting, so that only the traffic of this one control
        // is counted.
        rig.sim.clearRecord();
        if (index < 0) {
            rig.Find<QCheckBox>(control)->click();
        } else {
            Choose(rig.Find<QComboBox>(control), index);
        }
        // A list of one entry proves both the content and that there was a single write. The next
        // check reads what the converter really stored, and the last ones what the control shows
        // after the read-back.
        QCOMPARE(rig.BlockWrites(), QVector<QByteArray>{Bytes(block)});
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
        if (index >= 0) {
            QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), index);
        } else {
            QVERIFY(rig.Find<QCheckBox>(control)->isChecked());
        }
    }

    // Dragging the delay slider writes at every step and the spin box follows; a spin box
    // entry writes once and the slider follows; a refresh moves both and writes nothing.
    void muteDelay_data() { AddTypeRows("delay"); }
    void muteDelay() {
        QFETCH(int, type);
        Rig rig(type);
        rig.sim.setConfigBlock(0, 0, Bytes("030011a30005"));
        QVERIFY(rig.Start());
        auto* slider = rig.Find<QSlider>("mOutputAudioDelaySlider");
        auto* spin = rig.Find<QSpinBox>("mOutputAudioDelaySpinBox");
        // The module's delay is shown in both.
        QCOMPARE(slider->value(), 5);
        QCOMPARE(spin->value(), 5);
        QCOMPARE(spin->maximum(), 15);
        QCOMPARE(slider->maximum(), 15);
        rig.sim.clearRecord();
        // Starts at 6 because the slider already stands at 5, and setting an unchanged value
        // raises no signal. Three steps must give exactly three blocks: if the spin box that
        // follows wrote too, there would be more.
        for (int step = 6; step <= 8; ++step) {
            slider->setValue(step); // as a drag does, one value at a time
        }
        QCOMPARE(rig.BlockWrites(),
                 (QVector<QByteArray>{Bytes("030011a30006"), Bytes("030011a30007"),
                                      Bytes("030011a30008")}));
        QCOMPARE(spin->value(), 8);

        rig.sim.clearRecord();
        spin->setValue(12);
        QCOMPARE(rig.BlockWrites(), QVector<QByteArray>{Bytes("030011a3000c")});
        QCOMPARE(slider->value(), 12);

        rig.sim.clearRecord();
        // Called directly because both widgets stop at 15 and could not deliver 20. The handler
        // has to limit the value itself: 15 is 0x0f in the last byte.
        QVERIFY(rig.Handle(rig.Named("OutputAudioDelayInt"), 20)); // limited to 15
        QCOMPARE(rig.BlockWrites(), QVector<QByteArray>{Bytes("030011a3000f")});

        // The module changes its delay: a refresh shows it and writes nothing.
        rig.sim.setConfigBlock(0, 0, Bytes("030011a30003"));
        rig.sim.clearRecord();
        // The refresh moves both controls from code, which raises their value signals. The count
        // of 0 below shows that these signals do not turn into writes to the converter.
        rig.window->UpdateUi();
        QCOMPARE(slider->value(), 3);
        QCOMPARE(spin->value(), 3);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // Without a connection nothing is written and the two delay controls do not follow each
    // other; a refresh writes nothing.
    void controlsWriteNothing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("connected");
        QTest::newRow("QUM refresh") << int(kModuleQum) << true;
        QTest::newRow("DOVRIN refresh") << int(kModuleDovrin) << true;
        QTest::newRow("QUM disconnected") << int(kModuleQum) << false;
        QTest::newRow("DOVRIN disconnected") << int(kModuleDovrin) << false;
    }
    void controlsWriteNothing() {
        QFETCH(int, type);
        QFETCH(bool, connected);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* combo = rig.Find<QComboBox>("mVideoGenlockModeComboBox");
        auto* slider = rig.Find<QSlider>("mOutputAudioDelaySlider");
        auto* spin = rig.Find<QSpinBox>("mOutputAudioDelaySpinBox");
        if (connected) {
            rig.sim.clearRecord();
            combo->setCurrentIndex(3); // a programmatic change raises no activated(int)
            w.UpdateUi();
            // The refresh puts back what the module holds: genlock code 3, which is item 0, Auto.
            // The item 3 set from code is lost and was not written.
            QCOMPARE(combo->currentIndex(), 0);
        } else {
            w.Disconnect();
            // Cleared after Disconnect, so that requests belonging to the disconnecting itself are
            // not counted.
            rig.sim.clearRecord();
            Choose(combo, 3);
            rig.Find<QCheckBox>("mVideoOutput32AddCheckbox")->click();
            slider->setValue(9);
            // The spin box keeps the factory delay 0 while the slider stands at 9: the two follow
            // each other only through a connected module.
            QCOMPARE(spin->value(), 0);
        }
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(kFactoryBlock));
    }

    // Status registers become texts, colours, the lamp and the video-out word.
    void statusShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // a ":/" picture for the lamp
        QTest::addColumn<QString>("style");
        // 1080i29.97 in, 1080i reference, 1080i59.94 out on HDMI (OK, RGB 8, SMPTE, 8 ch),
        // green lamp, analog pair 2, control allowed.
        const QByteArray live = Regs({{10, 0xC0},
                                      {11, 0x01},
                                      {12, 0x44},
                                      {13, 0x80},
                                      {14, 0x11},
                                      {15, 0xA3},
                                      {16, 0x04},
                                      {17, 0x02},
                                      {18, 0xD5},
                                      {19, 0x62}});
        QByteArray noVideo = live;
        // 0xC0 without bit 6 is 0x80. That bit alone decides between the format text and "No
        // Video" here.
        noVideo[10] = char(0x80);
        QByteArray unknownPsf = live;
        unknownPsf[10] = char(0xCF); // locked, HD code 15
        unknownPsf[22] = char(0x80);
        QByteArray blackFrozen = live;
        // 0xA3 with bits 2 and 3 added is 0xAF. Bit 3 alone shows FREEZE in statusVisibility; with
        // both set, BLACK has to win.
        blackFrozen[15] = char(0xAF);
        for (int type : {int(kModuleQum), int(kModuleDovrin)}) {
            const QString n = type == kModuleQum ? "QUM " : "DOVRIN ";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(n + name));
            };
            row("input") << type << live << "mImageSdiIn1FormatLabel"
                         << "1080i29.97" << kBlue;
            row("no video") << type << noVideo << "mImageSdiIn1FormatLabel"
                            << "No Video" << kDarkRed;
            row("unknown format with PsF") << type << unknownPsf << "mImageSdiIn1FormatLabel"
                                           << "No Video" << kDarkRed;
            row("reference") << type << live << "mImageRefInFormatLabel"
                             << "1080i29.97" << kBlue;
            row("SDI out") << type << live << "mImageSdiOutFormatLabel"
                           << "1080i59.94" << kBlue;
            row("family") << type << live << "mVideoOutputFormatStatusLabel"
                          << "1080i" << kBlack;
            row("genlock auto") << type << live << "mVideoGenlockModeStatusLabel"
                                << "?Auto?" << kBlue;
            row("analog pair") << type << live << "mAudioAnalogStatusLabel"
                               << "Channel 5+6" << kBlue;
            row("left channel") << type << live << "mImageAudioLeftStatusLabel"
                                << "Channel 5" << QString();
            row("HDMI audio") << type << live << "mImageHdmiOutAudioChannelsLabel"
                              << "8 Ch Audio" << kBlue;
            row("green lamp") << type << live << "mImageLedIconLabel"
                              << ":/media/images/ledgreen.png" << QString();
            row("BLACK beats FREEZE") << type << blackFrozen << "mImageVidOutStatusLabel"
                                      << "BLACK" << QString();
            row("loss of input while black")
                << type << blackFrozen << "mVideoLossOfInputStatusLabel"
                << "Black" << kDarkRed;
        }
    }
    void statusShown() {
        QFETCH(int, type);
        QFETCH(QByteArray, registers);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, style);
        Rig rig(type);
        QVERIFY(rig.Start());
        rig.SetRegisters(registers);
        // The registers change after connecting, so the labels are old until a status refresh
        // reads them.
        rig.window->UpdateStatusUi();
        auto* widget = rig.Find<QLabel>(label);
        if (text.startsWith(":/")) {
            QCOMPARE(Picture(widget), QPixmap(text).toImage());
        } else {
            QCOMPARE(widget->text(), text);
            QVERIFY(!widget->isHidden());
        }
        // A null QString marks rows that do not check the style. An empty but non-null string
        // would demand an empty style sheet.
        if (!style.isNull()) {
            QCOMPARE(widget->styleSheet(), style);
        }
    }

    // The video-out word and the "+ 3:2" mark show only when they apply; the picture's colour
    // range only for an RGB output, placed after the colour space text.
    void statusVisibility_data() { AddTypeRows("visibility"); }
    void statusVisibility() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* word = rig.Find<QLabel>("mImageVidOutStatusLabel");
        auto* pulldown = rig.Find<QLabel>("mVideoOutput32AddStatusLabel");
        auto* range = rig.Find<QLabel>("mImageHdmiOutColorRangeLabel");
        auto* space = rig.Find<QLabel>("mImageHdmiOutColorSpaceLabel");
        // Register 18 keeps bit 7 in both sets of this test (0x88, then 0x8C), so the lock-out
        // never plays a part. Register 16 stays at 0x07, so the differences come from registers
        // 15, 17 and 18.
        rig.SetRegisters(Regs({{15, 0x08}, {16, 0x07}, {17, 0x02}, {18, 0x88}}));
        w.UpdateStatusUi();
        QCOMPARE(word->text(), QString("FREEZE"));
        QVERIFY(!word->isHidden());
        QVERIFY(!pulldown->isHidden());
        QVERIFY(!range->isHidden());
        // The label can be wider than its text, so the end is measured from the text in the
        // label's own font. The range label must follow with a gap of 4 pixels.
        const int spaceEnd = space->x() + space->fontMetrics().boundingRect(space->text()).width();
        QCOMPARE(range->x(), spaceEnd + 4);

        rig.SetRegisters(Regs({{16, 0x07}, {17, 0x07}, {18, 0x8C}}));
        w.UpdateStatusUi();
        QVERIFY(word->isHidden());
        QVERIFY(pulldown->isHidden());
        QVERIFY(range->isHidden());
        // Only the range label in the picture disappears; the one beside the setting keeps its
        // text.
        QCOMPARE(rig.Find<QLabel>("mVideoHdmiColorRangeStatusLabel")->text(), QString("SMPTE"));
    }

    // DIP switch 1 off (register 18 bit 7 clear): controls disabled, the offline notice shown,
    // the status still refreshed; the delay pair stays usable.
    void lockOut_data() { AddTypeRows("lock-out"); }
    void lockOut() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
        auto* format = rig.Find<QComboBox>("mVideoOutputFormatComboBox");
        QVERIFY(offline->isHidden());
        // Register 18 is not listed and becomes 0, which clears bit 7, while register 10 still
        // reports an input.
        rig.SetRegisters(Regs({{10, 0xC0}}));
        w.UpdateStatusUi();
        QVERIFY(!offline->isHidden());
        QVERIFY(!format->isEnabled());
        QVERIFY(!rig.Find<QCheckBox>("mVideoOutput32AddCheckbox")->isEnabled());
        QVERIFY(!rig.Find<QComboBox>("mAudioAnalogSelectComboBox")->isEnabled());
        QVERIFY(rig.Find<QSlider>("mOutputAudioDelaySlider")->isEnabled());
        // Register 11 is 0 here, giving 1080i30; the same input with 0x01 there reads 1080i29.97
        // in statusShown. A fresh text proves that the status is still read while the controls are
        // locked.
        QCOMPARE(rig.Find<QLabel>("mImageSdiIn1FormatLabel")->text(), QString("1080i30"));
        QVERIFY(!rig.Find<QLabel>("mImageSdiIn1FormatLabel")->isHidden());
        // A full refresh also sets up the controls and must not enable them again while the
        // lock-out lasts.
        w.UpdateUi();
        QVERIFY(!offline->isHidden());
        QVERIFY(!format->isEnabled());

        rig.SetRegisters(IdleRegisters());
        // Setting the bit again is enough: a status refresh alone hides the notice and enables the
        // controls, without a new connection.
        w.UpdateStatusUi();
        QVERIFY(offline->isHidden());
        QVERIFY(format->isEnabled());
    }

    // The Debug tab exists in developer mode only; there it shows the memory figures read
    // through the counter window, while it is the current tab.
    void debugTab_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runMode");
        for (int type : {int(kModuleQum), int(kModuleDovrin)}) {
            const QString n = type == kModuleQum ? "QUM " : "DOVRIN ";
            QTest::newRow(qPrintable(n + "end user")) << type << 0;
            QTest::newRow(qPrintable(n + "manufacturing")) << type << 2;
            QTest::newRow(qPrintable(n + "developer")) << type << 3;
        }
    }
    void debugTab() {
        QFETCH(int, type);
        QFETCH(int, runMode);
        // A shared tab index on the Debug tab falls back to 0 where the tab is removed.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 5);
        Rig rig(type);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        const bool developer = runMode == 3;
        QCOMPARE(tabs->count(), developer ? 6 : 5);
        QCOMPARE(rig.DebugTabIndex(), developer ? 5 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 5 : 0);
        // The window's own record of the tab has to fall back as well, not just the tab widget.
        QCOMPARE(Probe(w).mCurrentTabIndex, developer ? 5 : 0);
        if (!developer) {
            return;
        }
        // Registers 1 and 2 give the version text "1.12". Both sides have the same counters, so
        // the read and write figures must match.
        rig.SetRegisters(Regs({{1, 1}, {2, 12}, {16, 0x01}, {17, 0x01}, {18, 0x80}}));
        rig.sim.clearRecord();
        w.UpdateStatusUi();
        // Four counters, each one selector write and three reads; register 9 ends at 3.
        QCOMPARE(RequestCount(rig.sim, kPoke), 4);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 9, 1), QByteArray(1, 3));
        const auto text = [&rig](const char* name) { return rig.Find<QLabel>(name)->text(); };
        // Requests are 100000 + 25000 = 125000 cycles, and 100000 / 125000 is 80.0%. The capacity
        // of 9.0% agrees with 125000 / 1387500 = 9.009%. The total bandwidth is 183.1 and not
        // twice 91.6, so the sum is formed before rounding.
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
        QCOMPARE(rig.GetDebugData(0), 65536);
        // Selector 4 is 100 in binary and becomes 0. Bank 4 also holds 65536, so the value alone
        // does not tell the banks apart; register 9 standing at 0 in the next check does.
        QCOMPARE(rig.GetDebugData(4), 65536);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 9, 1), QByteArray(1, 0));

        // Another tab current: the status tick reads no counter.
        tabs->setCurrentIndex(0);
        rig.sim.clearRecord();
        w.UpdateStatusUi();
        QCOMPARE(RequestCount(rig.sim, kPoke), 0);
    }

    // Each panel connected to its example converter makes a sensible window;
    // DALVOR_SCREENSHOT_DIR keeps the pictures.
    void screenshot_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        // The tags become file names in screenshot, hence no spaces.
        QTest::newRow("qum") << int(kModuleQum) << 0;
        QTest::newRow("dovrin") << int(kModuleDovrin) << 0;
        QTest::newRow("qum_hdmi") << int(kModuleQum) << 1;
    }
    void screenshot() {
        QFETCH(int, type);
        QFETCH(int, tab);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(Regs({{1, 1},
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
                               {19, 0x60}}));
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(tab);
        w.UpdateUi();
        w.show();
        // The picture is taken only once the window system has shown the window, and the page's
        // isVisible check needs that as well.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Page()->isVisible());
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // QImage::save does not create folders, so the folder must exist already or the test
            // fails. The row tag gives the name, for example qum_hdmi.png.
            QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
        }
    }
};

int main(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        // Has to be set before the QApplication is constructed, because Qt reads it while starting
        // up. A value set by the caller is kept.
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    // The same two names that debugTab passes to QSettings. If they differ, the tab index is
    // stored where the window may not look.
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestQumPanels test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_qum_panels.moc"
