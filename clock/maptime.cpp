// SPDX-License-Identifier: MIT
#include "maptime.h"

#include "timetext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace cirranox {

namespace {

constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;

// Blanks and letter case vary with whoever copies the stamp; the digits do not.
const QRegularExpression& mapTimePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(?:([0-9]{1,2})\s*:\s*([0-9]{2})|([0-9]{1,4}))\s*(?:Z|UTC)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

std::optional<QTime> parseMapTime(QStringView typed)
{
    // Digits of any script ("١٨٠٠Z" in Arabic) read as the ASCII ones.
    QString text = typed.toString();
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar(char16_t(u'0' + c.digitValue()));
    const QRegularExpressionMatch match = mapTimePattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = 0;
    int minute = 0;
    if (match.hasCaptured(1)) {
        hour = match.capturedView(1).toInt();
        minute = match.capturedView(2).toInt();
    } else {
        // Up to two digits are the hour alone; three or four end in the minutes.
        const QStringView digits = match.capturedView(3);
        if (digits.size() <= 2) {
            hour = digits.toInt();
        } else {
            hour = digits.first(digits.size() - 2).toInt();
            minute = digits.last(2).toInt();
        }
    }
    if (hour > kMaxHour || minute > kMaxMinute)
        return std::nullopt;
    return QTime(hour, minute);
}

QDateTime lastOccurrence(QTime utc, const QDateTime& now)
{
    const QDateTime at = now.toUTC();
    const QDateTime today(at.date(), utc, QTimeZone::utc());
    return today <= at ? today : today.addDays(-1);
}

namespace {

// The daylight saving a zone adds when it keeps it: from the nearest period
// that has it, else the usual hour.
int daylightAmount(const QTimeZone& zone, const QDateTime& at)
{
    constexpr int kUsualSeconds = 3600;
    if (const int now = zone.daylightTimeOffset(at))
        return now;
    for (const QTimeZone::OffsetData& near : {zone.nextTransition(at), zone.previousTransition(at)})
        if (near.atUtc.isValid() && near.daylightTimeOffset != 0)
            return near.daylightTimeOffset;
    return kUsualSeconds;
}

} // namespace

LocalMapTime mapTimeInZone(const QDateTime& instant, const QTimeZone& zone,
                           std::optional<bool> daylight)
{
    int offset = zone.offsetFromUtc(instant);
    if (daylight)
        offset = zone.standardTimeOffset(instant) + (*daylight ? daylightAmount(zone, instant) : 0);
    const QDateTime utc = instant.toUTC();
    const QDateTime local = utc.addSecs(offset);
    return {local.time(), int(utc.date().daysTo(local.date()))};
}

MapTimeText mapTimeText(const LocalMapTime& local, const QLocale& locale)
{
    const QString time = locale.toString(
        local.time, patternWithout(locale.timeFormat(QLocale::ShortFormat), u"szt"));
    // The day mark's digit in the clock's own script.
    const QString one = locale.toString(1);
    if (local.dayOffset < 0)
        return {time + QStringLiteral(" (\u2212%1)").arg(one),
                QCoreApplication::translate("cirranox::clock", "%1 on the previous day").arg(time)};
    if (local.dayOffset > 0)
        return {time + QStringLiteral(" (+%1)").arg(one),
                QCoreApplication::translate("cirranox::clock", "%1 on the next day").arg(time)};
    return {time, time};
}

} // namespace cirranox
