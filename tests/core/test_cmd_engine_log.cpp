// Command engine: collection of the command log, in both forms, from the engine's own
// thread and from a worker thread.
#include "engine_rig.h"

#include <QDateTime>
#include <QtTest>

#include <thread>

// Runs register reads through the engine of an EngineRig and checks what the command log then
// holds. Each PeekData logs two lines, the request and its reply, so counting line ends tells how
// many exchanges were collected. The same lines come out as HTML and as tab-separated text, and
// one switch and one reset govern both forms. The rig has to be open before the first read.
class TestCmdEngineLog : public QObject {
    Q_OBJECT
private slots:
    void collectsOnlyWhileOn();
    void lineForms();
    void workerLinesFollowTheSwitchWhenMade();
};

void TestCmdEngineLog::collectsOnlyWhileOn() {
    EngineRig rig;
    QVERIFY(rig.open());
    CCmdEngine& engine = *rig.engine;
    unsigned char value = 0;

    // Collection is off in a fresh engine, so this exchange has to leave no trace.
    engine.PeekData(kInterfaceSPIControl, 0, 0, value);
    QVERIFY(engine.GetDebugString().isEmpty());
    engine.SetCollectLog(true);
    QVERIFY(engine.GetDebugStringTxt().isEmpty()); // earlier lines do not come back

    engine.PeekData(kInterfaceSPIControl, 0, 0, value);
    QCOMPARE(engine.GetDebugString().count("<br/>"), 2);
    QCOMPARE(engine.GetDebugStringTxt().count('\n'), 2);

    engine.SetCollectLog(false);
    engine.PeekData(kInterfaceSPIControl, 0, 0, value);
    // Still two: switching off stops new lines but keeps the old ones, which go only with the
    // reset below.
    QCOMPARE(engine.GetDebugStringTxt().count('\n'), 2);

    engine.ResetDebugString();
    QVERIFY(engine.GetDebugString().isEmpty());
    QVERIFY(engine.GetDebugStringTxt().isEmpty());
}

void TestCmdEngineLog::lineForms() {
    EngineRig rig;
    QVERIFY(rig.open());
    CCmdEngine& engine = *rig.engine;
    engine.SetCollectLog(true);
    engine.SetRefClock(QDateTime::currentMSecsSinceEpoch());
    unsigned char value = 0;
    engine.PeekData(kInterfaceSPIControl, 0, 0, value);
    // The stamps checked below stay short although the clock is back at 0, so they are fixed when
    // a line is made, not when the log is read.
    engine.SetRefClock(0);

    const QString html = engine.GetDebugString();
    const QStringList htmlLines = html.split("<br/>", Qt::SkipEmptyParts);
    QCOMPARE(htmlLines.size(), 2);
    QVERIFY(htmlLines[0].startsWith("<span class=\"cmd\"><span class=\"ts\">"));
    QVERIFY(htmlLines[0].endsWith("</span><span class=\"cmdCode\">0x9e</span>"
                                  "<span class=\"cmdStr\">kReadDeviceDataImmediateCmd</span>"
                                  "</span>"));
    QVERIFY(htmlLines[1].startsWith("<span class=\"response\"><span class=\"ts\">"));
    // A reply carries the request's code plus 0x40: 0x9e becomes 0xde.
    QVERIFY(htmlLines[1].endsWith("<span class=\"cmdCode\">0xde</span>"
                                  "<span class=\"cmdStr\">kReadDeviceDataImmediateResponse</span>"
                                  "<span class=\"resCode\">0</span>"
                                  "<span class=\"resStr\">kOK</span></span>"));

    const QStringList text = engine.GetDebugStringTxt().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(text.size(), 2);
    const QStringList command = text[0].split('\t');
    QCOMPARE(command.size(), 3);
    // Stamps count from the reference clock: a few milliseconds, padded to 10.
    QVERIFY2(QRegExp("\\d{1,4}ms *").exactMatch(command[0]), qPrintable(command[0]));
    QCOMPARE(command[0].size(), 10);
    QCOMPARE(command[1], QString("0x9e").leftJustified(10));
    // The command name is padded even as the last column, while a reply's closing result text is
    // not.
    QCOMPARE(command[2], QString("kReadDeviceDataImmediateCmd").leftJustified(40));
    const QStringList reply = text[1].split('\t');
    QCOMPARE(reply.size(), 5);
    QCOMPARE(reply[3], QString("0").leftJustified(10));
    QCOMPARE(reply[4], QString("kOK"));
}

// Lines made on another thread (the link's) are in the log once their exchange is over; the
// switch counts when a line is made.
void TestCmdEngineLog::workerLinesFollowTheSwitchWhenMade() {
    EngineRig rig;
    QVERIFY(rig.open());
    CCmdEngine& engine = *rig.engine;
    auto peekOnWorker = [&engine] {
        std::thread worker([&engine] {
            unsigned char value = 0;
            engine.PeekData(kInterfaceSPIControl, 0, 0, value);
        });
        worker.join();
    };

    engine.SetCollectLog(true);
    peekOnWorker();
    QCOMPARE(engine.GetDebugStringTxt().count('\n'), 2);

    engine.ResetDebugString();
    engine.SetCollectLog(false);
    peekOnWorker();
    // Gives a line queued by the worker the chance to arrive, so the empty log below is not merely
    // an early look.
    QCoreApplication::processEvents();
    QVERIFY(engine.GetDebugString().isEmpty());
    QVERIFY(engine.GetDebugStringTxt().isEmpty());
}

// This main creates the QCoreApplication that processEvents needs.
QTEST_GUILESS_MAIN(TestCmdEngineLog)

#include "test_cmd_engine_log.moc"
