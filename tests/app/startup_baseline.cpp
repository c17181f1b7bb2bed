// The baseline of bench_startup: a one-label window in a program of its own, with Qt and nothing
// else linked, whose application is prepared as the program prepares its own (the scaling and
// the OpenGL integration). It reports its start as the program's start does (startup_report.h).
#include "application_setup.h"
#include "startup_report.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    PrepareApplication();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("QYR Dalvor")));
    // The program's window size.
    window.resize(709, 537);
    window.show();
    const startup_report::Start start(window);
    start.Figures(0);
    return 0;
}
