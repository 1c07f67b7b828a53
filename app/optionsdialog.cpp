// SPDX-License-Identifier: MIT
#include "optionsdialog.h"

#include "ui_optionsdialog.h"

#include "platform/platform.h"

#include <QDialogButtonBox>

namespace cirranox {

OptionsDialog::OptionsDialog(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform), ui(new Ui::OptionsDialog)
{
    ui->setupUi(this);
    // Shown as it is stored, and kept so, where the desktop cannot honour it.
    const Platform::Support onTop = platform_.keepOnTopSupport();
    ui->chkOnTop->setEnabled(onTop.available);
    ui->lblOnTopUnavailable->setText(onTop.reason);
    ui->lblOnTopUnavailable->setVisible(!onTop.available);
    setFixedSize(sizeHint().expandedTo(size()));
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    ui->chkOnTop->setChecked(settings::loadKeepOnTop(platform_));
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::accept()
{
    if (!settings::saveKeepOnTop(platform_, ui->chkOnTop->isChecked())) {
        platform_.showMessage(this, tr("Cirranox could not save the option, so it stays as "
                                       "it was."));
        reject();
        return;
    }
    QDialog::accept();
}

} // namespace cirranox

namespace cirranox {

bool OptionsDialog::keepsOnTop() const
{
    return ui->chkOnTop->isChecked();
}

} // namespace cirranox
