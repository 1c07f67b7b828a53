// SPDX-License-Identifier: MIT
#include "compass.h"

#include <QtGlobal>

#include <array>

namespace cirranox {

// Walks the sector limits upward and takes the first one not below the bearing: 11.25 is still N,
// 11.26 is NNE, and 45 passes 11.25 and 33.75 to stop at 56.25, NE.
std::optional<std::string_view> compassPoint(double bearing)
{
    // North stands at both ends, so the index needs no wrap-around. The names are literals, so the
    // views handed out outlive the call.
    static constexpr std::array<std::string_view, 17> kNames = {
        QT_TRANSLATE_NOOP("cirranox::conversion", "N"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "NNE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "NE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "ENE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "E"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "ESE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "SE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "SSE"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "S"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "SSW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "SW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "WSW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "W"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "WNW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "NW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "NNW"),
        QT_TRANSLATE_NOOP("cirranox::conversion", "N")};
    constexpr double kHalfSector = 11.25, kSector = 22.5;
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(bearing >= 0.0 && bearing <= 360.0))
        return std::nullopt;
    // The limits 11.25 + 22.5 k are exact in binary, so comparing against them
    // is exact too.
    for (std::size_t k = 0; k < kNames.size() - 1; ++k)
        if (bearing <= kHalfSector + kSector * double(k))
            return kNames[k];
    // The loop's last limit is 11.25 + 22.5 * 15 = 348.75, for NNW; what lies above it, up to 360,
    // is north again.
    return kNames.back();
}

} // namespace cirranox
