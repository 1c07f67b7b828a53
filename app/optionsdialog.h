// SPDX-License-Identifier: MIT
#pragma once
// File > Options: the one switch the program keeps, whether the main window
// stays above other windows. The main window reads it when it loads and
// applies it again each time the dialog is accepted.

#include <QDialog>

#include <memory>

namespace Ui {
class OptionsDialog;
}

namespace cirranox {

class Platform;

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(Platform& platform, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // OK: stores the choice; a store that refuses it is reported in one sentence.
    void accept() override;
    // The choice as the dialog shows it.
    bool keepsOnTop() const;

private:
    Platform& platform_;
    std::unique_ptr<Ui::OptionsDialog> ui;
};

} // namespace cirranox
