// The link thread's queue: jobs run one at a time, each whole, in the order queued.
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

class TestLinkWorker : public QObject {
    Q_OBJECT

private slots:
    // Jobs queued while one runs wait until it has ended, then run in their order.
    void jobsRunWholeInTheirOrder() {
        Trace trace;
        CLinkWorker link;
        link.Start();
        std::promise<void> othersQueued;
        std::shared_future<void> ready = othersQueued.get_future().share();
        link.Post([&trace, ready] {
            trace.Add("read1");
            ready.wait();
            trace.Add("read2");
        });
        for (const char* name : {"write", "connect", "peek"})
            link.Post([&trace, step = std::string(name)] { trace.Add(step); });
        othersQueued.set_value();
        QVERIFY(link.WaitIdle(5000));
        QCOMPARE(trace.Steps(),
                 (std::vector<std::string>{"read1", "read2", "write", "connect", "peek"}));
        QCOMPARE(link.Pending(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLinkWorker)

#include "test_link_worker.moc"
