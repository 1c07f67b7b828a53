// SPDX-License-Identifier: MIT
#pragma once
// Where a restored window goes so the user can reach it: a stored place may lie
// on a screen since unplugged, beyond X11's 16-bit coordinates (which wrap to
// the opposite corner), or anywhere a hand-edited file says.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace cirranox {

// Enough of a frame's top edge to grab and drag it by, in pixels.
inline constexpr int kTitleBarPixels = 30;
// The most a frame's side or bottom border takes, in pixels.
inline constexpr int kFrameBorderPixels = 8;

// The top-left corner for a window of outer size `frame` whose title bar is
// its top kTitleBarPixels, so that the bar lies wholly on one of the available
// screen areas (primary first): `wanted` if it already does; else moved the
// least onto the area it overlaps most; else, off every screen, the
// `fallback` place, itself brought onto the primary area if it lies off it.
// Then, where the whole window fits that area, it is moved the least to lie
// wholly on it; a larger window keeps the title bar's place. With no areas
// known, `wanted` as it is.
QPoint placeOnScreens(QPoint wanted, QSize frame, QPoint fallback, const QList<QRect>& areas);

// The available screen area a window with outer frame `frame` is on: the one
// it overlaps most, the first (the primary) where it overlaps none, and the
// frame itself where no areas are known.
QRect areaHolding(const QRect& frame, const QList<QRect>& areas);

} // namespace cirranox
