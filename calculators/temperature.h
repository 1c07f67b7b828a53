#pragma once
// Temperature scale conversions the calculators share.

#include "domain.h"

namespace cirranox {

constexpr double fahrenheitToCelsius(double f)
{
    return (f - 32.0) / 1.8;
}
constexpr double celsiusToFahrenheit(double c)
{
    return c * 1.8 + 32.0;
}

// Air temperatures the calculators accept: a little beyond the coldest and the
// hottest air ever measured at the surface, round in both scales. Outside it
// the formulas are far past the data they were fitted to.
constexpr double kMinAirTempF = -130.0, kMaxAirTempF = 140.0;
constexpr double kMinAirTempC = -90.0, kMaxAirTempC = 60.0;

constexpr Limits airTemperatureLimits(Units units)
{
    return byUnits(units, {kMinAirTempF, kMaxAirTempF}, {kMinAirTempC, kMaxAirTempC});
}

} // namespace cirranox
