// SPDX-License-Identifier: MIT
#pragma once
// Relative humidity and dewpoint from a psychrometer.

#include "panel.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class MoisturePanel;
}

namespace cirranox {

class MoisturePanel : public Panel
{
    Q_OBJECT
public:
    explicit MoisturePanel(QWidget* parent = nullptr);
    ~MoisturePanel() override;

    // °F with inches of mercury.
    void showFahrenheit();
    // °C with millibars.
    void showCelsius();
    // Shows the relative humidity and dewpoint for the typed readings.
    void calculate();
    // Empties the inputs and the results.
    void reset();

protected:
    void start() override { showFahrenheit(); }

private:
    // Empties both results; the dewpoint row is a dewpoint row again.
    void clearResults();
    // Names the second result a frost point or a dewpoint.
    void showPointKind(bool frostPoint);

    std::unique_ptr<Ui::MoisturePanel> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* dryBulbCaption = nullptr;   // Label32
        QLineEdit* dryBulb = nullptr;       // txtDry
        QLabel* dryBulbUnit = nullptr;      // dryunit
        QLabel* wetBulbCaption = nullptr;   // Label31
        QLineEdit* wetBulb = nullptr;       // txtWet
        QLabel* wetBulbUnit = nullptr;      // wetunit
        QLabel* pressureCaption = nullptr;  // Label23
        QLineEdit* pressure = nullptr;      // txtPressure
        QLabel* pressureUnit = nullptr;     // pressunit
        QLabel* humidityCaption = nullptr;  // Label30
        QLabel* relativeHumidity = nullptr; // lblRel
        QLabel* dewpointCaption = nullptr;  // Label26
        QLabel* dewpoint = nullptr;         // lblDew1
        QRadioButton* fahrenheit = nullptr; // optF2: °F with inches of mercury
        QRadioButton* celsius = nullptr;    // optC2: °C with millibars
        QPushButton* calculate = nullptr;   // Command6
        QPushButton* reset = nullptr;       // Command1
        // Two blue marks the panel's form has always carried beside the
        // results, blank: nothing writes them. They stay because the form's
        // list of controls names them, and scripts and tests that walk it
        // find them by those names.
        QLabel* blankMarkUpper = nullptr; // Label25
        QLabel* blankMarkLower = nullptr; // Label24
    } controls_;
    QString dewpointCaption_;
    QString dewpointName_;
};

} // namespace cirranox
