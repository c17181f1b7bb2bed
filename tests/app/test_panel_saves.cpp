// The changes whose write waits on a panel's timer, met by a search within the wait (F5): the
// region converters' configuration save (the TYV-SDI's quick one among them), the audio offset,
// the HDR values stored for that save and HDR switched on again after an EOTF change. The write
// goes to the same converter once it is connected again, to no other; when another converter or
// none answers, the user is told in a box which of the user's changes were not saved. A save
// still waiting when the window closes is written first, after the search that holds it and the
// writes on the link, all within one bound; what the close cannot write is told before the window
// goes. A save waits for a LUT transfer that holds the link. A block write the converter answers
// only after the read window, or whose end it never answers, is told as such, not as refused.
#include "app_if.h"
#include "catalogue_files.h"
#include "kavelo_flash_sim.h"
#include "late_version_answer.h"
#include "link_read_clock.h"
#include "panel_registry.h"
#include "panel_rig.h"
#include "roi_panel_rig.h"
#include "tyv_dp.h"
#include "tyv_hdmi.h"
#include "tyv_sdi.h"
#include "ui_ZunUi.h"
#include "vog_plus_panel_test.h"
#include "zun.h"
#include "zun_panel.h"

#include "jv_t_sdi.h"
#include "kavelo.h"
#include "pavor.h"
#include "vog.h"
#include "vog12g.h"
#include "vog4k.h"
#include "vog4k_plus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSemaphore>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>

using namespace panel_rig;

namespace {

const char* const kOtherSerial = "SN000099";
// The same converter answers the search, and refuses every read of its settings.
const char* const kUnread = "same converter, settings not read";
// A converter answers the search, and its module type read then comes back corrupt.
const char* const kTypeUnread = "a converter whose type read fails";
// A converter answers the search, and its identification only after the read's time-out.
const char* const kTooLate = "a converter answering too late";
constexpr quint8 kReadType = 0x83;
// The audio offset's box (in frames) and the setting's name.
const char* const kOffsetBox = "mOutputAudioDelaySpinBox";
const char* const kOffset = "Audio Offset";
// Region converters keep the block at configuration addresses 3 on, and follow a block write
// with register 23, the block's byte with bit 4 set.
constexpr int kApplyRegister = 23;
constexpr int kFirstBlockAddress = 3;

// The converter the window connects: serial number SN000042 (panel_rig::Converter's).
using MakeConverter = SimSettings (*)();

// A TYV converter with the TYV-HDMI example's block cut or padded to the model's length, and an
// input measured: a horizontal total in the live registers 3 and 4 after liveAddress.
template <int Type, int BlockLength, int LiveAddress>
SimSettings Tyv() {
    QByteArray block = QByteArray::fromHex(kTyvWallBlock).leftJustified(BlockLength, '\0', true);
    SimSettings s = TyvConverter(ModuleTypeID(Type), "SN000042", "Wall", block, {});
    s.registers[{kInterfaceSPIControl, 0, quint32(LiveAddress + 3)}] = 0x98;
    s.registers[{kInterfaceSPIControl, 0, quint32(LiveAddress + 4)}] = 0x08;
    return s;
}

SimSettings Zun() {
    return ZunConverter("SN000042");
}

// A converter of a type whose block and registers 0 to 78 hold zeros.
template <int Type, int BlockLength>
SimSettings Zeros() {
    return Converter(PanelUnderTest{Type, "", BlockLength, Regs({{78, 0}})});
}

// The KAVELO allows remote control (register 24), and keeps its status registers when its block
// is written into its registers.
SimSettings Kavelo() {
    SimSettings s = Converter(
        PanelUnderTest{kModuleKavelo, "", CKavelo::kBlockLength, Regs({{24, 0x01}, {63, 0}})});
    KeepKaveloStatusRegisters(s);
    return s;
}

// The KAVELO above, of release 2.0, whose LUT flash takes slot writes.
SimSettings KaveloTakingLuts() {
    SimSettings s = Kavelo();
    AddKaveloFlashReactions(s);
    SetKaveloCommitReady(s);
    s.identity.release = {2, 0};
    return s;
}

// A user's change whose write waits on a timer: the control and the value chosen (a menu's
// item, a box's number, a switch 0 or 1), and the name the user is told it by; where the timer
// writes something else that the change set going, the control that shows it and its value.
struct TimedChange {
    MakeConverter converter;
    const char* control;
    double value;
    const char* setting;
    const char* follower = nullptr;
    double followerValue = 0;
};

// The changes the rows of several tests make: a region converter's, the 2 s save of its region
// or an output setting; the VOG-PLUS's audio offset; and the VOG-3G's input colour space, which
// is written at once (no timer) and named by no setting in the boxes.
const TimedChange kZunInputX{Zun, "mInXOffsetSpinner", 601, "input region"};
const TimedChange kTyvDpRgbRange{Tyv<kModuleTyvDp, CTyvDp::kBlockLength, 59>, "mSmpteRangeComboBox",
                                 1, "RGB Range"};
const TimedChange kVogPlusOffset{Zeros<kModuleVogPlus, CVogPlus::kBlockLength>, kOffsetBox, 2.5,
                                 kOffset};
const TimedChange kVog3gColour{Zeros<kModuleVog3G, CVog::kBlockLength>, "mInputColorSpaceComboBox",
                               2, ""};

} // namespace

Q_DECLARE_METATYPE(TimedChange)

namespace {

// A window connected to the row's converter.
class SaveRig : public WindowRig {
public:
    explicit SaveRig(const TimedChange& change)
        : WindowRig(change.converter())
        , mType(change.converter().identity.moduleType)
        , mControl(change.control) {}

    // Connected, the settings read and the first status shown (a KAVELO writes its block on
    // the first remote-control state); what the first refresh wrote may wait for its save.
    bool Connect() {
        if (!WindowRig::Start(0) || !QTest::qWaitFor([this] { return window->ConfigValid(); }))
            return false;
        ShowStatus(*window);
        return true;
    }
    // Connected, and what the first refresh wrote written, the saves it set going among it.
    bool Start() {
        if (!Connect())
            return false;
        // A save's write may set another going (the refresh after it): a few rounds at most.
        for (int round = 0; round < 5 && SaveWaits(); ++round) {
            window->Panels().FlushSaves(10000);
            Settle(window.get());
        }
        return !SaveWaits();
    }
    QWidget* Control(const QString& name) const {
        QWidget* page = window->MainUi().*(PanelRegistry::Row(mType).page);
        return page->findChild<QWidget*>(name);
    }
    QWidget* Control() const { return Control(mControl); }
    // A save's timer runs.
    bool SaveWaits() const {
        for (QTimer* timer : window->Panels().SaveTimers())
            if (timer->isActive())
                return true;
        return false;
    }
    // The saves waiting go now, as their timers would.
    void FireSaves() {
        for (QTimer* timer : window->Panels().SaveTimers())
            if (timer->isActive())
                FirePanelTimer(timer);
    }
    // The waits under way made long: whatever comes now comes within them.
    void LengthenSaves() {
        for (QTimer* timer : window->Panels().SaveTimers())
            if (timer->isActive())
                timer->start(60000);
    }
    // The warning boxes shown.
    QList<DialogRequest> Warnings() const {
        QList<DialogRequest> warnings;
        for (const DialogRequest& request : Dialogs().requests)
            if (request.kind == DialogRequest::kWarning)
                warnings << request;
        return warnings;
    }

private:
    int mType;
    QString mControl;
};

// The KAVELO that takes LUT slot writes, connected, its audio offset the change, and a 1D ramp
// to write into 1D-LUT slot A.
struct KaveloLutRig {
    QTemporaryDir folder;
    QString ramp = folder.path() + "/ramp.txt";
    SaveRig rig{TimedChange{KaveloTakingLuts, kOffsetBox, 1, kOffset}};

    bool Start() { return folder.isValid() && WriteTestFile(ramp, Ramp1D()) && rig.Start(); }
    void StartWrite() {
        rig.window->LutTransfers().UploadLutTable({QString(), ramp, QString(), QString()}, 1);
    }
};

// A VOG-PLUS model whose next block write, once armed, holds the link inside it (the write
// begun, nothing of it on the wire) until the test lets it go on.
struct WriteGate {
    QSemaphore entered;
    QSemaphore go;
    std::atomic<bool> armed{false};
};
class GatedVogPlus : public CVogPlus {
public:
    GatedVogPlus(CCmdEngine& engine, std::shared_ptr<WriteGate> gate)
        : CVogPlus(engine, 0, 0)
        , mGate(std::move(gate)) {}
    int StreamOut(CCommProtocol& protocol) const override {
        if (mGate->armed.exchange(false)) {
            mGate->entered.release();
            mGate->go.acquire();
        }
        return CVogPlus::StreamOut(protocol);
    }

private:
    std::shared_ptr<WriteGate> mGate;
};

// What a control shows: a menu its item, a box its number, a switch 1 when on.
double ValueOf(const QWidget* control) {
    if (const auto* menu = qobject_cast<const QComboBox*>(control))
        return menu->currentIndex();
    if (const auto* box = qobject_cast<const QSpinBox*>(control))
        return box->value();
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(control))
        return box->value();
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? 1 : 0;
    return -1;
}

// The control set to value as the user sets it.
void SetValue(QWidget* control, double value) {
    if (auto* menu = qobject_cast<QComboBox*>(control))
        ChooseNow(menu, int(value));
    else if (auto* box = qobject_cast<QSpinBox*>(control))
        box->setValue(int(value));
    else if (auto* box = qobject_cast<QDoubleSpinBox*>(control))
        box->setValue(value);
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(value != 0);
}

// What went to the converter after the end of its first block write (a block write's 0x8A, not
// a read's) that writes over what the block write did: another block write, or registers written
// directly more than one at a time (a region put back into the live registers; the register 23
// that follows a region converter's block write is one).
QStringList WritesAfterTheBlockWrite(const SimConverter& sim) {
    QStringList after;
    bool writing = false;
    bool ended = false;
    for (const QByteArray& request : sim.requests()) {
        const int code = quint8(request.at(0));
        const bool registers = code == kDirectWrite && request.size() > 9 && quint8(request[9]) > 1;
        if (ended && (code == kWriteBlock || registers))
            after << Hex(request.left(10));
        writing = writing || code == kWriteBlock;
        ended = ended || (writing && code == kEndTransfer);
    }
    return after;
}

// The lines that name changes not saved which the window writes on the terminal while this
// lives: what a box says once a termination signal has ended the program's boxes.
class ToldOnTheTerminal {
public:
    ToldOnTheTerminal() {
        sLines.clear();
        sPrevious = qInstallMessageHandler(Record);
    }
    ~ToldOnTheTerminal() { qInstallMessageHandler(sPrevious); }
    ToldOnTheTerminal(const ToldOnTheTerminal&) = delete;
    ToldOnTheTerminal& operator=(const ToldOnTheTerminal&) = delete;
    QStringList Lines() const { return sLines; }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith("Changes on the "))
            sLines << message;
        sPrevious(type, context, message);
    }
    static inline QStringList sLines;
    static inline QtMessageHandler sPrevious = nullptr;
};

// A region converter's register 23 agrees with its stored block: the block's byte, bit 4 set.
bool ApplyRegisterAgrees(const SimConverter& sim) {
    const quint8 stored = quint8(sim.configBlock(0, 0).at(kApplyRegister - kFirstBlockAddress));
    const quint8 live = quint8(sim.registers(kInterfaceSPIControl, 0, kApplyRegister, 1).at(0));
    return live == (stored | 0x10);
}

} // namespace

class TestPanelSaves : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

    // Every panel kind whose write waits on a timer, with its change.
    static void AddChangeRows(const QStringList& outcomes) {
        QTest::addColumn<TimedChange>("change");
        QTest::addColumn<QString>("outcome");
        const struct {
            const char* name;
            TimedChange change;
            bool everyOutcome; // also the rows where another converter, or none, answers
        } rows[] = {
            {"ZUN input X", {Zun, "mInXOffsetSpinner", 601, "input region"}, true},
            {"TYV-DP RGB range",
             {Tyv<kModuleTyvDp, CTyvDp::kBlockLength, 59>, "mSmpteRangeComboBox", 1, "RGB Range"},
             false},
            {"TYV-HDMI V-Delay",
             {Tyv<kModuleTyvHdmi, CTyvHdmi::kBlockLength, 59>, "mOutVDelaySpinner", 7, "V-Delay"},
             false},
            {"TYV-DVI H-Delay",
             {Tyv<kModuleTyvDvi, CTyvHdmi::kBlockLength, 59>, "mOutHDelaySpinner", 30, "H-Delay"},
             false},
            {"TYV-SDI SDI mute (quick)",
             {Tyv<kModuleTyvSdi, CTyvSdi::kBlockLength, 48>, "mMuteEmbeddedCheckBox", 1,
              "SDI Mute"},
             true},
            {"TYV-SDI HDMI bit depth (quick)",
             {Tyv<kModuleTyvSdi, CTyvSdi::kBlockLength, 48>, "mOutHdmiBitDepComboBox", 2,
              "HDMI Bit Depth"},
             false},
            {"VOG-PLUS audio offset",
             {Zeros<kModuleVogPlus, CVogPlus::kBlockLength>, kOffsetBox, 2.5, kOffset},
             true},
            {"VOG-FIBR audio offset",
             {Zeros<kModuleVogFiber, CVogFiber::kBlockLength>, kOffsetBox, 1, kOffset},
             false},
            {"JV-T-SDI audio offset",
             {Zeros<kModuleJvTSdi, CJvTSdi::kBlockLength>, kOffsetBox, 1, kOffset},
             false},
            {"PAVOR audio offset",
             {Zeros<kModulePavor, Cpavor::kBlockLength>, kOffsetBox, 1, kOffset},
             false},
            {"VOG-12G audio offset",
             {Zeros<kModuleVog12G, CVog12G::kBlockLength>, kOffsetBox, 1, kOffset},
             false},
            {"VOG-4K audio offset",
             {Zeros<kModuleVog4k, CVog4k::kBlockLength>, kOffsetBox, 1, kOffset},
             false},
            {"KAVELO audio offset", {Kavelo, kOffsetBox, 1, kOffset}, false},
            {"VOG-4K-P EOTF stored",
             {Zeros<kModuleVog4kPlus, CVog4kPlus::kBlockLength>, "mEotfSelectComboBox", 2, "EOTF"},
             false},
            {"VOG-4K HDR on after an EOTF change",
             {Zeros<kModuleVog4k, CVog4k::kBlockLength>, "mEotfSelectComboBox", 2, "HDR Enable",
              "mHdrEnableComboBox", 1},
             false},
        };
        for (const auto& row : rows)
            for (const QString& outcome : outcomes)
                if (row.everyOutcome || outcome == "same converter")
                    QTest::newRow(qPrintable(QString("%1, %2").arg(row.name, outcome)))
                        << row.change << outcome;
    }

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    // A change, then a search within its wait. The same converter again: the change is written
    // to it, and the page and the converter's stored settings read afresh show it. The same
    // converter, whose settings cannot be read: no block built on a model it did not give goes
    // to it, and a box names the change and says why. Another converter: nothing goes to it,
    // its settings show, and a box names the change and both converters. None: a box names the
    // change and says that none answered. One that answered the search and whose type read
    // then failed: the box says what failed; one whose identification answered too late: the
    // box says so.
    void saveAcrossASearch_data() {
        AddChangeRows(
            {"same converter", kUnread, "another converter", "none", kTypeUnread, kTooLate});
    }
    void saveAcrossASearch() {
        QFETCH(TimedChange, change);
        QFETCH(QString, outcome);
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QWidget* control = rig.Control();
        QVERIFY(control != nullptr);
        const double before = ValueOf(control);
        QVERIFY(before != change.value);
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(control, change.value);
        QVERIFY(rig.SaveWaits());
        rig.LengthenSaves();
        // What the change sends at once is sent; the save waits.
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        QCOMPARE(ValueOf(control), change.value);
        const QByteArray stored = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();

        if (outcome == "another converter")
            rig.sim.setSerial(kOtherSerial);
        else if (outcome == "none")
            UnplugSimulator(rig.sim);
        else if (outcome == kUnread)
            rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x01, -1));
        else if (outcome == kTypeUnread)
            rig.sim.addFault(Fault(SimFaultKind::WrongResponse, kReadType, 0, -1));
        // The search's version query answered at once, the connection's too late, counted on
        // the read window's clock.
        std::optional<LateVersionAnswer> late;
        if (outcome == kTooLate) {
            late.emplace(EngineOf(w), LinkOf(w), rig.sim);
            Settle(&w);
        }
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        Settle(&w);
        QCOMPARE(w.Panels().HeldSaves(), 0);

        if (outcome == "same converter") {
            QVERIFY(RequestCount(rig.sim, kWriteBlock) >= 1);
            QCOMPARE(ValueOf(control), change.value);
            QVERIFY(rig.sim.configBlock(0, 0) != original);
            // The converter's stored settings read afresh hold the change.
            Refresh(w);
            QCOMPARE(ValueOf(control), change.value);
            if (change.follower != nullptr)
                QCOMPARE(ValueOf(rig.Control(change.follower)), change.followerValue);
            QVERIFY(rig.Warnings().isEmpty());
            return;
        }
        // No block goes to a converter the change was not made on, or built on settings not
        // read.
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QTRY_COMPARE(rig.Warnings().size(), 1);
        const DialogRequest told = rig.Warnings().front();
        QVERIFY2(told.text.contains(change.setting) && told.text.contains("SN000042"),
                 qPrintable(told.text));
        if (outcome == "none") {
            QVERIFY2(told.informative.contains("No converter answered"),
                     qPrintable(told.informative));
            return;
        }
        if (outcome == kTooLate) {
            QCOMPARE(told.informative,
                     QString("A converter answered, but it could not be connected: Answered too "
                             "late (after more than 0.5 s). Make them again once it is "
                             "connected."));
            QCOMPARE(rig.sim.configBlock(0, 0), stored);
            return;
        }
        if (outcome == kTypeUnread) {
            QCOMPARE(told.informative, QString("A converter answered, but it could not be "
                                               "connected: reading the module type failed. Make "
                                               "them again once it is connected."));
            QCOMPARE(rig.sim.configBlock(0, 0), stored);
            return;
        }
        if (outcome == kUnread) {
            QVERIFY2(told.informative.contains("its settings could not be read"),
                     qPrintable(told.informative));
            QCOMPARE(rig.sim.configBlock(0, 0), stored);
            QCOMPARE(rig.Dialogs().requests.size(), 1);
            return;
        }
        QVERIFY2(told.informative.contains(kOtherSerial), qPrintable(told.informative));
        QCOMPARE(rig.sim.configBlock(0, 0), stored);
        // The page shows the converter connected now, which never had the change.
        QCOMPARE(ValueOf(control), before);
        QCOMPARE(rig.Dialogs().requests.size(), 1);
    }

    // A region converter connected: its first refresh applies the converter's own settings
    // again (its region selection and fit, the TYV-SDI's Auto Bypass box as the converter holds
    // it), and its save waits. A search then, none answering: the box names the user's change, or,
    // with none made, there is no box; the refresh's own writes are no change of the user's.
    void ownWritesAreNotTheUsers_data() {
        QTest::addColumn<TimedChange>("change");
        QTest::addColumn<bool>("changed"); // the user changed the row's setting
        const struct {
            const char* name;
            TimedChange change;
        } rows[] = {
            {"ZUN", {Zun, "mInXOffsetSpinner", 601, "input region"}},
            {"TYV-DP",
             {Tyv<kModuleTyvDp, CTyvDp::kBlockLength, 59>, "mSmpteRangeComboBox", 1, "RGB Range"}},
            {"TYV-HDMI",
             {Tyv<kModuleTyvHdmi, CTyvHdmi::kBlockLength, 59>, "mOutVDelaySpinner", 7, "V-Delay"}},
            {"TYV-DVI",
             {Tyv<kModuleTyvDvi, CTyvHdmi::kBlockLength, 59>, "mOutHDelaySpinner", 30, "H-Delay"}},
            {"TYV-SDI",
             {Tyv<kModuleTyvSdi, CTyvSdi::kBlockLength, 48>, "mMuteEmbeddedCheckBox", 1,
              "SDI Mute"}},
        };
        for (const auto& row : rows) {
            QTest::newRow(QByteArray(row.name) + ", untouched") << row.change << false;
            QTest::newRow(QByteArray(row.name) + ", changed") << row.change << true;
        }
    }
    void ownWritesAreNotTheUsers() {
        QFETCH(TimedChange, change);
        QFETCH(bool, changed);
        SaveRig rig(change);
        {
            // The search comes within the wait, however long the connection took.
            const SaveTicksHeld saveHeld(rig.window);
            QVERIFY(rig.Connect());
            if (changed)
                SetValue(rig.Control(), change.value);
            Settle(rig.window.get());
            rig.LengthenSaves();
        }
        MainWindow& w = *rig.window;
        QVERIFY(rig.SaveWaits());
        UnplugSimulator(rig.sim);
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        Settle(&w);
        QCOMPARE(w.Panels().HeldSaves(), 0);
        if (!changed) {
            QVERIFY2(rig.Warnings().isEmpty(), qPrintable(rig.Dialogs().Texts().join('\n')));
            return;
        }
        QTRY_COMPARE(rig.Warnings().size(), 1);
        const QString text = rig.Warnings().front().text;
        QVERIFY2(text.endsWith(QString("SN000042: %1.").arg(change.setting)), qPrintable(text));
    }

    // The window closed within the wait: the change is written before the link closes.
    void saveBeforeClosing_data() { AddChangeRows({"same converter"}); }
    void saveBeforeClosing() {
        QFETCH(TimedChange, change);
        SaveRig rig(change);
        QVERIFY(rig.Start());
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(rig.Control(), change.value);
        rig.LengthenSaves();
        Settle(rig.window.get());
        QVERIFY(rig.SaveWaits());
        rig.sim.clearRecord();
        rig.window->close();
        QVERIFY(RequestCount(rig.sim, kWriteBlock) >= 1);
        QVERIFY(rig.sim.configBlock(0, 0) != original);
    }

    // The KAVELO's audio offset changed, then a LUT slot written within its wait, which ends
    // while the transfer holds the link: the save waits for the transfer and the search after
    // it, and goes to the same converter then, with no box.
    void saveWaitsForATransfer() {
        KaveloLutRig lut;
        QVERIFY(lut.Start());
        SaveRig& rig = lut.rig;
        MainWindow& w = *rig.window;
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(rig.Control(), 1);
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        rig.sim.clearRecord();
        lut.StartWrite();
        QVERIFY(w.EngineBusy());
        for (QTimer* timer : w.Panels().SaveTimers())
            if (timer->isActive())
                FirePanelTimer(timer);
        QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy(); }, 180000));
        QVERIFY(WaitForSearch(w));
        QTRY_VERIFY(!rig.SaveWaits() && w.Panels().HeldSaves() == 0);
        Settle(&w);
        // Written once the search after the transfer had connected the converter again.
        const QList<int> codes = RequestCodes(rig.sim);
        QVERIFY(codes.contains(kWriteBlock));
        QVERIFY(codes.lastIndexOf(kWriteBlock) > codes.lastIndexOf(0x80));
        QVERIFY(rig.sim.configBlock(0, 0) != original);
        Refresh(w);
        QCOMPARE(ValueOf(rig.Control()), 1.0);
        QVERIFY2(rig.Dialogs().requests.isEmpty(), qPrintable(rig.Dialogs().Texts().join('\n')));
    }

    // The window closed, or a termination signal, while a search within the wait holds the
    // change: the close waits for the search's connection. The same converter again: the change
    // is written to it before the link closes, and nothing is told. Another converter, or none:
    // nothing goes to it, and the changes not saved are told before the window goes, in a box,
    // or on the terminal for a signal (nobody may be there to answer a box).
    // A signal that comes while the close waits for the search ends the program all the same,
    // and what was not saved goes to the terminal.
    void closeDuringASearch_data() {
        AddChangeRows({"same converter", "same converter, by a signal", "another converter",
                       "another converter, by a signal during the close", "none",
                       "none, by a signal"});
    }
    void closeDuringASearch() {
        QFETCH(TimedChange, change);
        QFETCH(QString, outcome);
        const bool signalInWait = outcome.endsWith(", by a signal during the close");
        const bool bySignal = outcome.endsWith(", by a signal") || signalInWait;
        const QString answer = outcome.section(',', 0, 0);
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(rig.Control(), change.value);
        rig.LengthenSaves();
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        rig.sim.clearRecord();
        if (answer == "another converter")
            rig.sim.setSerial(kOtherSerial);
        else if (answer == "none")
            UnplugSimulator(rig.sim);
        w.Refresh();
        QVERIFY(w.Connection().IsDiscovering());
        QVERIFY(w.Panels().HeldSaves() > 0);
        const QString told = QString("Changes on the .* panel were not saved in the converter with "
                                     "serial number SN000042: .*%1")
                                 .arg(QRegularExpression::escape(change.setting));
        if (bySignal && answer != "same converter")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(told));
        if (signalInWait)
            QTimer::singleShot(0, &w, [&w] { w.EndOnSignal(SIGTERM); });
        if (bySignal && !signalInWait)
            w.EndOnSignal(SIGTERM);
        else
            w.close();
        QVERIFY(!w.isVisible());

        if (answer == "same converter") {
            QVERIFY(RequestCount(rig.sim, kWriteBlock) >= 1);
            QVERIFY(rig.sim.configBlock(0, 0) != original);
            QVERIFY2(rig.Dialogs().requests.isEmpty(),
                     qPrintable(rig.Dialogs().Texts().join('\n')));
            return;
        }
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        if (bySignal) {
            QVERIFY(rig.Dialogs().requests.isEmpty());
            return;
        }
        // Told before the window went, not queued behind it.
        QCOMPARE(rig.Warnings().size(), 1);
        const DialogRequest box = rig.Warnings().front();
        QVERIFY2(QRegularExpression(told).match(box.text).hasMatch(), qPrintable(box.text));
        QVERIFY2(box.informative.contains(answer == "none" ? QString("No converter answered")
                                                           : QString(kOtherSerial)),
                 qPrintable(box.informative));
    }

    // The VOG-PLUS's audio offset changed, a search within its wait, and the window closed at
    // each point of the change's hand-over: while the search holds it; once the search's
    // connection has queued its write on the link (the change no longer held) and before the
    // write has begun; while the write runs; after the write. The close's clock stands still
    // and each point is held by an event the close lets go when it first looks at its clock:
    // the change is written to the converter every time, and nothing is told. (A close after
    // the hand-over found nothing held and dropped the write queued, without a word.)
    void closeAtEachPointOfTheHandOver_data() {
        QTest::addColumn<QString>("point");
        for (const char* point :
             {"before the hand-over", "after the hand-over, the write not begun",
              "during the write", "after the write"})
            QTest::newRow(point) << QString(point);
    }
    void closeAtEachPointOfTheHandOver() {
        QFETCH(QString, point);
        SaveRig rig(kVogPlusOffset);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        auto gate = std::make_shared<WriteGate>();
        w.Connection().UseModelMaker([gate](CCmdEngine& engine, ModuleTypeID type) {
            return type == kModuleVogPlus
                       ? SettingWriter::Own(std::make_unique<GatedVogPlus>(engine, gate))
                       : PanelRegistry::Row(type).createModel(engine);
        });
        std::unique_ptr<LinkHold> hold;
        bool gated = false;
        w.Panels().UseClock([&] {
            hold.reset();
            if (std::exchange(gated, false))
                gate->go.release();
            return qint64(1000);
        });
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(rig.Control(), 2.5);
        rig.LengthenSaves();
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        rig.sim.clearRecord();
        QMetaObject::Connection atConnection;
        if (point == "before the hand-over") {
            hold = std::make_unique<LinkHold>(w);
        } else if (point == "after the hand-over, the write not begun") {
            // On the link, as the search's connection ends: the write queued after it waits.
            auto* announcements = w.findChild<CAppIF*>();
            QVERIFY(announcements != nullptr);
            atConnection = connect(
                announcements, &CAppIF::NewConnectionSignal, announcements,
                [&w, &hold] {
                    if (hold == nullptr)
                        hold = std::make_unique<LinkHold>(w);
                },
                Qt::DirectConnection);
        } else if (point == "during the write") {
            gate->armed = true;
            gated = true;
        }
        w.Refresh();
        if (point == "before the hand-over") {
            QVERIFY(w.Connection().IsDiscovering());
            QVERIFY(w.Panels().HeldSaves() > 0);
        } else {
            // Settled: the change is handed over, its write queued (the refresh after it too).
            QVERIFY(QTest::qWaitFor([&w] { return w.Panels().HeldSaves() == 0; }, 30000));
        }
        if (point == "after the hand-over, the write not begun") {
            disconnect(atConnection);
            QVERIFY(hold != nullptr);
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        } else if (point == "during the write") {
            QVERIFY(QTest::qWaitFor([&] { return gate->entered.available() > 0; }, 60000));
        } else if (point == "after the write") {
            QVERIFY(WaitForSearch(w));
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        }
        w.close();
        QVERIFY(!w.isVisible());
        hold.reset();
        if (std::exchange(gated, false))
            gate->go.release();

        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(rig.sim.configBlock(0, 0) != original);
        QVERIFY2(rig.Dialogs().requests.isEmpty(), qPrintable(rig.Dialogs().Texts().join('\n')));
    }

    // The VOG-PLUS's audio offset changed, then a search within its wait that the link holds
    // back, and the window closed: the close waits 5 s in all, by its clock, for the search to
    // connect the converter and for the change to be written to it, and says what came of it.
    // Connected within the bound: written, nothing told, also when that is at its last moment.
    // Connected, and the write refused: told so. Connected, and the write not confirmed when
    // the bound is reached (its announcement still answered "not done yet", or its end
    // answered late, the converter having stored the block): told that it was being written
    // and not confirmed, and nothing more goes on the wire after the write's last request,
    // also with a newer change waiting then, which is told as not saved. Not connected at the
    // bound: told that the search had not connected it. The clock crosses each moment alone:
    // the connection, then the bound, then, only if the close still waits, the bound once more.
    // (The close gave the write a fresh 5 s after the search's wait; a write whose end was
    // answered late was told as not saved, and the newer change was written after it.)
    void closeWaitsWithinOneBound_data() {
        QTest::addColumn<TimedChange>("change");
        QTest::addColumn<QString>("panel");     // the panel and the setting the boxes name
        QTest::addColumn<double>("newer");      // the value of the change made while the write runs
        QTest::addColumn<int>("connectedAtMs"); // by the close's clock; -1: never
        // "taken", "refused", "not ended" or "end answered late"
        QTest::addColumn<QString>("write");
        // What the box says, %1 the panel, %2 the setting; empty: no box.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        const QString notSaved = "Changes on the %1 were not saved in the converter with serial "
                                 "number SN000042: %2.";
        const QString notConfirmed = "Changes on the %1 were being written to the converter with "
                                     "serial number SN000042 when the program ended: %2.";
        const QString mayHold = "The converter had not confirmed the write: it may hold them, or "
                                "its settings from before. Check them once it is connected again.";
        const TimedChange& vog = kVogPlusOffset;
        const QString vogPanel = "VOG-PLUS panel";
        QTest::newRow("connected at once")
            << vog << vogPanel << 3.0 << 0 << "taken" << QString() << QString();
        QTest::newRow("connected at the last moment")
            << vog << vogPanel << 3.0 << 4999 << "taken" << QString() << QString();
        QTest::newRow("connected, the write refused")
            << vog << vogPanel << 3.0 << 2000 << "refused" << notSaved
            << "It answered again, but the changes could not be written to it. Make them again "
               "once it is connected.";
        QTest::newRow("connected, the write not ended at the bound")
            << vog << vogPanel << 3.0 << 2000 << "not ended" << notConfirmed << mayHold;
        QTest::newRow("connected, the write's end answered after the bound")
            << vog << vogPanel << 3.0 << 2000 << "end answered late" << notConfirmed << mayHold;
        QTest::newRow("not connected at the bound")
            << vog << vogPanel << 3.0 << -1 << "taken" << notSaved
            << "The program ended before the search had connected the converter again. Make "
               "them again once it is connected.";
        // A region panel answers a failed write by putting back the region the converter held,
        // on the direct path: nothing of it reaches the wire once the close has let the link
        // go. The boxes name the panel by its model, as the panel's own boxes do.
        const TimedChange& zun = kZunInputX;
        QTest::newRow("ZUN: the write's end answered after the bound")
            << zun << "ZUN panel" << 602.0 << 2000 << "end answered late" << notConfirmed
            << mayHold;
        QTest::newRow("ZUN: the write not ended at the bound")
            << zun << "ZUN panel" << 602.0 << 2000 << "not ended" << notConfirmed << mayHold;
    }
    void closeWaitsWithinOneBound() {
        QFETCH(TimedChange, change);
        QFETCH(QString, panel);
        QFETCH(double, newer);
        QFETCH(int, connectedAtMs);
        QFETCH(QString, write);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        text = text.arg(panel, QLatin1String(change.setting));
        const bool unconfirmed = write == "not ended" || write == "end answered late";
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        // The close's clock, and the bound it is given; once the clock has moved on, the link
        // is let go when the close next looks at it, and the search connects. A close still
        // waiting when it looks again at the bound finds the clock past any later bound.
        const qint64 closedAt = 1000;
        const qint64 bound = closedAt + 5000;
        qint64 now = closedAt;
        bool moved = false;
        int looksAtTheBound = 0;
        bool pastTheBound = false;
        std::unique_ptr<LinkHold> hold;
        w.Panels().UseClock([&] {
            if (moved && connectedAtMs >= 0)
                hold.reset();
            if (now == bound && ++looksAtTheBound > 1) {
                now = bound + 60000;
                pastTheBound = true;
            }
            return now;
        });
        const QByteArray original = rig.sim.configBlock(0, 0);
        SetValue(rig.Control(), change.value);
        rig.LengthenSaves();
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        rig.sim.clearRecord();
        if (write == "refused")
            rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x01, -1));
        SimFault busy = Fault(SimFaultKind::NotDoneYet, kWriteBlock, 1000, 1);
        busy.intervalMs = 50;
        if (write == "not ended")
            rig.sim.addFault(busy);
        // The write's end (after the connection's read of the block) is taken, its answer held
        // back for good.
        SimFault late = Fault(SimFaultKind::Held, kEndTransfer, 0, 1);
        late.after = 1;
        if (write == "end answered late")
            rig.sim.addFault(late);
        // The engine's own bounds (its read window of 0.5 s, its 2 s through a busy converter's
        // replies) stand while the close waits, and are past once the close has let the link go:
        // the write is under way at the close's bound however late the test moves the close's
        // clock on a loaded machine.
        if (unconfirmed) {
            CCmdEngine& engine = EngineOf(w);
            LinkOf(w).Post([&engine] {
                engine.UseWindowClock(
                    [&engine] { return engine.LinkAbandoned() ? 3600000LL : 0LL; });
            });
        }
        hold = std::make_unique<LinkHold>(w);
        w.Refresh();
        QVERIFY(w.Connection().IsDiscovering());
        QVERIFY(w.Panels().HeldSaves() > 0);
        // Within the close's wait: the time passes up to the connection, or to the bound.
        QTimer::singleShot(0, &w, [&] {
            now += connectedAtMs < 0 ? 5000 : connectedAtMs;
            moved = true;
        });
        // The bound is reached once the write is under way: its announcement on the wire, or
        // its end. A newer change waits then for its save.
        const int lastRequest = write == "end answered late" ? kEndTransfer : kWriteBlock;
        const int requestsBefore = write == "end answered late" ? 1 : 0;
        QTimer writing;
        connect(&writing, &QTimer::timeout, &w, [&] {
            if (w.Panels().HeldSaves() == 0 &&
                RequestCount(rig.sim, lastRequest) > requestsBefore) {
                writing.stop();
                if (write == "end answered late") {
                    SetValue(rig.Control(), newer);
                    QVERIFY(rig.SaveWaits());
                }
                now = bound;
            }
        });
        if (unconfirmed)
            writing.start(10);
        w.close();
        QVERIFY(!w.isVisible());
        hold.reset();
        QVERIFY(!pastTheBound);

        if (text.isEmpty()) {
            QVERIFY(RequestCount(rig.sim, kWriteBlock) >= 1);
            QVERIFY(rig.sim.configBlock(0, 0) != original);
            QVERIFY2(rig.Dialogs().requests.isEmpty(),
                     qPrintable(rig.Dialogs().Texts().join('\n')));
            return;
        }
        QCOMPARE(RequestCount(rig.sim, kWriteBlock) > 0, connectedAtMs >= 0);
        if (!unconfirmed)
            QCOMPARE(rig.sim.configBlock(0, 0), original);
        if (unconfirmed) {
            // Nothing after the write's last request: the link was let go at the bound.
            const QVector<QByteArray> requests = rig.sim.requests();
            QCOMPARE(int(quint8(requests.last().at(0))), lastRequest);
        }
        if (write == "end answered late") {
            // Stored, the block written once.
            QVERIFY(rig.sim.configBlock(0, 0) != original);
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        }
        const QList<DialogRequest> boxes = rig.Warnings();
        QCOMPARE(boxes.size(), write == "end answered late" ? 2 : 1);
        QCOMPARE(boxes.front().text, text);
        QCOMPARE(boxes.front().informative, informative);
        if (boxes.size() > 1) {
            QCOMPARE(boxes.back().text,
                     QString("Changes on the %1 were not saved in the converter with serial "
                             "number SN000042: %2.")
                         .arg(panel, QLatin1String(change.setting)));
            QCOMPARE(boxes.back().informative,
                     QString("The program ended before the converter had confirmed an earlier "
                             "write. Make them again once it is connected."));
        }
    }

    // A change written while the window is open, the converter taking the whole block and its
    // reply to the write's end, or to a data packet, coming only after the read window, within
    // the engine's wait for a late reply (counted on the link's clock): the change was stored,
    // and the status line says so; nothing written after it undoes it, the converter's live
    // registers and stored block agree, and the link keeps in step with the converter. The end
    // never answered: the status line says that the converter did not confirm the write in
    // time, and nothing is written back either. The 2 s save of a region converter, and a
    // VOG-3G's change written at once. (Both were told as settings that could not be written,
    // to be made again; the region panel wrote the region the converter held before back into
    // its registers, and the VOG-3G was taken as lost.)
    void lateConfirmation_data() {
        QTest::addColumn<TimedChange>("change");
        QTest::addColumn<int>("reply"); // the request answered late, or never
        QTest::addColumn<bool>("answered");
        QTest::newRow("ZUN, the end answered late") << kZunInputX << int(kEndTransfer) << true;
        QTest::newRow("ZUN, a data packet answered late") << kZunInputX << int(kDataPacket) << true;
        QTest::newRow("ZUN, the end never answered") << kZunInputX << int(kEndTransfer) << false;
        QTest::newRow("TYV-DP, the end answered late")
            << kTyvDpRgbRange << int(kEndTransfer) << true;
        QTest::newRow("VOG-3G, the end answered late") << kVog3gColour << int(kEndTransfer) << true;
        QTest::newRow("VOG-3G, a data packet answered late")
            << kVog3gColour << int(kDataPacket) << true;
        QTest::newRow("VOG-3G, the end never answered")
            << kVog3gColour << int(kEndTransfer) << false;
    }
    void lateConfirmation() {
        QFETCH(TimedChange, change);
        QFETCH(int, reply);
        QFETCH(bool, answered);
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const bool region = w.CurrentDeviceUi() != kModuleVog3G;
        LinkReadClock clock(EngineOf(w), LinkOf(w));
        Settle(&w);
        const QByteArray original = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        rig.sim.addFault(Fault(answered ? SimFaultKind::Gated : SimFaultKind::Silence, reply));
        SetValue(rig.Control(), change.value);
        // A region panel's edit reaches the registers at once, and its save 2 s later.
        if (region) {
            QTRY_VERIFY(rig.SaveWaits());
            rig.FireSaves();
        }
        QVERIFY(QTest::qWaitFor([&] { return RequestCount(rig.sim, quint8(reply)) > 0; }, 30000));
        QVERIFY(clock.PassWindow(1500));
        if (answered)
            rig.sim.openGate();
        else
            clock.MoveOn(3000);
        Settle(&w);
        ShowStatus(w);

        QCOMPARE(rig.Status(),
                 answered ? QString("The converter confirmed the write late (after more than 0.5 "
                                    "s): the settings were stored")
                          : QString("The converter did not confirm the write in time: it may "
                                    "hold the new settings, or those from before"));
        QCOMPARE(rig.sim.configBlock(0, 0) != original, answered);
        const QStringList after = WritesAfterTheBlockWrite(rig.sim);
        QVERIFY2(after.isEmpty(), qPrintable(after.join('\n')));
        if (answered)
            QCOMPARE(ValueOf(rig.Control()), change.value);
        if (region && answered) {
            QVERIFY(ApplyRegisterAgrees(rig.sim));
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, kFirstBlockAddress, 6),
                     rig.sim.configBlock(0, 0).left(6));
        }
        QVERIFY(w.Link()->IsConnected());
        QVERIFY(!w.Connection().ConnectionIsLost());
        QCOMPARE(EngineOf(w).FailedExchangeRun(), 0);
        QVERIFY2(rig.Warnings().isEmpty(), qPrintable(rig.Dialogs().Texts().join('\n')));
    }

    // The window closed, or a termination signal, while a change's block write is on the link:
    // between its announcement and its end, the converter answering "not done yet" while it
    // stores, or waiting for a data packet's reply that comes after the read window (counted
    // on the link's clock). The close waits for the write within its bound, 5 s by its own
    // clock: confirmed by then, the converter holds the change and nothing is told; still not
    // confirmed at the bound, the link is let go, the converter keeps its block, and the change
    // is told as being written and not confirmed, in a box on Quit and on the terminal on a
    // signal. A region converter's save still waiting at the close, whose end is answered after
    // the read window, is stored, and the converter's register 23 agrees with its stored block.
    // The 2 s save of a region converter, and a VOG-3G's change written at once. (The close cut
    // the write at its next reply and said nothing; the late answer was taken for a failure,
    // told nowhere.)
    void closeMeetsAWrite_data() {
        QTest::addColumn<TimedChange>("change");
        QTest::addColumn<QString>("panel");
        // "storing", "storing past the bound", "a data packet answered late", or "waiting, its
        // end answered late"
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("bySignal");
        const struct {
            const char* name;
            TimedChange change;
            const char* panel;
            const char* write;
        } rows[] = {
            {"ZUN", kZunInputX, "ZUN panel", "storing"},
            {"ZUN", kZunInputX, "ZUN panel", "storing past the bound"},
            {"ZUN", kZunInputX, "ZUN panel", "a data packet answered late"},
            {"ZUN", kZunInputX, "ZUN panel", "waiting, its end answered late"},
            {"TYV-DP", kTyvDpRgbRange, "TYV-DP panel", "waiting, its end answered late"},
            {"VOG-3G", kVog3gColour, "VOG-3G panel", "storing"},
            {"VOG-3G", kVog3gColour, "VOG-3G panel", "storing past the bound"},
            {"VOG-3G", kVog3gColour, "VOG-3G panel", "a data packet answered late"},
        };
        for (const auto& row : rows)
            for (const bool bySignal : {false, true})
                QTest::newRow(
                    qPrintable(QString("%1, %2, %3")
                                   .arg(row.name, row.write, bySignal ? "a signal" : "closed")))
                    << row.change << QString(row.panel) << QString(row.write) << bySignal;
    }
    void closeMeetsAWrite() {
        QFETCH(TimedChange, change);
        QFETCH(QString, panel);
        QFETCH(QString, write);
        QFETCH(bool, bySignal);
        const bool waiting = write.startsWith("waiting");
        const bool pastTheBound = write == "storing past the bound";
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        LinkReadClock readClock(EngineOf(w), LinkOf(w));
        Settle(&w);
        const QByteArray original = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        // The close takes its bound at its first look at its clock; what the converter does
        // within the bound happens at the looks after it.
        const qint64 closedAt = 1000;
        int looks = 0;
        bool answeredLate = false;
        bool windowPassed = true;
        w.Panels().UseClock([&] {
            if (++looks == 1)
                return closedAt;
            const int lateRequest = waiting ? kEndTransfer : kDataPacket;
            if (write == "storing") {
                rig.sim.openGate();
            } else if (!pastTheBound && !answeredLate &&
                       RequestCount(rig.sim, quint8(lateRequest)) > 0) {
                answeredLate = true;
                windowPassed = readClock.PassWindow(1500);
                rig.sim.openGate();
            }
            return pastTheBound ? closedAt + 5000 : closedAt;
        });
        if (waiting) {
            SetValue(rig.Control(), change.value);
            rig.LengthenSaves();
            Settle(&w);
            QVERIFY(rig.SaveWaits());
            rig.sim.clearRecord();
            rig.sim.addFault(Fault(SimFaultKind::Gated, kEndTransfer));
        } else {
            // The converter stores slowly, answering a data packet "not done yet" (until the
            // gate opens), or answers it late.
            SimFault slow = Fault(SimFaultKind::NotDoneYet, kDataPacket, -1);
            slow.intervalMs = 20;
            rig.sim.addFault(write == "a data packet answered late"
                                 ? Fault(SimFaultKind::Gated, kDataPacket)
                                 : slow);
            SetValue(rig.Control(), change.value);
            if (w.CurrentDeviceUi() != kModuleVog3G) {
                QTRY_VERIFY(rig.SaveWaits());
                rig.FireSaves();
            }
            QVERIFY(QTest::qWaitFor([&] { return RequestCount(rig.sim, kDataPacket) > 0; }, 30000));
        }
        const QString settings = QLatin1String(change.setting);
        const QString text =
            QString("Changes on the %1 were being written to the converter with serial number "
                    "SN000042 when the program ended%2.")
                .arg(panel, settings.isEmpty() ? QString() : ": " + settings);
        const QString informative = "The converter had not confirmed the write: it may hold them, "
                                    "or its settings from before. Check them once it is connected "
                                    "again.";
        {
            const ToldOnTheTerminal told;
            if (bySignal)
                w.EndOnSignal(SIGTERM);
            else
                w.close();
            QCOMPARE(told.Lines(), pastTheBound && bySignal ? QStringList{text + ' ' + informative}
                                                            : QStringList());
        }
        QVERIFY(!w.isVisible());
        QVERIFY(windowPassed);

        if (!pastTheBound) {
            QVERIFY(rig.sim.configBlock(0, 0) != original);
            if (waiting)
                QVERIFY(ApplyRegisterAgrees(rig.sim));
            QVERIFY2(rig.Dialogs().requests.isEmpty(),
                     qPrintable(rig.Dialogs().Texts().join('\n')));
            return;
        }
        // Let go at the bound: the end never went.
        QCOMPARE(rig.sim.configBlock(0, 0), original);
        QCOMPARE(RequestCount(rig.sim, kEndTransfer), 0);
        if (bySignal) {
            QVERIFY(rig.Dialogs().requests.isEmpty());
            return;
        }
        const QList<DialogRequest> boxes = rig.Warnings();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, text);
        QCOMPARE(boxes.front().informative, informative);
    }

    // The close tells only what came of the writes it waited for. The VOG-PLUS's audio offset
    // refused once earlier in the run, then changed again: the close writes the change (its
    // save waiting, or held across a search the close waits for) and tells nothing. A change
    // held across a search whose resumed write was refused while the window was open (its panel
    // said so then): the close tells nothing of it again. (After any failed block write earlier
    // in the run, the close told the change it wrote as not saved; a resumed write refused
    // outside the close was told again in a box at the next close.)
    void closeTellsOnlyItsOwnWrites_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("search"); // the change is held across a search at the close
        QTest::newRow("refused earlier, then a save the close writes")
            << "refused earlier" << false;
        QTest::newRow("refused earlier, then a change the search resumes at the close")
            << "refused earlier" << true;
        QTest::newRow("a resumed write refused before the close") << "resumed, refused" << false;
    }
    void closeTellsOnlyItsOwnWrites() {
        QFETCH(QString, before);
        QFETCH(bool, search);
        SaveRig rig(kVogPlusOffset);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        rig.sim.clearRecord();
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x01));
        SetValue(rig.Control(), 2.5);
        if (before == "refused earlier") {
            rig.FireSaves();
        } else {
            rig.LengthenSaves();
            Settle(&w);
            w.Refresh();
            QVERIFY(WaitForSearch(w));
        }
        Settle(&w);
        QCOMPARE(w.Panels().HeldSaves(), 0);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.Status(), QString("The setting could not be written to the converter"));
        const QByteArray stored = rig.sim.configBlock(0, 0);
        if (before == "refused earlier") {
            SetValue(rig.Control(), 3.0);
            rig.LengthenSaves();
            Settle(&w);
            QVERIFY(rig.SaveWaits());
        }
        if (search) {
            w.Refresh();
            QVERIFY(w.Connection().IsDiscovering());
            QVERIFY(w.Panels().HeldSaves() > 0);
        }
        // The close's clock stands: the close waits for whatever it waits for to its end.
        w.Panels().UseClock([] { return qint64(1000); });
        const QList<DialogRequest> told = rig.Warnings();
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(rig.sim.configBlock(0, 0) != stored, before == "refused earlier");
        QCOMPARE(rig.Warnings().size(), told.size());
    }

    // A region converter stops answering as its save goes: the status line says that the
    // change could not be written, and the converter is lost at the next poll, the change kept
    // for it. Once it answers again, its reconnection writes the change, and the status line
    // says so. (It was written without a word, the user left believing it lost.)
    void keptChangeWrittenIsTold_data() {
        QTest::addColumn<TimedChange>("change");
        QTest::newRow("ZUN input X") << kZunInputX;
        QTest::newRow("TYV-DP RGB range") << kTyvDpRgbRange;
    }
    void keptChangeWrittenIsTold() {
        QFETCH(TimedChange, change);
        SaveRig rig(change);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The link's read windows stand, and pass at each look while the converter is silent.
        auto silent = std::make_shared<std::atomic<bool>>(false);
        auto time = std::make_shared<std::atomic<long long>>(0);
        CCmdEngine& engine = EngineOf(w);
        LinkOf(w).Post([&engine, silent, time] {
            engine.UseWindowClock([silent, time] {
                return silent->load() ? time->fetch_add(1000) + 1000 : time->load();
            });
        });
        Settle(&w);
        const QByteArray held = rig.sim.configBlock(0, 0);
        {
            const SaveTicksHeld saveHeld(rig.window);
            SetValue(rig.Control(), change.value);
            Settle(&w);
            QVERIFY(rig.SaveWaits());
            *silent = true;
            rig.sim.addFault(Fault(SimFaultKind::Silence, -1, 0, -1));
            rig.FireSaves();
            // The status read that finds the converter gone waits until the failure is shown.
            LinkHold hold(w);
            QTRY_COMPARE(rig.Status(),
                         QString("The setting could not be written to the converter"));
        }
        ShowStatus(w);
        QVERIFY(w.Connection().ConnectionIsLost());
        QCOMPARE(rig.sim.configBlock(0, 0), held);
        *silent = false;
        rig.sim.clearFaults();
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        Settle(&w);
        QVERIFY(rig.sim.configBlock(0, 0) != held);
        QCOMPARE(ValueOf(rig.Control()), change.value);
        QCOMPARE(rig.Status(), QString("The changes that could not be written before were written "
                                       "to the converter connected again"));
        QVERIFY2(rig.Warnings().isEmpty(), qPrintable(rig.Dialogs().Texts().join('\n')));
    }

    // The window closed within the KAVELO's audio offset wait while the link is held: by a LUT
    // slot write (the close cuts it short), or by another exchange, so that a search that holds
    // the change cannot go on (the close waits for it a while). Nothing more is written, and a
    // box says, before the window goes, that the offset was not saved, and why; a LUT write has
    // stopped by then, and does not run on while the user reads.
    void closeWhileTheLinkIsHeld_data() {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("why");
        QTest::newRow("a LUT slot write") << true << "while a transfer held the converter";
        QTest::newRow("a search that cannot go on")
            << false << "before the search had connected the converter again";
    }
    void closeWhileTheLinkIsHeld() {
        QFETCH(bool, transfer);
        QFETCH(QString, why);
        KaveloLutRig lut;
        QVERIFY(lut.Start());
        SaveRig& rig = lut.rig;
        MainWindow& w = *rig.window;
        SetValue(rig.Control(), 1);
        rig.LengthenSaves();
        Settle(&w);
        rig.sim.clearRecord();
        std::unique_ptr<LinkHold> hold;
        if (transfer) {
            rig.Dialogs().AnswerQuestion(true); // Quit: the write has begun
            // The converter takes the slot's blocks slowly: the close meets them on the wire.
            rig.sim.addFault(Fault(SimFaultKind::Delay, kPoke, 10, -1));
            lut.StartWrite();
            QVERIFY(w.EngineBusy());
            QVERIFY(QTest::qWaitFor([&rig] { return RequestCount(rig.sim, kPoke) >= 20; }, 20000));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        } else {
            hold = std::make_unique<LinkHold>(w);
            w.Refresh();
            QVERIFY(w.Panels().HeldSaves() > 0);
        }
        bool idleAtTheBox = false;
        rig.Dialogs().whileMessageOpen = [&w, &idleAtTheBox] {
            idleAtTheBox = LinkOf(w).WaitLinkIdle(0);
        };
        w.close();
        hold.reset();
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.Warnings().size(), 1);
        // The search's exchange holds the link to the end: only the test lets it go.
        QCOMPARE(idleAtTheBox, transfer);
        const DialogRequest box = rig.Warnings().front();
        QVERIFY2(box.text.contains(kOffset) && box.text.contains("SN000042"), qPrintable(box.text));
        QVERIFY2(box.informative.contains(why), qPrintable(box.informative));
    }

    // The ZUN's input moved from X 600 to 601 and a search within the wait: the next edit of
    // the region, once the same converter is back, leaves X at 601 in its registers and its
    // configuration.
    void regionEditAfterTheSearch() {
        RoiRig<ZunPanel, Ui_ZunUi, CZun> rig(ZunConverter(), kModuleZun);
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_ZunUi& ui = *rig.Panel().Form();
        QCOMPARE(rig.RegisterRegion().x(), 600);
        {
            // The search comes within the wait, however long the edit's write took.
            const SaveTicksHeld saveHeld(rig.window);
            ui.mInXOffsetSpinner->setValue(601);
            QVERIFY(rig.Drain());
            QVERIFY(rig.Panel().ConfigTimer()->isActive());
            rig.Panel().ConfigTimer()->start(60000);
        }
        rig.window->Refresh();
        QVERIFY(WaitForSearch(*rig.window));
        Settle(rig.window.get());
        QCOMPARE(ui.mInXOffsetSpinner->value(), 601);
        const int y = ui.mInYOffsetSpinner->value();
        ui.mInYOffsetSpinner->setValue(y + 2);
        QVERIFY(rig.SettleNow());
        QCOMPARE(rig.RegisterRegion().topLeft(), QPoint(601, y + 2));
        QCOMPARE(rig.InputRegion().topLeft(), QPoint(601, y + 2));
        Refresh(*rig.window);
        QCOMPARE(rig.InputRegion().topLeft(), QPoint(601, y + 2));
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }
};

QTEST_MAIN(TestPanelSaves)

#include "test_panel_saves.moc"
