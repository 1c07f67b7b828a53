// SPDX-License-Identifier: MIT
#pragma once
// A recording stand-in for the desktop: messages are recorded instead of shown,
// the clock and screen are whatever the test sets, settings live in memory.

#include "platform/platform.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

namespace cirranox::test {

class FakePlatform final : public Platform
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };

    // What the test can set.
    QLocale fakeLocale = QLocale::c();
    // The system clock's instant and the computer's zone. A zone set here
    // is the one at start; setZone moves the computer while the program runs.
    QDateTime instant = QDateTime(QDate(2027, 1, 15), QTime(12, 0), QTimeZone::utc());
    QTimeZone zone = QTimeZone::utc();
    QSize screen = QSize(1024 * 15, 768 * 15);
    QList<QRect> screenAreas = {QRect(0, 0, 1024, 768)};
    bool settingsWritable = true;
    Support keepOnTopWorks;         // available unless the test says otherwise
    bool placesKnown = true;        // false as on native Wayland
    bool maximisedSizeHeld = false; // true as on native Wayland
    QStringList startablePrograms;  // programs that "start"; all others fail
    // When set, decides instead of startablePrograms (a test may start real ones).
    std::function<bool(const QString&, const QStringList&)> starter;
    // Runs while a modal window is "open", so a test can click in it.
    std::function<void(QWidget*)> onModal;

    // What the program did.
    QStringList messages;
    QHash<QString, QString> settingsStore;
    mutable QList<QStringList> settingsReads; // the keys, one list per opening of the store
    QStringList settingsWrites;               // "key=value" in order
    QList<QStringList> settingsRewrites;      // the same, one list per rewrite of the store
    QList<QPointer<QWidget>> keptOnTop;
    QList<QPointer<QWidget>> releasedFromTop; // keepOnTop(window, false)
    QList<QPointer<QWidget>> modalsShown;
    QList<Started> started;
    int endProgramCalls = 0;
    mutable int zoneQuestions = 0; // calls of systemZone()

    void showMessage(QWidget*, const QString& text) override { messages.append(text); }
    QLocale locale() const override { return fakeLocale; }
    QDateTime currentInstant() const override { return instant; }
    QTimeZone systemZone() const override
    {
        ++zoneQuestions;
        return zone;
    }
    void watchSystemZone(QObject* context, std::function<void()> changed) override
    {
        zoneWatchers.append({context, std::move(changed)});
    }
    // The computer set to another zone, as the system would tell it.
    void setZone(const QTimeZone& newZone)
    {
        zone = newZone;
        for (const ZoneWatcher& watcher : std::as_const(zoneWatchers))
            if (watcher.context)
                watcher.changed();
    }
    QStringList readSettings(const QList<settings::Key>& keys) const override
    {
        QStringList names, values;
        for (settings::Key key : keys) {
            names.append(QString(key.name));
            values.append(settingsStore.value(names.last()));
        }
        settingsReads.append(names);
        return values;
    }
    bool writeSettings(const QList<settings::Entry>& entries) override
    {
        QStringList rewrite;
        for (const settings::Entry& entry : entries)
            rewrite.append(QString(entry.key.name) + u'=' + entry.value);
        settingsWrites.append(rewrite);
        settingsRewrites.append(rewrite);
        if (!settingsWritable)
            return false;
        for (const settings::Entry& entry : entries)
            settingsStore.insert(QString(entry.key.name), entry.value);
        return true;
    }
    void keepOnTop(QWidget* window, bool onTop) override
    {
        (onTop ? keptOnTop : releasedFromTop).append(window);
    }
    Support keepOnTopSupport() const override { return keepOnTopWorks; }
    bool windowPlacesKnown() const override { return placesKnown; }
    bool maximisedSizeBinding() const override { return maximisedSizeHeld; }
    QSize screenSizeTwips() const override { return screen; }
    QList<QRect> availableScreenAreas() const override { return screenAreas; }
    void showModal(QDialog* dialog) override
    {
        modalsShown.append(dialog);
        dialog->show();
        if (onModal)
            onModal(dialog);
    }
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        if (starter ? !starter(program, arguments) : !startablePrograms.contains(program))
            return false;
        started.append({program, arguments});
        return true;
    }
    void endProgram() override { ++endProgramCalls; }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last(); }

private:
    struct ZoneWatcher
    {
        QPointer<QObject> context;
        std::function<void()> changed;
    };
    QList<ZoneWatcher> zoneWatchers;
};

} // namespace cirranox::test
