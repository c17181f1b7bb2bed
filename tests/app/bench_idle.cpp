// Processor time of the program idle while connected: the window polling a simulated VOG-3G
// once a second, against the same status exchanges with the panel's decoding switched off
// (the wire work alone). Run by hand: bench_idle [seconds per run, default 15].
#include "catalogue_files.h"
#include "sim_helpers.h"
#include "vog.h"
#include "window_rig.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double ProcessCpuSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor seconds per minute over a run of the event loop.
double CpuPerMinute(int seconds) {
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (ProcessCpuSeconds() - before) * 60.0 / seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir config;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());

    SimSettings settings = SimModule(kModuleVog3G, "SN000042", "Desk");
    settings.fpgas[0] = SimShippedFpga();
    settings.configBlocks[{0, 0}] = QByteArray(CVog::kBlockLength, '\0');
    // Signals locked on both inputs, so the labels show formats in their colours.
    for (int i = 0; i < 16; ++i) {
        settings.registers[{kInterfaceSPIControl, 0, quint32(i)}] = quint8(i == 0 ? 0x33 : 0x01);
    }
    WindowRig rig(settings);
    if (!rig.Start(0) || !rig.window->ConfigValid()) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    MainWindow& window = *rig.window;
    window.show();
    QTimer* statusTimer = Probe(window).mStatusTimer;
    // The same reads at the same rate, nothing shown.
    QTimer wireOnly;
    wireOnly.setInterval(1000);
    QObject::connect(&wireOnly, &QTimer::timeout, &window, [&window] { window.LoadRegisters(); });

    double shown = 0;
    double wire = 0;
    for (int round = 0; round < 2; ++round) {
        statusTimer->stop();
        wireOnly.start();
        wire += CpuPerMinute(seconds) / 2;
        wireOnly.stop();
        statusTimer->start(1000);
        shown += CpuPerMinute(seconds) / 2;
    }
    const int reads = rig.sim.requests().size();
    std::printf("idle, connected, status shown:   %.3f s processor time per minute\n", shown);
    std::printf("idle, connected, reads only:     %.3f s processor time per minute\n", wire);
    std::printf("ratio shown / reads only:        %.2f (goal <= 1.5)\n",
                wire > 0 ? shown / wire : 0);
    std::printf("requests answered:               %d\n", reads);
    return 0;
}
