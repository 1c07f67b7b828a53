// SPDX-License-Identifier: MIT
#pragma once
// A formula's domain in each unit system a panel offers, so that a message
// states the ends in the units the user typed without converting them.

namespace cirranox {

// Imperial: °F, mph, inches of mercury. Metric: °C, km/h, hectopascals (millibars).
enum class Units { Imperial, Metric };

struct Limits
{
    double min;
    double max;
};

constexpr Limits byUnits(Units units, Limits imperial, Limits metric)
{
    return units == Units::Metric ? metric : imperial;
}

} // namespace cirranox
