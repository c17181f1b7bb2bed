// The program itself, started the way the README starts it without a converter: the simulator
// program serves a VOG-3G on a pseudo-terminal, the program is given its path in
// DALVOR_EXTRA_PORTS, finds and connects it, and its window shows the converter's values and
// the pictures compiled into the program. The window probe plugin (tests/support/window_probe)
// reports what the window shows. The release build runs this test too, on the program linked
// as it ships (its libraries static, their pictures registered at start), which the test build,
// whose libraries are shared, does not run.
#include "build_paths.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The simulator's example of a VOG-3G: serial number SN000001, named "Studio A".
const char kExample[] = "tools/converter_sim/examples/vog.json";

// What the probe last reported, or nothing before its first report.
QString Report(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first of the patterns (each a whole line) that no line of the report matches; empty when
// the report has them all.
QString FirstMissing(const QString& report, const QStringList& lines) {
    for (const QString& line : lines) {
        const QRegularExpression pattern('^' + line + '$', QRegularExpression::MultilineOption);
        if (!pattern.match(report).hasMatch()) {
            return line;
        }
    }
    return {};
}

} // namespace

class TestShippedProgram : public QObject {
    Q_OBJECT

private slots:
    void showsTheConnectedConverter();
};

void TestShippedProgram::showsTheConnectedConverter() {
    QProcess sim;
    sim.start(BuildPath("tools/converter_sim/qyrsim"), {"--config", SourcePath(kExample)});
    QVERIFY2(sim.waitForStarted(), qPrintable(sim.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 10000);
    const QString terminal = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY2(terminal.startsWith("/dev/"), qPrintable(terminal));

    // A home of its own: the program keeps its preferences and makes its work folder there.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString report = home.filePath("shown.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.remove("XDG_CONFIG_HOME");
    // The resource folder beside the program, as a build or an installation finds it.
    environment.remove("DALVOR_RESOURCES");
    environment.insert("DALVOR_EXTRA_PORTS", terminal);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", BuildPath("tests/plugins"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "windowprobe:" + report);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(BuildPath("app/dalvor"), QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const QSize picture = QImageReader(SourcePath("resources/images/Voga.png")).size();
    QVERIFY(picture.isValid());
    const QStringList shown = {
        // The program's icon, compiled into it.
        R"(window \S* icon (?!none).+)",
        // The converter found, by its name, and connected: the caption of its picture gives the
        // serial number (the shipped catalogue names no firmware, so its version is unknown).
        R"(mGlobalDeviceComboBox text Port:\d+ \(Studio A\))",
        R"(mImageSerialNumberLabel text Version: Unknown\b.*  Sn: SN000001)",
        // The model's picture, compiled into the program.
        QString("mImageMainLabel picture %1x%2").arg(picture.width()).arg(picture.height()),
    };
    if (!QTest::qWaitFor([&] { return FirstMissing(Report(report), shown).isEmpty(); }, 60000)) {
        for (const QString& line : Report(report).split('\n')) {
            qInfo().noquote() << "shown:" << line;
        }
        qInfo().noquote() << "standard error:" << program.readAllStandardError();
    }
    QCOMPARE(FirstMissing(Report(report), shown), QString());

    // A termination signal closes the window and ends the program as a quit does.
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(program.readAllStandardError()));
    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));
}

QTEST_MAIN(TestShippedProgram)
#include "test_shipped_program.moc"
