// SPDX-License-Identifier: MIT
#pragma once
// Water vapour in air: saturation vapour pressure over water and over ice,
// relative humidity from the dewpoint, and the dewpoint of a vapour pressure.
// Temperatures in °C, pressures in hPa. Relative humidity and the dewpoint are
// with respect to water at every temperature, as is the meteorological custom.

#include "outcome.h"
#include "temperature.h"

#include <optional>

namespace cirranox {

// Over plane water, hPa [BOLTON1980]
std::optional<double> saturationVapourPressure(double tempC);

// Over plane ice, hPa: the Magnus form over ice [WMO-CIMO]. Meaningful at or
// below 0 °C, where it meets the water form (both give 6.112 hPa at 0 °C).
std::optional<double> saturationVapourPressureOverIce(double tempC);

enum class RelativeHumidityWhy {
    TemperatureOutOfRange,
    DewpointOutOfRange,
    DewpointAboveTemperature,
};
using RelativeHumidity = Outcome<RelativeHumidityWhy>;

// Percent, from the air temperature and the dewpoint, never above 100 [BOLTON1980]
RelativeHumidity relativeHumidityFromDewpoint(double tempC, double dewpointC);

// Percent, from the vapour pressure and the air temperature; nothing for a
// vapour pressure that is not positive or above saturation.
std::optional<double> relativeHumidityFromVapourPressure(double vapourHpa, double tempC);

// °C, Bolton's formula solved for the temperature; nothing for a vapour
// pressure that is not positive [BOLTON1980]
std::optional<double> dewpointFromVapourPressure(double vapourHpa);

// °C, the temperature at which the vapour would saturate over ice: the Magnus
// ice form solved for the temperature [WMO-CIMO].
std::optional<double> frostPointFromVapourPressure(double vapourHpa);

} // namespace cirranox
