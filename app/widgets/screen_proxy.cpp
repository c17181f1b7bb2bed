// Region-of-interest screen view: letterboxing, hit test, drags, keys and painting.
#include "screen_proxy.h"

#include "form_font_size.h"
#include "roi_region.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace roi {

namespace {

// a + b limited to the int range, so far-off pointer travel cannot overflow an edge.
int Add(int a, int b) {
    // The sum is taken in 64 bits, where two ints cannot overflow, and only then limited: INT_MAX
    // plus 10 gives INT_MAX rather than wrapping to a negative edge.
    const long long s = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(s, INT_MIN, INT_MAX));
}

// Fits the aspect into the box and keeps only its size.
QSize FitSize(const QSize& aspect, int boxW, int boxH) {
    // The fitted rectangle is centred in the box, but a drag has to keep one corner in place, so
    // DragFixedAspect takes only the size and positions it itself.
    return ScaleAspectToFit(aspect.width(), aspect.height(), boxW, boxH).size();
}

} // namespace

int RoundHalfAway(double v) {
    // The leading :: selects the function in the global namespace. Without it this function would
    // call itself without end.
    return ::RoundHalfAway(v);
}

QRect ScaleAspectToFit(int aw, int ah, int bw, int bh) {
    return ::ScaleAspectToFit(aw, ah, bw, bh);
}

int ScreenToUi(int value, double scale) {
    return RoundHalfAway(value * scale);
}

int UiToScreen(int value, double scale) {
    // Dividing by a zero scale would give an infinite or undefined result; returning 0 turns it
    // into no travel instead.
    if (scale == 0.0)
        return 0;
    return RoundHalfAway(value / scale);
}

// The upper limit comes first for x, y, width and height, the 4-pixel minimum first for
// the edges; on a screen smaller than 4 pixels that order decides.
int ValidateX(const QSize& screen, const QRect& region, int x) {
    // The lower limit is applied last, so it wins when the region is wider than the screen. A 400
    // wide region on a 1920 screen stops at x 1520; a 120 wide one on a 100 screen gets min(10,
    // -20), then 0.
    return std::max(std::min(x, screen.width() - region.width()), 0);
}

int ValidateY(const QSize& screen, const QRect& region, int y) {
    return std::max(std::min(y, screen.height() - region.height()), 0);
}

int ValidateW(const QSize& screen, const QRect& region, int w) {
    // The room runs from the region's present x to the screen edge. With x 1800 on a 1920 screen,
    // 300 becomes 120 and 2 becomes 4.
    return std::max(std::min(w, screen.width() - region.x()), 4);
}

int ValidateH(const QSize& screen, const QRect& region, int h) {
    return std::max(std::min(h, screen.height() - region.y()), 4);
}

int ValidateLeft(const QSize&, const QRect& region, int left) {
    // The opposite edge comes from the region passed in, so the candidate is limited against the
    // right side as it stands. For a region from 100 to 300, left 298 becomes 296 and left -5
    // becomes 0. The screen size plays no part, since the limit on this side is 0.
    const int right = region.x() + region.width();
    if (Add(left, 4) > right)
        left = right - 4;
    return std::max(left, 0);
}

int ValidateTop(const QSize&, const QRect& region, int top) {
    const int bottom = region.y() + region.height();
    if (Add(top, 4) > bottom)
        top = bottom - 4;
    return std::max(top, 0);
}

int ValidateRight(const QSize& screen, const QRect& region, int right) {
    // For a region starting at x 100, right 102 is pushed out to 104 to keep 4 pixels. The screen
    // limit comes after that and wins over the minimum close to the screen's edge.
    if (Add(right, -4) < region.x())
        right = region.x() + 4;
    return std::min(right, screen.width());
}

int ValidateBottom(const QSize& screen, const QRect& region, int bottom) {
    if (Add(bottom, -4) < region.y())
        bottom = region.y() + 4;
    return std::min(bottom, screen.height());
}

int HitBand(int sideMinusOne) {
    // A third of the side leaves a middle part for moving the region, while the limits keep the
    // band between 1 and 6 pixels. A value of 9 gives 3, 99 gives 33 and so 6, and 1 gives 0 and
    // so 1.
    return std::max(std::min(RoundHalfAway(sideMinusOne / 3.0), 6), 1);
}

RoiHitType HitTest(const QRect& region, double hScale, double vScale, bool fixedSize,
                   const QPoint& point) {
    // The region is scaled with the same rounding as in paintEvent, so the handles lie on the
    // rectangle the user sees. At scale 0.5, x 100 and width 200 give left 50, w1 99 and right
    // 149.
    const int left = ScreenToUi(region.x(), hScale);
    const int top = ScreenToUi(region.y(), vScale);
    const int w1 = ScreenToUi(region.width(), hScale) - 1;
    const int h1 = ScreenToUi(region.height(), vScale) - 1;
    const int right = left + w1; // inclusive
    const int bottom = top + h1; // inclusive
    // The band along the top and bottom depends on the height, the one along the sides on the
    // width. With a band of 0 none of the comparisons below can hold for a point that passed the
    // outside check, so a fixed-size region reports only RoiHitInside.
    const int vBand = fixedSize ? 0 : HitBand(h1);
    const int hBand = fixedSize ? 0 : HitBand(w1);
    const int x = point.x();
    const int y = point.y();

    if (x < left || x > right || y < top || y > bottom)
        return RoiHitNone;
    // Corners win over edges; strict comparisons make each band exactly its thickness.
    if (x < left + hBand) {
        if (y < top + vBand)
            return RoiHitTopLeft;
        if (y > bottom - vBand)
            return RoiHitBottomLeft;
        return RoiHitLeft;
    }
    // With right 149 and a band of 6 this takes x 144 to 149, six pixels, matching the left band.
    // The left side is tested first, so it wins if the two ever overlap.
    if (x > right - hBand) {
        if (y < top + vBand)
            return RoiHitTopRight;
        if (y > bottom - vBand)
            return RoiHitBottomRight;
        return RoiHitRight;
    }
    if (y < top + vBand)
        return RoiHitTop;
    if (y > bottom - vBand)
        return RoiHitBottom;
    return RoiHitInside;
}

// Moved edges are computed from the anchors plus the total travel, not from the previous step. The
// current region serves only the validators, and the edges the handle does not move are copied
// from the anchors, so they stay put for the whole drag.
QRect DragFree(const QSize& screen, const QRect& current, const Edges& a, RoiHitType hit, int dx,
               int dy) {
    // Corner handles take the horizontal edge first, then the vertical one; all validators
    // read the region as it was before this step.
    const auto left = [&] { return ValidateLeft(screen, current, Add(a.left, dx)); };
    const auto top = [&] { return ValidateTop(screen, current, Add(a.top, dy)); };
    const auto right = [&] { return ValidateRight(screen, current, Add(a.right, dx)); };
    const auto bottom = [&] { return ValidateBottom(screen, current, Add(a.bottom, dy)); };

    switch (hit) {
    case RoiHitLeft: {
        // The width is rebuilt from the anchored right edge, so only the left side moves. With
        // anchors 100 and 300 and dx 250, left 350 is limited to 296 and the width becomes 4.
        const int l = left();
        return QRect(l, a.top, a.right - l, a.bottom - a.top);
    }
    case RoiHitTop: {
        const int t = top();
        return QRect(a.left, t, a.right - a.left, a.bottom - t);
    }
    case RoiHitBottom:
        return QRect(a.left, a.top, a.right - a.left, bottom() - a.top);
    case RoiHitRight:
        return QRect(a.left, a.top, right() - a.left, a.bottom - a.top);
    case RoiHitTopLeft: {
        const int l = left();
        const int t = top();
        return QRect(l, t, a.right - l, a.bottom - t);
    }
    case RoiHitTopRight: {
        const int r = right();
        const int t = top();
        return QRect(a.left, t, r - a.left, a.bottom - t);
    }
    case RoiHitBottomLeft: {
        const int l = left();
        const int b = bottom();
        return QRect(l, a.top, a.right - l, b - a.top);
    }
    case RoiHitBottomRight: {
        const int r = right();
        const int b = bottom();
        return QRect(a.left, a.top, r - a.left, b - a.top);
    }
    case RoiHitInside:
        // Moving limits the position and takes the size from the anchors, so running into a screen
        // edge stops the region instead of shrinking it.
        return QRect(ValidateX(screen, current, Add(a.left, dx)),
                     ValidateY(screen, current, Add(a.top, dy)), a.right - a.left,
                     a.bottom - a.top);
    // A drag that began outside the region lands here and leaves it as it is.
    default:
        return current;
    }
}

QRect DragFixedAspect(const QSize& screen, const QRect& current, const Edges& a,
                      const QSize& aspect, RoiHitType hit, int dx, int dy) {
    // Both sides must be at least 1, because the ratio is divided by the height here and offsets
    // are divided by the ratio below.
    if (aspect.width() < 1 || aspect.height() < 1)
        return current;
    const double r = static_cast<double>(aspect.width()) / aspect.height();

    switch (hit) {
    // An edge handle drags the corner beyond it, the other offset following the ratio.
    case RoiHitLeft:
        // With aspect 16:9, a horizontal travel of 32 brings a vertical one of 18. The call
        // recurses once, into a corner case that does not recurse again.
        return DragFixedAspect(screen, current, a, aspect, RoiHitTopLeft, dx,
                               RoundHalfAway(dx / r));
    case RoiHitTop:
        return DragFixedAspect(screen, current, a, aspect, RoiHitTopLeft, RoundHalfAway(dy * r),
                               dy);
    case RoiHitBottom:
        return DragFixedAspect(screen, current, a, aspect, RoiHitBottomRight, RoundHalfAway(dy * r),
                               dy);
    case RoiHitRight:
        return DragFixedAspect(screen, current, a, aspect, RoiHitBottomRight, dx,
                               RoundHalfAway(dx / r));
    // A corner moves its two edges, then the ratio is fitted into the box between the moved
    // corner and the anchored opposite one.
    case RoiHitTopLeft: {
        const int l = ValidateLeft(screen, current, Add(a.left, dx));
        const int t = ValidateTop(screen, current, Add(a.top, dy));
        // Region 100,100 sized 160x90 at 16:9 with dx 16 and dy 0 leaves a box of 144x90. The fit
        // is 144x81, and measuring back from the anchored corner 260,190 puts the region at
        // 116,109.
        const QSize s = FitSize(aspect, a.right - l, a.bottom - t);
        return QRect(a.right - s.width(), a.bottom - s.height(), s.width(), s.height());
    }
    case RoiHitTopRight: {
        const int rr = ValidateRight(screen, current, Add(a.right, dx));
        const int t = ValidateTop(screen, current, Add(a.top, dy));
        const QSize s = FitSize(aspect, rr - a.left, a.bottom - t);
        // The bottom-left corner is the fixed one here: x is the anchored left, and y is counted
        // up from the anchored bottom by the fitted height.
        return QRect(a.left, a.bottom - s.height(), s.width(), s.height());
    }
    case RoiHitBottomLeft: {
        const int l = ValidateLeft(screen, current, Add(a.left, dx));
        const int b = ValidateBottom(screen, current, Add(a.bottom, dy));
        const QSize s = FitSize(aspect, a.right - l, b - a.top);
        return QRect(a.right - s.width(), a.top, s.width(), s.height());
    }
    case RoiHitBottomRight: {
        const int rr = ValidateRight(screen, current, Add(a.right, dx));
        const int b = ValidateBottom(screen, current, Add(a.bottom, dy));
        const QSize s = FitSize(aspect, rr - a.left, b - a.top);
        return QRect(a.left, a.top, s.width(), s.height());
    }
    case RoiHitInside:
        // A move needs no fitting, since it does not change the size.
        return DragFree(screen, current, a, hit, dx, dy);
    default:
        return current;
    }
}

QRect ArrowStep(const QSize& screen, const QRect& region, int key) {
    QRect r = region;
    switch (key) {
    case Qt::Key_Left:
        // moveLeft shifts the whole rectangle and keeps its width; setLeft would resize it. At x 0
        // the candidate -1 is brought back to 0, so the step has no effect.
        r.moveLeft(ValidateX(screen, region, Add(region.x(), -1)));
        break;
    case Qt::Key_Right:
        r.moveLeft(ValidateX(screen, region, Add(region.x(), 1)));
        break;
    case Qt::Key_Up:
        r.moveTop(ValidateY(screen, region, Add(region.y(), -1)));
        break;
    case Qt::Key_Down:
        r.moveTop(ValidateY(screen, region, Add(region.y(), 1)));
        break;
    default:
        break;
    }
    return r;
}

QRect RegionCaptionRect(const QRect& viewRegion, const QSize& viewScreen, const QSize& text) {
    const int rx = viewRegion.x();
    const int ry = viewRegion.y();
    const int rw = viewRegion.width();
    const int rh = viewRegion.height();
    const int tw = text.width();
    const int th = text.height();

    // Inside the region at its bottom, or just below it when it does not fit; clear of
    // the screen caption above and of the screen's bottom edge.
    int ty = ry + rh - th;
    if (rw < tw || rh < th)
        ty = ry + rh;
    // The first line height of the view belongs to the screen caption, so the region caption
    // starts below it. The bottom limit comes next and wins if the view is too low for both lines.
    ty = std::max(ty, th);
    ty = std::min(ty, viewScreen.height() - th);

    // Centred on the region, then kept in the view: a 50 wide text on a 20 wide region at x 0
    // gives -15 and so 0. The right limit is applied last, so text wider than the view gets a
    // negative x.
    int tx = (rw - tw) / 2 + rx;
    tx = std::max(tx, 0);
    if (tx + tw > viewScreen.width())
        tx = viewScreen.width() - tw;
    return QRect(tx, ty, tw, th);
}

} // namespace roi

// The view first fills the whole rectangle. mFrameRect keeps that rectangle, so each later
// SetScreenSize fits against the full frame and not against an already letterboxed view.
ScreenProxy::ScreenProxy(QWidget* parent, const QRect& rect)
    : QWidget(parent)
    , mFrameRect(rect)
    , mPen(QBrush(), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
    , mBrush(Qt::SolidPattern) {
    mFont = FormFont(11);
    setGeometry(rect);
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // show the handle under an idle pointer.
    setMouseTracking(true);
    // The arrow, Alt and finishing keys reach the view only while it has focus, which it takes on
    // a click and not by tabbing.
    setFocusPolicy(Qt::ClickFocus);
}

ScreenProxy::~ScreenProxy() = default;

void ScreenProxy::ScaleAspectToFit(int aspectW, int aspectH, int boxW, int boxH, QRect& result) {
    result = roi::ScaleAspectToFit(aspectW, aspectH, boxW, boxH);
}

void ScreenProxy::SetScreenSize(int width, int height) {
    // The size is stored before the checks, so the validators and captions use it even when the
    // geometry below is not recalculated.
    mScreenW = width;
    mScreenH = height;
    if (width < 1 || height < 1)
        return;
    QRect fit;
    ScaleAspectToFit(width, height, mFrameRect.width(), mFrameRect.height(), fit);
    // An empty frame would give zero scales; keep the last usable ones.
    if (fit.width() < 1 || fit.height() < 1)
        return;
    // Each axis has its own scale because the fitted sides are whole pixels, so the two quotients
    // can differ slightly. Using the real sides makes the full screen size map exactly onto the
    // view.
    mHScale = static_cast<double>(fit.width()) / width;
    mVScale = static_cast<double>(fit.height()) / height;
    // The fit is relative to the frame, so the frame's origin is added to get parent coordinates.
    setGeometry(mFrameRect.x() + fit.x(), mFrameRect.y() + fit.y(), fit.width(), fit.height());
}

void ScreenProxy::SetRoiGeometry(int x, int y, int width, int height) {
    mRoiX = x;
    mRoiY = y;
    mRoiW = width;
    mRoiH = height;
    update();
}

void ScreenProxy::SetContrain(RoiConstrain mode, int aspectW, int aspectH) {
    mConstrain = mode;
    // Hit testing reads mDragMode, so it must follow the new mode at once rather than at the next
    // press.
    mDragMode = mode;
    if (mode == RoiConstrainFixedAspect && aspectW != 0 && aspectH != 0) {
        mAspectW = aspectW;
        mAspectH = aspectH;
    } else {
        // This is a snapshot of the region at the time of the call. Set the region first if its
        // size is to become the stored aspect; later region changes do not update it.
        mAspectW = mRoiW;
        mAspectH = mRoiH;
    }
    mDragAspectW = mAspectW;
    mDragAspectH = mAspectH;
}

RoiConstrain ScreenProxy::GetContrain(int* aspectW, int* aspectH) const {
    if (aspectW)
        *aspectW = mAspectW;
    if (aspectH)
        *aspectH = mAspectH;
    return mConstrain;
}

void ScreenProxy::ChangeRoiFixAspect(RoiHitType hit, int dx, int dy) {
    // The step starts from the present region, whatever an earlier drag left in mAnchor. With
    // aspect 1:1 and no travel, the bottom-right handle turns a 200x100 region into 100x100 with
    // its top-left corner in place.
    AnchorAtRoi();
    mDragAspectW = mAspectW;
    mDragAspectH = mAspectH;
    DragRoiFixAspect(hit, dx, dy);
}

// The offsets count from mAnchor, not from the present region, so AnchorAtRoi() must have run when
// the drag began.
void ScreenProxy::DragRoi(RoiHitType hit, int dx, int dy) {
    SetRoi(roi::DragFree(ScreenSize(), Roi(), mAnchor, hit, dx, dy));
}

void ScreenProxy::DragRoiFixAspect(RoiHitType hit, int dx, int dy) {
    SetRoi(roi::DragFixedAspect(ScreenSize(), Roi(), mAnchor, QSize(mDragAspectW, mDragAspectH),
                                hit, dx, dy));
}

void ScreenProxy::SetOnlineState(bool online) {
    if (online == mOnline)
        return;
    mOnline = online;
    update();
}

RoiHitType ScreenProxy::GetRoiHit(QPoint point) const {
    // mDragMode is used instead of mConstrain so that a Shift press, which switches to fixed
    // aspect, has edge handles even on a region otherwise limited to moving.
    return roi::HitTest(Roi(), mHScale, mVScale, mDragMode == RoiConstrainFixedSize, point);
}

void ScreenProxy::SetHitTypeCursor(RoiHitType hit) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (hit) {
    case RoiHitLeft:
    case RoiHitRight:
        shape = Qt::SizeHorCursor;
        break;
    case RoiHitTop:
    case RoiHitBottom:
        shape = Qt::SizeVerCursor;
        break;
    case RoiHitTopLeft:
    case RoiHitBottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case RoiHitTopRight:
    case RoiHitBottomLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    case RoiHitInside:
        // The hand depends on mDragging, so the press and release handlers change that flag before
        // they set the cursor.
        shape = mDragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
        break;
    default:
        break;
    }
    setCursor(shape);
}

// This validator and those below apply the roi functions to the stored screen and region; they
// return the limited value and change nothing.
int ScreenProxy::ValidateRoiX(int x) const {
    return roi::ValidateX(ScreenSize(), Roi(), x);
}

int ScreenProxy::ValidateRoiY(int y) const {
    return roi::ValidateY(ScreenSize(), Roi(), y);
}

int ScreenProxy::ValidateRoiW(int w) const {
    return roi::ValidateW(ScreenSize(), Roi(), w);
}

int ScreenProxy::ValidateRoiH(int h) const {
    return roi::ValidateH(ScreenSize(), Roi(), h);
}

int ScreenProxy::ValidateRoiLeft(int left) const {
    return roi::ValidateLeft(ScreenSize(), Roi(), left);
}

int ScreenProxy::ValidateRoiTop(int top) const {
    return roi::ValidateTop(ScreenSize(), Roi(), top);
}

int ScreenProxy::ValidateRoiRight(int right) const {
    return roi::ValidateRight(ScreenSize(), Roi(), right);
}

int ScreenProxy::ValidateRoiBottom(int bottom) const {
    return roi::ValidateBottom(ScreenSize(), Roi(), bottom);
}

void ScreenProxy::mousePressEvent(QMouseEvent* event) {
    if (!IsEditGateOpen())
        return;
    if (mConstrain == RoiConstrainAuto) {
        emit MouseDown();
        return;
    }
    mDragMode = mConstrain;
    if (mConstrain == RoiConstrainFixedAspect) {
        mDragAspectW = mAspectW;
        mDragAspectH = mAspectH;
    } else if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        // Shift turns any drag into a fixed-aspect one at the region's own ratio.
        mDragAspectW = mRoiW;
        mDragAspectH = mRoiH;
        mDragMode = RoiConstrainFixedAspect;
    }
    mDragging = true;
    // Travel is measured in global coordinates, while the hit test below needs the position inside
    // the view.
    mPressPos = event->globalPos();
    // The drag mode must be settled by now, since it decides whether the region has edge bands.
    mPressedHit = GetRoiHit(event->pos());
    AnchorAtRoi();
    SetHitTypeCursor(mPressedHit);
    emit MouseDown();
}

void ScreenProxy::mouseMoveEvent(QMouseEvent* event) {
    if (!IsEditGateOpen() || mConstrain == RoiConstrainAuto) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // Every step starts from the anchors and the press position, so a drag never
    // accumulates rounding; fine adjust makes one view pixel one screen pixel.
    const QPoint travel = event->globalPos() - mPressPos;
    // At scale 0.25, 10 view pixels of travel move the region 40 screen pixels, or 10 with fine
    // adjust.
    const int dx = mFineAdjust ? travel.x() : UiToScreen(travel.x(), mHScale);
    const int dy = mFineAdjust ? travel.y() : UiToScreen(travel.y(), mVScale);
    // Remembered on idle moves too, because the Alt handlers have no pointer position of their own
    // to restart from.
    mLastPointerPos = event->globalPos();

    // A running drag keeps the handle it started with, even when the pointer has left it because
    // an edge hit its limit.
    const RoiHitType hit = mDragging ? mPressedHit : GetRoiHit(event->pos());
    SetHitTypeCursor(hit);
    if (!mDragging)
        return;
    if (mDragMode == RoiConstrainFixedAspect)
        DragRoiFixAspect(hit, dx, dy);
    else
        DragRoi(hit, dx, dy);
    emit RoiChanged(Roi());
}

void ScreenProxy::mouseReleaseEvent(QMouseEvent* event) {
    if (!IsEditGateOpen() || mConstrain == RoiConstrainAuto)
        return;
    // Directly connected receivers run before the drag state below is reset.
    emit MouseUp();
    mDragging = false;
    mDragMode = mConstrain;
    mDragAspectW = mAspectW;
    mDragAspectH = mAspectH;
    // After a move the open hand stays, even if the region stopped at a screen edge and the
    // pointer went on beyond it.
    SetHitTypeCursor(mPressedHit == RoiHitInside ? RoiHitInside : GetRoiHit(event->pos()));
}

void ScreenProxy::keyPressEvent(QKeyEvent* event) {
    // Keys are never passed on to the parent.
    if (!IsEditGateOpen())
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Done();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The arrow keys do not look at the editing mode, so they move the region even where the
        // mouse may not. RoiChanged follows even when the region is already at the edge.
        SetRoi(roi::ArrowStep(ScreenSize(), Roi(), event->key()));
        emit RoiChanged(Roi());
        break;
    case Qt::Key_Alt:
        // Restart the drag from here at one view pixel per screen pixel.
        mFineAdjust = true;
        AnchorAtRoi();
        // New anchors and a new press position bring the travel to zero as the factor changes.
        // Otherwise, at scale 0.25, 100 pixels of travel would drop from 400 screen pixels to 100
        // and the region would jump.
        mPressPos = mLastPointerPos;
        emit RoiChanged(Roi());
        break;
    default:
        break;
    }
}

void ScreenProxy::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEditGateOpen())
        return;
    if (event->key() == Qt::Key_Alt) {
        // The same restart on the way back to scaled travel, so releasing Alt in mid-drag does not
        // make the region leap.
        mPressPos = mLastPointerPos;
        mFineAdjust = false;
        AnchorAtRoi();
        emit RoiChanged(Roi());
    }
}

void ScreenProxy::paintEvent(QPaintEvent*) {
    const QColor hidden(0, 0, 0, 0);
    QPainter painter(this);
    const int w = width();
    const int h = height();

    mPen.setColor(mBorderColor);
    painter.setPen(mPen);
    mBrush.setColor(mOnline ? mScreenFillColor : hidden);
    painter.setBrush(mBrush);
    // A one-pixel outline covers one pixel more than the given size, so w - 1 keeps the right and
    // bottom border inside the widget.
    painter.drawRect(0, 0, w - 1, h - 1);

    const int rx = ScreenToUi(mRoiX, mHScale);
    const int ry = ScreenToUi(mRoiY, mVScale);
    const int rw = ScreenToUi(mRoiW, mHScale);
    const int rh = ScreenToUi(mRoiH, mVScale);

    mBrush.setColor(mRoiFillColor);
    painter.setBrush(mBrush);
    if (mOnline)
        painter.drawRect(rx, ry, rw - 1, rh - 1);

    // The screen caption in the screen's text colour, the region's in the region's.
    const QVector<Caption> captions = Captions();
    // Indexed in step with Captions(): screen first, region second. Another caption there needs
    // another colour here.
    const QColor textColors[] = {mScreenTextColor, mRoiTextColor};
    painter.setFont(mFont);
    for (int i = 0; i < captions.size(); ++i) {
        mPen.setColor(mOnline ? textColors[i] : hidden);
        painter.setPen(mPen);
        painter.drawText(captions[i].rect, captions[i].flags, captions[i].text);
    }
}

QVector<ScreenProxy::Caption> ScreenProxy::Captions() const {
    // Captions are placed in view pixels, so the screen and region are scaled just as they are for
    // painting.
    const int sw = ScreenToUi(mScreenW, mHScale);
    const int sh = ScreenToUi(mScreenH, mVScale);
    const QRect region(ScreenToUi(mRoiX, mHScale), ScreenToUi(mRoiY, mVScale),
                       ScreenToUi(mRoiW, mHScale), ScreenToUi(mRoiH, mVScale));
    // Measured with the font they are drawn in: a caption's room is its whole advance and line
    // height, or the painter cuts it.
    const QFontMetrics metrics(mFont);
    const QString screenCaption = QStringLiteral("%1x%2").arg(mScreenW).arg(mScreenH);
    const QString roiCaption = QStringLiteral("%1x%2").arg(mRoiW).arg(mRoiH);
    const QSize roiText(metrics.horizontalAdvance(roiCaption), metrics.height());
    return {
        {screenCaption, QRect(0, 0, geometry().width(), metrics.height()),
         Qt::AlignHCenter | Qt::AlignTop},
        {roiCaption, roi::RegionCaptionRect(region, QSize(sw, sh), roiText),
         Qt::AlignHCenter | Qt::AlignVCenter},
    };
}
