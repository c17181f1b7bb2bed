// One owner of the port, against the simulated converter at line rate: status polls, a setting
// change, a search (F5) and a disconnection asked for together reach the converter one exchange
// after another, each reply read by the one who asked; the GUI thread goes on meanwhile. The
// status timer's read shows only what changed, and what a tab newly shown reads. What the link
// publishes for the window holds no model, and the model is copied only after a job that may
// change it.
#include "cmd_engine.h"
#include "fpga_panel_checks.h"
#include "held_clock.h"
#include "module_type.h"
#include "panel_registry.h"
#include "panel_rig.h"
#include "pavor.h"
#include "protocol_codes.h"
#include "tovo_panel_rig.h"
#include "vog.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QSemaphore>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({{3, 0x21}}), "", {}, "", "", "", "", "",
};

// A TOVO, whose model sits behind the FPGA-alive gate.
const PanelUnderTest kTovo = tovo_panel_rig::TovoFamilyPanel(kModuleTovo, "TOVO");

// A PAVOR, whose panel decodes every status it is handed (the VOG-3G's skips one it showed).
const PanelUnderTest kPavor{
    kModulePavor, "PAVOR", Cpavor::kBlockLength, Regs({{51, 0}}), "", {}, "", "", "", "", "",
};

constexpr const char* kColourCombo = "mInputColorSpaceComboBox";

constexpr int kDeveloper = 3;

// Registers a Debug tab reads, by number: the FPGA version, major (1) and minor (2), set apart
// from the example converter's own so that decimal (18.10) and hexadecimal (12.a) differ.
using DebugRegisters = QMap<int, int>;
const DebugRegisters kVersion{{1, 0x12}, {2, 0x0A}};
// With the decider version (3).
const DebugRegisters kVersionDecider{{1, 0x12}, {2, 0x0A}, {3, 7}};
// With the decider version and the die temperature (69, degrees Celsius).
const DebugRegisters kVersionDeciderDie{{1, 0x12}, {2, 0x0A}, {3, 7}, {69, 45}};
// With the video identification code of the input (8).
const DebugRegisters kVersionVic{{1, 0x12}, {2, 0x0A}, {8, 16}};

// The index of a tab widget's Debug tab; -1 when it has none.
int DebugTab(const QTabWidget& tabs) {
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == "Debug")
            return i;
    }
    return -1;
}

// The command log's text lines as (command code, result): a request has no result (-1000).
QVector<QPair<int, int>> LogLines(const QString& text) {
    QVector<QPair<int, int>> lines;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        bool ok = false;
        const int code = fields.value(1).trimmed().toInt(&ok, 16);
        if (!ok)
            continue;
        lines.append({code, fields.size() >= 5 ? fields[3].trimmed().toInt() : -1000});
    }
    return lines;
}

} // namespace

class TestLinkOwner : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    void everythingAtOnceInOrder() {
        Rig rig(kVog);
        rig.sim.setPacing(true);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        auto* combo = rig.Find<QComboBox>(kColourCombo);
        const int chosen = combo->currentIndex() == 2 ? 1 : 2;
        engine.SetCollectLog(true);
        engine.ResetDebugString();
        rig.sim.clearRecord();

        // Polls every 10 ms while the user changes a setting, presses F5 and the window
        // disconnects; the GUI thread keeps turning meanwhile.
        QTimer polls;
        polls.setInterval(10);
        int polled = 0;
        QObject::connect(&polls, &QTimer::timeout, &w, [&w, &polled] {
            w.StatusTimer();
            ++polled;
        });
        polls.start();
        int turns = 0;
        QTimer gui;
        gui.setInterval(1);
        QObject::connect(&gui, &QTimer::timeout, [&turns] { ++turns; });
        gui.start();
        // A few polls first.
        QTRY_VERIFY(polled >= 3);
        ChooseNow(combo, chosen);
        w.StatusTimer();
        w.Refresh();
        w.Disconnect();
        w.StatusTimer();
        const int turnsBefore = turns;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !w.Connection().IsDiscovering() && engine.IsConnected() &&
                       engine.LinkPending() == 0;
            },
            20000));
        QVERIFY(turns > turnsBefore);
        // A few more polls after the new connection.
        const int polledBefore = polled;
        QTRY_VERIFY(polled >= polledBefore + 3);
        polls.stop();
        QVERIFY(engine.WaitLinkIdle(5000));
        // The last completions, of which a poll's may ask for the one asked for while it ran;
        // then that one's, and the log lines.
        QCoreApplication::processEvents();
        QVERIFY(engine.WaitLinkIdle(5000));
        QCoreApplication::processEvents();

        // The wire: each request answered before the next one, nothing dropped.
        const QVector<SimEvent> record = rig.sim.record();
        QVERIFY(record.size() > 20);
        bool answered = true;
        int requests = 0;
        for (const SimEvent& event : record) {
            QVERIFY2(event.kind != SimEvent::Dropped, qPrintable(Hex(event.bytes)));
            if (event.kind == SimEvent::Request) {
                QVERIFY2(answered, qPrintable("unanswered before " + Hex(event.bytes)));
                answered = false;
                ++requests;
            } else {
                QVERIFY(!event.bytes.isEmpty());
                answered = true;
            }
        }
        QVERIFY(answered);
        // The engine's log: each command followed by the reply to it, read whole.
        const QVector<QPair<int, int>> lines = LogLines(engine.GetDebugStringTxt());
        QCOMPARE(lines.size(), 2 * requests);
        for (int i = 0; i + 1 < lines.size(); i += 2) {
            QCOMPARE(lines[i].second, -1000);
            QCOMPARE(lines[i + 1].first,
                     int(ResponseFor(static_cast<CmdByteCode>(lines[i].first))));
            QCOMPARE(lines[i + 1].second, int(kOK));
        }
        // Every caller got its own answer: the search found the converter and connected it
        // again, the setting was written and shows, the polls read the registers.
        const QList<int> codes = RequestCodes(rig.sim);
        QVERIFY(codes.contains(kWriteBlock));
        QVERIFY(codes.contains(kPeek));
        QCOMPARE(codes.count(0x80) >= 2, true); // the search's probe and the connection's check
        QCOMPARE(rig.Status(),
                 QString("Connected to module VOG-3G \"Desk\" (serial number SN000042)"));
        QCOMPARE(w.CurrentDeviceUi(), int(kModuleVog3G));
        QCOMPARE(combo->currentIndex(), chosen);
        QCOMPARE(rig.sim.configBlock(0, 0), rig.LastDataPacket());
        QVERIFY(w.Status().ImageValid());
        QCOMPARE(int(w.Status().Image()[3]), 0x21);
        QCOMPARE(engine.FailedExchangeRun(), 0);
    }

    // A setting the module answers not-done-yet for a while, then refuses, and a second one
    // chosen meanwhile: the GUI waits for neither, the second follows the first on the link,
    // the refusal is said when it comes and the panel shows what the module holds in the end.
    // The module is busy until the test lets it answer, and the link's wait through its
    // replies is counted on a read window clock that stands: the window's calls come back while
    // it is busy, however long they take, and the wait's own limit never ends it.
    void busyWriteReportedLater() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        LinkOf(w).Post([&engine] { engine.UseWindowClock([] { return 0LL; }); });
        Settle(&w);
        auto* combo = rig.Find<QComboBox>(kColourCombo);
        const int shown = combo->currentIndex();
        const int first = shown == 3 ? 2 : 3;
        const int second = shown == 1 || first == 1 ? 0 : 1;
        SimFault busy = Fault(SimFaultKind::NotDoneYet, kWriteBlock, -1, 1);
        busy.intervalMs = 10;
        rig.sim.addFault(busy);
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x01, 1));
        // Whatever fails below, the module answers.
        const auto answered = qScopeGuard([&rig] { rig.sim.openGate(); });
        const QByteArray before = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        ChooseNow(combo, first);
        ChooseNow(combo, second);
        // Both came back while the module was busy with the first, which reached it.
        QVERIFY(rig.sim.waitForRequest(kWriteBlock, 10000));
        QVERIFY(w.Writer().Pending() > 0);
        QCOMPARE(GuiLinkCalls(w), 0u);
        // The changes use the model on the link; the window shows the copy published before.
        const CConfigBlockIF* copy = w.ConfigBlock();
        QVERIFY(copy != nullptr);
        QCOMPARE(RequestCodes(rig.sim).count(kWriteBlock), 1);
        rig.sim.openGate();
        QTRY_COMPARE_WITH_TIMEOUT(w.Writer().Pending(), 0, 10000);
        Settle(combo);
        QVERIFY(w.ConfigBlock() != nullptr);
        QVERIFY(w.ConfigBlock() != copy);
        QCOMPARE(RequestCodes(rig.sim).count(kWriteBlock), 2);
        QCOMPARE(rig.Status(), QString("The setting could not be written to the converter"));
        QCOMPARE(combo->currentIndex(), second);
        QCOMPARE(rig.sim.configBlock(0, 0), rig.LastDataPacket());
        QVERIFY(rig.sim.configBlock(0, 0) != before);
    }

    // A call that would keep the window's thread waiting on the link is a fault: the debug
    // build stops there, so the test lets it through as a release build does. Each is refused
    // at once with its failure, nothing sent and nothing run, and counted.
    void windowThreadCallsRefused() {
        Rig rig(kVog);
        rig.allowGuiLinkCalls = true;
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        w.StopStatusTimer();
        QVERIFY(engine.WaitLinkIdle(5000));
        engine.SetGuiCallsFatal(false);
        // The link held meanwhile: a call that waited for it, however long, would come back
        // only once the hold had ended by itself (after 30 s at most), which each check sees.
        const auto gate = std::make_shared<QSemaphore>();
        const auto holding = std::make_shared<std::atomic<bool>>(true);
        LinkOf(w).Post([gate, holding] {
            gate->tryAcquire(1, 30000);
            *holding = false;
        });
        const auto released = qScopeGuard([gate] { gate->release(); });
        rig.sim.clearRecord();
        bool ran = false;
        unsigned char value = 0x5A;
        QString name = "kept";
        struct Call {
            const char* what;
            std::function<bool()> refused; // the call gave its failure
            int waits;                     // counted as a wait, else as an exchange
        };
        const Call calls[] = {
            {"RunOnLink", [&] { return !engine.RunOnLink([&] { ran = true; }); }, 1},
            {"RunTransferOnLink", [&] { return !engine.RunTransferOnLink([&] { ran = true; }); },
             1},
            {"PeekData",
             [&] {
                 return engine.PeekData(kInterfaceSPIControl, 0, 3, value) ==
                            CCmdEngine::kModuleTimedOut &&
                        value == 0x5A;
             },
             0},
            {"PokeData",
             [&] {
                 return engine.PokeData(kInterfaceSPIControl, 0, 3, 0x33) ==
                        CCmdEngine::kModuleTimedOut;
             },
             0},
            {"Set", [&] { return !engine.Set(0, 0); }, 0},
            {"GetModuleName",
             [&] {
                 return engine.GetModuleName(name) == CCmdEngine::kModuleTimedOut && name == "kept";
             },
             0},
            {"SetModuleName",
             [&] { return engine.SetModuleName("Other") == CCmdEngine::kModuleTimedOut; }, 0},
            {"GetConfigData",
             [&] { return engine.GetConfigData() == CCmdEngine::kDataConfigDisabled; }, 0},
        };
        for (const Call& call : calls) {
            const unsigned int waits = engine.GuiThreadWaits();
            const unsigned int exchanges = engine.GuiThreadExchanges();
            QVERIFY2(call.refused(), call.what);
            QVERIFY2(*holding, call.what);
            QCOMPARE(engine.GuiThreadWaits(), waits + unsigned(call.waits));
            QCOMPARE(engine.GuiThreadExchanges(), exchanges + unsigned(1 - call.waits));
        }
        gate->release();
        QVERIFY(engine.WaitLinkIdle(5000));
        QVERIFY(!ran);
        QVERIFY(rig.sim.requests().isEmpty());
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 3, 1), QByteArray(1, '\x21'));
        QVERIFY(engine.IsConnected());
    }

    // A transfer's register reads run on the link as one job (a LUT slot's blocks): a read the
    // window queues meanwhile goes after the last of them, and the window's thread goes on.
    void transferRunsWhole() {
        Rig rig(kVog);
        rig.sim.setPacing(true);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        w.StopStatusTimer();
        QVERIFY(engine.WaitLinkIdle(5000));
        rig.sim.clearRecord();
        constexpr unsigned int kFirst = 0x40;
        constexpr int kReads = 40; // about 5 ms each at line rate
        std::atomic<bool> started{false};
        std::thread transfer([&] {
            engine.RunTransferOnLink([&] {
                unsigned char value = 0;
                for (int i = 0; i < kReads; ++i) {
                    engine.PeekData(kInterfaceSPIControl, 0, kFirst + unsigned(i), value);
                    started = true;
                }
            });
        });
        QVERIFY(QTest::qWaitFor([&] { return started.load(); }, 5000));
        auto read = std::make_shared<int>(-1);
        auto value = std::make_shared<unsigned char>(0);
        bool shown = false;
        engine.Post(
            [&engine, read, value] { *read = engine.PeekData(kInterfaceSPIControl, 0, 3, *value); },
            &w, [&shown] { shown = true; });
        // Queued, not waited for: the transfer still has the link.
        QVERIFY(engine.LinkPending() >= 2);
        QVERIFY(QTest::qWaitFor([&] { return shown; }, 5000));
        transfer.join();
        QCOMPARE(*read, 0);
        QCOMPARE(int(*value), 0x21);
        QVector<unsigned int> addresses;
        for (const QByteArray& request : rig.sim.requests()) {
            if (request.size() >= 9 && quint8(request[0]) == kPeek) {
                addresses << (quint32(quint8(request[5])) << 24 |
                              quint32(quint8(request[6])) << 16 | quint32(quint8(request[7])) << 8 |
                              quint8(request[8]));
            }
        }
        QCOMPARE(addresses.size(), kReads + 1);
        QCOMPARE(addresses.indexOf(3), kReads);
    }

    // The window reads the description the link published: a copy that never changes under
    // it, replaced when the link connects another module.
    void windowReadsThePublishedDescription() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        const std::shared_ptr<const CModuleType> before = engine.ModuleSnapshot();
        const QString serial = before->GetSerial();
        QVERIFY(!serial.isEmpty());
        QCOMPARE(before->GetModuleTypeID(), kModuleVog3G);
        rig.sim.setSerial("SN000077");
        w.Refresh();
        QVERIFY(WaitForSearch(w));
        QTRY_VERIFY_WITH_TIMEOUT(engine.IsConnected() && engine.LinkPending() == 0, 10000);
        QCOMPARE(before->GetSerial(), serial);
        QCOMPARE(engine.ModuleSnapshot()->GetSerial(), QString("SN000077"));
        QCOMPARE(engine.GetModuleTypeID(), kModuleVog3G);
        QCOMPARE(rig.Status(),
                 QString("Connected to module VOG-3G \"Desk\" (serial number SN000077)"));
    }

    // The published description has no model attached, while the link's own keeps the model
    // it writes through.
    void publishedDescriptionHoldsNoModel() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        CCmdEngine& engine = EngineOf(w);
        const std::shared_ptr<const CModuleType> published = engine.ModuleSnapshot();
        const CParameterBlock* block = published->GetFPGAInfo(0)->GetConfigBlock(0);
        QVERIFY(block != nullptr);
        QVERIFY(block->GetConfigBlock() == nullptr);
        std::atomic<bool> attached{false};
        bool ended = false;
        engine.Post(
            [&engine, &attached] {
                attached =
                    engine.GetModuleType()->GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() !=
                    nullptr;
            },
            &w, [&ended] { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
        QVERIFY(attached);
        QVERIFY(engine.ModuleSnapshot()->GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() ==
                nullptr);
    }

    // A status poll that reads registers alone leaves the model as it is and publishes no copy
    // of it: the copy shown stays the same object, until a setting change publishes a new one.
    // A poll behind the FPGA-alive gate, whose probe's answer goes to the model, publishes one.
    void onlyWhatMayChangeTheModelIsCopied_data() {
        QTest::addColumn<bool>("gated");
        QTest::newRow("status read") << false;
        QTest::newRow("FPGA probe behind the gate") << true;
    }
    void onlyWhatMayChangeTheModelIsCopied() {
        QFETCH(bool, gated);
        Rig rig(gated ? kTovo : kVog);
        if (gated)
            SetFpgaNotUp(rig, {kTovo.liveRegisters, nullptr, nullptr, nullptr, 0, {}});
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.StopStatusTimer();
        Settle(&w);
        const CConfigBlockIF* shown = w.ConfigBlock();
        QVERIFY(shown != nullptr);
        const unsigned long long posted = w.Writer().Posted();
        rig.sim.clearRecord();
        PollOnce(w);
        if (gated) {
            // The one-byte probe and no status read. (The TOVO panel's timing view reads a
            // block of its own every 100 ms meanwhile; it is neither.)
            QCOMPARE(OneByteReads(rig.sim), 1);
            QCOMPARE(StatusBlockReads(rig.sim), 0);
        } else {
            QCOMPARE(RequestCount(rig.sim, kPeek), 1); // the status registers
        }
        QCOMPARE(w.Writer().Posted(), posted + 1);
        QCOMPARE(w.ConfigBlock() != shown, gated);
        if (!gated) {
            auto* combo = rig.Find<QComboBox>(kColourCombo);
            ChooseNow(combo, combo->currentIndex() == 2 ? 1 : 2);
            Settle(&w);
            QVERIFY(w.ConfigBlock() != shown);
        }
    }

    // Closing while the converter answers not-done-yet to everything: the window closes without
    // waiting for the busy module, and nothing more is sent. The busy module's time is counted
    // on a read window clock that stands, so that only the close ends the link's wait through
    // the not-done-yet replies, never the wait's own limit.
    void closingGivesUpOnABusyModule() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const auto clock = std::make_shared<HeldClock>();
        CCmdEngine& engine = EngineOf(w);
        LinkOf(w).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        Settle(&w);
        clock->Hold();
        const auto running = qScopeGuard([clock] { clock->Release(); });
        SimFault storm = Fault(SimFaultKind::NotDoneYet, -1, 1000000, -1);
        storm.intervalMs = 50;
        rig.sim.addFault(storm);
        rig.sim.clearRecord();
        w.StatusTimer();
        // The link is waiting through the converter's not-done-yet replies.
        QTRY_VERIFY_WITH_TIMEOUT(rig.sim.replies().size() >= 2, 10000);
        w.close();
        // The link ended at the next not-done-yet reply: the close found it idle, rather than
        // giving up on it once its longest wait for the link (2 s) was over.
        QCOMPARE(LinkOf(w).LinkPending(), 0);
        const int sent = rig.sim.requests().size();
        // Nothing runs on the link any more that could send.
        QTRY_COMPARE_WITH_TIMEOUT(LinkOf(w).LinkPending(), 0, 10000);
        QCOMPARE(rig.sim.requests().size(), sent);
    }

    // Each tick of the status timer reads the status. A read alike the one shown is not
    // decoded again (a caption marked meanwhile keeps the mark); the tick after the registers
    // changed shows them.
    void timerShowsChangedStatusOnly() {
        Rig rig(kPavor);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* format = rig.Find<QLabel>("mImageSdiIn1FormatLabel");
        ShowStatus(w);
        QCOMPARE(format->text(), QString("No Video"));
        format->setText("marked");
        QSignalSpy ticks(w.Status().Timer(), &QTimer::timeout);
        rig.sim.clearRecord();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
        Settle(&w);
        QVERIFY(RequestCount(rig.sim, kPeek) >= 2);
        QCOMPARE(format->text(), QString("marked"));

        // Input 1 locked, 3G level A, 1080p50.
        rig.SetRegisters(Regs({{16, 0x48}, {17, 0x0E}, {51, 0}}));
        QTRY_COMPARE_WITH_TIMEOUT(format->text(), QString("1920x1080p50  3G-A"), 5000);
    }

    // A poll asked for while the last one waits on the link follows it, after what was queued
    // between them (a register written, as a setting's write is), and is shown: merged into
    // the first, whose read comes before the write, it would show the status from before.
    void pollAskedMeanwhileFollows() {
        Rig rig(kPavor);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.StopStatusTimer();
        auto* format = rig.Find<QLabel>("mImageSdiIn1FormatLabel");
        ShowStatus(w);
        QCOMPARE(format->text(), QString("No Video"));
        rig.sim.clearRecord();
        {
            LinkHold hold(w);
            w.Status().UpdateStatusUi();
            // Input 1 locked, 3G level A, 1080p50.
            QVERIFY(w.QueueLinkWork(
                [](const LinkRegisters& registers) {
                    registers.write(16, 0x48);
                    registers.write(17, 0x0E);
                },
                {}));
            w.Status().UpdateStatusUi();
        }
        Settle(&w);
        const QList<int> codes = RequestCodes(rig.sim);
        QCOMPARE(codes.count(kPoke), 2);
        QVERIFY(codes.indexOf(kPeek) >= 0 && codes.indexOf(kPeek) < codes.indexOf(kPoke));
        QVERIFY(codes.lastIndexOf(kPeek) > codes.lastIndexOf(kPoke));
        QCOMPARE(format->text(), QString("1920x1080p50  3G-A"));
    }

    // A Debug tab opened while the converter's status stays as it is shows its readings at the
    // timer's next tick: a tab newly shown is decoded, though the read is alike the one shown
    // before. Every model with a Debug tab, in developer mode, on its example converter with
    // the registers the tab reads set; the labels and their texts.
    void debugTabFilledAtTheNextTick_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<DebugRegisters>("registers");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        const QStringList version{"mFpgaVersionData"};
        const QStringList decimal{"18.10"};
        const QStringList hex{"12.a"};
        const QStringList decider{"mFpgaVersionData", "mDeciderVersionData"};
        const auto row = [](const char* model, const char* example, const DebugRegisters& registers,
                            const QStringList& labels, const QStringList& texts) {
            QTest::newRow(model) << example << registers << labels << texts;
        };
        row("VOG-3D", "vog3d.json", kVersion, version, decimal);
        row("QUM", "qum.json", kVersion, version, decimal);
        row("DOVRIN", "dovrin.json", kVersion, version, decimal);
        row("ZUN", "zun.json", kVersion, version, decimal);
        row("VOG-4K", "vog4k.json", kVersion, version, decimal);
        row("VOG-4K-P", "vog4k_plus.json", kVersion, version, decimal);
        row("VOG-12G", "vog12g.json", kVersionDeciderDie,
            {"mFpgaVersionData", "mDeciderVersionData", "mDieTempVal"}, {"18.10", "7", "45 C"});
        row("PYX-12G", "pyx12g.json", kVersionDecider, decider, {"18.10", "7"});
        row("PAVOR", "pavor.json", kVersion, version, decimal);
        row("VOG-PLUS", "vog_plus.json", kVersion, version, decimal);
        row("VOG-FIBR", "vog_fibr.json", kVersion, version, decimal);
        row("Q6DIGITL", "q6digital.json", kVersion, version, decimal);
        row("Q6ANALOG", "q6analog.json", kVersion, version, decimal);
        row("PYX-PLUS", "pyx_plus.json", kVersionVic, {"mFpgaVersionData", "mHdmiVicData"},
            {"12.a", "16"});
        row("PYX-FIBR", "pyx_fibr.json", kVersionVic, {"mFpgaVersionData", "mHdmiVicData"},
            {"12.a", "16"});
        row("JV-R-SDI", "jv_r_sdi.json", kVersionVic, {"mFpgaVersionData", "mHdBaseTVicData"},
            {"12.a", "16"});
        row("KAVELO", "kavelo.json", kVersion, version, decimal);
        row("3G-QXA", "3g_qxa.json", kVersion, version, hex);
        row("3G-QX", "3g_qx.json", kVersion, version, hex);
        row("KV3GQX", "kv3gqx.json", kVersion, version, hex);
        row("12G-QXA", "12g_qxa.json", kVersion, version, hex);
        row("12G-QX", "12g_qx.json", kVersion, version, hex);
        row("TYV-DP", "tyv_dp.json", kVersion, version, decimal);
        row("TYV-DVI", "tyv_dvi.json", kVersion, version, decimal);
        row("TYV-HDMI", "tyv_hdmi.json", kVersion, version, decimal);
        row("TYV-SDI", "tyv_sdi.json", kVersion, version, decimal);
        row("PYX-4K", "pyx4k.json", kVersion, version, decimal);
        row("ZUDERA-R", "zudera_r.json", kVersion, version, decimal);
        row("JV-T-SDI", "jv_t_sdi.json", kVersion, version, decimal);
        row("QUENNA", "quenna.json", kVersion, version, decimal);
        row("TOVO", "tovo.json", kVersionDecider, decider, {"18.10", "7"});
        row("TOVOF", "tovof.json", kVersionDecider, decider, {"18.10", "7"});
        row("SARN", "sarn.json", kVersionDecider, decider, {"18.10", "7"});
    }
    void debugTabFilledAtTheNextTick() {
        QFETCH(QString, example);
        QFETCH(DebugRegisters, registers);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        SimSettings converter;
        QVERIFY(ReadExample(example, converter));
        for (auto r = registers.cbegin(); r != registers.cend(); ++r) {
            converter.registers[{kInterfaceSPIControl, 0, quint32(r.key())}] = quint8(r.value());
        }
        WindowRig rig(converter);
        QVERIFY(rig.Start(kDeveloper));
        MainWindow& w = *rig.window;
        const int type = converter.identity.moduleType;
        QCOMPARE(w.CurrentDeviceUi(), type);
        QTRY_VERIFY_WITH_TIMEOUT(w.ConfigValid(), 10000);
        QWidget* page = w.MainUi().*(PanelRegistry::Row(type).page);
        auto* tabs = page->findChild<QTabWidget*>("mGroupBox");
        QVERIFY(tabs != nullptr);
        const int debugTab = DebugTab(*tabs);
        QVERIFY(debugTab > 0);
        QCOMPARE(tabs->currentIndex(), 0);
        // The status is shown on the first tab; the Debug tab's readings are not.
        ShowStatus(w);
        QVector<QLabel*> shown;
        for (int i = 0; i < labels.size(); ++i) {
            auto* label = tabs->widget(debugTab)->findChild<QLabel*>(labels[i]);
            QVERIFY2(label != nullptr, qPrintable(labels[i]));
            QVERIFY2(label->text() != texts[i], qPrintable(labels[i]));
            shown << label;
        }

        tabs->setCurrentIndex(debugTab);
        w.StatusTimer();
        Settle(&w);
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(shown[i]->text(), texts[i]);
        }
    }

    // The QUM's Debug tab reads its memory counters live at every tick while it shows, the
    // status registers staying as they are: the figures follow the counters. Write side:
    // counter 0 the data cycles, counter 1 the cycles beside them; the request cycles their sum.
    void debugCountersFollowEveryTick() {
        SimSettings converter;
        QVERIFY(ReadExample("qum.json", converter));
        WindowRig rig(converter);
        QVERIFY(rig.Start(kDeveloper));
        MainWindow& w = *rig.window;
        QTRY_VERIFY_WITH_TIMEOUT(w.ConfigValid(), 10000);
        QWidget* page = w.MainUi().*(PanelRegistry::Row(kModuleQum).page);
        auto* tabs = page->findChild<QTabWidget*>("mGroupBox");
        auto* dataCycles = page->findChild<QLabel*>("mDebugWriteDataCyclesData");
        auto* requestCycles = page->findChild<QLabel*>("mDebugWriteREQCyclesData");
        auto* debugTab = page->findChild<QWidget*>("mQumDebugTab");
        QVERIFY(tabs != nullptr && dataCycles != nullptr && requestCycles != nullptr &&
                debugTab != nullptr);
        const auto setCounters = [&rig](const char* data, const char* other) {
            rig.sim.modify([data, other](SimSettings& s) {
                s.bankedWindows.at(0).banks[0] = QByteArray::fromHex(data);
                s.bankedWindows.at(0).banks[1] = QByteArray::fromHex(other);
            });
        };
        setCounters("0186A0", "0061A8"); // 100000 and 25000
        tabs->setCurrentIndex(tabs->indexOf(debugTab));
        // The counters' reads leave the last counter selected (register 9, which the status
        // read holds): from the second tick on, the status registers read alike.
        for (int tick = 0; tick < 2; ++tick) {
            w.StatusTimer();
            Settle(&w);
        }
        QCOMPARE(dataCycles->text(), QString("100000"));
        QCOMPARE(requestCycles->text(), QString("125000"));

        setCounters("030D40", "004E20"); // 200000 and 20000
        w.StatusTimer();
        Settle(&w);
        QCOMPARE(dataCycles->text(), QString("200000"));
        QCOMPARE(requestCycles->text(), QString("220000"));
    }
};

QTEST_MAIN(TestLinkOwner)

#include "test_link_owner.moc"
