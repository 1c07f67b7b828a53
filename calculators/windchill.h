// SPDX-License-Identifier: MIT
#pragma once
// Wind chill temperature index, 2001 NWS / MSC revision, in the two forms the
// services publish: °F with mph and °C with km/h.

#include "outcome.h"
#include "temperature.h"

namespace cirranox {

enum class WindChillWhy { TemperatureOutOfRange, WindOutOfRange };
using WindChill = Outcome<WindChillWhy>;

enum class FrostbiteWhy {
    TemperatureOutOfRange,
    TooWarm, // at -4.8 °C or above the model's cheek never freezes
    WindOutOfRange,
};
using FrostbiteTime = Outcome<FrostbiteWhy>;

namespace windchill {
// The index is defined for air at or below 50 °F (10 °C) in a wind above
// 3 mph (4.828 km/h) [FCM-R19-2003]. The other ends only keep out readings no
// surface station has made.
constexpr double kMinTempF = kMinAirTempF, kMaxTempF = 50.0;
constexpr double kMinTempC = kMinAirTempC, kMaxTempC = 10.0;
constexpr double kMinWindMph = 3.0, kMaxWindMph = 300.0; // the minimum itself is excluded
// 3 mph exactly (a mile is 1.609344 km), so a speed refused in mph is refused
// in km/h too: 4.81 km/h is 2.99 mph.
constexpr double kKmPerMile = 1.609344;
constexpr double kMinWindKmh = kMinWindMph * kKmPerMile; // excluded, as in mph
constexpr double kMaxWindKmh = 480.0;

constexpr Limits temperatureLimits(Units units)
{
    return byUnits(units, {kMinTempF, kMaxTempF}, {kMinTempC, kMaxTempC});
}
constexpr Limits windLimits(Units units)
{
    return byUnits(units, {kMinWindMph, kMaxWindMph}, {kMinWindKmh, kMaxWindKmh});
}
} // namespace windchill

namespace frostbite {
// Exposed cheek skin freezes only in air below this [TIKUISIS2003].
constexpr double kMaxTempC = -4.8;
} // namespace frostbite

// °F from °F and mph [FCM-R19-2003]
WindChill windChillF(double tempF, double windMph);
// °C from °C and km/h [FCM-R19-2003]
WindChill windChillC(double tempC, double windKmh);

// Minutes until exposed facial skin freezes, from the air in °C and the wind
// at 10 m in km/h [TIKUISIS2003]; the domain is the wind chill's.
FrostbiteTime frostbiteMinutes(double tempC, double windKmh);

} // namespace cirranox
