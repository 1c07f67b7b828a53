// SPDX-License-Identifier: MIT
#pragma once
// The clock's rules for a zone: UTC from the system clock, and when the zone
// changes between standard and daylight time.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace cirranox {

// The UTC time of `now` as "h:mm:ss" on the 24-hour clock, in the locale's digits.
QString utcClockText(const QDateTime& now, const QLocale& locale = QLocale::c());

// The stretch of time between two change-overs of a zone.
struct ZonePeriod
{
    QDateTime from;  // the change-over that began it; invalid if none is known
    QDateTime until; // the next one; invalid if none is due
    bool contains(const QDateTime& at) const
    {
        return (!from.isValid() || at >= from) && (!until.isValid() || at < until);
    }
};

// The period of `zone` that holds the instant `at`.
ZonePeriod zonePeriod(const QTimeZone& zone, const QDateTime& at);

// Whether `zone` keeps daylight saving time: on it at `at`, or due to change
// to it later. False for a zone that gave it up, as Perth did in 2009.
bool keepsDaylightSaving(const QTimeZone& zone, const QDateTime& at);

} // namespace cirranox
