// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace cirranox {

// The sixteen-point compass name of a bearing in degrees: each point covers
// 22.5 degrees centred on a multiple of 22.5, each sector limit belongs to the
// sector below it, and north takes both ends (0 and 360). Bearings outside 0 to
// 360 have no name; they are not wrapped.
std::optional<std::string_view> compassPoint(double bearingDegrees);

} // namespace cirranox
