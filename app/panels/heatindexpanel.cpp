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
    setFonts({ui->Label6, ui->Label7, ui->tempunit, ui->Label1, ui->outf, ui->Label8, ui->outc,
              ui->Label9},
             captionFont(9.75));
    setFonts({ui->Label5}, captionFont(11.25));
    setFonts({ui->FahrenheitOption, ui->CelsiusOption}, captionFont(9));
    // These start as one space, a text uic would drop.
    ui->optf->setText(QStringLiteral(" "));
    ui->optc->setText(QStringLiteral(" "));
    keepColour({ui->optf, ui->optc}, kMarkBlue);
    ui->Label6->setBuddy(ui->RH);
    ui->Label7->setBuddy(ui->temp);
    showUnit(ui->Label5, ui->RH, ui->Label5->text());
    // "Heat Index:" captions both rows.
    readAsValue(ui->outf, ui->Label1, ui->optf);
    readAsValue(ui->outc, ui->Label1, ui->optc);
    makeCopyable(ui->outf, ui->Label8);
    makeCopyable(ui->outc, ui->Label9);
    offerChart({ui->outf, ui->outc});

    whenChosen(ui->FahrenheitOption, [this] { showFahrenheit(); });
    whenChosen(ui->CelsiusOption, [this] { showCelsius(); });
    connect(ui->Command7, &QPushButton::clicked, this, &HeatIndexPanel::calculate);
    connect(ui->Command8, &QPushButton::clicked, this, &HeatIndexPanel::reset);
    enterPresses(ui->Command7);
}

HeatIndexPanel::~HeatIndexPanel() = default;

Units HeatIndexPanel::units() const
{
    return ui->CelsiusOption->isChecked() ? Units::Metric : Units::Imperial;
}

void HeatIndexPanel::setRisk(QLabel* marker, const HeatRisk* risk)
{
    const QString advice = risk ? QString::fromUtf8(risk->advice) : QString();
    showText(marker, risk ? QString::fromUtf8(risk->marker) : QString());
    marker->setToolTip(advice);
    // The result reads the advice, which names the level, after its value:
    // a reader says a label's name on focus, not always its description.
    marker->setAccessibleName(advice);
}

void HeatIndexPanel::showFahrenheit()
{
    showValue(ui->outc, QString());
    showValue(ui->outf, QString());
    setRisk(ui->optc, nullptr);
    setRisk(ui->optf, nullptr);
    showUnit(ui->tempunit, ui->temp, unitText(Scale::Fahrenheit));
    setChartReading(std::nullopt);
}

void HeatIndexPanel::showCelsius()
{
    showValue(ui->outf, QString());
    showValue(ui->outc, QString());
    setRisk(ui->optf, nullptr);
    setRisk(ui->optc, nullptr);
    showUnit(ui->tempunit, ui->temp, unitText(Scale::Celsius));
    setChartReading(std::nullopt);
}

void HeatIndexPanel::reset()
{
    ui->RH->setText(QString());
    ui->temp->setText(QString());
    clearResults();
}

void HeatIndexPanel::clearResults()
{
    showValue(ui->outf, QString());
    showValue(ui->outc, QString());
    setRisk(ui->optf, nullptr);
    setRisk(ui->optc, nullptr);
    setChartReading(std::nullopt);
}

void HeatIndexPanel::calculate()
{
    // A refused calculation leaves no answer, and no risk mark, beside inputs
    // they do not belong to.
    clearResults();
    const auto humidity = reading(ui->RH, tr("relative humidity"));
    if (!humidity)
        return;
    const auto temperature = reading(ui->temp, tr("temperature"));
    if (!temperature)
        return;

    const bool celsius = ui->CelsiusOption->isChecked();
    const Units units = celsius ? Units::Metric : Units::Imperial;
    const HeatIndex hi =
        heatIndexF(celsius ? celsiusToFahrenheit(*temperature) : *temperature, *humidity);
    if (!hi) {
        const QString unit = unitText(celsius ? Scale::Celsius : Scale::Fahrenheit);
        const Limits t = airTemperatureLimits(units);
        switch (hi.why()) {
        case HeatIndexWhy::HumidityOutOfRange:
            refuse(ui->RH,
                   tr("The relative humidity must be from %1 to %2 %.")
                       .arg(bound(heatindex::kMinHumidity), bound(heatindex::kMaxHumidity)));
            break;
        case HeatIndexWhy::TemperatureOutOfRange:
            refuse(ui->temp, tr("The heat index is given only for temperatures from %1 to %2 %3.")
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
    setRisk(ui->optf, risk);
    setRisk(ui->optc, risk);
    showValue(ui->outf, platform().format(hi.value(), NumberPattern::OneDecimal), false);
    showValue(ui->outc,
              platform().format(fahrenheitToCelsius(hi.value()), NumberPattern::OneDecimal), false);
    // One announcement for both rows, so the second does not cut off the first;
    // the level's advice, which sighted users find in the mark's tooltip,
    // comes once at the end and names the level itself.
    QStringList said;
    for (const QLabel* row : {ui->outf, ui->outc})
        said << row->accessibleName() + QStringLiteral(": ") + row->text();
    if (risk)
        said << QString::fromUtf8(risk->advice);
    announce(ui->outf, said.join(QStringLiteral("; ")));
    setChartReading(ChartReading{ChartKind::HeatIndex, units, *temperature, *humidity});
}

} // namespace cirranox
