// SPDX-License-Identifier: MIT
#include "events.h"

#include <QAccessible>
#include <QLineEdit>

namespace cirranox {

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

namespace {
AccessibilityWatcher watcher_ = nullptr;
}

void sendAccessibilityEvent(QAccessibleEvent& event)
{
    if (watcher_)
        watcher_(event);
    QAccessible::updateAccessibility(&event);
}

void watchAccessibilityEvents(AccessibilityWatcher watcher)
{
    watcher_ = watcher;
}

namespace {
const QObject* emptying_ = nullptr; // the box emptyQuietly is emptying
} // namespace

void emptyQuietly(QLineEdit* box)
{
    emptying_ = box;
    box->setText(QString());
    emptying_ = nullptr;
}

bool reachesScreenReaders(const QAccessibleEvent& event)
{
    // Nothing of it: a reader that had the text selected says "selection
    // deleted" on the removal, "text unselected" on the caret's move. It reads
    // the box afresh, and its next key puts its note of a selection right.
    if (event.object() && event.object() == emptying_) {
        switch (event.type()) {
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return false;
        default:
            break;
        }
    }
    switch (event.type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
        return true;
    default:
        break;
    }
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return !widget || widget->isVisible();
}

} // namespace cirranox
