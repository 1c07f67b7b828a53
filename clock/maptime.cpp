#include "maptime.h"

#include <QRegularExpression>

namespace cirranox {

namespace {

constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
constexpr int kSecondsPerDay = 24 * 3600;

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

LocalMapTime mapTimeToLocal(QTime utc, int hoursToUtc)
{
    const int seconds = utc.msecsSinceStartOfDay() / 1000 - hoursToUtc * 3600;
    const int wrapped = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return {QTime(0, 0).addSecs(wrapped), (seconds - wrapped) / kSecondsPerDay};
}

QString patternWithoutSeconds(QStringView pattern)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        const bool dropped = !quoted && (c == u's' || c == u'z' || c == u't');
        if (!dropped) {
            kept += c;
            continue;
        }
        // The separator that led into the dropped field goes with it.
        if (!kept.isEmpty() && !kept.back().isLetter() && kept.back() != u'\'')
            kept.chop(1);
    }
    return kept.trimmed();
}

MapTimeText mapTimeText(const LocalMapTime& local, const QLocale& locale)
{
    const QString time =
        locale.toString(local.time, patternWithoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
    // The day mark's digit in the clock's own script.
    const QString one = locale.toString(1);
    if (local.dayOffset < 0)
        return {time + QStringLiteral(" (\u2212%1)").arg(one),
                time + QStringLiteral(" on the previous day")};
    if (local.dayOffset > 0)
        return {time + QStringLiteral(" (+%1)").arg(one),
                time + QStringLiteral(" on the next day")};
    return {time, time};
}

} // namespace cirranox
