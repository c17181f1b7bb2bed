// Responsiveness of the window while it talks to a converter, against an empty Qt window in the
// same process: a thread posts a call to the window's thread every 10 ms and each call records
// how long it waited in the queue. One row per model that has a simulated converter among the
// examples, connected at line rate and polling as for a user; the VOG-3G also with its status
// reads answered not-done-yet and with a setting changed every second. The simulator runs in a
// process of its own (this program started again), so the window's process holds what a
// user's does. Each row gives the median and range over 5 runs of the p99 wait, the median of
// an empty window's 5 runs measured just before, and each run's p99 over that. Run by hand:
//   bench_gui_latency [seconds per run, default 10] [model name, e.g. VOG-3G: that row alone]
//   bench_gui_latency faults      one row per fault scenario, the longest wait in each (its
//                                 simulator in this process, which the scenarios steer)
#include "application_setup.h"
#include "bench_figures.h"
#include "module_type.h"
#include "panel_registry.h"
#include "panel_rig.h"
#include "serial_if.h"
#include "vog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({}), "", {}, "", "", "", "", "",
};

// How long a call posted to the window's thread waits in its event queue: a thread of its own
// posts one every 10 ms and each records, when it runs, how long ago it was posted.
class QueueWaitProbe {
public:
    ~QueueWaitProbe() { Stop(); }
    void Start() {
        mWaits.clear();
        mClock.start();
        mRunning = true;
        mPoster = std::thread([this] {
            auto next = std::chrono::steady_clock::now();
            while (mRunning) {
                next += std::chrono::milliseconds(10);
                std::this_thread::sleep_until(next);
                const qint64 posted = mClock.nsecsElapsed();
                QMetaObject::invokeMethod(
                    &mReceiver,
                    [this, posted] { mWaits.push_back((mClock.nsecsElapsed() - posted) / 1e6); },
                    Qt::QueuedConnection);
            }
        });
    }
    // The calls posted last run before the figures are read.
    void Stop() {
        if (!mPoster.joinable())
            return;
        mRunning = false;
        mPoster.join();
        QCoreApplication::processEvents();
    }
    double Max() const {
        return mWaits.empty() ? 0 : *std::max_element(mWaits.begin(), mWaits.end());
    }
    double Percentile(double p) const {
        if (mWaits.empty())
            return 0;
        std::vector<double> sorted = mWaits;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
    }

private:
    QObject mReceiver; // on the window's thread
    QElapsedTimer mClock;
    std::atomic<bool> mRunning{false};
    std::thread mPoster;
    std::vector<double> mWaits;
};

// The p99 queue wait of each of the runs, in milliseconds, the event loop running meanwhile.
std::vector<double> WaitP99s(int seconds) {
    std::vector<double> p99s;
    QueueWaitProbe probe;
    for (int run = 0; run < bench_figures::kRuns; ++run) {
        probe.Start();
        // A plain event loop, as the program's: QTest::qWait sleeps 10 ms between its rounds of
        // events, which would hold every posted call as long as any window does.
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        probe.Stop();
        p99s.push_back(probe.Percentile(0.99));
    }
    return p99s;
}

// A row: the runs' p99 waits, the empty window's median beside them, and each over it.
void PrintRow(const QString& name, const std::vector<double>& p99s, double emptyMedian) {
    using namespace bench_figures;
    std::vector<double> ratios;
    for (double p99 : p99s)
        ratios.push_back(emptyMedian > 0 ? p99 / emptyMedian : 0);
    std::printf("| %s | %s ms | %.2f ms | %s |\n", qPrintable(name),
                qPrintable(Text(SpreadOf(p99s), 2)), emptyMedian,
                qPrintable(Text(SpreadOf(ratios), 2)));
    std::fflush(stdout);
}

// The example files of the converters whose type has a panel, in the registry's order.
std::map<int, QString> Examples() {
    std::map<int, QString> byType;
    QDir folder(ExamplesFolder());
    for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SimSettings settings;
        if (ReadExample(name, settings)) {
            const int type = settings.identity.moduleType;
            if (type < PanelRegistry::RowCount() && PanelRegistry::Row(type).HasPanel())
                byType.emplace(type, folder.filePath(name));
        }
    }
    return byType;
}

QString ModelName(int type) {
    return CModuleType::GetModuleTypeIDName(ModuleTypeID(type));
}

// The simulated converter of an example file at line rate, served until standard input ends;
// its port first on standard output. A line "storm" on standard input makes it answer every
// status read not-done-yet from then on.
int SimulatorRun(const QString& example) {
    SimSettings settings;
    if (!ReadExample(example, settings))
        return 1;
    SimConverter sim(settings);
    sim.setPacing(true);
    if (!sim.start())
        return 1;
    std::printf("%s\n", qPrintable(sim.slavePath()));
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        if (QByteArray(line).trimmed() == "storm") {
            SimFault storm = Fault(SimFaultKind::NotDoneYet, kPeek, 1000000, -1);
            storm.intervalMs = 50;
            sim.addFault(storm);
        }
    }
    sim.stop();
    return 0;
}

// A simulated converter in a process of its own (this program started again), so that the
// window's process holds what a user's does and nothing more; the window finds its port.
class SimulatorProcess {
public:
    bool Start(const QString& example) {
        mChild.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mChild.start(QCoreApplication::applicationFilePath(), {"--simulator", example});
        while (!mChild.canReadLine() && mChild.waitForReadyRead(30000)) {
        }
        const QByteArray port = mChild.readLine().trimmed();
        qputenv("DALVOR_EXTRA_PORTS", port);
        return !port.isEmpty();
    }
    void Storm() { mChild.write("storm\n"); }
    ~SimulatorProcess() {
        mChild.closeWriteChannel();
        mChild.waitForFinished(30000);
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

private:
    QProcess mChild;
};

// What runs beside the model's own polling: nothing, or a load begun once connected.
using Load = std::function<void(MainWindow&, SimulatorProcess&, QTimer&)>;

// The model's runs, connected at line rate through the window's own search, after the reads
// of the connection are over; empty when it does not connect.
std::vector<double> ModelP99s(const QString& example, int seconds, const Load& load = {}) {
    SimulatorProcess sim;
    if (!sim.Start(example))
        return {};
    std::unique_ptr<MainWindow> window = NewWindow(0);
    if (!WaitForSearch(*window) || !LinkOf(*window).IsConnected() ||
        !QTest::qWaitFor([&window] { return window->ConfigValid(); }, 10000))
        return {};
    window->show();
    QTimer changes;
    if (load)
        load(*window, sim, changes);
    QTest::qWait(1000);
    return WaitP99s(seconds);
}

// The empty window's runs, measured again before each model's so the two sit side by side
// whatever the machine does meanwhile; the median of its p99s.
double EmptyWindowMedian(int seconds) {
    QMainWindow empty;
    empty.resize(709, 537);
    empty.show();
    if (!QTest::qWaitForWindowExposed(&empty))
        std::printf("the empty window was not shown\n");
    QTest::qWait(1000);
    return bench_figures::SpreadOf(WaitP99s(seconds)).median;
}

void Latency(int seconds, const QString& only) {
    std::printf("event-queue wait p99 of a call posted every 10 ms; %d runs of %d s each, an empty "
                "Qt window's runs just before each row's; median (min-max)\n| window | p99 | "
                "empty window's p99 | ratio to the empty window |\n|---|---|---|---|\n",
                bench_figures::kRuns, seconds);
    const auto row = [seconds](const QString& name, const QString& example, const Load& load) {
        const double emptyMedian = EmptyWindowMedian(seconds);
        const std::vector<double> p99s = ModelP99s(example, seconds, load);
        if (p99s.empty())
            std::printf("| %s | did not connect | | |\n", qPrintable(name));
        else
            PrintRow(name, p99s, emptyMedian);
    };
    for (const auto& [type, example] : Examples()) {
        const QString name = ModelName(type);
        if (!only.isEmpty() && name != only)
            continue;
        row(name, example, {});
        if (type != kModuleVog3G)
            continue;
        // The VOG-3G under load: its status reads answered not-done-yet, and a setting the user
        // changes every second (the block written, then the configuration read back).
        const Load storm = [](MainWindow&, SimulatorProcess& sim, QTimer&) { sim.Storm(); };
        const Load changes = [](MainWindow& window, SimulatorProcess&, QTimer& timer) {
            QWidget* page = window.MainUi().*(PanelRegistry::Row(kModuleVog3G).page);
            auto* combo = page->findChild<QComboBox*>("mInputColorSpaceComboBox");
            QObject::connect(&timer, &QTimer::timeout,
                             [combo] { ChooseNow(combo, combo->currentIndex() == 1 ? 2 : 1); });
            timer.start(1000);
        };
        row(name + ", status reads answered not-done-yet", example, storm);
        row(name + ", a setting changed every second", example, changes);
    }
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
    QueueWaitProbe probe;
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
        if (code == 0x83 && !LinkOf(w).IsConnected())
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
            return LinkOf(w).IsConnected() && w.CurrentDeviceUi() == kModuleVog3G &&
                   !w.Connection().IsDiscovering();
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
        {"unplug", [](Rig& rig) { UnplugSimulator(rig.sim); },
         [](Rig& rig) { StartSimulator(rig.sim); }, false},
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
    if (argc > 2 && QByteArray(argv[1]) == "--simulator")
        return SimulatorRun(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareApplication();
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
    const int seconds = arg.isEmpty() ? 10 : std::max(1, arg.toInt());
    Latency(seconds, argc > 2 ? QString(argv[2]) : QString());
    return 0;
}
