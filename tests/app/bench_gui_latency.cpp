// Responsiveness of the window while it talks to a converter: how late a 10 ms GUI timer fires
// while connected to the simulated converter at line rate, with 256 status registers read every
// second, and what the user meets when the converter misbehaves. Run by hand:
//   bench_gui_latency [seconds]   latency, module answering normally, answering
//                                 not-done-yet to every status read, and answering while the
//                                 user changes a setting every second (default 60 s each)
//   bench_gui_latency faults      one row per fault scenario
#include "panel_rig.h"
#include "serial_if.h"
#include "vog.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({}), "", {}, "", "", "", "", "",
};

// Lateness of a 10 ms timer, in milliseconds, sampled while the event loop runs.
class LatencyProbe {
public:
    LatencyProbe() {
        mTimer.setInterval(10);
        mTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            const qint64 now = mClock.nsecsElapsed();
            if (mLast >= 0)
                mLate.push_back(double(now - mLast) / 1e6 - 10.0);
            mLast = now;
        });
    }
    void Start() {
        mLate.clear();
        mLast = -1;
        mClock.start();
        mTimer.start();
    }
    void Stop() { mTimer.stop(); }
    double Max() const { return mLate.empty() ? 0 : *std::max_element(mLate.begin(), mLate.end()); }
    double Percentile(double p) const {
        if (mLate.empty())
            return 0;
        std::vector<double> sorted = mLate;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
    }

private:
    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mLast = -1;
    std::vector<double> mLate;
};

// A panel reading 256 status registers every second, as two reads of 128, on the link as a
// panel's register loader runs.
class RegisterReader {
public:
    explicit RegisterReader(MainWindow& window)
        : mWindow(window) {
        mTimer.setInterval(1000);
        QObject::connect(&mTimer, &QTimer::timeout, [this, &window] {
            CCmdEngine* engine = window.Engine();
            if (!window.IsConnected() || window.EngineBusy() || mPending) {
                return;
            }
            mPending = true;
            engine->PostStatusRead(
                [this, engine] {
                    engine->PeekDataBuffer(kInterfaceSPIControl, 0, 0, mImage.data(), 128);
                    engine->PeekDataBuffer(kInterfaceSPIControl, 0, 128, mImage.data() + 128, 128);
                },
                &mTimer, [this] { mPending = false; });
        });
        mTimer.start();
    }
    // Its last read has run before it goes.
    ~RegisterReader() {
        mTimer.stop();
        mWindow.Engine()->WaitLinkIdle(10000);
    }

private:
    MainWindow& mWindow;
    QTimer mTimer;
    RegisterImage mImage{};
    bool mPending = false;
};

enum class Load { kAnswering, kNotDoneYet, kSettingChanges };

void Latency(Load load, int seconds) {
    const bool busy = load == Load::kNotDoneYet;
    Rig rig(kVog);
    rig.sim.setPacing(true);
    if (!rig.Start()) {
        std::printf("could not connect to the simulated converter\n");
        return;
    }
    if (busy) {
        SimFault storm = Fault(SimFaultKind::NotDoneYet, kPeek, 1000000, -1);
        storm.intervalMs = 50;
        rig.sim.addFault(storm);
    }
    RegisterReader reader(*rig.window);
    // The user's setting changes: the block written, then the configuration read back.
    QTimer changes;
    changes.setInterval(1000);
    auto* combo = rig.Find<QComboBox>("mInputColorSpaceComboBox");
    QObject::connect(&changes, &QTimer::timeout,
                     [combo] { ChooseNow(combo, combo->currentIndex() == 1 ? 2 : 1); });
    if (load == Load::kSettingChanges)
        changes.start();
    LatencyProbe probe;
    rig.window->Engine()->TakeLongestGuiWaitMs();
    probe.Start();
    QTest::qWait(seconds * 1000);
    probe.Stop();
    std::printf("%-34s max %8.1f ms   p99 %8.1f ms   p50 %6.1f ms   longest wait on the link "
                "%lld ms\n",
                busy                            ? "status reads answered not-done-yet"
                : load == Load::kSettingChanges ? "a setting changed every second"
                                                : "module answering",
                probe.Max(), probe.Percentile(0.99), probe.Percentile(0.5),
                rig.window->Engine()->TakeLongestGuiWaitMs());
}

// One fault scenario: what it does to the converter, what ends it, and the user's control
// change while it lasts.
struct Scenario {
    const char* name;
    std::function<void(Rig&)> fault;
    std::function<void(Rig&)> heal;
    bool search; // the user presses F5 after the fault
};

void RunScenario(const Scenario& s) {
    Rig rig(kVog);
    rig.sim.setPacing(true);
    if (!rig.Start()) {
        std::printf("%s: could not connect\n", s.name);
        return;
    }
    MainWindow& w = *rig.window;
    LatencyProbe probe;
    probe.Start();
    rig.sim.clearRecord();
    s.fault(rig);
    if (s.search) {
        w.Refresh();
        WaitForSearch(w);
    }
    // The user changes a setting while the fault lasts.
    QTest::qWait(1500);
    ChooseNow(rig.Find<QComboBox>("mInputColorSpaceComboBox"), 2);
    const QString afterChange = rig.Status();
    QTest::qWait(5000);
    const QString told = rig.Status();
    // Writes that reached a module the window had not identified: after the last failed
    // identification read of the record.
    const QList<int> codes = RequestCodes(rig.sim);
    int unidentifiedWrites = 0;
    bool identified = true;
    const QVector<QByteArray> replies = rig.sim.replies();
    Q_UNUSED(replies);
    for (int code : codes) {
        if (code == 0x83 && !w.Engine()->IsConnected())
            identified = false;
        if (!identified && (code == kWriteBlock || code == kDataPacket || code == 0x8D))
            ++unidentifiedWrites;
    }
    // Recovery: the fault ends, the user does nothing more.
    QElapsedTimer recover;
    recover.start();
    s.heal(rig);
    const bool back = QTest::qWaitFor(
        [&] {
            return w.Engine()->IsConnected() && w.CurrentDeviceUi() == kModuleVog3G &&
                   !w.IsDiscovering();
        },
        30000);
    const double seconds = back ? recover.elapsed() / 1000.0 : -1;
    probe.Stop();
    std::printf("| %s | %.0f ms | %d | \"%s\" then \"%s\" | %s |\n", s.name, probe.Max(),
                unidentifiedWrites, qPrintable(afterChange), qPrintable(told),
                back ? qPrintable(QString::number(seconds, 'f', 1) + " s") : "not within 30 s");
    std::fflush(stdout);
}

void Faults() {
    const auto always = [](SimFaultKind kind, int command, int value = 0) {
        return [=](Rig& rig) { rig.sim.addFault(Fault(kind, command, value, -1)); };
    };
    const auto clear = [](Rig& rig) { rig.sim.clearFaults(); };
    const auto stormAt = [](int command) {
        return [=](Rig& rig) {
            SimFault storm = Fault(SimFaultKind::NotDoneYet, command, 1000000, -1);
            storm.intervalMs = 50;
            rig.sim.addFault(storm);
        };
    };
    const std::vector<Scenario> scenarios = {
        {"silence", always(SimFaultKind::Silence, -1), clear, false},
        {"wrong code", always(SimFaultKind::WrongResponse, -1), clear, false},
        {"short reply", always(SimFaultKind::ShortReply, -1, -1), clear, false},
        {"bad status", always(SimFaultKind::Status, -1, 0x01), clear, false},
        {"not-done-yet storm at connection (F5)", stormAt(0x8C), clear, true},
        {"not-done-yet storm while polling", stormAt(kPeek), clear, false},
        {"unplug", [](Rig& rig) { rig.sim.stop(); }, [](Rig& rig) { StartSimulator(rig.sim); },
         false},
        {"swap with another serial (F5)", [](Rig& rig) { rig.sim.setSerial("SN000077"); },
         [](Rig&) {}, true},
        {"swap with a failed type read (F5)",
         [](Rig& rig) {
             rig.sim.setSerial("SN000078");
             rig.sim.addFault(Fault(SimFaultKind::WrongResponse, 0x83, 0, -1));
         },
         clear, true},
    };
    std::printf("| scenario | longest GUI stall | writes to an unidentified module | what the "
                "user was told | to recover |\n|---|---|---|---|---|\n");
    for (const Scenario& s : scenarios)
        RunScenario(s);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    QTemporaryDir config;
    if (!UsePrivateHome(home, config)) {
        std::printf("no private home\n");
        return 1;
    }
    const QString arg = argc > 1 ? QString(argv[1]) : QString();
    if (arg == "faults") {
        Faults();
        return 0;
    }
    const int seconds = arg.isEmpty() ? 60 : arg.toInt();
    Latency(Load::kAnswering, seconds);
    Latency(Load::kNotDoneYet, seconds);
    Latency(Load::kSettingChanges, seconds);
    return 0;
}
