#pragma once
// Window geometry in twips, the unit the layouts and the stored position use.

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

} // namespace cirranox
