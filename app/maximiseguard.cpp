// SPDX-License-Identifier: MIT
#include "maximiseguard.h"

#include "windowstate.h"

#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace cirranox {

namespace {

// On the window while its size is let go: the fixed size to take back.
constexpr char kFixedSize[] = "cirranoxFixedSize";
// On a window handle already watched.
constexpr char kWatched[] = "cirranoxMaximiseWatched";

} // namespace

MaximiseGuard::MaximiseGuard(Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform)
{
    qApp->installEventFilter(this);
}

bool MaximiseGuard::sizeLetGo(const QWidget* window)
{
    return window->property(kFixedSize).isValid();
}

bool MaximiseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        watch(window);
        break;
    case QEvent::WindowStateChange:
        // The compositor's answer, drawn at its size by now: asked back at
        // once, as the window's own title bar cannot know it is fixed.
        if (sizeLetGo(window) && (window->windowState() & kEnlargedStates))
            QMetaObject::invokeMethod(
                window, [window] { askBack(window); }, Qt::QueuedConnection);
        else
            fixAgainWhenRestored(window);
        break;
    case QEvent::Resize:
        fixAgainWhenRestored(window);
        break;
    case QEvent::LayoutRequest:
        // Held until the window is restored: a layout (a message box's too)
        // would fix the size again while the window is still maximised.
        if (sizeLetGo(window))
            return true;
        break;
    default:
        break;
    }
    return false;
}

void MaximiseGuard::askBack(QWidget* window)
{
    window->setWindowState(window->windowState() & ~kEnlargedStates);
    // The handle too, where the widget had already taken itself for restored.
    QWindow* handle = window->windowHandle();
    if (handle && (handle->windowStates() & kEnlargedStates))
        handle->setWindowStates(handle->windowStates() & ~kEnlargedStates);
}

void MaximiseGuard::fixAgainWhenRestored(QWidget* window)
{
    // Not before the compositor has restored the window to its size: until
    // then a window drawn at any other size than the maximised one ends the
    // program.
    if (!sizeLetGo(window) || (window->windowState() & kEnlargedStates) ||
        (window->windowHandle()->windowStates() & kEnlargedStates))
        return;
    const QSize fixed = window->property(kFixedSize).toSize();
    if (window->size() != fixed)
        return;
    window->setProperty(kFixedSize, QVariant());
    window->setFixedSize(fixed);
    QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
}

void MaximiseGuard::watch(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->property(kWatched).toBool())
        return;
    handle->setProperty(kWatched, true);
    // Told as the title bar asks, before the compositor's answer is drawn:
    // Qt takes back only a state the compositor has answered, and weston
    // drops a restore asked after the answer but before it is drawn.
    connect(handle, &QWindow::windowStateChanged, window, [this, window](Qt::WindowState state) {
        if ((kEnlargedStates & state) && platform_.maximisedSizeBinding())
            letSizeGo(window);
    });
}

void MaximiseGuard::letSizeGo(QWidget* window)
{
    if (sizeLetGo(window) || window->minimumSize() != window->maximumSize())
        return; // let go already, or never fixed
    window->setProperty(kFixedSize, window->size());
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace cirranox
