// SPDX-License-Identifier: MIT
#include "heatindex.h"

#include <cmath>

namespace cirranox {

HeatIndex heatIndexF(double t, double rh)
{
    using namespace heatindex;
    if (!(t >= kMinAirTempF && t <= kMaxAirTempF))
        return HeatIndexWhy::TemperatureOutOfRange;
    if (!(rh >= kMinHumidity && rh <= kMaxHumidity))
        return HeatIndexWhy::HumidityOutOfRange;
    if (t <= 40.0)
        return t;
    // Steadman's simple form; it already holds the averaging with T.
    const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + 0.094 * rh);
    if (simple <= 79.0)
        return simple;
    // Rothfusz's regression of Steadman's table [ROTHFUSZ1990]
    double hi = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh -
                0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh +
                0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
    if (rh <= 13.0 && t >= 80.0 && t <= 112.0)
        hi -= ((13.0 - rh) / 4.0) * std::sqrt((17.0 - std::fabs(t - 95.0)) / 17.0);
    else if (rh > 85.0 && t >= 80.0 && t <= 87.0)
        hi += ((rh - 85.0) / 10.0) * ((87.0 - t) / 5.0);
    // The chart prints whole degrees: 137.3 (106 °F at 50 %) is on it.
    if (std::round(hi) > kMaxChartF)
        return HeatIndexWhy::BeyondChart;
    return hi;
}

const HeatRisk* heatRisk(double heatIndexF)
{
    const HeatRisk* found = nullptr;
    for (const HeatRisk& level : kHeatRisks)
        if (heatIndexF >= level.fromF)
            found = &level;
    return found;
}

} // namespace cirranox
