// SPDX-License-Identifier: MIT
#pragma once
// The per-user settings on Windows (built there only): string values under one key of
// HKEY_CURRENT_USER, read and written through the registry's own calls rather
// than QSettings, so that only a plain string is ever taken for a setting.

#include "settingskeys.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cirranox {

// Software\Cirranox\Vantorel\Options, under HKEY_CURRENT_USER.
QString registryKeyPath();

// The program writes under 100 bytes a value; one over this is damaged, and
// reading it would only be thrown away.
inline constexpr qsizetype kMaxRegistryValueBytes = 4 * 1024;

class RegistryStore
{
public:
    // The values of the key `path` under HKEY_CURRENT_USER.
    explicit RegistryStore(QString path = registryKeyPath());

    const QString& path() const { return path_; }
    // Each key's value, in the keys' order. A missing key or value, a value
    // of another type than REG_SZ, or one over kMaxRegistryValueBytes reads
    // as the empty text.
    QStringList read(const QList<settings::Key>& keys) const;
    // Whether the key now holds every entry, each as a REG_SZ value. The
    // registry writes each value whole, but not several in one step.
    bool write(const QList<settings::Entry>& entries) const;

private:
    QString path_;
};

} // namespace cirranox
