// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace cirranox {

namespace {

struct Scanned
{
    std::string cText; // the number rewritten in the C form, for from_chars
    bool negative = false;
    bool allZero = true;
    int magnitude = 0; // decimal exponent of the leading significant digit
};

// A decimal digit of any script; `zero` keeps the script of the first one.
bool isDigit(QChar c, char32_t& zero)
{
    if (!c.isDigit())
        return false;
    const char32_t z = c.unicode() - char32_t(c.digitValue());
    if (zero == 0)
        zero = z;
    return z == zero;
}

// White space of any script, and the invisible format marks (category Cf:
// direction marks and isolates, a zero-width no-break space) that bidi text
// and web pages put around a number, as whole code points.
bool isBlankOrMark(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

// The text without the blanks and marks at either end.
QStringView withoutBlanksAndMarks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to) {
        const bool pair =
            from + 1 < to && text[from].isHighSurrogate() && text[from + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[from], text[from + 1])
                                : char32_t(text[from].unicode());
        if (!isBlankOrMark(c))
            break;
        from += pair ? 2 : 1;
    }
    while (to > from) {
        const bool pair =
            to - 2 >= from && text[to - 1].isLowSurrogate() && text[to - 2].isHighSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[to - 2], text[to - 1])
                                : char32_t(text[to - 1].unicode());
        if (!isBlankOrMark(c))
            break;
        to -= pair ? 2 : 1;
    }
    return text.sliced(from, to - from);
}

// Marks a right-to-left locale writes before its minus sign.
bool isDirectionMark(QChar c)
{
    return c == u'\u061C' || c == u'\u200E' || c == u'\u200F';
}

std::optional<Scanned> scan(QStringView text, QChar localePoint)
{
    Scanned s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    char32_t zero = 0;
    while (i < n && isDirectionMark(text[i]))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-' || text[i] == u'\u2212')) {
        s.negative = text[i] != u'+';
        if (s.negative)
            s.cText += '-';
        ++i;
    }
    int intDigits = 0, fracDigits = 0;
    int firstInt = 0, firstFrac = 0; // 1-based place of the first non-zero digit
    bool seenPoint = false, seenNonZero = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c, zero)) {
            const int d = c.digitValue();
            s.cText += char('0' + d);
            if (seenPoint)
                ++fracDigits;
            else
                ++intDigits;
            if (d != 0 && !seenNonZero) {
                seenNonZero = true;
                (seenPoint ? firstFrac : firstInt) = seenPoint ? fracDigits : intDigits;
            }
        } else if (!seenPoint && (c == u'.' || c == localePoint)) {
            seenPoint = true;
            s.cText += '.';
        } else {
            break;
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    // Decimal exponent of the leading significant digit, before the exponent part.
    const int leadingPos = firstInt > 0 ? intDigits - firstInt : -firstFrac;
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        s.cText += 'e';
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            s.cText += char(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        for (; i < n && isDigit(text[i], zero); ++i, ++expDigits) {
            const int d = text[i].digitValue();
            s.cText += char('0' + d);
            if (exponent < 100000)
                exponent = exponent * 10 + d;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    s.allZero = !seenNonZero;
    s.magnitude = int(std::clamp<long long>(leadingPos + exponent, -1000000, 1000000));
    return s;
}

// ASCII digits in the locale's own script, the one its clock uses.
QString localeDigits(QLatin1StringView ascii, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    QString out(ascii);
    if (zero.size() != 1 || zero.front() == u'0')
        return out;
    for (QChar& c : out)
        c = QChar(char16_t(zero.front().unicode() + (c.unicode() - u'0')));
    return out;
}

// "1.000", "-101.325", "2.500,5": digits grouped by threes with ".".
bool looksGrouped(QStringView text, QChar localePoint)
{
    qsizetype i = 0;
    while (i < text.size() && isDirectionMark(text[i]))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-' || text[i] == u'\u2212'))
        ++i;
    char32_t zero = 0;
    int group = 0, groups = 0;
    bool first = true;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c, zero)) {
            if (first && group == 0 && c.digitValue() == 0)
                return false;
            ++group;
        } else if (c == u'.') {
            if ((first ? (group < 1 || group > 3) : group != 3))
                return false;
            first = false;
            group = 0;
            ++groups;
        } else {
            break;
        }
    }
    if (groups == 0 || group != 3)
        return false;
    // A decimal part after the groups may follow; nothing else.
    if (i < text.size() && text[i] == localePoint) {
        for (++i; i < text.size(); ++i)
            if (!isDigit(text[i], zero))
                return false;
    }
    return i == text.size();
}

// A result's last binary digit is not a decimal the user wrote: 170 - 273.15
// is -103.14999999999998 as a double, where the user's own sum gives
// -103.15. The shortest digits (d.ddd × 10^exp10) are rounded, half away
// from zero, to 15 significant digits (DBL_DIG) of the result or of 1000,
// whichever is larger: the formulas' constants (273.15, 459.67) and the
// user's inputs are that large, and their error survives in a small
// difference of them (-273 + 273.15 is 0.14999999999998726).
void snapToWrittenDecimal(std::string& digits, int& exp10)
{
    constexpr int kDigits = 15;
    constexpr int kFloorExponent = 3; // 1000
    // From 10^15 up every digit past the 15th is noise, and near the largest
    // double a carry would leave the range a double can hold.
    if (exp10 >= kDigits)
        return;
    const int keep = kDigits - (std::max(exp10, kFloorExponent) - exp10);
    if (keep < 0 || int(digits.size()) <= keep)
        return;
    const bool up = digits[std::size_t(keep)] >= '5';
    digits.resize(std::size_t(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0 && digits[std::size_t(k)] == '9')
            digits[std::size_t(k--)] = '0';
        if (k >= 0) {
            ++digits[std::size_t(k)];
        } else {
            digits.insert(digits.begin(), '1');
            ++exp10;
        }
    }
    if (digits.empty())
        digits = "0";
}

} // namespace

NumberReading readNumber(QStringView typed, const QLocale& locale)
{
    using P = NumberReading::Problem;
    // QChar::isSpace: every Unicode space separator, and tab and the line ends.
    const QStringView text = withoutBlanksAndMarks(typed);
    const QString point = locale.decimalPoint();
    const QChar localePoint = point.size() == 1 ? point.front() : QChar(u'.');
    if (locale.groupSeparator() == u"." && looksGrouped(text, localePoint))
        return {std::nullopt, P::LooksGrouped};
    const auto scanned = scan(text, localePoint);
    if (!scanned)
        return {std::nullopt, P::NotANumber};
    if (scanned->allZero)
        return {scanned->negative ? -0.0 : 0.0, P::None};

    double value = 0.0;
    const char* first = scanned->cText.data();
    const char* last = first + scanned->cText.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ptr != last)
        return {std::nullopt, P::NotANumber};
    if (ec == std::errc::result_out_of_range) {
        // Out of range happens only at magnitudes near ±308: above, overflow;
        // below, a value too small for a double, as good as zero.
        if (scanned->magnitude > 0)
            return {std::nullopt, P::TooLarge};
        return {scanned->negative ? -0.0 : 0.0, P::None};
    }
    if (ec != std::errc())
        return {std::nullopt, P::NotANumber};
    if (!std::isfinite(value))
        return {std::nullopt, P::TooLarge};
    return {value, P::None};
}

QString numberProblemMessage(const NumberReading& reading, const QString& what,
                             const QLocale& locale)
{
    using P = NumberReading::Problem;
    switch (reading.problem) {
    case P::None:
        return {};
    case P::NotANumber:
        return QCoreApplication::translate("cirranox::numbers", "The %1 must be a number.")
            .arg(what);
    case P::TooLarge:
        return QCoreApplication::translate("cirranox::numbers", "The %1 is too large a number.")
            .arg(what);
    case P::LooksGrouped:
        return QCoreApplication::translate(
                   "cirranox::numbers",
                   "The %1 could be read as thousands; type it without a thousands "
                   "separator, as in %2, and decimals as in %3.")
            .arg(what, formatNumber(1000, NumberPattern::Whole, locale),
                 formatNumber(1.5, NumberPattern::OneDecimal, locale));
    case P::OtherDecimalSeparator:
        return QCoreApplication::translate("cirranox::numbers", "The %1 must be a number. %2")
            .arg(what, decimalSeparatorHint(locale));
    case P::WrongUnit:
        if (reading.boxUnit.isEmpty())
            return QCoreApplication::translate("cirranox::numbers",
                                               "Type the %1 without \u201C%2\u201D.")
                .arg(what, reading.typedUnit);
        return QCoreApplication::translate("cirranox::numbers",
                                           "The %1 must be in %2, not \u201C%3\u201D.")
            .arg(what, reading.boxUnit, reading.typedUnit);
    }
    return {};
}

QString decimalSeparatorHint(const QLocale& locale)
{
    return QCoreApplication::translate(
               "cirranox::numbers",
               "This locale's decimal separator is \u201C%1\u201D, as in %2, and a "
               "number takes no thousands separator.")
        .arg(locale.decimalPoint(), formatNumber(1.5, NumberPattern::OneDecimal, locale));
}

QString formatNumber(double value, NumberPattern pattern, const QLocale& locale)
{
    if (!std::isfinite(value))
        return {};
    const int decimals = int(pattern);

    // Shortest round-trip digits in scientific form: d.ddddde±x.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k)
        if (sci[k] != '.')
            digits += sci[k];
    int exp10 = std::stoi(sci.substr(ePos + 1));
    snapToWrittenDecimal(digits, exp10);

    // Place the digits on a fixed grid: intPart.fracPart, with exactly
    // `decimals` fraction digits plus one guard digit for rounding.
    std::string intPart, fracPart;
    const int intCount = exp10 + 1; // digits before the point
    if (intCount > 0) {
        for (int k = 0; k < intCount; ++k)
            intPart += k < int(digits.size()) ? digits[k] : '0';
        for (int k = intCount; k < int(digits.size()); ++k)
            fracPart += digits[k];
    } else {
        intPart = "0";
        fracPart.assign(std::size_t(-intCount), '0');
        fracPart += digits;
    }
    const bool roundUp = int(fracPart.size()) > decimals && fracPart[decimals] >= '5';
    fracPart.resize(std::size_t(decimals), '0');

    std::string all = intPart + fracPart;
    if (roundUp) {
        int k = int(all.size()) - 1;
        while (k >= 0 && all[k] == '9')
            all[k--] = '0';
        if (k >= 0)
            ++all[k];
        else
            all.insert(all.begin(), '1');
    }
    const bool isZero = all.find_first_not_of('0') == std::string::npos;

    QString out;
    if (value < 0 && !isZero)
        out += u'-';
    out += localeDigits(QLatin1StringView(all.data(), qsizetype(all.size() - decimals)), locale);
    if (decimals > 0) {
        out += locale.decimalPoint();
        out +=
            localeDigits(QLatin1StringView(all.data() + all.size() - decimals, decimals), locale);
    }
    return out;
}

QString formatNumberBrief(double value, NumberPattern pattern, const QLocale& locale)
{
    // Drop the trailing zeros of the C-form text, then write that many decimals.
    const QString full = formatNumber(value, pattern);
    if (full.isEmpty())
        return full;
    const int most = int(pattern);
    int decimals = most;
    while (decimals > 0 && full.at(full.size() - 1 - (most - decimals)) == u'0')
        --decimals;
    return formatNumber(value, NumberPattern(decimals), locale);
}

double roundedAsShown(double value, NumberPattern pattern)
{
    if (!std::isfinite(value))
        return value;
    return parseNumber(formatNumber(value, pattern)).value_or(value);
}

QString numberToText(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, res.ptr - buf);
}

} // namespace cirranox
