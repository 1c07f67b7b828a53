// SPDX-License-Identifier: MIT
#pragma once
// Heat index from relative humidity and air temperature.

#include "panel.h"

#include <memory>

class QLabel;

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class HeatIndexPanel;
}

namespace cirranox {

struct HeatRisk;

class HeatIndexPanel : public Panel
{
    Q_OBJECT
public:
    explicit HeatIndexPanel(QWidget* parent = nullptr);
    ~HeatIndexPanel() override;

    // Relabel the temperature's unit; what is typed stays as it is.
    void showFahrenheit();
    void showCelsius();
    // Shows the heat index and its risk for the typed humidity and temperature.
    void calculate();
    // Empties the inputs and the results.
    void reset();
    // The unit choice of the temperature typed.
    Units units() const;

protected:
    void start() override { showFahrenheit(); }

private:
    // Empties both results and their risk marks.
    void clearResults();
    // Writes a risk mark, its tooltip and the advice a screen reader reads
    // with the result beside it; or empties them.
    static void setRisk(QLabel* marker, const HeatRisk* risk);

    std::unique_ptr<Ui::HeatIndexPanel> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* humidityCaption = nullptr;    // Label6
        QLineEdit* humidity = nullptr;        // RH
        QLabel* humidityUnit = nullptr;       // Label5: "%"
        QLabel* temperatureCaption = nullptr; // Label7
        QLineEdit* temperature = nullptr;     // temp
        QLabel* temperatureUnit = nullptr;    // tempunit
        QLabel* resultCaption = nullptr;      // Label1
        QLabel* riskMarkF = nullptr;          // optf: a label, the °F row's risk mark
        QLabel* heatIndexF = nullptr;         // outf
        QLabel* unitF = nullptr;              // Label8
        QLabel* riskMarkC = nullptr;          // optc: a label, the °C row's risk mark
        QLabel* heatIndexC = nullptr;         // outc
        QLabel* unitC = nullptr;              // Label9
        QRadioButton* fahrenheit = nullptr;   // FahrenheitOption
        QRadioButton* celsius = nullptr;      // CelsiusOption
        QPushButton* calculate = nullptr;     // Command7
        QPushButton* reset = nullptr;         // Command8
    } controls_;
};

} // namespace cirranox
