// Start-up of the program against a one-label Qt window in a program of its own
// (startup_baseline, built beside this one): time from process start to the first turn of the
// event loop after the window is shown (mapped and exposed, its first paint done) and peak
// memory. This bench starts both as child processes, the program as itself with --program, and
// both report alike (startup_report.h). Both prepare Qt alike and load the same OpenGL
// integration: on the offscreen platform, and where a display is set (Xvfb) on X both without
// and both with the OpenGL integration. Each figure is the median and range of 12 starts of
// each side taking turns; a ratio pairs each start of the program with the one-label window's
// start before it. On X both run in a desktop session's setting: where no session bus runs, one
// is started for them (a window's menu bar asks the session bus for a global menu, and without
// one the bus library tries to start a bus, a cost no desktop has). Run by hand:
//   Xvfb :91 -screen 0 1920x1080x24 &   DISPLAY=:91 bench_startup
#include "application_setup.h"
#include "bench_figures.h"
#include "build_paths.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "panel_registry.h"
#include "run_mode.h"
#include "startup_report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <vector>

namespace {

// The starts of each side: the machine's spread shows in a dozen.
constexpr int kStarts = 12;

// One measured start of the program, reported as startup_report.h says.
int MeasureProgram(int argc, char** argv) {
    // As the one-label window's program: the same scaling, and the OpenGL integration the
    // environment names.
    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();
    MainWindow window;
    window.show();
    const startup_report::Start start(window);
    int built = 0;
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Row(t);
        built += row.HasPanel() && window.Panels().FormBuilt(t) ? 1 : 0;
    }
    // Let the first search end before the window goes.
    while (window.Connection().IsDiscovering()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    start.Figures(built);
    return 0;
}

struct Figures {
    double seconds = 0;
    double megabytes = 0;
    int built = 0;
    double processor = 0;
};

// One start of a program with its arguments and extra environment. The time runs from the start
// of the process to its line saying the window is shown.
Figures MeasureStart(const QString& program, const QStringList& arguments,
                     const QStringList& environment) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : environment) {
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    }
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    child.waitForReadyRead(60000);
    Figures figures;
    figures.seconds = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(60000);
    const QList<QByteArray> fields =
        child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    figures.megabytes = fields.value(1).toDouble();
    figures.built = fields.value(2).toInt();
    figures.processor = fields.value(3).toDouble();
    return figures;
}

// The one-label window's program, beside this one.
QString BaselineProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/startup_baseline");
}

// The program against the one-label window in the same environment, their starts taking turns.
void Compare(const char* name, const QStringList& environment, int panels) {
    using namespace bench_figures;
    std::vector<double> labelSeconds, labelMegabytes, programSeconds, programMegabytes;
    std::vector<double> labelProcessor, programProcessor;
    int built = 0;
    for (int i = 0; i < kStarts; ++i) {
        const Figures label = MeasureStart(BaselineProgram(), {}, environment);
        const Figures program =
            MeasureStart(QCoreApplication::applicationFilePath(), {"--program"}, environment);
        labelSeconds.push_back(label.seconds);
        labelMegabytes.push_back(label.megabytes);
        programSeconds.push_back(program.seconds);
        programMegabytes.push_back(program.megabytes);
        labelProcessor.push_back(label.processor);
        programProcessor.push_back(program.processor);
        built = program.built;
    }
    std::printf("%s:\n", name);
    std::printf("  one-label window: %s s, %s MB peak\n",
                qPrintable(Text(SpreadOf(labelSeconds), 3)),
                qPrintable(Text(SpreadOf(labelMegabytes), 1)));
    std::printf("  Dalvor:           %s s, %s MB peak, %d of %d forms built at start\n",
                qPrintable(Text(SpreadOf(programSeconds), 3)),
                qPrintable(Text(SpreadOf(programMegabytes), 1)), built, panels);
    std::printf("  ratio:            %s time (goal <= 1.5), %s memory\n",
                qPrintable(Text(SpreadOf(Ratios(programSeconds, labelSeconds)), 2)),
                qPrintable(Text(SpreadOf(Ratios(programMegabytes, labelMegabytes)), 2)));
    std::printf("  processor time:   %s s against %s s, ratio %s\n",
                qPrintable(Text(SpreadOf(programProcessor), 3)),
                qPrintable(Text(SpreadOf(labelProcessor), 3)),
                qPrintable(Text(SpreadOf(Ratios(programProcessor, labelProcessor)), 2)));
    std::fflush(stdout);
}

// Whether a session bus is there for the children: named, or at the desktop's usual place.
bool SessionBusRuns() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFile::exists(runtime + "/bus");
}

// Starts a session bus of the bench's own; the environment that names it to the children (none
// where it cannot be started).
QStringList StartSessionBus(QProcess& bus) {
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus.waitForStarted(5000) || !bus.waitForReadyRead(5000)) {
        std::printf("no session bus: the menu bar's query for a global menu tries to start one\n");
        return {};
    }
    std::printf("a session bus started for the bench, as a desktop session has one\n");
    return {"DBUS_SESSION_BUS_ADDRESS=" + QString::fromLocal8Bit(bus.readLine().trimmed())};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--program") {
        sUserRunMode = 0;
        return MeasureProgram(argc, argv);
    }

    QCoreApplication app(argc, argv);
    if (!QFileInfo(BaselineProgram()).isExecutable()) {
        std::fprintf(stderr, "%s is not built beside the bench\n", qPrintable(BaselineProgram()));
        return 1;
    }
    // The shipped catalogue of the source tree, unless the caller names another.
    QStringList common;
    if (qEnvironmentVariableIsEmpty("DALVOR_RESOURCES")) {
        common << "DALVOR_RESOURCES=" + SourcePath("resources");
    }
    int panels = 0;
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        panels += PanelRegistry::Row(t).HasPanel() ? 1 : 0;
    }
    std::printf("%d starts of each, taking turns; median (min-max); %d panels registered\n",
                kStarts, panels);
    Compare("offscreen", common + QStringList{"QT_QPA_PLATFORM=offscreen"}, panels);
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        QProcess bus;
        if (!SessionBusRuns()) {
            common << StartSessionBus(bus);
        }
        // The OpenGL integration is named for both sides, so that neither loads what the other
        // does not: the program leaves it out by default, a user's environment may ask for it.
        const QStringList x = common + QStringList{"QT_QPA_PLATFORM=xcb"};
        Compare("X display, no OpenGL integration", x + QStringList{"QT_XCB_GL_INTEGRATION=none"},
                panels);
        Compare("X display, OpenGL integration (GLX)",
                x + QStringList{"QT_XCB_GL_INTEGRATION=xcb_glx"}, panels);
        bus.kill();
        bus.waitForFinished();
    }
    return 0;
}
