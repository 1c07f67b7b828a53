#include "severepanel.h"

#include "ui_severepanel.h"

#include "platform.h"
#include "severeindices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace cirranox {

SeverePanel::SeverePanel(QWidget* parent) : Panel(parent), ui(new Ui::SeverePanel)
{
    ui->setupUi(this);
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
        platform().showMessage(this, tr("Type a value of the index in the Value box."));
        return;
    }
    const std::optional<double> value = platform().toNumber(text);
    if (!value) {
        platform().showMessage(this, tr("The value must be a number, such as 52 or -4.5."));
        return;
    }
    const std::optional<SevereBand> band = interpretSevere(*index, *value);
    if (!band) {
        platform().showMessage(this, severeOutOfDomainMessage(*index));
        return;
    }
    // The value as the user's locale writes it, without digit grouping (+ 0.0 turns -0 into 0).
    QLocale locale = platform().locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    platform().showMessage(this, severeSentence(*band, locale.toString(*value + 0.0, 'g', 12)));
}

} // namespace cirranox
