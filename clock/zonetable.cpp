#include "zonetable.h"

#include <array>

namespace cirranox {

namespace {

// [IANA-TZ]; Perth has kept UTC+8 all year since 2009.
constexpr std::array<NamedZone, 6> kZones = {{
    {u"Alaska", "America/Anchorage"},
    {u"Central", "America/Chicago"},
    {u"Eastern", "America/New_York"},
    {u"Mountain", "America/Denver"},
    {u"Pacific", "America/Los_Angeles"},
    {u"W. Australia", "Australia/Perth"},
}};

} // namespace

std::span<const NamedZone> namedZones()
{
    return kZones;
}

QString computerZoneName(const QTimeZone& zone)
{
    return QStringLiteral("This computer (%1)").arg(QString::fromUtf8(zone.id()));
}

QStringList computerZoneShortNames(const QTimeZone& zone)
{
    const QString id = QString::fromUtf8(zone.id());
    const QString place = id.section(u'/', -1).replace(u'_', u' ');
    QStringList forms;
    if (place != id)
        forms << QStringLiteral("This computer (%1)").arg(place);
    forms << QStringLiteral("Computer (%1)").arg(place) << place;
    return forms;
}

} // namespace cirranox
