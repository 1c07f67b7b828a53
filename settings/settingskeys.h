// SPDX-License-Identifier: MIT
#pragma once
// Every per-user setting the program keeps, declared once.
//
// These names are the stores that existing users already have: the folder,
// the application (the file's name, and a registry key on Windows), the
// section and each key. Renamed, an updated program would find none of its
// user's settings and leave the old ones behind, unread. They stay as they
// are, however odd they read; a value whose meaning changes gets a new key.

#include <QLatin1StringView>
#include <QString>

namespace cirranox::settings {

// The settings folder: Cirranox/Vantorel.conf under the XDG config home, and
// Software\Cirranox\Vantorel\Options in the Windows registry. Qt's
// organisation name too, so any per-user file Qt keeps goes to the same folder.
inline constexpr QLatin1StringView kFolder{"Cirranox"};
// The store is addressed by application and section; every value is text.
inline constexpr QLatin1StringView kApplication{"Vantorel"};
inline constexpr QLatin1StringView kSection{"Options"};

struct Key
{
    QLatin1StringView name;
};

// A key with the text to store under it.
struct Entry
{
    Key key;
    QString value;
};

// Main window's top edge in twips, written at every shutdown.
inline constexpr Key kWindowTop{QLatin1StringView("vantoreltop")};
// Main window's left edge in twips, written at every shutdown.
inline constexpr Key kWindowLeft{QLatin1StringView("vantorelleft")};
// "True" (exactly) keeps the main window above other windows from the next start.
inline constexpr Key kAlwaysOnTop{QLatin1StringView("alwaysontop")};
inline constexpr QLatin1StringView kTrue{"True"};
inline constexpr QLatin1StringView kFalse{"False"};
// The zone picked on the Time tab, written when the user picks one: the IANA id
// of a named zone, or kComputerZone for the computer's own.
inline constexpr Key kTimeZone{QLatin1StringView("timezone")};
inline constexpr QLatin1StringView kComputerZone{"computer"};

} // namespace cirranox::settings
