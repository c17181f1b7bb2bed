// CIE 1931 xy chart: grey axes with ticks, a gamut triangle and a white point, drawn
// without background over the diagram picture.
#pragma once

#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

class QLabel;
class QPaintEvent;

namespace gamut {

// Axis tick spacing of a plot w pixels wide (also used for the vertical ticks).
int TickSpacing(int width);
// Pixel of chromaticity (x, y) on a plot of the given size: x spans w - 9 pixels and y
// h - 10 from the origin (5, h - 5), truncated toward zero.
QPoint XyToPixel(double x, double y, const QSize& size);

} // namespace gamut

class GamutPlotWidget : public QWidget {
    Q_OBJECT
public:
    GamutPlotWidget(QWidget* parent, const QRect& rect);
    ~GamutPlotWidget() override;

    // Places the triangle's corners; repaints only when a corner moved.
    void SetPrimaries(double x1, double y1, double x2, double y2, double x3, double y3);
    // Places the white point; repaints only when it moved.
    void SetWhitepoint(double x, double y);

    // Shows or hides the chart. The chart lies over the picture's captions: while it shows,
    // the text labels of its parent that it overlaps are hidden, and they show again with it
    // hidden (those that were showing before).
    void SetShown(bool shown);

    QPoint Primary(int index) const { return mPrimaries[index]; }
    QPoint Whitepoint() const { return mWhitepoint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mTickSpacing;
    QPoint mOrigin;
    QPoint mYAxisEnd;
    QPoint mXAxisEnd;
    QPoint mPrimaries[3];
    QPoint mWhitepoint;
    QPen mPen;
    std::vector<QPointer<QLabel>> mCovered;
};
