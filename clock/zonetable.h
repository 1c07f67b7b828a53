#pragma once
// The zones the clock offers and the hours between their local time and UTC.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace cirranox {

struct ZoneRow
{
    const char16_t* name;
    int hoursDaylight; // hours added to local time to get UTC, daylight saving on
    int hoursStandard; // the same, daylight saving off
};

// Hours to add to the local time of day to get UTC for the zone named exactly
// `zone` (whole text, case-sensitive); nothing for a zone without a row.
std::optional<int> hoursToUtc(QStringView zone, bool daylightSaving);

// Every zone's name, in the alphabetical order the zone list offers them.
QStringList zoneNames();

} // namespace cirranox
