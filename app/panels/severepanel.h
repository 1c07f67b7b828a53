// SPDX-License-Identifier: MIT
#pragma once
// Interpretation of severe-weather stability indices.

#include "panel.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class SeverePanel;
}

namespace cirranox {

class SeverePanel : public Panel
{
    Q_OBJECT
public:
    explicit SeverePanel(QWidget* parent = nullptr);
    ~SeverePanel() override;

    // Tells the user, in the program's message box, what the typed value of
    // the chosen index means.
    void interpret();

private:
    std::unique_ptr<Ui::SeverePanel> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* picture = nullptr;           // Image5
        QLabel* instruction = nullptr;       // Label29
        QRadioButton* totalTotals = nullptr; // TT
        QRadioButton* kIndex = nullptr;      // KI
        QRadioButton* liftedIndex = nullptr; // LI
        QRadioButton* sweat = nullptr;       // Sweat
        QRadioButton* cape = nullptr;        // Cape
        QLabel* valueCaption = nullptr;      // Label34
        QLineEdit* value = nullptr;          // severein
        QPushButton* calculate = nullptr;    // Cmd_Severe
    } controls_;
};

} // namespace cirranox
