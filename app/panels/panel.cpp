#include "panel.h"

#include "app/accessibility.h"
#include "app/colours.h"
#include "app/refusal.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace cirranox {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    // Panels share one place; each paints its own ground.
    setAutoFillBackground(true);
}

void Panel::showUnit(QLabel* unitLabel, QLineEdit* box, const QString& unit)
{
    showText(unitLabel, unit);
    box->setAccessibleDescription(unit);
}

std::optional<double> Panel::reading(QLineEdit* box, const QString& what)
{
    if (box->text().isEmpty()) {
        refuse(box, tr("Please type the %1.").arg(what));
        return std::nullopt;
    }
    const NumberReading number = platform().readNumber(box->text());
    if (!number.value)
        refuse(box, numberProblemMessage(number, what, platform().locale()));
    return number.value;
}

void Panel::refuse(QWidget* box, const QString& message)
{
    cirranox::refuse(platform(), this, box, message);
}

void Panel::keepColour(std::initializer_list<QLabel*> labels, const QColor& colour)
{
    for (QLabel* label : labels)
        coloured_.append({label, colour});
    applyColours();
}

void Panel::applyColours()
{
    const QColor ground = palette().color(backgroundRole());
    for (const Coloured& entry : coloured_) {
        QPalette palette = entry.label->palette();
        palette.setColor(QPalette::WindowText, readableOn(entry.colour, ground));
        entry.label->setPalette(palette);
    }
}

void Panel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

QString Panel::bound(double value) const
{
    return formatNumberBrief(value, NumberPattern::TwoDecimals, platform().locale());
}

QString Panel::unitText(Scale scale)
{
    const std::string_view text = cirranox::unitText(scale);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void Panel::enterPresses(QAbstractButton* button)
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

} // namespace cirranox
