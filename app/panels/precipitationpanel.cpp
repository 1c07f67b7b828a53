// SPDX-License-Identifier: MIT
#include "precipitationpanel.h"

#include "ui_precipitationpanel.h"

#include "app/artwork.h"
#include "app/fonts.h"

#include <QRadioButton>

namespace cirranox {

PrecipitationPanel::PrecipitationPanel(QWidget* parent)
    : Panel(parent), ui(new Ui::PrecipitationPanel)
{
    ui->setupUi(this);
    ui->Image2->setPixmap(picture(QStringLiteral(":/images/rain.png")));
    ui->Label15->setFont(captionFont(8.25));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(8.25));
}

PrecipitationPanel::~PrecipitationPanel() = default;

} // namespace cirranox
