// SPDX-License-Identifier: MIT
#pragma once
// The settings as the program uses them: where the main window was, whether
// it stays above other windows, the Time tab's zone. How each is written in
// the store (twips, "True", the number forms) is decided here alone.

#include "settingskeys.h"

#include <QList>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace cirranox::settings {

// Where the settings are kept: the settings file, the registry, or a test's
// memory.
class Store
{
public:
    virtual ~Store() = default;

    // Per-user settings of application "Vantorel", section "Options". A missing
    // key reads as the empty text; several keys are read in one opening of the
    // store, their values in the keys' order.
    virtual QStringList readSettings(const QList<Key>& keys) const = 0;
    QString readSetting(Key key) const { return readSettings({key}).value(0); }
    // Whether the store took it; several entries go in one rewrite, so an end
    // part way through never leaves some new and some old.
    virtual bool writeSettings(const QList<Entry>& entries) = 0;
    bool writeSetting(Key key, const QString& value) { return writeSettings({{key, value}}); }
};

// The main window's top-left corner, in pixels; an edge is missing where none
// is stored, or where what is stored is not a number or no place any desktop
// has.
struct WindowPlace
{
    std::optional<int> left;
    std::optional<int> top;
};

struct UserSettings
{
    WindowPlace place;
    bool keepOnTop = false;
    // The zone picked on the Time tab as stored: an IANA id, kComputerZone, or
    // empty where none was picked.
    QString zone;
};

// Every setting, in one opening of the store. The numbers are read in
// `locale` as well as in the C form they are written in.
UserSettings loadUserSettings(const Store& store, const QLocale& locale);
bool loadKeepOnTop(const Store& store);

// Each writes its own keys only, in one rewrite; whether the store took them.
bool saveWindowPlace(Store& store, QPoint topLeft);
bool saveKeepOnTop(Store& store, bool onTop);

} // namespace cirranox::settings
