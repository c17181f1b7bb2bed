// Region-of-interest screen view: letterboxing, hit bands, drags, keys and the signals.
#include "screen_proxy.h"

#include <QtTest>

#include <memory>

// Lets the hit type be stored in a QVariant, which the test data tables need for their RoiHitType
// columns. The macro has to stand outside any namespace and before the first addColumn or QFETCH
// that uses the type.
Q_DECLARE_METATYPE(RoiHitType)

namespace {

// A 1920 x 1200 screen in a 320 x 180 frame: 288 x 180 view pixels, both scales 0.15.
struct ViewFixture {
    // Owns the view: the view is its child and goes with it, so a test never deletes the view
    // itself.
    QWidget parent;
    ScreenProxy* view;
    QStringList log; // signals in the order they came

    // The steps build on one another: the screen size sets the scales, the region then gets its
    // place, and the constraint comes last. The connected lambdas write into this fixture's log,
    // so a test reads one list to check both which signals came and in what order.
    ViewFixture() {
        parent.resize(400, 300);
        view = new ScreenProxy(&parent, QRect(0, 0, 320, 180));
        view->SetScreenSize(1920, 1200);
        view->SetRoiGeometry(100, 100, 200, 200); // view pixels 15..44 both ways
        view->SetEditable(true);
        // Without numbers a constraint takes the region's own size as its aspect, so the region
        // has to be set before this call.
        view->SetContrain(RoiConstrainVariable, 0, 0);
        QObject::connect(view, &ScreenProxy::MouseDown, [this] { log << "down"; });
        QObject::connect(view, &ScreenProxy::MouseUp, [this] { log << "up"; });
        QObject::connect(view, &ScreenProxy::Done, [this] { log << "done"; });
        QObject::connect(view, &ScreenProxy::RoiChanged, [this](const QRect& r) {
            // The rectangle is logged in screen pixels, not view pixels, so a test can compare it
            // directly with the region it set.
            log << QStringLiteral("roi %1,%2 %3x%4")
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
        });
    }

    // Only the press can carry modifiers. The moves and the release send none, so whatever Shift
    // does to a drag has to be settled when the button goes down.
    void press(const QPoint& at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(view, Qt::LeftButton, mods, at);
    }
    // A move with the left button held, delivered straight to the view.
    void drag(const QPoint& at) {
        // The button argument is NoButton because no button causes a move; the held button is
        // given in the buttons argument after it. That second argument is all that tells this
        // event from the one hover sends.
        QMouseEvent e(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    void hover(const QPoint& at) {
        QMouseEvent e(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    void release(const QPoint& at) { QTest::mouseRelease(view, Qt::LeftButton, {}, at); }
    // Reads the region back through the getters, so tests can check the stored state as well as
    // what the signals reported.
    QRect roi() const { return QRect(view->RoiX(), view->RoiY(), view->RoiW(), view->RoiH()); }
};

} // namespace

// Two kinds of test share this class. The first ones call the geometry functions with tables of
// numbers, or a bare view without events; the later ones send mouse and key events to a
// ViewFixture and compare its log, region and cursor. Qt Test runs a slot once for each row of the
// slot with the same name plus _data. Each test builds its own view, so no state passes from one
// to the next.
class TestScreenProxy : public QObject {
    Q_OBJECT
private slots:
    // Rows give an aspect, a box and the centred rectangle that fits. For 1920x1200 in 320x180 the
    // height limits: 180 * 1.6 = 288 wide, leaving 32 pixels, 16 on each side.
    void scaleAspectToFit_data() {
        QTest::addColumn<QSize>("aspect");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("box wider than 16:10")
            << QSize(1920, 1200) << QSize(320, 180) << QRect(16, 0, 288, 180);
        QTest::newRow("equal ratios take the second branch")
            << QSize(1920, 1080) << QSize(320, 180) << QRect(0, 0, 320, 180);
        // 180 * 1080 / 1920 = 101.25 gives a width of 101. The 219 pixels left over halve to
        // 109.5, and the offset drops the fraction, unlike the side, which is rounded.
        QTest::newRow("portrait") << QSize(1080, 1920) << QSize(320, 180)
                                  << QRect(109, 0, 101, 180);
        QTest::newRow("box taller") << QSize(4, 3) << QSize(100, 200) << QRect(0, 62, 100, 75);
        // The width is 1 * 5 / 2 = 2.5, which has to become 3. The offset is then (11 - 3) / 2 =
        // 4.
        QTest::newRow("half rounds away from zero")
            << QSize(5, 2) << QSize(11, 1) << QRect(4, 0, 3, 1);
        QTest::newRow("zero aspect side") << QSize(0, 9) << QSize(320, 180) << QRect(0, 0, 0, 0);
        QTest::newRow("empty box") << QSize(16, 9) << QSize(0, 0) << QRect(0, 0, 0, 0);
    }
    void scaleAspectToFit() {
        QFETCH(QSize, aspect);
        QFETCH(QSize, box);
        QFETCH(QRect, expected);
        // Starts with values no row expects, so the rows that expect an all-zero rectangle pass
        // only if the function really writes its result.
        QRect out(1, 2, 3, 4);
        ScreenProxy::ScaleAspectToFit(aspect.width(), aspect.height(), box.width(), box.height(),
                                      out);
        QCOMPARE(out, expected);
    }

    // The frame starts at 10,20, so letterboxing has to be added to that origin: the 16:10 screen
    // is moved in by 16 and lands at x 26. The scale is view pixels per screen pixel, 288 / 1920 =
    // 0.15.
    void setScreenSize_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("hScale");
        QTest::addColumn<double>("vScale");
        QTest::newRow("16:10") << QSize(1920, 1200) << QRect(26, 20, 288, 180) << 0.15 << 0.15;
        QTest::newRow("16:9") << QSize(1920, 1080) << QRect(10, 20, 320, 180) << 1.0 / 6 << 1.0 / 6;
        // A screen without width cannot be fitted, so the view keeps its frame and both scales
        // stay at 1.0. The size itself is still stored: ScreenW has to return 0 here.
        QTest::newRow("zero width keeps geometry")
            << QSize(0, 1080) << QRect(10, 20, 320, 180) << 1.0 << 1.0;
    }
    void setScreenSize() {
        QFETCH(QSize, screen);
        QFETCH(QRect, geometry);
        QFETCH(double, hScale);
        QFETCH(double, vScale);
        QWidget parent;
        ScreenProxy view(&parent, QRect(10, 20, 320, 180));
        view.SetScreenSize(screen.width(), screen.height());
        QCOMPARE(view.geometry(), geometry);
        QCOMPARE(view.HorizontalScale(), hScale);
        QCOMPARE(view.VerticalScale(), vScale);
        QCOMPARE(view.ScreenW(), screen.width());
        QCOMPARE(view.ScreenH(), screen.height());
    }

    // The opposite case to a zero screen: the screen size is good but the frame has no area. The
    // scales have to stay at 1.0 instead of falling to 0, which would make every conversion give
    // 0.
    void emptyFrameKeepsScales() {
        QWidget parent;
        ScreenProxy view(&parent, QRect(0, 0, 0, 0));
        view.SetScreenSize(1920, 1080);
        QCOMPARE(view.HorizontalScale(), 1.0);
        QCOMPARE(view.VerticalScale(), 1.0);
    }

    // ScreenToUi multiplies by the scale and UiToScreen divides by it, both rounding to the
    // nearest integer. At 0.15, 3 screen pixels are 0.45 and vanish to 0, while 3 view pixels are
    // 20 screen pixels, so a round trip can lose the value.
    void conversions_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("toUi");
        QTest::addColumn<int>("toScreen");
        QTest::newRow("screen width at 0.15") << 1920 << 0.15 << 288 << 12800;
        QTest::newRow("3 view pixels at 0.15") << 3 << 0.15 << 0 << 20;
        QTest::newRow("half up") << 5 << 0.5 << 3 << 10;
        QTest::newRow("half away from zero") << -5 << 0.5 << -3 << -10;
        // Dividing by a zero scale has no usable result, so both directions have to return 0.
        QTest::newRow("zero scale") << 7 << 0.0 << 0 << 0;
    }
    void conversions() {
        QFETCH(int, value);
        QFETCH(double, scale);
        QFETCH(int, toUi);
        QFETCH(int, toScreen);
        QCOMPARE(ScreenProxy::ScreenToUi(value, scale), toUi);
        QCOMPARE(ScreenProxy::UiToScreen(value, scale), toScreen);
    }

    // The input is the side in view pixels less one. A third of it, rounded, is the width of the
    // grab band, held between 1 and 6: 29 / 3 = 9.67 rounds to 10 and is cut to 6, while 1 / 3
    // rounds to 0 and is raised to 1, so even a tiny region can be grabbed.
    void hitBand_data() {
        QTest::addColumn<int>("sideMinusOne");
        QTest::addColumn<int>("band");
        QTest::newRow("30 pixels: 10 limited to 6") << 29 << 6;
        QTest::newRow("17 pixels: 5.33") << 16 << 5;
        QTest::newRow("18 pixels: 5.67") << 17 << 6;
        QTest::newRow("4 pixels") << 3 << 1;
        QTest::newRow("2 pixels: 0 raised to 1") << 1 << 1;
        QTest::newRow("1 pixel") << 0 << 1;
    }
    void hitBand() {
        QFETCH(int, sideMinusOne);
        QFETCH(int, band);
        QCOMPARE(roi::HitBand(sideMinusOne), band);
    }

    // Points are view pixels and the region is in screen pixels. Each pair of rows on either side
    // of a band's end pins the limit: 20,20 is still the corner, while 21,20 is only the top and
    // 20,21 only the left. With a fixed size there are no handles, so the corners count as inside.
    void hitTest_data() {
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<RoiHitType>("hit");
        // Region 100,100 200x200 at scale 0.15: view pixels 15..44, bands of 6 (15..20, 39..44).
        QTest::newRow("left of it") << false << QPoint(14, 30) << RoiHitNone;
        QTest::newRow("right of it") << false << QPoint(45, 30) << RoiHitNone;
        QTest::newRow("above") << false << QPoint(30, 14) << RoiHitNone;
        QTest::newRow("below") << false << QPoint(30, 45) << RoiHitNone;
        QTest::newRow("top-left pixel") << false << QPoint(15, 15) << RoiHitTopLeft;
        QTest::newRow("top-left band end") << false << QPoint(20, 20) << RoiHitTopLeft;
        QTest::newRow("top beside corner") << false << QPoint(21, 20) << RoiHitTop;
        QTest::newRow("left below corner") << false << QPoint(20, 21) << RoiHitLeft;
        QTest::newRow("top-right pixel") << false << QPoint(44, 15) << RoiHitTopRight;
        QTest::newRow("top-right band start") << false << QPoint(39, 20) << RoiHitTopRight;
        QTest::newRow("top left of right band") << false << QPoint(38, 20) << RoiHitTop;
        QTest::newRow("bottom-left") << false << QPoint(15, 44) << RoiHitBottomLeft;
        QTest::newRow("bottom-right") << false << QPoint(44, 44) << RoiHitBottomRight;
        QTest::newRow("left") << false << QPoint(15, 30) << RoiHitLeft;
        QTest::newRow("right") << false << QPoint(44, 30) << RoiHitRight;
        QTest::newRow("top") << false << QPoint(30, 15) << RoiHitTop;
        QTest::newRow("bottom") << false << QPoint(30, 44) << RoiHitBottom;
        QTest::newRow("inside") << false << QPoint(30, 30) << RoiHitInside;
        QTest::newRow("fixed size corner is inside") << true << QPoint(15, 15) << RoiHitInside;
        QTest::newRow("fixed size far corner") << true << QPoint(44, 44) << RoiHitInside;
        QTest::newRow("fixed size outside") << true << QPoint(14, 30) << RoiHitNone;
    }
    void hitTest() {
        QFETCH(bool, fixedSize);
        QFETCH(QPoint, point);
        QFETCH(RoiHitType, hit);
        QCOMPARE(roi::HitTest(QRect(100, 100, 200, 200), 0.15, 0.15, fixedSize, point), hit);
    }

    // The region's right edge is at 150 and its bottom at 140. An edge being dragged moves alone,
    // stops at the screen and stays 4 pixels from the opposite edge: the left edge dragged right
    // by 100 stops at 150 - 4 = 146.
    void dragFree_data() {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<RoiHitType>("hit");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("expected");
        const QRect r(100, 100, 50, 40);
        QTest::newRow("left out to the screen edge")
            << r << RoiHitLeft << QPoint(-200, 0) << QRect(0, 100, 150, 40);
        QTest::newRow("left in to 4 pixels")
            << r << RoiHitLeft << QPoint(100, 0) << QRect(146, 100, 4, 40);
        QTest::newRow("top out") << r << RoiHitTop << QPoint(0, -50) << QRect(100, 50, 50, 90);
        QTest::newRow("top in to 4 pixels")
            << r << RoiHitTop << QPoint(0, 100) << QRect(100, 136, 50, 4);
        QTest::newRow("right past the screen")
            << r << RoiHitRight << QPoint(5000, 0) << QRect(100, 100, 1820, 40);
        QTest::newRow("right in to 4 pixels")
            << r << RoiHitRight << QPoint(-100, 0) << QRect(100, 100, 4, 40);
        QTest::newRow("bottom past the screen")
            << r << RoiHitBottom << QPoint(0, 2000) << QRect(100, 100, 50, 980);
        QTest::newRow("top-left") << r << RoiHitTopLeft << QPoint(-10, -20)
                                  << QRect(90, 80, 60, 60);
        QTest::newRow("top-right")
            << r << RoiHitTopRight << QPoint(10, 10) << QRect(100, 110, 60, 30);
        QTest::newRow("bottom-left")
            << r << RoiHitBottomLeft << QPoint(-10, -10) << QRect(90, 100, 60, 30);
        QTest::newRow("bottom-right")
            << r << RoiHitBottomRight << QPoint(10, 10) << QRect(100, 100, 60, 50);
        QTest::newRow("inside") << r << RoiHitInside << QPoint(-10, 7) << QRect(90, 107, 50, 40);
        // A move keeps the size and limits only the position: x stops at 1920 - 50 = 1870 and y at
        // 0.
        QTest::newRow("inside kept on the screen")
            << r << RoiHitInside << QPoint(5000, -5000) << QRect(1870, 0, 50, 40);
        QTest::newRow("none") << r << RoiHitNone << QPoint(10, 10) << r;
        // 100 + INT_MAX does not fit in an int. The sum has to saturate, not wrap to a negative
        // value, which would send the left edge to 0 instead of 146.
        QTest::newRow("far travel saturates")
            << r << RoiHitLeft << QPoint(INT_MAX, 0) << QRect(146, 100, 4, 40);
    }
    void dragFree() {
        QFETCH(QRect, region);
        QFETCH(RoiHitType, hit);
        QFETCH(QPoint, offset);
        QFETCH(QRect, expected);
        QCOMPARE(roi::DragFree(QSize(1920, 1080), region, roi::Edges::Of(region), hit, offset.x(),
                               offset.y()),
                 expected);
    }

    // The side that is not dragged follows the ratio, and the opposite edges stay put. Dragging
    // right by 32 makes the width 192 and the height 192 * 9 / 16 = 108, growing downwards;
    // dragging left by 32 adds the same 18 pixels of height at the top, so y becomes 82.
    void dragFixedAspect_data() {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QSize>("aspect");
        QTest::addColumn<RoiHitType>("hit");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("expected");
        const QRect r(100, 100, 160, 90);
        const QSize a(16, 9);
        QTest::newRow("right grows down too")
            << r << a << RoiHitRight << QPoint(32, 0) << QRect(100, 100, 192, 108);
        QTest::newRow("left grows up too")
            << r << a << RoiHitLeft << QPoint(-32, 0) << QRect(68, 82, 192, 108);
        QTest::newRow("top grows left too")
            << r << a << RoiHitTop << QPoint(0, -18) << QRect(68, 82, 192, 108);
        QTest::newRow("bottom grows right too")
            << r << a << RoiHitBottom << QPoint(0, 9) << QRect(100, 100, 176, 99);
        // The dragged corner first gives a box of 210 x 100, then the largest 16:9 rectangle in it
        // is taken: 100 * 16 / 9 = 177.8, so 178 x 100. The bottom-left corner at 100,190 does not
        // move.
        QTest::newRow("top-right fits the box")
            << r << a << RoiHitTopRight << QPoint(50, -10) << QRect(100, 90, 178, 100);
        QTest::newRow("bottom-left fits the box")
            << r << a << RoiHitBottomLeft << QPoint(-50, 5) << QRect(91, 100, 169, 95);
        // Here the width limits: the box is 176 x 140, the ratio allows 99 of the height, and the
        // top is measured back from the fixed bottom, 190 - 99 = 91.
        QTest::newRow("top-left keeps the bottom-right corner")
            << r << a << RoiHitTopLeft << QPoint(-16, -50) << QRect(84, 91, 176, 99);
        // dy = round(112.5) = 113; the box stops at the screen's right edge, so the
        // height stops with the width.
        QTest::newRow("right near the screen edge") << QRect(1700, 900, 160, 90) << a << RoiHitRight
                                                    << QPoint(200, 0) << QRect(1700, 900, 220, 124);
        QTest::newRow("inside moves")
            << r << a << RoiHitInside << QPoint(10, 10) << QRect(110, 110, 160, 90);
        QTest::newRow("zero aspect side changes nothing")
            << r << QSize(0, 9) << RoiHitRight << QPoint(32, 0) << r;
    }
    void dragFixedAspect() {
        QFETCH(QRect, region);
        QFETCH(QSize, aspect);
        QFETCH(RoiHitType, hit);
        QFETCH(QPoint, offset);
        QFETCH(QRect, expected);
        QCOMPARE(roi::DragFixedAspect(QSize(1920, 1080), region, roi::Edges::Of(region), aspect,
                                      hit, offset.x(), offset.y()),
                 expected);
    }

    // An arrow moves the region by one screen pixel and never changes its size. At 1870 a region
    // 50 wide already touches the screen's right edge at 1920, so a further step right leaves it
    // as it was.
    void arrowStep_data() {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("key");
        QTest::addColumn<QRect>("expected");
        const QRect atRight(1870, 0, 50, 40);
        QTest::newRow("right at the right edge") << atRight << int(Qt::Key_Right) << atRight;
        QTest::newRow("left") << atRight << int(Qt::Key_Left) << QRect(1869, 0, 50, 40);
        QTest::newRow("up at the top") << atRight << int(Qt::Key_Up) << atRight;
        QTest::newRow("down") << atRight << int(Qt::Key_Down) << QRect(1870, 1, 50, 40);
        QTest::newRow("left at x 0")
            << QRect(0, 5, 50, 40) << int(Qt::Key_Left) << QRect(0, 5, 50, 40);
        QTest::newRow("other key")
            << QRect(10, 5, 50, 40) << int(Qt::Key_A) << QRect(10, 5, 50, 40);
    }
    void arrowStep() {
        QFETCH(QRect, region);
        QFETCH(int, key);
        QFETCH(QRect, expected);
        QCOMPARE(roi::ArrowStep(QSize(1920, 1080), region, key), expected);
    }

    // The caption is centred on the region and sits at its bottom: x = 20 + (100 - 40) / 2 = 50, y
    // = 80 - 14 = 66. A region too small to hold it gets it below.
    void regionCaption_data() {
        QTest::addColumn<QRect>("viewRegion");
        QTest::addColumn<QRect>("expected");
        // A caption of 40 x 14 on a 288 x 180 view.
        QTest::newRow("inside at the bottom") << QRect(20, 20, 100, 60) << QRect(50, 66, 40, 14);
        QTest::newRow("too narrow: below") << QRect(20, 20, 30, 60) << QRect(15, 80, 40, 14);
        // The region is only 10 high, so the caption would go below it at y 10. It is pushed down
        // to 14 to leave the top line to the screen's caption.
        QTest::newRow("clear of the screen caption")
            << QRect(0, 0, 100, 10) << QRect(30, 14, 40, 14);
        // Centring on the region would give x 259, and 259 + 40 passes the view's width of 288, so
        // x is pulled back to 248.
        QTest::newRow("kept inside on the right")
            << QRect(270, 100, 18, 60) << QRect(248, 160, 40, 14);
        QTest::newRow("kept above the bottom") << QRect(0, 170, 100, 10) << QRect(30, 166, 40, 14);
    }
    void regionCaption() {
        QFETCH(QRect, viewRegion);
        QFETCH(QRect, expected);
        QCOMPARE(roi::RegionCaptionRect(viewRegion, QSize(288, 180), QSize(40, 14)), expected);
    }

    void setContrain() {
        QWidget parent;
        ScreenProxy view(&parent, QRect(0, 0, 320, 180));
        view.SetRoiGeometry(0, 0, 400, 300);
        int aw = 0, ah = 0;
        view.SetContrain(RoiConstrainFixedAspect, 16, 9);
        QCOMPARE(view.GetContrain(&aw, &ah), RoiConstrainFixedAspect);
        QCOMPARE(QSize(aw, ah), QSize(16, 9));
        // Fixed aspect without numbers, and every other mode, take the region's own size.
        view.SetContrain(RoiConstrainFixedAspect, 0, 9);
        view.GetContrain(&aw, &ah);
        QCOMPARE(QSize(aw, ah), QSize(400, 300));
        view.SetContrain(RoiConstrainVariable, 16, 9);
        // Either output pointer may be null: this call asks only for the mode, the next only for
        // the width.
        QCOMPARE(view.GetContrain(nullptr, nullptr), RoiConstrainVariable);
        view.GetContrain(&aw, nullptr);
        QCOMPARE(aw, 400);
    }

    // A zero offset still applies the ratio. The right handle keeps the width of 400 and the
    // top-left corner, and the height becomes 400 * 9 / 16 = 225. Calling the method directly
    // changes the region without emitting RoiChanged, unlike a drag by mouse.
    void changeRoiFixAspectShrinksToTheRatio() {
        QWidget parent;
        ScreenProxy view(&parent, QRect(0, 0, 320, 180));
        view.SetScreenSize(1920, 1080);
        view.SetRoiGeometry(10, 20, 400, 400);
        view.SetContrain(RoiConstrainFixedAspect, 16, 9);
        QSignalSpy changed(&view, &ScreenProxy::RoiChanged);
        view.ChangeRoiFixAspect(RoiHitRight, 0, 0);
        QCOMPARE(QRect(view.RoiX(), view.RoiY(), view.RoiW(), view.RoiH()),
                 QRect(10, 20, 400, 225));
        QCOMPARE(changed.count(), 0);
    }

    // The validators return a limited value and do not store it: the left edge is still checked
    // against a right edge of 150 after ValidateRoiW has returned 1820. Position limits depend on
    // the region's size (1920 - 50 = 1870), size limits on its position (1920 - 100 = 1820), and
    // no side may fall below 4.
    void validators() {
        QWidget parent;
        ScreenProxy view(&parent, QRect(0, 0, 320, 180));
        view.SetScreenSize(1920, 1080);
        view.SetRoiGeometry(100, 100, 50, 40);
        QCOMPARE(view.ValidateRoiX(5000), 1870);
        QCOMPARE(view.ValidateRoiX(-3), 0);
        QCOMPARE(view.ValidateRoiY(5000), 1040);
        QCOMPARE(view.ValidateRoiW(5000), 1820);
        QCOMPARE(view.ValidateRoiW(2), 4);
        QCOMPARE(view.ValidateRoiH(5000), 980);
        QCOMPARE(view.ValidateRoiH(-1), 4);
        QCOMPARE(view.ValidateRoiLeft(148), 146);
        QCOMPARE(view.ValidateRoiTop(139), 136);
        QCOMPARE(view.ValidateRoiRight(101), 104);
        QCOMPARE(view.ValidateRoiBottom(5000), 1080);
    }

    // Mouse and keys through real events.

    void autoModeOnlyAnnouncesThePress() {
        // The press is announced, but no drag starts: neither the moves nor the release add to the
        // log. The cursor stays an arrow even though 40,30 lies inside the region.
        ViewFixture f;
        f.view->SetContrain(RoiConstrainAuto, 0, 0);
        f.press(QPoint(30, 30));
        f.drag(QPoint(40, 30));
        f.release(QPoint(40, 30));
        QCOMPARE(f.log, QStringList{"down"});
        QCOMPARE(f.roi(), QRect(100, 100, 200, 200));
        QCOMPARE(f.view->cursor().shape(), Qt::ArrowCursor);
    }

    void dragInsideMovesTheRegion() {
        ViewFixture f;
        f.press(QPoint(30, 30));
        QCOMPARE(f.view->cursor().shape(), Qt::ClosedHandCursor);
        f.drag(QPoint(33, 30)); // 3 view pixels at 0.15 are 20 screen pixels
        f.drag(QPoint(33, 30)); // every move of a drag reports, changed or not
        f.release(QPoint(33, 30));
        QCOMPARE(f.log, (QStringList{"down", "roi 120,100 200x200", "roi 120,100 200x200", "up"}));
        QCOMPARE(f.view->cursor().shape(), Qt::OpenHandCursor);
    }

    void dragRightEdgeResizes() {
        ViewFixture f;
        // 44 is the last view pixel of the region and so lies in the right band; y 30 keeps the
        // press clear of both corners.
        f.press(QPoint(44, 30));
        f.drag(QPoint(50, 30)); // +6 view pixels: +40 screen pixels
        f.release(QPoint(50, 30));
        QCOMPARE(f.roi(), QRect(100, 100, 240, 200));
    }

    void hoverOnlyChangesTheCursor() {
        ViewFixture f;
        f.hover(QPoint(15, 15));
        QCOMPARE(f.view->cursor().shape(), Qt::SizeFDiagCursor);
        f.hover(QPoint(44, 30));
        QCOMPARE(f.view->cursor().shape(), Qt::SizeHorCursor);
        f.hover(QPoint(30, 30));
        QCOMPARE(f.view->cursor().shape(), Qt::OpenHandCursor);
        // Still on the screen but outside the region, so the cursor goes back to the arrow.
        f.hover(QPoint(5, 5));
        QCOMPARE(f.view->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.log.isEmpty());
    }

    // Pressing or releasing Alt during a drag starts it afresh from the current region and mouse
    // position. Without that, the move to 63 would be measured from the press at 30 and give 100 +
    // 33 = 133 instead of 303. Each Alt change also reports the unchanged region, which is why 300
    // and 303 appear twice in the log.
    void fineAdjustRestartsTheDrag() {
        ViewFixture f;
        f.press(QPoint(30, 30));
        f.drag(QPoint(60, 30)); // 30 view pixels: 100 -> 300
        QCOMPARE(f.roi().x(), 300);
        QTest::keyPress(f.view, Qt::Key_Alt);
        f.drag(QPoint(63, 30)); // one view pixel per screen pixel
        QCOMPARE(f.roi().x(), 303);
        QTest::keyRelease(f.view, Qt::Key_Alt);
        f.drag(QPoint(66, 30)); // back to 0.15
        QCOMPARE(f.roi().x(), 323);
        f.release(QPoint(66, 30));
        QCOMPARE(f.log, (QStringList{"down", "roi 300,100 200x200", "roi 300,100 200x200",
                                     "roi 303,100 200x200", "roi 303,100 200x200",
                                     "roi 323,100 200x200", "up"}));
    }

    // Shift held at the press gives a fixed-size region its edge handles for that one drag. The
    // region is 2:1, so 6 view pixels add 40 to the width and 20 to the height.
    void shiftTurnsFixedSizeIntoFixedAspect() {
        ViewFixture f;
        f.view->SetRoiGeometry(100, 100, 200, 100); // 2:1, view 15..44 x 15..29
        f.view->SetContrain(RoiConstrainFixedSize, 0, 0);
        // Without Shift the right edge is inside: the region moves.
        f.press(QPoint(44, 20));
        f.drag(QPoint(47, 20));
        f.release(QPoint(47, 20));
        QCOMPARE(f.roi(), QRect(120, 100, 200, 100));
        // With Shift it is the right edge handle at the region's own ratio.
        f.press(QPoint(47, 22), Qt::ShiftModifier); // view 18..47 x 15..29
        QCOMPARE(f.view->cursor().shape(), Qt::SizeHorCursor);
        f.drag(QPoint(53, 22)); // +40 screen pixels, bottom follows by 20
        f.release(QPoint(53, 22));
        QCOMPARE(f.roi(), QRect(120, 100, 240, 120));
        // The release restores the constraint: the next drag moves again.
        f.press(QPoint(30, 20));
        f.drag(QPoint(33, 20));
        // The region now covers view rows 15 to 32, so the press at y 20 was in what would be the
        // top band under a fixed aspect. That it moved by 20 at an unchanged size shows that the
        // fixed size is back.
        QCOMPARE(f.roi(), QRect(140, 100, 240, 120));
    }

    // The fixture's region starts at 100,100, so each arrow row shows a step of one pixel and
    // exactly one report. A key click is a press and a release, and the release must add nothing
    // to the log.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("escape") << int(Qt::Key_Escape) << QStringList{"done"};
        QTest::newRow("return") << int(Qt::Key_Return) << QStringList{"done"};
        QTest::newRow("enter") << int(Qt::Key_Enter) << QStringList{"done"};
        QTest::newRow("left") << int(Qt::Key_Left) << QStringList{"roi 99,100 200x200"};
        QTest::newRow("right") << int(Qt::Key_Right) << QStringList{"roi 101,100 200x200"};
        QTest::newRow("up") << int(Qt::Key_Up) << QStringList{"roi 100,99 200x200"};
        QTest::newRow("down") << int(Qt::Key_Down) << QStringList{"roi 100,101 200x200"};
        QTest::newRow("other") << int(Qt::Key_Space) << QStringList{};
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(QStringList, log);
        ViewFixture f;
        f.view->SetContrain(RoiConstrainAuto, 0, 0); // keys work in every mode
        QTest::keyClick(f.view, Qt::Key(key));
        QCOMPARE(f.log, log);
    }

    // A step that the screen's edge stops still emits RoiChanged with the same rectangle, so a
    // receiver cannot take the signal as proof of a change.
    void arrowAtTheEdgeStillReports() {
        ViewFixture f;
        f.view->SetRoiGeometry(0, 0, 200, 200);
        QTest::keyClick(f.view, Qt::Key_Left);
        QTest::keyClick(f.view, Qt::Key_Up);
        QCOMPARE(f.log, (QStringList{"roi 0,0 200x200", "roi 0,0 200x200"}));
    }

    // Each row closes one of the two conditions and leaves the other open, so either alone has to
    // block the mouse and the keys. Even the press is not announced.
    void closedGateIgnoresInput_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("online");
        QTest::newRow("not editable") << false << true;
        QTest::newRow("offline") << true << false;
    }
    void closedGateIgnoresInput() {
        QFETCH(bool, editable);
        QFETCH(bool, online);
        ViewFixture f;
        f.view->SetEditable(editable);
        f.view->SetOnlineState(online);
        f.press(QPoint(30, 30));
        f.drag(QPoint(40, 30));
        f.release(QPoint(40, 30));
        QTest::keyClick(f.view, Qt::Key_Escape);
        QTest::keyClick(f.view, Qt::Key_Left);
        QVERIFY(f.log.isEmpty());
        QCOMPARE(f.roi(), QRect(100, 100, 200, 200));
    }

    // Qt passes a key event that a widget ignores on to its parent. The event has to come back
    // accepted, or an arrow meant for the region would also reach the form around the view.
    void keysStayWithTheView() {
        ViewFixture f;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(f.view, &e);
        QVERIFY(e.isAccepted());
    }

    void unsetViewPaints() {
        // Never given a screen size or region: captions show -1x-1 and nothing misbehaves.
        QWidget parent;
        ScreenProxy view(&parent, QRect(0, 0, 320, 180));
        // grab paints the view at once, without showing it, so this runs the paint code with its
        // initial values.
        QCOMPARE(view.grab().size(), QSize(320, 180));
        QCOMPARE(QSize(view.ScreenW(), view.ScreenH()), QSize(-1, -1));
    }

    // The region 300,200 960x600 covers view pixels 45..188 by 30..119. The sample at 20,170 is
    // therefore screen and the one at 100,60 is region, and both keep clear of the border and the
    // captions.
    void screenshot() {
        ViewFixture f;
        f.view->SetScreenFillColor(QColor(205, 203, 254));
        f.view->SetScreenTextColor(QColor(74, 71, 143));
        f.view->SetRoiFillColor(QColor(193, 235, 192));
        f.view->SetRoiTextColor(QColor(50, 85, 49));
        f.view->SetBorderColor(QColor(108, 108, 108));
        f.view->SetRoiGeometry(300, 200, 960, 600);
        const QImage online = f.view->grab().toImage();
        QCOMPARE(online.size(), QSize(288, 180));
        QCOMPARE(online.pixelColor(20, 170), QColor(205, 203, 254)); // screen
        QCOMPARE(online.pixelColor(100, 60), QColor(193, 235, 192)); // region
        // The picture is written only when this variable names a directory; a normal run leaves no
        // file behind.
        const QString dir = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            online.save(dir + "/screen_proxy.png");
        // Offline only the outline stays.
        f.view->SetOnlineState(false);
        QImage offline(f.view->size(), QImage::Format_ARGB32);
        offline.fill(Qt::white);
        // DrawChildren without DrawWindowBackground keeps Qt from filling the background first.
        // The white put there beforehand survives wherever the view paints nothing, so a white
        // pixel at 100,60 proves that neither screen nor region was filled.
        f.view->render(&offline, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(offline.pixelColor(100, 60), QColor(Qt::white));
        QCOMPARE(offline.pixelColor(0, 60), QColor(108, 108, 108));
    }
};

// Supplies a main that creates the QApplication before any test builds a widget. The class with
// Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestScreenProxy)

#include "test_screen_proxy.moc"
