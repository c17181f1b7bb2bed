// Entry point of the Dalvor program: run mode from the command line, then the window.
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

    // The forms place every widget in pixels around fonts given in points of 1/72 inch, so a
    // point must come out as one pixel, whatever the desktop's own resolution says.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QYR");
    QApplication::setOrganizationDomain("qyr-video.com");
    QApplication::setApplicationName("QYR Dalvor");

    int result = 0;
    {
        MainWindow window;
        window.show();
        result = app.exec();
    }
    return result;
}
