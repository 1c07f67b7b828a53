// SPDX-License-Identifier: MIT
#include "conversionpanel.h"

#include "ui_conversionpanel.h"

#include "app/style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

namespace cirranox {

namespace {

using C = Conversion;

// Leaves the literal as it is; the translation happens in setUp() through tr(). That looks texts
// up under the class name, so the context spelled here has to stay the same as the class's.
#define CAPTION(text) QT_TRANSLATE_NOOP("cirranox::ConversionPanel", text)

// Places are x, y, width, height. Rows are 16 pixels apart and 16 high, so they touch without
// overlapping; the left column ends at 4 + 141 = 145, just short of the right one at 148. Tab goes
// down the left column first.
constexpr ConversionOptionLayout kTemperatureOptions[] = {
    {C::FahrenheitToCelsius, "fc", CAPTION("Fahrenheit -> Celsius"), {4, 64, 141, 16}},
    {C::CelsiusToFahrenheit, "cf", CAPTION("Celsius -> Fahrenheit"), {4, 80, 137, 16}},
    {C::FahrenheitToKelvin, "fk", CAPTION("Fahrenheit -> Kelvin"), {4, 96, 129, 16}},
    {C::CelsiusToKelvin, "ck", CAPTION("Celsius -> Kelvin"), {4, 112, 133, 16}},
    {C::KelvinToFahrenheit, "kf", CAPTION("Kelvin -> Fahrenheit"), {148, 64, 141, 16}},
    {C::KelvinToCelsius, "kc", CAPTION("Kelvin -> Celsius"), {148, 80, 141, 16}},
};

// The object names mmPa and Pamm belong to millibar options: the kind, not the name, says which
// conversion a button stands for.
constexpr ConversionOptionLayout kPressureOptions[] = {
    {C::MbToInHg, "mbin", CAPTION("millibars -> Inches of Hg"), {4, 64, 161, 16}},
    {C::InHgToMb, "inmb", CAPTION("Inches of Hg -> millibars"), {4, 80, 181, 16}},
    {C::MbToPa, "mmPa", CAPTION("millibars -> pascals"), {4, 96, 161, 16}},
    {C::PaToMb, "Pamm", CAPTION("pascals -> millibars"), {4, 112, 161, 16}},
};

constexpr ConversionOptionLayout kPrecipitationOptions[] = {
    {C::InchesToCm, "incm", CAPTION("inches -> centimeters"), {4, 64, 145, 16}},
    {C::CmToInches, "cmin", CAPTION("centimeters -> inches"), {4, 80, 145, 16}},
    {C::InchesToMm, "inmm", CAPTION("inches -> millimeters"), {4, 96, 141, 16}},
    {C::MmToInches, "mmin", CAPTION("millimeters -> inches"), {4, 112, 141, 17}},
};

// The rows start one step higher here: the instruction is one line shorter.
constexpr ConversionOptionLayout kWindOptions[] = {
    {C::MphToKnots, "mphkts", CAPTION("MPH -> Knots"), {4, 48, 105, 16}},
    {C::KnotsToMph, "ktsmph", CAPTION("Knots -> MPH"), {4, 64, 105, 16}},
    {C::MphToKmh, "mphkmh", CAPTION("MPH -> km/h"), {4, 80, 105, 16}},
    {C::KmhToMph, "kmhmph", CAPTION("km/h -> MPH"), {4, 96, 101, 16}},
    {C::DegreesToDirection, "direc", CAPTION("Degree -> Direction"), {108, 48, 129, 16}},
    {C::MphToMs, "mphms", CAPTION("MPH -> Meters/Second"), {108, 64, 145, 16}},
    {C::KnotsToMs, "ktsms", CAPTION("Knots -> Meters/Second"), {108, 80, 161, 16}},
    {C::MsToMph, "msmph", CAPTION("Meters/Second -> MPH"), {108, 96, 161, 16}},
};

// Indexed by ConversionTab, so the rows must keep the enum's order: Wind is 3 and takes the last
// row. Raising the count without adding a row would still compile and leave null names and texts.
// The option spans point into the arrays above, which live as long as the program.
const ConversionPanelLayout kPanels[kConversionTabCount] = {
    {"Image4",
     ":/images/sun.png",
     "Label17",
     CAPTION("Select a Temperature Conversion and enter a value below, then hit Convert."),
     {253, 41},
     kTemperatureOptions},
    {"Image3",
     ":/images/fireworks.png",
     "Label16",
     CAPTION("Select an Atmospheric Pressure conversion and enter a value below, then hit "
             "Convert."),
     {253, 41},
     kPressureOptions},
    {"Image2",
     ":/images/rain.png",
     "Label15",
     CAPTION("Select a precipitation conversion from the available items and enter a value "
             "below, then hit Convert."),
     {253, 41},
     kPrecipitationOptions},
    {"Image1",
     ":/images/cloud.png",
     "Label14",
     CAPTION("Select a wind conversion below and enter a value below, then hit Convert."),
     {249, 29},
     kWindOptions},
};

#undef CAPTION

// 6 + 4 + 4 + 8 options. Only the total is checked: a kind listed twice in place of another would
// pass.
static_assert(std::size(kTemperatureOptions) + std::size(kPressureOptions) +
                      std::size(kPrecipitationOptions) + std::size(kWindOptions) ==
                  kConversionKindCount,
              "one option for every kind");

} // namespace

// The reference stays valid for the whole run. The index is not checked, so the tab must be one of
// the four enumerators.
const ConversionPanelLayout& conversionPanelLayout(ConversionTab tab)
{
    return kPanels[int(tab)];
}

// The panel has no options until setUp() runs; options() is empty before that.
ConversionPanel::ConversionPanel(QWidget* parent) : Panel(parent), ui(new Ui::ConversionPanel)
{
    ui->setupUi(this);
}

ConversionPanel::~ConversionPanel() = default;

// A second call would add another set of buttons on top of the first, as nothing removes the old
// ones. Buttons made after the panel is on screen would also stay hidden until shown.
void ConversionPanel::setUp(ConversionTab tab)
{
    const ConversionPanelLayout& layout = conversionPanelLayout(tab);
    // From here on the form's own name no longer finds this label, only the tab's name or the ui
    // pointer does.
    ui->picture->setObjectName(QString::fromLatin1(layout.pictureName));
    ui->picture->setPixmap(picture(QString::fromLatin1(layout.pictureFile)));
    ui->instruction->setObjectName(QString::fromLatin1(layout.instructionName));
    ui->instruction->resize(layout.instructionSize);
    ui->instruction->setText(tr(layout.instruction));
    ui->instruction->setFont(captionFont(8.25));
    // Made in the table's order, which is the Tab order.
    for (const ConversionOptionLayout& entry : layout.options) {
        // The panel is the parent and deletes the button; options_ only points to it. Sharing one
        // parent also makes the radio buttons exclude each other.
        auto* button = new QRadioButton(tr(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(entry.place);
        button->setFont(captionFont(8.25));
        options_.append({button, entry.kind});
    }
}

} // namespace cirranox
