// SPDX-License-Identifier: MIT
#pragma once
// The 22 unit conversions of the four conversion tabs, as one table of data:
// the kind, its formula, the display pattern and the two unit texts. No
// widgets; the Convert frame looks kinds up here by the kind. The unit texts,
// the floors' words and the compass points are marked for translation in the
// "cirranox::conversion" context, and shown through shownText(), which
// translates them there.

#include "numbers/numbers.h"

#include "temperature.h"

#include <QString>

#include <optional>
#include <string_view>

namespace cirranox {

// Every kind, in the order of the table.
enum class Conversion {
    FahrenheitToCelsius,
    CelsiusToFahrenheit,
    FahrenheitToKelvin,
    KelvinToFahrenheit,
    KelvinToCelsius,
    CelsiusToKelvin,
    MphToKnots,
    KnotsToMph,
    MphToKmh,
    KmhToMph,
    MphToMs,
    KnotsToMs,
    MsToMph,
    DegreesToDirection,
    InchesToCm,
    CmToInches,
    InchesToMm,
    MmToInches,
    MbToInHg,
    InHgToMb,
    MbToPa,
    PaToMb,
};

// What a kind's input measures, which decides the least value it takes.
enum class Quantity { Temperature, Speed, Depth, Pressure, Bearing };

struct ConversionKind
{
    Conversion id;
    Quantity quantity;
    // y from x, one operation at a time as the factor was published; nullptr for
    // the kind that names a compass point instead of computing a number.
    double (*formula)(double x);
    NumberPattern pattern;
    std::string_view inputUnit;  // UTF-8; the compass kind's bearing is in "°"
    std::string_view outputUnit; // and its point has no unit
};

inline constexpr std::size_t kConversionKindCount = 22;

// Results from here up are refused: a double holds 15 significant digits
// (DBL_DIG), so the whole part of a larger one would end in digits that mean
// nothing, and its text would outgrow the result box (1e308 °F in °C has 309).
inline constexpr double kLargestResult = 1e15;

const ConversionKind& conversionKind(Conversion id);

struct ConversionResult
{
    enum class Status {
        Number,         // value holds y
        CompassPoint,   // point holds the compass name
        NoCompassPoint, // a bearing outside 0 to 360
        TooLarge,       // |y| of kLargestResult or more
        BelowFloor,     // below the least value the input's quantity has (inputFloor)
    };
    Status status = Status::Number;
    double value = 0.0;
    std::string_view point;
};

// The scale a temperature kind reads its input in; nothing for the other kinds.
std::optional<Scale> inputScale(Conversion id);

// The least input a kind takes, in its input unit, and the words its refusal
// uses ("The temperature cannot be below absolute zero, -459.67 °F."): absolute
// zero for a temperature, zero for a speed, a depth or a pressure, none for a
// bearing, which has a range of its own.
struct InputFloor
{
    double value;
    std::string_view quantity; // "temperature", "wind speed", ...
    std::string_view name;     // "absolute zero", "zero"
};
std::optional<InputFloor> inputFloor(Conversion id);

ConversionResult convert(Conversion id, double x);

// One of this library's words (a unit, a compass point, a floor's words) as
// shown: translated in its "cirranox::conversion" context.
QString shownText(std::string_view text);
inline QString shownUnitText(Scale scale)
{
    return shownText(unitText(scale));
}

} // namespace cirranox
