// Where the window stands among the screens: the available area its frame belongs on and the
// place on it where the frame stands whole. Pure geometry, so that any screen layout is a row of
// a test.
#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

namespace window_placement {

/// The available area (a screen's, without its panels) the frame belongs on: the one it covers
/// most, or where it covers none, the one nearest to it; empty where there is none.
QRect AreaFor(const QRect& frame, const QVector<QRect>& areas);

/// The frame's top-left moved the least that puts the frame whole on the area; a frame larger
/// than the area across a side starts at the area's edge on that side (its near edge, where the
/// title bar and the menus are). An empty area leaves it where it is.
QPoint PlacedOn(const QRect& frame, const QRect& area);

} // namespace window_placement
