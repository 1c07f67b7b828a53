// SPDX-License-Identifier: MIT
#include "moisturepanel.h"

#include "ui_moisturepanel.h"

#include "app/accessibility/announcement.h"
#include "app/accessibility/events.h"
#include "app/accessibility/labelaccessible.h"
#include "app/colours.h"
#include "app/copyanswer.h"
#include "app/fonts.h"

#include "calculators/pressure.h"
#include "calculators/psychrometer.h"
#include "platform/platform.h"

namespace cirranox {

namespace {
const QString kInHg = QStringLiteral("In. Hg");
const QString kMillibars = QStringLiteral("millibars");
} // namespace

MoisturePanel::MoisturePanel(QWidget* parent) : Panel(parent), ui(new Ui::MoisturePanel)
{
    ui->setupUi(this);
    setFonts({ui->Label32, ui->dryunit, ui->Label31, ui->wetunit, ui->Label23, ui->pressunit,
              ui->Label30, ui->lblRel, ui->Label26, ui->lblDew1},
             captionFont(9.75));
    setFonts({ui->optF2, ui->optC2}, captionFont(9));
    // These start as one space, a text uic would drop.
    ui->Label25->setText(QStringLiteral(" "));
    ui->Label24->setText(QStringLiteral(" "));
    keepColour({ui->Label25, ui->Label24}, kMarkBlue);
    ui->Label32->setBuddy(ui->txtDry);
    ui->Label31->setBuddy(ui->txtWet);
    ui->Label23->setBuddy(ui->txtPressure);
    readAsValue(ui->lblRel, ui->Label30);
    readAsValue(ui->lblDew1, ui->Label26);
    dewpointCaption_ = ui->Label26->text();
    dewpointName_ = ui->lblDew1->accessibleName();
    ui->lblRel->setToolTip(tr("Relative humidity over water, the WMO's rule; older °C tables, such "
                              "as Weather Bureau Bulletin 1071, give it over ice."));
    makeCopyable(ui->lblRel);
    makeCopyable(ui->lblDew1);

    whenChosen(ui->optF2, [this] { showFahrenheit(); });
    whenChosen(ui->optC2, [this] { showCelsius(); });
    connect(ui->Command6, &QPushButton::clicked, this, &MoisturePanel::calculate);
    connect(ui->Command1, &QPushButton::clicked, this, &MoisturePanel::reset);
    enterPresses(ui->Command6);
}

MoisturePanel::~MoisturePanel() = default;

// The inputs stay, now read in the other units; the answers worked out from
// them in the old ones go, as on the Wind Chill and Heat Index tabs.
void MoisturePanel::showFahrenheit()
{
    showUnit(ui->dryunit, ui->txtDry, unitText(Scale::Fahrenheit));
    showUnit(ui->wetunit, ui->txtWet, unitText(Scale::Fahrenheit));
    showUnit(ui->pressunit, ui->txtPressure, kInHg);
    clearResults();
}

void MoisturePanel::showCelsius()
{
    showUnit(ui->dryunit, ui->txtDry, unitText(Scale::Celsius));
    showUnit(ui->wetunit, ui->txtWet, unitText(Scale::Celsius));
    showUnit(ui->pressunit, ui->txtPressure, kMillibars);
    clearResults();
}

void MoisturePanel::reset()
{
    clearResults();
    ui->txtDry->setText(QString());
    ui->txtWet->setText(QString());
    ui->txtPressure->setText(QString());
}

void MoisturePanel::showPointKind(bool frostPoint)
{
    // Below freezing the tables print the frost point: the caption, and what a
    // screen reader says with the value, name the one shown.
    showText(ui->Label26, frostPoint ? tr("Frost Point:") : dewpointCaption_);
    ui->lblDew1->setAccessibleName(frostPoint ? tr("Frost point temperature") : dewpointName_);
    ui->lblDew1->setToolTip(
        frostPoint ? tr("Where this air's vapour would saturate over ice, as the tables print it.")
                   : QString());
}

void MoisturePanel::clearResults()
{
    showValue(ui->lblRel, QString());
    showValue(ui->lblDew1, QString());
    showPointKind(false);
}

void MoisturePanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    clearResults();
    const auto dry = reading(ui->txtDry, tr("dry-bulb temperature"));
    if (!dry)
        return;
    const auto wet = reading(ui->txtWet, tr("wet-bulb temperature"));
    if (!wet)
        return;
    const auto pressure = reading(ui->txtPressure, tr("station pressure"));
    if (!pressure)
        return;

    const bool metric = ui->optC2->isChecked();
    auto toC = [metric](double t) { return metric ? t : fahrenheitToCelsius(t); };
    const auto moisture =
        psychrometerMoisture(toC(*dry), toC(*wet), metric ? *pressure : inHgToHpa(*pressure));
    if (!moisture) {
        const Units units = metric ? Units::Metric : Units::Imperial;
        const QString unit = unitText(metric ? Scale::Celsius : Scale::Fahrenheit);
        const Limits t = airTemperatureLimits(units);
        const Limits pressureEnds = psychrometer::pressureLimits(units);
        const QString low = bound(t.min), high = bound(t.max);
        QString text;
        QLineEdit* box = ui->txtWet;
        switch (moisture.why()) {
        case PsychrometerWhy::DryBulbOutOfRange:
            text = tr("The dry-bulb temperature must be from %1 to %2 %3.").arg(low, high, unit);
            box = ui->txtDry;
            break;
        case PsychrometerWhy::WetBulbOutOfRange:
            text = tr("The wet-bulb temperature must be from %1 to %2 %3.").arg(low, high, unit);
            break;
        case PsychrometerWhy::WetBulbAboveDryBulb:
            text = tr("The wet-bulb temperature cannot be above the dry-bulb temperature.");
            break;
        case PsychrometerWhy::PressureOutOfRange:
            text = tr("The station pressure must be from %1 to %2 %3.")
                       .arg(bound(pressureEnds.min), bound(pressureEnds.max),
                            metric ? kMillibars : kInHg);
            box = ui->txtPressure;
            break;
        case PsychrometerWhy::TooDry:
            text = tr("These readings are drier than the psychrometer formula can resolve; "
                      "check the wet-bulb temperature.");
            break;
        }
        // Unless another reading is named, the wet bulb is the one to check.
        refuse(box, text);
        return;
    }
    const double pointC = moisture->tablePointC();
    const double point = metric ? pointC : celsiusToFahrenheit(pointC);
    showPointKind(moisture->frostPointC.has_value());
    showValue(ui->lblRel,
              platform().format(moisture->relativeHumidity, NumberPattern::Whole) +
                  QStringLiteral(" %"),
              false);
    showValue(ui->lblDew1,
              platform().format(point, NumberPattern::OneDecimal) + u' ' +
                  unitText(metric ? Scale::Celsius : Scale::Fahrenheit),
              false);
    // One announcement for both, so the second does not cut off the first.
    announce(ui->lblRel, spokenName(ui->lblRel) + QStringLiteral("; ") + spokenName(ui->lblDew1));
}

} // namespace cirranox
