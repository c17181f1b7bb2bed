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
    // text label of its parent whose text it overlaps stays readable, the first of these that
    // serves: in the part of its rectangle beside the chart where its text fits there whole;
    // there shortened ("Conne…"), with the whole text in its tooltip, where at least half of it
    // shows; with the other such labels, as they stand to each other, right above the chart
    // where that place is free of the other captions' texts. Only where none serves is it
    // hidden. The labels beside the chart are left alone. A label whose text changes while the
    // chart shows (one that reaches under it with a longer text among them) is placed anew. Hidden,
    // every such label is back as it was.
    void SetShown(bool shown);

    QPoint Primary(int index) const { return mPrimaries[index]; }
    QPoint Whitepoint() const { return mWhitepoint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints a shortened label's text and notices a placed label's new text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int mTickSpacing;
    QPoint mOrigin;
    QPoint mYAxisEnd;
    QPoint mXAxisEnd;
    QPoint mPrimaries[3];
    QPoint mWhitepoint;
    // Puts every label the chart moved, shortened or hid back as it was.
    void ReleaseCaptions();
    // Places the labels whose text the chart overlaps where they stay readable.
    void ClearCaptions();
    // Places them anew in the next turn of the event loop (once however often asked).
    void ClearCaptionsLater();

    QPen mPen;
    // Where a label the chart overlaps stands while it shows.
    enum class Place { kAlone, kBeside, kShortened, kAbove, kHidden };
    // Such a label: its rectangle and tooltip before, the text it was placed with.
    struct Cleared {
        QPointer<QLabel> label;
        QRect home;
        QString toolTip;
        QString text;
        Place place;
    };
    std::vector<Cleared> mCleared;
    bool mClearPending = false;
};
