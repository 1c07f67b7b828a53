// SPDX-License-Identifier: MIT
#pragma once
// The wind chill and heat index charts as the weather services print them,
// every cell worked out by the function the panel calls, so a chart can never
// disagree with an answer; and where a panel's answer stands on its chart.

#include "domain.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace cirranox {

enum class ChartKind { WindChill, HeatIndex };

struct ChartCell
{
    std::optional<int> value; // whole degrees as printed; none where the chart is blank
    int band = -1;            // index into Chart::bands; -1 for an unshaded cell
};

struct Chart
{
    ChartKind kind = ChartKind::WindChill;
    Units units = Units::Imperial;
    QString title;       // "Wind chill (°F)"
    QString columnsName; // what runs across: "Air temperature (°F)"
    QString rowsName;    // what runs down: "Wind speed (mph)"
    // The grid's points, in the units the chart's formula takes (the heat
    // index chart's temperatures are °F in both unit systems).
    QList<double> columns;
    QList<double> rows;
    QStringList columnHeads;   // "40 °F", "−45 °F"
    QStringList rowHeads;      // "5 mph"
    QStringList columnNumbers; // "40", "-45": the heads for a spreadsheet
    QStringList rowNumbers;
    QList<QList<ChartCell>> cells; // [row][column]
    QStringList bands;             // the key, mildest first
    QString note;                  // the sources, and what a blank cell means
    QLocale locale = QLocale::c(); // the heads' digits, which the cells are shown in too
};

// 40 to −45 °F across, 5 to 60 mph down, shaded by frostbite time
// [NWS-WCCHART]; metric: 5 to −50 °C across, 5 to 80 km/h down, shaded by
// Environment Canada's risk bands [MSC-WCCHART].
Chart windChillChart(Units units, const QLocale& locale = QLocale::c());
// 80 to 110 °F across, 40 to 100 % down, shaded by risk level [NWS-HICHART];
// metric: the same grid and bands, written in °C.
Chart heatIndexChart(Units units, const QLocale& locale = QLocale::c());
Chart chartOf(ChartKind kind, Units units, const QLocale& locale = QLocale::c());

// A cell as the chart prints it, with the minus sign a reader expects ("−19");
// empty for a blank cell.
QString chartCellText(const ChartCell& cell, const QLocale& locale = QLocale::c());

// An answer a panel gave: its inputs in the panel's units.
struct ChartReading
{
    ChartKind kind = ChartKind::WindChill;
    Units units = Units::Imperial;
    double temperature = 0; // °F or °C
    double other = 0;       // wind speed (mph or km/h) or relative humidity (%)
};

struct ChartMark
{
    int row = -1; // the nearest cell, or -1 for both off the grid
    int column = -1;
    int band = -1; // the answer's own band, as the line names it
    // "15 mph and 0 °F: wind chill −19.4 °F, frostbite in about 30 minutes";
    // empty where the reading has no answer.
    QString line;
    bool onGrid() const { return row >= 0 && column >= 0; }
};

// The cell nearest the reading, and the line under the chart. A reading within
// half a step of the grid's edge is on its edge cell; beyond that it is off the
// grid. Halfway between two points is the later point's: the colder or windier,
// hotter or more humid one, the graver of the two.
ChartMark markOnChart(const Chart& chart, const ChartReading& reading, const QLocale& locale);

// The grid for a spreadsheet: the head row, then each row with its head; tabs
// between cells, a newline after each row, ASCII minus signs, blank cells empty.
QString chartAsTabSeparated(const Chart& chart);

} // namespace cirranox
