// SPDX-License-Identifier: MIT
#include "heatindexpanel.h"

#include "ui_heatindexpanel.h"

#include "app/accessibility/announcement.h"
#include "app/accessibility/labelaccessible.h"
#include "app/colours.h"
#include "app/copyanswer.h"
#include "app/fonts.h"

#include "calculators/heatindex.h"
#include "platform/platform.h"

namespace cirranox {

HeatIndexPanel::HeatIndexPanel(QWidget* parent) : Panel(parent), ui(new Ui::HeatIndexPanel)
{
    ui->setupUi(this);
    controls_ = {.humidityCaption = ui->Label6,
                 .humidity = ui->RH,
                 .humidityUnit = ui->Label5,
                 .temperatureCaption = ui->Label7,
                 .temperature = ui->temp,
                 .temperatureUnit = ui->tempunit,
                 .resultCaption = ui->Label1,
                 .riskMarkF = ui->optf,
                 .heatIndexF = ui->outf,
                 .unitF = ui->Label8,
                 .riskMarkC = ui->optc,
                 .heatIndexC = ui->outc,
                 .unitC = ui->Label9,
                 .fahrenheit = ui->FahrenheitOption,
                 .celsius = ui->CelsiusOption,
                 .calculate = ui->Command7,
                 .reset = ui->Command8};
    setFonts({controls_.humidityCaption, controls_.temperatureCaption, controls_.temperatureUnit,
              controls_.resultCaption, controls_.heatIndexF, controls_.unitF, controls_.heatIndexC,
              controls_.unitC},
             captionFont(9.75));
    setFonts({controls_.humidityUnit}, captionFont(11.25));
    setFonts({controls_.fahrenheit, controls_.celsius}, captionFont(9));
    // These start as one space, a text uic would drop.
    controls_.riskMarkF->setText(QStringLiteral(" "));
    controls_.riskMarkC->setText(QStringLiteral(" "));
    keepColour({controls_.riskMarkF, controls_.riskMarkC}, kMarkBlue);
    controls_.humidityCaption->setBuddy(controls_.humidity);
    controls_.temperatureCaption->setBuddy(controls_.temperature);
    showUnit(controls_.humidityUnit, controls_.humidity, controls_.humidityUnit->text());
    // "Heat Index:" captions both rows.
    readAsValue(controls_.heatIndexF, controls_.resultCaption, controls_.riskMarkF);
    readAsValue(controls_.heatIndexC, controls_.resultCaption, controls_.riskMarkC);
    makeCopyable(controls_.heatIndexF, controls_.unitF);
    makeCopyable(controls_.heatIndexC, controls_.unitC);
    offerChart({controls_.heatIndexF, controls_.heatIndexC});

    whenChosen(controls_.fahrenheit, [this] { showFahrenheit(); });
    whenChosen(controls_.celsius, [this] { showCelsius(); });
    connect(controls_.calculate, &QPushButton::clicked, this, &HeatIndexPanel::calculate);
    connect(controls_.reset, &QPushButton::clicked, this, &HeatIndexPanel::reset);
    enterPresses(controls_.calculate);
}

HeatIndexPanel::~HeatIndexPanel() = default;

Units HeatIndexPanel::units() const
{
    return controls_.celsius->isChecked() ? Units::Metric : Units::Imperial;
}

void HeatIndexPanel::setRisk(QLabel* marker, const HeatRisk* risk)
{
    const QString advice =
        risk ? QCoreApplication::translate("cirranox::calculators", risk->advice) : QString();
    showText(marker, risk ? QString::fromUtf8(risk->marker) : QString());
    marker->setToolTip(advice);
    // The result reads the advice, which names the level, after its value:
    // a reader says a label's name on focus, not always its description.
    marker->setAccessibleName(advice);
}

void HeatIndexPanel::showFahrenheit()
{
    clearResults();
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Fahrenheit));
}

void HeatIndexPanel::showCelsius()
{
    clearResults();
    showUnit(controls_.temperatureUnit, controls_.temperature, unitText(Scale::Celsius));
}

void HeatIndexPanel::reset()
{
    controls_.humidity->setText(QString());
    controls_.temperature->setText(QString());
    clearResults();
}

void HeatIndexPanel::clearResults()
{
    showValue(controls_.heatIndexF, QString());
    showValue(controls_.heatIndexC, QString());
    setRisk(controls_.riskMarkF, nullptr);
    setRisk(controls_.riskMarkC, nullptr);
    setChartReading(std::nullopt);
}

void HeatIndexPanel::calculate()
{
    // A refused calculation leaves no answer, and no risk mark, beside inputs
    // they do not belong to.
    clearResults();
    const auto humidity = reading(controls_.humidity, tr("relative humidity"));
    if (!humidity)
        return;
    const auto temperature = reading(controls_.temperature, tr("temperature"));
    if (!temperature)
        return;

    const bool celsius = controls_.celsius->isChecked();
    const Units units = celsius ? Units::Metric : Units::Imperial;
    const HeatIndex hi =
        heatIndexF(celsius ? celsiusToFahrenheit(*temperature) : *temperature, *humidity);
    if (!hi) {
        const QString unit = unitText(celsius ? Scale::Celsius : Scale::Fahrenheit);
        const Limits t = airTemperatureLimits(units);
        switch (hi.why()) {
        case HeatIndexWhy::HumidityOutOfRange:
            refuse(controls_.humidity,
                   tr("The relative humidity must be from %1 to %2 %.")
                       .arg(bound(heatindex::kMinHumidity), bound(heatindex::kMaxHumidity)));
            break;
        case HeatIndexWhy::TemperatureOutOfRange:
            refuse(controls_.temperature,
                   tr("The heat index is given only for temperatures from %1 to %2 %3.")
                       .arg(bound(t.min), bound(t.max), unit));
            break;
        // Neither reading alone is wrong: the focus stays where it was.
        case HeatIndexWhy::BeyondChart:
            platform().showMessage(
                this, tr("These readings are beyond the heat index chart, which ends at %1 %2; "
                         "heat stroke is highly likely.")
                          .arg(bound(heatindex::chartTop(units)), unit));
            break;
        }
        return;
    }
    // The units stand in their own labels beside the two results; the mark
    // is read on the number as shown, and set first: both rows read it.
    const HeatRisk* risk = heatRisk(roundedAsShown(hi.value(), NumberPattern::OneDecimal));
    setRisk(controls_.riskMarkF, risk);
    setRisk(controls_.riskMarkC, risk);
    showValue(controls_.heatIndexF, platform().format(hi.value(), NumberPattern::OneDecimal),
              false);
    showValue(controls_.heatIndexC,
              platform().format(fahrenheitToCelsius(hi.value()), NumberPattern::OneDecimal), false);
    // One announcement for both rows, so the second does not cut off the first;
    // the level's advice, which sighted users find in the mark's tooltip,
    // comes once at the end and names the level itself.
    QStringList said;
    for (const QLabel* row : {controls_.heatIndexF, controls_.heatIndexC})
        said << row->accessibleName() + QStringLiteral(": ") + row->text();
    if (risk)
        said << QCoreApplication::translate("cirranox::calculators", risk->advice);
    announce(controls_.heatIndexF, said.join(QStringLiteral("; ")));
    setChartReading(ChartReading{ChartKind::HeatIndex, units, *temperature, *humidity});
}

} // namespace cirranox
