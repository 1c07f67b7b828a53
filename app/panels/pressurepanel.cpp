// SPDX-License-Identifier: MIT
#include "pressurepanel.h"

#include "ui_pressurepanel.h"

#include "app/artwork.h"
#include "app/fonts.h"

#include <QRadioButton>

namespace cirranox {

PressurePanel::PressurePanel(QWidget* parent) : Panel(parent), ui(new Ui::PressurePanel)
{
    ui->setupUi(this);
    ui->Image3->setPixmap(picture(QStringLiteral(":/images/fireworks.png")));
    ui->Label16->setFont(captionFont(8.25));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(8.25));
}

PressurePanel::~PressurePanel() = default;

} // namespace cirranox
