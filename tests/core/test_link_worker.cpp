// The link thread's queue: jobs run one at a time in the order queued, and a job the GUI waits
// for runs inside a status read, between two of its steps, only when nothing else was queued
// before it.
#include "link_worker.h"

#include <QtTest>

#include <future>
#include <mutex>
#include <string>
#include <vector>

// The steps the jobs took, in the order they took them.
class Trace {
public:
    void Add(const std::string& step) {
        std::lock_guard<std::mutex> lock(mMutex);
        mSteps.push_back(step);
    }
    std::vector<std::string> Steps() const {
        std::lock_guard<std::mutex> lock(mMutex);
        return mSteps;
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mSteps;
};

// A started worker whose first job holds it until Release.
class HeldWorker {
public:
    HeldWorker() {
        link.Start();
        link.Post([go = mGo] { go.wait(); });
    }
    void Release() { mRelease.set_value(); }
    CLinkWorker link;

private:
    std::promise<void> mRelease;
    std::shared_future<void> mGo = mRelease.get_future().share();
};

struct Queued {
    const char* name;
    bool urgent;
};

Q_DECLARE_METATYPE(Queued)

class TestLinkWorker : public QObject {
    Q_OBJECT

private slots:
    void yieldsToUrgentJobsAtTheHead_data() {
        QTest::addColumn<bool>("yielding");
        QTest::addColumn<QVector<Queued>>("queued");
        QTest::addColumn<QString>("expected");
        // The running job "read" queues nothing itself; the others are queued while it runs.
        QTest::newRow("urgent job inside a status read")
            << true << QVector<Queued>{{"write", true}} << "read1 write read2";
        QTest::newRow("urgent jobs in their order")
            << true << QVector<Queued>{{"write", true}, {"peek", true}} << "read1 write peek read2";
        QTest::newRow("a job queued before keeps its place")
            << true << QVector<Queued>{{"connect", false}, {"write", true}}
            << "read1 read2 connect write";
        QTest::newRow("urgent jobs up to the first other one")
            << true << QVector<Queued>{{"write", true}, {"connect", false}, {"peek", true}}
            << "read1 write read2 connect peek";
        QTest::newRow("a job that does not yield runs whole")
            << false << QVector<Queued>{{"write", true}} << "read1 read2 write";
    }
    void yieldsToUrgentJobsAtTheHead() {
        QFETCH(bool, yielding);
        QFETCH(QVector<Queued>, queued);
        QFETCH(QString, expected);
        Trace trace;
        CLinkWorker link;
        link.Start();
        std::promise<void> othersQueued;
        std::shared_future<void> ready = othersQueued.get_future().share();
        link.Post(
            [&link, &trace, ready] {
                trace.Add("read1");
                ready.wait();
                link.YieldToUrgent();
                trace.Add("read2");
            },
            nullptr, {}, false, yielding);
        for (const Queued& job : queued) {
            const std::string name = job.name;
            link.Post([&trace, name] { trace.Add(name); }, nullptr, {}, job.urgent);
        }
        othersQueued.set_value();
        QVERIFY(link.WaitIdle(5000));
        QString steps;
        for (const std::string& step : trace.Steps())
            steps += QString::fromStdString(step) + ' ';
        QCOMPARE(steps.trimmed(), expected);
        QCOMPARE(link.Pending(), 0);
    }

    // Off the worker, or between jobs, yielding runs nothing.
    void yieldElsewhereRunsNothing() {
        Trace trace;
        HeldWorker held;
        CLinkWorker& link = held.link;
        link.Post([&trace] { trace.Add("write"); }, nullptr, {}, true);
        link.YieldToUrgent();
        QVERIFY(trace.Steps().empty());
        held.Release();
        QVERIFY(link.WaitIdle(5000));
        QCOMPARE(trace.Steps(), std::vector<std::string>{"write"});
    }
};

QTEST_GUILESS_MAIN(TestLinkWorker)

#include "test_link_worker.moc"
