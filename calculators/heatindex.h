// SPDX-License-Identifier: MIT
#pragma once
// The NWS heat index from air temperature and relative humidity, as the
// Weather Prediction Center's calculator runs it, and the NWS risk levels.

#include "outcome.h"
#include "temperature.h"

#include <QtGlobal>

namespace cirranox {

enum class HeatIndexWhy {
    TemperatureOutOfRange,
    HumidityOutOfRange,
    BeyondChart, // the regression runs on far past anything Steadman tabulated
};
using HeatIndex = Outcome<HeatIndexWhy>;

namespace heatindex {
constexpr double kMinHumidity = 0.0, kMaxHumidity = 100.0; // percent
// The highest heat index the NWS chart prints, in whole degrees, 137 °F
// (58 °C); beyond it a heat index is not given [NWS-HICHART]
constexpr double kMaxChartF = 137.0, kMaxChartC = 58.0;

constexpr double chartTop(Units units)
{
    return units == Units::Metric ? kMaxChartC : kMaxChartF;
}
} // namespace heatindex

// °F from °F and percent [NWS-HI]
HeatIndex heatIndexF(double tempF, double relativeHumidity);

// The risk levels of the NWS heat index chart [NWS-HICHART], mildest first. The
// words are marked for translation in the "cirranox::calculators" context; what
// shows them translates them there.
struct HeatRisk
{
    double fromF; // the level starts at this heat index
    const char* name;
    const char* marker; // short mark beside a result
    const char* advice; // one sentence for a tooltip
};

inline constexpr HeatRisk kHeatRisks[] = {
    {80.0, QT_TRANSLATE_NOOP("cirranox::calculators", "Caution"), "!",
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Caution: fatigue is possible with long exposure or activity.")},
    {90.0, QT_TRANSLATE_NOOP("cirranox::calculators", "Extreme caution"), "!!",
     QT_TRANSLATE_NOOP(
         "cirranox::calculators",
         "Extreme caution: heat cramps or heat exhaustion are possible with long exposure or "
         "activity.")},
    {103.0, QT_TRANSLATE_NOOP("cirranox::calculators", "Danger"), "!!!",
     QT_TRANSLATE_NOOP(
         "cirranox::calculators",
         "Danger: heat cramps or heat exhaustion are likely, and heat stroke is possible with "
         "long exposure or activity.")},
    {125.0, QT_TRANSLATE_NOOP("cirranox::calculators", "Extreme danger"), "!!!!",
     QT_TRANSLATE_NOOP("cirranox::calculators", "Extreme danger: heat stroke is highly likely.")},
};

// The level a heat index falls in, or nullptr below the first. Pass the value
// as the user reads it (rounded as shown), so the mark agrees with the number.
const HeatRisk* heatRisk(double heatIndexF);

} // namespace cirranox
