// Processor time of the program idle while connected, against a minimal poller doing the same
// reads. The simulated VOG-3G runs in this process, at line rate; the program and the poller
// each run in a process of their own (this program started again), so each counts its own
// threads and nothing of the simulator's. The program's window connects and polls as it does
// for a user; the simulator records what it asked and how long each answer was, and the poller
// (plain reads and writes on the port, no event loop) then sends the same requests at the same
// moments and reads the same answers. 5 runs of each, taking turns; a ratio pairs each run of
// the program with the poller's replay of it. Run by hand:
//   bench_idle [seconds per run, default 15]      (on X when DISPLAY is set, else offscreen)
#include "application_setup.h"
#include "bench_figures.h"
#include "catalogue_files.h"
#include "sim_helpers.h"
#include "vog.h"
#include "window_rig.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

double ProcessCpuSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The requests of a run of the program: when each came after the first, its bytes, and how
// many bytes answered it.
struct Replay {
    QVector<qint64> offsetsNs;
    QVector<QByteArray> requests;
    QVector<int> replyLengths;
};

Replay ReplayOf(const QVector<SimEvent>& record) {
    Replay replay;
    qint64 firstNs = -1;
    for (const SimEvent& event : record) {
        if (event.kind == SimEvent::Request) {
            firstNs = firstNs < 0 ? event.timeNs : firstNs;
            replay.offsetsNs << event.timeNs - firstNs;
            replay.requests << event.bytes;
            replay.replyLengths << 0;
        } else if (event.kind == SimEvent::Reply && !replay.replyLengths.isEmpty()) {
            replay.replyLengths.last() += event.bytes.size();
        }
    }
    return replay;
}

// The program, connected through its own search: "ready" once its first reads are over, then
// its processor seconds per minute over the run; it keeps the connection until standard input
// ends, so that the parent takes the record of the run alone.
int ProgramRun(int argc, char** argv, int seconds) {
    sUserRunMode = 0;
    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();
    MainWindow window;
    window.show();
    if (!WaitForSearch(window) || !LinkOf(window).IsConnected() ||
        !QTest::qWaitFor([&window] { return window.ConfigValid(); }, 10000)) {
        std::fprintf(stderr, "no connection to the simulated converter\n");
        return 1;
    }
    QTest::qWait(2000);
    std::puts("ready");
    std::fflush(stdout);
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("%.4f\n", (ProcessCpuSeconds() - before) * 60.0 / seconds);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// The poller: the replay's requests on the port at their moments, each answer read whole; its
// processor seconds per minute over the run.
int PollerRun(const char* port, const QString& replayFile, int seconds) {
    Replay replay;
    QFile file(replayFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    in >> replay.offsetsNs >> replay.requests >> replay.replyLengths;
    const int fd = ::open(port, O_RDWR | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open %s\n", port);
        return 1;
    }
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, B38400);
    tcsetattr(fd, TCSANOW, &tio);

    const double before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    char buffer[512];
    for (int i = 0; i < replay.requests.size(); ++i) {
        std::this_thread::sleep_until(start + std::chrono::nanoseconds(replay.offsetsNs[i]));
        const QByteArray& request = replay.requests[i];
        if (::write(fd, request.constData(), size_t(request.size())) != request.size())
            break;
        for (int got = 0; got < replay.replyLengths[i];) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 1000) <= 0)
                break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got += int(n);
        }
    }
    std::this_thread::sleep_until(start + std::chrono::seconds(seconds));
    std::printf("%.4f\n", (ProcessCpuSeconds() - before) * 60.0 / seconds);
    ::close(fd);
    return 0;
}

// The next line of a child's output; empty when it ended first.
QByteArray LineOf(QProcess& child, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!child.canReadLine() && clock.elapsed() < timeoutMs) {
        if (!child.waitForReadyRead(int(timeoutMs - clock.elapsed())) &&
            child.state() != QProcess::Running)
            break;
    }
    return child.readLine().trimmed();
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--program" && argc > 2)
        return ProgramRun(argc, argv, atoi(argv[2]));
    if (mode == "--poller" && argc > 4)
        return PollerRun(argv[2], QString::fromLocal8Bit(argv[3]), atoi(argv[4]));

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir config;
    QTemporaryDir home;
    QTemporaryDir replays;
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
    SimConverter sim(settings);
    sim.setPacing(true);
    if (!StartSimulator(sim)) {
        std::fprintf(stderr, "the simulated converter did not start\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString count = QString::number(seconds);
    std::vector<double> program, poller, requests;
    for (int run = 0; run < bench_figures::kRuns; ++run) {
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(self, {"--program", count});
        if (LineOf(window, 60000) != "ready") {
            std::fprintf(stderr, "the program did not connect\n");
            return 1;
        }
        sim.clearRecord();
        program.push_back(LineOf(window, seconds * 1000 + 30000).toDouble());
        const Replay replay = ReplayOf(sim.takeRecord());
        window.closeWriteChannel();
        window.waitForFinished(30000);
        requests.push_back(replay.requests.size());

        const QString replayFile = replays.filePath(QString("run%1").arg(run));
        QFile file(replayFile);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QDataStream out(&file);
        out << replay.offsetsNs << replay.requests << replay.replyLengths;
        file.close();
        QProcess reads;
        reads.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reads.start(self, {"--poller", sim.slavePath(), replayFile, count});
        poller.push_back(LineOf(reads, seconds * 1000 + 30000).toDouble());
        reads.waitForFinished(30000);
    }

    using namespace bench_figures;
    std::printf("idle, connected to a simulated VOG-3G at line rate; %d runs of %d s each, taking "
                "turns; median (min-max)\n",
                kRuns, seconds);
    std::printf("  Dalvor, every thread:         %s s processor time per minute\n",
                qPrintable(Text(SpreadOf(program), 3)));
    std::printf("  poller, the same exchanges:   %s s processor time per minute\n",
                qPrintable(Text(SpreadOf(poller), 3)));
    std::printf("  ratio:                        %s (goal <= 1.5)\n",
                qPrintable(Text(SpreadOf(Ratios(program, poller)), 2)));
    std::printf("  requests per run:             %s\n", qPrintable(Text(SpreadOf(requests), 0)));
    return 0;
}
