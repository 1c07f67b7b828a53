// SPDX-License-Identifier: MIT
#pragma once
// The panels of the four conversion tabs. They differ only in their picture,
// their instruction and their options, so one class shows any of them from a
// table (conversionPanelLayout); the Convert frame takes the options from here.

#include "panel.h"

#include "conversion/conversions.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <memory>
#include <span>

class QLabel;
class QRadioButton;

namespace Ui {
class ConversionPanel;
}

namespace cirranox {

// The four conversion tabs, in their order on the strip.
enum class ConversionTab { Temperature, Pressure, Precipitation, Wind };
inline constexpr int kConversionTabCount = 4;

// One option button of a conversion panel.
struct ConversionOptionLayout
{
    Conversion kind;
    const char* name;    // the button's object name
    const char* caption; // marked for translation in the ConversionPanel context
    QRect place;         // pixels at 96 dpi, in the panel
};

struct ConversionPanelLayout
{
    const char* pictureName; // the picture's object name
    const char* pictureFile; // in the resources
    const char* instructionName;
    const char* instruction; // marked for translation in the ConversionPanel context
    QSize instructionSize;   // at the place the form gives it
    std::span<const ConversionOptionLayout> options;
};

const ConversionPanelLayout& conversionPanelLayout(ConversionTab tab);

class ConversionPanel : public Panel
{
    Q_OBJECT
public:
    explicit ConversionPanel(QWidget* parent = nullptr);
    ~ConversionPanel() override;

    // Shows `tab`'s picture, instruction and options; once, before the
    // panel is shown.
    void setUp(ConversionTab tab);

    struct Option
    {
        QRadioButton* button;
        Conversion kind;
    };
    // The options in their order on the panel, which is their Tab order.
    const QList<Option>& options() const { return options_; }

private:
    std::unique_ptr<Ui::ConversionPanel> ui;
    QList<Option> options_;
};

} // namespace cirranox
