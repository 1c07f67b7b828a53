// SPDX-License-Identifier: MIT
#pragma once
// Base of the ten tab panels: a borderless container that is given the
// platform services once the main window loads.

#include "calculators/charts.h"
#include "conversion/temperature.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;

namespace cirranox {

class Platform;

class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    // Called once by the main window's load, before anything is shown: gives
    // the panel its services, then lets it set its start-up state.
    void attach(Platform& platform)
    {
        platform_ = &platform;
        start();
    }

    // The answer shown now, as its chart marks it; none while no answer stands.
    std::optional<ChartReading> chartReading() const { return chartReading_; }

Q_SIGNALS:
    // A new answer stands (each Calculate that gives one).
    void answered(const ChartReading& reading);
    // The user asked to see the answer on its chart.
    void chartWanted(const ChartReading& reading);

protected:
    // The panel's own start-up state at the load (default units, a running
    // clock); a panel's texts at creation are those of its form.
    virtual void start() {}

    Platform& platform() const { return *platform_; }

    // The number typed in a box, bare or followed by the unit shown beside it
    // (showUnit); nothing, after a one-sentence message naming `what`, when
    // the box is empty or does not hold a number in that unit: the box then
    // has the focus, its text selected.
    std::optional<double> reading(QLineEdit* box, const QString& what);
    // Says why `box`'s value is refused; the box then has the focus, its text
    // selected.
    void refuse(QWidget* box, const QString& message);

    // Shows `unit` beside `box` and in the box's accessible description, so a
    // screen reader says the unit with the box; the box then takes a number
    // followed by it, as an answer is copied ("100.0 °C").
    void showUnit(QLabel* unitLabel, QLineEdit* box, const QString& unit);

    // A range end as the messages write it: the locale's digits, no more
    // decimals than it has, up to two ("-130", "4.8", "8.86").
    QString bound(double value) const;

    // "°F", "°C" or "°K".
    static QString unitText(Scale scale);

    // Enter in any of the panel's boxes presses `button`, so a corrected
    // first reading is answered at once.
    void enterPresses(QAbstractButton* button);

    // Runs `handler` each time the user switches `option` on.
    template <typename Handler> void whenChosen(QRadioButton* option, Handler handler)
    {
        connect(option, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    }

    // Draws `labels` in `colour` where it reads on the panel, otherwise in the
    // nearest colour that does; again whenever the palette changes.
    void keepColour(std::initializer_list<QLabel*> labels, const QColor& colour);

    void changeEvent(QEvent* event) override;

    // "Show on the chart" (Ctrl+M) in the context menu of each of `results`
    // and as a key anywhere in the panel, working while an answer stands.
    void offerChart(std::initializer_list<QWidget*> results);
    // The answer now shown, or none; a new one is sent on by answered().
    void setChartReading(std::optional<ChartReading> reading);

private:
    void applyColours();

    struct Coloured
    {
        QLabel* label;
        QColor colour;
    };
    Platform* platform_ = nullptr;
    QList<Coloured> coloured_;
    std::optional<ChartReading> chartReading_;
    QAction* showOnChart_ = nullptr;
    QHash<const QLineEdit*, QString> units_; // as showUnit last showed them
};

} // namespace cirranox
