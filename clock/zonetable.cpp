// SPDX-License-Identifier: MIT
#include "zonetable.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace cirranox {

namespace {

// [IANA-TZ]; Perth has kept UTC+8 all year since 2009.
constexpr std::array<NamedZone, 6> kZones = {{
    {QT_TRANSLATE_NOOP("cirranox::clock", "Alaska"), "America/Anchorage"},
    {QT_TRANSLATE_NOOP("cirranox::clock", "Central"), "America/Chicago"},
    {QT_TRANSLATE_NOOP("cirranox::clock", "Eastern"), "America/New_York"},
    {QT_TRANSLATE_NOOP("cirranox::clock", "Mountain"), "America/Denver"},
    {QT_TRANSLATE_NOOP("cirranox::clock", "Pacific"), "America/Los_Angeles"},
    {QT_TRANSLATE_NOOP("cirranox::clock", "W. Australia"), "Australia/Perth"},
}};

// Zones renamed in the IANA database (its "backward" file) whose earlier name
// is the one in Windows' zone table as Qt 6.4 has it: today's name, then the
// earlier one.
constexpr std::pair<const char*, const char*> kRenamed[] = {
    {"Asia/Kolkata", "Asia/Calcutta"},
    {"Asia/Kathmandu", "Asia/Katmandu"},
    {"Asia/Yangon", "Asia/Rangoon"},
    {"Asia/Ho_Chi_Minh", "Asia/Saigon"},
    {"Europe/Kyiv", "Europe/Kiev"},
    {"America/Nuuk", "America/Godthab"},
    {"Atlantic/Faroe", "Atlantic/Faeroe"},
    {"Pacific/Kanton", "Pacific/Enderbury"},
    {"America/Argentina/Buenos_Aires", "America/Buenos_Aires"},
    {"America/Indiana/Indianapolis", "America/Indianapolis"},
};

} // namespace

QTimeZone zoneById(QByteArrayView ianaId)
{
    QTimeZone zone(ianaId.toByteArray());
    if (zone.isValid())
        return zone;
    for (const auto& [today, earlier] : kRenamed) {
        if (ianaId == today)
            return QTimeZone(earlier);
        if (ianaId == earlier)
            return QTimeZone(today);
    }
    return zone;
}

QByteArray currentZoneId(const QTimeZone& zone)
{
    const QByteArray id = zone.id();
    for (const auto& [today, earlier] : kRenamed)
        if (id == earlier)
            return today;
    return id;
}

std::span<const NamedZone> namedZones()
{
    return kZones;
}

QString computerZoneName(const QTimeZone& zone)
{
    return QCoreApplication::translate("cirranox::clock", "This computer (%1)")
        .arg(QString::fromUtf8(currentZoneId(zone)));
}

QStringList computerZoneShortNames(const QTimeZone& zone)
{
    const QString id = QString::fromUtf8(zone.id());
    const QString place = id.section(u'/', -1).replace(u'_', u' ');
    QStringList forms;
    if (place != id)
        forms << QCoreApplication::translate("cirranox::clock", "This computer (%1)").arg(place);
    forms << QCoreApplication::translate("cirranox::clock", "Computer (%1)").arg(place) << place;
    return forms;
}

} // namespace cirranox
