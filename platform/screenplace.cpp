#include "screenplace.h"

#include <algorithm>
#include <optional>

namespace cirranox {

namespace {

// The bar moved the least so it lies in `area`; a bar wider or taller than
// the area goes to its left or top edge.
QPoint moveInto(QPoint at, QSize bar, const QRect& area)
{
    const int x = bar.width() >= area.width()
                      ? area.left()
                      : std::clamp(at.x(), area.left(), area.right() - bar.width() + 1);
    const int y = bar.height() >= area.height()
                      ? area.top()
                      : std::clamp(at.y(), area.top(), area.bottom() - bar.height() + 1);
    return {x, y};
}

// The place, if its bar already lies on an area or can be moved onto the one
// it overlaps most.
std::optional<QPoint> onOrNear(QPoint at, QSize bar, const QList<QRect>& areas)
{
    const QRect barRect(at, bar);
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : areas) {
        if (area.contains(barRect))
            return at;
        const QRect overlap = area.intersected(barRect);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    if (!best)
        return std::nullopt;
    return moveInto(at, bar, *best);
}

} // namespace

QPoint placeOnScreens(QPoint wanted, QSize titleBar, QPoint fallback, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return wanted;
    if (const auto place = onOrNear(wanted, titleBar, areas))
        return *place;
    if (const auto place = onOrNear(fallback, titleBar, areas))
        return *place;
    return moveInto(fallback, titleBar, areas.first());
}

} // namespace cirranox
