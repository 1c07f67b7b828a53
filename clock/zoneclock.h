#pragma once
// The UTC clock worked out from the local clock and the zone table.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace cirranox {

// UTC as "h:mm:ss" on the 24-hour clock for the local time of day in `zone`,
// in the locale's digits; nothing when the zone has no row, and the UTC
// display then keeps its text.
std::optional<QString> utcClockText(QTime local, QStringView zone, bool daylightSaving,
                                    const QLocale& locale = QLocale::c());

} // namespace cirranox
