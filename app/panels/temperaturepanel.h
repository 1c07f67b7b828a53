// SPDX-License-Identifier: MIT
#pragma once
// Temperature conversions.

#include "panel.h"

#include <memory>

namespace Ui {
class TemperaturePanel;
}

namespace cirranox {

class TemperaturePanel : public Panel
{
    Q_OBJECT
public:
    explicit TemperaturePanel(QWidget* parent = nullptr);
    ~TemperaturePanel() override;

private:
    std::unique_ptr<Ui::TemperaturePanel> ui;
};

} // namespace cirranox
