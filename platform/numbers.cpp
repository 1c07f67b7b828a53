#include "numbers.h"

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

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<Scanned> scan(QStringView text, QChar localePoint)
{
    Scanned s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        s.negative = text[i] == u'-';
        if (s.negative)
            s.cText += '-';
        ++i;
    }
    int intDigits = 0, fracDigits = 0;
    int firstInt = 0, firstFrac = 0; // 1-based place of the first non-zero digit
    bool seenPoint = false, seenNonZero = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            s.cText += char(c.unicode());
            if (seenPoint)
                ++fracDigits;
            else
                ++intDigits;
            if (c != u'0' && !seenNonZero) {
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
        for (; i < n && isDigit(text[i]); ++i, ++expDigits) {
            s.cText += char(text[i].unicode());
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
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

} // namespace

std::optional<double> parseNumber(QStringView text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const QChar localePoint = point.size() == 1 ? point.front() : QChar(u'.');
    const auto scanned = scan(text, localePoint);
    if (!scanned)
        return std::nullopt;
    if (scanned->allZero)
        return scanned->negative ? -0.0 : 0.0;

    double value = 0.0;
    const char* first = scanned->cText.data();
    const char* last = first + scanned->cText.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Out of range happens only at magnitudes near ±308: above, overflow;
        // below, a value too small for a double, as good as zero.
        if (scanned->magnitude > 0)
            return std::nullopt;
        return scanned->negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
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
    const int exp10 = std::stoi(sci.substr(ePos + 1));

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
    out += QString::fromLatin1(all.data(), qsizetype(all.size() - decimals));
    if (decimals > 0) {
        out += locale.decimalPoint();
        out += QString::fromLatin1(all.data() + all.size() - decimals, decimals);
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
