// What a start measured by bench_startup reports, the same in the program's start and in the
// one-label window's program: "shown" on standard output at the first turn of the event loop
// after the window is shown (mapped and exposed, its first paint done), then one line of figures.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace startup_report {

// Seconds since the process started, from the kernel's start time (clock-tick resolution).
inline double SecondsSinceProcessStart() {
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

// Processor seconds this process has used, its threads' together.
inline double ProcessorSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The start of one window, told to the measuring parent.
class Start {
public:
    // Waits for the window's first turn of the event loop (what was posted while the window was
    // made and shown, its first paint among it, has run), then tells the parent at once.
    explicit Start(QWidget& window) {
        while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        mShownAfter = SecondsSinceProcessStart();
        mProcessor = ProcessorSeconds();
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
    }

    // "<seconds to shown by the kernel's clock> <peak MB> <forms built> <processor seconds to
    // shown>", once the start's work is over.
    void Figures(int formsBuilt) const {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.4f %.1f %d %.4f\n", mShownAfter, usage.ru_maxrss / 1024.0, formsBuilt,
                    mProcessor);
        // Out before the exit handlers run: a leak checker's report ends the process unflushed.
        std::fflush(stdout);
    }

private:
    double mShownAfter = 0;
    double mProcessor = 0;
};

} // namespace startup_report
