// SPDX-License-Identifier: MIT
#include "humiditypanel.h"

#include "ui_humiditypanel.h"

#include "app/accessibility.h"
#include "app/copyanswer.h"
#include "app/style.h"

#include "calculators/humidity.h"
#include "platform/platform.h"

#include <QLabel>
#include <QRadioButton>

namespace cirranox {

HumidityPanel::HumidityPanel(QWidget* parent) : Panel(parent), ui(new Ui::HumidityPanel)
{
    ui->setupUi(this);
    controls_ = {.temperatureCaption = ui->Label20,
                 .temperature = ui->txtRHTemp,
                 .temperatureUnit = ui->lbltemp,
                 .dewpointCaption = ui->Label21,
                 .dewpoint = ui->txtRHDew,
                 .dewpointUnit = ui->lbldew,
                 .resultCaption = ui->Label22,
                 .relativeHumidity = ui->lblRH,
                 .fahrenheit = ui->optF1,
                 .celsius = ui->optC1,
                 .calculate = ui->ResetRH,
                 .reset = ui->Command_RH};
    controls_.temperatureCaption->setBuddy(controls_.temperature);
    controls_.dewpointCaption->setBuddy(controls_.dewpoint);
    readAsValue(controls_.relativeHumidity, controls_.resultCaption);
    makeCopyable(controls_.relativeHumidity);
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(captionFont(9));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(9));
    whenChosen(controls_.fahrenheit, [this] { showFahrenheit(); });
    whenChosen(controls_.celsius, [this] { showCelsius(); });
    connect(controls_.calculate, &QPushButton::clicked, this, &HumidityPanel::calculate);
    connect(controls_.reset, &QPushButton::clicked, this, &HumidityPanel::reset);
    enterPresses(controls_.calculate);
}

HumidityPanel::~HumidityPanel() = default;

// The inputs stay, now read in the other scale; the answer worked out from
// them in the old one goes, as on the Wind Chill and Heat Index tabs.
void HumidityPanel::showFahrenheit()
{
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Fahrenheit));
    showUnit(controls_.dewpointUnit, controls_.dewpoint, unitText(Scale::Fahrenheit));
    showValue(controls_.relativeHumidity, QString());
}

void HumidityPanel::showCelsius()
{
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Celsius));
    showUnit(controls_.dewpointUnit, controls_.dewpoint, unitText(Scale::Celsius));
    showValue(controls_.relativeHumidity, QString());
}

void HumidityPanel::reset()
{
    controls_.temperature->setText(QString());
    controls_.dewpoint->setText(QString());
    showValue(controls_.relativeHumidity, QString());
}

void HumidityPanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    showValue(controls_.relativeHumidity, QString());
    const auto temperature = reading(controls_.temperature, tr("temperature"));
    if (!temperature)
        return;
    const auto dewpoint = reading(controls_.dewpoint, tr("dewpoint"));
    if (!dewpoint)
        return;

    const bool celsius = controls_.celsius->isChecked();
    auto toC = [celsius](double t) { return celsius ? t : fahrenheitToCelsius(t); };
    const RelativeHumidity rh = relativeHumidityFromDewpoint(toC(*temperature), toC(*dewpoint));
    if (!rh) {
        const Limits t = airTemperatureLimits(celsius ? Units::Metric : Units::Imperial);
        const QString low = bound(t.min), high = bound(t.max);
        const QString unit = unitText(celsius ? Scale::Celsius : Scale::Fahrenheit);
        switch (rh.why()) {
        case RelativeHumidityWhy::TemperatureOutOfRange:
            refuse(controls_.temperature,
                   tr("The temperature must be from %1 to %2 %3.").arg(low, high, unit));
            break;
        case RelativeHumidityWhy::DewpointOutOfRange:
            refuse(controls_.dewpoint,
                   tr("The dewpoint must be from %1 to %2 %3.").arg(low, high, unit));
            break;
        case RelativeHumidityWhy::DewpointAboveTemperature:
            refuse(controls_.dewpoint, tr("The dewpoint cannot be above the temperature."));
            break;
        }
        return;
    }
    showValue(controls_.relativeHumidity,
              platform().format(rh.value(), NumberPattern::Whole) + QStringLiteral(" %"));
}

} // namespace cirranox
