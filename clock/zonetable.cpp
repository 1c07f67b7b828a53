#include "zonetable.h"

#include <algorithm>
#include <array>

namespace cirranox {

namespace {

// Tried in this order; daylight saving is always one hour less.
constexpr std::array<ZoneRow, 6> kZones = {{
    {u"Eastern", 4, 5},
    {u"Central", 5, 6},
    {u"Mountain", 6, 7},
    {u"Pacific", 7, 8},
    {u"Alaska", 8, 9},
    // UTC+8 all year [IANA-TZ]; the ticked hour keeps the one-less rule.
    {u"W. Australia", -9, -8},
}};

} // namespace

std::optional<int> hoursToUtc(QStringView zone, bool daylightSaving)
{
    for (const ZoneRow& row : kZones)
        if (zone == QStringView(row.name))
            return daylightSaving ? row.hoursDaylight : row.hoursStandard;
    return std::nullopt;
}

QStringList zoneNames()
{
    QStringList names;
    for (const ZoneRow& row : kZones)
        names << QString::fromUtf16(row.name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace cirranox
