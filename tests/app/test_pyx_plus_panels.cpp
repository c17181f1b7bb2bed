// PYX-PLUS, PYX-FIBR and JV-R-SDI panels end to end: the window connected to the simulated
// converter over a pseudo-terminal, with the shipped catalogue. Settings written, the audio
// input choice and the conversion radio pair, status shown by each model's rules, presets,
// factory reset, Info, the Edit menu and the developer Debug tab.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "pyx_plus.h"
#include "pyx_plus_panel.h"
#include "ui_JvRSdiUi.h"
#include "ui_PyxFiberUi.h"
#include "ui_PyxPlusUi.h"
#include "window_probe.h"
#include "window_rig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The first byte of a recorded request tells its kind, and the tests look at that byte to count or
// order traffic. A settings write appears as kWriteBlock, kDataPacket, kEndTransfer, and the
// refresh after it starts with kReadBlock.
constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
constexpr quint8 kEndTransfer = 0x8A;
constexpr quint8 kReadBlock = 0x8C;
constexpr quint8 kPeek = 0x9E;

// These are compared with styleSheet() as whole strings, so a change of spacing or colour notation
// in a panel fails the status tests even when the label looks the same.
constexpr const char* kBlue = "color: rgb(0,0,220)";
constexpr const char* kDarkRed = "color: rgb(153,0,0)";
constexpr const char* kBlack = "color: black";

// Typed int because a value streamed into a test row must have exactly the type of its column,
// here addColumn<int>("type").
constexpr int kPlus = kModulePyxPlus;
constexpr int kFiber = kModulePyxFiber;
constexpr int kJv = kModuleJvRSdi;

// The 13-byte block with bytes 3 and 4 as given, every other byte 0.
QByteArray Block(int byte3, int byte4 = 0) {
    // All 13 bytes are filled in because the tests compare whole blocks: a write that disturbs
    // another byte fails as surely as one that sets the wrong bit. The char casts keep the bit
    // pattern of values such as 0x80.
    QByteArray block(13, '\0');
    block[3] = char(byte3);
    block[4] = char(byte4);
    return block;
}

// Status registers 0 to 63 with the given bytes set, the others 0.
QByteArray Regs(std::initializer_list<std::pair<int, int>> bytes) {
    // An index has to lie within 0 to 63, the range the status reads cover. If an index is listed
    // twice, the later value stands.
    QByteArray r(64, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// Describes the simulated module before a window exists: identity, shipped FPGA, an all-zero
// settings block and 64 zero registers. Rig replaces the block, and tests change the registers
// through SetRegisters.
SimSettings Converter(int type) {
    SimSettings s = SimModule(quint8(type), "SN000042", "Desk");
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = Block(0);
    for (int i = 0; i < 64; ++i) {
        s.registers[{kInterfaceSPIControl, 0, quint32(i)}] = 0;
    }
    return s;
}

// A simulated converter of one type and the window connected to it in a run mode.
class Rig : public WindowRig {
public:
    // The base class is built first, so sim already exists when the body runs. The block is put in
    // place here, ahead of Start, so the settings read on connecting are the ones the test asked
    // for.
    explicit Rig(int type, const QByteArray& block = Block(0))
        : WindowRig(Converter(type))
        , mType(type) {
        sim.setConfigBlock(0, 0, block);
    }

    // True when the window connected and read the module's settings.
    bool Start(int runMode = 0) { return WindowRig::Start(runMode) && window->ConfigValid(); }

    // Widgets are looked up on the panel's own page: the three forms share their names.
    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    // Searches the page's children at any depth by object name. A missing widget gives nullptr,
    // and most callers use the result at once, so the warning is what names the widget behind a
    // crash.
    template <typename T>
    T* Find(const QString& name) const {
        T* widget = Page()->findChild<T*>(name);
        if (widget == nullptr) {
            qWarning() << "no widget" << name;
        }
        return widget;
    }
    // The cast is to a reference, so a panel outside the family throws std::bad_cast instead of
    // giving a null to test for.
    PyxFamilyPanel& Panel() const { return dynamic_cast<PyxFamilyPanel&>(window->PanelFor(mType)); }
    // The button name carries the model's input: Radio(2) is mAudioHDBaseTConvRadio2 on the
    // JV-R-SDI and mAudioHDMIConvRadio2 on the other two. Button 1 goes with bit 0x08 of byte 3
    // clear, button 2 with it set.
    QRadioButton* Radio(int n) const {
        const QString input = mType == kJv ? "HDBaseT" : "HDMI";
        return Find<QRadioButton>(QString("mAudio%1ConvRadio%2").arg(input).arg(n));
    }

    // The codes of the requests since the record was cleared, the status reads left out.
    QVector<quint8> Codes() const {
        QVector<quint8> codes;
        for (const QByteArray& request : sim.requests()) {
            // The empty check has to come first, since it guards request[0]. The quint8 cast
            // matters where char is signed: 0x9E would read as -98 and never equal kPeek.
            if (!request.isEmpty() && quint8(request[0]) != kPeek) {
                codes << quint8(request[0]);
            }
        }
        return codes;
    }
    // Changes the simulated module only. The labels follow when the test calls UpdateStatusUi or
    // UpdateUi.
    void SetRegisters(const QByteArray& registers) {
        sim.setRegisters(kInterfaceSPIControl, 0, 0, registers);
    }

private:
    int mType;
};

// Goes through QImage because images compare by content, so two separately loaded copies of one
// picture count as equal.
QImage Picture(const QLabel* label) {
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Chooses an item as the user does: the combo's index changes, then activated(int).
void Choose(QComboBox* combo, int index) {
    // setCurrentIndex alone never raises activated, which Qt keeps for the user's own choices, so
    // the signal is emitted by hand. It goes out even when the index is unchanged or the combo is
    // disabled; unreadConfiguration relies on the latter.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// For tests that need no other column. The row names become the data tags printed with a failure.
void AddTypeRows() {
    QTest::addColumn<int>("type");
    QTest::newRow("PYX-PLUS") << kPlus;
    QTest::newRow("PYX-FIBR") << kFiber;
    QTest::newRow("JV-R-SDI") << kJv;
}

} // namespace

// QTest runs the private slots in the order they are declared, and a slot with the suffix _data
// fills the table for the slot it is named after. Each row of a table is a separate run that
// builds its own Rig, so no window or simulator state passes from row to row.
class TestPyxPlusPanels : public QObject {
    Q_OBJECT
private:
    // Members rather than locals, so the folders last for the whole run and are removed with the
    // test object. mFiles receives the preset files.
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mFiles;

private slots:
    void initTestCase() {
        // A failure here makes QTest skip the other tests, so none goes on without its temporary
        // folders. The environment is set before the first Rig is built, so every window starts
        // with it.
        QVERIFY(mHome.isValid() && mConfig.isValid() && mFiles.isValid());
        qputenv("HOME", mHome.path().toUtf8());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    // Runs before each row, not just once per test function. debugTab stores a tab index that
    // later rows must not pick up.
    void init() { ClearUserSettings(); }

    // Connecting shows the type's own page, its model and the module's settings.
    void connectShowsThePanel_data() {
        // The rows fix how the settings bits map to combo indexes. In byte 3, 0x60 >> 5 = 3 is map
        // Ch 7-8 and 0x80 is channels 9-16; in byte 4, 0x08 is PsF, 0x04 level B, and the low two
        // bits hold the range, so 0x02 shows index 2.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("shown");
        QTest::newRow("PYX-PLUS level B") << kPlus << Block(0, 0x04) << "m3GModeComboBox" << 1;
        QTest::newRow("PYX-PLUS full range")
            << kPlus << Block(0, 0x02) << "mSmpteRangeComboBox" << 2;
        QTest::newRow("PYX-PLUS map Ch 7-8")
            << kPlus << Block(0x60) << "mAudioAnalogOutMapComboBox" << 3;
        QTest::newRow("PYX-PLUS Analog")
            << kPlus << Block(0x12) << "mAudioInputSelectComboBox" << 1;
        QTest::newRow("PYX-FIBR PsF") << kFiber << Block(0, 0x08) << "mPtoPsFComboBox" << 1;
        QTest::newRow("PYX-FIBR Analog + HDMI")
            << kFiber << Block(0x10) << "mAudioInputSelectComboBox" << 2;
        QTest::newRow("JV-R-SDI channels 9-16")
            << kJv << Block(0x80) << "mAudioChannelSelectionComboBox" << 1;
        QTest::newRow("JV-R-SDI HDBaseT muted: None")
            << kJv << Block(0x02) << "mAudioInputSelectComboBox" << 1;
    }
    void connectShowsThePanel() {
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QString, combo);
        QFETCH(int, shown);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(w.CurrentDeviceUi(), type);
        // isHidden reports the widget's own state, so it works with the window not shown.
        // isVisible would also need every parent to be on screen.
        QVERIFY(!rig.Page()->isHidden());
        QVERIFY(w.MainUi().mUnknownWidget->isHidden());
        // The three models share the CPyxFamily settings type, and only the JV-R-SDI has the more
        // derived CJvRSdi. Testing both catches a model that was given the wrong one.
        QVERIFY(dynamic_cast<CPyxFamily*>(w.ConfigBlock()) != nullptr);
        QCOMPARE(dynamic_cast<CJvRSdi*>(w.ConfigBlock()) != nullptr, type == kJv);
        auto* box = rig.Find<QComboBox>(combo);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentIndex(), shown);
    }

    // A choice writes the whole block once, then the refresh reads it back.
    void controlWritesTheBlock_data() {
        // "start" is the block in the module before the choice and "block" the whole block
        // expected after it. Starting from nonzero values shows which bits a choice must leave
        // alone.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("PsF on") << kPlus << Block(0) << "mPtoPsFComboBox" << 1 << Block(0, 0x08);
        QTest::newRow("SMPTE") << kFiber << Block(0) << "mSmpteRangeComboBox" << 1
                               << Block(0, 0x01);
        QTest::newRow("level B") << kJv << Block(0) << "m3GModeComboBox" << 1 << Block(0, 0x04);
        QTest::newRow("map Ch 3-4")
            << kPlus << Block(0) << "mAudioAnalogOutMapComboBox" << 1 << Block(0x20);
        QTest::newRow("channels 9-16")
            << kFiber << Block(0) << "mAudioChannelSelectionComboBox" << 1 << Block(0x80);
        // The audio input: one write carries the whole choice.
        QTest::newRow("Analog") << kPlus << Block(0) << "mAudioInputSelectComboBox" << 1
                                << Block(0x12);
        QTest::newRow("Analog + HDMI")
            << kPlus << Block(0x02) << "mAudioInputSelectComboBox" << 2 << Block(0x10);
        // None only adds the mute-all bit: 0x12 | 0x01 = 0x13. Going back to HDMI, as the next row
        // does, clears 0x10, 0x02 and 0x01 together, so 0x13 becomes 0x00.
        QTest::newRow("None after Analog: the others kept")
            << kPlus << Block(0x12) << "mAudioInputSelectComboBox" << 3 << Block(0x13);
        QTest::newRow("HDMI after None: all three cleared")
            << kFiber << Block(0x13) << "mAudioInputSelectComboBox" << 0 << Block(0x00);
        // The index is tied to the model: 1 is None on the JV-R-SDI but Analog on the PYX-PLUS.
        // The 0x50 bits are outside the JV-R-SDI's choice and must survive, so None gives 0x51 and
        // HDBaseT takes 0x53 back to 0x50.
        QTest::newRow("JV None: mute all only")
            << kJv << Block(0x50) << "mAudioInputSelectComboBox" << 1 << Block(0x51);
        QTest::newRow("JV HDBaseT: both mutes cleared, analog bits kept")
            << kJv << Block(0x53) << "mAudioInputSelectComboBox" << 0 << Block(0x50);
    }
    void controlWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(QByteArray, start);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QByteArray, block);
        Rig rig(type, start);
        QVERIFY(rig.Start());
        // Connecting makes requests of its own, so the record is emptied here and what follows
        // belongs to the choice alone.
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>(control), index);
        QCOMPARE(rig.sim.configBlock(0, 0), block);
        const QVector<quint8> codes = rig.Codes();
        // Only the first four codes are fixed, as the refresh may go on to read more. A second
        // data packet would push kEndTransfer out of third place and fail the comparison.
        QVERIFY(codes.size() >= 4);
        QCOMPARE(codes.mid(0, 4),
                 (QVector<quint8>{kWriteBlock, kDataPacket, kEndTransfer, kReadBlock}));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // Checked after the refresh, which has set the combo again from the block read back. An
        // encoding and decoding that disagree would show up here.
        QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), index);
    }

    // The handlers by name, as the Parts call them.
    void handlerNames_data() {
        // These names are an interface: renaming a handler in a panel without changing its callers
        // breaks them at run time, not when compiling. The PYX-FIBR row lists a selection of three
        // names.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("handlers");
        QTest::addColumn<QString>("conversion");
        QTest::newRow("PYX-PLUS") << kPlus << QStringList{"PyxPlusSelectmPtoPsF",
                                                          "PyxPlusSelectSmpteRange",
                                                          "PyxPlusSelect3GMode",
                                                          "PyxPlusSelectAudio",
                                                          "PyxPlusSelectAnalogMap",
                                                          "PyxPlusSelectAudioChannelSelection"}
                                  << "PyxPlusHdmiAudioConversion";
        QTest::newRow("PYX-FIBR") << kFiber
                                  << QStringList{"PyxFiberSelectmPtoPsF", "PyxFiberSelectAudio",
                                                 "PyxFiberSelectAnalogMap"}
                                  << "PyxFiberHdmiAudioConversion";
        QTest::newRow("JV-R-SDI") << kJv
                                  << QStringList{"JvRSdiSelectmPtoPsF", "JvRSdiSelectSmpteRange",
                                                 "JvRSdiSelect3GMode", "JvRSdiSelectAudio",
                                                 "JvRSdiSelectAudioChannelSelection"}
                                  << "JvRSdiHdBaseTAudioConversion";
    }
    void handlerNames() {
        QFETCH(int, type);
        QFETCH(QStringList, handlers);
        QFETCH(QString, conversion);
        Rig rig(type);
        QVERIFY(rig.Start());
        for (const QString& handler : handlers) {
            // Handle returns false for a name the panel doesn't know, so the handler name is
            // passed as the failure message. Index 0 is the first item of each combo.
            QVERIFY2(rig.Panel().Controls().Handle(handler, 0), qPrintable(handler));
        }
        QCOMPARE(rig.Panel().AudioConversionHandler(), conversion);
        // Must be refused for all three types, the JV-R-SDI included, since that model has no
        // analog map handler.
        QCOMPARE(rig.Panel().Controls().Handle("JvRSdiSelectAnalogMap", 0), false);
    }

    // The conversion pair: the button that becomes checked writes the bypass; the checked one
    // clicked again writes nothing.
    void conversionRadios_data() { AddTypeRows(); }
    void conversionRadios() {
        QFETCH(int, type);
        // Byte 3 starts at 0x04, not 0, to prove that the bypass bit is changed on its own: 0x04
        // becomes 0x0C with button 2 and 0x04 again with button 1.
        Rig rig(type, Block(0x04));
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        rig.Radio(2)->click();
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x0C));
        // One click changes both buttons, as the other one is unchecked. A count of 1 shows that
        // only the button becoming checked leads to a write.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(rig.Radio(2)->isChecked());
        rig.sim.clearRecord();
        rig.Radio(2)->click();
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        rig.Radio(1)->click();
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x04));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
    }

    // A refresh that checks a button from the module raises its handler: the block goes out
    // once more, unchanged, with a nested refresh; the next refresh writes nothing.
    void radioFromModuleWritesOnce_data() { AddTypeRows(); }
    void radioFromModuleWritesOnce() {
        QFETCH(int, type);
        Rig rig(type, Block(0x08));
        QVERIFY(rig.Start());
        QVERIFY(rig.Radio(2)->isChecked());
        // The record has not been cleared since the Rig was built, so this counts the write made
        // while connecting. The refresh checked button 2 from the 0x08 it had read.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x08));
        rig.sim.clearRecord();
        // The button already agrees with the block now, so nothing toggles and no handler runs.
        rig.window->UpdateUi();
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);

        // The module changes behind the panel: the refresh writes once and reads back twice.
        rig.sim.setConfigBlock(0, 0, Block(0x00));
        rig.sim.clearRecord();
        rig.window->UpdateUi();
        QVERIFY(rig.Radio(1)->isChecked());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // One read is the outer refresh that finds the new block, the other the nested refresh
        // after the write. The write has to carry the block just read: if the old 0x08 went out,
        // the comparison below would fail.
        QCOMPARE(RequestCount(rig.sim, kReadBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x00));
    }

    // Without a good configuration the controls are disabled, the picture texts hidden and the
    // notice hidden; nothing is written.
    void unreadConfiguration_data() { AddTypeRows(); }
    void unreadConfiguration() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // Checked while the configuration is good, so that the label being hidden further down can
        // only come from the failed read.
        QVERIFY(!rig.Find<QLabel>("mImageSdiOutFormatLabel")->isHidden());
        // Makes the block read fail with a status error. The last argument, -1, is left out in
        // failedStatusReadShowsUnknown, where the fault is over by the next update.
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        w.UpdateUi();
        QVERIFY(!w.ConfigValid());
        for (const char* name : {"mSmpteRangeComboBox", "mAudioInputSelectComboBox",
                                 "mAudioChannelSelectionComboBox"}) {
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), name);
        }
        QVERIFY(!rig.Radio(1)->isEnabled());
        QVERIFY(rig.Find<QLabel>("mImageSdiOutFormatLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mImageSdiOutColorSpaceLabel")->isHidden());
        QVERIFY(w.MainUi().mGlobalOfflineStatusLabel->isHidden());
        rig.sim.clearRecord();
        // Choose raises activated although the combo is disabled, so the handler itself has to
        // refuse to write. The click on the radio button below does nothing, because Qt ignores
        // click() on a disabled button.
        Choose(rig.Find<QComboBox>("m3GModeComboBox"), 1);
        rig.Radio(2)->click();
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    }

    // Status registers become texts, colours and the lamp, by each model's rules.
    void statusShown_data() {
        // For a picture row the style column stays empty and is not compared. Several rows give
        // the same registers to different models, which pins down where the rules differ.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // a ":/" picture for the lamp
        QTest::addColumn<QString>("style");
        const QByteArray none = Regs({});
        // Register 9 holds a format here too, but register 12 is 0, and the output labels then
        // read "No Output". The hdcp and live sets fill in register 12 as well.
        const QByteArray noOutput = Regs({{5, 0x12}, {9, 0xC2}});
        const QByteArray hdcp = Regs({{5, 0x01}, {9, 0xC2}, {12, 0x82}});
        const QByteArray live = Regs({{5, 0x16}, {9, 0xC5}, {12, 0x85}});
        const QByteArray psf = Block(0, 0x08);
        QTest::newRow("PYX-PLUS no input")
            << kPlus << Block(0) << none << "mImageHdmiInProtocolLabel"
            << "No Input" << kDarkRed;
        QTest::newRow("PYX-PLUS no input lamp")
            << kPlus << Block(0) << none << "mImageLed1IconLabel"
            << ":/media/images/ledoff.png"
            << "";
        QTest::newRow("PYX-PLUS HDMI") << kPlus << Block(0) << live << "mImageHdmiInProtocolLabel"
                                       << "HDMI" << kBlue;
        QTest::newRow("PYX-PLUS input colour")
            << kPlus << Block(0) << live << "mImageHdmiInColorSpaceLabel"
            << "YCbCr 4:2:2" << kBlue;
        // The same live registers describe 1080p25. The PsF bit, 0x08 in byte 4 of the settings,
        // is what turns the text into 1080psf25, so the label depends on the block as well as on
        // the status.
        QTest::newRow("PYX-PLUS 1080p25 out as PsF")
            << kPlus << psf << live << "mImageSdiOutFormatLabel"
            << "1080psf25" << kBlue;
        QTest::newRow("PYX-PLUS green lamp") << kPlus << Block(0) << live << "mImageLed1IconLabel"
                                             << ":/media/images/ledgreen.png"
                                             << "";
        // Paired with the next row: the registers and text are equal, but the PYX-PLUS shows them
        // in blue and the PYX-FIBR in dark red. The two HDCP colour space rows show the same
        // split.
        QTest::newRow("PYX-PLUS no output blue")
            << kPlus << Block(0) << noOutput << "mImageSdiOutFormatLabel"
            << "No Output" << kBlue;
        QTest::newRow("PYX-FIBR no output red")
            << kFiber << Block(0) << noOutput << "mImageSdiOutFormatLabel"
            << "No Output" << kDarkRed;
        QTest::newRow("PYX-FIBR HDCP output red")
            << kFiber << Block(0) << hdcp << "mImageSdiOutColorSpaceLabel"
            << "YCbCr" << kDarkRed;
        QTest::newRow("PYX-PLUS HDCP output blue")
            << kPlus << Block(0) << hdcp << "mImageSdiOutColorSpaceLabel"
            << "YCbCr" << kBlue;
        QTest::newRow("JV-R-SDI HDBaseT")
            << kJv << Block(0) << live << "mImageHdBaseTInProtocolLabel"
            << "HDBaseT" << kBlue;
        QTest::newRow("JV-R-SDI HDCP output")
            << kJv << Block(0) << hdcp << "mImageSdiOutFormatLabel"
            << "HDCP" << kDarkRed;
        QTest::newRow("JV-R-SDI off without output")
            << kJv << Block(0) << noOutput << "mImageLed1IconLabel"
            << ":/media/images/ledoffright.png"
            << "";
        QTest::newRow("JV-R-SDI green right") << kJv << Block(0) << live << "mImageLed1IconLabel"
                                              << ":/media/images/ledgreenright.png"
                                              << "";
        // The mode text is the same in this row and the next, and the colour says whether it suits
        // the format: black with 0xC2 in register 9 (1080p59.94), dark red with 0xC5 (1080p25).
        QTest::newRow("3G level B suits 1080p59.94")
            << kFiber << Block(0, 0x04) << Regs({{9, 0xC2}}) << "m3GModeStatusLabel"
            << "3G-Level B" << kBlack;
        QTest::newRow("3G level B for 1080p25")
            << kJv << Block(0, 0x04) << live << "m3GModeStatusLabel"
            << "3G-Level B" << kDarkRed;
    }
    void statusShown() {
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, registers);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, style);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        // The window connected with all registers 0, so the expected text has to come from this
        // one status update.
        rig.SetRegisters(registers);
        rig.window->UpdateStatusUi();
        auto* widget = rig.Find<QLabel>(label);
        if (text.startsWith(":/")) {
            QCOMPARE(Picture(widget), QPixmap(text).toImage());
        } else {
            QCOMPARE(widget->text(), text);
            QVERIFY(!widget->isHidden());
            QCOMPARE(widget->styleSheet(), style);
        }
    }

    // The lamp keeps its picture through lamp state 3 and, on the JV-R-SDI, an HDCP input.
    void lampKeepsItsPicture_data() {
        // "then" holds the registers applied after the lamp has been lit. In register 5 the lamp
        // state sits above the low four bits: 0x30 >> 4 = 3, while the first update in the test
        // uses 0x10, state 1.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("then");
        QTest::newRow("PYX-PLUS state 3") << kPlus << Regs({{5, 0x30}, {9, 0xC2}});
        QTest::newRow("JV-R-SDI HDCP") << kJv << Regs({{5, 0x01}});
    }
    void lampKeepsItsPicture() {
        QFETCH(int, type);
        QFETCH(QByteArray, then);
        Rig rig(type);
        QVERIFY(rig.Start());
        rig.SetRegisters(Regs({{5, 0x10}, {9, 0xC2}, {12, 0xC2}}));
        rig.window->UpdateStatusUi();
        auto* lamp = rig.Find<QLabel>("mImageLed1IconLabel");
        // Taken as a copy before the registers change, so the comparison at the end is with what
        // was on the label and not with a named resource.
        const QImage green = Picture(lamp);
        rig.SetRegisters(then);
        rig.window->UpdateStatusUi();
        QCOMPARE(Picture(lamp), green);
    }

    // A failed register read is never decoded: the status reads unknown and the lamp is off.
    void failedStatusReadShowsUnknown_data() { AddTypeRows(); }
    void failedStatusReadShowsUnknown() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(Regs({{5, 0x12}, {9, 0xC2}, {12, 0xC2}}));
        w.UpdateStatusUi();
        auto* lamp = rig.Find<QLabel>("mImageLed1IconLabel");
        auto* format = rig.Find<QLabel>("mImageSdiOutFormatLabel");
        const QImage lit = Picture(lamp);
        QCOMPARE(format->text(), QString("1080p59.94"));

        // With no count given, the fault is spent by the time of the last update in this test,
        // which must bring back both the text and the lamp without reconnecting.
        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        w.UpdateStatusUi();
        QCOMPARE(format->text(), QString("??"));
        QCOMPARE(format->styleSheet(), QString(kBlack));
        QCOMPARE(rig.Find<QLabel>("m3GModeStatusLabel")->text(), QString("??"));
        const QString off =
            type == kJv ? ":/media/images/ledoffright.png" : ":/media/images/ledoff.png";
        QCOMPARE(Picture(lamp), QPixmap(off).toImage());

        w.UpdateStatusUi();
        QCOMPARE(format->text(), QString("1080p59.94"));
        QCOMPARE(Picture(lamp), lit);
    }

    // The status reads registers 0 to 63 in two reads of 32.
    void registerReads() {
        Rig rig(kFiber);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        rig.window->UpdateStatusUi();
        QVector<QByteArray> peeks;
        for (const QByteArray& request : rig.sim.requests()) {
            if (quint8(request[0]) == kPeek) {
                peeks << request;
            }
        }
        QCOMPARE(peeks.size(), 2);
        // The last five bytes are a four-byte start register, high byte first, and a length.
        // 00000000 20 is 32 registers from 0, and 00000020 20 is 32 from register 32.
        QVERIFY(peeks[0].endsWith(QByteArray::fromHex("0000000020")));
        QVERIFY(peeks[1].endsWith(QByteArray::fromHex("0000002020")));
    }

    // Save Preset then Open Preset writes the saved settings back, keys of the type's own.
    void presetRoundTrip_data() {
        // The mute key follows the model's input name, so the JV-R-SDI stores _swMuteHdBaseT where
        // the others store _swMuteHdmi.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("muteKey");
        QTest::newRow("PYX-PLUS") << kPlus << "PYX-PLUS"
                                  << "_swMuteHdmi";
        QTest::newRow("PYX-FIBR") << kFiber << "PYX-FIBR"
                                  << "_swMuteHdmi";
        QTest::newRow("JV-R-SDI") << kJv << "JV-R-SDI"
                                  << "_swMuteHdBaseT";
    }
    void presetRoundTrip() {
        QFETCH(int, type);
        QFETCH(QString, group);
        QFETCH(QString, muteKey);
        // Byte 3 of 0x06 has two bits set, and both flags must be saved as 1. Byte 4 of 0x05 is
        // level B (0x04) plus range 1.
        Rig rig(type, Block(0x06, 0x05));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString path = mFiles.path() + "/" + group + " Setup";
        QVERIFY(w.SavePreset(path));
        QSettings saved(path, QSettings::IniFormat);
        QCOMPARE(saved.childGroups(), QStringList{group});
        QCOMPARE(saved.value(group + "/" + muteKey).toInt(), 1);
        QCOMPARE(saved.value(group + "/_swSwSuppressEmb").toInt(), 1);

        // Moves the module away from the saved state, 0x05 to 0x01 in byte 4. Without this step,
        // an OpenPreset that wrote nothing would still pass.
        Choose(rig.Find<QComboBox>("m3GModeComboBox"), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x06, 0x01));
        QVERIFY(w.OpenPreset(path));
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0x06, 0x05));
        QCOMPARE(rig.Find<QComboBox>("m3GModeComboBox")->currentIndex(), 1);
    }

    // Revert to Factory Settings writes the factory block and shows it.
    void factoryReset_data() { AddTypeRows(); }
    void factoryReset() {
        QFETCH(int, type);
        // Starts with every bit of byte 3 set and several of byte 4, so a field that the reset
        // forgets stays visible in the comparison with the all-zero block.
        Rig rig(type, Block(0xFF, 0x0E));
        QVERIFY(rig.Start());
        QVERIFY(rig.window->Revert());
        QCOMPARE(rig.sim.configBlock(0, 0), Block(0));
        QCOMPARE(rig.Find<QComboBox>("mAudioInputSelectComboBox")->currentIndex(), 0);
        QVERIFY(rig.Radio(1)->isChecked());
    }

    // Info Set is refused while an update runs; the name is written otherwise.
    void infoSetRefusedDuringUpdate_data() { AddTypeRows(); }
    void infoSetRefusedDuringUpdate() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        // Sets the flag directly and runs no update, so the test sees just the refusal. It is
        // cleared again below, and the same button must then write the text still in the field.
        Probe(w).mUpdateInProgress = true;
        name->setText("Stage 3");
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(rig.Status(), QString("Changing Module data disabled during firmware update."));
        // Building the QByteArray from constData() stops at the first zero byte, so any padding
        // after the name does not count.
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Desk"));
        Probe(w).mUpdateInProgress = false;
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Stage 3"));
        QVERIFY(rig.Find<QPushButton>("mInfoSetSnPushButton")->isHidden());
        QVERIFY(rig.Find<QLineEdit>("mInfoSnLineEdit")->isReadOnly());
    }

    // The Edit menu acts on the focused field only: the panel wires none of its own.
    void editMenuActsOnTheFocusedField() {
        Rig rig(kPlus);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Ui_PyxPlusUi& ui = PanelForm<PyxPlusPanel>(w, kPlus);
        // The field's tab must be the current one, as a field on a hidden tab cannot take the
        // focus.
        ui.mGroupBox->setCurrentWidget(ui.mPyxPlusInfoTab);
        // Gives a second field a selection as well. If Copy acted on more than the focused field,
        // the clipboard could end up with the serial number instead of the name.
        ui.mInfoSnLineEdit->selectAll();
        ui.mInfoNameLineEdit->setText("Booth");
        ui.mInfoNameLineEdit->setFocus();
        // The window system grants focus through the event loop, so this waits for it. Triggering
        // Copy earlier could act on whatever had the focus before.
        QTRY_VERIFY(ui.mInfoNameLineEdit->hasFocus());
        ui.mInfoNameLineEdit->selectAll();
        // Emptied first, so that text left from an earlier copy cannot satisfy the check.
        QApplication::clipboard()->clear();
        Probe(w).mCopyAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Booth"));
    }

    // The Debug tab exists in developer mode only; there it shows the FPGA version and VIC.
    void debugTab_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runMode");
        QTest::addColumn<QString>("vic");
        QTest::newRow("PYX-PLUS end user") << kPlus << 0 << "mHdmiVicData";
        QTest::newRow("PYX-FIBR manufacturing") << kFiber << 2 << "mHdmiVicData";
        QTest::newRow("PYX-PLUS developer") << kPlus << 3 << "mHdmiVicData";
        QTest::newRow("JV-R-SDI developer") << kJv << 3 << "mHdBaseTVicData";
    }
    void debugTab() {
        QFETCH(int, type);
        QFETCH(int, runMode);
        QFETCH(QString, vic);
        // A shared tab index on the Debug tab falls back to 0 where the tab is removed.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 5);
        // Built after the tab index 5 has been stored, so the window finds that value when it
        // starts.
        Rig rig(type);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const bool developer = runMode == 3;
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        QCOMPARE(tabs->count(), developer ? 6 : 5);
        // -1 means that the tab was removed, so index 5 does not exist then. The stored 5 has to
        // become 0 both in the tab widget and in the window's shared index.
        QCOMPARE(rig.Panel().DebugTabIndex(), developer ? 5 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 5 : 0);
        QCOMPARE(Probe(w).mCurrentTabIndex, developer ? 5 : 0);
        if (!developer) {
            return;
        }
        // The two version registers are printed in hexadecimal without padding, 0x12 and 0x0A
        // giving "12.a". The VIC is decimal: 16 shows as "16", not "10".
        rig.SetRegisters(Regs({{1, 0x12}, {2, 0x0A}, {8, 16}}));
        w.UpdateStatusUi();
        QCOMPARE(rig.Find<QLabel>("mFpgaVersionData")->text(), QString("12.a"));
        QCOMPARE(rig.Find<QLabel>(vic)->text(), QString("16"));
        // Not current: the labels keep their values.
        tabs->setCurrentIndex(0);
        rig.SetRegisters(Regs({{1, 0x02}, {2, 0x01}, {8, 4}}));
        w.UpdateStatusUi();
        QCOMPARE(rig.Find<QLabel>("mFpgaVersionData")->text(), QString("12.a"));
    }

    // Each panel connected to its example converter makes a sensible window;
    // DALVOR_SCREENSHOT_DIR keeps the pictures.
    void screenshot_data() {
        // The registers and the tab are picked per model, so each picture shows a connected unit
        // with live status. The row names double as file names.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<int>("tab");
        QTest::newRow("pyx_plus") << kPlus << Block(0x12, 0x04)
                                  << Regs({{1, 0x12}, {5, 0x16}, {8, 16}, {9, 0xC2}, {12, 0xC2}})
                                  << 1;
        QTest::newRow("pyx_fibr") << kFiber << Block(0x08, 0x08)
                                  << Regs({{1, 0x12}, {5, 0x12}, {8, 4}, {9, 0xC5}, {12, 0x85}})
                                  << 2;
        QTest::newRow("jv_r_sdi")
            << kJv << Block(0x80)
            << Regs({{1, 0x12}, {2, 0x0A}, {5, 0x12}, {8, 16}, {9, 0xC2}, {12, 0xC2}}) << 2;
    }
    void screenshot() {
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QByteArray, registers);
        QFETCH(int, tab);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(registers);
        // The tab is chosen before the refresh, so the refresh fills in the page as it will be
        // seen.
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(tab);
        w.UpdateUi();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Page()->isVisible());
        // With the variable unset nothing is saved and the checks above still count. The folder
        // must already exist: saving does not create it, and a failed save fails the test. A row's
        // file is its tag plus .png, such as pyx_plus.png.
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
        }
    }
};

int main(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        // Has to be set before QApplication is constructed, because Qt reads it while starting up.
        // A value already in the environment is kept.
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    // A QSettings made without arguments takes its location from these names. They match the pair
    // that debugTab passes explicitly, so both refer to the same store.
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestPyxPlusPanels test;
    // qExec returns the number of failed tests, so the program exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_pyx_plus_panels.moc"
