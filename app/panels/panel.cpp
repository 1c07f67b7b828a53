// SPDX-License-Identifier: MIT
#include "panel.h"

#include "app/accessibility/labelaccessible.h"
#include "app/colours.h"
#include "app/copyanswer.h"
#include "app/refusal.h"
#include "conversion/conversions.h"
#include "platform/platform.h"

#include <QAbstractButton>
#include <QAction>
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
    units_.insert(box, unit);
}

std::optional<double> Panel::reading(QLineEdit* box, const QString& what)
{
    if (box->text().isEmpty()) {
        refuse(box, tr("Please type the %1.").arg(what));
        return std::nullopt;
    }
    const NumberReading number = platform().readNumber(box->text(), units_.value(box));
    if (!number.value)
        refuse(box, numberProblemMessage(number, what, platform().locale()));
    return number.value;
}

void Panel::offerChart(std::initializer_list<QWidget*> results)
{
    showOnChart_ = new QAction(tr("Show on the c&hart"), this);
    showOnChart_->setObjectName(QStringLiteral("showOnChart"));
    showOnChart_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    showOnChart_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    showOnChart_->setEnabled(false);
    addAction(showOnChart_);
    connect(showOnChart_, &QAction::triggered, this, [this] {
        if (chartReading_)
            Q_EMIT chartWanted(*chartReading_);
    });
    for (QWidget* result : results) {
        addToAnswerMenu(result, showOnChart_);
        result->setToolTip(tr("Ctrl+M shows this answer on the chart."));
    }
}

void Panel::setChartReading(std::optional<ChartReading> reading)
{
    chartReading_ = reading;
    if (showOnChart_)
        showOnChart_->setEnabled(reading.has_value());
    if (reading)
        Q_EMIT answered(*reading);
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
    return shownUnitText(scale);
}

void Panel::enterPresses(QAbstractButton* button)
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

} // namespace cirranox
