// SPDX-License-Identifier: MIT
#include "comboboxaccessible.h"

#include "announcement.h"
#include "events.h"
#include "textruns.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace cirranox {

namespace {

// A pick-only list box whose choice is its text, so a screen reader says the
// choice with the box. Qt's own offers the choice only through a selection
// interface (QAccessibleSelectionInterface, new in Qt 6.5, so missing from
// Debian 12's 6.4.2) and a name that Orca ignores on a list box. Whether Orca
// reads 6.8's (Debian 13) has not been tried; no Qt bug report found.
class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    // The choice is the name as well, as Qt's own list box gives it on
    // Linux, so flat review reads it; the caption comes by the label relation.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Name && box()->currentIndex() >= 0))
            return choice();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString&) override
    {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The choice as read-only text, the caret before it.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(choice().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        wholeRun(characterCount(), offset, startOffset, endOffset);
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    // The item's text for screen readers where it has one (a text cut short
    // to fit), otherwise the text shown.
    QString choice() const
    {
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }
};

// Says a list box's new choice and what came of it.
class ChoiceSpeaker final : public QObject
{
public:
    ChoiceSpeaker(QComboBox* box, std::function<QString()> consequence)
        : QObject(box), box_(box), consequence_(std::move(consequence))
    {
        // The open list closes first, then sets the choice.
        box->view()->parentWidget()->installEventFilter(this);
        connect(box, &QComboBox::currentIndexChanged, this, &ChoiceSpeaker::speak);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            listClosing_ = true;
            // Over once the key or click that closed it has been handled.
            QMetaObject::invokeMethod(
                this, [this] { listClosing_ = false; }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void speak()
    {
        if (!box_->hasFocus() || box_->view()->isVisible())
            return;
        QStringList said;
        // From the open list the reader has followed the list itself.
        if (!listClosing_)
            said << spokenName(box_);
        if (consequence_)
            said << consequence_();
        said.removeAll(QString());
        announce(box_, said.join(QStringLiteral("; ")));
    }

    QComboBox* box_;
    std::function<QString()> consequence_;
    bool listClosing_ = false;
};

} // namespace

QAccessibleInterface* newComboBoxAccessible(QComboBox* box)
{
    return new ComboBoxAccessible(box);
}

void speakChoices(QComboBox* box, std::function<QString()> consequence)
{
    new ChoiceSpeaker(box, std::move(consequence));
}

} // namespace cirranox
