// Entry point of the Dalvor program: run mode from the command line, then the window.
#include "application_setup.h"
#include "command_line.h"
#include "mainwindow.h"
#include "run_mode.h"
#include "termination_signals.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    sUserRunMode = 0;
    const CommandLineResult command = ParseCommandLine(argc, argv);
    if (!command.output.isEmpty()) {
        std::fwrite(command.output.constData(), 1, static_cast<size_t>(command.output.size()),
                    stdout);
        std::fflush(stdout);
    }
    if (command.exitNow) {
        return command.exitCode;
    }
    sUserRunMode = command.runMode;

    // Before any thread exists: a termination signal reaches the window's thread only, and
    // none before the window can close.
    TerminationSignals::HoldFromNewThreads();
    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();

    int result = 0;
    {
        MainWindow window;
        // Logout, shutdown, kill and Ctrl+C close the window as its close button does.
        TerminationSignals ending;
        QObject::connect(&ending, &TerminationSignals::Received, &window, &MainWindow::EndOnSignal);
        window.show();
        result = app.exec();
    }
    return result;
}
