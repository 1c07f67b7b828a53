// SPDX-License-Identifier: MIT
#include "announcement.h"

#include "events.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace cirranox {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The one notification the program raises: a window-less object beside the
// result that was shown, named by what is to be said.
class Announcement final : public QAccessibleInterface
{
public:
    void show(QWidget* source, const QString& message)
    {
        source_ = source;
        message_ = message;
    }

    bool isValid() const override { return !source_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return source_ ? QAccessible::queryAccessibleInterface(source_->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return source_ ? QRect(source_->mapToGlobal(QPoint(0, 0)), source_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> source_;
    QString message_;
};

Announcement* announcement()
{
    // Registered once; the accessibility cache owns it from then on.
    static const QAccessible::Id id = QAccessible::registerAccessibleInterface(new Announcement);
    return static_cast<Announcement*>(QAccessible::accessibleInterface(id));
}
#endif

} // namespace

void announce(QWidget* source, const QString& message)
{
    if (message.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, message);
    sendAccessibilityEvent(event);
#else
    // Before Qt 6.8 (so on Debian 12's 6.4.2) there is no announcement event.
    // A notification that appears is what screen readers speak unasked, as a
    // live region would be. This branch and Announcement go once the oldest
    // Qt built against is 6.8 (Debian 13).
    Announcement* note = announcement();
    note->show(source, message);
    QAccessibleEvent event(note, QAccessible::ObjectShow);
    sendAccessibilityEvent(event);
#endif
}

} // namespace cirranox
