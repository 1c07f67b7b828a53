// SPDX-License-Identifier: MIT
#include "timetext.h"

namespace cirranox {

QString patternWithout(QStringView pattern, QStringView letters)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || !letters.contains(c)) {
            kept += c;
            continue;
        }
        // The separator that led into the dropped field goes with it.
        if (!kept.isEmpty() && !kept.back().isLetter() && kept.back() != u'\'')
            kept.chop(1);
    }
    return kept.trimmed();
}

QString longTimeText(QTime time, const QLocale& locale)
{
    return locale.toString(time, patternWithout(locale.timeFormat(QLocale::LongFormat), u"t"));
}

} // namespace cirranox
