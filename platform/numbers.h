#pragma once
// Reading and writing the numbers a user types and reads. Pure functions: the
// locale is passed in, so the same rules can be tested without a desktop.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace cirranox {

// The fixed display patterns "0", "0.0" and "0.00".
enum class NumberPattern { Whole = 0, OneDecimal = 1, TwoDecimals = 2 };

// A finite decimal number, the whole text and nothing else: an optional sign,
// digits with at most one decimal separator ('.' or the locale's own), and an
// optional exponent ("1e3", "-2.5E-4"). Blanks, words, "inf", "nan", hex,
// digit grouping and values beyond the double range are not numbers. A value
// too small for a double reads as zero of the same sign.
std::optional<double> parseNumber(QStringView text, const QLocale& locale = QLocale::c());

inline bool isNumber(QStringView text, const QLocale& locale = QLocale::c())
{
    return parseNumber(text, locale).has_value();
}

// Fixed-point text with 0, 1 or 2 decimals. The shortest decimal that reads back
// as the same double is what gets rounded, half away from zero, so 273.15 shows
// "273.2" as the user would round it. No grouping, never an exponent, an ASCII
// minus for a negative result; a result that rounds to zero shows no minus.
// The decimal separator is the locale's. Not-finite values give an empty text.
QString formatNumber(double value, NumberPattern pattern, const QLocale& locale = QLocale::c());

// As formatNumber, less the trailing fraction zeros and then a bare
// separator: "52", "-4.5", "0.25" with TwoDecimals.
QString formatNumberBrief(double value, NumberPattern pattern,
                          const QLocale& locale = QLocale::c());

// The value a user reads in formatNumber's text, as a double: the mark or
// category beside a result is then taken on what the user sees.
double roundedAsShown(double value, NumberPattern pattern);

// The shortest C-form text that parseNumber reads back to the same value.
QString numberToText(double value);

} // namespace cirranox
