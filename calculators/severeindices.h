// SPDX-License-Identifier: MIT
#pragma once
// What a value of a severe-weather stability index means: its category, the
// range that category covers and a one-line meaning, looked up in one table.

#include <QLocale>
#include <QString>

#include <optional>
#include <span>

namespace cirranox {

enum class SevereIndex { TotalTotals, KIndex, LiftedIndex, Sweat, Cape };

// One category of one index. A value belongs to it when it lies between low
// and high; each end says whether the bound itself belongs.
struct SevereBand
{
    SevereIndex index;
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    // Both marked for translation in the "cirranox::calculators" context.
    const char* category;
    const char* meaning; // whole sentences, each ending with a full stop
};

// The values a sounding can give for an index; anything outside is a typing error.
struct SevereDomain
{
    double min;
    double max;
};

// Every index's categories, most stable first.
std::span<const SevereBand> severeBands();

SevereDomain severeDomain(SevereIndex index);
// "Total Totals", "K Index", "Lifted Index", "SWEAT index", "CAPE".
QString severeIndexName(SevereIndex index);

// The category a value falls in; nothing when the value is outside the index's
// domain or not finite.
std::optional<SevereBand> interpretSevere(SevereIndex index, double value);

// The value as the answer shows and classifies it, rounded to two decimals:
// a typed -0.000001 reads and counts as 0.
double severeShownValue(double value);

// The band's values, each end saying which side it belongs to: "from 44 to
// below 46", "from above −3 to 0", "3500 J/kg or more".
QString severeRange(const SevereBand& band, const QLocale& locale);

// The answer as the Severe tab shows it: the index, value, category and range
// on the first line, the range's spaces unbreakable, then the band's meaning:
// "Lifted Index −7 is very unstable (from −9 to −6).\nSevere thunderstorms are
// possible."
QString severeAnswer(const SevereBand& band, double shownValue, const QLocale& locale);

// "A Lifted Index lies between −25 and 50; check the value." for a value
// outside the domain.
QString severeOutOfDomainMessage(SevereIndex index, const QLocale& locale);

} // namespace cirranox
