// Entry point of the Dalvor program: run mode from the command line, then the window.
#include "application_setup.h"
#include "command_line.h"
#include "mainwindow.h"
#include "run_mode.h"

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

    PrepareApplication();
    QApplication app(argc, argv);
    ConfigureApplication();

    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    return result;
}
