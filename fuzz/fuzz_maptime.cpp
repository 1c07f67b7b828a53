// SPDX-License-Identifier: MIT
// Whatever is typed as a map time: reading it never crashes, and what reads
// as a time is a valid time of day that converts and formats in every zone.

#include "clock/maptime.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace cirranox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto utc = parseMapTime(text);
    if (!utc)
        return 0;
    if (!utc->isValid() || utc->second() != 0)
        std::abort();
    static const QLocale locales[] = {QLocale::c(),
                                      QLocale(QLocale::English, QLocale::UnitedStates)};
    // A day either side of a change-over, in zones west and east of UTC.
    static const QDateTime now(QDate(2027, 3, 14), QTime(12, 0), QTimeZone::utc());
    static const QTimeZone zones[] = {QTimeZone("America/Anchorage"), QTimeZone("Australia/Perth"),
                                      QTimeZone("Asia/Kolkata")};
    for (const QTimeZone& zone : zones) {
        const LocalMapTime local = mapTimeInZone(lastOccurrence(*utc, now), zone);
        if (!local.time.isValid() || local.dayOffset < -1 || local.dayOffset > 1)
            std::abort();
        for (const QLocale& locale : locales)
            if (mapTimeText(local, locale).label.isEmpty())
                std::abort();
    }
    return 0;
}
