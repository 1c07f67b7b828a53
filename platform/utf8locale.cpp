// SPDX-License-Identifier: MIT
#include "utf8locale.h"

#include <QtGlobal>

#include <clocale>
#include <string>
#ifdef Q_OS_UNIX
#include <langinfo.h>
#endif

namespace cirranox {

namespace {

// The categories glibc reads from the environment besides LC_CTYPE.
constexpr const char* kOtherCategories[] = {
    "LC_NUMERIC", "LC_TIME",    "LC_COLLATE",   "LC_MONETARY",    "LC_MESSAGES",      "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool isUtf8(QByteArrayView codeset)
{
    return codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
           codeset.compare("utf8", Qt::CaseInsensitive) == 0;
}

} // namespace

QList<LocaleVariable> utf8LocaleChanges(QByteArrayView codeset,
                                        const std::function<QByteArray(const char*)>& variable,
                                        const std::function<bool(const QByteArray&)>& exists)
{
    if (isUtf8(codeset))
        return {};
    const QByteArray all = variable("LC_ALL");
    QByteArray ctype = all;
    if (ctype.isEmpty())
        ctype = variable("LC_CTYPE");
    if (ctype.isEmpty())
        ctype = variable("LANG");
    if (ctype.isEmpty())
        ctype = "C";
    // "de_DE.ISO-8859-15@euro" is German in its 8-bit set: keep the language.
    if (const qsizetype dot = ctype.indexOf('.'); dot >= 0)
        ctype.truncate(dot);
    if (const qsizetype at = ctype.indexOf('@'); at >= 0)
        ctype.truncate(at);
    QByteArray utf8 = ctype + ".UTF-8";
    if (!exists(utf8))
        utf8 = "C.UTF-8";
    if (!exists(utf8))
        return {};

    QList<LocaleVariable> changes;
    if (!all.isEmpty()) {
        // LC_ALL outranks LC_CTYPE; its value moves to LANG and to every
        // category the environment names, so only the character set changes.
        changes.append({"LC_ALL", std::nullopt});
        changes.append({"LANG", all});
        for (const char* name : kOtherCategories)
            if (!variable(name).isEmpty())
                changes.append({name, all});
    }
    changes.append({"LC_CTYPE", utf8});
    return changes;
}

void useUtf8Locale()
{
#ifdef Q_OS_UNIX
    std::setlocale(LC_ALL, "");
    const QList<LocaleVariable> changes = utf8LocaleChanges(
        nl_langinfo(CODESET), [](const char* name) { return qgetenv(name); },
        [](const QByteArray& name) {
            const std::string before = std::setlocale(LC_CTYPE, nullptr);
            const bool found = std::setlocale(LC_CTYPE, name.constData()) != nullptr;
            std::setlocale(LC_CTYPE, before.c_str());
            return found;
        });
    for (const LocaleVariable& change : changes) {
        if (change.value)
            qputenv(change.name.constData(), *change.value);
        else
            qunsetenv(change.name.constData());
    }
#endif
}

} // namespace cirranox
