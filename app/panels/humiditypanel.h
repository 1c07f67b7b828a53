// SPDX-License-Identifier: MIT
#pragma once
// Relative humidity from temperature and dewpoint.

#include "panel.h"

#include <memory>

namespace Ui {
class HumidityPanel;
}

namespace cirranox {

class HumidityPanel : public Panel
{
    Q_OBJECT
public:
    explicit HumidityPanel(QWidget* parent = nullptr);
    ~HumidityPanel() override;

    // Both temperatures in °F.
    void showFahrenheit();
    // Both temperatures in °C.
    void showCelsius();
    // Shows the relative humidity for the typed temperature and dewpoint (the button is
    // named ResetRH).
    void calculate();
    // Empties the inputs and the result (the button is named Command_RH).
    void reset();

protected:
    void start() override { showFahrenheit(); }

private:
    std::unique_ptr<Ui::HumidityPanel> ui;
};

} // namespace cirranox
