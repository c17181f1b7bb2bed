// CIE 1931 xy gamut plot: fixed axes, points placed from chromaticities.
#include "gamut_plot_widget.h"

#include "status_widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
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
        cleared.label->removeEventFilter(this);
        cleared.label->setGeometry(cleared.home);
        if (cleared.place == Place::kShortened)
            cleared.label->setToolTip(cleared.toolTip);
        if (cleared.place == Place::kHidden)
            cleared.label->show();
        cleared.label->update();
    }
    mCleared.clear();
}

void GamutPlotWidget::ClearCaptions() {
    const QRect chart = geometry();
    // The texts of the captions that stay where they are, and of those placed beside the chart.
    std::vector<QRect> taken;
    struct Covered {
        QLabel* label;
        QRect home;
        QRect beside;
    };
    std::vector<Covered> covered;
    const auto place = [this](QLabel* label, const QRect& home, Place where) {
        mCleared.push_back({label, home, label->toolTip(), label->text(), where});
        label->installEventFilter(this);
    };
    for (QLabel* label :
         parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A picture (a label with a pixmap) stays under the chart.
        if (label->isHidden() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QRect text = LabelTextRect(label);
        const QRect home = label->geometry();
        if (!text.intersects(chart)) {
            if (!text.isEmpty())
                taken.push_back(text);
            // Watched where a longer text would reach under the chart.
            if (home.intersects(chart))
                place(label, home, Place::kAlone);
            continue;
        }
        // The wider of the parts of the label's rectangle left and right of the chart.
        const QRect left(home.left(), home.top(), chart.left() - home.left(), home.height());
        const QRect right(chart.right() + 1, home.top(), home.right() - chart.right(),
                          home.height());
        covered.push_back({label, home, left.width() >= right.width() ? left : right});
    }
    // Beside the chart: whole, else shortened where at least half of the text shows.
    const auto room = [](QLabel* label) {
        return label->contentsRect().width() - 2 * label->margin();
    };
    std::vector<Covered> rest;
    for (const Covered& c : covered) {
        if (c.beside.width() > 0) {
            c.label->setGeometry(c.beside);
            if (LabelTextWidth(c.label) <= room(c.label) &&
                !LabelTextRect(c.label).intersects(chart)) {
                place(c.label, c.home, Place::kBeside);
                taken.push_back(LabelTextRect(c.label));
                continue;
            }
            c.label->setGeometry(c.home);
        }
        rest.push_back(c);
    }
    std::vector<Covered> above;
    for (const Covered& c : rest) {
        const bool plain = !Qt::mightBeRichText(c.label->text()) && !c.label->wordWrap();
        if (plain && c.beside.width() > 0 &&
            2 * (c.beside.width() - 2 * c.label->margin()) >= LabelTextWidth(c.label)) {
            c.label->setGeometry(c.beside);
            place(c.label, c.home, Place::kShortened);
            c.label->setToolTip(c.label->text());
            taken.push_back(c.label->geometry());
        } else {
            above.push_back(c);
        }
    }
    if (above.empty())
        return;
    // The rest together, as they stand to each other, with their lowest text right above the
    // chart: where that place lies on the page and clear of every other caption's text.
    int lowest = chart.top();
    for (const Covered& c : above)
        lowest = std::max(lowest, LabelTextRect(c.label).bottom());
    const int shift = chart.top() - 1 - lowest;
    bool free = true;
    for (const Covered& c : above) {
        const QRect moved = LabelTextRect(c.label).translated(0, shift);
        free = free && moved.top() >= 0;
        for (const QRect& other : taken)
            free = free && !moved.intersects(other);
    }
    for (const Covered& c : above) {
        if (free) {
            c.label->move(c.home.topLeft() + QPoint(0, shift));
            place(c.label, c.home, Place::kAbove);
        } else {
            place(c.label, c.home, Place::kHidden);
            c.label->hide();
        }
    }
}

void GamutPlotWidget::ClearCaptionsLater() {
    if (mClearPending)
        return;
    mClearPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mClearPending = false;
            if (isVisible()) {
                ReleaseCaptions();
                ClearCaptions();
            }
        },
        Qt::QueuedConnection);
}

bool GamutPlotWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    const auto it = std::find_if(mCleared.begin(), mCleared.end(),
                                 [watched](const Cleared& c) { return c.label == watched; });
    if (it == mCleared.end())
        return false;
    QLabel* label = it->label;
    if (label->text() != it->text)
        ClearCaptionsLater();
    if (it->place != Place::kShortened)
        return false;
    // Each line cut at its end to the room, drawn as the label draws its text.
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label->font());
    QStringList lines = label->text().split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, room.width());
    QPainter painter(label);
    label->style()->drawItemText(
        &painter, room, int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())),
        label->palette(), label->isEnabled(), lines.join('\n'), label->foregroundRole());
    return true;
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
