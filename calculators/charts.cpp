// SPDX-License-Identifier: MIT
#include "charts.h"

#include "heatindex.h"
#include "windchill.h"

#include "conversion/conversions.h"
#include "numbers/numbers.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

namespace cirranox {

namespace {

// The international mile [NIST-SP811]: the frostbite model takes km/h.
constexpr double kKmhPerMph = 1.609344;

// One axis as the services print it: first point, step and number of points.
struct Axis
{
    double first;
    double step;
    int count;

    double at(int i) const { return first + step * i; }
    // The nearest point's index, or -1 beyond half a step past either end.
    int nearest(double x) const
    {
        const double i = std::floor((x - first) / step + 0.5);
        return i >= 0 && i < count ? int(i) : -1;
    }
};

// [NWS-WCCHART]
constexpr Axis kWindChillTempF{40, -5, 18}, kWindChillWindMph{5, 5, 12};
// [MSC-WCCHART]
constexpr Axis kWindChillTempC{5, -5, 12}, kWindChillWindKmh{5, 5, 16};
// [NWS-HICHART]
constexpr Axis kHeatTempF{80, 2, 16}, kHeatHumidity{40, 5, 13};

// The hottest air the NWS chart prints in each humidity row, 40 to 100 %
// [NWS-HICHART]; beyond it the chart is blank. Every printed cell rounds to
// 137 °F or less, but not every such cell is printed: 92 °F at 95 % (136.9) is
// left blank.
constexpr double kHeatChartLastF[] = {110, 108, 106, 104, 102, 100, 98, 96, 94, 94, 92, 90, 90};
static_assert(std::size(kHeatChartLastF) == std::size_t(kHeatHumidity.count));

// The NWS chart's frostbite times [NWS-WCCHART], from the facial cooling model
// [TIKUISIS2003] in whole minutes, quickest last.
constexpr int kFrostbiteMinutes[] = {30, 10, 5};

// Environment Canada's risk bands [MSC-WCCHART]: each starts at this wind
// chill, in whole degrees, and runs down to the next.
struct CanadaBand
{
    int fromC;
    const char* key;
    const char* phrase;
};
constexpr CanadaBand kCanadaBands[] = {
    {-28, QT_TRANSLATE_NOOP("cirranox::calculators", "Frostbite possible in 10 to 30 minutes"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "frostbite possible in 10 to 30 minutes")},
    {-40, QT_TRANSLATE_NOOP("cirranox::calculators", "Frostbite likely in 5 to 10 minutes"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "frostbite likely in 5 to 10 minutes")},
    {-48, QT_TRANSLATE_NOOP("cirranox::calculators", "Frostbite likely in 2 to 5 minutes"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "frostbite likely in 2 to 5 minutes")},
    {-55, QT_TRANSLATE_NOOP("cirranox::calculators", "Frostbite likely in 2 minutes or less"),
     QT_TRANSLATE_NOOP("cirranox::calculators", "frostbite likely in 2 minutes or less")},
};

QString withMinus(QString text)
{
    return text.replace(u'-', u'\u2212');
}

QString brief(double value, const QLocale& locale)
{
    return withMinus(formatNumberBrief(value, NumberPattern::TwoDecimals, locale));
}

int whole(double value)
{
    return int(roundedAsShown(value, NumberPattern::Whole));
}

// The NWS band of a frostbite time, or -1 for none within 30 minutes.
int frostbiteBand(double tempF, double windMph)
{
    const FrostbiteTime minutes =
        frostbiteMinutes(fahrenheitToCelsius(tempF), windMph * kKmhPerMph);
    if (!minutes)
        return -1;
    const long shown = std::lround(minutes.value());
    int band = -1;
    for (int i = 0; i < int(std::size(kFrostbiteMinutes)); ++i)
        if (shown <= kFrostbiteMinutes[i])
            band = i;
    return band;
}

int canadaBand(int windChillC)
{
    int band = -1;
    for (int i = 0; i < int(std::size(kCanadaBands)); ++i)
        if (windChillC <= kCanadaBands[i].fromC)
            band = i;
    return band;
}

int heatBand(double heatIndexF)
{
    const HeatRisk* risk = heatRisk(heatIndexF);
    return risk ? int(risk - kHeatRisks) : -1;
}

void fillAxes(Chart& chart, const Axis& across, const Axis& down,
              const std::function<QString(double)>& columnNumber, const QString& columnUnit,
              const QString& rowUnit, const QLocale& locale)
{
    chart.locale = locale;
    for (int i = 0; i < across.count; ++i) {
        chart.columns.append(across.at(i));
        const QString number = columnNumber(across.at(i));
        chart.columnNumbers.append(number);
        chart.columnHeads.append(withMinus(number) + u' ' + columnUnit);
    }
    for (int i = 0; i < down.count; ++i) {
        chart.rows.append(down.at(i));
        const QString number = formatNumberBrief(down.at(i), NumberPattern::Whole, locale);
        chart.rowNumbers.append(number);
        chart.rowHeads.append(number + u' ' + rowUnit);
    }
}

} // namespace

Chart windChillChart(Units units, const QLocale& locale)
{
    const bool metric = units == Units::Metric;
    Chart chart;
    chart.kind = ChartKind::WindChill;
    chart.units = units;
    const QString temp = shownUnitText(metric ? Scale::Celsius : Scale::Fahrenheit);
    const QString wind = metric ? QCoreApplication::translate("cirranox::calculators", "km/h")
                                : QCoreApplication::translate("cirranox::calculators", "mph");
    chart.title = QCoreApplication::translate("cirranox::calculators", "Wind chill (%1)").arg(temp);
    chart.columnsName =
        QCoreApplication::translate("cirranox::calculators", "Air temperature (%1)").arg(temp);
    chart.rowsName =
        QCoreApplication::translate("cirranox::calculators", "Wind speed (%1)").arg(wind);
    const Axis& across = metric ? kWindChillTempC : kWindChillTempF;
    const Axis& down = metric ? kWindChillWindKmh : kWindChillWindMph;
    fillAxes(
        chart, across, down,
        [&](double t) { return formatNumberBrief(t, NumberPattern::Whole, locale); }, temp, wind,
        locale);
    for (double v : chart.rows) {
        QList<ChartCell> row;
        for (double t : chart.columns) {
            const WindChill chill = metric ? windChillC(t, v) : windChillF(t, v);
            ChartCell cell;
            if (chill) {
                cell.value = whole(chill.value());
                cell.band = metric ? canadaBand(*cell.value) : frostbiteBand(t, v);
            }
            row.append(cell);
        }
        chart.cells.append(row);
    }
    if (metric) {
        for (const CanadaBand& band : kCanadaBands)
            chart.bands.append(QCoreApplication::translate("cirranox::calculators", band.key));
        chart.note = QCoreApplication::translate(
            "cirranox::calculators",
            "Risk bands as Environment Canada prints them, for wind chills from −28, "
            "−40, −48 and −55. In winds above 50 km/h skin can freeze sooner "
            "than the band says. Wind speeds are at 10 m, where stations measure them.");
    } else {
        for (int minutes : kFrostbiteMinutes)
            chart.bands.append(QCoreApplication::translate("cirranox::calculators",
                                                           "Frostbite in about %1 minutes")
                                   .arg(minutes));
        chart.note = QCoreApplication::translate(
            "cirranox::calculators",
            "Frostbite times for exposed skin from a model of facial cooling (Tikuisis and "
            "Osczevski, 2003), in whole minutes, as the National Weather Service shades "
            "them. Wind speeds are at 10 m, where stations measure them.");
    }
    return chart;
}

Chart heatIndexChart(Units units, const QLocale& locale)
{
    const bool metric = units == Units::Metric;
    Chart chart;
    chart.kind = ChartKind::HeatIndex;
    chart.units = units;
    const QString temp = shownUnitText(metric ? Scale::Celsius : Scale::Fahrenheit);
    chart.title = QCoreApplication::translate("cirranox::calculators", "Heat index (%1)").arg(temp);
    chart.columnsName =
        QCoreApplication::translate("cirranox::calculators", "Air temperature (%1)").arg(temp);
    chart.rowsName = QCoreApplication::translate("cirranox::calculators", "Relative humidity (%)");
    fillAxes(
        chart, kHeatTempF, kHeatHumidity,
        [&](double f) {
            return metric ? formatNumberBrief(fahrenheitToCelsius(f), NumberPattern::OneDecimal,
                                              locale)
                          : formatNumberBrief(f, NumberPattern::Whole, locale);
        },
        temp, QStringLiteral("%"), locale);
    for (qsizetype r = 0; r < chart.rows.size(); ++r) {
        QList<ChartCell> row;
        for (double f : chart.columns) {
            const HeatIndex hi = heatIndexF(f, chart.rows[r]);
            ChartCell cell;
            if (hi && f <= kHeatChartLastF[r]) {
                const int wholeF = whole(hi.value());
                cell.value = metric ? whole(fahrenheitToCelsius(hi.value())) : wholeF;
                cell.band = heatBand(wholeF);
            }
            row.append(cell);
        }
        chart.cells.append(row);
    }
    for (const HeatRisk& risk : kHeatRisks)
        chart.bands.append(QCoreApplication::translate("cirranox::calculators", risk.name));
    // The humid correction's span, 80 to 87 °F, in the chart's own unit.
    const auto inChartUnit = [&](double f) {
        return metric ? formatNumberBrief(fahrenheitToCelsius(f), NumberPattern::OneDecimal, locale)
                      : formatNumberBrief(f, NumberPattern::Whole, locale);
    };
    chart.note =
        QCoreApplication::translate(
            "cirranox::calculators",
            "Blank cells lie beyond about %1 %2, the top of the chart: heat stroke "
            "is highly likely there. From %3 to %4 %2 above 85 % the cells include "
            "the humid correction, as the calculator's answer does.")
            .arg(formatNumberBrief(heatindex::chartTop(units), NumberPattern::Whole, locale), temp,
                 inChartUnit(80), inChartUnit(87));
    return chart;
}

Chart chartOf(ChartKind kind, Units units, const QLocale& locale)
{
    return kind == ChartKind::WindChill ? windChillChart(units, locale)
                                        : heatIndexChart(units, locale);
}

QString chartCellText(const ChartCell& cell, const QLocale& locale)
{
    if (!cell.value)
        return {};
    return withMinus(formatNumberBrief(*cell.value, NumberPattern::Whole, locale));
}

ChartMark markOnChart(const Chart& chart, const ChartReading& reading, const QLocale& locale)
{
    ChartMark mark;
    const bool metric = reading.units == Units::Metric;
    const QString temp = shownUnitText(metric ? Scale::Celsius : Scale::Fahrenheit);
    double across = reading.temperature;
    if (chart.kind == ChartKind::WindChill) {
        const WindChill chill = metric ? windChillC(reading.temperature, reading.other)
                                       : windChillF(reading.temperature, reading.other);
        if (!chill)
            return mark;
        const QString wind = metric ? QCoreApplication::translate("cirranox::calculators", "km/h")
                                    : QCoreApplication::translate("cirranox::calculators", "mph");
        QString phrase;
        if (metric) {
            mark.band = canadaBand(whole(chill.value()));
            phrase = mark.band < 0 ? QCoreApplication::translate("cirranox::calculators",
                                                                 "low risk of frostbite")
                                   : QCoreApplication::translate("cirranox::calculators",
                                                                 kCanadaBands[mark.band].phrase);
        } else {
            mark.band = frostbiteBand(reading.temperature, reading.other);
            phrase = mark.band < 0
                         ? QCoreApplication::translate("cirranox::calculators",
                                                       "frostbite unlikely within 30 minutes")
                         : QCoreApplication::translate("cirranox::calculators",
                                                       "frostbite in about %1 minutes")
                               .arg(kFrostbiteMinutes[mark.band]);
        }
        mark.line =
            QCoreApplication::translate("cirranox::calculators",
                                        "%1 %2 and %3 %4: wind chill %5 %4, %6")
                .arg(brief(reading.other, locale), wind, brief(reading.temperature, locale), temp,
                     withMinus(formatNumber(chill.value(), NumberPattern::OneDecimal, locale)),
                     phrase);
    } else {
        const double tempF =
            metric ? celsiusToFahrenheit(reading.temperature) : reading.temperature;
        const HeatIndex hi = heatIndexF(tempF, reading.other);
        if (!hi)
            return mark;
        // Classified on the value as the panel shows it, as its risk mark is.
        mark.band = heatBand(roundedAsShown(hi.value(), NumberPattern::OneDecimal));
        const QString phrase =
            mark.band < 0
                ? QCoreApplication::translate("cirranox::calculators", "below the caution level")
                : QCoreApplication::translate("cirranox::calculators", kHeatRisks[mark.band].name)
                      .toLower();
        const double shown = metric ? fahrenheitToCelsius(hi.value()) : hi.value();
        mark.line =
            QCoreApplication::translate("cirranox::calculators",
                                        "%1 % and %2 %3: heat index %4 %3, %5")
                .arg(brief(reading.other, locale), brief(reading.temperature, locale), temp,
                     withMinus(formatNumber(shown, NumberPattern::OneDecimal, locale)), phrase);
        across = tempF;
    }
    const Axis columns{chart.columns.value(0),
                       chart.columns.size() > 1 ? chart.columns[1] - chart.columns[0] : 1.0,
                       int(chart.columns.size())};
    const Axis rows{chart.rows.value(0),
                    chart.rows.size() > 1 ? chart.rows[1] - chart.rows[0] : 1.0,
                    int(chart.rows.size())};
    const int column = columns.nearest(across);
    const int row = rows.nearest(reading.other);
    if (column >= 0 && row >= 0) {
        mark.column = column;
        mark.row = row;
    } else {
        mark.line +=
            QCoreApplication::translate("cirranox::calculators", " (beyond the chart's grid)");
    }
    return mark;
}

QString chartAsTabSeparated(const Chart& chart)
{
    QString text = chart.rowsName + QStringLiteral(" \\ ") + chart.columnsName;
    for (const QString& head : chart.columnNumbers)
        text += u'\t' + head;
    text += u'\n';
    for (qsizetype r = 0; r < chart.cells.size(); ++r) {
        text += chart.rowNumbers.value(r);
        for (const ChartCell& cell : chart.cells[r])
            text += u'\t' + (cell.value ? QString::number(*cell.value) : QString());
        text += u'\n';
    }
    return text;
}

} // namespace cirranox
