// CIE 1931 xy gamut plot: fixed axes, points placed from chromaticities.
#include "gamut_plot_widget.h"

#include "status_widgets.h"

#include <QLabel>
#include <QPainter>

#include <climits>
#include <cmath>

namespace gamut {

namespace {

// Truncates toward zero within the int range; the painter clips what falls outside.
int Truncate(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int TickSpacing(int width) {
    return (width - 5) / 10;
}

// x = 1 lands one pixel beyond the x-axis end (w - 9, not w - 10); y = 1 on the y-axis end.
QPoint XyToPixel(double x, double y, const QSize& size) {
    const double ox = 5;
    const double oy = size.height() - 5;
    return QPoint(Truncate(ox + x * (size.width() - 9)), Truncate(oy - y * (size.height() - 10)));
}

} // namespace gamut

GamutPlotWidget::GamutPlotWidget(QWidget* parent, const QRect& rect)
    : QWidget(parent)
    , mPen(QBrush(QColor(128, 128, 128, 255)), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) {
    setGeometry(rect);
    mTickSpacing = gamut::TickSpacing(width());
    mOrigin = QPoint(5, height() - 5);
    mYAxisEnd = QPoint(mOrigin.x(), 5);
    mXAxisEnd = QPoint(width() - 5, mOrigin.y());
}

GamutPlotWidget::~GamutPlotWidget() = default;

void GamutPlotWidget::SetPrimaries(double x1, double y1, double x2, double y2, double x3,
                                   double y3) {
    const QPoint p[3] = {gamut::XyToPixel(x1, y1, size()), gamut::XyToPixel(x2, y2, size()),
                         gamut::XyToPixel(x3, y3, size())};
    if (p[0] == mPrimaries[0] && p[1] == mPrimaries[1] && p[2] == mPrimaries[2])
        return;
    for (int i = 0; i < 3; ++i)
        mPrimaries[i] = p[i];
    update();
}

void GamutPlotWidget::SetWhitepoint(double x, double y) {
    const QPoint p = gamut::XyToPixel(x, y, size());
    if (p == mWhitepoint)
        return;
    mWhitepoint = p;
    update();
}

void GamutPlotWidget::SetShown(bool shown) {
    // All in one turn of the event loop: a label put back and cleared again is not drawn between.
    ReleaseCaptions();
    if (shown)
        ClearCaptions();
    setVisible(shown);
}

void GamutPlotWidget::ReleaseCaptions() {
    for (const Cleared& cleared : mCleared) {
        if (!cleared.label)
            continue;
        cleared.label->setGeometry(cleared.home);
        if (cleared.hidden)
            cleared.label->show();
    }
    mCleared.clear();
}

void GamutPlotWidget::ClearCaptions() {
    const QRect chart = geometry();
    for (QLabel* label :
         parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A picture (a label with a pixmap) stays under the chart.
        if (label->isHidden() || !label->pixmap(Qt::ReturnByValue).isNull() ||
            !LabelTextRect(label).intersects(chart))
            continue;
        const QRect home = label->geometry();
        // The wider of the parts of the label's rectangle left and right of the chart.
        const QRect left(home.left(), home.top(), chart.left() - home.left(), home.height());
        const QRect right(chart.right() + 1, home.top(), home.right() - chart.right(),
                          home.height());
        const QRect beside = left.width() >= right.width() ? left : right;
        bool whole = false;
        if (beside.width() > 0) {
            label->setGeometry(beside);
            const int margin = label->margin();
            whole = LabelTextWidth(label) <= label->contentsRect().width() - 2 * margin &&
                    !LabelTextRect(label).intersects(chart);
        }
        if (!whole) {
            label->setGeometry(home);
            label->hide();
        }
        mCleared.push_back({label, home, !whole});
    }
}

void GamutPlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(mPen);
    painter.setBrush(Qt::NoBrush);

    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.drawLine(mOrigin, mYAxisEnd);
    painter.drawLine(mOrigin, mXAxisEnd);
    for (int k = 1; k <= 10; ++k) {
        const int x = mOrigin.x() + k * mTickSpacing;
        painter.drawLine(x, mOrigin.y() - 3, x, mOrigin.y() + 2);
    }
    for (int k = 1; k <= 10; ++k) {
        const int y = mOrigin.y() - k * mTickSpacing;
        painter.drawLine(mOrigin.x() - 2, y, mOrigin.x() + 3, y);
    }

    painter.drawLine(mPrimaries[0], mPrimaries[1]);
    painter.drawLine(mPrimaries[1], mPrimaries[2]);
    painter.drawLine(mPrimaries[2], mPrimaries[0]);

    mPen.setWidth(3);
    painter.setPen(mPen);
    painter.drawPoint(mWhitepoint);
    mPen.setWidth(1);
}
