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

    // Before any thread exists: a termination signal reaches no worker. Until the window takes
    // them (while it is built, as the catalogue is read) and once it has gone, a signal ends the
    // program at once.
    PrepareProcess();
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
