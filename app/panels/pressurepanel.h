// SPDX-License-Identifier: MIT
#pragma once
// Atmospheric pressure conversions.

#include "panel.h"

#include <memory>

namespace Ui {
class PressurePanel;
}

namespace cirranox {

class PressurePanel : public Panel
{
    Q_OBJECT
public:
    explicit PressurePanel(QWidget* parent = nullptr);
    ~PressurePanel() override;

private:
    std::unique_ptr<Ui::PressurePanel> ui;
};

} // namespace cirranox
