// The region panels' queue of edits on its own: batches joined until the link takes them, held
// edits, the values shown until their batch has ended, and the edits kept for a save.
#include "roi_edit_queue.h"

#include <QtTest>

#include <vector>

namespace {

// A model that records the edits made in it, each as its number.
using Made = std::vector<int>;
using Queue = RoiEditQueue<Made>;

Queue::Apply Edit(int n) {
    return [n](Made& m) { m.push_back(n); };
}

// What the link makes of a batch.
Made Run(const std::shared_ptr<Queue::Batch>& batch) {
    Made made;
    for (const Queue::Apply& apply : batch->Take())
        apply(made);
    return made;
}

} // namespace

class TestRoiEditQueue : public QObject {
    Q_OBJECT

private slots:
    void queuedBatchTakesEditsUntilTheLinkTakesIt();
    void heldEditsGoWithTheNextThatGoes();
    void shownUntilItsBatchHasEnded();
    void editsSinceTheSaveOutliveTheConnection();
    void droppedFromTheOpenBatch_data();
    void droppedFromTheOpenBatch();
};

// An edit made while the batch before it waits on the link goes with it, after its own; once
// the link has taken that batch, or a save was queued after it, the edit opens the next.
void TestRoiEditQueue::queuedBatchTakesEditsUntilTheLinkTakesIt() {
    Queue q;
    QVERIFY(q.Add(1, 10, QRect(), Edit(1), true));
    const std::shared_ptr<Queue::Batch> first = q.TakeOpen();
    QVERIFY(!q.HasOpen());
    q.Queued(first);
    QVERIFY(!q.Add(2, 20, QRect(), Edit(2), true));
    QVERIFY(!q.HasOpen());
    QCOMPARE(Run(first), Made({1, 2}));

    QVERIFY(q.Add(3, 30, QRect(), Edit(3), true));
    const std::shared_ptr<Queue::Batch> second = q.TakeOpen();
    QVERIFY(second->Id() != first->Id());
    QCOMPARE(Run(second), Made({3}));

    QVERIFY(q.Add(4, 40, QRect(), Edit(4), true));
    const std::shared_ptr<Queue::Batch> third = q.TakeOpen();
    q.Queued(third);
    q.Queued(nullptr);
    QVERIFY(q.Add(5, 50, QRect(), Edit(5), true));
    QVERIFY(q.HasOpen());
    QCOMPARE(Run(third), Made({4}));
}

// A held edit asks for nothing to go; it goes, first, with the next edit that goes, or when the
// open batch is asked for.
void TestRoiEditQueue::heldEditsGoWithTheNextThatGoes() {
    Queue q;
    q.SendOpen();
    QVERIFY(!q.HasOpen() && !q.OpenSends());
    QVERIFY(!q.Add(1, 10, QRect(), Edit(1), false));
    QVERIFY(q.HasOpen() && !q.OpenSends());
    q.SendOpen();
    QVERIFY(q.OpenSends());
    QVERIFY(q.Add(2, 20, QRect(), Edit(2), true));
    QVERIFY(!q.Add(3, 30, QRect(), Edit(3), false));
    QVERIFY(q.OpenSends());
    QCOMPARE(Run(q.TakeOpen()), Made({1, 2, 3}));
    QVERIFY(!q.OpenSends());
}

// The latest edit of a setting shows until the job of its batch has ended and the model shows
// it; an earlier batch's end leaves a later edit shown, and a batch that did not go is dropped.
void TestRoiEditQueue::shownUntilItsBatchHasEnded() {
    Queue q;
    const QRect region(8, 6, 640, 480);
    q.Add(1, 5, QRect(), Edit(1), true);
    q.Add(2, 0, region, Edit(2), true);
    const std::shared_ptr<Queue::Batch> first = q.TakeOpen();
    q.Queued(first);
    Run(first);
    q.Add(1, 7, QRect(), Edit(3), true);
    const std::shared_ptr<Queue::Batch> second = q.TakeOpen();
    QCOMPARE(q.Value(1).value_or(-1), 7);
    QCOMPARE(q.Region(2).value_or(QRect()), region);
    QVERIFY(!q.Value(3));

    q.Ended(first->Id());
    QCOMPARE(q.Value(1).value_or(-1), 7);
    QCOMPARE(q.Region(2).value_or(QRect()), region);
    q.DropEnded();
    QCOMPARE(q.Value(1).value_or(-1), 7);
    QVERIFY(!q.Region(2));
    QVERIFY(!q.Empty());

    q.Drop(second->Id());
    QVERIFY(!q.Value(1));
    QVERIFY(q.Empty());
}

// The edits made since the last save stay when the converter goes, in the order made, to be
// made again once it is back; a save queued since, or a drop, forgets them.
void TestRoiEditQueue::editsSinceTheSaveOutliveTheConnection() {
    Queue q;
    q.Add(4, 1, QRect(), Edit(1), true);
    q.Queued(q.TakeOpen());
    q.Add(9, 2, QRect(), Edit(2), false);
    q.Add(4, 3, QRect(), Edit(3), true);
    q.Forget();
    QVERIFY(q.Empty());
    QVERIFY(!q.HasOpen());
    QVERIFY(!q.Add(5, 4, QRect(), Edit(4), false));
    QVERIFY(q.HasOpen());
    q.Forget();
    QCOMPARE(q.UnsavedKeys(), std::vector<int>({4, 9, 4, 5}));

    const std::shared_ptr<Queue::Batch> resumed = q.TakeUnsaved();
    QVERIFY(resumed != nullptr);
    QCOMPARE(Run(resumed), Made({1, 2, 3, 4}));
    QVERIFY(q.UnsavedKeys().empty());
    QVERIFY(q.TakeUnsaved() == nullptr);

    q.Add(6, 5, QRect(), Edit(5), true);
    q.ClearUnsaved();
    QVERIFY(q.UnsavedKeys().empty());
    QCOMPARE(q.Value(6).value_or(-1), 5);
}

// The edits of the open batch that a drop names (here those of the panel's own steps) go: the
// rest of the batch goes as made, and the edits since the last save and those shown lose the
// dropped ones alone. An edit that joined a batch queued on the link is not the open batch's.
void TestRoiEditQueue::droppedFromTheOpenBatch_data() {
    QTest::addColumn<QVector<bool>>("own"); // edit n (its key and number n + 1) is a step's
    QTest::addColumn<bool>("queued");       // the first edit goes at once, the rest join it
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QVector<int>>("sent"); // what the open batch (or the queued one) makes
    QTest::addColumn<QVector<int>>("unsaved");
    QTest::newRow("a step's edits among the user's")
        << QVector<bool>{false, true, false, true} << false << true << QVector<int>{1, 3}
        << QVector<int>{1, 3};
    QTest::newRow("the user's alone") << QVector<bool>{false, false} << false << false
                                      << QVector<int>{1, 2} << QVector<int>{1, 2};
    QTest::newRow("a step's alone")
        << QVector<bool>{true, true} << false << true << QVector<int>{} << QVector<int>{};
    QTest::newRow("joined a queued batch")
        << QVector<bool>{true, true} << true << false << QVector<int>{1, 2} << QVector<int>{1, 2};
}

void TestRoiEditQueue::droppedFromTheOpenBatch() {
    QFETCH(QVector<bool>, own);
    QFETCH(bool, queued);
    QFETCH(bool, dropped);
    QFETCH(QVector<int>, sent);
    QFETCH(QVector<int>, unsaved);
    Queue q;
    std::shared_ptr<Queue::Batch> first;
    for (int n = 0; n < own.size(); ++n) {
        const RoiEditStep step = own[n] ? RoiEditStep::kFit : RoiEditStep::kUser;
        q.Add(n + 1, 10 * (n + 1), QRect(), Edit(n + 1), queued && n == 0, step);
        if (queued && n == 0) {
            first = q.TakeOpen();
            q.Queued(first);
        }
    }
    QCOMPARE(q.DropOpen([](int, RoiEditStep step) { return step != RoiEditStep::kUser; }), dropped);
    std::vector<int> keys;
    for (const int key : unsaved)
        keys.push_back(key);
    QCOMPARE(q.UnsavedKeys(), keys);
    for (int n = 0; n < own.size(); ++n)
        QCOMPARE(q.Value(n + 1).has_value(), unsaved.contains(n + 1));
    Made made;
    if (queued)
        made = Run(first);
    else if (q.HasOpen())
        made = Run(q.TakeOpen());
    QCOMPARE(made, Made(sent.begin(), sent.end()));
}

QTEST_APPLESS_MAIN(TestRoiEditQueue)
#include "test_roi_edit_queue.moc"
