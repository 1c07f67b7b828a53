// SPDX-License-Identifier: MIT
#pragma once
// Humidity from a psychrometer: dry-bulb and wet-bulb readings with the
// station pressure. Temperatures in °C, pressures in hPa.

#include "humidity.h"
#include "outcome.h"
#include "pressure.h"

#include <optional>

namespace cirranox {

enum class PsychrometerWhy {
    DryBulbOutOfRange,
    WetBulbOutOfRange,
    WetBulbAboveDryBulb,
    PressureOutOfRange,
    TooDry, // the formula leaves no vapour: the readings cannot both be right
};

namespace psychrometer {
// From the highest mountain tops to the deepest surface lows, with room.
constexpr double kMinPressureHpa = 300.0, kMaxPressureHpa = 1100.0;

// The inch ends are the hectopascal ends, which are what is checked.
constexpr Limits pressureLimits(Units units)
{
    return byUnits(units, {hpaToInHg(kMinPressureHpa), hpaToInHg(kMaxPressureHpa)},
                   {kMinPressureHpa, kMaxPressureHpa});
}
} // namespace psychrometer

// Saturation over ice, hPa, on the figures of the Weather Bureau's
// psychrometric tables: the Magnus ice form with a correction that takes it to
// each value the tables print [WB235] [WMO-CIMO]. Their older ice values at the
// cold end run from 2.5 % below today's to 7 % above, which moves the frost
// points of their dry end by up to 3 °F.
std::optional<double> tableSaturationOverIce(double tempC);

// °C, where the vapour would saturate over ice on the same figures: what the
// tables print as the dewpoint below 32 °F [WB235]. Nothing for a vapour
// pressure that is not positive.
std::optional<double> tableFrostPoint(double vapourHpa);

// Vapour pressure of the air, hPa, from a ventilated psychrometer [NWS-PSY].
// A wet bulb below 0 °C is read as iced: it evaporates from ice, so its
// saturation is over ice, as the Weather Bureau's tables take it [WB235].
Outcome<PsychrometerWhy> psychrometricVapourPressure(double dryC, double wetC, double pressureHpa);

struct Moisture
{
    double relativeHumidity; // percent, with respect to water, never above 100
    double dewpointC;        // with respect to water, never above the dry bulb
    // Where the vapour would saturate below 0 °C: the frost point, over ice,
    // which is what the psychrometric tables print as the dewpoint there
    // [WB235]. Nothing when the air holds the vapour of saturation at 0 °C or more.
    std::optional<double> frostPointC;

    // What the tables print: the frost point where there is one, else the dewpoint.
    double tablePointC() const { return frostPointC.value_or(dewpointC); }
};

// Relative humidity, dewpoint and frost point from the readings [NWS-PSY]
// [BOLTON1980] [WMO-CIMO]
Outcome<PsychrometerWhy, Moisture> psychrometerMoisture(double dryC, double wetC,
                                                        double pressureHpa);

} // namespace cirranox
