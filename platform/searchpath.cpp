// SPDX-License-Identifier: MIT
#include "searchpath.h"

#include <QList>
#include <QtGlobal>

namespace cirranox {

std::optional<QByteArray> absoluteSearchPath(QByteArrayView path)
{
    QByteArray kept;
    for (const QByteArray& entry : path.toByteArray().split(':')) {
        if (!entry.startsWith('/'))
            continue;
        if (!kept.isEmpty())
            kept += ':';
        kept += entry;
    }
    return kept.isEmpty() ? std::nullopt : std::optional(kept);
}

void keepOnlyAbsoluteSearchPath()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsSet("PATH"))
        return;
    const QByteArray path = qgetenv("PATH");
    if (const std::optional<QByteArray> kept = absoluteSearchPath(path)) {
        if (*kept != path)
            qputenv("PATH", *kept);
    } else {
        qunsetenv("PATH");
    }
#endif
}

} // namespace cirranox
