// SPDX-License-Identifier: MIT
#include "windchillpanel.h"

#include "ui_windchillpanel.h"

#include "app/accessibility/labelaccessible.h"
#include "app/copyanswer.h"
#include "app/fonts.h"

#include "calculators/windchill.h"
#include "platform/platform.h"

namespace cirranox {

namespace {
const QString kMph = QStringLiteral("MPH");
const QString kKmh = QStringLiteral("km/h");
} // namespace

WindChillPanel::WindChillPanel(QWidget* parent) : Panel(parent), ui(new Ui::WindChillPanel)
{
    ui->setupUi(this);
    setFonts({ui->Label2, ui->windunit, ui->Label12, ui->tunit, ui->Label13, ui->windchill},
             captionFont(9.75));
    setFonts({ui->FOption, ui->COption}, captionFont(9));
    // These start as one space, a text uic would drop.
    ui->windunit->setText(QStringLiteral(" "));
    ui->tunit->setText(QStringLiteral(" "));
    ui->Label2->setBuddy(ui->windspeed);
    ui->Label12->setBuddy(ui->temperature);
    readAsValue(ui->windchill, ui->Label13);
    makeCopyable(ui->windchill);
    offerChart({ui->windchill});

    whenChosen(ui->FOption, [this] { showFahrenheit(); });
    whenChosen(ui->COption, [this] { showCelsius(); });
    connect(ui->Command4, &QPushButton::clicked, this, &WindChillPanel::calculate);
    connect(ui->Command5, &QPushButton::clicked, this, &WindChillPanel::reset);
    enterPresses(ui->Command4);
}

WindChillPanel::~WindChillPanel() = default;

Units WindChillPanel::units() const
{
    return ui->COption->isChecked() ? Units::Metric : Units::Imperial;
}

void WindChillPanel::showFahrenheit()
{
    showUnit(ui->windunit, ui->windspeed, kMph);
    showUnit(ui->tunit, ui->temperature, unitText(Scale::Fahrenheit));
    showValue(ui->windchill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::showCelsius()
{
    showUnit(ui->windunit, ui->windspeed, kKmh);
    showUnit(ui->tunit, ui->temperature, unitText(Scale::Celsius));
    showValue(ui->windchill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::reset()
{
    ui->windspeed->setText(QString());
    ui->temperature->setText(QString());
    showValue(ui->windchill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    showValue(ui->windchill, QString());
    setChartReading(std::nullopt);
    const auto wind = reading(ui->windspeed, tr("wind speed"));
    if (!wind)
        return;
    const auto temperature = reading(ui->temperature, tr("temperature"));
    if (!temperature)
        return;

    const bool metric = ui->COption->isChecked();
    const QString tempUnit = unitText(metric ? Scale::Celsius : Scale::Fahrenheit);
    const QString& windUnit = metric ? kKmh : kMph;
    const WindChill chill =
        metric ? windChillC(*temperature, *wind) : windChillF(*temperature, *wind);
    if (!chill) {
        const bool temperatureOff = chill.why() == WindChillWhy::TemperatureOutOfRange;
        const Units units = metric ? Units::Metric : Units::Imperial;
        const Limits ends =
            temperatureOff ? windchill::temperatureLimits(units) : windchill::windLimits(units);
        const QString text =
            temperatureOff
                ? tr("Wind chill is defined only for temperatures from %1 to %2 %3.")
                      .arg(bound(ends.min), bound(ends.max), tempUnit)
                : tr("Wind chill is defined only for wind speeds above %1 and up to %2 %3.")
                      .arg(bound(ends.min), bound(ends.max), windUnit);
        refuse(temperatureOff ? ui->temperature : ui->windspeed, text);
        return;
    }
    showValue(ui->windchill,
              platform().format(chill.value(), NumberPattern::OneDecimal) + u' ' + tempUnit);
    setChartReading(ChartReading{ChartKind::WindChill, units(), *temperature, *wind});
}

} // namespace cirranox
