// SPDX-License-Identifier: MIT
#include "qtplatform.h"

#include "numbers/geometry.h"
#ifndef Q_OS_WIN
#include "settings/storefile.h"
#endif

#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace cirranox {

namespace {

// Wayland lets a client neither place its windows nor learn where they are,
// nor raise itself above others: the compositor alone decides.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

} // namespace

void QtPlatform::showMessage(QWidget* parent, const QString& text)
{
    const std::unique_ptr<QDialog> box = makeBox_(parent, text);
    showModal(box.get());
}

QDateTime QtPlatform::currentInstant() const
{
    return QDateTime::currentDateTimeUtc();
}

SystemZone& QtPlatform::zoneWatch() const
{
    if (!zone_)
        zone_ = std::make_unique<SystemZone>();
    return *zone_;
}

QTimeZone QtPlatform::systemZone() const
{
    return zoneWatch().zone();
}

void QtPlatform::watchSystemZone(QObject* context, std::function<void()> changed)
{
    QObject::connect(&zoneWatch(), &SystemZone::changed, context, std::move(changed));
}

#ifndef Q_OS_WIN
QtPlatform::QtPlatform(MessageBoxMaker makeBox)
    : makeBox_(std::move(makeBox)),
      settings_(configHome(qgetenv("XDG_CONFIG_HOME"), qgetenv("HOME")))
{
    static bool told = false;
    if (!settings_.hasPlace() && !std::exchange(told, true))
        qWarning("cirranox: neither HOME nor XDG_CONFIG_HOME is an absolute path, so the "
                 "settings will not be saved.");
}
#else
// HKEY_CURRENT_USER is there for every user who can start a program.
QtPlatform::QtPlatform(MessageBoxMaker makeBox) : makeBox_(std::move(makeBox)) {}
#endif

QStringList QtPlatform::readSettings(const QList<settings::Key>& keys) const
{
    return settings_.read(keys);
}

bool QtPlatform::writeSettings(const QList<settings::Entry>& entries)
{
    return settings_.write(entries);
}

void QtPlatform::keepOnTop(QWidget* window, bool onTop)
{
#ifdef Q_OS_WIN
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0,
                 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
#else
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* handle = window->windowHandle()) {
        // A window the desktop already has is told in place: setWindowFlags
        // would hide it and make it anew.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
#endif
}

Platform::Support QtPlatform::keepOnTopSupport() const
{
    if (onWayland())
        return {false, QCoreApplication::translate("cirranox::platform",
                                                   "Wayland does not let a program keep its window "
                                                   "above other windows.")};
    return {};
}

bool QtPlatform::windowPlacesKnown() const
{
    return !onWayland();
}

bool QtPlatform::maximisedSizeBinding() const
{
    return onWayland();
}

QSize QtPlatform::screenSizeTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return {pixelsToTwips(px.width()), pixelsToTwips(px.height())};
}

QList<QRect> QtPlatform::availableScreenAreas() const
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

void QtPlatform::showModal(QDialog* dialog)
{
    dialog->exec();
}

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

void QtPlatform::endProgram()
{
    QCoreApplication::exit(0);
    // exit() stops only the loops that run. Asked before the main loop has
    // started (showing the splash already handles events), the end is
    // queued, so the main loop stops as soon as it starts.
    if (QThread::currentThread()->loopLevel() == 0)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace cirranox
