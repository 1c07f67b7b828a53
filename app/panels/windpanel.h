// SPDX-License-Identifier: MIT
#pragma once
// Wind speed and direction conversions.

#include "panel.h"

#include <memory>

namespace Ui {
class WindPanel;
}

namespace cirranox {

class WindPanel : public Panel
{
    Q_OBJECT
public:
    explicit WindPanel(QWidget* parent = nullptr);
    ~WindPanel() override;

private:
    std::unique_ptr<Ui::WindPanel> ui;
};

} // namespace cirranox
