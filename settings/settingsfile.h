// SPDX-License-Identifier: MIT
#pragma once
// The per-user settings file on a Unix desktop, read and written by the
// program itself rather than by QSettings: a save changes only the lines of
// the keys it writes, keeps the file's mode (less setuid, setgid and sticky),
// replaces the file in one rename (atomic rename, rename(2)), and never waits
// long for another program (flock(2) on the folder).
// It writes only the user's own file in the user's own folder, reached
// through no link another user could have made, and says once on stderr when
// it leaves a file alone for that.

#include "settingskeys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace cirranox {

class SettingsFile
{
public:
    // The file Cirranox/Vantorel.conf under `configHome` (see configHome() in
    // storefile.h); without one nothing is read or saved. A new file gets its
    // name through `fdFolder`, the folder of the process's open files.
    explicit SettingsFile(std::optional<QString> configHome,
                          QByteArray fdFolder = QByteArrayLiteral("/proc/self/fd"));

    bool hasPlace() const { return home_.has_value(); }
    // Each key's value, in the keys' order; a missing key or file reads empty.
    QStringList read(const QList<settings::Key>& keys) const;
    // Whether the file now holds every entry. Only the entries' lines change.
    bool write(const QList<settings::Entry>& entries) const;

private:
    std::optional<QString> home_;
    [[maybe_unused]] QByteArray fdFolder_;
    [[maybe_unused]] mutable bool told_ = false; // a refusal said on stderr
};

} // namespace cirranox
