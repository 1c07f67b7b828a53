// SPDX-License-Identifier: MIT
#include "severepanel.h"

#include "ui_severepanel.h"

#include "app/artwork.h"
#include "app/fonts.h"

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
    ui->Image5->setPixmap(picture(QStringLiteral(":/images/lightning.png")));
    setFonts({ui->Label29, ui->TT, ui->KI, ui->LI, ui->Sweat, ui->Cape}, captionFont(8.25));
    setFonts({ui->Label34}, captionFont(9.75));
    ui->Label34->setBuddy(ui->severein);
    connect(ui->Cmd_Severe, &QPushButton::clicked, this, &SeverePanel::interpret);
    connect(ui->severein, &QLineEdit::returnPressed, this, &SeverePanel::interpret);
}

SeverePanel::~SeverePanel() = default;

void SeverePanel::interpret()
{
    const std::pair<QRadioButton*, SevereIndex> choices[] = {
        {ui->TT, SevereIndex::TotalTotals}, {ui->KI, SevereIndex::KIndex},
        {ui->LI, SevereIndex::LiftedIndex}, {ui->Sweat, SevereIndex::Sweat},
        {ui->Cape, SevereIndex::Cape},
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
    const QString text = ui->severein->text().trimmed();
    if (text.isEmpty()) {
        refuse(ui->severein, tr("Type a value of the index in the Value box."));
        return;
    }
    const NumberReading reading = platform().readNumber(text);
    const std::optional<double> value = reading.value;
    if (reading.problem == NumberReading::Problem::NotANumber) {
        refuse(ui->severein, tr("The value must be a number, such as %1 or %2.")
                                 .arg(platform().format(52, NumberPattern::Whole),
                                      platform().format(-4.5, NumberPattern::OneDecimal)));
        return;
    }
    if (!value) {
        refuse(ui->severein, numberProblemMessage(reading, tr("value"), platform().locale()));
        return;
    }
    // The answer is read on the value as it shows it.
    const double shown = severeShownValue(*value);
    const std::optional<SevereBand> band = interpretSevere(*index, shown);
    if (!band) {
        refuse(ui->severein, severeOutOfDomainMessage(*index, platform().locale()));
        return;
    }
    // An answer, not a refusal: the focus stays where it was.
    platform().showMessage(this, severeAnswer(*band, shown, platform().locale()));
}

} // namespace cirranox
