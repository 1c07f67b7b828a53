// SPDX-License-Identifier: MIT
#pragma once
// Relative humidity and dewpoint from a psychrometer.

#include "panel.h"

#include <memory>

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
    QString dewpointCaption_;
    QString dewpointName_;
};

} // namespace cirranox
