// SPDX-License-Identifier: MIT
#include "boxnumbers.h"

#include <array>

namespace cirranox {

namespace {

// The units the program writes beside its boxes and answers, each with the
// spellings it uses for it in different places; letters match in any case.
constexpr std::array<std::array<const char16_t*, 2>, 15> kUnits = {{
    {u"°F", nullptr},
    {u"°C", nullptr},
    {u"°K", nullptr},
    {u"°", nullptr}, // a bearing
    {u"%", nullptr},
    {u"mph", nullptr},
    {u"kts", u"knots"},
    {u"km/h", nullptr},
    {u"m/s", nullptr},
    {u"in", nullptr},
    {u"cm", nullptr},
    {u"mm", nullptr},
    {u"mb", u"millibars"},
    {u"in of Hg", u"In. Hg"},
    {u"Pa", nullptr},
}};

// The table's entry with `spelling` among its spellings; -1 for none.
int unitIndex(QStringView spelling)
{
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        for (const char16_t* s : kUnits[i])
            if (s && spelling.compare(QStringView(s), Qt::CaseInsensitive) == 0)
                return int(i);
    return -1;
}

struct UnitEnd
{
    QStringView number; // the text before the unit, white space kept
    QStringView unit;   // as typed
    int index = -1;     // in kUnits
};

// The longest known unit spelling that ends the text after something else.
std::optional<UnitEnd> unitAtEnd(QStringView text)
{
    std::optional<UnitEnd> best;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        for (const char16_t* s : kUnits[i]) {
            if (!s)
                continue;
            const QStringView spelling(s);
            if (text.size() <= spelling.size() || !text.endsWith(spelling, Qt::CaseInsensitive))
                continue;
            if (best && best->unit.size() >= spelling.size())
                continue;
            best = UnitEnd{text.chopped(spelling.size()), text.last(spelling.size()), int(i)};
        }
    }
    return best;
}

NumberReading withOtherSeparator(QStringView text, const QLocale& locale)
{
    NumberReading reading = readNumber(text, locale);
    if (reading.problem != NumberReading::Problem::NotANumber || locale.decimalPoint() == u"," ||
        text.count(u',') != 1 || text.contains(u'.'))
        return reading;
    QString swapped = text.toString();
    swapped.replace(u',', u'.');
    if (readNumber(swapped, locale).value)
        return {std::nullopt, NumberReading::Problem::OtherDecimalSeparator};
    return reading;
}

} // namespace

NumberReading readBoxNumber(QStringView typed, QStringView unit, const QLocale& locale)
{
    const QStringView text = typed.trimmed();
    NumberReading bare = withOtherSeparator(text, locale);
    if (bare.problem != NumberReading::Problem::NotANumber)
        return bare;
    const std::optional<UnitEnd> end = unitAtEnd(text);
    if (!end)
        return bare;
    NumberReading number = withOtherSeparator(end->number.trimmed(), locale);
    if (number.problem == NumberReading::Problem::NotANumber)
        return bare;
    if (number.problem != NumberReading::Problem::None)
        return number;
    const bool same = !unit.isEmpty() &&
                      (unitIndex(unit) >= 0 ? unitIndex(unit) == end->index
                                            : unit.compare(end->unit, Qt::CaseInsensitive) == 0);
    if (same)
        return number;
    NumberReading wrong{std::nullopt, NumberReading::Problem::WrongUnit};
    wrong.typedUnit = end->unit.toString();
    wrong.boxUnit = unit.toString();
    return wrong;
}

} // namespace cirranox
