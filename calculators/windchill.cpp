// SPDX-License-Identifier: MIT
#include "windchill.h"

#include <cmath>

namespace cirranox {

WindChill windChillF(double tempF, double windMph)
{
    using namespace windchill;
    if (!(tempF >= kMinTempF && tempF <= kMaxTempF))
        return WindChillWhy::TemperatureOutOfRange;
    if (!(windMph > kMinWindMph && windMph <= kMaxWindMph))
        return WindChillWhy::WindOutOfRange;
    const double v = std::pow(windMph, 0.16);
    return 35.74 + 0.6215 * tempF - 35.75 * v + 0.4275 * tempF * v;
}

WindChill windChillC(double tempC, double windKmh)
{
    using namespace windchill;
    if (!(tempC >= kMinTempC && tempC <= kMaxTempC))
        return WindChillWhy::TemperatureOutOfRange;
    if (!(windKmh > kMinWindKmh && windKmh <= kMaxWindKmh))
        return WindChillWhy::WindOutOfRange;
    const double v = std::pow(windKmh, 0.16);
    return 13.12 + 0.6215 * tempC - 11.37 * v + 0.3965 * tempC * v;
}

FrostbiteTime frostbiteMinutes(double tempC, double windKmh)
{
    using namespace windchill;
    if (!(tempC >= kMinTempC && tempC <= kMaxTempC))
        return FrostbiteWhy::TemperatureOutOfRange;
    if (!(windKmh > kMinWindKmh && windKmh <= kMaxWindKmh))
        return FrostbiteWhy::WindOutOfRange;
    if (!(tempC < frostbite::kMaxTempC))
        return FrostbiteWhy::TooWarm;
    return (-24.5 * (0.667 * windKmh + 4.8) + 2111.0) * std::pow(-4.8 - tempC, -1.668);
}

} // namespace cirranox
