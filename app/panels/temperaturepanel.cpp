// SPDX-License-Identifier: MIT
#include "temperaturepanel.h"

#include "ui_temperaturepanel.h"

#include "app/artwork.h"
#include "app/fonts.h"

#include <QRadioButton>

namespace cirranox {

TemperaturePanel::TemperaturePanel(QWidget* parent) : Panel(parent), ui(new Ui::TemperaturePanel)
{
    ui->setupUi(this);
    ui->Image4->setPixmap(picture(QStringLiteral(":/images/sun.png")));
    ui->Label17->setFont(captionFont(8.25));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(8.25));
}

TemperaturePanel::~TemperaturePanel() = default;

} // namespace cirranox
