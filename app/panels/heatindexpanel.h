// SPDX-License-Identifier: MIT
#pragma once
// Heat index from relative humidity and air temperature.

#include "panel.h"

#include <memory>

class QLabel;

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
};

} // namespace cirranox
