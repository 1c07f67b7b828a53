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
    const char16_t* name; // as the list shows it
    const char* ianaId;   // the zone in the system's time zone database
};

// The six named zones, in the alphabetical order the list offers them.
std::span<const NamedZone> namedZones();

// The list's item for the computer's own zone: "This computer (Europe/Berlin)".
QString computerZoneName(const QTimeZone& zone);
// Shorter forms of it, longest first, for a list too narrow for the whole
// name: "This computer (Berlin)", "Computer (Berlin)", "Berlin", the zone's
// place as its id ends ("Buenos Aires" for America/Argentina/Buenos_Aires).
QStringList computerZoneShortNames(const QTimeZone& zone);

} // namespace cirranox
