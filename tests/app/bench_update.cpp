// Benchmark of a whole firmware update of a simulated converter paced at 38400 baud: the time
// the chain takes against the wire time of the bytes it exchanged, the reconnect wait aside.
#include "bench_bare_link.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "run_mode.h"
#include "session_state.h"
#include "update_fixture.h"
#include "window_rig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace update_fixture;

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    // Sleeps in the event loop between looks, so the benchmark takes no processor time of
    // its own away from the update.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    look.start(20);
    return done() || loop.exec() == 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir config;
    QTemporaryDir home;
    QTemporaryDir resources;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qputenv("DALVOR_RESOURCES", resources.path().toUtf8());

    // Images of a size that real ones could have, yet a run of about half a minute.
    ImageSizes sizes;
    sizes.app = 32 * 1024;
    sizes.fpga0 = 48 * 1024;
    sizes.lut0 = 8 * 1024;
    sizes.lut1 = 8 * 1024;
    sizes.fpga2 = 16 * 1024;
    if (!WriteCatalogue(resources.path()) || !WriteImages(resources.path(), sizes)) {
        std::fprintf(stderr, "cannot write the catalogue\n");
        return 1;
    }

    const int packetSize = argc > 1 ? QString(argv[1]).toInt() : 64;
    SimSettings settings = Vog();
    settings.pacing = true;
    settings.packetSize = static_cast<quint16>(packetSize);
    SimConverter sim(settings);
    if (!StartSimulator(sim)) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.errorString()));
        return 1;
    }
    sUserRunMode = 2; // no question

    MainWindow window;
    // The module's arrival is not seen on a pseudo-terminal: look for it after 1 s.
    window.Firmware().UpdateSteps().reconnect.SetWait(100, 10);
    // Connected, and the page has offered the update: the button is enabled by the page's
    // refresh after the connection, and a click before it would do nothing.
    if (!WaitFor(
            [&] {
                return !window.Connection().IsDiscovering() && LinkOf(window).IsConnected() &&
                       UnknownUi(window).mUpdatePushButton->isEnabled();
            },
            30000)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }

    QElapsedTimer clock;
    qint64 reconnectStart = 0;
    qint64 reconnectEnd = 0;
    qint64 chainEnd = 0;
    QVector<SimEvent> before;
    QVector<SimEvent> after;
    // Run on the step threads themselves, at their exact start and end.
    QObject::connect(
        &window.Firmware().UpdateSteps().reconnect, &QThread::started, &window,
        [&] {
            reconnectStart = clock.nsecsElapsed();
            before = sim.takeRecord();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window.Firmware().UpdateSteps().reconnect, &QThread::finished, &window,
        [&] {
            reconnectEnd = clock.nsecsElapsed();
            sim.takeRecord();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window.Firmware().UpdateSteps().cleanup, &QThread::finished, &window,
        [&] {
            chainEnd = clock.nsecsElapsed();
            after = sim.takeRecord();
        },
        Qt::DirectConnection);

    sim.clearRecord();
    clock.start();
    UnknownUi(window).mUpdatePushButton->click();
    if (!WaitFor([&] { return window.State().ChainState() == SessionState::Chain::kNone; },
                 600000)) {
        std::fprintf(stderr, "the update did not end\n");
        return 1;
    }
    const QString outcome = UnknownUi(window).mUpdateProgressMessageLabel->text();

    const qint64 active = reconnectStart + (chainEnd - reconnectEnd);
    const qint64 bytes = bare_link::WireBytes(before) + bare_link::WireBytes(after);
    const qint64 wire = bytes * SimConverter::kByteTimeNs;
    const qint64 imageBytes = sizes.app + sizes.fpga0 + sizes.lut0 + sizes.lut1 + sizes.fpga2;
    std::printf("outcome:                 %s\n", qPrintable(outcome));
    std::printf("packet size:             %d bytes\n", packetSize);
    std::printf("image bytes:             %lld\n", imageBytes);
    std::printf("bytes on the wire:       %lld (reconnect aside)\n", bytes);
    std::printf("whole update:            %.3f s\n", chainEnd / 1e9);
    std::printf("reconnect step:          %.3f s (aside)\n", (reconnectEnd - reconnectStart) / 1e9);
    std::printf("update without reconnect: %.3f s\n", active / 1e9);
    std::printf("wire time of its bytes:  %.3f s\n", wire / 1e9);
    std::printf("overhead:                %.2f %%\n", 100.0 * double(active - wire) / double(wire));
    std::printf("ratio to the wire:       %.3f\n", double(active) / double(wire));
    // What the line's simulation and the system's wake-ups leave between exchanges, the
    // program's share included (bench_engine's bare loop gives the line's alone).
    bare_link::PrintGaps("", after);
    return outcome.startsWith("Manufacturing - Update Complete") ? 0 : 1;
}
