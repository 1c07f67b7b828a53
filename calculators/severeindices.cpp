// SPDX-License-Identifier: MIT
#include "severeindices.h"

#include "numbers/numbers.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace cirranox {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr bool kIn = true;   // the bound belongs to the band
constexpr bool kOut = false; // the bound belongs to the next band

using enum SevereIndex;

// Sources disagree on the bands: the Lifted Index and CAPE follow the five-step
// "marginally / moderately / very / extremely unstable" scale of forecaster
// guidance (the Air Weather Service manual has only three Lifted Index steps);
// the K Index follows George's coverage values for the flat country east of
// the Rockies (the manual's western values run 5 lower).
// Total Totals, K Index and SWEAT [AWS-TR79-006]; Lifted Index [UKAWC-LI];
// CAPE [NASP-CAPE].
constexpr SevereBand kBands[] = {
    // index, low, included, high, included, category, meaning
    {TotalTotals, -kInf, kOut, 44, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "weak"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Thunderstorms are unlikely.")},
    {TotalTotals, 44, kIn, 46, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "marginal"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Isolated thunderstorms are possible.")},
    {TotalTotals, 46, kIn, 48, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "moderate"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Scattered thunderstorms are possible.")},
    {TotalTotals, 48, kIn, 50, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "strong"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Scattered thunderstorms are possible, isolated ones severe.")},
    {TotalTotals, 50, kIn, 52, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "very strong"),
     QT_TRANSLATE_NOOP(
         "cirranox::calculators",
         "Scattered thunderstorms are possible, a few severe, with isolated tornadoes.")},
    {TotalTotals, 52, kIn, 56, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "intense"),
     QT_TRANSLATE_NOOP(
         "cirranox::calculators",
         "Scattered to numerous thunderstorms are possible, a few to scattered ones severe, "
         "with a few tornadoes.")},
    {TotalTotals, 56, kIn, kInf, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "extreme"),
     QT_TRANSLATE_NOOP(
         "cirranox::calculators",
         "Numerous thunderstorms are possible, with scattered severe ones and tornadoes.")},

    {KIndex, -kInf, kOut, 20, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "low"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Air-mass thunderstorms are unlikely.")},
    // As the table writes them: "20 to 25", "26 to 30", "31 to 35", "above
    // 35"; each band reaches its written top, the next starts above it.
    {KIndex, 20, kIn, 25, kIn, QT_TRANSLATE_NOOP("cirranox::calculators", "slight"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Isolated air-mass thunderstorms are possible.")},
    {KIndex, 25, kOut, 30, kIn, QT_TRANSLATE_NOOP("cirranox::calculators", "moderate"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Widely scattered air-mass thunderstorms are possible.")},
    {KIndex, 30, kOut, 35, kIn, QT_TRANSLATE_NOOP("cirranox::calculators", "high"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Scattered air-mass thunderstorms are possible.")},
    {KIndex, 35, kOut, kInf, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "very high"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Numerous air-mass thunderstorms are possible.")},

    {LiftedIndex, 0, kOut, kInf, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "stable"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Thunderstorms are unlikely without strong lifting.")},
    {LiftedIndex, -3, kOut, 0, kIn,
     QT_TRANSLATE_NOOP("cirranox::calculators", "marginally unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Thunderstorms are possible with a good trigger.")},
    {LiftedIndex, -6, kOut, -3, kIn,
     QT_TRANSLATE_NOOP("cirranox::calculators", "moderately unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Thunderstorms are likely, some of them strong.")},
    {LiftedIndex, -9, kIn, -6, kIn, QT_TRANSLATE_NOOP("cirranox::calculators", "very unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Severe thunderstorms are possible.")},
    {LiftedIndex, -kInf, kOut, -9, kOut,
     QT_TRANSLATE_NOOP("cirranox::calculators", "extremely unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Severe thunderstorms and tornadoes are possible.")},

    {Sweat, -kInf, kOut, 250, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "low"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Severe thunderstorms are unlikely.")},
    {Sweat, 250, kIn, 300, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "marginal"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Severe thunderstorms are possible only with strong lifting.")},
    {Sweat, 300, kIn, 400, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "high"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Severe thunderstorms are possible.")},
    {Sweat, 400, kIn, kInf, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "very high"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Severe thunderstorms and tornadoes are possible.")},

    {Cape, -kInf, kOut, 0, kIn, QT_TRANSLATE_NOOP("cirranox::calculators", "stable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Rising air gains no energy.")},
    {Cape, 0, kOut, 1000, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "marginally unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Updrafts are weak; ordinary showers and storms are possible.")},
    {Cape, 1000, kIn, 2500, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "moderately unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Strong thunderstorms are possible.")},
    {Cape, 2500, kIn, 3500, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "very unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "Severe thunderstorms are possible.")},
    {Cape, 3500, kIn, kInf, kOut, QT_TRANSLATE_NOOP("cirranox::calculators", "extremely unstable"),
     QT_TRANSLATE_NOOP("cirranox::calculators",
                       "Violent updrafts are possible, with severe storms and large hail.")},
};

struct IndexInfo
{
    SevereIndex index;
    const char* name;
    const char* phrase; // opens the out-of-range message
    SevereDomain domain;
    const char* unit; // after a range, or empty
};

// Wide enough for any real sounding, arctic to tropical; SWEAT and CAPE
// cannot be negative (every SWEAT term is floored at zero, CAPE is energy).
constexpr IndexInfo kIndices[] = {
    {TotalTotals,
     QT_TRANSLATE_NOOP("cirranox::calculators", "Total Totals"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "A Total Totals value"),
     {-50, 100},
     ""},
    {KIndex,
     QT_TRANSLATE_NOOP("cirranox::calculators", "K Index"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "A K Index"),
     {-80, 80},
     ""},
    {LiftedIndex,
     QT_TRANSLATE_NOOP("cirranox::calculators", "Lifted Index"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "A Lifted Index"),
     {-25, 50},
     ""},
    {Sweat,
     QT_TRANSLATE_NOOP("cirranox::calculators", "SWEAT index"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "A SWEAT index"),
     {0, 1500},
     ""},
    {Cape,
     QT_TRANSLATE_NOOP("cirranox::calculators", "CAPE"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "A CAPE value"),
     {0, 10000},
     QT_TRANSLATE_NOOP("cirranox::calculators", " J/kg")},
};

const IndexInfo& info(SevereIndex index)
{
    for (const IndexInfo& i : kIndices)
        if (i.index == index)
            return i;
    return kIndices[0];
}

bool contains(const SevereBand& band, double value)
{
    const bool aboveLow = value > band.low || (band.lowIncluded && value == band.low);
    const bool belowHigh = value < band.high || (band.highIncluded && value == band.high);
    return aboveLow && belowHigh;
}

// A number in running text: the locale's digits, at most two decimals, no
// trailing zeros, never an exponent, and the minus sign a reader expects.
QString numberText(double value, const QLocale& locale)
{
    return formatNumberBrief(value, NumberPattern::TwoDecimals, locale).replace(u'-', u'\u2212');
}

} // namespace

std::span<const SevereBand> severeBands()
{
    return kBands;
}

SevereDomain severeDomain(SevereIndex index)
{
    return info(index).domain;
}

QString severeIndexName(SevereIndex index)
{
    return QCoreApplication::translate("cirranox::calculators", info(index).name);
}

std::optional<SevereBand> interpretSevere(SevereIndex index, double value)
{
    const SevereDomain domain = severeDomain(index);
    if (!std::isfinite(value) || value < domain.min || value > domain.max)
        return std::nullopt;
    for (const SevereBand& band : kBands)
        if (band.index == index && contains(band, value))
            return band;
    return std::nullopt;
}

double severeShownValue(double value)
{
    return roundedAsShown(value, NumberPattern::TwoDecimals) + 0.0; // + 0.0: -0 is 0
}

QString severeRange(const SevereBand& band, const QLocale& locale)
{
    const QString unit =
        QCoreApplication::translate("cirranox::calculators", info(band.index).unit);
    const QString low = numberText(band.low, locale), high = numberText(band.high, locale);
    // CAPE's stable band holds one value a sounding can give: 0.
    if (!std::isfinite(band.low) && band.highIncluded && band.high == severeDomain(band.index).min)
        return high + unit;
    // The unit follows the last number: "below 1000 J/kg", "3500 J/kg or more".
    if (!std::isfinite(band.low))
        return band.highIncluded
                   ? QCoreApplication::translate("cirranox::calculators", "%1%2 or less")
                         .arg(high, unit)
                   : QCoreApplication::translate("cirranox::calculators", "below %1%2")
                         .arg(high, unit);
    if (!std::isfinite(band.high))
        return band.lowIncluded
                   ? QCoreApplication::translate("cirranox::calculators", "%1%2 or more")
                         .arg(low, unit)
                   : QCoreApplication::translate("cirranox::calculators", "above %1%2")
                         .arg(low, unit);
    if (band.lowIncluded && band.highIncluded)
        return QCoreApplication::translate("cirranox::calculators", "from %1 to %2%3")
            .arg(low, high, unit);
    if (band.lowIncluded)
        return QCoreApplication::translate("cirranox::calculators", "from %1 to below %2%3")
            .arg(low, high, unit);
    if (band.highIncluded)
        return QCoreApplication::translate("cirranox::calculators", "from above %1 to %2%3")
            .arg(low, high, unit);
    return QCoreApplication::translate("cirranox::calculators", "above %1 and below %2%3")
        .arg(low, high, unit);
}

QString severeAnswer(const SevereBand& band, double shownValue, const QLocale& locale)
{
    // The range's spaces do not break, so a narrow box never splits "from −9
    // to −6" across two lines.
    const QString range = severeRange(band, locale).replace(u' ', QChar::Nbsp);
    return QCoreApplication::translate("cirranox::calculators", "%1 %2 is %3 (%4).\n%5")
        .arg(severeIndexName(band.index), numberText(shownValue, locale),
             QCoreApplication::translate("cirranox::calculators", band.category), range,
             QCoreApplication::translate("cirranox::calculators", band.meaning));
}

QString severeOutOfDomainMessage(SevereIndex index, const QLocale& locale)
{
    const IndexInfo& i = info(index);
    return QCoreApplication::translate("cirranox::calculators",
                                       "%1 lies between %2 and %3; check the value.")
        .arg(QCoreApplication::translate("cirranox::calculators", i.phrase),
             numberText(i.domain.min, locale), numberText(i.domain.max, locale));
}

} // namespace cirranox
