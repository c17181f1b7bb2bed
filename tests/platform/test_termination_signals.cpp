// Termination signals, each case in a process of its own (this test program started again to
// play one phase, as the program's main would): while the window's object exists a signal is
// announced through the event loop; before the object (the window is being built) and after it
// (the window is being destroyed) it ends the process at once, as it would unheld. A signal the
// process was started ignoring is ignored in every phase.
#include "termination_signals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Names the phase a child run plays; unset in the test's own run.
const char* const kPhaseVariable = "DALVOR_SIGNAL_PHASE";
// The signal a child run starts ignoring, as nohup or a shell's background job starts a program.
const char* const kIgnoredVariable = "DALVOR_SIGNAL_IGNORED";

void Say(const QByteArray& line) {
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void phases_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("ignored");     // the signal the child starts ignoring; 0: none
        QTest::addColumn<QList<int>>("sent"); // in order, once the child is ready
        QTest::addColumn<int>("endedBy");     // the signal that ended the child; 0: it exited
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            const QByteArray name = TerminationSignals::Name(signal).toLatin1();
            QTest::newRow(name + " before the object")
                << "before" << 0 << QList<int>{signal} << signal;
            QTest::newRow(name + " while it exists") << "during" << 0 << QList<int>{signal} << 0;
            QTest::newRow(name + " after it") << "after" << 0 << QList<int>{signal} << signal;
        }
        // A signal the process was started ignoring (nohup: SIGHUP; a script's background job:
        // SIGINT) is ignored in every phase, never announced; the SIGTERM after it is.
        for (const int ignored : {SIGHUP, SIGINT}) {
            const QByteArray name = TerminationSignals::Name(ignored).toLatin1();
            const QList<int> sent{ignored, SIGTERM};
            QTest::newRow(name + " ignored from the start, before the object")
                << "before" << ignored << sent << SIGTERM;
            QTest::newRow(name + " ignored from the start, while it exists")
                << "during" << ignored << sent << 0;
            QTest::newRow(name + " ignored from the start, after it")
                << "after" << ignored << sent << SIGTERM;
        }
    }
    void phases() {
        QFETCH(QString, phase);
        QFETCH(int, ignored);
        QFETCH(QList<int>, sent);
        QFETCH(int, endedBy);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kPhaseVariable, phase);
        environment.insert(kIgnoredVariable, QString::number(ignored));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                said += child.readAllStandardOutput();
                return said.contains("ready\n");
            },
            30000));
        for (const int signal : sent) {
            QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        }
        // A bound only a signal held for good reaches.
        QVERIFY(child.waitForFinished(30000));
        said += child.readAllStandardOutput();
        if (endedBy != 0) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), endedBy);
        } else {
            // The first signal announced is the first not ignored.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            const int announced = sent.first() == ignored ? sent.at(1) : sent.first();
            QVERIFY2(said.startsWith(QByteArray("ready\nreceived ") +
                                     QByteArray::number(announced) + '\n'),
                     said.constData());
            QCOMPARE(child.exitCode(), 0);
        }
    }
};

// One phase of phases, in a child run of this program, played as the program's main plays it:
// the signals are held before any thread exists (QtTest's own threads would take them here).
int PlayPhase(int argc, char* argv[], const QByteArray& phase) {
    const int ignored = qEnvironmentVariableIntValue(kIgnoredVariable);
    if (ignored != 0) {
        std::signal(ignored, SIG_IGN);
    }
    TerminationSignals::HoldFromNewThreads();
    QCoreApplication application(argc, argv);
    if (phase == "during") {
        TerminationSignals ending;
        if (!ending.IsActive()) {
            return 2;
        }
        QObject::connect(&ending, &TerminationSignals::Received, [](int signal) {
            Say("received " + QByteArray::number(signal));
            QCoreApplication::quit();
        });
        QTimer::singleShot(0, [] { Say("ready"); });
        return QCoreApplication::exec();
    }
    if (phase == "after") {
        TerminationSignals ending;
        if (!ending.IsActive()) {
            return 2;
        }
    }
    Say("ready");
    // Ended by the signal here; a signal held for good leaves it to the test's bound.
    for (;;) {
        ::pause();
    }
}

int main(int argc, char* argv[]) {
    const QByteArray phase = qgetenv(kPhaseVariable);
    if (!phase.isEmpty()) {
        return PlayPhase(argc, argv, phase);
    }
    QCoreApplication application(argc, argv);
    TestTerminationSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_termination_signals.moc"
