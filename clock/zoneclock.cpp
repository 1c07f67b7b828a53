// SPDX-License-Identifier: MIT
#include "zoneclock.h"

#include "timetext.h"

namespace cirranox {

QString utcClockText(const QDateTime& now, const QLocale& locale)
{
    return formatHms(now.toUTC().time(), locale);
}

ZonePeriod zonePeriod(const QTimeZone& zone, const QDateTime& at)
{
    // previousTransition looks strictly before its argument; a change-over at
    // `at` itself begins the period.
    return {zone.previousTransition(at.addMSecs(1)).atUtc, zone.nextTransition(at).atUtc};
}

bool keepsDaylightSaving(const QTimeZone& zone, const QDateTime& at)
{
    if (zone.isDaylightTime(at))
        return true;
    const QTimeZone::OffsetData next = zone.nextTransition(at);
    return next.atUtc.isValid() && next.daylightTimeOffset != 0;
}

} // namespace cirranox
