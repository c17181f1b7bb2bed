// Widget that shows a source screen letterboxed into a frame and a region of interest on it,
// edited with the mouse and the arrow keys; plus the plain geometry it is built on.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// The part of the region under the pointer.
enum RoiHitType : int {
    RoiHitNone = 0,
    RoiHitLeft = 1,
    RoiHitTop = 2,
    RoiHitBottom = 3,
    RoiHitRight = 4,
    RoiHitTopLeft = 5,
    RoiHitTopRight = 6,
    RoiHitBottomLeft = 7,
    RoiHitBottomRight = 8,
    RoiHitInside = 9,
};

// How the mouse may edit the region.
enum RoiConstrain : int {
    RoiConstrainAuto = 0,        // no mouse editing; a press only announces MouseDown()
    RoiConstrainVariable = 1,    // every edge and corner on its own
    RoiConstrainFixedAspect = 2, // edges and corners keep the stored aspect
    RoiConstrainFixedSize = 3,   // move only
};

// Plain geometry of the screen view. Regions are in screen pixels; edges are
// left = x, top = y, right = x + width, bottom = y + height (one past the last pixel).
namespace roi {

struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Edges Of(const QRect& r) {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
};

// Nearest integer, halves away from zero; limited to the int range (NaN gives 0).
int RoundHalfAway(double v);

// Fits the ratio aw:ah into a bw x bh box, centred on the longer side; the result is
// relative to the box's top-left corner. A ratio or box side below 1 gives an empty rect.
QRect ScaleAspectToFit(int aw, int ah, int bw, int bh);

// Screen to view pixels (value x scale) and back (value / scale), both rounded halves
// away from zero. A scale of 0 gives 0 back.
int ScreenToUi(int value, double scale);
int UiToScreen(int value, double scale);

// Validators of a candidate value against the screen and the current region.
int ValidateX(const QSize& screen, const QRect& region, int x);
int ValidateY(const QSize& screen, const QRect& region, int y);
int ValidateW(const QSize& screen, const QRect& region, int w);
int ValidateH(const QSize& screen, const QRect& region, int h);
int ValidateLeft(const QSize& screen, const QRect& region, int left);
int ValidateTop(const QSize& screen, const QRect& region, int top);
int ValidateRight(const QSize& screen, const QRect& region, int right);
int ValidateBottom(const QSize& screen, const QRect& region, int bottom);

// Thickness in view pixels of the edge bands of a region drawn (w1 + 1) x (h1 + 1).
int HitBand(int sideMinusOne);

// Part of the region (screen pixels, drawn with the two scales) under a view point.
// With fixedSize the edge bands are empty and the whole region is inside.
RoiHitType HitTest(const QRect& region, double hScale, double vScale, bool fixedSize,
                   const QPoint& point);

// One free drag step of the handle by (dx, dy) screen pixels from the anchors; the
// validators read the current region. Returns the new region.
QRect DragFree(const QSize& screen, const QRect& current, const Edges& anchor, RoiHitType hit,
               int dx, int dy);
// One fixed-aspect drag step keeping aspect width:height. An aspect side below 1 changes
// nothing.
QRect DragFixedAspect(const QSize& screen, const QRect& current, const Edges& anchor,
                      const QSize& aspect, RoiHitType hit, int dx, int dy);

// The region after one press of an arrow key (one screen pixel, kept on the screen);
// any other key leaves it as it is.
QRect ArrowStep(const QSize& screen, const QRect& region, int key);

// Where the region caption goes, in view pixels: its text of the given size (advance width,
// line height) for the view region rx, ry, rw, rh inside a view screen sw x sh.
QRect RegionCaptionRect(const QRect& viewRegion, const QSize& viewScreen, const QSize& text);

} // namespace roi

class ScreenProxy : public QWidget {
    Q_OBJECT
public:
    // A child of parent placed at rect (parent coordinates); letterboxes itself inside it.
    ScreenProxy(QWidget* parent, const QRect& rect);
    ~ScreenProxy() override;

    // Stores the screen size and letterboxes the view into the frame rectangle. A side
    // below 1 (or an empty frame) leaves geometry and scales unchanged.
    void SetScreenSize(int width, int height);
    static void ScaleAspectToFit(int aspectW, int aspectH, int boxW, int boxH, QRect& result);

    // Stores the region (screen pixels) unchecked and repaints; emits nothing.
    void SetRoiGeometry(int x, int y, int width, int height);

    int ScreenW() const { return mScreenW; }
    int ScreenH() const { return mScreenH; }
    int RoiX() const { return mRoiX; }
    int RoiY() const { return mRoiY; }
    int RoiW() const { return mRoiW; }
    int RoiH() const { return mRoiH; }
    double HorizontalScale() const { return mHScale; }
    double VerticalScale() const { return mVScale; }

    static int ScreenToUi(int value, const double& scale) { return roi::ScreenToUi(value, scale); }
    static int UiToScreen(int value, const double& scale) { return roi::UiToScreen(value, scale); }

    // Editing mode; the aspect numbers count only for fixed aspect when both are non-zero,
    // otherwise the region's own width and height become the stored aspect.
    void SetContrain(RoiConstrain mode, int aspectW, int aspectH);
    RoiConstrain GetContrain(int* aspectW, int* aspectH) const;
    // Shrinks (or grows) the region to the stored aspect by one fixed-aspect step.
    void ChangeRoiFixAspect(RoiHitType hit, int dx, int dy);
    void DragRoi(RoiHitType hit, int dx, int dy);
    void DragRoiFixAspect(RoiHitType hit, int dx, int dy);

    void SetEditable(bool editable) { mEditable = editable; }
    void SetOnlineState(bool online);
    bool GetOnlineState() const { return mOnline; }

    void SetScreenFillColor(const QColor& c) { mScreenFillColor = c; }
    void SetScreenTextColor(const QColor& c) { mScreenTextColor = c; }
    void SetRoiFillColor(const QColor& c) { mRoiFillColor = c; }
    void SetRoiTextColor(const QColor& c) { mRoiTextColor = c; }
    void SetBorderColor(const QColor& c) { mBorderColor = c; }

    /// A caption as the view draws it: its text and the rectangle it is drawn in (view pixels),
    /// aligned by flags, in CaptionFont().
    struct Caption {
        QString text;
        QRect rect;
        int flags = 0;
    };
    /// The screen caption above and the region caption at the region's bottom, as painted.
    QVector<Caption> Captions() const;
    const QFont& CaptionFont() const { return mFont; }

    RoiHitType GetRoiHit(QPoint point) const;
    void SetHitTypeCursor(RoiHitType hit);

    int ValidateRoiX(int x) const;
    int ValidateRoiY(int y) const;
    int ValidateRoiW(int w) const;
    int ValidateRoiH(int h) const;
    int ValidateRoiLeft(int left) const;
    int ValidateRoiTop(int top) const;
    int ValidateRoiRight(int right) const;
    int ValidateRoiBottom(int bottom) const;

signals:
    void MouseDown();
    void MouseUp();
    void RoiChanged(const QRect& roi);
    void Done();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool IsEditGateOpen() const { return mEditable && mOnline; }
    QSize ScreenSize() const { return {mScreenW, mScreenH}; }
    QRect Roi() const { return {mRoiX, mRoiY, mRoiW, mRoiH}; }
    void SetRoi(const QRect& r) { SetRoiGeometry(r.x(), r.y(), r.width(), r.height()); }
    void AnchorAtRoi() { mAnchor = roi::Edges::Of(Roi()); }

    QPoint mLastPointerPos;
    QRect mFrameRect;
    int mScreenW = -1;
    int mScreenH = -1;
    int mRoiX = -1;
    int mRoiY = -1;
    int mRoiW = -1;
    int mRoiH = -1;
    int mAspectW = 0;
    int mAspectH = 0;
    RoiConstrain mConstrain = RoiConstrainAuto;
    double mHScale = 1.0;
    double mVScale = 1.0;
    bool mEditable = false;
    bool mOnline = true;
    QColor mScreenFillColor;
    QColor mScreenTextColor;
    QColor mRoiFillColor;
    QColor mRoiTextColor;
    QColor mBorderColor;
    bool mDragging = false;
    bool mFineAdjust = false;
    RoiHitType mPressedHit = RoiHitNone;
    QPoint mPressPos;
    roi::Edges mAnchor;
    int mDragAspectW = 0;
    int mDragAspectH = 0;
    RoiConstrain mDragMode = RoiConstrainAuto;
    QPen mPen;
    QBrush mBrush;
    QFont mFont;
};
