// SPDX-License-Identifier: MIT
#pragma once
// Wind chill from wind speed and air temperature.

#include "panel.h"

#include <memory>

namespace Ui {
class WindChillPanel;
}

namespace cirranox {

class WindChillPanel : public Panel
{
    Q_OBJECT
public:
    explicit WindChillPanel(QWidget* parent = nullptr);
    ~WindChillPanel() override;

    // °F with mph.
    void showFahrenheit();
    // °C with km/h.
    void showCelsius();
    // Shows the wind chill for the typed wind speed and temperature.
    void calculate();
    // Empties the inputs and the result.
    void reset();
    // The unit choice: °F with mph, or °C with km/h.
    Units units() const;

protected:
    void start() override { showFahrenheit(); }

private:
    std::unique_ptr<Ui::WindChillPanel> ui;
};

} // namespace cirranox
