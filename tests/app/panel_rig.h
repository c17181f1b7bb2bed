// A model's panel in the whole window, connected to a simulated converter with the shipped
// catalogue, and the checks every panel passes. A panel's test file gives its rows: each check
// declares its columns (Add...Columns) and reads one row (Check...), so a model's slots are one
// line each. Header-only: for the tests that link the application library.
#pragma once

#include "catalogue_files.h"
#include "config_block_if.h"
#include "drawn_picture.h"
#include "panel_registry.h"
#include "preset_files.h"
#include "qyr_combo_box.h"
#include "sim_settings_json.h"
#include "window_rig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace panel_rig {

constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
constexpr quint8 kEndTransfer = 0x8A;
constexpr quint8 kReadBlock = 0x8C;
constexpr quint8 kPeek = 0x9E;
constexpr quint8 kPoke = 0x9D;

constexpr const char* kBlue = "color: rgb(0,0,220)";
constexpr const char* kDarkRed = "color: rgb(153,0,0)";
constexpr const char* kBlack = "color: black";

// The one-byte register reads the converter was sent since its record was cleared: a peek is
// the code, its length, interface, device, a 32-bit address and the count.
inline int OneByteReads(const SimConverter& sim) {
    int reads = 0;
    for (const QByteArray& r : sim.requests())
        if (r.size() > 9 && quint8(r.at(0)) == kPeek && quint8(r.at(9)) == 1)
            ++reads;
    return reads;
}

// A region panel's live input size is the status poll's: the width in registers widthHigh
// (bits 3-0) and the next, the height in heightLow and the next (bits 7-4). A status read shows
// the size they hold, and neither it, a refresh nor the configuration write reads a byte of
// its own.
template <class Rig>
void CheckLiveSizeFromThePoll(Rig& rig, quint32 widthHigh, quint32 heightLow) {
    QVERIFY(rig.Start());
    ShowStatus(*rig.window);
    QVERIFY(rig.SettleNow());
    rig.sim.setRegisters(kInterfaceSPIControl, 0, widthHigh, QByteArray::fromHex("F500"));
    rig.sim.setRegisters(kInterfaceSPIControl, 0, heightLow, QByteArray::fromHex("D02F"));
    ShowStatus(*rig.window);
    QCOMPARE(rig.Panel().InView()->ScreenW(), 1280);
    QCOMPARE(rig.Panel().InView()->ScreenH(), 720);
    Refresh(*rig.window);
    rig.Panel().ConfigTimer()->start(0);
    QTRY_VERIFY(!rig.Panel().ConfigTimer()->isActive());
    Settle(rig.window.get());
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
    QCOMPARE(OneByteReads(rig.sim), 0);
}

// "00 20 00" to bytes.
inline QByteArray Bytes(const QString& hex) {
    return QByteArray::fromHex(hex.toLatin1());
}

// Status registers 0 to 15, or up to the highest one given, with the given bytes set, the
// others 0.
inline QByteArray Regs(std::initializer_list<std::pair<int, int>> bytes) {
    int count = 16;
    for (const auto& entry : bytes) {
        count = std::max(count, entry.first + 1);
    }
    QByteArray r(count, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// The hex of a configuration block of length bytes, its first byte being configuration address
// first, holding zeros but at the given addresses.
inline QString BlockHex(int length, int first,
                        std::initializer_list<std::pair<int, int>> addressBytes) {
    QByteArray block(length, '\0');
    for (const auto& [address, byte] : addressBytes) {
        block[address - first] = char(byte);
    }
    return QString::fromLatin1(block.toHex());
}

// A panel timer's time-out, as the event loop would deliver it.
inline void FirePanelTimer(QTimer* timer) {
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Every field of fields is read-only, or every one editable.
template <class Fields>
bool AllReadOnly(const Fields& fields, bool readOnly) {
    return std::all_of(std::begin(fields), std::end(fields), [readOnly](const QLineEdit* field) {
        return field->isReadOnly() == readOnly;
    });
}

// The panel a test file is about, and what its checks use of it.
struct PanelUnderTest {
    int type;
    const char* name;                      // as the Info tab shows it; also the preset group
    int blockLength;                       // of the model's configuration block
    QByteArray idleRegisters;              // status registers of an idle converter, from 0 on
    const char* quietCombo = nullptr;      // a combo to try where nothing may be written
    QByteArray liveRegisters = {};         // registers that light the lamp ...
    const char* liveLabel = nullptr;       // ... and fill this label
    const char* presetCombo = nullptr;     // item 1 of this combo gives ...
    const char* presetBlock = nullptr;     // ... this block, saved in a preset
    const char* nonFactoryBlock = nullptr; // a block the factory reset replaces ...
    const char* nonFactoryCombo = nullptr; // ... showing this combo off its first item
    const char* factoryBlock = nullptr;    // the factory block; null: all zero
    // The status lamp: its label (null for a form without one), its picture under the live
    // registers and unlit.
    const char* lampLabel = "mImageLedIconLabel";
    const char* lampLit = ":/media/images/ledgreen.png";
    const char* lampOff = ":/media/images/ledoff.png";
    // Lets the writes a panel leaves to its timers happen (a preset written once it settles).
    void (*settle)(MainWindow&) = nullptr;
    // Anything else the simulated converter of the type does.
    void (*converter)(SimSettings&) = nullptr;
};

// A converter as the shipped module type files describe it: FPGA 0 on SPI Control device 0,
// its version at address 1, configuration block 0 of the model's length, idle registers.
inline SimSettings Converter(const PanelUnderTest& panel) {
    SimSettings s = SimModule(quint8(panel.type), "SN000042", "Desk");
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = QByteArray(panel.blockLength, '\0');
    for (int i = 0; i < panel.idleRegisters.size(); ++i) {
        s.registers[{kInterfaceSPIControl, 0, quint32(i)}] = quint8(panel.idleRegisters[i]);
    }
    if (panel.converter != nullptr) {
        panel.converter(s);
    }
    return s;
}

// The folder of the simulated converters the examples describe, one file for each model.
inline QString ExamplesFolder() {
    return QDir(ShippedResources()).absoluteFilePath("../tools/converter_sim/examples");
}

// A simulated converter of the examples folder (or of a file the path names); false when its
// file does not read.
inline bool ReadExample(const QString& name, SimSettings& settings) {
    QFile file(QDir(ExamplesFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) && simSettingsFromJson(file.readAll(), settings, nullptr);
}

// A simulated converter of one type and the window connected to it in a run mode.
class Rig : public WindowRig {
public:
    explicit Rig(const PanelUnderTest& panel)
        : WindowRig(Converter(panel))
        , mType(panel.type) {}

    // True when the window connected and read the module's settings.
    // Connected, and the configuration read that the connection queues on the link done.
    bool Start(int runMode = 0) {
        return WindowRig::Start(runMode) &&
               QTest::qWaitFor([this] { return window->ConfigValid(); }, 10000);
    }

    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    template <typename T>
    T* Find(const QString& name) const {
        T* widget = Page()->findChild<T*>(name);
        if (widget == nullptr) {
            qWarning() << "no widget" << name;
        }
        return widget;
    }

    // The codes of the requests since the record was cleared, the status reads left out.
    QVector<quint8> Codes() const {
        QVector<quint8> codes;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) != kPeek) {
                codes << quint8(request[0]);
            }
        }
        return codes;
    }
    // Data of the last block data packet: code, length (2), count (2), the bytes.
    QByteArray LastDataPacket() const {
        QByteArray data;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kDataPacket) {
                data = request.mid(5);
            }
        }
        return data;
    }
    void SetRegisters(const QByteArray& registers) {
        sim.setRegisters(kInterfaceSPIControl, 0, 0, registers);
    }

private:
    int mType;
};

// Chooses an item as the user does: the combo's index changes, then activated(int); the
// window has not finished with it yet.
inline void ChooseNow(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Chooses an item as the user does and lets the window finish with it.
inline void Choose(QComboBox* combo, int index) {
    ChooseNow(combo, index);
    Settle(combo);
}

// Where a label's text shows: the box of the pixels it draws, drawn alone on nothing, in its
// parent's coordinates; empty when it draws none.
inline QRect InkOf(QLabel* label) {
    return DrawnInk(label).translated(label->pos());
}

// The names of the shown text labels beside a widget (its parent's children).
inline QStringList ShownCaptions(const QWidget* widget) {
    QStringList names;
    QWidget* parent = widget->parentWidget();
    for (const QLabel* label :
         parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisibleTo(parent) && !label->text().isEmpty())
            names << label->objectName();
    }
    return names;
}

// The CIE chart, shown on the HDR tab with its box ticked, lies over no caption's text and
// hides none: the captions beside it stay as they are; one whose text it lies over stays shown
// and readable, its text clear of the chart: whole (beside the chart in its own row, or with the
// captions it stands with right above the chart), or shortened with the whole text in its
// tooltip. The captions named in shown (the version line among them) stay shown. On another tab
// the chart hides and every caption is back as it was.
inline void CheckChartCoversNoCaption(QTabWidget* tabs, int hdrTab, QCheckBox* box, QWidget* chart,
                                      QLabel* version, QList<QLabel*> shown = {}) {
    QWidget* page = chart->parentWidget();
    const QStringList shownBefore = ShownCaptions(chart);
    QMap<QString, QRect> homes;
    QMap<QString, QRect> inks;
    for (const QString& name : shownBefore) {
        QLabel* label = page->findChild<QLabel*>(name);
        homes[name] = label->geometry();
        inks[name] = InkOf(label);
    }
    tabs->setCurrentIndex(hdrTab);
    QVERIFY(!box->isChecked());
    box->click();
    QTRY_VERIFY(!chart->isHidden());
    QCOMPARE(ShownCaptions(chart), shownBefore);
    int under = 0;
    for (const QString& name : shownBefore) {
        QLabel* label = page->findChild<QLabel*>(name);
        if (!inks[name].intersects(chart->geometry())) {
            QCOMPARE(label->geometry(), homes[name]);
            continue;
        }
        ++under;
        const QRect ink = InkOf(label);
        QVERIFY2(!ink.intersects(chart->geometry()), qPrintable(name));
        if (ink.size() != inks[name].size()) {
            QCOMPARE(label->toolTip(), label->text());
            QVERIFY2(2 * ink.width() >= inks[name].width(), qPrintable(name));
        }
    }
    // The chart lies over some caption on every such picture.
    QVERIFY(under > 0);
    shown << version;
    for (const QLabel* label : shown)
        QVERIFY2(label->isVisibleTo(page), qPrintable(label->objectName()));
    tabs->setCurrentIndex(hdrTab == 0 ? 1 : 0);
    QTRY_VERIFY(chart->isHidden());
    QCOMPARE(ShownCaptions(chart), shownBefore);
    for (const QString& name : shownBefore)
        QCOMPARE(page->findChild<QLabel*>(name)->geometry(), homes[name]);
}

// Private home, settings store and the shipped catalogue, once per test program.
inline bool UsePrivateHome(const QTemporaryDir& home, const QTemporaryDir& config) {
    if (!home.isValid() || !UsePrivateConfig(config))
        return false;
    qputenv("HOME", home.path().toUtf8());
    qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    return true;
}

// Connecting shows the type's own page with its model and the module's settings: a block, a
// combo and the item it shows (-1: the unknown item of a value no item stands for).
inline void AddConnectColumns() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("shown");
}
inline void CheckConnectShowsThePanel(const PanelUnderTest& panel) {
    QFETCH(QString, block);
    QFETCH(QString, combo);
    QFETCH(int, shown);
    Rig rig(panel);
    rig.sim.setConfigBlock(0, 0, Bytes(block));
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    QCOMPARE(w.CurrentDeviceUi(), panel.type);
    QVERIFY(!rig.Page()->isHidden());
    QVERIFY(w.MainUi().mUnknownWidget->isHidden());
    QVERIFY(w.ConfigBlock() != nullptr);
    QCOMPARE(typeid(*w.ConfigBlock()),
             typeid(*PanelRegistry::Row(panel.type).createModel(EngineOf(w)).model));
    auto* box = rig.Find<QYRComboBox>(combo);
    QVERIFY(box->isEnabled());
    if (shown < 0) {
        // A value no item stands for shows as unknown, on an item of its own.
        QVERIFY(box->UnknownIndex() >= 0);
        QCOMPARE(box->currentIndex(), box->UnknownIndex());
        QVERIFY2(box->currentText().startsWith("Unknown (0x"), qPrintable(box->currentText()));
    } else {
        QCOMPARE(box->currentIndex(), shown);
    }
    QCOMPARE(rig.Find<QLineEdit>("mInfoNameLineEdit")->text(), QString("Desk"));
    QCOMPARE(rig.Find<QLineEdit>("mInfoTypeLineEdit")->text(), QString(panel.name));
}

// A choice in a control writes the whole block, then the window reads it back: the control,
// the combo item (-1 clicks the check box) and the block written.
inline void AddControlColumns() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("block");
}
inline void CheckControlWritesTheBlock(const PanelUnderTest& panel) {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, block);
    Rig rig(panel);
    QVERIFY(rig.Start());
    rig.sim.clearRecord();
    // The change and the refresh after it ask the engine for nothing on the window's thread.
    const unsigned int guiExchanges = LinkOf(*rig.window).GuiThreadExchanges();
    if (index < 0) {
        auto* box = rig.Find<QCheckBox>(control);
        const bool before = box->isChecked();
        box->click(); // clicked(bool)
        Settle(box);
        QCOMPARE(box->isChecked(), !before);
    } else {
        Choose(rig.Find<QComboBox>(control), index);
    }
    const QByteArray expected = Bytes(block);
    QCOMPARE(rig.LastDataPacket(), expected);
    QCOMPARE(rig.sim.configBlock(0, 0), expected);
    // Road of a setting: the block write, then the read back of the refresh.
    const QVector<quint8> codes = rig.Codes();
    QVERIFY(codes.size() >= 4);
    QCOMPARE(codes.mid(0, 4),
             (QVector<quint8>{kWriteBlock, kDataPacket, kEndTransfer, kReadBlock}));
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
    QCOMPARE(LinkOf(*rig.window).GuiThreadExchanges(), guiExchanges);
    // The control shows what the module now holds.
    if (index >= 0) {
        QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), index);
    }
}

// Situations in which a combo of the panel writes nothing.
inline void AddWritesNothingRows() {
    QTest::addColumn<QString>("situation");
    for (const char* situation :
         {"refresh", "disconnected", "update running", "chain queued", "read failed"}) {
        QTest::newRow(situation) << situation;
    }
}
inline void CheckControlWritesNothing(const PanelUnderTest& panel) {
    QFETCH(QString, situation);
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    auto* combo = rig.Find<QComboBox>(panel.quietCombo);
    QThread idle;
    if (situation == "disconnected") {
        w.Disconnect();
    } else if (situation == "update running") {
        w.Firmware().MarkUpdateInProgress(true);
    } else if (situation == "chain queued") {
        w.Firmware().HoldChain({&idle});
    } else if (situation == "read failed") {
        // The block read fails: the model does not hold the module's settings.
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        QVERIFY(!combo->isEnabled());
    }
    rig.sim.clearRecord();
    if (situation == "refresh") {
        combo->setCurrentIndex(2); // a programmatic change raises no activated(int)
        Refresh(w);
        QCOMPARE(combo->currentIndex(), 0);
    } else {
        Choose(combo, 2);
    }
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    QCOMPARE(rig.sim.configBlock(0, 0), QByteArray(panel.blockLength, '\0'));
    if (situation == "update running" || situation == "chain queued") {
        QCOMPARE(rig.Status(), QString("Settings cannot be changed while a transfer runs"));
    }
    w.Firmware().MarkUpdateInProgress(false);
    w.Firmware().HoldChain({});
}

// Status registers become texts, colours and the lamp: the registers, the block, the label,
// its text (a ":/" picture for a lamp or icon) and its style (empty: not checked).
inline void AddStatusColumns() {
    QTest::addColumn<QByteArray>("registers");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
}
inline void CheckStatusShown(const PanelUnderTest& panel) {
    QFETCH(QByteArray, registers);
    QFETCH(QString, block);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, style);
    Rig rig(panel);
    rig.sim.setConfigBlock(0, 0, Bytes(block));
    QVERIFY(rig.Start());
    rig.SetRegisters(registers);
    auto* widget = rig.Find<QLabel>(label);
    QVERIFY(widget != nullptr);
    // The status shown asks the engine for nothing on the window's thread.
    const unsigned int guiExchanges = LinkOf(*rig.window).GuiThreadExchanges();
    // A poll that held the link on a slow machine leaves the status as it was: the next shows it.
    const auto shown = [&] {
        return text.startsWith(":/") ? Picture(widget) == PictureFile(text)
                                     : widget->text() == text;
    };
    for (int poll = 0; poll < 10 && (poll == 0 || !shown()); ++poll) {
        ShowStatus(*rig.window);
    }
    if (text.startsWith(":/")) {
        QCOMPARE(Picture(widget), PictureFile(text));
    } else {
        QCOMPARE(widget->text(), text);
        QVERIFY(!widget->isHidden());
    }
    if (!style.isEmpty()) {
        QCOMPARE(widget->styleSheet(), style);
    }
    QCOMPARE(LinkOf(*rig.window).GuiThreadExchanges(), guiExchanges);
}

// A failed register read is never decoded: the label reads unknown and the lamp is off; the
// next good read of the live registers shows the status again.
inline void CheckFailedStatusReadShowsUnknown(const PanelUnderTest& panel) {
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    rig.SetRegisters(panel.liveRegisters);
    ShowStatus(w);
    auto* lamp = panel.lampLabel ? rig.Find<QLabel>(panel.lampLabel) : nullptr;
    const auto lampShows = [lamp](const char* picture) {
        return lamp == nullptr || Picture(lamp) == PictureFile(picture);
    };
    QVERIFY(lampShows(panel.lampLit));

    rig.RefuseNextReads();
    ShowStatus(w);
    auto* widget = rig.Find<QLabel>(panel.liveLabel);
    QCOMPARE(widget->text(), QString("??"));
    QCOMPARE(widget->styleSheet(), QString(kBlack));
    QVERIFY(lampShows(panel.lampOff));

    ShowStatus(w);
    QVERIFY(widget->text() != "??");
    QVERIFY(lampShows(panel.lampLit));
}

// Save Preset then Open Preset through the window writes the saved settings back; the preset
// file holds one group.
inline void CheckPresetRoundTrip(const PanelUnderTest& panel, const QString& folder) {
    const QByteArray saved = Bytes(panel.presetBlock);
    const QString group = panel.name;
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    auto* box = rig.Find<QComboBox>(panel.presetCombo);
    Choose(box, 1);
    QCOMPARE(rig.sim.configBlock(0, 0), saved);
    const QString path = folder + "/" + group + " Setup";
    QVERIFY(w.Presets().SavePreset(path));
    QCOMPARE(QSettings(path, QSettings::IniFormat).childGroups(), QStringList{group});

    Choose(box, 2);
    QVERIFY(rig.sim.configBlock(0, 0) != saved);
    QVERIFY(w.Presets().OpenPreset(path));
    Settle(&w); // the write and the read back on the link
    if (panel.settle != nullptr) {
        panel.settle(w);
    }
    QCOMPARE(rig.sim.configBlock(0, 0), saved);
    QCOMPARE(box->currentIndex(), 1);
}

// Revert to Factory Settings writes the factory block and shows it.
inline void CheckFactoryReset(const PanelUnderTest& panel, Rig& rig) {
    rig.sim.setConfigBlock(0, 0, Bytes(panel.nonFactoryBlock));
    QVERIFY(rig.Start());
    QVERIFY(rig.Find<QComboBox>(panel.nonFactoryCombo)->currentIndex() != 0);
    QVERIFY(rig.window->Presets().Revert());
    Settle(rig.window.get());
    QCOMPARE(rig.sim.configBlock(0, 0),
             panel.factoryBlock ? Bytes(panel.factoryBlock) : QByteArray(panel.blockLength, '\0'));
    QCOMPARE(rig.Find<QComboBox>(panel.nonFactoryCombo)->currentIndex(), 0);
}

// What every control of a page shows, by the control's name: a combo box's item, a spin box's
// value, a check box's or radio button's state.
inline QMap<QString, QVariant> ControlValues(const QWidget* page) {
    QMap<QString, QVariant> values;
    for (const QComboBox* combo : page->findChildren<QComboBox*>())
        values[combo->objectName()] = combo->currentIndex();
    for (const QSpinBox* spin : page->findChildren<QSpinBox*>())
        values[spin->objectName()] = spin->value();
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            values[button->objectName()] = button->isChecked();
    return values;
}

// Choices made while the write of an earlier one, which the converter is slow to acknowledge
// (it is silent, then not done yet, then done), is under way on the link, with a status poll
// queued between them, follow it in the order they were made: the converter and the page end as
// the same choices made one at a time leave them, and nothing says the converter is busy or a
// write failed. The choices, counted from the items shown at connection: the next item of the
// preset menu, the next of the menu the factory reset puts back, the preset menu's item after
// that. The converter answers the first write once the choices are made; the engine's read
// window stands meanwhile, so that no time-out, however slow the machine, ends that write.
inline void CheckChoicesWhileWriting(const PanelUnderTest& panel) {
    using Choice = std::pair<QComboBox*, int>;
    const auto choices = [&panel](Rig& rig) {
        QComboBox* first = rig.Find<QComboBox>(panel.presetCombo);
        QComboBox* second =
            panel.nonFactoryCombo != nullptr ? rig.Find<QComboBox>(panel.nonFactoryCombo) : first;
        const auto item = [](QComboBox* menu, int step) {
            return (menu->currentIndex() + step) % menu->count();
        };
        const int secondStep = second == first ? 2 : 1;
        return QVector<Choice>{{first, item(first, 1)},
                               {second, item(second, secondStep)},
                               {first, item(first, secondStep + 1)}};
    };
    const auto start = [](Rig& rig) {
        if (!rig.Start())
            return false;
        Settle(rig.window.get());
        return true;
    };
    const auto finish = [&panel](Rig& rig) {
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->Writer().Pending() == 0, 15000);
        Settle(rig.window.get());
        if (panel.settle != nullptr)
            panel.settle(*rig.window);
        Refresh(*rig.window);
    };
    // The same choices with the model free: where the converter and the page end.
    QByteArray freeBlock;
    QMap<QString, QVariant> freeShown;
    {
        Rig rig(panel);
        QVERIFY(start(rig));
        for (const auto& [menu, item] : choices(rig)) {
            QVERIFY(menu != nullptr && menu->isEnabled() && menu->count() > 1);
            ChooseNow(menu, item);
            QTRY_VERIFY_WITH_TIMEOUT(rig.window->Writer().Pending() == 0, 15000);
            Settle(rig.window.get());
        }
        finish(rig);
        freeBlock = rig.sim.configBlock(0, 0);
        freeShown = ControlValues(rig.Page());
    }
    ClearUserSettings(); // as the window above found them
    Rig rig(panel);
    QVERIFY(start(rig));
    // On the link, between two of its exchanges.
    CCmdEngine& engine = EngineOf(*rig.window);
    LinkOf(*rig.window).Post([&engine] { engine.UseWindowClock([] { return 0LL; }); });
    rig.sim.addFault(Fault(SimFaultKind::Gated, kWriteBlock));
    rig.sim.addFault(Fault(SimFaultKind::NotDoneYet, kWriteBlock, 1));
    const auto answered = qScopeGuard([&rig] { rig.sim.openGate(); });
    const QVector<Choice> made = choices(rig);
    ChooseNow(made.front().first, made.front().second);
    // The first choice's write has reached the converter.
    QVERIFY(rig.sim.waitForRequest(kWriteBlock, 15000));
    for (int i = 1; i < made.size(); ++i) {
        rig.window->Status().UpdateStatusUi(); // a poll queued between the changes
        ChooseNow(made[i].first, made[i].second);
    }
    QVERIFY(!rig.Status().contains("busy"));
    QVERIFY(rig.window->Writer().Pending() > 0);
    rig.sim.openGate();
    finish(rig);
    QVERIFY(!rig.Status().contains("busy"));
    QVERIFY(!rig.Status().contains("could not"));
    QCOMPARE(rig.sim.configBlock(0, 0), freeBlock);
    QCOMPARE(ControlValues(rig.Page()), freeShown);
}

// Info: Set Name writes the name; it is refused while an update runs; the manufacturing
// fields are hidden and refused outside manufacturing mode.
inline void CheckInfoSetName(const PanelUnderTest& panel) {
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
    name->setText("Stage 2");
    Settle(&w);
    {
        // The write is queued: the window goes on while the link is held.
        LinkHold hold(w);
        const unsigned int guiCalls = GuiLinkCalls(w);
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(GuiLinkCalls(w), guiCalls);
    }
    Settle(&w);
    QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Stage 2"));
    QVERIFY(w.MainUi().mGlobalDeviceComboBox->currentText().endsWith("(Stage 2)"));

    // The update closes the panel's controls as it takes the link (some panels close the Info
    // tab with them); the button reached anyway is refused.
    w.Firmware().MarkUpdateInProgress(true);
    name->setText("Stage 3");
    emit rig.Find<QPushButton>("mInfoSetNamePushButton")->clicked();
    QCOMPARE(rig.Status(), QString("Changing Module data disabled during firmware update."));
    QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Stage 2"));
    w.Firmware().MarkUpdateInProgress(false);

    auto* setSn = rig.Find<QPushButton>("mInfoSetSnPushButton");
    auto* sn = rig.Find<QLineEdit>("mInfoSnLineEdit");
    QVERIFY(setSn->isHidden());
    QVERIFY(rig.Find<QPushButton>("mInfoRecallNamePushButton")->isHidden());
    QVERIFY(sn->isReadOnly());
    sn->setText("X9");
    setSn->click(); // reached anyway: the handler refuses outside manufacturing mode
    Settle(&w);
    QCOMPARE(QByteArray(rig.sim.identity().serial.constData()), QByteArray("SN000042"));
}

// The panel connected to the simulator with the given registers and tab makes a sensible
// window; DALVOR_SCREENSHOT_DIR keeps the picture, named after the row.
inline void AddScreenshotColumns() {
    QTest::addColumn<QByteArray>("registers");
    QTest::addColumn<int>("tab");
}
inline void CheckScreenshot(const PanelUnderTest& panel) {
    QFETCH(QByteArray, registers);
    QFETCH(int, tab);
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    rig.SetRegisters(registers);
    rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(tab);
    Refresh(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY(rig.Page()->isVisible());
    const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
    }
}

// The test program's start: the application as the program sets it up, then the tests.
template <class Test>
int RunPanelTest(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace panel_rig
