// First show of each panel: from choosing its type on a shown window to its page painted (the
// panel's form built with its pixel fonts, the page painted), against a bare page shown in the
// same window just before it (plain labels under the window's style sheet, built and painted),
// and each form's share of it: the form built on a bare widget and the widget painted. Each
// figure is the median and range of 5 windows, each showing every panel once (a ratio pairs a
// panel's show with the bare page before it), and of 5 builds of each form. Run by hand:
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
#include <QLabel>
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

// The bare page: as many plain labels as a panel's form has widgets, about.
constexpr int kBareLabels = 150;

// The milliseconds from building a page of plain labels on the window's form to it painted.
double BareShow(MainWindow& window) {
    QElapsedTimer clock;
    clock.start();
    auto* page = new QWidget(window.centralWidget());
    for (int i = 0; i < kBareLabels; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), page);
        label->setGeometry(10 + i % 5 * 130, 10 + i / 5 * 16, 120, 16);
    }
    page->setGeometry(window.centralWidget()->rect());
    page->show();
    QCoreApplication::processEvents();
    window.repaint();
    const double ms = MillisecondsOf(clock);
    delete page;
    return ms;
}

// The milliseconds of each type's first show and of the bare page shown just before it.
struct Shows {
    std::map<int, std::vector<double>> panel, bare;
};

// One window: the milliseconds from choosing each type to its page painted, by type, each after
// a bare page.
void WindowFirstShows(const std::vector<int>& types, Shows& shows) {
    MainWindow window;
    window.show();
    WaitExposed(window);
    QCoreApplication::processEvents();
    for (int type : types) {
        sPageNames[type] = (window.MainUi().*(PanelRegistry::Row(type).page))->objectName();
        shows.bare[type].push_back(BareShow(window));
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        window.Panels().SelectDeviceUi(type);
        QCoreApplication::processEvents();
        window.repaint();
        shows.panel[type].push_back(MillisecondsOf(clock));
    }
    while (window.Connection().IsDiscovering()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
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
    Shows shows;
    for (int run = 0; run < kRuns; ++run) {
        WindowFirstShows(types, shows);
    }
    std::vector<double> bare;
    for (int type : types) {
        bare.insert(bare.end(), shows.bare[type].begin(), shows.bare[type].end());
    }
    std::printf("First show through the window, median (min-max) of %d windows:\n", kRuns);
    std::printf("  bare page of %d labels         %s ms\n", kBareLabels,
                qPrintable(Text(SpreadOf(bare), 1)));
    std::printf("  %-31s %-22s %s\n", "panel", "ms", "ratio to the bare page before it");
    int slowest = types.front();
    std::vector<double> ratios;
    const auto median = [&shows](int type) { return SpreadOf(shows.panel[type]).median; };
    for (int type : types) {
        const std::vector<double> paired = Ratios(shows.panel[type], shows.bare[type]);
        ratios.insert(ratios.end(), paired.begin(), paired.end());
        std::printf("  type %2d %-22s %-22s %s\n", type, qPrintable(sPageNames[type]),
                    qPrintable(Text(SpreadOf(shows.panel[type]), 1)),
                    qPrintable(Text(SpreadOf(paired), 2)));
        if (median(type) > median(slowest)) {
            slowest = type;
        }
    }
    std::printf("  slowest: type %d %s, %s ms (goal <= 100), %s times the bare page\n", slowest,
                qPrintable(sPageNames[slowest]),
                qPrintable(Text(SpreadOf(shows.panel[slowest]), 1)),
                qPrintable(Text(SpreadOf(Ratios(shows.panel[slowest], shows.bare[slowest])), 2)));
    std::printf("  every panel: %s times the bare page\n", qPrintable(Text(SpreadOf(ratios), 2)));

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
