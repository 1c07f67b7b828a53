// SPDX-License-Identifier: MIT
#pragma once
// Reading a UTC time off a weather map or image stamp, and showing it in
// local time.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace cirranox {

// "1800Z", "1800", "18Z", "18", "18:00", "18:00Z", "18:00 UTC", "6Z", "630z":
// hours 0-23, minutes 0-59, blanks at the ends, around the colon and before
// the Z or UTC, any letter case. Nothing for any other text.
std::optional<QTime> parseMapTime(QStringView text);

struct LocalMapTime
{
    QTime time;
    int dayOffset = 0; // -1: the day before the map's UTC date, +1: the day after
};

// The moment a map stamped `utc` shows: the most recent one at or before
// `now` with that UTC time of day, as maps and images show the past.
QDateTime lastOccurrence(QTime utc, const QDateTime& now);

// The map's moment in `zone`, with the offset the zone had then. Told
// `daylight` (the box set by hand), in the zone's standard or daylight time
// whatever the zone kept then: a map of another season.
LocalMapTime mapTimeInZone(const QDateTime& instant, const QTimeZone& zone,
                           std::optional<bool> daylight = std::nullopt);

struct MapTimeText
{
    QString label;   // short enough for the result box: "1:00 PM (−1)"
    QString spelled; // the same in words: "1:00 PM on the previous day"
};

// A local map time in the locale's short time format, without seconds (a map
// time has none), marked when it falls on another day than the UTC stamp.
MapTimeText mapTimeText(const LocalMapTime& local, const QLocale& locale);

} // namespace cirranox
