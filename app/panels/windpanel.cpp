// SPDX-License-Identifier: MIT
#include "windpanel.h"

#include "ui_windpanel.h"

#include "app/artwork.h"
#include "app/fonts.h"

#include <QRadioButton>

namespace cirranox {

WindPanel::WindPanel(QWidget* parent) : Panel(parent), ui(new Ui::WindPanel)
{
    ui->setupUi(this);
    ui->Image1->setPixmap(picture(QStringLiteral(":/images/cloud.png")));
    ui->Label14->setFont(captionFont(8.25));
    for (QRadioButton* option : findChildren<QRadioButton*>())
        option->setFont(captionFont(8.25));
}

WindPanel::~WindPanel() = default;

} // namespace cirranox
