// SPDX-License-Identifier: MIT
#pragma once
// Window geometry in twips, the unit the layouts and the stored position use.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace cirranox {

inline constexpr int kTwipsPerPixel = 15; // 1440 twips an inch at 96 logical dots an inch

constexpr int twipsToPixels(int twips)
{
    // Round half away from zero, so -7 and 7 twips land symmetrically.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Where a window of the given size goes to sit in the middle of the screen along
// one axis: the difference rounded to a whole twip (halves to even), then halved
// dropping the remainder toward zero (7 gives 3, -5 gives -2).
inline int centredOffset(double screenTwips, double windowTwips)
{
    const double difference = std::nearbyint(screenTwips - windowTwips);
    return static_cast<int>(static_cast<long long>(difference) / 2);
}

// Where a side window of outer size `size` opens beside the main window's outer
// frame `main` on the screen's free area `screen` (pixels): to the right of it,
// else to its left, top edges level, where it fits the screen's width; else
// centred on the main window. Either way moved wholly onto the screen; one
// larger than the screen keeps its top left corner on it.
inline QPoint besideOrCentred(const QRect& main, const QSize& size, const QRect& screen)
{
    constexpr int kGapPx = 8; // the two frames' edges apart
    QPoint at;
    if (main.right() + kGapPx + size.width() <= screen.right())
        at = QPoint(main.right() + 1 + kGapPx, main.top());
    else if (main.left() - kGapPx - size.width() >= screen.left())
        at = QPoint(main.left() - kGapPx - size.width(), main.top());
    else
        at = main.topLeft() +
             QPoint((main.width() - size.width()) / 2, (main.height() - size.height()) / 2);
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
    return at;
}

// The top-left corner, in pixels, that puts a window of the given outer size
// in the middle of the whole screen, the rule the splash and the About window
// share.
inline QPoint centredPosition(QSize screenTwips, QSize windowPixels)
{
    const int left = centredOffset(screenTwips.width(), pixelsToTwips(windowPixels.width()));
    const int top = centredOffset(screenTwips.height(), pixelsToTwips(windowPixels.height()));
    return {twipsToPixels(left), twipsToPixels(top)};
}

} // namespace cirranox
