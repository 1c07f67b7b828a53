// SPDX-License-Identifier: MIT
#include "clocktext.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace cirranox {

namespace {

// Whether Qt's own painting is needed: a selection or a focus to show.
bool inUse(const QLabel* clock)
{
    return clock->hasFocus() || clock->hasSelectedText();
}

class PlainPainter final : public QObject
{
public:
    explicit PlainPainter(QLabel* clock) : QObject(clock) { clock->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* clock = static_cast<QLabel*>(watched);
        if (inUse(clock))
            return false;
        // QLabel's own painting of plain text.
        QPainter painter(clock);
        QStyleOption option;
        option.initFrom(clock);
        clock->style()->drawItemText(
            &painter, clock->contentsRect(),
            QStyle::visualAlignment(clock->layoutDirection(), clock->alignment()), option.palette,
            clock->isEnabled(), clock->text(), clock->foregroundRole());
        return true;
    }
};

} // namespace

void paintPlainlyAtRest(QLabel* clock)
{
    new PlainPainter(clock);
}

void showClockText(QLabel* clock, const QString& text)
{
    if (clock->text() == text)
        return;
    clock->setText(text);
    // Painted by Qt, it is laid out now, so the paint does not ask for another.
    if (inUse(clock))
        clock->sizeHint();
}

} // namespace cirranox
