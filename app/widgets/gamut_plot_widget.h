// CIE 1931 xy chart: grey axes with ticks, a gamut triangle and a white point, drawn
// without background over the diagram picture.
#pragma once

#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QRect>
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

    // Shows or hides the chart. The chart lies over the picture's captions: while it shows, a
    // text label of its parent whose text it overlaps stands in the part of its rectangle
    // beside the chart where its text fits there whole, and is hidden where it does not; the
    // labels beside it are left alone. Hidden, every such label is back as it was. Shown
    // again, it looks at the labels' texts anew.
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
    // Puts every label the chart moved or hid back as it was.
    void ReleaseCaptions();
    // Moves or hides the labels whose text the chart overlaps.
    void ClearCaptions();

    QPen mPen;
    // A label moved beside the chart (its rectangle before) or hidden under it.
    struct Cleared {
        QPointer<QLabel> label;
        QRect home;
        bool hidden;
    };
    std::vector<Cleared> mCleared;
};
