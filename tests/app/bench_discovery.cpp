// Discovery with many serial devices: the time from a search's start to the first status read
// of the converter it connects, with the simulated VOG-3G alone and with 15 silent devices
// (pseudo-terminals nothing answers on) listed before it, and what each silent device adds.
// Run by hand: bench_discovery [searches per figure, default 5]; it prints medians in seconds
// and their ratio.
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Seconds from a search's start to the converter's first status register read, or -1 when
// none came.
double SearchToFirstStatusRead(MainWindow& window, SimConverter& sim) {
    Settle(&window);
    sim.clearRecord();
    QElapsedTimer clock;
    clock.start();
    window.Refresh();
    while (RequestCount(sim, kReadDeviceDataImmediateCmd) == 0) {
        if (clock.elapsed() > 60000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    WaitForSearch(window);
    return seconds;
}

// The median of runs searches with the devices named in DALVOR_EXTRA_PORTS.
double Measure(MainWindow& window, SimConverter& sim,
               const std::vector<std::unique_ptr<SilentDevice>>& silent, int runs) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        for (const auto& device : silent)
            device->Drain();
        const double s = SearchToFirstStatusRead(window, sim);
        if (s < 0)
            return -1;
        seconds.push_back(s);
    }
    return Median(seconds);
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
    WindowRig rig(settings);
    if (!rig.Start(0)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    MainWindow& window = *rig.window;
    const QString converter = rig.sim.slavePath();

    const double alone = Measure(window, rig.sim, {}, runs);

    std::vector<std::unique_ptr<SilentDevice>> silent;
    QStringList ports;
    for (int i = 0; i < kSilentDevices; ++i) {
        silent.push_back(std::make_unique<SilentDevice>());
        if (!silent.back()->IsOpen()) {
            std::fprintf(stderr, "no pseudo-terminal for a silent device\n");
            return 1;
        }
        ports << silent.back()->Path();
    }
    qputenv("DALVOR_EXTRA_PORTS", (ports.join(':') + ':' + converter).toUtf8());
    const double crowded = Measure(window, rig.sim, silent, runs);
    if (alone < 0 || crowded < 0) {
        std::fprintf(stderr, "a search did not reach the converter's status\n");
        return 1;
    }

    const double perSilent = (crowded - alone) / kSilentDevices;
    std::printf("search to first status read, converter alone:          %.3f s\n", alone);
    std::printf("search to first status read, %d silent devices before: %.3f s (goal <= 1 s)\n",
                kSilentDevices, crowded);
    std::printf("each silent device adds:                               %.3f s (goal <= 0.1 s)\n",
                perSilent);
    std::printf("ratio %d devices / converter alone:                    %.2f\n", kSilentDevices + 1,
                alone > 0 ? crowded / alone : 0);
    return 0;
}
