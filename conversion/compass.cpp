// SPDX-License-Identifier: MIT
#include "compass.h"

#include <array>

namespace cirranox {

std::optional<std::string_view> compassPoint(double bearing)
{
    static constexpr std::array<std::string_view, 17> kNames = {
        "N",   "NNE", "NE",  "ENE", "E",   "ESE", "SE",  "SSE", "S",
        "SSW", "SW",  "WSW", "W",   "WNW", "NW",  "NNW", "N"};
    constexpr double kHalfSector = 11.25, kSector = 22.5;
    if (!(bearing >= 0.0 && bearing <= 360.0))
        return std::nullopt;
    // The limits 11.25 + 22.5 k are exact in binary, so comparing against them
    // is exact too.
    for (std::size_t k = 0; k < kNames.size() - 1; ++k)
        if (bearing <= kHalfSector + kSector * double(k))
            return kNames[k];
    return kNames.back();
}

} // namespace cirranox
