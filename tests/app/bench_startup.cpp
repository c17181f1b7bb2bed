// Start-up time (process start to the window shown, catalogue loaded, every form set up) and
// peak memory of the shell. Run by hand; prints both figures.
#include "mainwindow.h"
#include "run_mode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    sUserRunMode = argc > 1 && QByteArray(argv[1]) == "-d" ? 3 : 0;

    QApplication app(argc, argv);
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");

    double shownAfter = 0;
    double mainToShown = 0;
    {
        MainWindow window;
        window.show();
        while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        shownAfter = SecondsSinceProcessStart();
        mainToShown = sinceMain.nsecsElapsed() / 1e9;
        // Let the first search end before the window goes.
        while (window.IsDiscovering()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup (process start to window shown): %.3f s (target < 0.5 s)\n", shownAfter);
    std::printf("startup (main to window shown):          %.3f s\n", mainToShown);
    std::printf("peak memory (max RSS):                   %.1f MB (target < 80 MB)\n",
                usage.ru_maxrss / 1024.0);
    return 0;
}
