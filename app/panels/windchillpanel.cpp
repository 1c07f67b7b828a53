// SPDX-License-Identifier: MIT
#include "windchillpanel.h"

#include "ui_windchillpanel.h"

#include "app/accessibility.h"
#include "app/copyanswer.h"
#include "app/style.h"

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
    controls_ = {.windSpeedCaption = ui->Label2,
                 .windSpeed = ui->windspeed,
                 .windSpeedUnit = ui->windunit,
                 .temperatureCaption = ui->Label12,
                 .temperature = ui->temperature,
                 .temperatureUnit = ui->tunit,
                 .resultCaption = ui->Label13,
                 .windChill = ui->windchill,
                 .fahrenheit = ui->FOption,
                 .celsius = ui->COption,
                 .calculate = ui->Command4,
                 .reset = ui->Command5};
    setFonts({controls_.windSpeedCaption, controls_.windSpeedUnit, controls_.temperatureCaption,
              controls_.temperatureUnit, controls_.resultCaption, controls_.windChill},
             captionFont(9.75));
    setFonts({controls_.fahrenheit, controls_.celsius}, captionFont(9));
    // These start as one space, a text uic would drop.
    controls_.windSpeedUnit->setText(QStringLiteral(" "));
    controls_.temperatureUnit->setText(QStringLiteral(" "));
    controls_.windSpeedCaption->setBuddy(controls_.windSpeed);
    controls_.temperatureCaption->setBuddy(controls_.temperature);
    readAsValue(controls_.windChill, controls_.resultCaption);
    makeCopyable(controls_.windChill);
    offerChart({controls_.windChill});

    whenChosen(controls_.fahrenheit, [this] { showFahrenheit(); });
    whenChosen(controls_.celsius, [this] { showCelsius(); });
    connect(controls_.calculate, &QPushButton::clicked, this, &WindChillPanel::calculate);
    connect(controls_.reset, &QPushButton::clicked, this, &WindChillPanel::reset);
    enterPresses(controls_.calculate);
}

WindChillPanel::~WindChillPanel() = default;

Units WindChillPanel::units() const
{
    return controls_.celsius->isChecked() ? Units::Metric : Units::Imperial;
}

void WindChillPanel::showFahrenheit()
{
    showUnit(controls_.windSpeedUnit, controls_.windSpeed, kMph);
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Fahrenheit));
    showValue(controls_.windChill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::showCelsius()
{
    showUnit(controls_.windSpeedUnit, controls_.windSpeed, kKmh);
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Celsius));
    showValue(controls_.windChill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::reset()
{
    controls_.windSpeed->setText(QString());
    controls_.temperature->setText(QString());
    showValue(controls_.windChill, QString());
    setChartReading(std::nullopt);
}

void WindChillPanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    showValue(controls_.windChill, QString());
    setChartReading(std::nullopt);
    const auto wind = reading(controls_.windSpeed, tr("wind speed"));
    if (!wind)
        return;
    const auto temperature = reading(controls_.temperature, tr("temperature"));
    if (!temperature)
        return;

    const bool metric = controls_.celsius->isChecked();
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
        refuse(temperatureOff ? controls_.temperature : controls_.windSpeed, text);
        return;
    }
    showValue(controls_.windChill,
              platform().format(chill.value(), NumberPattern::OneDecimal) + u' ' + tempUnit);
    setChartReading(ChartReading{ChartKind::WindChill, units(), *temperature, *wind});
}

} // namespace cirranox
