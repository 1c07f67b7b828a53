// SPDX-License-Identifier: MIT
#include "chartpage.h"

#include "colours.h"

#include "calculators/heatindex.h"

#include <QCoreApplication>
#include <QPalette>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace cirranox {

namespace {

// One band number indexes both tables, for the shade in printedShade() and for the marker in
// chartKeyHtml(), so a level added to only one of them stops the build.
static_assert(std::size(kHeatShades) == std::size(kHeatRisks));

// `band` must be a valid index, as the arrays are read unchecked; chartShade() turns away numbers
// outside the chart's bands before calling.
QColor printedShade(const Chart& chart, int band)
{
    if (chart.kind == ChartKind::HeatIndex)
        return QColor::fromRgb(kHeatShades[band]);
    // Only wind chill charts get this far: their shades depend on the units, while a heat index
    // chart has one set for both.
    if (chart.units == Units::Metric)
        return QColor::fromRgb(kCanadaShades[band]);
    return QColor::fromRgb(kFrostbiteShades[band]);
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// `text` is plain text and is escaped here, so callers must not escape it first.
QString cellHtml(const QString& text, const ChartShade& shade, bool shaded, bool marked)
{
    // Unbroken: a line may otherwise break after a minus sign.
    QString shown =
        QStringLiteral("<span style=\"white-space: nowrap\">%1</span>").arg(escaped(text));
    if (marked)
        shown = QStringLiteral("<b>%1</b>").arg(shown);
    // An unshaded cell names no colours and ignores `shade`, leaving the page's own colours to
    // apply.
    if (!shaded)
        return QStringLiteral("<td align=\"right\">%1</td>").arg(shown);
    // One arg() call fills all three places in a single pass, so a "%1" inside the cell's text
    // would stay as it is.
    return QStringLiteral("<td align=\"right\" bgcolor=\"%1\"><font color=\"%2\">%3</font></td>")
        .arg(shade.ground.name(), shade.text.name(), shown);
}

} // namespace

ChartShade chartShade(const Chart& chart, int band, const QPalette& palette)
{
    // Covers -1 for an unshaded cell as well as any number past the last band.
    if (band < 0 || band >= chart.bands.size())
        return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
    // The printed shades under any palette: a chart reads as the services
    // print it, and each shade carries its own text colour.
    const QColor ground = printedShade(chart, band);
    return {ground, blackOrWhiteOn(ground)};
}

// Builds one row of column heads, then a row for each line of cells with its own head first. The
// cell at row r, column c of the chart thus lands at r + 1, c + 1 of the table, which
// outlineMarkedCell() counts on.
QString chartGridHtml(const Chart& chart, const ChartMark& mark, const QPalette& palette)
{
    const bool wind = chart.kind == ChartKind::WindChill;
    QString html;
    // The corner names the row heads, so a row reads "Wind: 15 mph; 40 °F: 32; …".
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th><span "
                           "style=\"white-space: nowrap\">%1</span></th>")
                .arg(wind ? QCoreApplication::translate("cirranox::app", "Wind")
                          : QCoreApplication::translate("cirranox::app", "Humidity"));
    for (const QString& head : chart.columnHeads)
        html += QStringLiteral("<th><span style=\"white-space: nowrap\">%1</span></th>")
                    .arg(escaped(head));
    html += QStringLiteral("</tr>");
    for (qsizetype r = 0; r < chart.cells.size(); ++r) {
        // value() gives an empty head where a row has none, instead of reading past the list.
        html += QStringLiteral("<tr><th><span style=\"white-space: nowrap\">%1</span></th>")
                    .arg(escaped(chart.rowHeads.value(r)));
        for (qsizetype c = 0; c < chart.cells[r].size(); ++c) {
            const ChartCell& cell = chart.cells[r][c];
            // For band -1 chartShade() returns the palette's colours, but the cell is passed as
            // unshaded and they go unused. Row and column must both match for the cell to be bold.
            html +=
                cellHtml(chartCellText(cell, chart.locale), chartShade(chart, cell.band, palette),
                         cell.band >= 0, mark.row == r && mark.column == c);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString chartPageHtml(const Chart& chart, const ChartMark& mark, const QPalette& palette)
{
    const bool wind = chart.kind == ChartKind::WindChill;
    // The rows' name comes second in the sentence, so its first letter is lowered: "Wind speed"
    // would read "wind speed".
    QString html =
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(escaped(chart.title),
                 QCoreApplication::translate("cirranox::app", "%1 across, %2 down.")
                     .arg(escaped(chart.columnsName),
                          escaped(chart.rowsName.left(1).toLower() + chart.rowsName.mid(1))));
    // The grid has to come before the key: both are tables, and chartTable() takes the first one
    // it finds.
    html += chartGridHtml(chart, mark, palette);
    // The choice rests on the line alone, not on onGrid(), so an answer's line is shown even when
    // no cell is marked.
    const QString line =
        mark.line.isEmpty()
            ? (wind ? QCoreApplication::translate(
                          "cirranox::app",
                          "No answer is marked: calculate on the Wind Chill tab, then choose "
                          "\"Show on the chart\" (Ctrl+M).")
                    : QCoreApplication::translate(
                          "cirranox::app",
                          "No answer is marked: calculate on the Heat Index tab, then choose "
                          "\"Show on the chart\" (Ctrl+M)."))
            : mark.line;
    html += QStringLiteral("<p><b>%1</b></p>").arg(escaped(line));
    html += chartKeyHtml(chart, palette);
    html += QStringLiteral("<p class=\"note\">%1</p>").arg(escaped(chart.note));
    return html;
}

QString chartKeyHtml(const Chart& chart, const QPalette& palette)
{
    // One shade a cell; the heat levels carry the panel's marks.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (qsizetype b = 0; b < chart.bands.size(); ++b) {
        // Bands and kHeatRisks must keep the same order, since `b` picks the name from one and the
        // marker from the other.
        QString name = chart.bands[b];
        if (chart.kind == ChartKind::HeatIndex)
            name = QString::fromUtf8(kHeatRisks[b].marker) + u' ' + name;
        html += cellHtml(name, chartShade(chart, int(b), palette), true, false);
    }
    html += QStringLiteral("</tr></table>");
    return html;
}

QTextTable* chartTable(const QTextDocument* document)
{
    // Child frames come in document order and the title's paragraphs are not frames, so the first
    // table is the grid.
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

void outlineMarkedCell(const Chart& chart, const ChartMark& mark, QTextDocument* document,
                       const QPalette& palette)
{
    QTextTable* table = chartTable(document);
    // Without a place on the grid, the mark's row and column must not be used as indexes below.
    if (!table || !mark.onGrid())
        return;
    // Cell borders are drawn only where the table's borders collapse.
    QTextTableFormat format = table->format();
    format.setBorderCollapse(true);
    table->setFormat(format);
    // Skips the row and column of heads: a mark at row 0, column 2 is table cell 1, 3. The chart
    // must be the one the document was built from, as the same mark also indexes its cells.
    QTextTableCell cell = table->cellAt(mark.row + 1, mark.column + 1);
    const ChartShade shade = chartShade(chart, chart.cells[mark.row][mark.column].band, palette);
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Takes whichever of the palette's two colours contrasts more with the shade, the text colour
    // on a tie. Under a dark palette, a pale shade gets the dark base colour, because light text
    // would hardly show as a frame.
    const QColor frame =
        contrastRatio(text, shade.ground) >= contrastRatio(base, shade.ground) ? text : base;
    // Starts from the cell's present format, so its shade and alignment survive when the format is
    // set again.
    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
    cellFormat.setBorder(3);
    cellFormat.setBorderBrush(frame);
    cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cell.setFormat(cellFormat);
}

} // namespace cirranox
