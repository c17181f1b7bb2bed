// qyrsim: serves a simulated QYR converter on a pseudo-terminal until it is killed.
#include "sim_converter.h"
#include "sim_settings_json.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <pthread.h>

// Turns command-line options and an optional JSON file into one SimSettings, starts a SimConverter
// on it and prints the terminal's path for whoever launched the program. Settings are layered: the
// defaults, then the file, then the options, so an option wins over the same key in the file. The
// main thread then only waits for a stop signal, while the simulator serves in its own thread, and
// shuts it down when one comes. Bad settings and a failed start end the program with exit code 2
// and a message on stderr.
int main(int argc, char** argv) {
    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // New threads inherit this mask, so it has to be set before the application object or the
    // simulator starts one. Otherwise the signal could be delivered to such a thread and kill the
    // process instead of ending the sigwait below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qyrsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated QYR converter. Prints the pseudo-terminal path first."));
    parser.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("JSON settings file."),
                                    QStringLiteral("file"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Module type id."),
                                  QStringLiteral("id"));
    const QCommandLineOption boot(QStringLiteral("boot-version"),
                                  QStringLiteral("Boot-loader version, e.g. 1.2."),
                                  QStringLiteral("version"));
    const QCommandLineOption appVersion(QStringLiteral("app-version"),
                                        QStringLiteral("Control-application version."),
                                        QStringLiteral("version"));
    const QCommandLineOption running(QStringLiteral("running"),
                                     QStringLiteral("Running program: app or boot."),
                                     QStringLiteral("program"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number."),
                                    QStringLiteral("text"));
    const QCommandLineOption board(
        QStringLiteral("board"), QStringLiteral("Board-assembly number."), QStringLiteral("text"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Module name."),
                                  QStringLiteral("text"));
    const QCommandLineOption release(QStringLiteral("release"), QStringLiteral("Release version."),
                                     QStringLiteral("version"));
    const QCommandLineOption protocol(QStringLiteral("protocol"),
                                      QStringLiteral("Protocol version."), QStringLiteral("n"));
    const QCommandLineOption packet(QStringLiteral("packet-size"),
                                    QStringLiteral("Bulk packet size."), QStringLiteral("n"));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Keep to the real line rate (38400 baud)."));
    parser.addOptions({config, type, boot, appVersion, running, serial, board, name, release,
                       protocol, packet, pace});
    // Ends the program by itself on the help option or on an unknown option, so the code below
    // sees only a well-formed command line.
    parser.process(app);

    auto failUsage = [](const QString& text) {
        std::fprintf(stderr, "qyrsim: %s\n", qPrintable(text));
        return 2;
    };
    SimSettings settings;
    if (parser.isSet(config)) {
        QFile file(parser.value(config));
        if (!file.open(QIODevice::ReadOnly))
            return failUsage(QStringLiteral("cannot read %1").arg(file.fileName()));
        QString error;
        if (!simSettingsFromJson(file.readAll(), settings, &error))
            return failUsage(QStringLiteral("%1: %2").arg(file.fileName(), error));
    }
    // The options override the file; they go through the same reader.
    QJsonObject overrides;
    // Inserts only options that were given; the layering relies on the reader leaving settings
    // without a key as they are. Values go in as strings, so the reader has to take "256" for a
    // packet size as well as a number.
    auto text = [&](const QCommandLineOption& option, const char* key) {
        if (parser.isSet(option))
            overrides.insert(QLatin1String(key), parser.value(option));
    };
    text(type, "moduleType");
    text(boot, "bootVersion");
    text(appVersion, "appVersion");
    text(running, "running");
    text(serial, "serial");
    text(board, "boardAssembly");
    text(name, "name");
    text(release, "release");
    text(protocol, "protocolVersion");
    text(packet, "packetSize");
    if (parser.isSet(pace))
        overrides.insert(QStringLiteral("pacing"), true);
    QString error;
    if (!simSettingsFromJson(QJsonDocument(overrides).toJson(), settings, &error))
        return failUsage(error);

    SimConverter sim(settings);
    if (!sim.start())
        return failUsage(sim.errorString());
    std::printf("%s\n", qPrintable(sim.slavePath()));
    // Standard output is block-buffered when it is a pipe. Without the flush a launcher would wait
    // for the path while this program already sleeps in sigwait.
    std::fflush(stdout);

    int signal = 0;
    // A signal that came earlier, even during start-up, is still pending because it is blocked, so
    // it is taken here at once.
    sigwait(&stopSignals, &signal);
    sim.stop();
    return 0;
}
