// Wire time of the TOVO panel's reads against the simulated converter at line rate: one status
// poll (the register read on the link and the status shown; in developer mode with the upper
// registers and the checksum cycle), one tick of the 100 ms link-timing view, and, with both timers
// running as in use, how often the timing view ticks and how late it runs behind the poll.
// Run by hand:
//   bench_tovo_timing [seconds]   the pile-up run lasts this long (default 20 s)
#include "panel_rig.h"
#include "tovo.h"
#include "tovo_panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace panel_rig;

namespace {

const PanelUnderTest kTovo{
    kModuleTovo, "TOVO", kTovoBlockLength, Regs({}), "", {}, "", "", "", "", "",
};

// A quad link as the shipped example has it, so the poll decodes a live picture.
void LiveRegisters(Rig& rig) {
    QByteArray r(256, '\0');
    const int bytes[][2] = {{48, 0x50}, {49, 0x51}, {50, 0x85}, {52, 0xF1},
                            {53, 0x2D}, {54, 0x05}, {55, 0x04}, {56, 0x80}};
    for (const auto& b : bytes)
        r[b[0]] = char(b[1]);
    for (int k = 0; k < 4; ++k) {
        r[64 + 5 * k] = char(0x83);
        r[65 + 5 * k] = char(0xCA);
        r[66 + 5 * k] = char(0x03);
        r[96 + 4 * k] = char(0x83);
        r[98 + 4 * k] = char(0x04);
    }
    rig.SetRegisters(r);
}

// Milliseconds of wall time per call, averaged over count calls.
double Average(int count, const std::function<void()>& call) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        call();
    return double(clock.nsecsElapsed()) / 1e6 / count;
}

// Runs run on a TOVO connected at line rate in the run mode, with a live picture.
void WithTovo(int runMode, const std::function<void(Rig&, MainWindow&, TovoPanel&)>& run) {
    Rig rig(kTovo);
    rig.sim.setPacing(true);
    LiveRegisters(rig);
    if (!rig.Start(runMode)) {
        std::printf("could not connect to the simulated converter\n");
        return;
    }
    run(rig, *rig.window, dynamic_cast<TovoPanel&>(rig.window->Panels().PanelFor(kModuleTovo)));
}

const char* ModeName(int runMode) {
    return runMode == 3 ? "developer" : "end user";
}

void WireTimes(int runMode) {
    WithTovo(runMode, [runMode](Rig&, MainWindow& w, TovoPanel& panel) {
        panel.ConfigTimer()->stop();
        // The poll's read on the link and its display, one after the other.
        const double poll = Average(20, [&w] {
            w.Status().UpdateStatusUi();
            Settle(&w);
        });
        const double tick = Average(50, [&w, &panel] {
            panel.UpdateTimingStatusUi();
            Settle(&w);
        });
        std::printf("%-9s  status poll %6.1f ms   timing tick %5.1f ms\n", ModeName(runMode), poll,
                    tick);
        std::fflush(stdout);
    });
}

// Status reads of the record at an address: a poll reads from 0, a timing tick from 84.
int ReadsAt(const SimConverter& sim, quint32 address) {
    int reads = 0;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() > 9 && quint8(r.at(0)) == kPeek &&
            ((quint32(quint8(r.at(5))) << 24) | (quint32(quint8(r.at(6))) << 16) |
             (quint32(quint8(r.at(7))) << 8) | quint8(r.at(8))) == address) {
            ++reads;
        }
    }
    return reads;
}

// Both timers as in use: the window's 1000 ms status poll and the panel's 100 ms timing view,
// on the one GUI thread. Counts the polls and timing ticks and the longest gap between two
// ticks.
void PileUp(int runMode, int seconds) {
    WithTovo(runMode, [runMode, seconds](Rig& rig, MainWindow&, TovoPanel& panel) {
        QElapsedTimer clock;
        std::vector<double> gaps;
        qint64 last = -1;
        QObject::connect(panel.ConfigTimer(), &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                gaps.push_back(double(now - last) / 1e6);
            last = now;
        });
        rig.sim.clearRecord();
        clock.start();
        QTest::qWait(seconds * 1000);
        panel.ConfigTimer()->stop();
        std::sort(gaps.begin(), gaps.end());
        const double longest = gaps.empty() ? 0 : gaps.back();
        const double median = gaps.empty() ? 0 : gaps[gaps.size() / 2];
        std::printf("%-9s  %d s: %d polls, %d timing reads (%d at 100 ms), gap median %.1f ms, "
                    "longest %.1f ms\n",
                    ModeName(runMode), seconds, ReadsAt(rig.sim, 0),
                    ReadsAt(rig.sim, kTovoTimingRegister),
                    seconds * 1000 / TovoCorePanel::kTimingMs, median, longest);
        std::fflush(stdout);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    QTemporaryDir config;
    if (!UsePrivateHome(home, config)) {
        std::printf("no private home\n");
        return 1;
    }
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 20;
    WireTimes(0);
    WireTimes(3);
    PileUp(0, seconds);
    PileUp(3, seconds);
    return 0;
}
