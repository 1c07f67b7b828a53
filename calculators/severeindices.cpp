#include "severeindices.h"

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
constexpr SevereBand
    kBands
        [] =
            {
                // index        low    incl  high   incl  range            category  meaning
                {TotalTotals, -kInf, kOut, 44, kOut, u"below 44", u"weak",
                 u"thunderstorms unlikely"}, // [AWS-TR79-006]
                {TotalTotals, 44, kIn, 46, kOut, u"44 to 45", u"marginal",
                 u"isolated thunderstorms"}, // [AWS-TR79-006]
                {TotalTotals, 46, kIn, 48, kOut, u"46 to 47", u"moderate",
                 u"scattered thunderstorms"}, // [AWS-TR79-006]
                {TotalTotals, 48, kIn, 50, kOut, u"48 to 49", u"strong",
                 u"scattered thunderstorms, isolated severe ones"}, // [AWS-TR79-006]
                {TotalTotals, 50, kIn, 52, kOut, u"50 to 51", u"very strong",
                 u"scattered thunderstorms, a few severe, isolated tornadoes"}, // [AWS-TR79-006]
                {TotalTotals, 52, kIn, 56, kOut, u"52 to 55", u"intense",
                 u"scattered to numerous thunderstorms, a few to scattered severe, a few "
                 u"tornadoes"}, // [AWS-TR79-006]
                {TotalTotals, 56, kIn, kInf, kOut, u"56 or more", u"extreme",
                 u"numerous thunderstorms, scattered severe ones and tornadoes"}, // [AWS-TR79-006]

                {KIndex, -kInf, kOut, 20, kOut, u"below 20", u"low",
                 u"air-mass thunderstorms unlikely"}, // [AWS-TR79-006]
                {KIndex, 20, kIn, 26, kOut, u"20 to 25", u"slight",
                 u"isolated air-mass thunderstorms"}, // [AWS-TR79-006]
                {KIndex, 26, kIn, 31, kOut, u"26 to 30", u"moderate",
                 u"widely scattered air-mass thunderstorms"}, // [AWS-TR79-006]
                {KIndex, 31, kIn, 36, kOut, u"31 to 35", u"high",
                 u"scattered air-mass thunderstorms"}, // [AWS-TR79-006]
                {KIndex, 36, kIn, kInf, kOut, u"36 or more", u"very high",
                 u"numerous air-mass thunderstorms"}, // [AWS-TR79-006]

                {LiftedIndex, 0, kOut, kInf, kOut, u"above 0", u"stable",
                 u"thunderstorms unlikely without strong lifting"}, // [UKAWC-LI]
                {LiftedIndex, -3, kOut, 0, kIn, u"0 to \u22123", u"marginally unstable",
                 u"thunderstorms possible with a good trigger"}, // [UKAWC-LI]
                {LiftedIndex, -6, kOut, -3, kIn, u"\u22123 to \u22126", u"moderately unstable",
                 u"thunderstorms likely, some strong"}, // [UKAWC-LI]
                {LiftedIndex, -9, kIn, -6, kIn, u"\u22126 to \u22129", u"very unstable",
                 u"severe thunderstorms possible"}, // [UKAWC-LI]
                {LiftedIndex, -kInf, kOut, -9, kOut, u"below \u22129", u"extremely unstable",
                 u"severe thunderstorms and tornadoes possible"}, // [UKAWC-LI]

                {Sweat, -kInf, kOut, 250, kOut, u"below 250", u"low",
                 u"severe thunderstorms unlikely"}, // [AWS-TR79-006]
                {Sweat, 250, kIn, 300, kOut, u"250 to 299", u"marginal",
                 u"severe thunderstorms only with strong lifting"}, // [AWS-TR79-006]
                {Sweat, 300, kIn, 400, kOut, u"300 to 399", u"high",
                 u"severe thunderstorms possible"}, // [AWS-TR79-006]
                {Sweat, 400, kIn, kInf, kOut, u"400 or more", u"very high",
                 u"severe thunderstorms and tornadoes possible"}, // [AWS-TR79-006]

                {Cape, -kInf, kOut, 0, kIn, u"0 J/kg", u"stable",
                 u"no energy for rising air"}, // [NASP-CAPE]
                {Cape, 0, kOut, 1000, kOut, u"0 to 1000 J/kg", u"marginally unstable",
                 u"weak updrafts, ordinary showers and storms"}, // [NASP-CAPE]
                {Cape, 1000, kIn, 2500, kOut, u"1000 to 2500 J/kg", u"moderately unstable",
                 u"strong thunderstorms possible"}, // [NASP-CAPE]
                {Cape, 2500, kIn, 3500, kOut, u"2500 to 3500 J/kg", u"very unstable",
                 u"severe thunderstorms possible"}, // [NASP-CAPE]
                {Cape, 3500, kIn, kInf, kOut, u"3500 J/kg or more", u"extremely unstable",
                 u"violent updrafts, severe storms with large hail possible"}, // [NASP-CAPE]
};

struct IndexInfo
{
    SevereIndex index;
    const char16_t* name;
    const char16_t* phrase; // opens the out-of-range message
    SevereDomain domain;
};

// Wide enough for any real sounding, arctic to tropical; SWEAT and CAPE
// cannot be negative (every SWEAT term is floored at zero, CAPE is energy).
constexpr IndexInfo kIndices[] = {
    {TotalTotals, u"Total Totals", u"A Total Totals value", {-50, 100}},
    {KIndex, u"K Index", u"A K Index", {-80, 80}},
    {LiftedIndex, u"Lifted Index", u"A Lifted Index", {-25, 50}},
    {Sweat, u"SWEAT index", u"A SWEAT index", {0, 1500}},
    {Cape, u"CAPE", u"A CAPE value", {0, 10000}},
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

// The minus sign a reader expects in running text.
QString withTrueMinus(QString text)
{
    return text.replace(u'-', u'\u2212');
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
    return QString::fromUtf16(info(index).name);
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

QString severeSentence(const SevereBand& band, const QString& valueText)
{
    return QStringLiteral("%1 %2: %3; %4 (%5)")
        .arg(severeIndexName(band.index), withTrueMinus(valueText),
             QString::fromUtf16(band.category), QString::fromUtf16(band.meaning),
             QString::fromUtf16(band.range));
}

QString severeOutOfDomainMessage(SevereIndex index)
{
    const IndexInfo& i = info(index);
    return QStringLiteral("%1 lies between %2 and %3; check the value.")
        .arg(QString::fromUtf16(i.phrase), withTrueMinus(QString::number(i.domain.min)),
             withTrueMinus(QString::number(i.domain.max)));
}

} // namespace cirranox
