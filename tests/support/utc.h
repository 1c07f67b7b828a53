// SPDX-License-Identifier: MIT
#pragma once
// An instant written as the clock tests think of it: a UTC date and time.

#include <QDateTime>
#include <QTimeZone>

namespace cirranox::test {

inline QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return {QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc()};
}

} // namespace cirranox::test
