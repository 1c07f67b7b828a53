// SPDX-License-Identifier: MIT
#include "humiditypanel.h"

#include "ui_humiditypanel.h"

#include "app/accessibility/labelaccessible.h"
#include "app/copyanswer.h"
#include "app/fonts.h"

#include "calculators/humidity.h"
#include "platform/platform.h"

#include <QLabel>
#include <QRadioButton>

namespace cirranox {

HumidityPanel::HumidityPanel(QWidget* parent) : Panel(parent), ui(new Ui::HumidityPanel)
{
    ui->setupUi(this);
    ui->Label20->setBuddy(ui->txtRHTemp);
    ui->Label21->setBuddy(ui->txtRHDew);
    readAsValue(ui->lblRH, ui->Label22);
    makeCopyable(ui->lblRH);
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(captionFont(9));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(9));
    whenChosen(ui->optF1, [this] { showFahrenheit(); });
    whenChosen(ui->optC1, [this] { showCelsius(); });
    connect(ui->ResetRH, &QPushButton::clicked, this, &HumidityPanel::calculate);
    connect(ui->Command_RH, &QPushButton::clicked, this, &HumidityPanel::reset);
    enterPresses(ui->ResetRH);
}

HumidityPanel::~HumidityPanel() = default;

// The inputs stay, now read in the other scale; the answer worked out from
// them in the old one goes, as on the Wind Chill and Heat Index tabs.
void HumidityPanel::showFahrenheit()
{
    showUnit(ui->lbltemp, ui->txtRHTemp, unitText(Scale::Fahrenheit));
    showUnit(ui->lbldew, ui->txtRHDew, unitText(Scale::Fahrenheit));
    showValue(ui->lblRH, QString());
}

void HumidityPanel::showCelsius()
{
    showUnit(ui->lbltemp, ui->txtRHTemp, unitText(Scale::Celsius));
    showUnit(ui->lbldew, ui->txtRHDew, unitText(Scale::Celsius));
    showValue(ui->lblRH, QString());
}

void HumidityPanel::reset()
{
    ui->txtRHTemp->setText(QString());
    ui->txtRHDew->setText(QString());
    showValue(ui->lblRH, QString());
}

void HumidityPanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    showValue(ui->lblRH, QString());
    const auto temperature = reading(ui->txtRHTemp, tr("temperature"));
    if (!temperature)
        return;
    const auto dewpoint = reading(ui->txtRHDew, tr("dewpoint"));
    if (!dewpoint)
        return;

    const bool celsius = ui->optC1->isChecked();
    auto toC = [celsius](double t) { return celsius ? t : fahrenheitToCelsius(t); };
    const RelativeHumidity rh = relativeHumidityFromDewpoint(toC(*temperature), toC(*dewpoint));
    if (!rh) {
        const Limits t = airTemperatureLimits(celsius ? Units::Metric : Units::Imperial);
        const QString low = bound(t.min), high = bound(t.max);
        const QString unit = unitText(celsius ? Scale::Celsius : Scale::Fahrenheit);
        switch (rh.why()) {
        case RelativeHumidityWhy::TemperatureOutOfRange:
            refuse(ui->txtRHTemp,
                   tr("The temperature must be from %1 to %2 %3.").arg(low, high, unit));
            break;
        case RelativeHumidityWhy::DewpointOutOfRange:
            refuse(ui->txtRHDew, tr("The dewpoint must be from %1 to %2 %3.").arg(low, high, unit));
            break;
        case RelativeHumidityWhy::DewpointAboveTemperature:
            refuse(ui->txtRHDew, tr("The dewpoint cannot be above the temperature."));
            break;
        }
        return;
    }
    showValue(ui->lblRH,
              platform().format(rh.value(), NumberPattern::Whole) + QStringLiteral(" %"));
}

} // namespace cirranox
