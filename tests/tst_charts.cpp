// SPDX-License-Identifier: MIT
// The wind chill and heat index charts as the library builds them: the grids
// and cells against the published charts and against the functions the panels
// call, the shaded bands against the published bands, the cell an answer is
// marked on and the line under the chart, and the text a copy takes.

#include "calculators/charts.h"
#include "calculators/heatindex.h"
#include "calculators/windchill.h"

#include "numbers/numbers.h"

#include <QTest>

using namespace cirranox;

namespace {

// What a cell of `chart` must hold: the panel's own function, rounded as the
// panel rounds, or nothing where that function gives no answer.
std::optional<int> libraryValue(const Chart& chart, qsizetype row, qsizetype column)
{
    // The axis points follow the chart's units for wind chill, °C and km/h or °F and mph. Heat
    // index columns stay in °F on the metric chart too, because heatIndexF() takes no other unit.
    const double across = chart.columns[column];
    const double down = chart.rows[row];
    const bool metric = chart.units == Units::Metric;
    std::optional<double> value;
    if (chart.kind == ChartKind::WindChill) {
        const WindChill chill = metric ? windChillC(across, down) : windChillF(across, down);
        if (chill)
            value = chill.value();
    } else {
        // The answer alone is converted, and before it is rounded. At 96 °F and 60 % the index of
        // 116.1 °F becomes 46.7 °C and then 47. Rounding in °F first would round twice and could
        // shift a cell by one.
        const HeatIndex hi = heatIndexF(across, down);
        if (hi)
            value = metric ? fahrenheitToCelsius(hi.value()) : hi.value();
    }
    if (!value)
        return std::nullopt;
    return int(roundedAsShown(*value, NumberPattern::Whole));
}

qsizetype indexOf(const QList<double>& points, double value)
{
    // Matches by exact equality, which is enough because the points asked for are whole numbers
    // such as 15 or -45 that a double holds exactly. A point the axis lacks gives -1, so callers
    // check the result before they index with it.
    return points.indexOf(value);
}

} // namespace

// Test columns carry their values through Qt's meta type system, so both enums are declared to it.
// The macro specialises a Qt template and has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ChartKind)
Q_DECLARE_METATYPE(Units)

class TestCharts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data first, to fill the table for the slot of the same name
    // without that ending. Renaming one of a pair alone cuts the test off from its rows.
    void gridsAsPrinted_data();
    void gridsAsPrinted();
    void publishedCells_data();
    void publishedCells();
    void everyCellIsTheLibrarysValue_data();
    void everyCellIsTheLibrarysValue();
    void heatIndexBlanksAsPrinted_data();
    void heatIndexBlanksAsPrinted();
    void frostbiteModel_data();
    void frostbiteModel();
    void shadingAsPublished_data();
    void shadingAsPublished();
    void markedCell_data();
    void markedCell();
    void tabSeparatedText();
};

// The sizes count both ends of a range: 40 down to -45 by 5 is 85 / 5 + 1 = 18 columns, and 80 to
// 110 by 2 is 16. The metric heat index keeps those 16, since its heads are the °F points
// converted: 80 °F is 26.7 °C and 110 °F is 43.3 °C.
void TestCharts::gridsAsPrinted_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<Units>("units");
    QTest::addColumn<QStringList>("columnEnds"); // first and last head
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("rowEnds");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("bands");
    // [NWS-WCCHART], [MSC-WCCHART], [NWS-HICHART]
    QTest::newRow("NWS wind chill, 40 to -45 F by 5, 5 to 60 mph by 5")
        << ChartKind::WindChill << Units::Imperial << QStringList{"40 °F", "\u221245 °F"} << 18
        << QStringList{"5 mph", "60 mph"} << 12 << 3;
    QTest::newRow("Environment Canada wind chill, 5 to -50 C by 5, 5 to 80 km/h by 5")
        << ChartKind::WindChill << Units::Metric << QStringList{"5 °C", "\u221250 °C"} << 12
        << QStringList{"5 km/h", "80 km/h"} << 16 << 4;
    QTest::newRow("NWS heat index, 80 to 110 F by 2, 40 to 100 % by 5")
        << ChartKind::HeatIndex << Units::Imperial << QStringList{"80 °F", "110 °F"} << 16
        << QStringList{"40 %", "100 %"} << 13 << 4;
    QTest::newRow("the same heat index grid in C")
        << ChartKind::HeatIndex << Units::Metric << QStringList{"26.7 °C", "43.3 °C"} << 16
        << QStringList{"40 %", "100 %"} << 13 << 4;
}

void TestCharts::gridsAsPrinted()
{
    QFETCH(ChartKind, kind);
    QFETCH(Units, units);
    QFETCH(QStringList, columnEnds);
    QFETCH(int, columns);
    QFETCH(QStringList, rowEnds);
    QFETCH(int, rows);
    QFETCH(int, bands);
    const Chart chart = chartOf(kind, units);
    // QCOMPARE leaves the function when it fails, so the counts come before first() and last(),
    // which must not be called on an empty list.
    QCOMPARE(chart.columnHeads.size(), columns);
    // The extra parentheses hold the braced list together. Without them the preprocessor would
    // split the macro's arguments at the comma inside it.
    QCOMPARE((QStringList{chart.columnHeads.first(), chart.columnHeads.last()}), columnEnds);
    QCOMPARE(chart.rowHeads.size(), rows);
    QCOMPARE((QStringList{chart.rowHeads.first(), chart.rowHeads.last()}), rowEnds);
    QCOMPARE(chart.cells.size(), rows);
    for (const QList<ChartCell>& row : chart.cells)
        QCOMPARE(row.size(), columns);
    QCOMPARE(chart.bands.size(), bands);
}

void TestCharts::publishedCells_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<Units>("units");
    QTest::addColumn<double>("across"); // the grid point: °F, or °C on the metric wind chill
    QTest::addColumn<double>("down");
    QTest::addColumn<QString>("printed");
    // NWS Wind Chill Chart [NWS-WCCHART]
    QTest::newRow("0 F in 15 mph")
        << ChartKind::WindChill << Units::Imperial << 0.0 << 15.0 << "\u221219";
    QTest::newRow("40 F in 5 mph")
        << ChartKind::WindChill << Units::Imperial << 40.0 << 5.0 << "36";
    QTest::newRow("-45 F in 60 mph")
        << ChartKind::WindChill << Units::Imperial << -45.0 << 60.0 << "\u221298";
    // The wind chill here is about 0.1 °F. Zero is an answer like the others, so the cell has to
    // read "0" and must not be taken for a blank.
    QTest::newRow("20 F in 35 mph, zero")
        << ChartKind::WindChill << Units::Imperial << 20.0 << 35.0 << "0";
    // Environment Canada Wind Chill Calculation Chart [MSC-WCCHART]
    QTest::newRow("5 C in 5 km/h") << ChartKind::WindChill << Units::Metric << 5.0 << 5.0 << "4";
    QTest::newRow("-25 C in 20 km/h")
        << ChartKind::WindChill << Units::Metric << -25.0 << 20.0 << "\u221237";
    QTest::newRow("-50 C in 80 km/h")
        << ChartKind::WindChill << Units::Metric << -50.0 << 80.0 << "\u221281";
    // NWS Heat Index Chart [NWS-HICHART]
    QTest::newRow("110 F at 40 %")
        << ChartKind::HeatIndex << Units::Imperial << 110.0 << 40.0 << "136";
    QTest::newRow("96 F at 60 %") << ChartKind::HeatIndex << Units::Imperial << 96.0 << 60.0
                                  << "116";
    QTest::newRow("90 F at 100 %")
        << ChartKind::HeatIndex << Units::Imperial << 90.0 << 100.0 << "132";
    // 116 F is 46.7 C.
    QTest::newRow("96 F at 60 % in C")
        << ChartKind::HeatIndex << Units::Metric << 96.0 << 60.0 << "47";
}

void TestCharts::publishedCells()
{
    QFETCH(ChartKind, kind);
    QFETCH(Units, units);
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(QString, printed);
    const Chart chart = chartOf(kind, units);
    const qsizetype row = indexOf(chart.rows, down);
    const qsizetype column = indexOf(chart.columns, across);
    QVERIFY(row >= 0 && column >= 0);
    QCOMPARE(chartCellText(chart.cells[row][column]), printed);
}

void TestCharts::everyCellIsTheLibrarysValue_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<Units>("units");
    QTest::newRow("wind chill, F") << ChartKind::WindChill << Units::Imperial;
    QTest::newRow("wind chill, C") << ChartKind::WindChill << Units::Metric;
    QTest::newRow("heat index, F") << ChartKind::HeatIndex << Units::Imperial;
    QTest::newRow("heat index, C") << ChartKind::HeatIndex << Units::Metric;
}

void TestCharts::everyCellIsTheLibrarysValue()
{
    QFETCH(ChartKind, kind);
    QFETCH(Units, units);
    const Chart chart = chartOf(kind, units);
    int printed = 0;
    for (qsizetype r = 0; r < chart.cells.size(); ++r)
        for (qsizetype c = 0; c < chart.cells[r].size(); ++c) {
            const ChartCell& cell = chart.cells[r][c];
            if (!cell.value)
                continue; // the blanks have a test of their own
            ++printed;
            // Both sides are optionals, so a number on the chart where the function gives no
            // answer fails as well. value_or(9999) keeps the message from reading an empty
            // optional and has no part in the comparison.
            QVERIFY2(cell.value == libraryValue(chart, r, c),
                     qPrintable(QString("%1, %2: %3 on the chart, %4 from the library")
                                    .arg(chart.rowHeads[r], chart.columnHeads[c])
                                    .arg(*cell.value)
                                    .arg(libraryValue(chart, r, c).value_or(9999))));
        }
    // The wind chill grids are whole; the heat index chart's top is blank.
    const int all = int(chart.rows.size() * chart.columns.size());
    // The loop skips blanks, so without this count an empty chart would pass. The heat index grid
    // has 13 × 16 = 208 cells and prints 135. The 73 blanks are the row ends that follow from
    // heatIndexBlanksAsPrinted_data(): 0 at 40 %, then 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 10, and 10 at
    // 100 %.
    QCOMPARE(printed, kind == ChartKind::WindChill ? all : all - 73);
}

void TestCharts::heatIndexBlanksAsPrinted_data()
{
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("lastPrintedF");
    // The hottest cell the NWS Heat Index Chart [NWS-HICHART] prints in each
    // row; every cell after it is blank.
    const std::pair<double, double> rows[] = {{40, 110}, {45, 108}, {50, 106}, {55, 104}, {60, 102},
                                              {65, 100}, {70, 98},  {75, 96},  {80, 94},  {85, 94},
                                              {90, 92},  {95, 90},  {100, 90}};
    for (auto [humidity, last] : rows)
        QTest::newRow(qPrintable(QString("%1 % prints up to %2 F").arg(humidity).arg(last)))
            << humidity << last;
}

void TestCharts::heatIndexBlanksAsPrinted()
{
    QFETCH(double, humidity);
    QFETCH(double, lastPrintedF);
    // One limit in °F serves both charts, because the columns of the metric one are °F points as
    // well.
    for (Units units : {Units::Imperial, Units::Metric}) {
        const Chart chart = heatIndexChart(units);
        const qsizetype row = indexOf(chart.rows, humidity);
        QVERIFY(row >= 0);
        for (qsizetype c = 0; c < chart.columns.size(); ++c) {
            const ChartCell& cell = chart.cells[row][c];
            // Tests both directions at once, so a gap in the middle of a row fails like a value
            // past the limit. At 60 % the columns 80 to 102 are filled and 104 to 110 are blank.
            QCOMPARE(cell.value.has_value(), chart.columns[c] <= lastPrintedF);
            // On this chart a filled cell has a band and a blank one has a negative index. Wind
            // chill differs: there a cell can hold a value and still be unshaded.
            QCOMPARE(cell.band >= 0, cell.value.has_value());
        }
    }
    // Why a cell is blank is said under the chart.
    QVERIFY(heatIndexChart(Units::Imperial).note.contains(QStringLiteral("137 °F")));
    // 137 °F is 58.3 °C, which the note gives as a whole number.
    QVERIFY(heatIndexChart(Units::Metric).note.contains(QStringLiteral("58 °C")));
    // The metric chart's note is in °C throughout, the humid correction's span too.
    QVERIFY(heatIndexChart(Units::Imperial).note.contains(QStringLiteral("80 to 87 °F")));
    QVERIFY2(heatIndexChart(Units::Metric).note.contains(QStringLiteral("26.7 to 30.6 °C")),
             qPrintable(heatIndexChart(Units::Metric).note));
    QVERIFY(!heatIndexChart(Units::Metric).note.contains(QStringLiteral("°F")));
}

void TestCharts::frostbiteModel_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("windKmh");
    QTest::addColumn<double>("minutes"); // -1 where skin does not freeze
    // The facial cooling model's regression [TIKUISIS2003], worked by hand to
    // 0.01 minute: (2111 - 24.5 (0.667 V + 4.8)) (-4.8 - T)^-1.668.
    QTest::newRow("-20 C in 20 km/h") << -20.0 << 20.0 << 17.80;
    // The row before this one traces as 0.667 × 20 + 4.8 = 18.14, then 2111 - 24.5 × 18.14 =
    // 1666.57. The second factor is 15.2 to the power -1.668, or 0.01068, and the product is 17.80
    // minutes.
    QTest::newRow("-40 C in 60 km/h") << -40.0 << 60.0 << 2.67;
    QTest::newRow("-30 C in 5 km/h") << -30.0 << 5.0 << 8.79;
    // Here the base -4.8 - T is zero, and zero to a negative power has no finite value. This is
    // the edge where a freezing time stops existing, and the function must say so instead of
    // dividing by zero.
    QTest::newRow("-4.8 C never freezes") << -4.8 << 30.0 << -1.0;
    // A tenth of a degree colder the base is 0.1 and its power about 46.56. Times 1503.155 that is
    // over 48 days, which still counts as an answer.
    QTest::newRow("-4.9 C freezes after hours") << -4.9 << 30.0 << 69984.81;
}

void TestCharts::frostbiteModel()
{
    QFETCH(double, tempC);
    QFETCH(double, windKmh);
    QFETCH(double, minutes);
    const FrostbiteTime time = frostbiteMinutes(tempC, windKmh);
    QCOMPARE(time.ok(), minutes >= 0);
    // The expected minutes are rounded to 0.01, so they can be off by half of that, 0.005; the
    // 1e-9 leaves room for floating-point error. The other branch checks the reason, so a refusal
    // on different grounds does not pass.
    if (minutes >= 0)
        QVERIFY2(qAbs(time.value() - minutes) <= 0.005 + 1e-9,
                 qPrintable(QString::number(time.value(), 'f', 4)));
    else
        QCOMPARE(time.why(), FrostbiteWhy::TooWarm);
}

void TestCharts::shadingAsPublished_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<Units>("units");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<QString>("band"); // the key's words, or empty for an unshaded cell
    const QString none;
    const QString fb30 = "Frostbite in about 30 minutes";
    const QString fb10 = "Frostbite in about 10 minutes";
    // NWS Wind Chill Chart [NWS-WCCHART]: "0 °F and 15 mph ... exposed skin can
    // freeze in 30 minutes".
    QTest::newRow("0 F in 15 mph, 30 minutes")
        << ChartKind::WindChill << Units::Imperial << 0.0 << 15.0 << fb30;
    // Michigan State University's climate pages, reading the same chart
    // [MSU-WINDCHILL]: "10 minutes at a temperature of -10 °F and a wind speed
    // of 25 mph".
    QTest::newRow("-10 F in 25 mph, 10 minutes")
        << ChartKind::WindChill << Units::Imperial << -10.0 << 25.0 << fb10;
    // The chart shades no cell of air above freezing skin's reach.
    QTest::newRow("25 F in 60 mph, not shaded")
        << ChartKind::WindChill << Units::Imperial << 25.0 << 60.0 << none;
    // Environment Canada's bands by wind chill [MSC-WCCHART], on the cells
    // each side of every edge: -27 | -28, -39 | -40, -47 | -48, -54 | -55.
    const ChartKind wc = ChartKind::WindChill;
    const Units si = Units::Metric;
    // This cell is about -27.2 °C. Low risk has no entry in the chart's key, so the cell is
    // expected to have no band.
    QTest::newRow("-27 C wind chill, low risk") << wc << si << -20.0 << 10.0 << none;
    QTest::newRow("-28 C wind chill, 10 to 30 minutes")
        << wc << si << -20.0 << 45.0 << "Frostbite possible in 10 to 30 minutes";
    QTest::newRow("-39 C wind chill, 10 to 30 minutes")
        << wc << si << -25.0 << 30.0 << "Frostbite possible in 10 to 30 minutes";
    QTest::newRow("-40 C wind chill, 5 to 10 minutes")
        << wc << si << -25.0 << 35.0 << "Frostbite likely in 5 to 10 minutes";
    QTest::newRow("-47 C wind chill, 5 to 10 minutes")
        << wc << si << -30.0 << 35.0 << "Frostbite likely in 5 to 10 minutes";
    // The unrounded wind chill is about -47.504 °C and prints as -48. The band has to agree with
    // the printed number: comparing the raw value with -48 would leave this cell in the 5 to 10
    // minute band.
    QTest::newRow("-48 C wind chill, 2 to 5 minutes")
        << wc << si << -30.0 << 40.0 << "Frostbite likely in 2 to 5 minutes";
    QTest::newRow("-54 C wind chill, 2 to 5 minutes")
        << wc << si << -35.0 << 40.0 << "Frostbite likely in 2 to 5 minutes";
    QTest::newRow("-55 C wind chill, 2 minutes or less")
        << wc << si << -35.0 << 45.0 << "Frostbite likely in 2 minutes or less";
    // The NWS Heat Index Chart's bands [NWS-HICHART], on the printed values
    // each side of every edge: 89 | 90, 101 | 103, 124 | 126.
    const ChartKind hi = ChartKind::HeatIndex;
    // Both charts must shade alike, and the grid points below are in °F for both.
    for (Units units : {Units::Imperial, Units::Metric}) {
        const QString in = units == Units::Metric ? " (in C)" : "";
        QTest::newRow(qPrintable("80 F at 40 %, caution" + in))
            << hi << units << 80.0 << 40.0 << "Caution";
        QTest::newRow(qPrintable("89 at 88 F, 45 %, caution" + in))
            << hi << units << 88.0 << 45.0 << "Caution";
        QTest::newRow(qPrintable("90 at 82 F, 85 %, extreme caution" + in))
            << hi << units << 82.0 << 85.0 << "Extreme caution";
        QTest::newRow(qPrintable("101 at 92 F, 55 %, extreme caution" + in))
            << hi << units << 92.0 << 55.0 << "Extreme caution";
        QTest::newRow(qPrintable("103 at 94 F, 50 %, danger" + in))
            << hi << units << 94.0 << 50.0 << "Danger";
        QTest::newRow(qPrintable("124 at 106 F, 40 %, danger" + in))
            << hi << units << 106.0 << 40.0 << "Danger";
        QTest::newRow(qPrintable("126 at 96 F, 70 %, extreme danger" + in))
            << hi << units << 96.0 << 70.0 << "Extreme danger";
    }
}

void TestCharts::shadingAsPublished()
{
    QFETCH(ChartKind, kind);
    QFETCH(Units, units);
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(QString, band);
    const Chart chart = chartOf(kind, units);
    const qsizetype row = indexOf(chart.rows, down);
    const qsizetype column = indexOf(chart.columns, across);
    QVERIFY(row >= 0 && column >= 0);
    const ChartCell& cell = chart.cells[row][column];
    // A band is an index into chart.bands, negative for an unshaded cell. value() gives an empty
    // text for an index past the key, so a wrong index shows up as a mismatch and not as a crash.
    QCOMPARE(cell.band >= 0 ? chart.bands.value(cell.band) : QString(), band);
}

// Rows and columns count from zero without the heads. 15 mph is row (15 - 5) / 5 = 2, and 0 °F is
// column (40 - 0) / 5 = 8.
void TestCharts::markedCell_data()
{
    QTest::addColumn<ChartReading>("reading");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("line");
    const auto wc = [](Units units, double temp, double wind) {
        return ChartReading{ChartKind::WindChill, units, temp, wind};
    };
    const auto hi = [](Units units, double temp, double rh) {
        return ChartReading{ChartKind::HeatIndex, units, temp, rh};
    };
    const Units f = Units::Imperial;
    const Units c = Units::Metric;
    QTest::newRow("on a grid point") << wc(f, 0, 15) << 2 << 8
                                     << "15 mph and 0 °F: wind chill \u221219.4 °F, frostbite in "
                                        "about 30 minutes";
    // 17.4 mph lies 2.48 steps down and -2.4 °F lies 8.48 steps across, so both go back to the
    // nearer point. The line keeps the reading's own wind chill of -23.8 °F, although the marked
    // cell prints -19.
    QTest::newRow("between points, nearer the warmer column")
        << wc(f, -2.4, 17.4) << 2 << 8
        << "17.4 mph and \u22122.4 °F: wind chill \u221223.8 °F, frostbite in about 30 minutes";
    // At exactly 2.5 and 8.5 steps the tie goes to the stronger wind and the colder column, so the
    // mark does not understate the danger.
    QTest::newRow("halfway between points, the graver one")
        << wc(f, -2.5, 17.5) << 3 << 9
        << "17.5 mph and \u22122.5 °F: wind chill \u221224.0 °F, frostbite in about 30 minutes";
    // An edge cell reaches half a step beyond the grid: -47.4 °F is 17.48 steps across and still
    // marks column 17.
    QTest::newRow("just inside half a step past the last column")
        << wc(f, -47.4, 60) << 11 << 17
        << "60 mph and \u221247.4 °F: wind chill \u2212101.6 °F, frostbite in about 5 minutes";
    // -20 °F alone would fit column 12, but one axis off the grid is enough to set both indices to
    // -1. The line stays and says why no cell is marked.
    QTest::newRow("off the grid, in a wind above 60 mph")
        << wc(f, -20, 75) << -1 << -1
        << "75 mph and \u221220 °F: wind chill \u221265.1 °F, frostbite in about 5 minutes "
           "(beyond the chart's grid)";
    QTest::newRow("off the grid, warmer than 40 F")
        << wc(f, 45, 10) << -1 << -1
        << "10 mph and 45 °F: wind chill 39.8 °F, frostbite unlikely within 30 minutes (beyond "
           "the chart's grid)";
    QTest::newRow("the metric chart, between points")
        << wc(c, -21, 23) << 4 << 5
        << "23 km/h and \u221221 °C: wind chill \u221232.5 °C, frostbite possible in 10 to 30 "
           "minutes";
    // Wind chill has no answer at 60 °F, so the line is empty too, unlike for a reading that is
    // merely off the grid.
    QTest::newRow("no answer, no cell") << wc(f, 60, 10) << -1 << -1 << "";
    QTest::newRow("heat index on a grid point")
        << hi(f, 96, 60) << 4 << 8 << "60 % and 96 °F: heat index 116.1 °F, danger";
    QTest::newRow("heat index between points")
        << hi(f, 90.9, 52) << 2 << 5 << "52 % and 90.9 °F: heat index 97.3 °F, extreme caution";
    // The reading is in °C and the columns are in °F, so it has to be converted before the search:
    // 35.6 °C is 96.08 °F, 8.04 steps of 2 from 80, which marks column 8.
    QTest::newRow("heat index in C, on the F grid")
        << hi(c, 35.6, 60) << 4 << 8 << "60 % and 35.6 °C: heat index 46.9 °C, danger";
    QTest::newRow("heat index below the chart, off the grid")
        << hi(f, 70, 50) << -1 << -1
        << "50 % and 70 °F: heat index 69.1 °F, below the caution level (beyond the chart's "
           "grid)";
    QTest::newRow("heat index in a dry 35 %, off the grid")
        << hi(f, 100, 35) << -1 << -1
        << "35 % and 100 °F: heat index 105.5 °F, danger (beyond the chart's grid)";
}

void TestCharts::markedCell()
{
    QFETCH(ChartReading, reading);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, line);
    const Chart chart = chartOf(reading.kind, reading.units);
    // The C locale fixes the digits and the decimal point, so the expected lines hold whatever the
    // machine's own settings are.
    const ChartMark mark = markOnChart(chart, reading, QLocale::c());
    QCOMPARE(mark.row, row);
    QCOMPARE(mark.column, column);
    QCOMPARE(mark.onGrid(), row >= 0);
    QCOMPARE(mark.line, line);
}

void TestCharts::tabSeparatedText()
{
    const QStringList lines =
        chartAsTabSeparated(windChillChart(Units::Imperial)).split(u'\n', Qt::SkipEmptyParts);
    // One line of heads and 12 wind speeds. SkipEmptyParts keeps a line break at the end of the
    // text from counting as one more.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0],
             QString("Wind speed (mph) \\ Air temperature (°F)\t40\t35\t30\t25\t20\t15\t10"
                     "\t5\t0\t-5\t-10\t-15\t-20\t-25\t-30\t-35\t-40\t-45"));
    // A spreadsheet reads ASCII minus signs as negative numbers.
    QCOMPARE(lines[3],
             QString("15\t32\t25\t19\t13\t6\t0\t-7\t-13\t-19\t-26\t-32\t-39\t-45\t-51\t-58"
                     "\t-64\t-71\t-77"));
    // Blank cells stay empty, so the columns stay in line.
    const QStringList heat = chartAsTabSeparated(heatIndexChart(Units::Imperial)).split(u'\n');
    QCOMPARE(heat[13], QString("100\t89\t96\t104\t112\t121\t132\t\t\t\t\t\t\t\t\t\t"));
    QCOMPARE(heat[13].count(u'\t'), 16);
}

// The tests call library functions and open no window, so this main creates no application object.
// The moc file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestCharts)
#include "tst_charts.moc"
