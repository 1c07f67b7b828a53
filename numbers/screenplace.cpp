// SPDX-License-Identifier: MIT
#include "screenplace.h"

#include <algorithm>
#include <optional>

namespace cirranox {

namespace {

// The rectangle moved the least so it lies in `area`; one wider or taller
// than the area goes to its left or top edge.
QPoint moveInto(QPoint at, QSize size, const QRect& area)
{
    const int x = size.width() >= area.width()
                      ? area.left()
                      : std::clamp(at.x(), area.left(), area.right() - size.width() + 1);
    const int y = size.height() >= area.height()
                      ? area.top()
                      : std::clamp(at.y(), area.top(), area.bottom() - size.height() + 1);
    return {x, y};
}

struct Placed
{
    QPoint at;
    const QRect* area;
};

// The place, if its bar already lies on an area or can be moved onto the one
// it overlaps most, with that area.
std::optional<Placed> onOrNear(QPoint at, QSize bar, const QList<QRect>& areas)
{
    const QRect barRect(at, bar);
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : areas) {
        if (area.contains(barRect))
            return Placed{at, &area};
        const QRect overlap = area.intersected(barRect);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    if (!best)
        return std::nullopt;
    return Placed{moveInto(at, bar, *best), best};
}

} // namespace

QPoint placeOnScreens(QPoint wanted, QSize frame, QPoint fallback, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return wanted;
    const QSize bar(frame.width(), std::min(frame.height(), kTitleBarPixels));
    std::optional<Placed> placed = onOrNear(wanted, bar, areas);
    if (!placed)
        placed = onOrNear(fallback, bar, areas);
    if (!placed)
        placed = Placed{moveInto(fallback, bar, areas.first()), &areas.first()};
    // A window that fits its screen is seen whole: a place near an edge
    // would leave only its top in view.
    const QRect& area = *placed->area;
    if (frame.width() <= area.width() && frame.height() <= area.height())
        return moveInto(placed->at, frame, area);
    return placed->at;
}

QRect areaHolding(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame;
    const QRect* best = &areas.first();
    qint64 bestOverlap = 0;
    for (const QRect& area : areas) {
        const QRect overlap = area.intersected(frame);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    return *best;
}

} // namespace cirranox
