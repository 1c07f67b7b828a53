#include "zoneclock.h"

#include "platform/timetext.h"
#include "zonetable.h"

namespace cirranox {

std::optional<QString> utcClockText(QTime local, QStringView zone, bool daylightSaving,
                                    const QLocale& locale)
{
    const std::optional<int> hours = hoursToUtc(zone, daylightSaving);
    if (!hours)
        return std::nullopt;
    return formatHms(addHours(local, *hours), locale);
}

} // namespace cirranox
