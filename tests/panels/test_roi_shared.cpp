// What the region panels of one window share: one instance per window, the three throttles,
// the deferred fit request and the picker's warning.
#include "fake_host.h"
#include "held_clock.h"
#include "module_ids.h"
#include "roi_shared.h"
#include "zun.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestRoiShared : public QObject {
    Q_OBJECT

private slots:
    void oneInstancePerWindow();
    void throttle_data();
    void throttle();
    void timerSetsTheFlagAgain();
    void heldClockKeepsThePathClosed();
    void deferredFit();
    void deferredFitWaitsForItsPanel();
    void pickerWarning();
};

// Two panels of one window reach the same instance, and so the same set-up flag and timers.
void TestRoiShared::oneInstancePerWindow() {
    QWidget window;
    QWidget otherWindow;
    RoiShared& first = RoiShared::Of(&window);
    RoiShared& second = RoiShared::Of(&window);
    QCOMPARE(&first, &second);
    QVERIFY(&RoiShared::Of(&otherWindow) != &first);
    first.mRoiInitPending = true;
    second.mRoiInitPending = false;
    QVERIFY(!first.mRoiInitPending);
    QCOMPARE(window.findChildren<QTimer*>().size(), 3);
}

// A path that takes its flag closes it and starts its timer at 25 ms; the other paths stay
// open; the flag's slot opens it again and stops the timer.
void TestRoiShared::throttle_data() {
    QTest::addColumn<int>("path");
    QTest::newRow("input region") << 0;
    QTest::newRow("output region") << 1;
    QTest::newRow("fit") << 2;
}

void TestRoiShared::throttle() {
    QFETCH(int, path);
    QWidget window;
    RoiShared& s = RoiShared::Of(&window);
    const std::function<bool()> take[] = {[&] { return s.TakeCalc(); },
                                          [&] { return s.TakeCalcOut(); },
                                          [&] { return s.TakeResize(); }};
    const std::function<void()> allow[] = {[&] { s.allowCalc(); }, [&] { s.allowCalcOut(); },
                                           [&] { s.allowResize(); }};
    QTimer* timers[] = {s.mAllowCalcTimer, s.mAllowCalcOutTimer, s.mAllowResizeTimer};
    QVERIFY(!timers[path]->isActive());

    QVERIFY(take[path]());
    QVERIFY(!take[path]());
    QVERIFY(timers[path]->isActive());
    QCOMPARE(timers[path]->interval(), RoiShared::kThrottleMs);
    for (int other = 0; other < 3; ++other)
        if (other != path)
            QVERIFY(!timers[other]->isActive());

    allow[path]();
    QVERIFY(!timers[path]->isActive());
    QVERIFY(take[path]());
}

// The timer's own time-out, through the event loop, opens the path again.
void TestRoiShared::timerSetsTheFlagAgain() {
    QWidget window;
    RoiShared& s = RoiShared::Of(&window);
    QVERIFY(s.TakeCalc());
    QTRY_VERIFY(s.mCalcAllowed);
    QVERIFY(!s.mAllowCalcTimer->isActive());
}

// On a clock the test holds, a path's timer opens it only once the clock has moved on a
// throttle: its time-outs before that, however late the machine runs, leave it closed.
void TestRoiShared::heldClockKeepsThePathClosed() {
    QWidget window;
    RoiShared& s = RoiShared::Of(&window);
    HeldClock clock;
    clock.Hold();
    s.UseClock([&clock] { return qint64(clock.Now()); });
    QVERIFY(s.TakeResize());
    // Three of the timer's own time-outs, through the event loop.
    for (int timeOut = 0; timeOut < 3; ++timeOut) {
        QSignalSpy timedOut(s.mAllowResizeTimer, &QTimer::timeout);
        QVERIFY(timedOut.wait(5000));
        QVERIFY(!s.mResizeAllowed);
        QVERIFY(s.mAllowResizeTimer->isActive());
    }
    clock.MoveOn(RoiShared::kThrottleMs - 1);
    QSignalSpy early(s.mAllowResizeTimer, &QTimer::timeout);
    QVERIFY(early.wait(5000));
    QVERIFY(!s.mResizeAllowed);
    clock.MoveOn(1);
    QTRY_VERIFY(s.mResizeAllowed);
    QVERIFY(!s.mAllowResizeTimer->isActive());
}

// Fit requests inside the window wait; the last one runs when it reopens, once.
void TestRoiShared::deferredFit() {
    QWidget window;
    RoiShared& s = RoiShared::Of(&window);
    QStringList ran;
    const auto fit = [&](const QString& name) {
        return [&, name] {
            if (s.TakeResize())
                ran << name;
        };
    };
    s.RequestFit(fit("first"), nullptr);
    QCOMPARE(ran, QStringList{"first"});
    s.RequestFit(fit("second"), nullptr);
    s.RequestFit(fit("third"), nullptr);
    QCOMPARE(ran, QStringList{"first"});
    QVERIFY(s.FitPending());
    s.allowResize();
    QCOMPARE(ran, (QStringList{"first", "third"}));
    QVERIFY(!s.FitPending());
    s.allowResize();
    QCOMPARE(ran, (QStringList{"first", "third"}));
}

// A deferred fit runs while its panel may write to its converter, waits while it may not yet,
// and is dropped once another type's page shows.
void TestRoiShared::deferredFitWaitsForItsPanel() {
    ModelSimRig<CZun> rig(kModuleZun, QString(82, '0'));
    QCOMPARE(rig.connect(), 0);
    FakeHost host(rig);
    host.shownType = kModuleZun;
    QWidget window;
    RoiShared& s = RoiShared::Of(&window);
    int runs = 0;
    bool linkBusy = false;
    const auto gate = [&] {
        using Gate = RoiShared::FitGate;
        if (host.shownType != kModuleZun)
            return Gate::kDrop;
        return host.PanelMayWrite(kModuleZun) && !linkBusy ? Gate::kRun : Gate::kWait;
    };
    QVERIFY(s.TakeResize());
    s.RequestFit([&] { ++runs; }, gate);
    host.shownType = kModuleUnknown;
    s.allowResize();
    QCOMPARE(runs, 0);
    QVERIFY(!s.FitPending());

    host.shownType = kModuleZun;
    QVERIFY(s.TakeResize());
    s.RequestFit([&] { ++runs; }, gate);
    linkBusy = true;
    s.allowResize();
    QCOMPARE(runs, 0);
    QVERIFY(s.FitPending()); // kept while the link is busy
    linkBusy = false;
    QTRY_COMPARE(runs, 1); // and run a throttle later
    QVERIFY(!s.FitPending());
}

void TestRoiShared::pickerWarning() {
    QCOMPARE(
        RoiShared::PickerMismatchText({QSize(2560, 1440), QSize(1680, 1050)}, QSize(1920, 1080)),
        QString("The screen monitor(s) attached to your computer:\n\n"
                "\tMonitor 1: size 2560x1440\n\tMonitor 2: size 1680x1050\n\n"
                "Do not match the screen dimensions of the input monitor connected to your "
                "QYR TYV device:\n\n\tTYV Monitor: size 1920x1080"));
}

QTEST_MAIN(TestRoiShared)

#include "test_roi_shared.moc"
