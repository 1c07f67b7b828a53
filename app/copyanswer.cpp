// SPDX-License-Identifier: MIT
#include "copyanswer.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace cirranox {

namespace {

constexpr char kUnit[] = "cirranoxAnswerUnit";
constexpr char kMoreActions[] = "cirranoxAnswerActions";

// Ctrl+C and the context menu of one result.
class AnswerCopier final : public QObject
{
public:
    explicit AnswerCopier(QWidget* result) : QObject(result) { result->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* result = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift+F10 opens the menu as the Menu key does, as on other desktops.
            const bool menuKey = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
            if (key->matches(QKeySequence::Copy) || menuKey) {
                // Claimed before any shortcut, then done on the press.
                event->accept();
                if (event->type() == QEvent::KeyPress && menuKey) {
                    const QPoint at = result->rect().center();
                    QContextMenuEvent request(QContextMenuEvent::Keyboard, at,
                                              result->mapToGlobal(at));
                    QCoreApplication::sendEvent(result, &request);
                } else if (event->type() == QEvent::KeyPress) {
                    copy(result);
                }
                return true;
            }
            break;
        }
        case QEvent::ContextMenu: {
            // The widget's own menu copies only a selection; this one copies
            // the answer. Not exec(): the menu must not run a loop of its own.
            auto* menu = new QMenu(result);
            menu->setObjectName(QStringLiteral("copyMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction* action =
                menu->addAction(QCoreApplication::translate("cirranox::app", "&Copy"));
            action->setObjectName(QStringLiteral("copyAnswer"));
            action->setEnabled(!answerToCopy(result).isEmpty());
            QPointer<QWidget> guarded(result);
            connect(action, &QAction::triggered, result, [guarded] {
                if (guarded)
                    copy(guarded);
            });
            const auto more = result->property(kMoreActions).value<QList<QObject*>>();
            for (QObject* extra : more)
                if (auto* other = qobject_cast<QAction*>(extra))
                    menu->addAction(other);
            const auto* request = static_cast<QContextMenuEvent*>(event);
            menu->popup(request->globalPos());
            // Opened from the keyboard, the first item is current once the
            // menu shows: a screen reader says it, and Enter takes it.
            if (request->reason() == QContextMenuEvent::Keyboard)
                menu->setActiveAction(menu->actions().first());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void copy(const QWidget* result)
    {
        const QString text = answerToCopy(result);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    }
};

QString withUnit(const QWidget* result, QString shown)
{
    const auto* unit = qobject_cast<const QLabel*>(result->property(kUnit).value<QObject*>());
    shown = shown.trimmed();
    if (shown.isEmpty() || !unit || unit->text().trimmed().isEmpty())
        return shown;
    return shown + u' ' + unit->text().trimmed();
}

void remember(QWidget* result, const QLabel* unit)
{
    if (unit)
        result->setProperty(kUnit, QVariant::fromValue<QObject*>(const_cast<QLabel*>(unit)));
    new AnswerCopier(result);
}

} // namespace

void makeCopyable(QLabel* result, const QLabel* unit)
{
    result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable labels take only a click's focus; an answer is a Tab stop.
    result->setFocusPolicy(Qt::StrongFocus);
    remember(result, unit);
}

void makeCopyable(QLineEdit* result, const QLabel* unit)
{
    remember(result, unit);
}

void addToAnswerMenu(QWidget* result, QAction* action)
{
    auto more = result->property(kMoreActions).value<QList<QObject*>>();
    more.append(action);
    result->setProperty(kMoreActions, QVariant::fromValue(more));
}

QString answerToCopy(const QWidget* result)
{
    if (const auto* label = qobject_cast<const QLabel*>(result)) {
        const QString part = label->selectedText();
        if (!part.isEmpty() && part != label->text())
            return part;
        return withUnit(result, label->text());
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(result)) {
        const QString part = box->selectedText();
        if (!part.isEmpty() && part != box->text())
            return part;
        return withUnit(result, box->text());
    }
    return {};
}

} // namespace cirranox
