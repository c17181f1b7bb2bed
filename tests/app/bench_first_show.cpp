// First show of each panel: from choosing its type on a shown window to its page painted (the
// panel's form built with its pixel fonts, the page painted), and each form's share of it: the
// form built on a bare widget and the widget painted. Each figure is the median and range of 5
// windows, each showing every panel once, and of 5 builds of each form. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_first_show
#include "application_setup.h"
#include "bench_figures.h"
#include "build_paths.h"
#include "form_list.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "panel_registry.h"
#include "run_mode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace bench_figures;

double MillisecondsOf(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

void WaitExposed(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Every type with a panel and a page of its own, in type order.
std::vector<int> PanelTypes() {
    std::vector<int> types;
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Row(t);
        if (row.HasPanel() && row.page != nullptr) {
            types.push_back(t);
        }
    }
    return types;
}

// The name of a type's page on the window's form, "mTyvDpWidget" say.
std::map<int, QString> sPageNames;

// One window: the milliseconds from choosing each type to its page painted, by type.
std::map<int, double> WindowFirstShows(const std::vector<int>& types) {
    std::map<int, double> shows;
    MainWindow window;
    window.show();
    WaitExposed(window);
    QCoreApplication::processEvents();
    for (int type : types) {
        sPageNames[type] = (window.MainUi().*(PanelRegistry::Row(type).page))->objectName();
        QElapsedTimer clock;
        clock.start();
        window.Panels().SelectDeviceUi(type);
        QCoreApplication::processEvents();
        window.repaint();
        shows[type] = MillisecondsOf(clock);
    }
    while (window.Connection().IsDiscovering()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return shows;
}

struct FormTimes {
    std::vector<double> build, paint, total;
};

// One build of a form on a bare widget of the page's size, and its painting.
void MeasureForm(const FormEntry& entry, FormTimes& times) {
    QWidget host;
    host.resize(709, 537);
    QElapsedTimer clock;
    clock.start();
    entry.build(&host);
    const double built = MillisecondsOf(clock);
    host.grab();
    const double painted = MillisecondsOf(clock);
    times.build.push_back(built);
    times.paint.push_back(painted - built);
    times.total.push_back(painted);
}

} // namespace

int main(int argc, char* argv[]) {
    sUserRunMode = 0;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qunsetenv("DALVOR_EXTRA_PORTS");
    if (qEnvironmentVariableIsEmpty("DALVOR_RESOURCES")) {
        qputenv("DALVOR_RESOURCES", SourcePath("resources").toUtf8());
    }
    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();

    const std::vector<int> types = PanelTypes();
    std::map<int, std::vector<double>> shows;
    for (int run = 0; run < kRuns; ++run) {
        for (const auto& [type, ms] : WindowFirstShows(types)) {
            shows[type].push_back(ms);
        }
    }
    std::printf("First show through the window, ms, median (min-max) of %d windows:\n", kRuns);
    int slowest = types.front();
    for (int type : types) {
        std::printf("  type %2d %-22s %s\n", type, qPrintable(sPageNames[type]),
                    qPrintable(Text(SpreadOf(shows[type]), 1)));
        if (SpreadOf(shows[type]).median > SpreadOf(shows[slowest]).median) {
            slowest = type;
        }
    }
    std::printf("  slowest: type %d %s, %s ms (goal <= 100)\n", slowest,
                qPrintable(sPageNames[slowest]), qPrintable(Text(SpreadOf(shows[slowest]), 1)));

    std::printf("\nEach form on a bare widget, ms, median (min-max) of %d builds:\n", kRuns);
    std::printf("  %-14s %-22s %-22s %s\n", "form", "built", "painted", "total");
    std::map<std::string, FormTimes> forms;
    for (int run = 0; run < kRuns; ++run) {
        for (const FormEntry& entry : DalvorForms()) {
            MeasureForm(entry, forms[entry.name]);
        }
    }
    for (const FormEntry& entry : DalvorForms()) {
        const FormTimes& t = forms[entry.name];
        std::printf("  %-14s %-22s %-22s %s\n", entry.name, qPrintable(Text(SpreadOf(t.build), 1)),
                    qPrintable(Text(SpreadOf(t.paint), 1)), qPrintable(Text(SpreadOf(t.total), 1)));
    }
    // Out before the exit handlers run: a leak checker's report ends the process unflushed.
    std::fflush(stdout);
    return 0;
}
