// Gamut plot: chromaticity to pixel mapping, axes, repaint only on change, diagram picture.
#include "gamut_plot_widget.h"
#include "widgets_resources.h"

#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

const QColor kGrey(128, 128, 128);

} // namespace

class TestGamutPlotWidget : public QObject {
    Q_OBJECT
private slots:
    void xyToPixel_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("xy");
        QTest::addColumn<QPoint>("pixel");
        const QSize s(140, 140);
        QTest::newRow("BT.709 red") << s << QPointF(0.640, 0.330) << QPoint(88, 92);
        QTest::newRow("D65") << s << QPointF(0.3127, 0.3290) << QPoint(45, 92);
        QTest::newRow("origin") << s << QPointF(0, 0) << QPoint(5, 135);
        QTest::newRow("y = 1 on the axis end") << s << QPointF(0, 1) << QPoint(5, 5);
        QTest::newRow("x = 1 one beyond the axis end") << s << QPointF(1, 0) << QPoint(136, 135);
        QTest::newRow("negative truncates toward zero") << s << QPointF(-0.1, 0) << QPoint(-8, 135);
        QTest::newRow("300 x 200") << QSize(300, 200) << QPointF(0.5, 0.5) << QPoint(150, 100);
        QTest::newRow("far off stays in range")
            << s << QPointF(1e300, -1e300) << QPoint(INT_MAX, INT_MAX);
    }
    void xyToPixel() {
        QFETCH(QSize, size);
        QFETCH(QPointF, xy);
        QFETCH(QPoint, pixel);
        QCOMPARE(gamut::XyToPixel(xy.x(), xy.y(), size), pixel);
    }

    void tickSpacing() {
        QCOMPARE(gamut::TickSpacing(140), 13);
        QCOMPARE(gamut::TickSpacing(300), 29);
    }

    void setPointsUseTheMapping() {
        QWidget parent;
        GamutPlotWidget plot(&parent, QRect(10, 10, 140, 140));
        QCOMPARE(plot.Primary(0), QPoint(0, 0));
        QCOMPARE(plot.Whitepoint(), QPoint(0, 0));
        plot.SetPrimaries(0.640, 0.330, 0.300, 0.600, 0.150, 0.060);
        plot.SetWhitepoint(0.3127, 0.3290);
        QCOMPARE(plot.Primary(0), QPoint(88, 92));
        QCOMPARE(plot.Primary(1), QPoint(44, 57));
        QCOMPARE(plot.Primary(2), QPoint(24, 127));
        QCOMPARE(plot.Whitepoint(), QPoint(45, 92));
    }

    void painting() {
        QWidget parent;
        GamutPlotWidget plot(&parent, QRect(0, 0, 140, 140));
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // No background; axes, outline and the tenth ticks on the axis ends.
        QCOMPARE(image.pixelColor(70, 70), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 70), kGrey);
        QCOMPARE(image.pixelColor(70, 135), kGrey);
        QCOMPARE(image.pixelColor(0, 70), kGrey);
        QCOMPARE(image.pixelColor(135, 133), kGrey); // tenth x tick
        QCOMPARE(image.pixelColor(4, 5), kGrey);     // tenth y tick
        QCOMPARE(image.pixelColor(134, 133), QColor(Qt::white));

        plot.SetPrimaries(0.640, 0.330, 0.300, 0.600, 0.150, 0.060);
        plot.SetWhitepoint(0.3127, 0.3290);
        image.fill(Qt::white);
        plot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(45, 92), kGrey);  // white point
        QCOMPARE(image.pixelColor(46, 93), kGrey);  // three pixels wide
        QCOMPARE(image.pixelColor(40, 118), kGrey); // side from blue to red

        const QString dir = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            InitWidgetsResources();
            QImage shot(":/media/images/gamut.png");
            shot = shot.convertToFormat(QImage::Format_ARGB32);
            plot.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
            shot.save(dir + "/gamut_plot_widget.png");
        }
    }

    void repaintsOnlyOnChange() {
        QWidget parent;
        parent.resize(200, 200);
        GamutPlotWidget plot(&parent, QRect(10, 10, 140, 140));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        PaintCounter counter;
        plot.installEventFilter(&counter);
        QTest::qWait(50);
        counter.count = 0;

        plot.SetPrimaries(0.640, 0.330, 0.300, 0.600, 0.150, 0.060);
        QTRY_COMPARE(counter.count, 1);
        plot.SetPrimaries(0.640, 0.330, 0.300, 0.600, 0.150, 0.060);
        plot.SetPrimaries(0.6401, 0.3301, 0.300, 0.600, 0.150, 0.060); // same pixels
        QTest::qWait(50);
        QCOMPARE(counter.count, 1);

        plot.SetWhitepoint(0.3127, 0.3290);
        QTRY_COMPARE(counter.count, 2);
        plot.SetWhitepoint(0.3127, 0.3290);
        QTest::qWait(50);
        QCOMPARE(counter.count, 2);

        plot.SetWhitepoint(0.5, 0.5);
        QTRY_COMPARE(counter.count, 3);
    }

    void diagramPicture() {
        InitWidgetsResources();
        const QImage image(":/media/images/gamut.png");
        QCOMPARE(image.size(), QSize(140, 140));
        // Drawn in the plot's own mapping: white outside the locus, neutral near D65,
        // green toward (0.2, 0.7).
        QCOMPARE(image.pixelColor(130, 10), QColor(Qt::white));
        const QColor d65 = image.pixelColor(gamut::XyToPixel(0.3127, 0.3290, image.size()));
        QVERIFY2(qAbs(d65.red() - d65.green()) < 25 && qAbs(d65.green() - d65.blue()) < 25,
                 qPrintable(d65.name()));
        const QColor green = image.pixelColor(gamut::XyToPixel(0.2, 0.7, image.size()));
        QVERIFY2(green.green() > green.red() + 60 && green.green() > green.blue() + 60,
                 qPrintable(green.name()));
    }
};

QTEST_MAIN(TestGamutPlotWidget)

#include "test_gamut_plot_widget.moc"
