// SPDX-License-Identifier: MIT
#include "humidity.h"

#include <algorithm>
#include <cmath>

namespace cirranox {

namespace {
// Bolton's constants [BOLTON1980]
constexpr double kE0 = 6.112, kA = 17.67, kB = 243.5;
// The Magnus constants over ice [WMO-CIMO]
constexpr double kAIce = 22.46, kBIce = 272.62;
} // namespace

std::optional<double> saturationVapourPressure(double tempC)
{
    // Bolton's fit holds to 0.3 % from -35 to 35 °C and degrades slowly beyond.
    if (!isAirTemperatureC(tempC))
        return std::nullopt;
    return kE0 * std::exp(kA * tempC / (tempC + kB));
}

std::optional<double> saturationVapourPressureOverIce(double tempC)
{
    if (!isAirTemperatureC(tempC))
        return std::nullopt;
    return kE0 * std::exp(kAIce * tempC / (tempC + kBIce));
}

RelativeHumidity relativeHumidityFromDewpoint(double tempC, double dewpointC)
{
    const auto es = saturationVapourPressure(tempC);
    if (!es)
        return RelativeHumidityWhy::TemperatureOutOfRange;
    const auto e = saturationVapourPressure(dewpointC);
    if (!e)
        return RelativeHumidityWhy::DewpointOutOfRange;
    if (dewpointC > tempC)
        return RelativeHumidityWhy::DewpointAboveTemperature;
    // e and es are computed apart, so at saturation the ratio can land one
    // rounding step above 1.
    return std::min(100.0, 100.0 * *e / *es);
}

std::optional<double> relativeHumidityFromVapourPressure(double vapourHpa, double tempC)
{
    const auto es = saturationVapourPressure(tempC);
    if (!es || !(vapourHpa > 0.0) || vapourHpa > *es)
        return std::nullopt;
    return std::min(100.0, 100.0 * vapourHpa / *es);
}

std::optional<double> dewpointFromVapourPressure(double vapourHpa)
{
    if (!(vapourHpa > 0.0) || !std::isfinite(vapourHpa))
        return std::nullopt;
    const double x = std::log(vapourHpa / kE0);
    if (!(x < kA))
        return std::nullopt; // beyond any pressure water vapour can reach
    return kB * x / (kA - x);
}

std::optional<double> frostPointFromVapourPressure(double vapourHpa)
{
    if (!(vapourHpa > 0.0) || !std::isfinite(vapourHpa))
        return std::nullopt;
    const double x = std::log(vapourHpa / kE0);
    if (!(x < kAIce))
        return std::nullopt;
    return kBIce * x / (kAIce - x);
}

} // namespace cirranox
