// Output delay and region-of-interest limits, and rounding.
#include "region_limits.h"

#include <QRect>
#include <QSize>
#include <QtTest>

// Checks three free functions with table-driven tests: a delay cap, the fitting of a rectangle
// into a frame, and rounding to an integer. Qt Test runs each "_data" slot first, then calls the
// slot of the same name once per row. QFETCH finds a column by its name and type, so both slots
// must agree on them.
class TestRegionLimits : public QObject {
    Q_OBJECT
private slots:
    void delayLimit_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("result");
        QTest::newRow("above the maximum") << 2000 << 1124 << 1124;
        QTest::newRow("below") << 500 << 1124 << 500;
        QTest::newRow("at") << 1124 << 1124 << 1124;
        // Only the upper end is limited: -5 is below 1124 and comes back unchanged.
        QTest::newRow("negative passes") << -5 << 1124 << -5;
        // A maximum of 0 or less gives 0, not the maximum itself: 500 against -1 is 0.
        QTest::newRow("no maximum") << 500 << -1 << 0;
        QTest::newRow("maximum 0") << 500 << 0 << 0;
    }
    void delayLimit() {
        QFETCH(int, requested);
        QFETCH(int, maximum);
        QFETCH(int, result);
        QCOMPARE(LimitDelay(requested, maximum), result);
    }

    void clipRoi_data() {
        QTest::addColumn<QRect>("in");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("out");
        QTest::addColumn<bool>("changed");
        // Moving is enough when the size fits: 1800 + 200 passes 1920, so left becomes 1920 - 200
        // = 1720.
        QTest::newRow("moved left")
            << QRect(1800, 0, 200, 100) << QSize(1920, 1080) << QRect(1720, 0, 200, 100) << true;
        // Both sides exceed the frame, so the size is cut to 1920 x 1080 and the corner has to go
        // to 0, 0.
        QTest::newRow("shrunk") << QRect(10, 20, 2000, 1200) << QSize(1920, 1080)
                                << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("inside") << QRect(100, 100, 720, 480) << QSize(1920, 1080)
                                << QRect(100, 100, 720, 480) << false;
        QTest::newRow("negative left")
            << QRect(-5, 0, 100, 100) << QSize(720, 480) << QRect(0, 0, 100, 100) << true;
        QTest::newRow("moved up") << QRect(0, 450, 100, 100) << QSize(720, 480)
                                  << QRect(0, 380, 100, 100) << true;
        QTest::newRow("exact fit")
            << QRect(0, 0, 720, 480) << QSize(720, 480) << QRect(0, 0, 720, 480) << false;
    }
    void clipRoi() {
        QFETCH(QRect, in);
        QFETCH(QSize, frame);
        QFETCH(QRect, out);
        QFETCH(bool, changed);
        int left = in.x(), top = in.y(), width = in.width(), height = in.height();
        // The four ints are changed in place, hence the local copies; the result tells whether any
        // changed.
        QCOMPARE(ClipRoi(left, top, width, height, frame.width(), frame.height()), changed);
        QCOMPARE(QRect(left, top, width, height), out);
    }

    void roundOff_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("2.4999") << 2.4999 << 2;
        // Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3.
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.6") << -2.6 << -3;
        QTest::newRow("7") << 7.0 << 7;
    }
    void roundOff() {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(RoundOffDouble(value), result);
    }
};

// No application object is created, as the slots need no event loop.
QTEST_APPLESS_MAIN(TestRegionLimits)

#include "test_region_limits.moc"
