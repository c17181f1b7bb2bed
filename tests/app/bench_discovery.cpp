// Discovery with silent serial devices: the time from a search's start to the first status
// values of the converter it connects (the last byte of the reply to its first status register
// read on the line), against the wire time of the bytes the converter's line carried meanwhile
// (38400 baud, 11 bits a byte), with the simulated VOG-3G alone, with one silent device (a
// pseudo-terminal nothing answers on) listed before it and with 15; the converter is the one
// connected last. The same requests are also sent by the bare loop on a simulated converter of its
// own: its ratio to the wire is what the line's simulation and the system's wake-ups add, the
// search's ratio to it what the program adds. Every search and every bare run starts after the same
// pause, as a user's search starts from an idle machine: a search right after another one finds
// the system's threads awake and its wake-ups shorter, which would favour whichever setting
// came second.
// The first connection of a new window is measured too, from its first request to the first
// status values, for the VOG-3G's small panel and the TOVO Full's large one: the window builds
// the panel meanwhile.
// Run by hand: bench_discovery [searches per figure, default 5]; it prints the medians and
// ranges of the runs.
#include "bench_bare_link.h"
#include "bench_figures.h"
#include "catalogue_files.h"
#include "protocol_codes.h"
#include "sim_helpers.h"
#include "tovo_core.h"
#include "vog.h"
#include "window_rig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kSilentDevices = 15;
// Longer than a silent port's read window (0.5 s): the probes a search left running have ended
// before the next one starts.
constexpr int kPauseMs = 700;

// Lets the machine go idle, the window's thread handling its events meanwhile.
void Pause() {
    QEventLoop loop;
    QTimer::singleShot(kPauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// A pseudo-terminal nothing answers on; what is written to it is read and dropped.
class SilentDevice {
public:
    SilentDevice() {
        mMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (mMaster >= 0 && grantpt(mMaster) == 0 && unlockpt(mMaster) == 0) {
            mPath = QString::fromLocal8Bit(ptsname(mMaster));
            // Held open, so the device stays whatever the search does with it.
            mSlave = ::open(ptsname(mMaster), O_RDWR | O_NOCTTY);
        }
    }
    ~SilentDevice() {
        if (mSlave >= 0)
            ::close(mSlave);
        if (mMaster >= 0)
            ::close(mMaster);
    }
    SilentDevice(const SilentDevice&) = delete;
    SilentDevice& operator=(const SilentDevice&) = delete;

    bool IsOpen() const { return mSlave >= 0; }
    QString Path() const { return mPath; }
    void Drain() const {
        char buffer[256];
        while (::read(mMaster, buffer, sizeof buffer) > 0) {
        }
    }

private:
    int mMaster = -1;
    int mSlave = -1;
    QString mPath;
};

struct Search {
    double seconds = -1;      // from the search's start to the first status values
    double wire = 0;          // the wire time of the bytes the converter's line carried meanwhile
    QVector<SimEvent> events; // what the converter's line carried meanwhile
};

// The index of the reply to the first status read after the connection's identification in a
// record, -1 when it has not come yet.
int FirstStatusReply(const QVector<SimEvent>& events) {
    bool identified = false;
    bool asked = false;
    for (int i = 0; i < events.size(); ++i) {
        const SimEvent& e = events[i];
        const int code =
            e.kind == SimEvent::Request && !e.bytes.isEmpty() ? quint8(e.bytes[0]) : -1;
        identified = identified || code == kReadModuleInfoCmd;
        if (identified && code == kReadDeviceDataImmediateCmd) {
            asked = true;
        } else if (asked && e.kind == SimEvent::Reply) {
            return i;
        }
    }
    return -1;
}

// Waits in the window thread's event loop, as it does in use, for the reply to the converter's
// first status read after start (60 s at most); the record up to that reply, empty when none
// came. The times are the simulator's: a reply is recorded as it begins, and is on the line a
// byte time a byte later.
QVector<SimEvent> UpToFirstStatus(SimConverter& sim, qint64 start) {
    QVector<SimEvent> events;
    int reply = -1;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        events = sim.record();
        reply = FirstStatusReply(events);
        if (reply >= 0 || sim.clockNs() - start > 60'000'000'000LL)
            loop.quit();
    });
    look.start(5);
    loop.exec();
    return reply < 0 ? QVector<SimEvent>() : events.mid(0, reply + 1);
}

// The time from fromNs to the end of the record's last reply, and the wire time of the record.
Search Timed(QVector<SimEvent> events, qint64 fromNs) {
    Search search;
    if (events.isEmpty())
        return search;
    const SimEvent& last = events.last();
    search.seconds = (last.timeNs + last.bytes.size() * SimConverter::kByteTimeNs - fromNs) / 1e9;
    search.wire = bare_link::WireBytes(events) * SimConverter::kByteTimeNs / 1e9;
    search.events = std::move(events);
    return search;
}

// One search, up to its converter's first status values; seconds -1 when none came.
Search SearchToFirstStatus(MainWindow& window, SimConverter& sim) {
    Pause();
    Settle(&window);
    sim.clearRecord();
    const qint64 start = sim.clockNs();
    window.Refresh();
    const Search search = Timed(UpToFirstStatus(sim, start), start);
    if (search.seconds >= 0)
        WaitForSearch(window);
    return search;
}

// The requests of a record sent again by the bare loop, one after the other on one open port;
// seconds, -1 when an exchange failed.
double BareRun(CSerialIF& port, const QVector<SimEvent>& events) {
    Pause();
    QElapsedTimer clock;
    clock.start();
    for (const SimEvent& e : events) {
        if (e.kind == SimEvent::Request &&
            !bare_link::Exchange(port, std::vector<unsigned char>(e.bytes.begin(), e.bytes.end())))
            return -1;
    }
    return clock.nsecsElapsed() / 1e9;
}

// A new window's first connection, from its first request to its converter's first status
// values; seconds -1 when none came.
Search FirstConnection(SimConverter& sim) {
    Pause();
    sim.clearRecord();
    const qint64 start = sim.clockNs();
    std::unique_ptr<MainWindow> window = NewWindow(0);
    const QVector<SimEvent> events = UpToFirstStatus(sim, start);
    const Search search = Timed(events, events.isEmpty() ? start : events.first().timeNs);
    WaitForSearch(*window);
    Settle(window.get());
    return search;
}

struct Figures {
    std::vector<double> seconds;
    std::vector<double> wire;
    std::vector<double> bare;
};

// The bare loop's run of a search's requests, kept with the search's figures; false when the
// search did not reach the converter's status or the bare loop failed.
bool Keep(const Search& search, CSerialIF& barePort, Figures& figures) {
    if (search.seconds < 0)
        return false;
    const double bare = BareRun(barePort, search.events);
    if (bare < 0)
        return false;
    figures.seconds.push_back(search.seconds);
    figures.wire.push_back(search.wire);
    figures.bare.push_back(bare);
    return true;
}

// A search with the devices named in DALVOR_EXTRA_PORTS, then the bare loop's run of its
// requests.
bool Measure(MainWindow& window, SimConverter& sim, CSerialIF& barePort,
             const std::vector<std::unique_ptr<SilentDevice>>& silent, Figures& figures) {
    for (const auto& device : silent)
        device->Drain();
    return Keep(SearchToFirstStatus(window, sim), barePort, figures);
}

// A simulated converter of a type as the shipped catalogue describes it, its line paced.
SimSettings Converter(int type, int blockLength) {
    SimSettings settings = SimModule(quint8(type), "SN000042", "Desk");
    settings.fpgas[0] = SimShippedFpga();
    settings.configBlocks[{0, 0}] = QByteArray(blockLength, '\0');
    // The converter's line runs at its own pace, so the wire time is time the bytes take.
    settings.pacing = true;
    return settings;
}

// The first connections of new windows to a converter of a type alone, runs times.
bool MeasureFirstConnections(int type, int blockLength, int runs, Figures& figures) {
    SimConverter sim(Converter(type, blockLength));
    if (!StartSimulator(sim))
        return false;
    bare_link::Line bare(sim.settings());
    if (!bare.Open())
        return false;
    // The window asks the converter alone, not the bare loop's (which named its own).
    qputenv("DALVOR_EXTRA_PORTS", sim.slavePath().toUtf8());
    for (int i = 0; i < runs; ++i) {
        if (!Keep(FirstConnection(sim), bare.port, figures))
            return false;
    }
    sim.stop();
    qunsetenv("DALVOR_EXTRA_PORTS");
    return true;
}

// The extra ports: the first count silent devices, then the converter.
void ListPorts(const std::vector<std::unique_ptr<SilentDevice>>& silent, int count,
               const QString& converter) {
    QStringList ports;
    for (int i = 0; i < count; ++i)
        ports << silent[i]->Path();
    qputenv("DALVOR_EXTRA_PORTS", (ports + QStringList{converter}).join(':').toUtf8());
}

void Print(const char* name, const Figures& figures) {
    using namespace bench_figures;
    std::printf("%s: %s s, wire %s s, ratio %s\n", name,
                qPrintable(Text(SpreadOf(figures.seconds), 3)),
                qPrintable(Text(SpreadOf(figures.wire), 3)),
                qPrintable(Text(SpreadOf(Ratios(figures.seconds, figures.wire)), 2)));
    std::printf("%*s  bare loop %s s, ratio %s; search / bare loop %s\n", int(std::strlen(name)),
                "", qPrintable(Text(SpreadOf(figures.bare), 3)),
                qPrintable(Text(SpreadOf(Ratios(figures.bare, figures.wire)), 2)),
                qPrintable(Text(SpreadOf(Ratios(figures.seconds, figures.bare)), 2)));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir config;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());

    // First connections of new windows, a small panel's and a large one's.
    Figures firstSmall, firstLarge;
    if (!MeasureFirstConnections(kModuleVog3G, CVog::kBlockLength, runs, firstSmall) ||
        !MeasureFirstConnections(kModuleTovoFull, kTovoBlockLength, runs, firstLarge)) {
        std::fprintf(stderr, "a first connection did not reach the converter's status\n");
        return 1;
    }

    WindowRig rig(Converter(kModuleVog3G, CVog::kBlockLength));
    if (!rig.Start(0)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    MainWindow& window = *rig.window;
    const QString converter = rig.sim.slavePath();

    // The bare loop's own simulated converter and port, alike in every setting.
    bare_link::Line bare(rig.sim.settings());
    if (!bare.Open())
        return 1;

    std::vector<std::unique_ptr<SilentDevice>> silent;
    for (int i = 0; i < kSilentDevices; ++i) {
        silent.push_back(std::make_unique<SilentDevice>());
        if (!silent.back()->IsOpen()) {
            std::fprintf(stderr, "no pseudo-terminal for a silent device\n");
            return 1;
        }
    }
    // The three settings take turns, so that a slow spell of the machine falls on all of them.
    Figures alone, one, crowded;
    for (int i = 0; i < runs; ++i) {
        ListPorts(silent, 0, converter);
        bool measured = Measure(window, rig.sim, bare.port, {}, alone);
        ListPorts(silent, 1, converter);
        measured = measured && Measure(window, rig.sim, bare.port, silent, one);
        ListPorts(silent, kSilentDevices, converter);
        measured = measured && Measure(window, rig.sim, bare.port, silent, crowded);
        if (!measured) {
            std::fprintf(stderr, "a search did not reach the converter's status\n");
            return 1;
        }
    }

    using namespace bench_figures;
    std::printf("search to first status values, median (min-max) of %d, each after %d ms idle; "
                "ratio to the wire time\n",
                runs, kPauseMs);
    Print("converter alone                ", alone);
    Print("1 silent device before it      ", one);
    Print("15 silent devices before it    ", crowded);
    std::vector<double> oneCost, crowdedCost;
    for (int i = 0; i < runs; ++i) {
        oneCost.push_back(one.seconds[i] - alone.seconds[i]);
        crowdedCost.push_back(crowded.seconds[i] - alone.seconds[i]);
    }
    std::printf("a silent device adds:           %s s (goal <= the 0.5 s read window)\n",
                qPrintable(Text(SpreadOf(oneCost), 3)));
    std::printf("15 silent devices add:          %s s\n",
                qPrintable(Text(SpreadOf(crowdedCost), 3)));
    std::printf("first connection of a new window, from its first request to the first status "
                "values:\n");
    Print("VOG-3G (small panel)           ", firstSmall);
    Print("TOVO Full (large panel)        ", firstLarge);
    std::printf("goal: ratio <= 1.2 with the converter alone\n");
    return 0;
}
