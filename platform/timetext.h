#pragma once
// Time-of-day arithmetic and the fixed 24-hour display, without a clock.

#include <QLocale>
#include <QString>
#include <QTime>

namespace cirranox {

// The time `hours` later (or earlier, for a negative count), wrapped onto the
// 24-hour clock.
inline QTime addHours(QTime time, int hours)
{
    return time.addSecs(static_cast<qint64>(hours % 24) * 3600);
}

// "h:mm:ss": 24-hour clock, hour without a leading zero, in the locale's
// digits (Arabic-Indic in ar_EG, as its own clock).
inline QString formatHms(QTime time, const QLocale& locale = QLocale::c())
{
    return locale.toString(time, QStringLiteral("H:mm:ss"));
}

// The locale's long time format, less its time-zone name: the zone of a time of
// day is not known here.
QString longTimeText(QTime time, const QLocale& locale);

} // namespace cirranox
