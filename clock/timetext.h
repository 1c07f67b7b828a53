// SPDX-License-Identifier: MIT
#pragma once
// The clock's time texts, without a clock: the fixed 24-hour display and the
// locale's own time patterns less the fields a display has no use for.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

namespace cirranox {

// "h:mm:ss": 24-hour clock, hour without a leading zero, in the locale's
// digits (Arabic-Indic in ar_EG, as its own clock).
inline QString formatHms(QTime time, const QLocale& locale = QLocale::c())
{
    return locale.toString(time, QStringLiteral("H:mm:ss"));
}

// A time pattern less every unquoted field whose letter is in `letters`,
// together with the separator in front of each: without "szt", "HH:mm:ss"
// becomes "HH:mm". Quoted text stays.
QString patternWithout(QStringView pattern, QStringView letters);

// The locale's long time format, less its time-zone name: the zone of a time of
// day is not known here.
QString longTimeText(QTime time, const QLocale& locale);

} // namespace cirranox
