// Gamut plot: chromaticity to pixel mapping, axes, repaint only on change, diagram picture, and
// the captions it lies over.
#include "gamut_plot_widget.h"
#include "widgets_resources.h"

#include <QLabel>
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

// A caption on a picture's page in the forms' 11-pixel font.
QLabel* Caption(QWidget* page, const QString& text, const QRect& place, Qt::Alignment alignment) {
    auto* caption = new QLabel(text, page);
    caption->setGeometry(place);
    caption->setAlignment(alignment);
    QFont font = caption->font();
    font.setPixelSize(11);
    caption->setFont(font);
    return caption;
}

// A version line as long as the window writes it.
const QString kLongVersion =
    "Version: Unknown (reports 1.0; the catalogue names no versions)  Sn: SN000042";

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

    // Shown, the chart at (20, 130) 140 x 140 leaves the captions beside it alone; a caption whose
    // text it lies over stands beside it where its text fits there whole, in the part of its
    // own rectangle right or left of the chart; is shortened there, with its whole text in its
    // tooltip, where at least half of it shows; else stands right above the chart. A picture
    // stays under it. Hidden, every caption is back as it was.
    void captionsUnderTheChart_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("moved"); // where the caption stands while the chart shows
        QTest::addColumn<QString>("tip"); // its tooltip meanwhile
        const int centre = Qt::AlignCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int top = Qt::AlignRight | Qt::AlignTop;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        // A line across the picture's width, its short text centred far from the chart.
        QTest::newRow("centred text beside") << QRect(20, 251, 671, 20) << centre << "Version: 1.3"
                                             << true << QRect(20, 251, 671, 20) << "";
        // Its long text reaches under the chart: centred in the part right of it.
        QTest::newRow("centred text under, fits beside")
            << QRect(20, 251, 671, 20) << centre << kLongVersion << true << QRect(160, 251, 531, 20)
            << "";
        QTest::newRow("left-aligned text under, fits beside")
            << QRect(0, 150, 300, 15) << left << "SFP: 720p59.94" << true
            << QRect(160, 150, 140, 15) << "";
        // A rectangle reaching into the chart, its one line above it.
        QTest::newRow("top line above the chart") << QRect(50, 104, 160, 30) << top << "Audio: AC-3"
                                                  << true << QRect(50, 104, 160, 30) << "";
        QTest::newRow("right-aligned, too long beside: shortened")
            << QRect(138, 134, 71, 15) << right << "Connected" << true << QRect(160, 134, 49, 15)
            << "Connected";
        // Its rectangle ends at the chart's right edge: no room beside.
        QTest::newRow("right-aligned, no room beside: above the chart")
            << QRect(40, 130, 120, 12) << right << "SFP: 720p59.94" << true
            << QRect(40, 118, 120, 12) << "";
        QTest::newRow("no text") << QRect(40, 145, 120, 12) << right << "" << true
                                 << QRect(40, 145, 120, 12) << "";
    }
    void captionsUnderTheChart() {
        QFETCH(QRect, place);
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(QRect, moved);
        QFETCH(QString, tip);
        QWidget page;
        page.resize(709, 470);
        QLabel* caption = Caption(&page, text, place, Qt::Alignment(alignment));
        auto* picture = new QLabel(&page);
        picture->setGeometry(128, 2, 441, 253);
        picture->setPixmap(QPixmap(441, 253));
        GamutPlotWidget plot(&page, QRect(20, 130, 140, 140));
        plot.hide();
        page.show();

        plot.SetShown(true);
        QVERIFY(plot.isVisibleTo(&page));
        QCOMPARE(caption->isVisibleTo(&page), shown);
        QCOMPARE(caption->geometry(), moved);
        QCOMPARE(caption->toolTip(), tip);
        QVERIFY(picture->isVisibleTo(&page));
        plot.SetShown(false);
        QVERIFY(!plot.isVisibleTo(&page));
        QVERIFY(caption->isVisibleTo(&page));
        QCOMPARE(caption->geometry(), place);
        QCOMPARE(caption->toolTip(), QString());
    }

    // Shown again, the chart looks at the captions' texts anew: one whose text has come clear
    // of it is back where it was, one whose text now reaches under it is cleared.
    void captionsLookedAtAnew() {
        QWidget page;
        page.resize(709, 470);
        QLabel* usb =
            Caption(&page, "Connected", QRect(138, 134, 71, 15), Qt::AlignRight | Qt::AlignVCenter);
        QLabel* version = Caption(&page, "Version: 1.3", QRect(20, 251, 671, 20), Qt::AlignCenter);
        GamutPlotWidget plot(&page, QRect(20, 130, 140, 140));
        page.show();
        plot.SetShown(true);
        QCOMPARE(usb->geometry(), QRect(160, 134, 49, 15)); // shortened beside the chart
        QCOMPARE(version->geometry(), QRect(20, 251, 671, 20));

        usb->setText("");
        version->setText(kLongVersion);
        plot.SetShown(true);
        QVERIFY(!usb->isHidden());
        QCOMPARE(usb->geometry(), QRect(138, 134, 71, 15));
        QCOMPARE(version->geometry(), QRect(160, 251, 531, 20));
        plot.SetShown(false);
        QCOMPARE(version->geometry(), QRect(20, 251, 671, 20));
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
