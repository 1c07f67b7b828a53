#pragma once
// The Convert frame under the tab strip, shared by the four conversion tabs:
// input, output, their unit labels, Convert and Reset. It also keeps the one
// selected conversion kind across the four panels' option buttons.

#include "conversions.h"

#include <QGroupBox>

#include <array>
#include <memory>

class QRadioButton;

namespace Ui {
class ConvertFrame;
}

namespace cirranox {

class Platform;

class ConvertFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit ConvertFrame(QWidget* parent = nullptr);
    ~ConvertFrame() override;

    // Connects the frame to the services and to the panels holding the
    // conversion option buttons.
    void attach(Platform& platform, const QList<QWidget*>& conversionPanels);

    // Empties the input, the output and both unit labels, in that order.
    void clear();

public Q_SLOTS:
    // Convert: checks the input, converts it by the selected kind, shows it.
    void convert();
    // Reset: empties the frame, keeps the selected kind and the focus.
    void reset();

private:
    // Any of the 22 option buttons turned on: turns the others off, on every panel.
    void selectConversion(QRadioButton* chosen);
    Platform& platform() const { return *platform_; }

    std::unique_ptr<Ui::ConvertFrame> ui;
    Platform* platform_ = nullptr;
    // The option buttons in the order of the conversion table, so the first
    // found on is the kind Convert performs.
    std::array<QRadioButton*, kConversionKindCount> options_{};
};

} // namespace cirranox
