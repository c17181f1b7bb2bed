// Run mode thresholds: modes 0 and 1 are user modes, 2 opens manufacturing, 3 development.
#include "run_mode.h"

#include <QtTest>

// Runs the two mode predicates over a table of modes, handing each mode over through the shared
// sUserRunMode, which is set before either predicate is called.
class TestRunMode : public QObject {
    Q_OBJECT
private slots:
    // Rows sit on both sides of each threshold, and 4 shows they are lower bounds: an equality
    // test against 3 would fail there.
    void thresholds_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("manufacture");
        QTest::addColumn<bool>("developer");
        QTest::newRow("end user") << 0 << false << false;
        QTest::newRow("end user all") << 1 << false << false;
        QTest::newRow("manufacturing") << 2 << true << false;
        QTest::newRow("developer") << 3 << true << true;
        QTest::newRow("multiple manufacturing") << 4 << true << true;
    }
    void thresholds() {
        QFETCH(int, mode);
        QFETCH(bool, manufacture);
        QFETCH(bool, developer);
        sUserRunMode = mode;
        QCOMPARE(IsManufactureMode(), manufacture);
        QCOMPARE(IsDeveloperMode(), developer);
    }
};

// No application object is created, so nothing tested here may need one.
QTEST_APPLESS_MAIN(TestRunMode)

#include "test_run_mode.moc"
