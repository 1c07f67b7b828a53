// SPDX-License-Identifier: MIT
#pragma once
// Precipitation depth conversions.

#include "panel.h"

#include <memory>

namespace Ui {
class PrecipitationPanel;
}

namespace cirranox {

class PrecipitationPanel : public Panel
{
    Q_OBJECT
public:
    explicit PrecipitationPanel(QWidget* parent = nullptr);
    ~PrecipitationPanel() override;

private:
    std::unique_ptr<Ui::PrecipitationPanel> ui;
};

} // namespace cirranox
