// SPDX-License-Identifier: MIT
#pragma once
// The air temperatures the calculators accept, in both unit systems.

#include "domain.h"

#include "conversion/temperature.h"

namespace cirranox {

// A little beyond the coldest and the hottest air ever measured at the
// surface, round in both scales. Outside it the formulas are far past the data
// they were fitted to, and Bolton's fit stays well away from its pole at
// -243.5 °C.
constexpr double kMinAirTempF = -130.0, kMaxAirTempF = 140.0;
constexpr double kMinAirTempC = -90.0, kMaxAirTempC = 60.0;

constexpr Limits airTemperatureLimits(Units units)
{
    return byUnits(units, {kMinAirTempF, kMaxAirTempF}, {kMinAirTempC, kMaxAirTempC});
}

constexpr bool isAirTemperatureC(double tempC)
{
    return tempC >= kMinAirTempC && tempC <= kMaxAirTempC;
}

} // namespace cirranox
