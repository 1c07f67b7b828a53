// SPDX-License-Identifier: MIT
#include "moisturepanel.h"

#include "ui_moisturepanel.h"

#include "app/accessibility.h"
#include "app/colours.h"
#include "app/copyanswer.h"
#include "app/style.h"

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
    controls_ = {.dryBulbCaption = ui->Label32,
                 .dryBulb = ui->txtDry,
                 .dryBulbUnit = ui->dryunit,
                 .wetBulbCaption = ui->Label31,
                 .wetBulb = ui->txtWet,
                 .wetBulbUnit = ui->wetunit,
                 .pressureCaption = ui->Label23,
                 .pressure = ui->txtPressure,
                 .pressureUnit = ui->pressunit,
                 .humidityCaption = ui->Label30,
                 .relativeHumidity = ui->lblRel,
                 .dewpointCaption = ui->Label26,
                 .dewpoint = ui->lblDew1,
                 .fahrenheit = ui->optF2,
                 .celsius = ui->optC2,
                 .calculate = ui->Command6,
                 .reset = ui->Command1,
                 .blankMarkUpper = ui->Label25,
                 .blankMarkLower = ui->Label24};
    setFonts({controls_.dryBulbCaption, controls_.dryBulbUnit, controls_.wetBulbCaption,
              controls_.wetBulbUnit, controls_.pressureCaption, controls_.pressureUnit,
              controls_.humidityCaption, controls_.relativeHumidity, controls_.dewpointCaption,
              controls_.dewpoint},
             captionFont(9.75));
    setFonts({controls_.fahrenheit, controls_.celsius}, captionFont(9));
    // These start as one space, a text uic would drop.
    controls_.blankMarkUpper->setText(QStringLiteral(" "));
    controls_.blankMarkLower->setText(QStringLiteral(" "));
    keepColour({controls_.blankMarkUpper, controls_.blankMarkLower}, kMarkBlue);
    controls_.dryBulbCaption->setBuddy(controls_.dryBulb);
    controls_.wetBulbCaption->setBuddy(controls_.wetBulb);
    controls_.pressureCaption->setBuddy(controls_.pressure);
    readAsValue(controls_.relativeHumidity, controls_.humidityCaption);
    readAsValue(controls_.dewpoint, controls_.dewpointCaption);
    dewpointCaption_ = controls_.dewpointCaption->text();
    dewpointName_ = controls_.dewpoint->accessibleName();
    controls_.relativeHumidity->setToolTip(
        tr("Relative humidity over water, the WMO's rule; older °C tables, such "
           "as Weather Bureau Bulletin 1071, give it over ice."));
    makeCopyable(controls_.relativeHumidity);
    makeCopyable(controls_.dewpoint);

    whenChosen(controls_.fahrenheit, [this] { showFahrenheit(); });
    whenChosen(controls_.celsius, [this] { showCelsius(); });
    connect(controls_.calculate, &QPushButton::clicked, this, &MoisturePanel::calculate);
    connect(controls_.reset, &QPushButton::clicked, this, &MoisturePanel::reset);
    enterPresses(controls_.calculate);
}

MoisturePanel::~MoisturePanel() = default;

// The inputs stay, now read in the other units; the answers worked out from
// them in the old ones go, as on the Wind Chill and Heat Index tabs.
void MoisturePanel::showFahrenheit()
{
    showUnit(controls_.dryBulbUnit, controls_.dryBulb, unitText(Scale::Fahrenheit));
    showUnit(controls_.wetBulbUnit, controls_.wetBulb, unitText(Scale::Fahrenheit));
    showUnit(controls_.pressureUnit, controls_.pressure, kInHg);
    clearResults();
}

void MoisturePanel::showCelsius()
{
    showUnit(controls_.dryBulbUnit, controls_.dryBulb, unitText(Scale::Celsius));
    showUnit(controls_.wetBulbUnit, controls_.wetBulb, unitText(Scale::Celsius));
    showUnit(controls_.pressureUnit, controls_.pressure, kMillibars);
    clearResults();
}

void MoisturePanel::reset()
{
    clearResults();
    controls_.dryBulb->setText(QString());
    controls_.wetBulb->setText(QString());
    controls_.pressure->setText(QString());
}

void MoisturePanel::showPointKind(bool frostPoint)
{
    // Below freezing the tables print the frost point: the caption, and what a
    // screen reader says with the value, name the one shown.
    showText(controls_.dewpointCaption, frostPoint ? tr("Frost Point:") : dewpointCaption_);
    controls_.dewpoint->setAccessibleName(frostPoint ? tr("Frost point temperature")
                                                     : dewpointName_);
    controls_.dewpoint->setToolTip(
        frostPoint ? tr("Where this air's vapour would saturate over ice, as the tables print it.")
                   : QString());
}

void MoisturePanel::clearResults()
{
    showValue(controls_.relativeHumidity, QString());
    showValue(controls_.dewpoint, QString());
    showPointKind(false);
}

void MoisturePanel::calculate()
{
    // A refused calculation leaves no answer beside inputs it does not belong to.
    clearResults();
    const auto dry = reading(controls_.dryBulb, tr("dry-bulb temperature"));
    if (!dry)
        return;
    const auto wet = reading(controls_.wetBulb, tr("wet-bulb temperature"));
    if (!wet)
        return;
    const auto pressure = reading(controls_.pressure, tr("station pressure"));
    if (!pressure)
        return;

    const bool metric = controls_.celsius->isChecked();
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
        QLineEdit* box = controls_.wetBulb;
        switch (moisture.why()) {
        case PsychrometerWhy::DryBulbOutOfRange:
            text = tr("The dry-bulb temperature must be from %1 to %2 %3.").arg(low, high, unit);
            box = controls_.dryBulb;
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
            box = controls_.pressure;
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
    showValue(controls_.relativeHumidity,
              platform().format(moisture->relativeHumidity, NumberPattern::Whole) +
                  QStringLiteral(" %"),
              false);
    showValue(controls_.dewpoint,
              platform().format(point, NumberPattern::OneDecimal) + u' ' +
                  unitText(metric ? Scale::Celsius : Scale::Fahrenheit),
              false);
    // One announcement for both, so the second does not cut off the first.
    announce(controls_.relativeHumidity, spokenName(controls_.relativeHumidity) +
                                             QStringLiteral("; ") + spokenName(controls_.dewpoint));
}

} // namespace cirranox
