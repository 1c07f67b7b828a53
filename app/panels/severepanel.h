// SPDX-License-Identifier: MIT
#pragma once
// Interpretation of severe-weather stability indices.

#include "panel.h"

#include <memory>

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
};

} // namespace cirranox
