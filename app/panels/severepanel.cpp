// SPDX-License-Identifier: MIT
#include "severepanel.h"

#include "ui_severepanel.h"

#include "app/style.h"

#include "calculators/severeindices.h"
#include "platform/platform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace cirranox {

SeverePanel::SeverePanel(QWidget* parent) : Panel(parent), ui(new Ui::SeverePanel)
{
    ui->setupUi(this);
    controls_ = {.picture = ui->Image5,
                 .instruction = ui->Label29,
                 .totalTotals = ui->TT,
                 .kIndex = ui->KI,
                 .liftedIndex = ui->LI,
                 .sweat = ui->Sweat,
                 .cape = ui->Cape,
                 .valueCaption = ui->Label34,
                 .value = ui->severein,
                 .calculate = ui->Cmd_Severe};
    controls_.picture->setPixmap(picture(QStringLiteral(":/images/lightning.png")));
    setFonts({controls_.instruction, controls_.totalTotals, controls_.kIndex, controls_.liftedIndex,
              controls_.sweat, controls_.cape},
             captionFont(8.25));
    setFonts({controls_.valueCaption}, captionFont(9.75));
    controls_.valueCaption->setBuddy(controls_.value);
    connect(controls_.calculate, &QPushButton::clicked, this, &SeverePanel::interpret);
    connect(controls_.value, &QLineEdit::returnPressed, this, &SeverePanel::interpret);
}

SeverePanel::~SeverePanel() = default;

void SeverePanel::interpret()
{
    const std::pair<QRadioButton*, SevereIndex> choices[] = {
        {controls_.totalTotals, SevereIndex::TotalTotals},
        {controls_.kIndex, SevereIndex::KIndex},
        {controls_.liftedIndex, SevereIndex::LiftedIndex},
        {controls_.sweat, SevereIndex::Sweat},
        {controls_.cape, SevereIndex::Cape},
    };
    std::optional<SevereIndex> index;
    for (const auto& [button, choice] : choices)
        if (button->isChecked())
            index = choice;
    if (!index) {
        platform().showMessage(this, tr("Choose an index first: Total Totals, K Index, "
                                        "Lifted Index, Sweat or Cape."));
        return;
    }
    const QString text = controls_.value->text().trimmed();
    if (text.isEmpty()) {
        refuse(controls_.value, tr("Type a value of the index in the Value box."));
        return;
    }
    const NumberReading reading = platform().readNumber(text);
    const std::optional<double> value = reading.value;
    if (reading.problem == NumberReading::Problem::NotANumber) {
        refuse(controls_.value, tr("The value must be a number, such as %1 or %2.")
                                    .arg(platform().format(52, NumberPattern::Whole),
                                         platform().format(-4.5, NumberPattern::OneDecimal)));
        return;
    }
    if (!value) {
        refuse(controls_.value, numberProblemMessage(reading, tr("value"), platform().locale()));
        return;
    }
    // The answer is read on the value as it shows it.
    const double shown = severeShownValue(*value);
    const std::optional<SevereBand> band = interpretSevere(*index, shown);
    if (!band) {
        refuse(controls_.value, severeOutOfDomainMessage(*index, platform().locale()));
        return;
    }
    // An answer, not a refusal: the focus stays where it was.
    platform().showMessage(this, severeAnswer(*band, shown, platform().locale()));
}

} // namespace cirranox
