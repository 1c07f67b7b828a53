// SPDX-License-Identifier: MIT
#pragma once
// The three temperature scales: the factors that join them, absolute zero in
// each, and the unit text each is written with. The conversion kinds and the
// calculators both take them from here.

#include <QtGlobal>

#include <string_view>

namespace cirranox {

enum class Scale { Fahrenheit, Celsius, Kelvin };

constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kFahrenheitFreezing = 32.0;
constexpr double kKelvinAtZeroCelsius = 273.15;

// Each division is a true division by the factor, never a product with its
// reciprocal: the last digit of a result can depend on it.
constexpr double fahrenheitToCelsius(double f)
{
    return (f - kFahrenheitFreezing) / kFahrenheitPerCelsius;
}
constexpr double celsiusToFahrenheit(double c)
{
    return c * kFahrenheitPerCelsius + kFahrenheitFreezing;
}

// Absolute zero as the decimal each scale writes it, so a typed -459.67 °F or
// -273.15 °C is at the limit itself, not an ulp to one side of a computed one.
constexpr double absoluteZero(Scale scale)
{
    switch (scale) {
    case Scale::Fahrenheit:
        return -459.67;
    case Scale::Celsius:
        return -273.15;
    case Scale::Kelvin:
        return 0.0;
    }
    return 0.0;
}

// UTF-8; the Kelvin scale keeps its degree sign ("°K"), as every box and message writes it.
// Marked for translation in the "cirranox::conversion" context, as the other units are.
constexpr std::string_view unitText(Scale scale)
{
    switch (scale) {
    case Scale::Fahrenheit:
        return QT_TRANSLATE_NOOP("cirranox::conversion", "°F");
    case Scale::Celsius:
        return QT_TRANSLATE_NOOP("cirranox::conversion", "°C");
    case Scale::Kelvin:
        return QT_TRANSLATE_NOOP("cirranox::conversion", "°K");
    }
    return "";
}

} // namespace cirranox
