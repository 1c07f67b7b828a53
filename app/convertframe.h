// SPDX-License-Identifier: MIT
#pragma once
// The Convert frame under the tab strip, shared by the four conversion tabs:
// input, output, their unit labels, Convert and Reset. It also keeps the one
// selected conversion kind across the four panels' option buttons.

#include "conversion/conversions.h"

#include <QGroupBox>

#include <memory>

class QAbstractButton;
class QButtonGroup;

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class ConvertFrame;
}

namespace cirranox {

class ConversionPanel;
class Platform;

class ConvertFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit ConvertFrame(QWidget* parent = nullptr);
    ~ConvertFrame() override;

    // One selection among the options of the four conversion panels.
    void takeOptions(const QList<ConversionPanel*>& conversionPanels);
    // Gives the frame its services, at the main window's load.
    void attach(Platform& platform) { platform_ = &platform; }

    // Empties the input, the output and both unit labels, in that order.
    void clear();

public Q_SLOTS:
    // Convert: checks the input, converts it by the selected kind, shows it.
    void convert();
    // Reset: empties the frame, keeps the selected kind and the focus.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Platform& platform() const { return *platform_; }
    // The option an arrow key moves to from `from`, on its own panel; none at
    // the grid's edge.
    QAbstractButton* neighbour(const QAbstractButton* from, int key) const;
    // Shows the kind's units, says in the output's description which
    // conversion ran, and announces the result.
    void showConversion(const ConversionKind& kind);
    // Empties the output, its description and both unit labels: a refused
    // input leaves no earlier answer beside it.
    void clearAnswer();
    // The Output box's grey with black text where the palette is light; a
    // grey of the palette's own with its text where it is dark.
    void colourOutput();

    std::unique_ptr<Ui::ConvertFrame> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* inputCaption = nullptr;  // Label11
        QLineEdit* input = nullptr;      // inp
        QLabel* inputUnit = nullptr;     // inunit
        QLabel* outputCaption = nullptr; // Label10
        QLineEdit* output = nullptr;     // outp
        QLabel* outputUnit = nullptr;    // outunit
        QPushButton* convert = nullptr;  // Command2
        QPushButton* reset = nullptr;    // Command3
    } controls_;
    Platform* platform_ = nullptr;
    // The 22 option buttons of the four panels, one selection among them; each
    // button's id is its Conversion.
    QButtonGroup* options_;
    bool dispatching_ = false;
};

} // namespace cirranox
