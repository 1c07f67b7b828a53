// SPDX-License-Identifier: MIT
#pragma once
// The desktop services the windows rely on, behind one interface: the program
// uses QtPlatform, the tests a recording fake, so no test opens a real modal box,
// reads the real clock or touches the user's real settings.

#include "clock/timetext.h"
#include "numbers/boxnumbers.h"
#include "numbers/numbers.h"
#include "settings/usersettings.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <functional>
#include <optional>

class QDialog;
class QObject;
class QWidget;

namespace cirranox {

// The per-user settings are a service too: readSettings and writeSettings
// (settings/usersettings.h).
class Platform : public settings::Store
{
public:
    ~Platform() override = default;

    // Modal, one OK button, no icon, titled "Cirranox"; returns once closed.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;

    // The locale the number and time services follow.
    virtual QLocale locale() const = 0;

    std::optional<double> toNumber(QStringView text) const { return parseNumber(text, locale()); }
    // A box's number, bare or followed by the box's `unit` (boxnumbers.h).
    NumberReading readNumber(QStringView text, QStringView unit = {}) const
    {
        return readBoxNumber(text, unit, locale());
    }
    QString format(double value, NumberPattern pattern) const
    {
        return formatNumber(value, pattern, locale());
    }
    static QString toText(double value) { return numberToText(value); }

    // The system clock's instant, in UTC, whatever zone the computer is set to.
    virtual QDateTime currentInstant() const = 0;
    // The zone the computer is set to, from the system's time zone database.
    virtual QTimeZone systemZone() const = 0;
    // Runs `changed`, while `context` lives, each time the computer is set to
    // another zone; systemZone() then gives the new one.
    virtual void watchSystemZone(QObject* context, std::function<void()> changed) = 0;
    // The user's long time format.
    QString timeToText(QTime time) const { return longTimeText(time, locale()); }

    // Keep a top-level window above ordinary windows, or (`onTop` false) let it
    // be an ordinary one again, at once, shown or not, in its place; the
    // result is not examined.
    virtual void keepOnTop(QWidget* window, bool onTop) = 0;
    // Whether keepOnTop can work on this desktop, and if not, why not.
    struct Support
    {
        bool available = true;
        QString reason; // one sentence, when not available
    };
    virtual Support keepOnTopSupport() const = 0;
    // Whether a window's place can be read and set. Where it cannot (native
    // Wayland), the compositor places windows and pos() says nothing true.
    virtual bool windowPlacesKnown() const = 0;
    // Whether a maximised window must take the size the desktop gives it. On
    // native Wayland the compositor ends a program whose maximised window
    // draws another size, so even a fixed-size window has to let its size go.
    virtual bool maximisedSizeBinding() const = 0;
    // The whole primary display in twips, taskbar included.
    virtual QSize screenSizeTwips() const = 0;
    // Each screen's area for windows (taskbars and panels left out), in
    // pixels of the desktop's coordinates, the primary screen first.
    virtual QList<QRect> availableScreenAreas() const = 0;
    // Show a dialog modally; returns once it has closed.
    virtual void showModal(QDialog* dialog) = 0;
    // Start a program directly (never through a shell); false when it could not start.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // End the program at once: no further event is processed.
    virtual void endProgram() = 0;
};

} // namespace cirranox
