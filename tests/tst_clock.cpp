// SPDX-License-Identifier: MIT
// The zone clock's rules without a window: UTC from the system clock, the
// zones' change-overs, reading a map time, and showing it in a zone.

#include "clock/maptime.h"
#include "clock/timetext.h"
#include "clock/zoneclock.h"
#include "clock/zonetable.h"

#include "tests/support/utc.h"

#include <QTest>

using namespace cirranox;
using cirranox::test::utc;

class TestClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void utcClock_data();
    void utcClock();
    void utcClockInTheLocalesDigits();
    void readsMapTime_data();
    void readsMapTime();
    void lastOccurrence_data();
    void lastOccurrence();
    void daylightSavingKept_data();
    void daylightSavingKept();
    void zonesKnownOnEverySystem_data();
    void zonesKnownOnEverySystem();
    void changeOverBeginsItsPeriod();
    void boxSetByHandOverridesTheSeason_data();
    void boxSetByHandOverridesTheSeason();
    void patternWithout_data();
    void patternWithout();
    void mapTimeText_data();
    void mapTimeText();
};

void TestClock::utcClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("shown");

    const QTimeZone newYork("America/New_York");
    QTest::newRow("UTC as it is") << utc(2027, 1, 15, 13, 5, 9) << "13:05:09";
    QTest::newRow("no leading zero after midnight") << utc(2027, 1, 15, 0, 5, 9) << "0:05:09";
    // The clock's instant is UTC whatever zone it is written in.
    QTest::newRow("an instant in New York time, winter")
        << QDateTime(QDate(2027, 1, 15), QTime(19, 5, 9), newYork) << "0:05:09";
    QTest::newRow("an instant in New York time, summer")
        << QDateTime(QDate(2027, 7, 15), QTime(19, 5, 9), newYork) << "23:05:09";
    QTest::newRow("an instant in Kolkata time, half an hour off")
        << QDateTime(QDate(2027, 7, 15), QTime(0, 15), zoneById("Asia/Kolkata")) << "18:45:00";
}

void TestClock::utcClock()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, shown);
    QVERIFY(now.isValid());
    QCOMPARE(utcClockText(now), shown);
}

void TestClock::utcClockInTheLocalesDigits()
{
    // The same digits as the local clock beside it.
    QCOMPARE(utcClockText(utc(2027, 1, 15, 18, 5, 9), QLocale(QLocale::Arabic, QLocale::Egypt)),
             QString::fromUtf16(u"\u0661\u0668:\u0660\u0665:\u0660\u0669"));
}

void TestClock::readsMapTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("time"); // "HH:mm", or empty when the text is refused

    const QString unread;
    QTest::newRow("1800Z") << "1800Z"
                           << "18:00";
    QTest::newRow("1800 bare") << "1800"
                               << "18:00";
    QTest::newRow("18Z hour only") << "18Z"
                                   << "18:00";
    QTest::newRow("18 bare hour") << "18"
                                  << "18:00";
    QTest::newRow("18:00") << "18:00"
                           << "18:00";
    QTest::newRow("18:00Z") << "18:00Z"
                            << "18:00";
    QTest::newRow("18:00 UTC") << "18:00 UTC"
                               << "18:00";
    QTest::newRow("6Z single digit") << "6Z"
                                     << "06:00";
    QTest::newRow("0630z lower case") << "0630z"
                                      << "06:30";
    QTest::newRow("630Z without the leading zero") << "630Z"
                                                   << "06:30";
    QTest::newRow("6:05 one-digit hour") << "6:05"
                                         << "06:05";
    QTest::newRow("utc lower case, no blank") << "2345utc"
                                              << "23:45";
    QTest::newRow("blanks around everything") << "  18 : 00  z "
                                              << "18:00";
    QTest::newRow("0000Z midnight") << "0000Z"
                                    << "00:00";
    QTest::newRow("2359Z last minute") << "2359Z"
                                       << "23:59";

    QTest::newRow("empty") << "" << unread;
    QTest::newRow("blanks only") << "   " << unread;
    QTest::newRow("Z alone") << "Z" << unread;
    QTest::newRow("24Z hour too high") << "24Z" << unread;
    QTest::newRow("2400 hour too high") << "2400" << unread;
    QTest::newRow("1860 minutes too high") << "1860" << unread;
    QTest::newRow("18:60 minutes too high") << "18:60" << unread;
    QTest::newRow("18:0 one-digit minutes") << "18:0" << unread;
    QTest::newRow("18:00:00 seconds") << "18:00:00" << unread;
    QTest::newRow("12345 five digits") << "12345" << unread;
    QTest::newRow("negative") << "-6Z" << unread;
    QTest::newRow("decimal point") << "18.00" << unread;
    QTest::newRow("blank inside the digits") << "18 00" << unread;
    QTest::newRow("zone after the suffix") << "1800Z EST" << unread;
    QTest::newRow("words") << "six" << unread;
    QTest::newRow("Arabic-Indic digits read as ASCII ones")
        << QString::fromUtf8("١٨٠٠Z") << "18:00";
}

void TestClock::readsMapTime()
{
    QFETCH(QString, text);
    QFETCH(QString, time);
    const std::optional<QTime> read = parseMapTime(text);
    QCOMPARE(read ? read->toString(u"HH:mm") : QString(), time);
}

void TestClock::lastOccurrence_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("stamp");
    QTest::addColumn<QDateTime>("shown");

    QTest::newRow("earlier today")
        << utc(2027, 1, 15, 12, 0) << QTime(11, 59) << utc(2027, 1, 15, 11, 59);
    QTest::newRow("this very minute is today")
        << utc(2027, 1, 15, 12, 0) << QTime(12, 0) << utc(2027, 1, 15, 12, 0);
    QTest::newRow("a minute ahead is yesterday")
        << utc(2027, 1, 15, 12, 0) << QTime(12, 1) << utc(2027, 1, 14, 12, 1);
    QTest::newRow("just after midnight, late evening is yesterday")
        << utc(2027, 1, 15, 0, 10) << QTime(23, 50) << utc(2027, 1, 14, 23, 50);
    QTest::newRow("yesterday across the new year")
        << utc(2028, 1, 1, 0, 5) << QTime(23, 59) << utc(2027, 12, 31, 23, 59);
    QTest::newRow("now given in another zone is the same moment")
        << QDateTime(QDate(2027, 1, 14), QTime(19, 10), QTimeZone("America/New_York"))
        << QTime(0, 5) << utc(2027, 1, 15, 0, 5);
}

void TestClock::lastOccurrence()
{
    QFETCH(QDateTime, now);
    QFETCH(QTime, stamp);
    QFETCH(QDateTime, shown);
    QCOMPARE(cirranox::lastOccurrence(stamp, now), shown);
}

void TestClock::daylightSavingKept_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<bool>("kept");

    QTest::newRow("New York in winter")
        << QByteArray("America/New_York") << utc(2027, 1, 15, 12, 0) << true;
    QTest::newRow("New York in summer")
        << QByteArray("America/New_York") << utc(2027, 7, 15, 12, 0) << true;
    QTest::newRow("Sydney in its summer")
        << QByteArray("Australia/Sydney") << utc(2027, 1, 15, 12, 0) << true;
    // Perth tried daylight saving until 2009 [IANA-TZ].
    QTest::newRow("Perth, given up")
        << QByteArray("Australia/Perth") << utc(2027, 1, 15, 12, 0) << false;
    QTest::newRow("Perth in its last summer of it")
        << QByteArray("Australia/Perth") << utc(2009, 1, 15, 12, 0) << true;
    QTest::newRow("UTC") << QByteArray("UTC") << utc(2027, 7, 15, 12, 0) << false;
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << utc(2027, 7, 15, 12, 0) << false;
}

void TestClock::daylightSavingKept()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, at);
    QFETCH(bool, kept);
    QVERIFY(zoneById(zone).isValid());
    QCOMPARE(keepsDaylightSaving(zoneById(zone), at), kept);
}

void TestClock::zonesKnownOnEverySystem_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<int>("januaryOffset"); // seconds east of UTC
    QTest::addColumn<QByteArray>("todaysName");

    const int hour = 3600;
    const std::pair<const char*, int> named[] = {
        {"America/Anchorage", -9 * hour},   {"America/Chicago", -6 * hour},
        {"America/New_York", -5 * hour},    {"America/Denver", -7 * hour},
        {"America/Los_Angeles", -8 * hour}, {"Australia/Perth", 8 * hour}};
    QCOMPARE(namedZones().size(), std::size(named));
    for (const auto& [id, offset] : named)
        QTest::newRow(id) << QByteArray(id) << offset << QByteArray(id);
    // Windows' zone table knows these by their earlier names only.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 5 * hour + 1800
                             << QByteArray("Asia/Kolkata");
    QTest::newRow("Calcutta, its earlier name")
        << QByteArray("Asia/Calcutta") << 5 * hour + 1800 << QByteArray("Asia/Kolkata");
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu") << 5 * hour + 2700
                               << QByteArray("Asia/Kathmandu");
    QTest::newRow("Kyiv") << QByteArray("Europe/Kyiv") << 2 * hour << QByteArray("Europe/Kyiv");
}

void TestClock::zonesKnownOnEverySystem()
{
    QFETCH(QByteArray, id);
    QFETCH(int, januaryOffset);
    QFETCH(QByteArray, todaysName);
    const QTimeZone zone = zoneById(id);
    QVERIFY2(zone.isValid(), id.constData());
    QCOMPARE(zone.offsetFromUtc(utc(2027, 1, 15, 12, 0)), januaryOffset);
    QCOMPARE(currentZoneId(zone), todaysName);
}

void TestClock::changeOverBeginsItsPeriod()
{
    const QTimeZone newYork("America/New_York");
    const QDateTime spring = newYork.nextTransition(utc(2027, 1, 1, 0, 0)).atUtc;
    QVERIFY(spring.isValid());
    const ZonePeriod summer = zonePeriod(newYork, spring);
    QCOMPARE(summer.from, spring);
    QVERIFY(summer.contains(spring));
    QVERIFY(summer.until > spring.addDays(200));
    QVERIFY(!summer.contains(spring.addMSecs(-1)));
    QVERIFY(!summer.contains(summer.until));
    QVERIFY(zonePeriod(newYork, spring.addMSecs(-1)).contains(spring.addMSecs(-1)));
    // A zone without change-overs is one period for ever.
    const ZonePeriod perth = zonePeriod(QTimeZone("Australia/Perth"), spring);
    QVERIFY(!perth.until.isValid());
    QVERIFY(perth.contains(utc(2100, 1, 1, 0, 0)));
}

void TestClock::boxSetByHandOverridesTheSeason_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<int>("daylightBox"); // -1: as the zone kept it, 0: box clear, 1: ticked
    QTest::addColumn<bool>("daylightMeant");

    const QByteArray newYork("America/New_York"), sydney("Australia/Sydney");
    const QDateTime january = utc(2027, 1, 15, 3, 0), july = utc(2027, 7, 15, 3, 0);
    QTest::newRow("New York winter, as kept") << newYork << january << -1 << false;
    QTest::newRow("New York summer, as kept") << newYork << july << -1 << true;
    QTest::newRow("New York winter, ticked by hand") << newYork << january << 1 << true;
    QTest::newRow("New York summer, cleared by hand") << newYork << july << 0 << false;
    QTest::newRow("New York summer, ticked by hand as kept") << newYork << july << 1 << true;
    QTest::newRow("Sydney winter (July), ticked by hand") << sydney << july << 1 << true;
    QTest::newRow("Sydney summer (January), cleared by hand") << sydney << january << 0 << false;
}

void TestClock::boxSetByHandOverridesTheSeason()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(int, daylightBox);
    QFETCH(bool, daylightMeant);

    const QTimeZone tz(zone);
    // The zone's own offsets, from the season each state belongs to.
    const QDateTime inDaylight = tz.isDaylightTime(instant) ? instant : instant.addMonths(6);
    QVERIFY(tz.isDaylightTime(inDaylight));
    const int offset =
        daylightMeant ? tz.offsetFromUtc(inDaylight) : tz.standardTimeOffset(instant);
    const QDateTime expected = instant.toOffsetFromUtc(offset);

    const LocalMapTime local = mapTimeInZone(
        instant, tz, daylightBox < 0 ? std::nullopt : std::optional<bool>(daylightBox == 1));
    QCOMPARE(local.time, expected.time());
    QCOMPARE(local.dayOffset, int(instant.date().daysTo(expected.date())));
}

void TestClock::patternWithout_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("kept");

    const QString seconds = "szt";
    QTest::newRow("24-hour with seconds") << "HH:mm:ss" << seconds << "HH:mm";
    QTest::newRow("12-hour with seconds and zone") << "h:mm:ss AP t" << seconds << "h:mm AP";
    QTest::newRow("dot separators and milliseconds") << "H.mm.ss.zzz" << seconds << "H.mm";
    QTest::newRow("no seconds stays as it is") << "h:mm AP" << seconds << "h:mm AP";
    QTest::newRow("quoted letters stay") << "HH 'hrs' mm" << seconds << "HH 'hrs' mm";
    QTest::newRow("quoted suffix after seconds") << "HH:mm:ss 'Uhr'" << seconds << "HH:mm 'Uhr'";
    QTest::newRow("zone name only, seconds stay") << "h:mm:ss AP t"
                                                  << "t"
                                                  << "h:mm:ss AP";
    QTest::newRow("zone name first") << "t HH:mm:ss"
                                     << "t"
                                     << "HH:mm:ss";
}

void TestClock::patternWithout()
{
    QFETCH(QString, pattern);
    QFETCH(QString, letters);
    QFETCH(QString, kept);
    QCOMPARE(cirranox::patternWithout(pattern, letters), kept);
}

void TestClock::mapTimeText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("spelled");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // The locale's own short time: "1:00 PM", with a narrow no-break space
    // before PM in Qt 6.8's locale data.
    const QString onePm = us.toString(QTime(13, 0), QLocale::ShortFormat);
    QVERIFY(onePm.startsWith(u"1:00") && onePm.endsWith(u"PM"));
    QTest::newRow("12-hour, same day") << us << QTime(13, 0) << 0 << onePm << onePm;
    QTest::newRow("12-hour, previous day")
        << us << QTime(13, 0) << -1 << onePm + " (\u22121)" << onePm + " on the previous day";
    QTest::newRow("24-hour, next day") << german << QTime(0, 30) << 1 << "00:30 (+1)"
                                       << "00:30 on the next day";
    QTest::newRow("C locale shows no seconds") << QLocale::c() << QTime(22, 0) << 0 << "22:00"
                                               << "22:00";
    // The day mark in the clock's digits.
    const QString halfPastMidnight = arabic.toString(QTime(0, 30), QLocale::ShortFormat);
    QVERIFY(halfPastMidnight.startsWith(QString::fromUtf16(u"\u0661\u0662:\u0663\u0660")));
    QTest::newRow("Arabic, next day")
        << arabic << QTime(0, 30) << 1 << halfPastMidnight + QString::fromUtf16(u" (+\u0661)")
        << halfPastMidnight + " on the next day";
}

void TestClock::mapTimeText()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(int, dayOffset);
    QFETCH(QString, label);
    QFETCH(QString, spelled);
    const MapTimeText text = cirranox::mapTimeText({time, dayOffset}, locale);
    QCOMPARE(text.label, label);
    QCOMPARE(text.spelled, spelled);
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
