// SPDX-License-Identifier: MIT
#pragma once
// Qt takes the system's 8-bit text to be UTF-8. Under a locale with another
// character set (the "C" of an environment without LANG), Qt 6.8 switches the
// C library's LC_CTYPE to a UTF-8 one itself and warns on stderr that it did.
// The program makes the same switch before Qt starts, through the environment,
// which Qt's own setlocale(LC_ALL, "") reads: the same result, said nowhere.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>

namespace cirranox {

// One environment variable to set, or to remove when there is no value.
struct LocaleVariable
{
    QByteArray name;
    std::optional<QByteArray> value;
};

// The changes that give LC_CTYPE a UTF-8 character set and leave every other
// locale category as the environment has it: the same language's UTF-8 locale
// where one exists, else C.UTF-8; nothing when `codeset` (the one in force)
// is UTF-8 already or no UTF-8 locale exists. `variable` reads the
// environment (empty when unset), `exists` says whether a locale can be set.
QList<LocaleVariable> utf8LocaleChanges(QByteArrayView codeset,
                                        const std::function<QByteArray(const char*)>& variable,
                                        const std::function<bool(const QByteArray&)>& exists);

// Makes those changes in this process; call it before any QCoreApplication.
void useUtf8Locale();

} // namespace cirranox
