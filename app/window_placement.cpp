// Where the window stands among the screens.
#include "window_placement.h"

#include <algorithm>
#include <climits>

namespace window_placement {

namespace {

// Pixels covered by both.
qint64 Covered(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The distance, along each axis, from the frame to the area (0 inside it), squared and summed.
qint64 Distance(const QRect& frame, const QRect& area) {
    const auto gap = [](int low, int high, int areaLow, int areaHigh) -> qint64 {
        if (high < areaLow)
            return qint64(areaLow) - high;
        if (low > areaHigh)
            return qint64(low) - areaHigh;
        return 0;
    };
    const qint64 x = gap(frame.left(), frame.right(), area.left(), area.right());
    const qint64 y = gap(frame.top(), frame.bottom(), area.top(), area.bottom());
    return x * x + y * y;
}

// The start of a length on a span: as near to start as it lies whole, at the span's start
// where it is longer.
int Clamped(int start, int length, int spanStart, int spanLength) {
    return std::max(spanStart, std::min(start, spanStart + spanLength - length));
}

} // namespace

QRect AreaFor(const QRect& frame, const QVector<QRect>& areas) {
    QRect best;
    qint64 mostCovered = 0;
    qint64 nearest = LLONG_MAX;
    for (const QRect& area : areas) {
        if (area.isEmpty())
            continue;
        const qint64 covered = Covered(frame, area);
        const qint64 distance = Distance(frame, area);
        if (covered > mostCovered || (mostCovered == 0 && covered == 0 && distance < nearest)) {
            best = area;
            mostCovered = covered;
            nearest = distance;
        }
    }
    return best;
}

QPoint PlacedOn(const QRect& frame, const QRect& area) {
    if (area.isEmpty())
        return frame.topLeft();
    return QPoint(Clamped(frame.left(), frame.width(), area.left(), area.width()),
                  Clamped(frame.top(), frame.height(), area.top(), area.height()));
}

} // namespace window_placement
