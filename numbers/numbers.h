// SPDX-License-Identifier: MIT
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

// What reading a typed text gives: the number, or why there is none.
struct NumberReading
{
    enum class Problem {
        None,
        NotANumber,
        TooLarge,     // a number, but beyond the range of a double ("1e400")
        LooksGrouped, // "1.000" where the locale groups thousands with "."
        // readBoxNumber's (boxnumbers.h):
        OtherDecimalSeparator, // "1,5" where the locale writes 1.5
        WrongUnit,             // a number in another unit than the box's
    };
    NumberReading(std::optional<double> number = std::nullopt, Problem why = Problem::None)
        : value(number), problem(why)
    {
    }
    std::optional<double> value;
    Problem problem = Problem::None;
    QString typedUnit; // WrongUnit: the unit typed, and the one the box takes
    QString boxUnit;   // (empty for a box that takes a bare number)
};

// A finite decimal number, the whole text and nothing else: an optional sign,
// digits with at most one decimal separator ('.' or the locale's own), and an
// optional exponent ("1e3", "-2.5E-4"). Digits may be ASCII or of another
// script, such as the Arabic-Indic "١٫٥", one script to a number. White space
// of any script before and after it (blanks, tabs, no-break spaces, as pasted
// from a web page), and the invisible Unicode format marks the same way
// (left-to-right and right-to-left marks and isolates, a zero-width no-break
// space), is passed over; white space inside it, or nothing but white space,
// is not a number, and neither are words, "inf", "nan", hex and digit
// grouping. A value too small for a double reads as zero of the same sign.
//
// Where the locale groups thousands with "." (de_DE, ar_MA), a text that reads
// as grouped digits ("1.000", "101.325", "-2.500,5": a first group of one to
// three digits not starting with 0, then groups of exactly three) is refused
// as LooksGrouped: the user may mean a thousand. A "." that cannot be grouping
// ("1.5", "1000.5", "0.125") is a decimal point.
NumberReading readNumber(QStringView text, const QLocale& locale = QLocale::c());

inline std::optional<double> parseNumber(QStringView text, const QLocale& locale = QLocale::c())
{
    return readNumber(text, locale).value;
}

// One sentence for a reading with a problem, naming what was typed as `what`
// ("The temperature is too large a number."); an empty text when there is none.
// Examples are written in the locale's digits and separator.
QString numberProblemMessage(const NumberReading& reading, const QString& what,
                             const QLocale& locale);

// The sentence that ends OtherDecimalSeparator's message: "This locale's
// decimal separator is “.”, as in 1.5."
QString decimalSeparatorHint(const QLocale& locale);

// Fixed-point text with 0, 1 or 2 decimals, rounded half away from zero on the
// decimal the user would write: the shortest decimal that reads back as the
// same double, first taken to 15 significant digits of the value or of 1000,
// whichever is larger, so a last-bit error of the arithmetic is not taken for
// a digit. 273.15 shows "273.2", and so does 0.1 + 273.15 (273.25); 170 -
// 273.15, -103.14999999999998 as a double, shows "-103.2". No grouping, never an exponent, an ASCII
// minus for a negative result; a result that rounds to zero shows no minus.
// The decimal separator and the digits are the locale's (Arabic-Indic in
// ar_EG, as its clock shows them). Not-finite values give an empty text.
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
