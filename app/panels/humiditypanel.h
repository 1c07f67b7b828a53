// SPDX-License-Identifier: MIT
#pragma once
// Relative humidity from temperature and dewpoint.

#include "panel.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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
    // Shows the relative humidity for the typed temperature and dewpoint.
    void calculate();
    // Empties the inputs and the result.
    void reset();

protected:
    void start() override { showFahrenheit(); }

private:
    std::unique_ptr<Ui::HumidityPanel> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* temperatureCaption = nullptr; // Label20
        QLineEdit* temperature = nullptr;     // txtRHTemp
        QLabel* temperatureUnit = nullptr;    // lbltemp
        QLabel* dewpointCaption = nullptr;    // Label21
        QLineEdit* dewpoint = nullptr;        // txtRHDew
        QLabel* dewpointUnit = nullptr;       // lbldew
        QLabel* resultCaption = nullptr;      // Label22
        QLabel* relativeHumidity = nullptr;   // lblRH
        QRadioButton* fahrenheit = nullptr;   // optF1
        QRadioButton* celsius = nullptr;      // optC1
        QPushButton* calculate = nullptr;     // ResetRH: captioned "Calculate"
        QPushButton* reset = nullptr;         // Command_RH: captioned "Reset"
    } controls_;
};

} // namespace cirranox
