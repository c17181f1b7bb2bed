// 3G-QXA, 3G-QX and KV-3G-QX panels end to end: the window connected to the simulated
// converter over a pseudo-terminal, with the shipped catalogue. Each control writes the whole
// block; status registers drive texts, colours, lamps and the DIP-switch lock-out; a failed
// read shows nothing decoded; Info, the Edit menu and the developer Debug tab.
#include "catalogue_files.h"
#include "embedder3g.h"
#include "embedder3g_panel.h"
#include "panel_registry.h"
#include "ui_C3gQxAUi.h"
#include "ui_C3gQxUi.h"
#include "ui_CKv3gQxUi.h"
#include "window_rig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A request is recognised by its first byte. A setting goes out as 0x8B, 0x88, 0x8A and is read
// back with 0x8C, the order that controlWritesTheBlock checks.
constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
constexpr quint8 kEndTransfer = 0x8A;
constexpr quint8 kReadBlock = 0x8C;
// The request of a status read. Codes() leaves it out of the recorded sequence, and
// failedStatusReadShowsUnknown attaches its fault to it.
constexpr quint8 kPeek = 0x9E;

// These are compared with styleSheet() character by character, so a change of spacing in the
// panel's style text fails the tests even when the colour is the same.
constexpr const char* kBlue = "color: rgb(0,0,220)";
constexpr const char* kDarkRed = "color: rgb(153,0,0)";
constexpr const char* kBlack = "color: black";

// Held as int because the data tables declare their "type" column as int, and QFETCH needs the
// same type as the column.
constexpr int kQxA = kModule3gQxA;
constexpr int kQx = kModule3gQx;
constexpr int kKv = kModuleKv3gQx;

// The block from its bytes 4, 5 and 6 (configuration addresses 7, 8 and 9); the rest 0.
QByteArray Block(int b4, int b5, int b6 = 0) {
    // The zero fill matters: tests compare all 13 bytes, so a write that disturbs a byte not named
    // here is caught too.
    QByteArray block(13, '\0');
    // In byte 4 the low bits switch the embedded channel pairs on, bits 4-5 hold the embed group
    // less one and bits 6-7 the disembed group less one. 0xB3 is 10 11 0011: disembed group 3,
    // embed group 4, Ch 1/2 and Ch 3/4 on.
    block[4] = char(b4);
    // In byte 5, bit 0 set is HANC pass, bit 1 set is stream B, and 0x20 goes with item 2 of the
    // 3G-QXA level combo. So 0x21 means pass, stream A, +15dBu.
    block[5] = char(b5);
    // Byte 6 holds two bits for an SRC pair, one in each half: pair 1/2 has bits 0 and 4, pair 7/8
    // bits 3 and 7. Both set is auto (combo index 0), both clear is on (1), and the low one set
    // with the high one clear is off (2).
    block[6] = char(b6);
    return block;
}

QByteArray FactoryBlock(int type) {
    // The 3G-QXA has two channel pairs to switch on, hence 0x03, and leaves byte 6 at 0. The other
    // two types have four pairs, hence 0x0F, and start with their four SRC pairs on auto, 0xFF.
    return type == kQxA ? Block(0x03, 0x01) : Block(0x0F, 0x01, 0xFF);
}

// Status registers 0 to 63 from "13=82 6=01": register number, hex value; the others 0.
QByteArray Regs(const QString& registers) {
    // Starting from 64 zeros makes a test's register string complete in itself: what it does not
    // name reads 0.
    QByteArray r(64, '\0');
    // Skipping empty parts lets an empty string stand for "all registers 0", which several rows of
    // statusShown use.
    for (const QString& item : registers.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('=');
        // The register number is decimal and its value hexadecimal: "13=82" puts 0x82 in byte 13,
        // not in byte 0x13. An item needs its '=' and a number from 0 to 63.
        r[parts[0].toInt()] = char(parts[1].toUInt(nullptr, 16));
    }
    return r;
}

// The serial and the name are expected values later on: the Info tab must show "Desk", and an end
// user's attempt to change the serial must leave "SN000042" in place.
SimSettings Converter(int type) {
    SimSettings s = SimModule(quint8(type), "SN000042", "Desk");
    s.fpgas[0] = SimShippedFpga();
    // The key {0, 0} is the same pair that the tests pass to setConfigBlock() and configBlock(),
    // so a block given to Rig replaces this one.
    s.configBlocks[{0, 0}] = FactoryBlock(type);
    return s;
}

// The setting combo boxes of a type, in the order of its control rows.
QStringList SettingCombos(int type) {
    // The 3G-QXA has a level combo and two embed pairs, and no SRC combos. The lock-out tests walk
    // these lists, so a new setting control is covered there once its name is added.
    if (type == kQxA) {
        return {"mAudioEmbChComboBox",     "mAudioDisEmbChComboBox", "mAudioCh12EmbedComboBox",
                "mAudioCh34EmbedComboBox", "mAudioLevelsComboBox",   "mAudioLinkABComboBox",
                "mAudioInEmbeddedComboBox"};
    }
    // The 3G-QX and the KV-3G-QX share one list; their pages use the same object names for the
    // settings.
    return {"mAudioDisEmbChComboBox",  "mAudioEmbChComboBox",      "mAudioCh12EmbedComboBox",
            "mAudioCh34EmbedComboBox", "mAudioCh56EmbedComboBox",  "mAudioCh78EmbedComboBox",
            "mAudioLinkABComboBox",    "mAudioInEmbeddedComboBox", "mAudioSrcCh12ComboBox",
            "mAudioSrcCh34ComboBox",   "mAudioSrcCh56ComboBox",    "mAudioSrcCh78ComboBox"};
}

// A simulated embedder and the window connected to it in a run mode.
class Rig : public WindowRig {
public:
    // An empty block means "keep the factory block of the type", so tests that do not care about
    // settings pass the type alone.
    explicit Rig(int type, const QByteArray& block = QByteArray())
        : WindowRig(Converter(type))
        , mType(type) {
        // The block is placed while the window is not yet started, so the first read on connecting
        // already finds it.
        if (!block.isEmpty())
            sim.setConfigBlock(0, 0, block);
    }

    // True when the window connected and read the module's settings.
    bool Start(int runMode = 0) { return WindowRig::Start(runMode) && window->ConfigValid(); }

    // The registry row holds a pointer to a member of the main form, and .* applies it to this
    // window's form. The page therefore follows the registry and not a second table in the test.
    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    template <typename T>
    T* Find(const QString& name) const {
        // The search starts at the type's own page because the pages reuse object names such as
        // mAudioLinkABComboBox; a search from the window could find another type's widget.
        T* widget = Page()->findChild<T*>(name);
        // The warning gives the name that was not found, or that belongs to a widget of another
        // class than T. The tests use the result directly, so the name must exist on the page.
        if (widget == nullptr)
            qWarning() << "no widget" << name;
        return widget;
    }
    // A cast to a reference throws std::bad_cast when the panel is of another class, so a wrong
    // registry entry cannot pass as a null pointer.
    EmbedderPanel& Panel() const { return dynamic_cast<EmbedderPanel&>(window->PanelFor(mType)); }

    // The status registers the converter holds, shown by one status refresh.
    void ShowRegisters(const QString& registers) {
        // The full set of 64 registers is passed on each call, so calls do not add up: after
        // "14=80", a call with "13=82" puts register 14 back to 0.
        sim.setRegisters(kInterfaceSPIControl, 0, 0, Regs(registers));
        // Calling the refresh directly lets a test check the widgets on its next line, with no
        // waiting.
        window->UpdateStatusUi();
    }
    // The codes of the requests since the record was cleared, the status reads left out.
    QVector<quint8> Codes() const {
        QVector<quint8> codes;
        for (const QByteArray& request : sim.requests()) {
            // Empty requests are skipped before their first byte is read. The cast to quint8 is
            // needed because a plain char may be signed: 0x9E would then be negative and never
            // equal kPeek.
            if (!request.isEmpty() && quint8(request[0]) != kPeek)
                codes << quint8(request[0]);
        }
        return codes;
    }

private:
    int mType;
};

// The picture a label shows, as an image.
QImage Picture(const QLabel* label) {
    // Images are compared by their pixels, so a lamp can be checked against the picture loaded
    // from the resource. A label without a pixmap gives a null image, which does not match a
    // loaded one.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Chooses an item as the user does: the combo's index changes, then activated(int).
void Choose(QComboBox* combo, int index) {
    // Setting the index from code does not emit activated(), which Qt reserves for the user's
    // choice; the next line therefore emits it by hand. It is emitted for an unchanged index too,
    // as when a user picks the item already shown.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

// Qt Test calls each private slot with its _data partner, once per row. A test builds its own Rig,
// so converter and window are new for each row. What rows do share is the process environment, the
// user settings and the clipboard, which initTestCase(), init() and the clipboard test take care
// of.
class TestEmbedder3gPanels : public QObject {
    Q_OBJECT
private:
    // Both folders live as long as the test object and are deleted with it, so they outlast each
    // Rig that uses them.
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    // Runs once, ahead of the tests. The environment has to be in place before the first Rig
    // creates a window, and a failed check here stops the whole run.
    void initTestCase() {
        QVERIFY(mHome.isValid() && mConfig.isValid());
        qputenv("HOME", mHome.path().toUtf8());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    // Runs before each data row as well as each test. Without it the tab index stored by debugTab
    // would still be there for the rows that follow.
    void init() { ClearUserSettings(); }

    // Connecting shows the type's own page, its model and the module's settings; a group
    // pair shows the pair its first group is in.
    void connectShowsThePanel_data() {
        // "shown" is a combo index, not a group number: on the 3G-QXA group 4 is index 3, on the
        // other two types it is index 1, the pair 3/4.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("shown");
        // 0xB3 has 11 in bits 4-5, so index 3. The next row reads 10 from bits 6-7 of the same
        // byte, index 2; different values in the two fields show up a mix-up between them.
        QTest::newRow("3G-QXA embed group 4")
            << kQxA << Block(0xB3, 0x21) << "mAudioEmbChComboBox" << 3;
        QTest::newRow("3G-QXA disembed group 3")
            << kQxA << Block(0xB3, 0x21) << "mAudioDisEmbChComboBox" << 2;
        QTest::newRow("3G-QXA +15dBu") << kQxA << Block(0xB3, 0x21) << "mAudioLevelsComboBox" << 2;
        // 0x5F has 01 in bits 6-7, which is group 2. The combo offers pairs, so groups 1 and 2
        // both show as index 0.
        QTest::newRow("3G-QX disembed group 2: groups 1/2")
            << kQx << Block(0x5F, 0x01, 0xFF) << "mAudioDisEmbChComboBox" << 0;
        // 0xCF has 11 in bits 6-7, group 4, the second group of the pair 3/4, hence index 1.
        QTest::newRow("3G-QX disembed group 4: groups 3/4")
            << kQx << Block(0xCF, 0x01, 0xFF) << "mAudioDisEmbChComboBox" << 1;
        QTest::newRow("3G-QX embed group 3: groups 3/4")
            << kQx << Block(0x2F, 0x01, 0xFF) << "mAudioEmbChComboBox" << 1;
        // 0xEE has bits 0 and 4 clear, which is "on" for pair 1/2, while the other three pairs
        // keep both their bits and stay on auto.
        QTest::newRow("3G-QX SRC 1/2 on")
            << kQx << Block(0x0F, 0x01, 0xEE) << "mAudioSrcCh12ComboBox" << 1;
        QTest::newRow("3G-QX SRC 1/2 off")
            << kQx << Block(0x0F, 0x01, 0x01) << "mAudioSrcCh12ComboBox" << 2;
        // 0x08 sets bit 3 and leaves bit 7 clear: "off" for pair 7/8, index 2.
        QTest::newRow("KV SRC 7/8 off")
            << kKv << Block(0x0F, 0x01, 0x08) << "mAudioSrcCh78ComboBox" << 2;
        QTest::newRow("KV embed group 2: groups 1/2")
            << kKv << Block(0x1F, 0x01, 0xFF) << "mAudioEmbChComboBox" << 0;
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
        // isHidden() is used because the window is never shown in this test; isVisible() would be
        // false for the right page as well.
        QVERIFY(!rig.Page()->isHidden());
        QVERIFY(w.MainUi().mUnknownWidget->isHidden());
        // ConfigBlock() gives a base pointer, so the run-time class tells which model was made on
        // connecting. A wrong model could still fill the page with plausible values.
        const bool modelOfType = type == kQxA  ? dynamic_cast<C3gQxA*>(w.ConfigBlock()) != nullptr
                                 : type == kQx ? dynamic_cast<C3gQx*>(w.ConfigBlock()) != nullptr
                                               : dynamic_cast<CKv3gQx*>(w.ConfigBlock()) != nullptr;
        QVERIFY(modelOfType);
        auto* box = rig.Find<QComboBox>(combo);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(rig.Find<QLineEdit>("mInfoNameLineEdit")->text(), QString("Desk"));
    }

    // A choice writes the whole block at once, then the window reads it back.
    void controlWritesTheBlock_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("block");
        // It differs in meaning from "index", the item chosen: this one has to come back out of
        // the block that the converter now holds.
        QTest::addColumn<int>("shown"); // the index after the read-back
        const QByteArray a = FactoryBlock(kQxA);
        const QByteArray q = FactoryBlock(kQx);
        // 0x03 becomes 0x33: index 3 goes into bits 4-5 and the channel bits stay as they were.
        QTest::newRow("3G-QXA embed group 4")
            << kQxA << a << "mAudioEmbChComboBox" << 3 << Block(0x33, 0x01) << 3;
        QTest::newRow("3G-QXA disembed group 3")
            << kQxA << a << "mAudioDisEmbChComboBox" << 2 << Block(0x83, 0x01) << 2;
        QTest::newRow("3G-QXA Ch 1/2 off")
            << kQxA << a << "mAudioCh12EmbedComboBox" << 0 << Block(0x02, 0x01) << 0;
        QTest::newRow("3G-QXA Ch 3/4 off")
            << kQxA << a << "mAudioCh34EmbedComboBox" << 0 << Block(0x01, 0x01) << 0;
        // The level goes into byte 5 beside the HANC bit: 0x01 becomes 0x21, with bit 0 kept.
        QTest::newRow("3G-QXA +15dBu")
            << kQxA << a << "mAudioLevelsComboBox" << 2 << Block(0x03, 0x21) << 2;
        QTest::newRow("3G-QXA stream B")
            << kQxA << a << "mAudioLinkABComboBox" << 1 << Block(0x03, 0x03) << 1;
        QTest::newRow("3G-QXA HANC remove")
            << kQxA << a << "mAudioInEmbeddedComboBox" << 0 << Block(0x03, 0x00) << 0;
        // Choosing the current item is not filtered out: the block is unchanged, and the test
        // still expects exactly one write.
        QTest::newRow("3G-QXA the item already chosen")
            << kQxA << a << "mAudioEmbChComboBox" << 0 << a << 0;
        // Choosing a pair stores its first group: index 1 is group 3, value 2 in bits 4-5, so 0x0F
        // becomes 0x2F.
        QTest::newRow("3G-QX embed groups 3/4")
            << kQx << q << "mAudioEmbChComboBox" << 1 << Block(0x2F, 0x01, 0xFF) << 1;
        QTest::newRow("3G-QX disembed groups 3/4")
            << kQx << q << "mAudioDisEmbChComboBox" << 1 << Block(0x8F, 0x01, 0xFF) << 1;
        // The combo already shows index 0 for group 2, yet the choice changes the block: bits 6-7
        // go from 01 to 00, the first group of the pair. Bits 4-5 keep the embed group 2, so 0x5F
        // becomes 0x1F.
        QTest::newRow("3G-QX groups 1/2 again from group 2")
            << kQx << Block(0x5F, 0x01, 0xFF) << "mAudioDisEmbChComboBox" << 0
            << Block(0x1F, 0x01, 0xFF) << 0;
        QTest::newRow("3G-QX Ch 5/6 off")
            << kQx << q << "mAudioCh56EmbedComboBox" << 0 << Block(0x0B, 0x01, 0xFF) << 0;
        QTest::newRow("3G-QX Ch 7/8 off")
            << kQx << q << "mAudioCh78EmbedComboBox" << 0 << Block(0x07, 0x01, 0xFF) << 0;
        QTest::newRow("3G-QX stream B")
            << kQx << q << "mAudioLinkABComboBox" << 1 << Block(0x0F, 0x03, 0xFF) << 1;
        QTest::newRow("3G-QX HANC remove")
            << kQx << q << "mAudioInEmbeddedComboBox" << 0 << Block(0x0F, 0x00, 0xFF) << 0;
        QTest::newRow("3G-QX SRC 1/2 on")
            << kQx << q << "mAudioSrcCh12ComboBox" << 1 << Block(0x0F, 0x01, 0xEE) << 1;
        // 0xEE becomes 0xAE: bit 6 is cleared while bit 2 stays set, which is "off" for pair 5/6.
        // Pair 1/2 remains on and the other two remain on auto.
        QTest::newRow("3G-QX SRC 5/6 off, others kept")
            << kQx << Block(0x0F, 0x01, 0xEE) << "mAudioSrcCh56ComboBox" << 2
            << Block(0x0F, 0x01, 0xAE) << 2;
        // Auto needs both bits of the pair: from 0x00, bits 1 and 5 are set, giving 0x22. The
        // other pairs stay at "on".
        QTest::newRow("3G-QX SRC 3/4 auto")
            << kQx << Block(0x0F, 0x01, 0x00) << "mAudioSrcCh34ComboBox" << 0
            << Block(0x0F, 0x01, 0x22) << 0;
        // The 3G-QX block serves here as well, since FactoryBlock() gives the same bytes for both
        // types.
        QTest::newRow("KV disembed groups 3/4")
            << kKv << q << "mAudioDisEmbChComboBox" << 1 << Block(0x8F, 0x01, 0xFF) << 1;
        QTest::newRow("KV Ch 1/2 off")
            << kKv << q << "mAudioCh12EmbedComboBox" << 0 << Block(0x0E, 0x01, 0xFF) << 0;
        QTest::newRow("KV SRC 7/8 off")
            << kKv << q << "mAudioSrcCh78ComboBox" << 2 << Block(0x0F, 0x01, 0x7F) << 2;
    }
    void controlWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(QByteArray, start);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QByteArray, block);
        QFETCH(int, shown);
        Rig rig(type, start);
        QVERIFY(rig.Start());
        // Connecting has already sent requests. Without clearing them the first four codes below
        // would be those of the connection, not of the choice.
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>(control), index);
        QCOMPARE(rig.sim.configBlock(0, 0), block);
        // The road of a setting: the block write, then the read-back of the refresh.
        const QVector<quint8> codes = rig.Codes();
        // Further requests may follow the read-back, so the sequence is compared on its first four
        // codes and the number of block writes is checked on its own.
        QVERIFY(codes.size() >= 4);
        QCOMPARE(codes.mid(0, 4),
                 (QVector<quint8>{kWriteBlock, kDataPacket, kEndTransfer, kReadBlock}));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // This index is the window's state after the read-back, so it also shows that the refresh
        // did not put the control back to its old item.
        QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), shown);
    }

    // Without a connection a choice changes neither the model nor the module.
    void disconnectedChoiceWritesNothing_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("3G-QXA") << kQxA;
        QTest::newRow("3G-QX") << kQx;
        QTest::newRow("KV-3G-QX") << kKv;
    }
    void disconnectedChoiceWritesNothing() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        // The window is connected and has valid settings first, so the controls are filled and the
        // missing connection is what stops the write.
        rig.window->Disconnect();
        rig.sim.clearRecord();
        // Index 1 is stream B and differs from the factory setting: on the 3G-QXA and 3G-QX a
        // write would turn byte 5 from 0x01 into 0x03, so the block comparison below would notice
        // it.
        Choose(rig.Find<QComboBox>("mAudioLinkABComboBox"), 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), FactoryBlock(type));
    }

    // Status registers and settings become texts, colours and lamps.
    void statusShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // a ":/" picture for a lamp
        // An empty style means that the colour is not checked, as for the lamps, which are
        // pictures.
        QTest::addColumn<QString>("style");
        const QByteArray a = FactoryBlock(kQxA);
        const QByteArray q = FactoryBlock(kQx);
        const QString green = ":/media/images/ledgreen.png";
        const QString amber = ":/media/images/ledamber.png";
        const QString off = ":/media/images/ledoff.png";
        const QString greenDot = ":/media/images/ledgreendot.png";
        const QString offDot = ":/media/images/ledoffdot.png";
        // The two blanks at the end belong to the expected text. They separate the format from a
        // 3G level, as in "1080i59.94  3G-B", and stay when there is no level to show.
        QTest::newRow("QXA input format") << kQxA << a << "6=01 13=82"
                                          << "mImageSdiInFormatLabel"
                                          << "1080i59.94  " << kBlue;
        QTest::newRow("QXA output format") << kQxA << a << "6=01 13=82"
                                           << "mImageSdiOutFormatLabel"
                                           << "1080i59.94  " << kBlue;
        QTest::newRow("QXA green lamp") << kQxA << a << "6=01 13=82"
                                        << "mImageLed1IconLabel" << green << "";
        // Register 6 at 02 with register 5 at 10 is the level B case: the text gains "3G-B" and,
        // in the next row, the lamp turns from green to amber.
        QTest::newRow("QXA 3G level B") << kQxA << a << "5=10 6=02 13=82"
                                        << "mImageSdiInFormatLabel"
                                        << "1080i59.94  3G-B" << kBlue;
        QTest::newRow("QXA amber lamp") << kQxA << a << "5=10 6=02 13=82"
                                        << "mImageLed1IconLabel" << amber << "";
        QTest::newRow("QXA no video") << kQxA << a << "6=01 11=FF"
                                      << "mImageSdiOutFormatLabel"
                                      << "No Video" << kDarkRed;
        QTest::newRow("QXA no video, lamp off") << kQxA << a << "6=01 11=FF"
                                                << "mImageLed1IconLabel" << off << "";
        // Register 11 reports all groups present, but register 13 is 0 and there is no video, so
        // the label must stay empty and not show those bits.
        QTest::newRow("QXA no video, groups empty") << kQxA << a << "6=01 11=FF"
                                                    << "mEmbInGrpPresentStatusLabel"
                                                    << "" << kDarkRed;
        // The low half of register 11 is the input, one bit a group: 05 is 0101, groups 1 and 3.
        // Absent groups keep their place as dashes.
        QTest::newRow("QXA input groups 1 and 3") << kQxA << a << "11=05 13=82"
                                                  << "mEmbInGrpPresentStatusLabel"
                                                  << "Grp1 ------- Grp3 -------" << kBlue;
        // The high half of register 11 is the output: 35 has 0011 there, groups 1 and 2. The low
        // half differs, so reading the wrong half would fail.
        QTest::newRow("QXA output groups") << kQxA << a << "11=35 13=82"
                                           << "mEmbOutGrpPresentStatusLabel"
                                           << "Grp1 Grp2 ------- -------" << kBlue;
        QTest::newRow("QXA disembed group 3") << kQxA << Block(0x83, 0x01) << ""
                                              << "mAudioOutStatusLabel"
                                              << "Grp3" << kBlack;
        // Register 12 has one bit for an AES pair: 02 is bit 1, Ch3/4.
        QTest::newRow("QX AES pair 3/4") << kQx << q << "12=02"
                                         << "mAESInStatusLabel"
                                         << "------- Ch3/4 ------- -------" << kBlue;
        QTest::newRow("QX AES heading blue") << kQx << q << "12=02"
                                             << "mAESInImageLabel"
                                             << "IN" << kBlue;
        QTest::newRow("QX no AES") << kQx << q << "13=82"
                                   << "mAESInStatusLabel"
                                   << "------- ------- ------- -------" << kDarkRed;
        QTest::newRow("QX AES heading red") << kQx << q << "13=82"
                                            << "mAESInImageLabel"
                                            << "IN" << kDarkRed;
        // The setting names group 4, but the panel disembeds a pair, so the text lists both
        // groups, 3 and 4.
        QTest::newRow("QX disembed groups 3/4") << kQx << Block(0xCF, 0x01, 0xFF) << ""
                                                << "mAudioOutStatusLabel"
                                                << "Grp3 Grp4" << kBlack;
        QTest::newRow("QX HANC notice") << kQx << q << "14=08"
                                        << "mAudioInEmbeddedStatusLabel"
                                        << "HANC Pass: Not Supported" << kDarkRed;
        QTest::newRow("QX second format report") << kQx << q << "6=01 13=81 15=94"
                                                 << "mImageSdiInFormatLabel"
                                                 << "720p29.97  " << kBlue;
        // On the KV page codes 0 and 2 in register 6 light the HD lamp and code 1 the SD lamp. The
        // rows check the unlit lamp too, so that two lamps at once would fail.
        QTest::newRow("KV HD lamp, code 0") << kKv << q << "6=00 13=82"
                                            << "mSdiInLedHD" << greenDot << "";
        QTest::newRow("KV SD lamp, code 0") << kKv << q << "6=00 13=82"
                                            << "mSdiInLedSD" << offDot << "";
        QTest::newRow("KV SD lamp, code 1") << kKv << q << "6=01 13=82"
                                            << "mSdiInLedSD" << greenDot << "";
        QTest::newRow("KV HD lamp, code 1") << kKv << q << "6=01 13=82"
                                            << "mSdiInLedHD" << offDot << "";
        QTest::newRow("KV HD lamp, code 2") << kKv << q << "6=02 13=82"
                                            << "mSdiInLedHD" << greenDot << "";
        // Code 0 would mean HD, but with register 13 at 0 there is no video. An idle input must
        // not light the HD lamp.
        QTest::newRow("KV HD lamp, no video") << kKv << q << "6=00"
                                              << "mSdiInLedHD" << offDot << "";
        QTest::newRow("KV AES pair 3/4") << kKv << q << "12=02"
                                         << "mAESCh34InStatusLabel"
                                         << "Ch3/4" << kBlue;
        // This pair is absent but stays blue because pair 3/4 is present. The colour follows the
        // whole of register 12, and dark red appears when no pair is present, as in the next row.
        QTest::newRow("KV AES pair 1/2 absent") << kKv << q << "12=02"
                                                << "mAESCh12InStatusLabel"
                                                << "-------" << kBlue;
        QTest::newRow("KV no AES") << kKv << q << ""
                                   << "mAESCh78InStatusLabel"
                                   << "-------" << kDarkRed;
        QTest::newRow("KV AES outputs") << kKv << Block(0x8F, 0x01, 0xFF) << ""
                                        << "mAESCh78OutStatusLabel"
                                        << "Grp3 Grp4"
                                        << "";
        QTest::newRow("KV SRC 5/6 off") << kKv << Block(0x0F, 0x01, 0xBF) << ""
                                        << "mSrc56Label"
                                        << "Off"
                                        << "font: bold; color: white;";
        QTest::newRow("KV SRC 1/2 on") << kKv << Block(0x0F, 0x01, 0xEE) << ""
                                       << "mSrc12Label"
                                       << "On"
                                       << "font: bold; color: white;";
        QTest::newRow("KV input format") << kKv << q << "6=01 13=A4"
                                         << "mImageSdiInFormatLabel"
                                         << "525i29.97  " << kBlue;
    }
    void statusShown() {
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QString, registers);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, style);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        rig.ShowRegisters(registers);
        auto* widget = rig.Find<QLabel>(label);
        // The text column carries two kinds of expectation: a resource path is loaded and compared
        // as a picture, anything else is compared as text on a label that must not be hidden.
        if (text.startsWith(":/")) {
            QCOMPARE(Picture(widget), QPixmap(text).toImage());
        } else {
            QCOMPARE(widget->text(), text);
            QVERIFY(!widget->isHidden());
        }
        if (!style.isEmpty())
            QCOMPARE(widget->styleSheet(), style);
    }

    // The HANC notice shows only while "Pass" is set and the module removes the audio.
    void hancNotice_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pass");
        QTest::addColumn<bool>("forceDelete");
        QTest::addColumn<bool>("shown");
        for (int type : {kQxA, kQx, kKv}) {
            // The type number goes into the row name so that the three rows of one type can be
            // told from those of the next.
            const QString name = QString::number(type);
            QTest::newRow(qPrintable(name + " pass, force delete")) << type << true << true << true;
            QTest::newRow(qPrintable(name + " remove, force delete"))
                << type << false << true << false;
            QTest::newRow(qPrintable(name + " pass")) << type << true << false << false;
        }
    }
    void hancNotice() {
        QFETCH(int, type);
        QFETCH(bool, pass);
        QFETCH(bool, forceDelete);
        QFETCH(bool, shown);
        QByteArray block = FactoryBlock(type);
        // Bit 0 of byte 5 is the setting under test. The registers alone do not decide the notice,
        // so the block must be fixed before the window reads it.
        block[5] = char(pass ? 0x01 : 0x00);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        // The removal is bit 3 of register 14. F7 sets the seven other bits and leaves that one
        // clear, so a test of the whole register against 0 would wrongly show the notice.
        rig.ShowRegisters(forceDelete ? "13=82 14=08" : "13=82 14=F7");
        QCOMPARE(!rig.Find<QLabel>("mAudioInEmbeddedStatusLabel")->isHidden(), shown);
    }

    // The DIP switch takes control away: the setting controls are disabled and the notice
    // shown, while the status keeps refreshing and the Update and Info tabs stay usable.
    void lockOut_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("3G-QXA") << kQxA;
        QTest::newRow("3G-QX") << kQx;
        QTest::newRow("KV-3G-QX") << kKv;
    }
    void lockOut() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The notice belongs to the main window's form and not to the panel's page, so it is not
        // looked up with Find().
        QLabel* notice = w.MainUi().mGlobalOfflineStatusLabel;
        // The starting state has register 14 at 0, which proves that the notice seen below comes
        // from the switch bit.
        rig.ShowRegisters("13=82");
        QVERIFY(notice->isHidden());

        // Bit 7 of register 14 reports the switch. The format code changes from 82 to A4 in the
        // same step, so the new text below proves that the status is still being read and shown.
        rig.ShowRegisters("6=01 13=A4 14=80");
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(), QString("Dalvor control disabled by dipswitch 1"));
        for (const QString& name : SettingCombos(type))
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
        QCOMPARE(rig.Find<QLabel>("mImageSdiInFormatLabel")->text(), QString("525i29.97  "));
        QVERIFY(!rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QPushButton>("mUpdatePushButton")->isEnabled());
        QVERIFY(rig.Find<QLineEdit>("mInfoNameLineEdit")->isEnabled());
        QVERIFY(rig.Find<QPushButton>("mInfoSetNamePushButton")->isEnabled());
        // In Qt a disabled parent disables its children, so the lock-out has to act on the single
        // controls. Disabling the tab widget would also take away the Update and Info tabs.
        QVERIFY(rig.Find<QTabWidget>("mGroupBox")->isEnabled());
        // A full refresh keeps the lock-out while the switch still holds it.
        w.UpdateUi();
        QVERIFY(!notice->isHidden());
        QVERIFY(!rig.Find<QComboBox>("mAudioLinkABComboBox")->isEnabled());

        // Register 14 is back at 0 here, and one status refresh is enough to release the controls;
        // no reconnection or full read is needed.
        rig.ShowRegisters("13=82");
        QVERIFY(notice->isHidden());
        for (const QString& name : SettingCombos(type))
            QVERIFY2(rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
    }

    // The start of a firmware update disables the controls and hides the format labels (and
    // on the AES panels the HANC notice).
    void updateStartDisables_data() { lockOut_data(); }
    // SetEnableState() is called on the panel itself, so no firmware update runs and the converter
    // is not involved in the change.
    void updateStartDisables() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        // With the factory "Pass" setting, 14=08 makes the HANC notice visible first. Otherwise
        // finding it hidden afterwards would prove nothing.
        rig.ShowRegisters("13=82 14=08");
        rig.Panel().SetEnableState(false, false);
        for (const QString& name : SettingCombos(type))
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY(rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mImageSdiOutFormatLabel")->isHidden());
        // Expects the notice hidden on the 3G-QX and KV-3G-QX and still shown on the 3G-QXA.
        QCOMPARE(rig.Find<QLabel>("mAudioInEmbeddedStatusLabel")->isHidden(), type != kQxA);
        // The format labels must come back from this call alone, since no status refresh follows
        // it.
        rig.Panel().SetEnableState(true, true);
        QVERIFY(!rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QComboBox>("mAudioLinkABComboBox")->isEnabled());
    }

    // A failed register read is never decoded: the status reads unknown, the lamps are off and
    // the lock-out stays as it was.
    void failedStatusReadShowsUnknown_data() {
        // The lamp and its two pictures are columns because the KV page has lamps of its own with
        // the dotted pictures, while the other two share mImageLed1IconLabel.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("unlit");
        QTest::newRow("3G-QXA") << kQxA << "mImageLed1IconLabel"
                                << ":/media/images/ledgreen.png"
                                << ":/media/images/ledoff.png";
        QTest::newRow("3G-QX") << kQx << "mImageLed1IconLabel"
                               << ":/media/images/ledgreen.png"
                               << ":/media/images/ledoff.png";
        QTest::newRow("KV-3G-QX") << kKv << "mSdiInLedSD"
                                  << ":/media/images/ledgreendot.png"
                                  << ":/media/images/ledoffdot.png";
    }
    void failedStatusReadShowsUnknown() {
        QFETCH(int, type);
        QFETCH(QString, lamp);
        QFETCH(QString, lit);
        QFETCH(QString, unlit);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // A good read comes first, with video, input group 1 and the switch on, so that each later
        // check is a change from a known state.
        rig.ShowRegisters("6=01 11=11 13=82 14=80");
        auto* format = rig.Find<QLabel>("mImageSdiInFormatLabel");
        auto* groups = rig.Find<QLabel>("mEmbInGrpPresentStatusLabel");
        QCOMPARE(Picture(rig.Find<QLabel>(lamp)), QPixmap(lit).toImage());
        QVERIFY(!w.MainUi().mGlobalOfflineStatusLabel->isHidden());

        // The registers in the converter are not touched. The unknown texts below therefore come
        // from the failed read, and the good values can return without setting them again.
        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        w.UpdateStatusUi();
        QCOMPARE(format->text(), QString("??"));
        QCOMPARE(format->styleSheet(), QString(kBlack));
        QCOMPARE(groups->text(), QString("??"));
        QCOMPARE(Picture(rig.Find<QLabel>(lamp)), QPixmap(unlit).toImage());
        // Releasing the controls on a failed read would allow settings while the switch still
        // holds them, so the last known lock-out is kept.
        QVERIFY(!w.MainUi().mGlobalOfflineStatusLabel->isHidden());
        QVERIFY(!rig.Find<QComboBox>("mAudioLinkABComboBox")->isEnabled());

        // The next good read shows the status again.
        w.UpdateStatusUi();
        QCOMPARE(format->text(), QString("1080i59.94  "));
        QCOMPARE(Picture(rig.Find<QLabel>(lamp)), QPixmap(lit).toImage());
    }

    // The Debug tab exists in developer mode only; a shared tab index on it falls back to 0
    // where it is removed; it shows the FPGA version while it is the current tab.
    void debugTab_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runMode");
        for (int type : {kQxA, kQx, kKv}) {
            // Three types in three run modes make nine rows. Mode 3 is the developer mode; 0 and 2
            // must both lack the tab.
            for (int mode : {0, 2, 3}) {
                QTest::newRow(qPrintable(QString("type %1, mode %2").arg(type).arg(mode)))
                    << type << mode;
            }
        }
    }
    void debugTab() {
        QFETCH(int, type);
        QFETCH(int, runMode);
        // The index is stored before the Rig exists, so that the window finds it when it starts.
        // Organisation and application name must equal those set in main(), or the value lands in
        // other settings.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 4);
        Rig rig(type);
        QVERIFY(rig.Start(runMode));
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        const bool developer = runMode == 3;
        // Without the Debug tab four remain, indexes 0 to 3. The stored 4 is then past the end,
        // which is why the current tab and the shared index must both fall back to 0.
        QCOMPARE(tabs->count(), developer ? 5 : 4);
        // -1 stands for "no Debug tab", so it can never equal the index of a current tab that
        // exists.
        QCOMPARE(rig.Panel().DebugTabIndex(), developer ? 4 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 4 : 0);
        QCOMPARE(Probe(*rig.window).mCurrentTabIndex, developer ? 4 : 0);
        if (!developer)
            return;
        auto* version = rig.Find<QLabel>("mFpgaVersionData");
        // The Debug tab is current here. The two registers are shown as hexadecimal without
        // leading zeros, so 01 and 0A become "1.a".
        rig.ShowRegisters("1=01 2=0A");
        QCOMPARE(version->text(), QString("1.a"));
        tabs->setCurrentIndex(0);
        // With another tab in front the refresh must leave the label alone; if it were updated it
        // would read "2.b".
        rig.ShowRegisters("1=02 2=0B");
        QCOMPARE(version->text(), QString("1.a"));
    }

    // The Edit menu acts on the focused field of the panel's Info tab.
    void editMenuActsOnTheFocusedField() {
        Rig rig(kKv);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // A field takes the keyboard focus only in a window that is really shown, unlike the other
        // checks, which work on a hidden window.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        auto* type = rig.Find<QLineEdit>("mInfoTypeLineEdit");
        // Fields on a tab that is not current are hidden and cannot take the focus. The field's
        // parent must be the tab page itself for this call to select it.
        rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());
        // The clipboard outlives a single test, so old text is removed; finding "Desk" there later
        // can then be credited to the cut.
        QApplication::clipboard()->clear();
        name->setFocus();
        // The focus may arrive through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(name->hasFocus());
        name->selectAll();
        Probe(w).mCutAct->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
        QCOMPARE(name->text(), QString());
        // The type field beside it must keep its text: the action goes to the focused field and
        // not to its neighbours.
        QCOMPARE(type->text(), QString("KV3GQX"));
        Probe(w).mPasteAct->trigger();
        QCOMPARE(name->text(), QString("Desk"));
    }

    // The manufacturing Info fields write only in manufacturing mode; the name in every mode.
    void infoWritesByRunMode_data() {
        // "serial" is what the converter holds after the click: the old number when the write is
        // refused, the new one when it is accepted.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("runMode");
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("3G-QXA end user") << kQxA << 0 << QByteArray("SN000042");
        QTest::newRow("3G-QX manufacturing") << kQx << 2 << QByteArray("B20002");
    }
    void infoWritesByRunMode() {
        QFETCH(int, type);
        QFETCH(int, runMode);
        QFETCH(QByteArray, serial);
        Rig rig(type);
        QVERIFY(rig.Start(runMode));
        auto* setSn = rig.Find<QPushButton>("mInfoSetSnPushButton");
        QCOMPARE(setSn->isHidden(), runMode == 0);
        QCOMPARE(rig.Find<QLineEdit>("mInfoSnLineEdit")->isReadOnly(), runMode == 0);
        // Read-only stops typing but not setText(), so the end user's row also has a changed
        // number to send and depends on the run mode check.
        rig.Find<QLineEdit>("mInfoSnLineEdit")->setText("B20002");
        setSn->click(); // reached even when hidden: the shell checks the run mode
        // Building the array from constData() ends it at the first zero byte, so padding after the
        // text does not disturb the comparison.
        QCOMPARE(QByteArray(rig.sim.identity().serial.constData()), serial);

        rig.Find<QLineEdit>("mInfoNameLineEdit")->setText("Rack 4");
        // Runs in both rows, so the name is proved writable in run mode 0 as well as in mode 2.
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Rack 4"));
    }

    // Each panel connected to its example converter makes a sensible window;
    // DALVOR_SCREENSHOT_DIR keeps the pictures.
    void screenshot_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("registers");
        // The row names also become the file names of the pictures, so they keep to characters
        // that suit a file name.
        QTest::newRow("3g_qxa") << kQxA << Block(0x13, 0x01) << "1=01 2=0A 6=01 11=13 13=82";
        QTest::newRow("3g_qx") << kQx << Block(0x0F, 0x01, 0xEE)
                               << "1=01 2=0A 5=10 6=02 11=33 12=05 13=84";
        QTest::newRow("kv3gqx") << kKv << Block(0x0F, 0x01, 0xEE)
                                << "1=01 2=0A 6=01 11=11 12=0F 13=A4";
    }
    void screenshot() {
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QString, registers);
        Rig rig(type, block);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The first tab is selected explicitly so that the picture does not depend on a tab index
        // kept by the window.
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(0);
        rig.ShowRegisters(registers);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Page()->isVisible());
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        // Without the variable the test still checks that the window can be drawn. The folder must
        // already exist, since saving does not create it, and a failed save fails the test.
        if (!folder.isEmpty())
            QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
    }
};

// Written out in place of a Qt Test main macro because the font setting must be in the environment
// before QApplication is constructed. A value set by the caller is kept.
int main(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QApplication app(argc, argv);
    // Default QSettings objects take their place from these two names. debugTab spells out the
    // same pair, so a change here has to be made there too.
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestEmbedder3gPanels test;
    // The result is not zero when a test fails, which is how the caller of the program learns of
    // it.
    return QTest::qExec(&test, argc, argv);
}

#include "test_embedder3g_panels.moc"
