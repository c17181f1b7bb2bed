// Discovery with silent serial devices: the time from a search's start to the first status
// values of the converter it connects (the reply to its first status register read received),
// against the wire time of the bytes the converter's line carried meanwhile (38400 baud, 11
// bits a byte), with the simulated VOG-3G alone, with one silent device (a pseudo-terminal
// nothing answers on) listed before it and with 15; the converter is the one connected last.
// Run by hand: bench_discovery [searches per figure, default 5]; it prints the medians and
// ranges of the runs.
#include "bench_bare_link.h"
#include "bench_figures.h"
#include "catalogue_files.h"
#include "protocol_codes.h"
#include "sim_helpers.h"
#include "vog.h"
#include "window_rig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSilentDevices = 15;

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
    double seconds = -1; // from the search's start to the first status values
    double wire = 0;     // the wire time of the bytes the converter's line carried meanwhile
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

// One search, up to its converter's first status values; seconds -1 when none came.
Search SearchToFirstStatus(MainWindow& window, SimConverter& sim) {
    Settle(&window);
    sim.clearRecord();
    QElapsedTimer clock;
    clock.start();
    window.Refresh();
    Search search;
    int reply = -1;
    QVector<SimEvent> events;
    while (reply < 0) {
        if (clock.elapsed() > 60000)
            return search;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        events = sim.record();
        reply = FirstStatusReply(events);
    }
    search.seconds = clock.nsecsElapsed() / 1e9;
    search.wire = bare_link::WireBytes(events.mid(0, reply + 1)) * SimConverter::kByteTimeNs / 1e9;
    WaitForSearch(window);
    return search;
}

struct Figures {
    std::vector<double> seconds;
    std::vector<double> wire;
};

// Runs searches with the devices named in DALVOR_EXTRA_PORTS; false when one did not reach the
// converter's status.
bool Measure(MainWindow& window, SimConverter& sim,
             const std::vector<std::unique_ptr<SilentDevice>>& silent, int runs, Figures& figures) {
    for (int i = 0; i < runs; ++i) {
        for (const auto& device : silent)
            device->Drain();
        const Search search = SearchToFirstStatus(window, sim);
        if (search.seconds < 0)
            return false;
        figures.seconds.push_back(search.seconds);
        figures.wire.push_back(search.wire);
    }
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

    SimSettings settings = SimModule(kModuleVog3G, "SN000042", "Desk");
    settings.fpgas[0] = SimShippedFpga();
    settings.configBlocks[{0, 0}] = QByteArray(CVog::kBlockLength, '\0');
    // The converter's line runs at its own pace, so the wire time is time the bytes take.
    settings.pacing = true;
    WindowRig rig(settings);
    if (!rig.Start(0)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    MainWindow& window = *rig.window;
    const QString converter = rig.sim.slavePath();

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
        bool measured = Measure(window, rig.sim, {}, 1, alone);
        ListPorts(silent, 1, converter);
        measured = measured && Measure(window, rig.sim, silent, 1, one);
        ListPorts(silent, kSilentDevices, converter);
        measured = measured && Measure(window, rig.sim, silent, 1, crowded);
        if (!measured) {
            std::fprintf(stderr, "a search did not reach the converter's status\n");
            return 1;
        }
    }

    using namespace bench_figures;
    std::printf("search to first status values, median (min-max) of %d; ratio to the wire time\n",
                runs);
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
    std::printf("goal: ratio <= 1.2 with the converter alone\n");
    return 0;
}
