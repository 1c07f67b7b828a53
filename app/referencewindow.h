// SPDX-License-Identifier: MIT
#pragma once
// Reference > Spotting and Reference > Tropical: a scrollable page of tables a
// storm spotter keeps beside the calculator; and F1's page on using the
// program. Modeless, so the calculator stays usable while it is open; one
// window per topic. The wind chill and heat index charts are topics too, drawn
// from the library when first opened, with the answer a panel gave marked on
// them.

#include "calculators/charts.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QRect>

#include <functional>
#include <optional>

class QTextBrowser;

namespace cirranox {

class Platform;

class ReferenceWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Topic { Spotting, Tropical, WindChillChart, HeatIndexChart, Using };

    // Shows the topic's window beside `parent` (or centred on it where there
    // is no room beside) on the screen areas `platform` gives, raising it if
    // already open.
    static ReferenceWindow* showTopic(Topic topic, const Platform& platform, QWidget* parent);
    // Moves the window, wholly on the screen area the main window is on,
    // beside the main window or centred on it.
    void placeBeside(const QWidget& main, const QList<QRect>& screenAreas);

    // Shows the chart of `kind` in `units` beside `parent`, with `reading`
    // marked when there is one; numbers are written in `locale`.
    static ReferenceWindow* showChart(ChartKind kind, Units units,
                                      const std::optional<ChartReading>& reading,
                                      const QLocale& locale, const Platform& platform,
                                      QWidget* parent);
    // Marks `reading` on its chart if that chart is open beside `parent`;
    // otherwise nothing is built.
    static void followAnswer(const ChartReading& reading, const QLocale& locale, QWidget* parent);

    QTextBrowser* page() const { return page_; }
    // The chart shown, and the answer marked on it (chart windows only).
    const Chart& chart() const { return chart_; }
    const ChartMark& mark() const { return mark_; }

    // The chart as tab-separated text, and as a picture, to the clipboard.
    void copyChartAsText() const;
    void copyChartAsImage() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    ReferenceWindow(Topic topic, QWidget* parent);
    // showTopic(), running `fill` on the window before it is placed and shown.
    static ReferenceWindow* showTopic(Topic topic, const Platform& platform, QWidget* parent,
                                      const std::function<void(ReferenceWindow&)>& fill);

    // Builds the chart (again, when the units change), marks the reading,
    // and fits the window to the grid.
    void drawChart(ChartKind kind, Units units, const std::optional<ChartReading>& reading,
                   const QLocale& locale);
    void renderChart();

    QTextBrowser* page_ = nullptr;
    Chart chart_;
    ChartMark mark_;
    bool hasChart_ = false;
    int gridWidth_ = 0; // the grid's own width at the page's font, once measured
};

} // namespace cirranox
