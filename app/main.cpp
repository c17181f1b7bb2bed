// Entry point of the Dalvor program: run mode from the command line, then the window.
#include "application_setup.h"
#include "command_line.h"
#include "mainwindow.h"
#include "run_mode.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    sUserRunMode = 0;
    const CommandLineResult command = ParseCommandLine(argc, argv);
    PrintCommandLineOutput(command);
    if (command.exitNow) {
        return command.exitCode;
    }
    sUserRunMode = command.runMode;

    // Before any thread exists: a termination signal reaches no worker. Until the window runs
    // (while the application is set up and the window built) and once it has closed, a signal
    // ends the program at once.
    PrepareProcess();
    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();

    MainWindow window;
    return window.Run();
}
