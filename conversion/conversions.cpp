// SPDX-License-Identifier: MIT
#include "conversions.h"

#include "compass.h"
#include "temperature.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <string>

namespace cirranox {

namespace {

// The program's fixed factors, short approximations on purpose: the results
// users know from this tool follow from them, not from the exact definitions.
constexpr double kMphPerKnot = 1.15; // not 1.15078
constexpr double kKmhPerMph = 1.61;  // not 1.609344
constexpr double kMphPerKmh = 0.6214;
constexpr double kMsPerMph = 0.44704;
constexpr double kMsPerKnot = 0.514791; // not 0.514444
constexpr double kMphPerMs = 2.23694;
constexpr double kCmPerInch = 2.54;
constexpr double kInchPerCm = 0.394; // not 0.3937
constexpr double kMmPerInch = 25.4;
constexpr double kInchPerMm = 0.0394;  // not 0.03937
constexpr double kInHgPerMb = 0.02953; // multiplier one way, divisor the other
constexpr double kPaPerMb = 100.0;
constexpr double kMbPerPa = 0.01;

using P = NumberPattern;
using C = Conversion;
using Q = Quantity;

constexpr std::string_view kF = unitText(Scale::Fahrenheit), kC = unitText(Scale::Celsius),
                           kK = unitText(Scale::Kelvin);

// Each division is a true division by the factor, never a product with its
// reciprocal: the last digit of a result can depend on it.
constexpr std::array<ConversionKind, kConversionKindCount> kKinds = {{
    {C::FahrenheitToCelsius, Q::Temperature, [](double x) { return fahrenheitToCelsius(x); },
     P::OneDecimal, kF, kC},
    {C::CelsiusToFahrenheit, Q::Temperature, [](double x) { return celsiusToFahrenheit(x); },
     P::OneDecimal, kC, kF},
    {C::FahrenheitToKelvin, Q::Temperature,
     [](double x) { return fahrenheitToCelsius(x) + kKelvinAtZeroCelsius; }, P::OneDecimal, kF, kK},
    {C::KelvinToFahrenheit, Q::Temperature,
     [](double x) { return celsiusToFahrenheit(x - kKelvinAtZeroCelsius); }, P::OneDecimal, kK, kF},
    {C::KelvinToCelsius, Q::Temperature, [](double x) { return x - kKelvinAtZeroCelsius; },
     P::OneDecimal, kK, kC},
    {C::CelsiusToKelvin, Q::Temperature, [](double x) { return x + kKelvinAtZeroCelsius; },
     P::OneDecimal, kC, kK},
    {C::MphToKnots, Q::Speed, [](double x) { return x / kMphPerKnot; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "kts")},
    {C::KnotsToMph, Q::Speed, [](double x) { return x * kMphPerKnot; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "kts"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph")},
    {C::MphToKmh, Q::Speed, [](double x) { return x * kKmhPerMph; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "km/h")},
    {C::KmhToMph, Q::Speed, [](double x) { return x * kMphPerKmh; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "km/h"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph")},
    {C::MphToMs, Q::Speed, [](double x) { return x * kMsPerMph; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "m/s")},
    {C::KnotsToMs, Q::Speed, [](double x) { return x * kMsPerKnot; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "knots"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "m/s")},
    {C::MsToMph, Q::Speed, [](double x) { return x * kMphPerMs; }, P::OneDecimal,
     QT_TRANSLATE_NOOP("cirranox::conversion", "m/s"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mph")},
    {C::DegreesToDirection, Q::Bearing, nullptr, P::Whole,
     QT_TRANSLATE_NOOP("cirranox::conversion", "°"), ""},
    {C::InchesToCm, Q::Depth, [](double x) { return x * kCmPerInch; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "in"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "cm")},
    {C::CmToInches, Q::Depth, [](double x) { return x * kInchPerCm; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "cm"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "in")},
    {C::InchesToMm, Q::Depth, [](double x) { return x * kMmPerInch; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "in"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mm")},
    {C::MmToInches, Q::Depth, [](double x) { return x * kInchPerMm; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mm"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "in")},
    {C::MbToInHg, Q::Pressure, [](double x) { return x * kInHgPerMb; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mb"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "in of Hg")},
    {C::InHgToMb, Q::Pressure, [](double x) { return x / kInHgPerMb; }, P::Whole,
     QT_TRANSLATE_NOOP("cirranox::conversion", "in of Hg"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mb")},
    {C::MbToPa, Q::Pressure, [](double x) { return x * kPaPerMb; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "mb"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "Pa")},
    {C::PaToMb, Q::Pressure, [](double x) { return x * kMbPerPa; }, P::TwoDecimals,
     QT_TRANSLATE_NOOP("cirranox::conversion", "Pa"),
     QT_TRANSLATE_NOOP("cirranox::conversion", "mb")},
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].id != Conversion(i))
            return false;
    return true;
}
static_assert(inOrder(), "the table is indexed by Conversion");

} // namespace

const ConversionKind& conversionKind(Conversion id)
{
    return kKinds[std::size_t(id)];
}

std::optional<Scale> inputScale(Conversion id)
{
    // The table says it already: a temperature kind's input is written in a scale's unit.
    const std::string_view unit = conversionKind(id).inputUnit;
    for (const Scale scale : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
        if (unit == unitText(scale))
            return scale;
    return std::nullopt;
}

std::optional<InputFloor> inputFloor(Conversion id)
{
    // No negative speed, depth or pressure exists, and a sign typed by
    // mistake would still convert; -0 is zero.
    switch (conversionKind(id).quantity) {
    case Quantity::Temperature:
        return InputFloor{absoluteZero(*inputScale(id)),
                          QT_TRANSLATE_NOOP("cirranox::conversion", "temperature"),
                          QT_TRANSLATE_NOOP("cirranox::conversion", "absolute zero")};
    case Quantity::Speed:
        return InputFloor{0.0, QT_TRANSLATE_NOOP("cirranox::conversion", "wind speed"),
                          QT_TRANSLATE_NOOP("cirranox::conversion", "zero")};
    case Quantity::Depth:
        return InputFloor{0.0, QT_TRANSLATE_NOOP("cirranox::conversion", "depth"),
                          QT_TRANSLATE_NOOP("cirranox::conversion", "zero")};
    case Quantity::Pressure:
        return InputFloor{0.0, QT_TRANSLATE_NOOP("cirranox::conversion", "pressure"),
                          QT_TRANSLATE_NOOP("cirranox::conversion", "zero")};
    case Quantity::Bearing:
        break;
    }
    return std::nullopt;
}

ConversionResult convert(Conversion id, double x)
{
    using S = ConversionResult::Status;
    const ConversionKind& kind = conversionKind(id);
    if (!kind.formula) {
        const auto point = compassPoint(x);
        return point ? ConversionResult{S::CompassPoint, 0.0, *point}
                     : ConversionResult{S::NoCompassPoint, 0.0, {}};
    }
    if (const auto floor = inputFloor(id); floor && x < floor->value)
        return {S::BelowFloor, x, {}};
    const double y = kind.formula(x);
    if (!(std::fabs(y) < kLargestResult))
        return {S::TooLarge, y, {}};
    return {S::Number, y, {}};
}

QString shownText(std::string_view text)
{
    // translate() takes a terminated string; a view need not end in one.
    return QCoreApplication::translate("cirranox::conversion", std::string(text).c_str());
}

} // namespace cirranox
