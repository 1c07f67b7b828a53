// SPDX-License-Identifier: MIT
#include "pasteguard.h"

#include "platform/platform.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace cirranox {

PasteGuard::PasteGuard(Platform& platform, QObject* parent) : QObject(parent), platform_(platform)
{
}

void PasteGuard::guard(QWidget* root)
{
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

QString PasteGuard::tooLongMessage(const QLineEdit* box)
{
    return tr("That text is longer than the %1 characters the box takes, so it was not put in.")
        .arg(box->maxLength());
}

bool PasteGuard::fits(QLineEdit* box, const QString& text, bool replacesSelection)
{
    const qsizetype kept =
        box->text().size() - (replacesSelection ? box->selectedText().size() : 0);
    if (kept + text.size() <= box->maxLength())
        return true;
    platform_.showMessage(box, tooLongMessage(box));
    return false;
}

void PasteGuard::pasteFrom(QLineEdit* box, QClipboard::Mode mode)
{
    if (fits(box, QGuiApplication::clipboard()->text(mode)))
        box->insert(QGuiApplication::clipboard()->text(mode));
}

void PasteGuard::showMenu(QLineEdit* box, const QPoint& globalPos)
{
    // The box's own menu, its Paste checked first.
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Named from Qt 6.5 on; before, known by the shortcut its text shows.
    const QString shortcut =
        u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().endsWith(shortcut))
            continue;
        action->disconnect(box);
        connect(action, &QAction::triggered, box,
                [this, box] { pasteFrom(box, QClipboard::Clipboard); });
    }
    menu->popup(globalPos);
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || box->isReadOnly())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            pasteFrom(box, QClipboard::Clipboard);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection() &&
            // Qt puts the selection in beside the box's own selected text.
            !fits(box, QGuiApplication::clipboard()->text(QClipboard::Selection), false))
            return true;
        break;
    case QEvent::Drop: {
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        if (data && data->hasText() && !fits(box, data->text())) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        showMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cirranox
