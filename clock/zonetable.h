// SPDX-License-Identifier: MIT
#pragma once
// The zones the clock offers: six named ones from the time zone database, and
// the computer's own.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <span>

namespace cirranox {

struct NamedZone
{
    const char* name;   // marked; translated in the "cirranox::clock" context where shown
    const char* ianaId; // the zone in the system's time zone database
};

// The six named zones, in the alphabetical order the list offers them.
std::span<const NamedZone> namedZones();

// The zone of an IANA id. Windows' own zone data, as Qt reads it, knows some
// zones only by an earlier IANA name (Asia/Calcutta for Asia/Kolkata); where
// the id is unknown, its other name answers, which is the same zone.
QTimeZone zoneById(QByteArrayView ianaId);
// The zone's id by today's IANA name, whichever name the system gave it.
QByteArray currentZoneId(const QTimeZone& zone);

// The list's item for the computer's own zone: "This computer (Europe/Berlin)",
// by today's name.
QString computerZoneName(const QTimeZone& zone);
// Shorter forms of it, longest first, for a list too narrow for the whole
// name: "This computer (Berlin)", "Computer (Berlin)", "Berlin", the zone's
// place as its id ends ("Buenos Aires" for America/Argentina/Buenos_Aires).
QStringList computerZoneShortNames(const QTimeZone& zone);

} // namespace cirranox
