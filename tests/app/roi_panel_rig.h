// A region converter's panel (ZUN, TYV-DP, TYV-DVI, TYV-HDMI, TYV-SDI) in the whole window,
// connected to a simulated converter with the shipped catalogue: the panel, its form and model,
// the requests the converter saw and its registers, and the checks every member of the family
// passes, each given the member's facts. Header-only: for the tests that link the application
// library.
#pragma once

#include "panel_rig.h"
#include "protocol_codes.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "tyv_hdmi_status.h"

#include <QComboBox>
#include <QRect>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>

// A region converter whose registers from 0 are registers, its configuration block the
// blockLength of them from address 3, and its FPGA the shipped one.
inline SimSettings RoiConverter(ModuleTypeID type, const char* serial, const char* name,
                                const QByteArray& registers, int blockLength) {
    SimSettings s = SimModule(type, serial, name);
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = registers.mid(3, blockLength);
    for (int i = 0; i < registers.size(); ++i)
        s.registers[{kInterfaceSPIControl, 0, quint32(i)}] = quint8(registers[i]);
    return s;
}

// A TYV converter: its block at addresses 3 on, the FPGA version 0.1, a 1080i29.97 reference
// present (register 57), a source connected (register 58) and the live registers from 59.
inline SimSettings TyvConverter(ModuleTypeID type, const char* serial, const char* name,
                                const QByteArray& block, const QByteArray& live) {
    QByteArray registers(96, '\0');
    registers[1] = 1;
    registers.replace(3, block.size(), block);
    registers[57] = char(0x84);
    registers[58] = char(0x80);
    registers.replace(59, live.size(), live);
    return RoiConverter(type, serial, name, registers, block.size());
}

// The ZUN of the shipped example: a 1920 x 1080 HDMI 60 Hz input that matches the stored format,
// "Fixed Aspect - SDI Out" and "Fixed Aspect - Matte", the input region 720 x 486 at 600, 357,
// output 1080i29.97, genlock Auto locked to the reference; its block at addresses 3 to 43, the
// live registers from 44.
inline SimSettings ZunConverter(const char* serial = "SN000005") {
    const QByteArray block =
        QByteArray::fromHex("D021E6582165406438A000005704801080400000001300C0078098802938446500D0"
                            "DD060000008480");
    QByteArray registers(64, '\0');
    registers[1] = 1;
    registers.replace(3, block.size(), block);
    registers.replace(44, 13, QByteArray::fromHex("C0078098802938446520D0DD06"));
    return RoiConverter(kModuleZun, serial, "Desk", registers, block.size());
}

// The requests that write and read registers directly.
constexpr quint8 kDirectWrite = 0x9D;
constexpr quint8 kDirectRead = 0x9E;

// The block of the TYV-HDMI and TYV-DVI examples (addresses 3 to 44): selection "Variable" and
// fit "Fixed Aspect - Matte" (address 24 = 0x11), a stored 1920 x 1200 input, output
// 1080i29.97, genlock Auto.
const char* const kTyvWallBlock =
    "D021E6582165406438A000005704801080400000001100700780208020B044D300D0DD06000000000000";

// A direct write request: code, .., interface, device, 32-bit address, count, data.
struct DirectWrite {
    quint32 address;
    int count;
    qint64 timeNs;
};

template <class P, class Ui, class M>
class RoiRig : public WindowRig {
public:
    RoiRig(const SimSettings& settings, int type)
        : WindowRig(settings)
        , mType(type) {}

    // Connected, the page shown from what was read (the first refresh waits for a good status
    // read of the connection) and what that refresh wrote written: until then a choice waits
    // for the model, or is shown over.
    bool Start(int runMode = 0) {
        return WindowRig::Start(runMode) && window->ConfigValid() &&
               QTest::qWaitFor([this] { return !Panel().RefreshWaitsForRead() && LinkFree(); },
                               15000);
    }
    P& Panel() const { return dynamic_cast<P&>(window->Panels().PanelFor(mType)); }
    const Ui& Form() const { return *Panel().Form(); }
    const M& Model() const { return ModelOf<M>(); }
    // The panel's writes have all gone out: none asked for and not queued yet, no work on the
    // model queued and the link idle.
    bool LinkFree() const {
        const CEngineLink& engine = LinkOf(*window);
        return !Panel().BlockWritePosted() && window->Writer().Pending() == 0 &&
               engine.LinkPending() == 0;
    }
    // Brings the panel to rest with reach (which waits, and may hurry a timer) until rest holds
    // once the window's thread has run what was posted to it meanwhile (the link's completions,
    // and what they post in turn: a refresh, a timer started again), two rounds in a row; false
    // when it did not come to rest.
    static bool Quiet(const std::function<bool()>& reach, const std::function<bool()>& rest) {
        int rounds = 0;
        for (int round = 0; round < 20 && rounds < 2; ++round) {
            if (!reach())
                return false;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            rounds = rest() ? rounds + 1 : 0;
        }
        return rounds == 2;
    }
    // As above, reaching rest by waiting for it.
    static bool Quiet(const std::function<bool()>& rest) {
        return Quiet([&rest] { return QTest::qWaitFor(rest, 15000); }, rest);
    }
    // Waits until no write is pending (the configuration write and the block writes queued
    // on the link), then forgets the requests so far.
    bool Settle() {
        const bool idle =
            Quiet([this] { return !Panel().ConfigTimer()->isActive() && LinkFree(); });
        sim.clearRecord();
        return idle;
    }
    // As Settle, but a pending configuration write goes as soon as the link has written what
    // came before it and the status poll that the panel's wait would have let run has read
    // the converter (the first refresh waits for it), rather than at the end of that wait: for
    // the tests that do not check the wait.
    bool SettleNow() {
        QTimer* timer = Panel().ConfigTimer();
        const auto quiet = [this, timer] {
            // A write's completion may start the timer again: a few rounds at most.
            for (int round = 0; round < 10; ++round) {
                if (!QTest::qWaitFor([this] { return LinkFree(); }, 15000))
                    return false;
                if (!timer->isActive())
                    return true;
                ShowStatus(*window);
                if (timer->isActive() && !TimeOutNow(timer))
                    return false;
            }
            return false;
        };
        const bool idle = Quiet(quiet, [this, timer] { return !timer->isActive() && LinkFree(); });
        sim.clearRecord();
        return idle;
    }
    // The pending time-out of a panel timer now, from the event loop as at the end of its
    // wait; the timer keeps the interval the program gave it. False when it did not time out.
    static bool TimeOutNow(QTimer* timer) {
        const int interval = timer->interval();
        bool fired = false;
        const QMetaObject::Connection seen =
            QObject::connect(timer, &QTimer::timeout, [&fired] { fired = true; });
        timer->start(0);
        const bool timedOut = QTest::qWaitFor([&fired] { return fired; }, 15000);
        QObject::disconnect(seen);
        if (!timer->isActive())
            timer->setInterval(interval);
        else if (timer->interval() == 0)
            timer->start(interval);
        return timedOut;
    }
    // Lets the link write what the panel asked for, without waiting for the configuration
    // timer; the requests stay recorded.
    bool Drain() {
        const bool free = QTest::qWaitFor([this] { return LinkFree(); }, 15000);
        QCoreApplication::processEvents();
        return free;
    }
    int Requests(quint8 code) const { return RequestCount(sim, code); }
    int Register(int address) const {
        return quint8(sim.registers(kInterfaceSPIControl, 0, quint32(address), 1)[0]);
    }
    void SetRegister(int address, quint8 value) {
        sim.setRegisters(kInterfaceSPIControl, 0, quint32(address), QByteArray(1, char(value)));
    }
    // The direct writes since the record was cleared.
    QVector<DirectWrite> DirectWrites() const {
        QVector<DirectWrite> writes;
        for (const SimEvent& e : sim.record()) {
            const QByteArray& r = e.bytes;
            if (e.kind != SimEvent::Request || r.size() < 10 || quint8(r[0]) != kDirectWrite)
                continue;
            const quint32 address = (quint32(quint8(r[5])) << 24) | (quint32(quint8(r[6])) << 16) |
                                    (quint32(quint8(r[7])) << 8) | quint8(r[8]);
            writes << DirectWrite{address, quint8(r[9]), e.timeNs};
        }
        return writes;
    }
    // When the block writes since the record was cleared were sent.
    QVector<qint64> BlockWriteTimes() const {
        QVector<qint64> times;
        for (const SimEvent& e : sim.record())
            if (e.kind == SimEvent::Request && !e.bytes.isEmpty() &&
                quint8(e.bytes[0]) == panel_rig::kWriteBlock)
                times << e.timeNs;
        return times;
    }
    // The input and output regions as the model holds them.
    QRect InputRegion() const { return StoredInRegion(&Model()); }
    QRect OutputRegion() const { return StoredOutRegion(&Model()); }
    // The input region as the converter's registers 3 to 8 hold it.
    QRect RegisterRegion() const {
        const QByteArray r = sim.registers(kInterfaceSPIControl, 0, 3, 6);
        const auto b = [&r](int i) { return int(quint8(r[i])); };
        return QRect(b(3) + (b(4) >> 4) * 256, b(5) + (b(4) & 0x0F) * 256, b(0) + (b(1) >> 4) * 256,
                     b(2) + (b(1) & 0x0F) * 256);
    }

private:
    int mType;
};

// The fixture every region panel's test starts from: a private home and settings store with
// the shipped catalogue, the user's settings cleared before each test.
class RoiPanelTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(panel_rig::UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }
};

// Seconds of the connected window without waiting for them: each fires the timers that would
// have run by then (the configuration write, the slow-boot re-read, the status poll) and lets
// the link finish what they asked for. False when the link did not become idle.
template <class Rig>
bool RunSeconds(Rig& rig, int seconds) {
    MainWindow& w = *rig.window;
    for (int s = 0; s < seconds; ++s) {
        for (QTimer* timer : {rig.Panel().ConfigTimer(), w.Connection().SlowBootTimer()})
            if (timer->isActive())
                panel_rig::FirePanelTimer(timer);
        w.StatusTimer();
        for (int round = 0; round < 2; ++round) {
            if (!LinkOf(w).WaitLinkIdle(5000))
                return false;
            QCoreApplication::processEvents();
        }
    }
    return true;
}

// The configuration blocks the converter was sent since its record was cleared: the data of
// every block data packet.
inline QList<QByteArray> SentBlocks(const SimConverter& sim) {
    QList<QByteArray> blocks;
    for (const QByteArray& request : sim.requests())
        if (!request.isEmpty() && quint8(request[0]) == panel_rig::kDataPacket)
            blocks << request.mid(5);
    return blocks;
}

// The horizontal delay a TYV block (addresses 3 on) holds: address 21, and bits 6-3 of
// address 35 above it.
inline int BlockHDelay(const QByteArray& block) {
    return quint8(block[21 - 3]) + ((quint8(block[35 - 3]) >> 3) & 0x0F) * 256;
}

// Two edits a second apart: the second is what the converter keeps over the next 20 s. A read
// of the block between its direct write and the block write (as the slow-boot re-read made
// one) does not take it back, every block sent after it carries it, the panel goes on showing
// it, and with the shipped catalogue, which names no firmware versions, no slow-boot re-read
// runs at all. kept tells whether a block carries the second edit; shown whether the model
// and the panel show it.
template <class Rig>
void CheckSecondEditSticks(Rig& rig, const std::function<void()>& first,
                           const std::function<void()>& second,
                           const std::function<bool(const QByteArray&)>& kept,
                           const std::function<bool()>& shown) {
    MainWindow& w = *rig.window;
    QVERIFY(!w.Connection().SlowBootTimer()->isActive());
    QCOMPARE(w.Connection().SlowBootRetries(), 0);
    first();
    QVERIFY(RunSeconds(rig, 1));
    rig.sim.clearRecord();
    second();
    // The edit's block write is queued on the link once the window is back in its loop; the
    // model shows the edit once that job has ended.
    QVERIFY(rig.Drain());
    QVERIFY(shown());
    w.Connection().FixSlowBootDeviceVersion();
    QVERIFY(RunSeconds(rig, 0) && LinkOf(w).WaitLinkIdle(5000));
    QCoreApplication::processEvents();
    QVERIFY(shown());
    for (int s = 0; s < 20; ++s) {
        QVERIFY(RunSeconds(rig, 1));
        QVERIFY(shown());
        QVERIFY(!w.Connection().SlowBootTimer()->isActive());
        QCOMPARE(w.Connection().SlowBootRetries(), 0);
    }
    const QList<QByteArray> sent = SentBlocks(rig.sim);
    QVERIFY(!sent.isEmpty());
    for (const QByteArray& block : sent)
        QVERIFY(kept(block));
    QVERIFY(kept(rig.sim.configBlock(0, 0)));
    QVERIFY(kept(rig.sim.registers(kInterfaceSPIControl, 0, 3, quint32(sent.front().size()))));
}

// Moves a spin box by step, or back by it at the top of its range.
inline void Nudge(QSpinBox* box, int step) {
    box->setValue(box->value() + step <= box->maximum() ? box->value() + step
                                                        : box->value() - step);
}

// The converter, slow to acknowledge every block write (0.3 s unless given): it answers "not
// done yet" every 50 ms until then. Each answer comes well inside the program's read window
// (0.5 s), so that a loaded machine's delays do not make a reply late: the two runs a check
// compares then write alike.
inline SimSettings WithSlowBlockWrites(SimSettings converter, int acknowledgeMs = 300) {
    constexpr int kBusyReplyMs = 50;
    SimFault slow = Fault(SimFaultKind::NotDoneYet, panel_rig::kWriteBlock,
                          std::max(1, acknowledgeMs / kBusyReplyMs), -1);
    slow.intervalMs = kBusyReplyMs;
    converter.faults.push_back(slow);
    return converter;
}

// Changes made while a block write that the converter is slow to acknowledge holds the model on
// the link wait and then reach the converter in the order they were made: the converter and the
// page end as the same changes made with the model free leave them, and nothing says the
// converter is busy. makeRig: a window on such a converter; first: the change whose write is
// under way (its configuration wait cut short); changes: made meanwhile, one after the other.
template <class Rig>
void CheckChangesWhileWriting(const std::function<std::unique_ptr<Rig>()>& makeRig,
                              const std::function<void(Rig&)>& first,
                              const QVector<std::function<void(Rig&)>>& changes) {
    const auto start = [&first](Rig& rig) {
        if (!rig.Start() || !rig.SettleNow())
            return false;
        first(rig);
        if (!rig.Panel().ConfigTimer()->isActive())
            return false;
        panel_rig::FirePanelTimer(rig.Panel().ConfigTimer());
        return true;
    };
    const auto page = [](const Rig& rig) { return rig.Form().mGroupBox->parentWidget(); };
    using panel_rig::ControlValues;
    // The same changes with the model free: where the converter and the page end.
    QByteArray freeBlock;
    QMap<QString, QVariant> freeShown;
    {
        const std::unique_ptr<Rig> rig = makeRig();
        QVERIFY(start(*rig));
        QTRY_VERIFY_WITH_TIMEOUT(rig->LinkFree(), 10000);
        for (const auto& change : changes) {
            change(*rig);
            QVERIFY(rig->Drain());
        }
        QVERIFY(rig->SettleNow());
        Refresh(*rig->window);
        freeBlock = rig->sim.configBlock(0, 0);
        freeShown = ControlValues(page(*rig));
    }
    ClearUserSettings(); // as the window above found them
    const std::unique_ptr<Rig> rig = makeRig();
    QVERIFY(start(*rig));
    QTRY_VERIFY_WITH_TIMEOUT(rig->window->Writer().Pending() > 0, 10000);
    for (const auto& change : changes)
        change(*rig);
    QVERIFY(!rig->Status().contains("busy"));
    QVERIFY(rig->SettleNow());
    QVERIFY(!rig->Status().contains("busy"));
    Refresh(*rig->window);
    QCOMPARE(Hex(rig->sim.configBlock(0, 0)), Hex(freeBlock));
    QCOMPARE(ControlValues(page(*rig)), freeShown);
}

// A user's change on a region panel and the bits of the block (addresses 3 on) it sets: make
// makes it and gives the value address holds in its bits shift to shift + width - 1 after it.
template <class Rig>
struct RoiStep {
    std::function<int(Rig&)> make;
    int address;
    int shift;
    int width;
};

// The bits a step sets, in a byte.
template <class Rig>
int StepBits(const RoiStep<Rig>& step, quint8 byte) {
    return (byte >> step.shift) & ((1 << step.width) - 1);
}

// Changes made one after the other while the configuration save runs, a status poll waits for
// the link and the converter takes 0.4 s to acknowledge each block write: each is made in the
// order the user made it, none is refused or dropped, and nothing on the status line says
// otherwise. The converter's registers take each setting's values in the order chosen (a
// setting chosen twice in a row within the fit throttle may go out as the later alone), and its
// registers and configuration block end with every change. makeRig: a window on such a
// converter; first: the edit whose save is under way.
template <class Rig>
void CheckChangesDuringSave(const std::function<std::unique_ptr<Rig>()>& makeRig,
                            const std::function<void(Rig&)>& first,
                            const QVector<RoiStep<Rig>>& steps) {
    const std::unique_ptr<Rig> rig = makeRig();
    QVERIFY(rig->Start());
    QVERIFY(rig->SettleNow());
    MainWindow& w = *rig->window;
    first(*rig);
    QVERIFY(rig->Panel().ConfigTimer()->isActive());
    panel_rig::FirePanelTimer(rig->Panel().ConfigTimer());
    // The save is on the wire and not acknowledged yet; a status poll is asked for behind it.
    QTRY_VERIFY_WITH_TIMEOUT(rig->Requests(panel_rig::kWriteBlock) > 0, 10000);
    const auto reads = [&rig] {
        int count = 0;
        for (const QByteArray& r : rig->sim.requests())
            if (!r.isEmpty() && quint8(r[0]) == kDirectRead)
                ++count;
        return count;
    };
    w.StatusTimer();
    const int readsBefore = reads();
    const auto saysNothingFalse = [&rig] {
        const QString status = rig->Status();
        return !status.contains("busy") && !status.contains("try again") &&
               !status.contains("could not", Qt::CaseInsensitive);
    };
    QVector<int> made;
    for (const RoiStep<Rig>& step : steps) {
        made << step.make(*rig);
        QVERIFY2(saysNothingFalse(), qPrintable(rig->Status()));
    }
    // The values chosen for the bits step i sets, in the order made.
    const auto chosenFor = [&steps, &made](int i) {
        QVector<int> chosen;
        for (int j = 0; j < steps.size(); ++j)
            if (steps[j].address == steps[i].address && steps[j].shift == steps[i].shift)
                chosen << made[j];
        return chosen;
    };
    // The save was still under way when the changes were made.
    QCOMPARE(rig->Requests(panel_rig::kWriteBlock), 1);
    QTRY_VERIFY_WITH_TIMEOUT(rig->LinkFree(), 15000);
    QVERIFY2(saysNothingFalse(), qPrintable(rig->Status()));
    QVERIFY(reads() > readsBefore);

    // The values each setting took on the registers, in the order written.
    QVector<QVector<int>> taken(steps.size());
    for (const SimEvent& e : rig->sim.record()) {
        const QByteArray& r = e.bytes;
        if (e.kind != SimEvent::Request || r.size() < 10 || quint8(r[0]) != kDirectWrite)
            continue;
        const quint32 from = (quint32(quint8(r[5])) << 24) | (quint32(quint8(r[6])) << 16) |
                             (quint32(quint8(r[7])) << 8) | quint8(r[8]);
        for (int i = 0; i < steps.size(); ++i) {
            const int at = steps[i].address - int(from);
            if (at >= 0 && at < quint8(r[9]) && 10 + at < r.size()) {
                const int value = StepBits(steps[i], quint8(r[10 + at]));
                if (taken[i].isEmpty() || taken[i].back() != value)
                    taken[i] << value;
            }
        }
    }
    for (int i = 0; i < steps.size(); ++i) {
        const QVector<int> chosen = chosenFor(i);
        int reached = -1;
        for (int value : taken[i]) {
            const int at = chosen.lastIndexOf(value);
            if (at < 0)
                continue;
            QVERIFY2(at >= reached, qPrintable(QStringLiteral("address %1 took %2 out of order")
                                                   .arg(steps[i].address)
                                                   .arg(value)));
            reached = at;
        }
        QCOMPARE(reached, chosen.size() - 1);
        QCOMPARE(StepBits(steps[i], quint8(rig->Register(steps[i].address))), chosen.back());
    }
    // The next save carries them all.
    QVERIFY(rig->SettleNow());
    QVERIFY2(saysNothingFalse(), qPrintable(rig->Status()));
    const QByteArray block = rig->sim.configBlock(0, 0);
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(StepBits(steps[i], quint8(block[steps[i].address - 3])), chosenFor(i).back());
}

// A menu's item texts.
inline QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A view's region.
inline QRect RoiOf(const ScreenProxy& v) {
    return QRect(v.RoiX(), v.RoiY(), v.RoiW(), v.RoiH());
}

// A press on the input view in Auto asks before leaving Auto; question is the member's words.
// A converter stored in another selection is put in Auto through the menu first.
template <class Rig>
void CheckAutoQuestionOnThePress(Rig& rig, const char* question) {
    QVERIFY(rig.Start());
    QVERIFY(rig.SettleNow());
    if (rig.Form().mInConstraintsComboBox->currentIndex() != 0)
        panel_rig::Choose(rig.Form().mInConstraintsComboBox, 0);
    CheckAutoQuestion(rig.Panel(), rig.Dialogs(), question);
}

// Drag steps within 25 ms write the region once (one direct write of the block, queued on the
// link); the view and the spin box follow every step at once, and the release writes the
// region the view shows. A member
// stored in another selection is put in "Variable" through the menu first. blockAtRelease: the
// release writes the configuration block at once, rather than leaving it to the configuration
// wait.
template <class Rig>
void CheckDragAndRelease(Rig& rig, bool blockAtRelease) {
    QVERIFY(rig.Start());
    if (rig.Form().mInConstraintsComboBox->currentIndex() != 1)
        panel_rig::Choose(rig.Form().mInConstraintsComboBox, 1);
    QVERIFY(rig.SettleNow());
    ScreenProxy& view = *rig.Panel().InView();
    const QRect start = rig.InputRegion();
    // No event loop between the steps, so no throttle timer fires.
    for (int step = 1; step <= 5; ++step)
        emit view.RoiChanged(start.translated(10 * step, 5 * step));
    const QRect last = start.translated(50, 25);
    QCOMPARE(RoiOf(view), last);
    QVERIFY(rig.Drain());
    const QVector<DirectWrite> writes = rig.DirectWrites();
    QCOMPARE(std::count_if(writes.begin(), writes.end(),
                           [](const DirectWrite& w) { return w.address == 3; }),
             1);
    QCOMPARE(rig.InputRegion(), start.translated(10, 5));
    QCOMPARE(RoiOf(view), last);
    QCOMPARE(rig.Form().mInXOffsetSpinner->value(), last.x());
    QCOMPARE(rig.RegisterRegion(), start.translated(10, 5));
    emit view.MouseUp();
    QCOMPARE(RoiOf(view), last);
    // The release's region reaches the model with the job that writes it.
    QVERIFY(rig.Drain());
    QCOMPARE(rig.InputRegion(), last);
    QCOMPARE(RoiOf(view), last);
    QCOMPARE(rig.RegisterRegion(), last);
    if (!blockAtRelease)
        return;
    QVERIFY(rig.Requests(kWriteConfigDataCmd) >= 1);
    const QByteArray block = rig.sim.configBlock(0, 0);
    QCOMPARE(int(quint8(block[6 - 3])) + (int(quint8(block[7 - 3])) >> 4) * 256, last.x());
}

// What a user or the converter does to a region panel, each a row of the checks that hold
// whatever the action: a drag of the input view with its release, an edit in a region spin
// box, a choice in a menu, and an input unplugged and plugged again as the status poll sees it;
// and drags whose next step and release (input view) or a refresh and the release (output
// view) come as the link ends the work queued before them, while an earlier step still waits
// on the link.
inline void AddRegionActionRows() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"drag and release", "spin box", "menu", "input change",
                               "drag as the link frees", "output drag over a refresh"})
        QTest::newRow(action) << action;
}

// The action's writes are all queued on the link: the window's thread asks the engine for no
// exchange, and what the action stored still reaches the converter's registers.
template <class Rig>
void CheckActionWaitsForNoExchange(Rig& rig) {
    QFETCH(QString, action);
    QVERIFY(rig.Start());
    // "Variable": the views and the region spin boxes take edits.
    if (rig.Form().mInConstraintsComboBox->currentIndex() != 1)
        panel_rig::Choose(rig.Form().mInConstraintsComboBox, 1);
    QVERIFY(rig.SettleNow());
    CEngineLink& engine = LinkOf(*rig.window);
    const unsigned int before = engine.GuiThreadExchanges();
    const QRect start = rig.InputRegion();
    const auto& ui = rig.Form();
    if (action == "drag and release") {
        ScreenProxy& view = *rig.Panel().InView();
        emit view.MouseDown();
        // Steps a throttle apart (each once the input path's throttle has reopened), so that
        // later ones meet the link writing earlier ones.
        const RoiShared& throttles = RoiShared::Of(rig.window.get());
        for (int step = 1; step <= 6; ++step) {
            emit view.RoiChanged(start.translated(8 * step, 4 * step));
            QTRY_VERIFY(throttles.mCalcAllowed);
        }
        emit view.MouseUp();
        QVERIFY(rig.Drain());
        QCOMPARE(RoiOf(view), start.translated(48, 24));
        QCOMPARE(rig.RegisterRegion(), start.translated(48, 24));
    } else if (action == "drag as the link frees" || action == "output drag over a refresh") {
        const bool out = action == "output drag over a refresh";
        ScreenProxy& view = out ? *rig.Panel().OutView() : *rig.Panel().InView();
        const auto step = [&](int n) {
            return out ? QRect(8 * n, 4 * n, 320, 240) : start.translated(8 * n, 4 * n);
        };
        emit view.MouseDown();
        // The first step's write is slow: the second step waits for the models.
        SimFault slow;
        slow.kind = SimFaultKind::Delay;
        slow.command = kDirectWrite;
        slow.value = 300;
        rig.sim.addFault(slow);
        emit view.RoiChanged(step(1));
        QTRY_VERIFY(rig.window->Writer().Pending() > 0);
        emit view.RoiChanged(step(2));
        // The step is the user's region at once, queued after the first.
        QCOMPARE(RoiOf(view), step(2));
        QVERIFY(rig.Panel().EditsPending());
        // The moment the models are back, before the waiting step's time-out: the input view
        // takes the user's next step and the release; the output view a refresh's end, which
        // shows the converter's older region, and then the release.
        auto next = std::make_shared<QMetaObject::Connection>();
        *next = QObject::connect(&rig.window->Writer(), &SettingWriter::Idle, &view, [&, next] {
            QObject::disconnect(*next);
            if (out)
                rig.Panel().Update();
            else
                emit view.RoiChanged(step(3));
            emit view.MouseUp();
        });
        QTRY_VERIFY(!*next);
        QVERIFY(rig.Drain());
        const QRect last = step(out ? 2 : 3);
        QCOMPARE(RoiOf(view), last);
        QCOMPARE(out ? rig.OutputRegion() : rig.InputRegion(), last);
        if (!out)
            QCOMPARE(rig.RegisterRegion(), last);
    } else if (action == "spin box") {
        ui.mInXOffsetSpinner->setValue(start.x() + 8);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.RegisterRegion().x(), start.x() + 8);
    } else if (action == "menu") {
        QComboBox* genlock = ui.mOutGenlockComboBox;
        panel_rig::Choose(genlock, genlock->findText("Ref In"));
        QVERIFY(rig.Drain());
        QCOMPARE(int(rig.Model().GetGenLockSelect()), int(rig.Model().kGenlockRefIn));
        QVERIFY(!rig.DirectWrites().isEmpty());
    } else {
        const int connected = rig.Panel().LiveRegisters().connected;
        const quint8 plugged = quint8(rig.Register(connected));
        rig.SetRegister(connected, plugged & ~kTyvHdmiConnectedBit);
        ShowStatus(*rig.window);
        QVERIFY(rig.Drain());
        rig.SetRegister(connected, plugged);
        ShowStatus(*rig.window);
        QVERIFY(rig.Drain());
    }
    QVERIFY(rig.SettleNow());
    QCOMPARE(engine.GuiThreadExchanges(), before);
}

// The configuration timer is a panel timer: the member's edit starts it (and checks what the
// edit sent), and it stops when the panel's work ends.
template <class Rig>
void CheckConfigTimerStopsWithThePanel(Rig& rig, const std::function<void()>& edit) {
    QVERIFY(rig.Start());
    QVERIFY(rig.SettleNow());
    // The timer runs until the panel's work ends, however long the edit took.
    const SaveTicksHeld saveHeld(rig.window);
    edit();
    QVERIFY(rig.Panel().ConfigTimer()->isActive());
    rig.window->Panels().TerminateUi();
    QVERIFY(!rig.Panel().ConfigTimer()->isActive());
    QCOMPARE(rig.Panel().UpdateCount(), 0);
    QCOMPARE(rig.Panel().RetryCount(), 2);
}

// The configuration block written once the edits have settled, refused by the converter: the
// failure is said, the model takes what the converter's block holds and the panel shows it, and
// the next save carries the later edit alone. first is the edit whose save is refused, second a
// later one, of the started rig's page; each chooses the item its combo does not show.
template <class Rig>
void CheckRefusedSaveShowsTheConverter(Rig& rig, QComboBox* first, QComboBox* second) {
    QVERIFY(rig.SettleNow());
    const QByteArray held = rig.sim.configBlock(0, 0);
    const int firstShown = first->currentIndex();
    const int secondShown = second->currentIndex();
    rig.sim.addFault(Fault(SimFaultKind::Status, panel_rig::kWriteBlock, 0x05));
    {
        // The save waits for the edit's own write, however long that takes.
        const SaveTicksHeld saveHeld(rig.window);
        panel_rig::Choose(first, firstShown == 0 ? 1 : 0);
        // The edit's own write has ended: the save comes with no edit open.
        QVERIFY(rig.Drain());
        QVERIFY(!rig.Panel().BlockWritePosted() && !rig.Panel().EditsPending());
        QVERIFY(rig.Panel().ConfigTimer()->isActive());
    }
    QVERIFY(rig.SettleNow());
    QCOMPARE(rig.Status(), QString("The setting could not be written to the converter"));
    QCOMPARE(rig.sim.configBlock(0, 0), held);
    QCOMPARE(first->currentIndex(), firstShown);

    panel_rig::Choose(second, secondShown == 0 ? 1 : 0);
    QVERIFY(rig.SettleNow());
    QVERIFY(rig.sim.configBlock(0, 0) != held);
    QCOMPARE(second->currentIndex(), secondShown == 0 ? 1 : 0);
    QCOMPARE(first->currentIndex(), firstShown);
    // The converter's block read afresh shows the same: the first edit never reached it.
    Refresh(*rig.window);
    QCOMPARE(first->currentIndex(), firstShown);
}

// After the panel's work has ended, the configuration timer's time-out writes nothing once the
// module has gone.
template <class Rig>
void CheckConfigTimeOutWritesNothingOnceGone(Rig& rig) {
    rig.sim.clearRecord();
    rig.window->Disconnect();
    QVERIFY(rig.TimeOutNow(rig.Panel().ConfigTimer()));
    QVERIFY(rig.Quiet([&rig] { return rig.LinkFree(); }));
    QCOMPARE(rig.Requests(kWriteConfigDataCmd), 0);
}
