// SPDX-License-Identifier: MIT
#pragma once
// Wind chill from wind speed and air temperature.

#include "panel.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* windSpeedCaption = nullptr;   // Label2
        QLineEdit* windSpeed = nullptr;       // windspeed
        QLabel* windSpeedUnit = nullptr;      // windunit
        QLabel* temperatureCaption = nullptr; // Label12
        QLineEdit* temperature = nullptr;     // temperature
        QLabel* temperatureUnit = nullptr;    // tunit
        QLabel* resultCaption = nullptr;      // Label13
        QLabel* windChill = nullptr;          // windchill
        QRadioButton* fahrenheit = nullptr;   // FOption: °F with miles per hour
        QRadioButton* celsius = nullptr;      // COption: °C with km/h
        QPushButton* calculate = nullptr;     // Command4
        QPushButton* reset = nullptr;         // Command5
    } controls_;
};

} // namespace cirranox
