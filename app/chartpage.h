// SPDX-License-Identifier: MIT
#pragma once
// The wind chill and heat index charts as pages of the reference window: the
// library's grid in a table, each band in its shade, the answer's cell
// outlined and its line under the chart.

#include "calculators/charts.h"

#include <QColor>
#include <QString>

class QPalette;
class QTextDocument;
class QTextTable;

namespace cirranox {

struct ChartShade
{
    QColor ground;
    QColor text;
};

// The shade of `band` (-1 for an unshaded cell: the palette's base and text)
// and the text drawn on it, whichever of black or white reads better.
ChartShade chartShade(const Chart& chart, int band, const QPalette& palette);

// The page: title, the grid with its heads, the answer's line (or how to get
// one), the key and the note. The marked cell is bold; outlineMarkedCell()
// draws its frame once the page is in a document.
QString chartPageHtml(const Chart& chart, const ChartMark& mark, const QPalette& palette);

// The grid alone, as chartPageHtml() has it.
QString chartGridHtml(const Chart& chart, const ChartMark& mark, const QPalette& palette);

// The key of shades, as chartPageHtml() has it under the grid.
QString chartKeyHtml(const Chart& chart, const QPalette& palette);

// The grid's table in a chart page's document, or nullptr.
QTextTable* chartTable(const QTextDocument* document);

// Frames the marked cell of a chart page in the colour that stands out most
// from its shade.
void outlineMarkedCell(const Chart& chart, const ChartMark& mark, QTextDocument* document,
                       const QPalette& palette);

} // namespace cirranox
