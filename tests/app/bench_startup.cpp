// Start-up of the program against an empty Qt window: time from process start to the window
// shown (the shipped catalogue loaded, the panels made) and peak memory, on the offscreen
// platform and, where a display is set (Xvfb), on X as well. Run by hand: bench_startup
// [runs per figure, default 7]; it starts itself once per run and prints medians and ratios.
#include "application_setup.h"
#include "build_paths.h"
#include "mainwindow.h"
#include "panel_registry.h"
#include "run_mode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Seconds since the process started, from the kernel's start time (clock-tick resolution).
double SecondsSinceProcessStart() {
    QFile stat("/proc/self/stat");
    QFile uptime("/proc/uptime");
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray line = stat.readAll();
    // Fields after the command name (which may hold blanks) start behind the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22: starttime
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return up - startTicks / double(sysconf(_SC_CLK_TCK));
}

void WaitExposed(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Tells the measuring parent at once that the window is shown.
void Shown() {
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
}

// One measured start: "shown", then "<seconds to shown by the kernel's clock> <peak MB>
// <forms built>" on standard output.
int MeasureOnce(int argc, char** argv, bool program) {
    if (program) {
        PrepareApplication();
    }
    QApplication app(argc, argv);
    double shownAfter = 0;
    int built = 0;
    if (program) {
        ConfigureApplication();
        MainWindow window;
        window.show();
        WaitExposed(window);
        shownAfter = SecondsSinceProcessStart();
        Shown();
        for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
            const PanelRow& row = PanelRegistry::Row(t);
            built += row.HasPanel() && window.FormBuilt(t) ? 1 : 0;
        }
        // Let the first search end before the window goes.
        while (window.IsDiscovering()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    } else {
        QMainWindow window;
        window.resize(709, 537);
        window.show();
        WaitExposed(window);
        shownAfter = SecondsSinceProcessStart();
        Shown();
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.4f %.1f %d\n", shownAfter, usage.ru_maxrss / 1024.0, built);
    return 0;
}

struct Figures {
    double seconds = 0;
    double megabytes = 0;
    int built = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median figures of runs starts of this program in a mode, with extra environment. The time
// runs from the start of the process to its line saying the window is shown.
Figures Measure(const QString& mode, const QStringList& environment, int runs) {
    std::vector<double> seconds;
    std::vector<double> megabytes;
    Figures figures;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& pair : environment) {
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        }
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {mode});
        child.waitForReadyRead(60000);
        seconds.push_back(clock.nsecsElapsed() / 1e9);
        child.waitForFinished(60000);
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const QList<QByteArray> fields = lines.last().split(' ');
        megabytes.push_back(fields.value(1).toDouble());
        figures.built = fields.value(2).toInt();
    }
    figures.seconds = Median(seconds);
    figures.megabytes = Median(megabytes);
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--program" || mode == "--empty") {
        sUserRunMode = 0;
        return MeasureOnce(argc, argv, mode == "--program");
    }

    QCoreApplication app(argc, argv);
    const int runs = mode.toInt() > 0 ? mode.toInt() : 7;
    // The shipped catalogue of the source tree, unless the caller names another.
    QStringList common;
    if (qEnvironmentVariableIsEmpty("DALVOR_RESOURCES")) {
        common << "DALVOR_RESOURCES=" + SourcePath("resources");
    }
    int panels = 0;
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        panels += PanelRegistry::Row(t).HasPanel() ? 1 : 0;
    }
    std::printf("medians of %d starts each; %d panels registered\n", runs, panels);

    struct Platform {
        const char* name;
        QStringList environment;
    };
    std::vector<Platform> platforms = {{"offscreen", {"QT_QPA_PLATFORM=offscreen"}}};
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        platforms.push_back({"X display", {"QT_QPA_PLATFORM=xcb"}});
    }
    for (const Platform& platform : platforms) {
        const Figures empty = Measure("--empty", common + platform.environment, runs);
        const Figures program = Measure("--program", common + platform.environment, runs);
        std::printf("%s:\n", platform.name);
        std::printf("  empty Qt window:  %.3f s, %.1f MB peak\n", empty.seconds, empty.megabytes);
        std::printf("  Dalvor:           %.3f s, %.1f MB peak, %d of %d forms built at start\n",
                    program.seconds, program.megabytes, program.built, panels);
        std::printf("  ratio:            %.2f time (goal <= 1.5), %.2f memory\n",
                    program.seconds / empty.seconds, program.megabytes / empty.megabytes);
        if (platform.environment.contains("QT_QPA_PLATFORM=xcb")) {
            // What a user's environment that asks for the OpenGL integration costs.
            const Figures gl = Measure(
                "--program",
                common + platform.environment + QStringList{"QT_XCB_GL_INTEGRATION=xcb_glx"}, runs);
            std::printf("  Dalvor, OpenGL integration asked for: %.3f s, %.1f MB peak\n",
                        gl.seconds, gl.megabytes);
        }
    }
    return 0;
}
