// SPDX-License-Identifier: MIT
#include "psychrometer.h"

#include "conversion/temperature.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cirranox {

namespace {
// e = e_s(Tw) - A (1 + 0.00115 Tw) p (T - Tw), A per °C [NWS-PSY]. The
// Weather Bureau's tables take the same A for an iced bulb: with the lower
// theoretical ice value (5.82e-4) the frost points of their rows would come
// out up to 17 °F off [WB235].
constexpr double kPsychrometerA = 0.00066, kPsychrometerB = 0.00115;

// Saturation over ice in the tables' vapour-pressure column, inHg at whole °F:
// every figure of the iced-bulb pages of tables 2 to 5 that the tests compare
// with [WB235]. The pages print the same column, but for table 3's 0.0010 at
// -51 °F, a misprint of the others' 0.0019.
struct IceFigure
{
    double tempF, inHg;
};
constexpr std::array kTableIce{
    IceFigure{-52, 0.0018}, IceFigure{-51, 0.0019}, IceFigure{-50, 0.0021}, IceFigure{-49, 0.0022},
    IceFigure{-48, 0.0024}, IceFigure{-47, 0.0026}, IceFigure{-46, 0.0027}, IceFigure{-45, 0.0029},
    IceFigure{-44, 0.0031}, IceFigure{-43, 0.0033}, IceFigure{-42, 0.0035}, IceFigure{-41, 0.0037},
    IceFigure{-40, 0.0039}, IceFigure{-39, 0.0041}, IceFigure{-38, 0.0044}, IceFigure{-37, 0.0046},
    IceFigure{-36, 0.0048}, IceFigure{-35, 0.0051}, IceFigure{-34, 0.0054}, IceFigure{-33, 0.0057},
    IceFigure{-32, 0.0061}, IceFigure{-31, 0.0065}, IceFigure{-30, 0.0069}, IceFigure{15, 0.0810},
    IceFigure{16, 0.0850},  IceFigure{17, 0.0891},  IceFigure{18, 0.0933},  IceFigure{19, 0.0979},
    IceFigure{20, 0.1026},
};

// The correction is log(figure / Magnus) at each figure, linear in the
// temperature between them, so log(e) passes through every figure. It is none
// at 0 °C, where ice and water meet; below the coldest figure it stays at that
// figure's, since the tables' frost points run on past it.
struct Knot
{
    double tempC, logRatio;
};
const std::array<Knot, kTableIce.size() + 1>& knots()
{
    static const auto all = [] {
        std::array<Knot, kTableIce.size() + 1> k{};
        for (std::size_t i = 0; i < kTableIce.size(); ++i) {
            const double c = fahrenheitToCelsius(kTableIce[i].tempF);
            k[i] = {c,
                    std::log(inHgToHpa(kTableIce[i].inHg) / *saturationVapourPressureOverIce(c))};
        }
        k.back() = {0.0, 0.0};
        return k;
    }();
    return all;
}

double logCorrection(double tempC)
{
    const auto& k = knots();
    if (tempC <= k.front().tempC)
        return k.front().logRatio;
    if (tempC >= k.back().tempC)
        return k.back().logRatio;
    const auto hi = std::upper_bound(k.begin(), k.end(), tempC,
                                     [](double t, const Knot& knot) { return t < knot.tempC; });
    const auto lo = hi - 1;
    const double w = (tempC - lo->tempC) / (hi->tempC - lo->tempC);
    return lo->logRatio + w * (hi->logRatio - lo->logRatio);
}
} // namespace

std::optional<double> tableSaturationOverIce(double tempC)
{
    const auto magnus = saturationVapourPressureOverIce(tempC);
    if (!magnus)
        return std::nullopt;
    return *magnus * std::exp(logCorrection(tempC));
}

std::optional<double> tableFrostPoint(double vapourHpa)
{
    if (!(vapourHpa > 0.0) || !std::isfinite(vapourHpa))
        return std::nullopt;
    // Outside the figures the correction is a constant factor, which the
    // Magnus form solves directly.
    const auto& k = knots();
    if (vapourHpa <= *tableSaturationOverIce(k.front().tempC))
        return frostPointFromVapourPressure(vapourHpa / std::exp(k.front().logRatio));
    if (vapourHpa >= *tableSaturationOverIce(k.back().tempC))
        return frostPointFromVapourPressure(vapourHpa);
    // Between them the saturation rises steadily: halve the span until it
    // cannot be halved any more.
    double lo = k.front().tempC, hi = k.back().tempC;
    for (;;) {
        const double mid = lo + (hi - lo) / 2.0;
        if (mid <= lo || mid >= hi)
            return mid;
        (*tableSaturationOverIce(mid) < vapourHpa ? lo : hi) = mid;
    }
}

Outcome<PsychrometerWhy> psychrometricVapourPressure(double dryC, double wetC, double pressureHpa)
{
    using namespace psychrometer;
    if (!isAirTemperatureC(dryC))
        return PsychrometerWhy::DryBulbOutOfRange;
    if (!isAirTemperatureC(wetC))
        return PsychrometerWhy::WetBulbOutOfRange;
    if (wetC > dryC)
        return PsychrometerWhy::WetBulbAboveDryBulb;
    if (!(pressureHpa >= kMinPressureHpa && pressureHpa <= kMaxPressureHpa))
        return PsychrometerWhy::PressureOutOfRange;
    const double ew = wetC < 0.0 ? *tableSaturationOverIce(wetC) : *saturationVapourPressure(wetC);
    const double e =
        ew - kPsychrometerA * (1.0 + kPsychrometerB * wetC) * pressureHpa * (dryC - wetC);
    if (!(e > 0.0))
        return PsychrometerWhy::TooDry;
    return e;
}

Outcome<PsychrometerWhy, Moisture> psychrometerMoisture(double dryC, double wetC,
                                                        double pressureHpa)
{
    const auto e = psychrometricVapourPressure(dryC, wetC, pressureHpa);
    if (!e)
        return e.why();
    const auto rh = relativeHumidityFromVapourPressure(e.value(), dryC);
    const auto dewpoint = dewpointFromVapourPressure(e.value());
    if (!rh || !dewpoint)
        return PsychrometerWhy::TooDry; // cannot happen for a positive e below saturation
    // Saturated air (equal bulbs) can come out a rounding step warm.
    Moisture m{*rh, std::min(*dewpoint, dryC), std::nullopt};
    // Both saturation forms give the same pressure at 0 °C, so the answer runs
    // on without a step where the frost point takes over.
    if (e.value() < *saturationVapourPressure(0.0))
        m.frostPointC = std::min(*tableFrostPoint(e.value()), dryC);
    return m;
}

} // namespace cirranox
