// SPDX-License-Identifier: MIT
// The Time tab in the main window, on a set clock and a set computer zone:
// the clocks, the daylight-saving box following the zone, the map time in
// each zone and season, and the clock standing still out of sight.

#include "app/mainwindow.h"
#include "app/panels/zoneclockpanel.h"
#include "app/panels/zonelist.h"
#include "app/tabstrip.h"
#include "clock/zonetable.h"

#include "tests/support/uifixture.h"
#include "tests/support/utc.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

using namespace cirranox;
using namespace cirranox::test;

namespace {

constexpr int kTimeTab = 7;

// The map time the zone's own offset at `instant` gives, as the locale writes
// a short time, with the program's day mark.
QString expectedMapTime(const QDateTime& instant, const QTimeZone& zone, const QLocale& locale)
{
    const QDateTime local = instant.toOffsetFromUtc(zone.offsetFromUtc(instant));
    const qint64 days = instant.toUTC().date().daysTo(local.date());
    const QString mark = days < 0   ? QStringLiteral(" (\u22121)")
                         : days > 0 ? QStringLiteral(" (+1)")
                                    : QString();
    return locale.toString(local.time(), QLocale::ShortFormat) + mark;
}

} // namespace

class TestClockPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        platform_ = std::make_unique<FakePlatform>();
        // A 12-hour region: the local label must follow it, the UTC label not.
        platform_->fakeLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        platform_->zone = QTimeZone("Europe/Berlin");
        window_ = std::make_unique<MainWindow>(*platform_);
        window_->load();
        window_->show();
        panel_ = qobject_cast<ZoneClockPanel*>(window_->panel(kTimeTab));
        QVERIFY(panel_);
    }
    void cleanup() { window_.reset(); }

    void startsEmptyWithTheComputersZoneLast();
    void clockStandsStillOutOfSight();
    void clockTicksOnTheSecond_data();
    void clockTicksOnTheSecond();
    void eachChangeIsPaintedOnce_data();
    void eachChangeIsPaintedOnce();
    void clocksAtRestLookAsQtPaintsThem_data();
    void clocksAtRestLookAsQtPaintsThem();
    void zonesAcrossChangeOvers_data();
    void zonesAcrossChangeOvers();
    void boxFollowsTheZoneUntilSetByHand();
    void boxSetByHandConvertsForTheOtherSeason_data();
    void boxSetByHandConvertsForTheOtherSeason();
    void westernAustraliaHasNoDaylightSaving();
    void computerMovedToAnotherZone();
    void mapTimeWorkedOutAgainForANewZoneOrBox();
    void refusedMapTimeEmptiesTheAnswer_data();
    void refusedMapTimeEmptiesTheAnswer();
    void storedZoneIsPickedAtLoad_data();
    void storedZoneIsPickedAtLoad();
    void zonePickedByTheUserIsStored_data();
    void zonePickedByTheUserIsStored();
    void closedListShowsAFormThatFits_data();
    void closedListShowsAFormThatFits();
    void formThatFits_data();
    void formThatFits();

private:
    QLabel* label(const char* name) { return child<QLabel>(panel_, name); }
    QCheckBox* box() { return child<QCheckBox>(panel_, "chkSavings"); }
    QComboBox* zones() { return child<QComboBox>(panel_, "cmbZones"); }
    void showTimeTab() { window_->tabs()->selectByUser(kTimeTab - 1); }
    void pick(const QString& zone)
    {
        zones()->setCurrentIndex(zones()->findText(zone));
        QCOMPARE(zones()->currentText(), zone);
    }
    void calculate(const QString& typed)
    {
        child<QLineEdit>(panel_, "txtZulu")->setText(typed);
        QTest::mouseClick(child<QPushButton>(panel_, "Command9"), Qt::LeftButton);
    }

    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
    ZoneClockPanel* panel_ = nullptr;
};

void TestClockPanel::startsEmptyWithTheComputersZoneLast()
{
    QCOMPARE(zones()->currentIndex(), -1);
    QCOMPARE(zones()->currentText(), QString());
    QVERIFY(!zones()->isEditable());
    QStringList items;
    for (int i = 0; i < zones()->count(); ++i)
        items << zones()->itemText(i);
    QCOMPARE(items, QStringList({"Alaska", "Central", "Eastern", "Mountain", "Pacific",
                                 "W. Australia", "This computer (Europe/Berlin)"}));
    QVERIFY(!box()->isChecked());
    QCOMPARE(child<QLineEdit>(panel_, "txtZulu")->text(), QString());
    for (const char* name : {"lblLocal", "lblUTC", "lblmap"})
        QCOMPARE(label(name)->text(), QString());

    // At the front, both clocks are current at once: UTC comes from the
    // system clock and needs no zone.
    platform_->instant = utc(2027, 1, 15, 18, 5, 9);
    showTimeTab();
    QCOMPARE(label("lblLocal")->text(), platform_->timeToText(QTime(19, 5, 9)));
    QCOMPARE(label("lblUTC")->text(), QString("18:05:09"));
    pick("Eastern");
    QCOMPARE(label("lblUTC")->text(), QString("18:05:09"));
}

void TestClockPanel::clockStandsStillOutOfSight()
{
    auto* timer = child<QTimer>(panel_, "timetimer");
    QCOMPARE(window_->tabs()->currentIndex(), 0);
    QVERIFY(!timer->isActive()); // behind the Temperature tab

    platform_->instant = utc(2027, 1, 15, 18, 5, 9);
    showTimeTab();
    QVERIFY(timer->isActive());
    pick("Eastern");
    window_->tabs()->selectByUser(0);
    QVERIFY(!timer->isActive());

    // Back in front: current at once, before the first tick.
    platform_->instant = utc(2027, 1, 15, 20, 0, 1);
    showTimeTab();
    QVERIFY(timer->isActive());
    QCOMPARE(label("lblUTC")->text(), QString("20:00:01"));
    QCOMPARE(label("lblLocal")->text(), platform_->timeToText(QTime(21, 0, 1)));

    window_->setWindowState(Qt::WindowMinimized);
    QVERIFY(!timer->isActive());
    // A screen reader reaching the still clock hears the time of the reading.
    platform_->instant = utc(2027, 1, 15, 21, 30, 0);
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(label("lblUTC"));
    QVERIFY(clock);
    QCOMPARE(clock->text(QAccessible::Name), QString("Current UTC time: 21:30:00"));

    platform_->instant = utc(2027, 1, 15, 22, 0, 0);
    window_->setWindowState(Qt::WindowNoState);
    QVERIFY(timer->isActive());
    QCOMPARE(label("lblUTC")->text(), QString("22:00:00"));
}

void TestClockPanel::clockTicksOnTheSecond_data()
{
    QTest::addColumn<int>("shownAtMs"); // the system clock's milliseconds when the tab is shown
    QTest::addColumn<int>("firedAtMs"); // when the timer fires, from the second after
    QTest::addColumn<QString>("utcAfter");
    QTest::addColumn<int>("nextWaitMs");

    QTest::newRow("shown early in a second, fired on the next") << 300 << 0 << "18:05:10" << 1000;
    QTest::newRow("shown just before a second, fired a little late")
        << 999 << 4 << "18:05:10" << 996;
    // A timer is not held to the system clock: fired a hair early, it shows
    // the same second again and waits the rest of it.
    QTest::newRow("fired just before the second") << 300 << -2 << "18:05:09" << 2;
}

void TestClockPanel::clockTicksOnTheSecond()
{
    QFETCH(int, shownAtMs);
    QFETCH(int, firedAtMs);
    QFETCH(QString, utcAfter);
    QFETCH(int, nextWaitMs);
    auto* timer = child<QTimer>(panel_, "timetimer");
    QVERIFY(timer->isSingleShot());

    const QDateTime second = utc(2027, 1, 15, 18, 5, 9);
    platform_->instant = second.addMSecs(shownAtMs);
    pick("Eastern");
    showTimeTab();
    QCOMPARE(label("lblUTC")->text(), QString("18:05:09"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000 - shownAtMs);

    const int asked = platform_->zoneQuestions;
    platform_->instant = second.addMSecs(1000 + firedAtMs);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(label("lblUTC")->text(), utcAfter);
    QCOMPARE(label("lblLocal")->text(),
             platform_->timeToText(platform_->instant.toTimeZone(platform_->zone).time()));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), nextWaitMs);
    // The computer's zone was asked at start; a tick does not ask again.
    QCOMPARE(platform_->zoneQuestions, asked);
}

void TestClockPanel::eachChangeIsPaintedOnce_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("at rest") << "rest";
    QTest::newRow("the UTC clock reached by Tab") << "focus";
    QTest::newRow("part of the UTC clock selected") << "selection";
}

void TestClockPanel::eachChangeIsPaintedOnce()
{
    QFETCH(QString, state);
    // Paints of each clock, counted as they reach it.
    struct PaintCounter : QObject
    {
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            return false;
        }
    } counter;
    // Every paint asked for so far, and any a paint asks for in turn.
    auto paintAll = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };

    platform_->instant = utc(2027, 1, 15, 18, 5, 9);
    pick("Eastern");
    showTimeTab();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QLabel* utcClock = label("lblUTC");
    if (state == QLatin1String("focus")) {
        utcClock->setFocus(Qt::TabFocusReason);
        QVERIFY(utcClock->hasFocus());
    } else if (state == QLatin1String("selection")) {
        utcClock->setSelection(0, 2);
        QCOMPARE(utcClock->selectedText(), QString("18"));
    }
    paintAll();
    QLabel* clocks[] = {label("lblLocal"), utcClock};
    for (QLabel* clock : clocks)
        clock->installEventFilter(&counter);

    auto* timer = child<QTimer>(panel_, "timetimer");
    platform_->instant = utc(2027, 1, 15, 18, 5, 10);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    paintAll();
    for (QLabel* clock : clocks)
        QCOMPARE(counter.paints.value(clock), 1);

    // The same second again changes no text and paints nothing.
    platform_->instant = utc(2027, 1, 15, 18, 5, 10, 999);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    paintAll();
    for (QLabel* clock : clocks)
        QCOMPARE(counter.paints.value(clock), 1);

    // However painted, a drag across the clock selects its text, and that is
    // what a copy takes.
    const int middle = utcClock->height() / 2;
    QTest::mousePress(utcClock, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(utcClock, QPoint(utcClock->width() - 1, middle));
    QTest::mouseRelease(utcClock, Qt::LeftButton, {}, QPoint(utcClock->width() - 1, middle));
    QCOMPARE(utcClock->selectedText(), QString("18:05:10"));
}

void TestClockPanel::clocksAtRestLookAsQtPaintsThem_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("computer");
    // Wide and narrow figures, and a 12-hour local time with its mark.
    QTest::newRow("afternoon in New York") << "2027-01-15T18:05:09Z"
                                           << "America/New_York";
    QTest::newRow("just before midnight UTC") << "2027-07-15T23:59:59Z"
                                              << "Asia/Kolkata";
    QTest::newRow("ones") << "2027-07-15T11:11:11Z"
                          << "UTC";
}

void TestClockPanel::clocksAtRestLookAsQtPaintsThem()
{
    // What the label itself paints, on white: neither background nor frame.
    auto paintOf = [](QWidget* widget) {
        const qreal ratio = widget->devicePixelRatioF();
        QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        widget->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    QFETCH(QString, instant);
    QFETCH(QString, computer);
    platform_->setZone(zoneById(computer.toLatin1()));
    platform_->instant = QDateTime::fromString(instant, Qt::ISODate);
    pick("Eastern");
    showTimeTab();
    for (const char* name : {"lblLocal", "lblUTC"}) {
        QLabel* clock = label(name);
        QVERIFY(!clock->text().isEmpty());
        // Qt's own selectable label with the same text, font, colours and size.
        QLabel reference;
        reference.setTextInteractionFlags(clock->textInteractionFlags());
        reference.setFont(clock->font());
        reference.setPalette(clock->palette());
        reference.setAlignment(clock->alignment());
        reference.resize(clock->size());
        reference.setText(clock->text());
        const QImage painted = paintOf(clock);
        QImage blank = painted;
        blank.fill(Qt::white);
        QVERIFY(painted != blank);
        QCOMPARE(painted, paintOf(&reference));
    }
}

void TestClockPanel::zonesAcrossChangeOvers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("stampMinutesAgo"); // the map's stamp, this long before now

    const QByteArray berlin("Europe/Berlin");
    struct Named
    {
        const char* item;
        const char* zone;
    };
    // Each change-over of 2027 and 2028, half an hour either side; half an
    // hour after, also a map from before it. The computer is in Berlin, whose
    // change-overs fall on other days.
    for (const Named& named :
         {Named{"Eastern", "America/New_York"}, Named{"Central", "America/Chicago"},
          Named{"Mountain", "America/Denver"}, Named{"Pacific", "America/Los_Angeles"},
          Named{"Alaska", "America/Anchorage"}}) {
        const QTimeZone tz(named.zone);
        const auto changeOvers = tz.transitions(utc(2027, 1, 1, 0, 0), utc(2028, 12, 31, 23, 59));
        if (changeOvers.size() != 4) // the system's time zone database lacks them
            QTest::newRow(qPrintable(QStringLiteral("%1: four change-overs").arg(named.item)))
                << QString() << QByteArray(named.zone) << berlin << QDateTime() << 0;
        for (const QTimeZone::OffsetData& change : changeOvers) {
            const QString at =
                named.item + QStringLiteral(" ") + change.atUtc.toString(u"yyyy-MM-dd HH:mm'Z'");
            QTest::newRow(qPrintable(at + " - 30 min"))
                << named.item << QByteArray(named.zone) << berlin << change.atUtc.addSecs(-1800)
                << 0;
            QTest::newRow(qPrintable(at + " + 30 min"))
                << named.item << QByteArray(named.zone) << berlin << change.atUtc.addSecs(1800)
                << 0;
            QTest::newRow(qPrintable(at + " + 30 min, map from an hour before"))
                << named.item << QByteArray(named.zone) << berlin << change.atUtc.addSecs(1800)
                << 60;
        }
    }

    // Midnight crossings, in UTC and in the zone.
    QTest::newRow("Eastern just after UTC midnight, map from before it")
        << "Eastern" << QByteArray("America/New_York") << berlin << utc(2027, 1, 15, 0, 10) << 20;
    QTest::newRow("Eastern, a stamp later than now is yesterday's")
        << "Eastern" << QByteArray("America/New_York") << berlin << utc(2027, 1, 15, 0, 10)
        << 24 * 60 - 10;
    QTest::newRow("Alaska summer, the evening before")
        << "Alaska" << QByteArray("America/Anchorage") << berlin << utc(2027, 7, 15, 3, 0) << 120;
    QTest::newRow("W. Australia winter, midnight of the next day")
        << "W. Australia" << QByteArray("Australia/Perth") << berlin << utc(2027, 7, 15, 16, 30)
        << 30;
    QTest::newRow("W. Australia summer, the morning after")
        << "W. Australia" << QByteArray("Australia/Perth") << QByteArray("America/New_York")
        << utc(2027, 1, 15, 23, 30) << 0;

    // The computer's own zone, half an hour off UTC, and south of the equator.
    QTest::newRow("this computer in Kolkata, just past midnight there")
        << "This computer (Asia/Kolkata)" << QByteArray("Asia/Kolkata")
        << QByteArray("Asia/Kolkata") << utc(2027, 7, 15, 18, 45) << 15;
    QTest::newRow("this computer in Sydney, its summer")
        << "This computer (Australia/Sydney)" << QByteArray("Australia/Sydney")
        << QByteArray("Australia/Sydney") << utc(2027, 1, 15, 12, 0) << 0;
    QTest::newRow("this computer on UTC") << "This computer (UTC)" << QByteArray("UTC")
                                          << QByteArray("UTC") << utc(2027, 7, 15, 12, 0) << 90;
    // A map stamped 0630Z on the day spring comes, read after the change-over: still EST.
    QTest::newRow("Eastern 0630Z on the spring change-over day, converted after it")
        << "Eastern" << QByteArray("America/New_York") << berlin << utc(2027, 3, 14, 12, 0) << 330;
}

void TestClockPanel::zonesAcrossChangeOvers()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, computer);
    QFETCH(QDateTime, now);
    QFETCH(int, stampMinutesAgo);
    QVERIFY(now.isValid());
    const QTimeZone tz = zoneById(zone);
    QVERIFY(tz.isValid());

    platform_->setZone(zoneById(computer));
    platform_->instant = now;
    showTimeTab();
    pick(item);

    QCOMPARE(label("lblUTC")->text(), now.toUTC().time().toString(u"H:mm:ss"));
    QCOMPARE(label("lblLocal")->text(),
             platform_->timeToText(now.toTimeZone(platform_->zone).time()));
    QCOMPARE(box()->isChecked(), tz.isDaylightTime(now));
    const bool keepsDaylight = tz.isDaylightTime(now.addMonths(6)) || tz.isDaylightTime(now);
    QCOMPARE(box()->isEnabled(), keepsDaylight);

    const QDateTime stamp = now.addSecs(-60 * stampMinutesAgo);
    calculate(stamp.toUTC().time().toString(u"HHmm'Z'"));
    QCOMPARE(label("lblmap")->text(), expectedMapTime(stamp, tz, platform_->fakeLocale));
    QCOMPARE(platform_->messages, QStringList());
}

void TestClockPanel::boxFollowsTheZoneUntilSetByHand()
{
    const QTimeZone newYork("America/New_York");
    const QDateTime spring = newYork.nextTransition(utc(2027, 1, 1, 0, 0)).atUtc;
    platform_->instant = spring.addSecs(-1800);
    showTimeTab();
    pick("Eastern");
    QVERIFY(!box()->isChecked());

    // Ticked by hand, it holds at every tick until the change-over...
    QTest::mouseClick(box(), Qt::LeftButton);
    platform_->instant = spring.addSecs(-60);
    panel_->showTime();
    QVERIFY(box()->isChecked());
    // ...then follows the zone, which is now on daylight time.
    QTest::mouseClick(box(), Qt::LeftButton);
    QVERIFY(!box()->isChecked());
    platform_->instant = spring;
    panel_->showTime();
    QVERIFY(box()->isChecked());

    // Cleared by hand, it holds through the summer's ticks...
    QTest::mouseClick(box(), Qt::LeftButton);
    platform_->instant = spring.addDays(30);
    panel_->showTime();
    QVERIFY(!box()->isChecked());
    // ...until another zone is picked.
    pick("Central");
    QVERIFY(box()->isChecked());

    // A clock set back across the change-over counts as one too.
    QTest::mouseClick(box(), Qt::LeftButton);
    platform_->instant = utc(2027, 1, 15, 12, 0);
    panel_->showTime();
    QVERIFY(!box()->isChecked());
    QTest::mouseClick(box(), Qt::LeftButton);
    platform_->instant = utc(2027, 7, 15, 12, 0);
    panel_->showTime();
    QVERIFY(box()->isChecked());
}

void TestClockPanel::boxSetByHandConvertsForTheOtherSeason_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("otherSeason"); // the zone's offset the box set by hand means

    // Every zone with daylight saving, in both states.
    for (const auto& [item, zone] :
         {std::pair{"Eastern", "America/New_York"}, std::pair{"Central", "America/Chicago"},
          std::pair{"Mountain", "America/Denver"}, std::pair{"Pacific", "America/Los_Angeles"},
          std::pair{"Alaska", "America/Anchorage"}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 in winter, ticked").arg(item)))
            << item << QByteArray(zone) << utc(2027, 1, 15, 23, 0) << utc(2027, 7, 15, 23, 0);
        QTest::newRow(qPrintable(QStringLiteral("%1 in summer, cleared").arg(item)))
            << item << QByteArray(zone) << utc(2027, 7, 15, 23, 0) << utc(2027, 1, 15, 23, 0);
    }
}

void TestClockPanel::boxSetByHandConvertsForTheOtherSeason()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, otherSeason);
    const QTimeZone tz(zone);
    QVERIFY(tz.isDaylightTime(now) != tz.isDaylightTime(otherSeason));

    platform_->instant = now;
    showTimeTab();
    pick(item);
    QTest::mouseClick(box(), Qt::LeftButton);
    QCOMPARE(box()->isChecked(), tz.isDaylightTime(otherSeason));
    calculate("1800Z");
    const QDateTime stamp = now.addSecs(-5 * 3600); // 1800Z today
    const QDateTime local = stamp.toOffsetFromUtc(tz.offsetFromUtc(otherSeason));
    QCOMPARE(label("lblmap")->text(),
             platform_->fakeLocale.toString(local.time(), QLocale::ShortFormat));
}

void TestClockPanel::westernAustraliaHasNoDaylightSaving()
{
    platform_->instant = utc(2027, 7, 15, 12, 0);
    showTimeTab();
    pick("Eastern");
    QVERIFY(box()->isChecked());
    QVERIFY(box()->isEnabled());
    QCOMPARE(box()->toolTip(), QString());

    pick("W. Australia");
    QVERIFY(!box()->isChecked());
    QVERIFY(!box()->isEnabled());
    const QString why = "W. Australia has no daylight saving time.";
    QCOMPARE(box()->toolTip(), why);
    QCOMPARE(box()->accessibleDescription(), why);
    calculate("2000Z");
    QCOMPARE(label("lblmap")->text(),
             expectedMapTime(utc(2027, 7, 14, 20, 0), QTimeZone("Australia/Perth"),
                             platform_->fakeLocale));

    pick("Pacific");
    QVERIFY(box()->isEnabled());
    QCOMPARE(box()->toolTip(), QString());
}

void TestClockPanel::computerMovedToAnotherZone()
{
    platform_->instant = utc(2027, 1, 15, 12, 0);
    showTimeTab();
    pick("This computer (Europe/Berlin)");
    QVERIFY(!box()->isChecked());
    // The user moves the computer to Sydney, where it is summer: the list,
    // the box and the clock follow at once, without waiting for a tick.
    platform_->setZone(QTimeZone("Australia/Sydney"));
    QCOMPARE(zones()->currentText(), QString("This computer (Australia/Sydney)"));
    QCOMPARE(zones()->toolTip(), zones()->currentText());
    QVERIFY(box()->isChecked());
    QCOMPARE(label("lblLocal")->text(), platform_->timeToText(QTime(23, 0)));
}

void TestClockPanel::mapTimeWorkedOutAgainForANewZoneOrBox()
{
    platform_->instant = utc(2027, 1, 15, 20, 0);
    showTimeTab();
    pick("Eastern");
    calculate("1800Z");
    const QLocale& locale = platform_->fakeLocale;
    const QDateTime stamp = utc(2027, 1, 15, 18, 0);
    QCOMPARE(label("lblmap")->text(), locale.toString(QTime(13, 0), QLocale::ShortFormat));

    pick("Pacific");
    QCOMPARE(label("lblmap")->text(),
             expectedMapTime(stamp, QTimeZone("America/Los_Angeles"), locale));
    QTest::mouseClick(box(), Qt::LeftButton); // a map of the summer
    QCOMPARE(label("lblmap")->text(),
             expectedMapTime(stamp.addMonths(6), QTimeZone("America/Los_Angeles"), locale));
    QCOMPARE(label("lblmap")->toolTip(), label("lblmap")->text());
    // The text typed since is not taken until Calculate.
    child<QLineEdit>(panel_, "txtZulu")->setText("0600Z");
    QTest::mouseClick(box(), Qt::LeftButton);
    QCOMPARE(label("lblmap")->text(),
             expectedMapTime(stamp, QTimeZone("America/Los_Angeles"), locale));
}

void TestClockPanel::refusedMapTimeEmptiesTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString unreadable =
        "Please enter the map time in UTC as hours and minutes, such as 1800Z.";
    QTest::newRow("not a time") << "6 pm" << unreadable;
    QTest::newRow("hour out of range") << "2500Z" << unreadable;
}

void TestClockPanel::refusedMapTimeEmptiesTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    showTimeTab();
    calculate("1800Z");
    QCOMPARE(platform_->messages, QStringList({"Please pick your time zone first."}));
    QCOMPARE(label("lblmap")->text(), QString());

    pick("Eastern");
    calculate("1800Z");
    QVERIFY(!label("lblmap")->text().isEmpty());
    calculate(typed);
    QCOMPARE(platform_->messages, QStringList({"Please pick your time zone first.", message}));
    QCOMPARE(label("lblmap")->text(), QString());
    QCOMPARE(label("lblmap")->toolTip(), QString());
    QCOMPARE(child<QLineEdit>(panel_, "txtZulu")->text(), typed);
    // Nothing comes back with a new zone.
    pick("Central");
    QCOMPARE(label("lblmap")->text(), QString());
}

void TestClockPanel::storedZoneIsPickedAtLoad_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("picked");
    QTest::newRow("a named zone by its IANA id") << "America/Denver"
                                                 << "Mountain";
    QTest::newRow("the computer's own") << "computer"
                                        << "This computer (Europe/Berlin)";
    QTest::newRow("no entry") << ""
                              << "";
    QTest::newRow("a zone the list does not offer") << "Europe/Paris"
                                                    << "";
    QTest::newRow("the name instead of the id") << "Mountain"
                                                << "";
}

void TestClockPanel::storedZoneIsPickedAtLoad()
{
    QFETCH(QString, stored);
    QFETCH(QString, picked);
    FakePlatform platform;
    platform.zone = QTimeZone("Europe/Berlin");
    platform.instant = utc(2027, 7, 15, 12, 0);
    if (!stored.isEmpty())
        platform.settingsStore["timezone"] = stored;
    MainWindow w(platform);
    w.load();
    auto* list = child<QComboBox>(w.panel(kTimeTab), "cmbZones");
    QCOMPARE(list->currentText(), picked);
    // The box follows the restored zone; nothing is written back.
    QCOMPARE(child<QCheckBox>(w.panel(kTimeTab), "chkSavings")->isChecked(), !picked.isEmpty());
    QCOMPARE(platform.settingsWrites, QStringList());
}

void TestClockPanel::zonePickedByTheUserIsStored_data()
{
    QTest::addColumn<QString>("how"); // a key on the closed list, or "click NAME" in the open one
    QTest::addColumn<QString>("stored");
    QTest::newRow("Down on the closed list") << "Down"
                                             << "America/Anchorage";
    QTest::newRow("a letter typed") << "P"
                                    << "America/Los_Angeles";
    QTest::newRow("End, the computer's own") << "End"
                                             << "computer";
    QTest::newRow("a click in the open list") << "click Eastern"
                                              << "America/New_York";
}

void TestClockPanel::zonePickedByTheUserIsStored()
{
    // Every way the user picks a zone stores it, once.
    QFETCH(QString, how);
    QFETCH(QString, stored);
    showTimeTab();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    zones()->setFocus(Qt::TabFocusReason);
    if (how.startsWith("click ")) {
        zones()->showPopup();
        QAbstractItemView* view = zones()->view();
        QVERIFY(view->isVisible());
        const QModelIndex row = view->model()->index(zones()->findText(how.mid(6)), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        QVERIFY(!view->isVisible());
    } else {
        const QKeySequence key(how);
        QTest::keyClick(zones(), Qt::Key(key[0].key()));
    }
    QCOMPARE(platform_->settingsWrites, QStringList("timezone=" + stored));
}

void TestClockPanel::closedListShowsAFormThatFits_data()
{
    QTest::addColumn<QByteArray>("zone"); // the computer's
    QTest::addColumn<QString>("item");    // picked
    QTest::newRow("Europe/Berlin")
        << QByteArray("Europe/Berlin") << "This computer (Europe/Berlin)";
    QTest::newRow("a three-part id") << QByteArray("America/Argentina/Buenos_Aires")
                                     << "This computer (America/Argentina/Buenos_Aires)";
    QTest::newRow("UTC, short enough") << QByteArray("UTC") << "This computer (UTC)";
    QTest::newRow("a named zone") << QByteArray("Europe/Berlin") << "W. Australia";
}

void TestClockPanel::closedListShowsAFormThatFits()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, item);
    platform_->setZone(zoneById(zone));
    panel_->showTime();
    showTimeTab();
    pick(item);
    auto* list = qobject_cast<ZoneList*>(zones());
    QVERIFY(list);
    // The forms it may show, longest first; the first that fits is shown.
    QStringList forms{item};
    if (item.startsWith("This computer"))
        forms += computerZoneShortNames(zoneById(zone));
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int field =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    const QString shown = list->shownText();
    QVERIFY2(list->fontMetrics().horizontalAdvance(shown) <= field, qPrintable(shown));
    QVERIFY2(forms.contains(shown), qPrintable(shown));
    for (const QString& longer : forms.first(forms.indexOf(shown)))
        QVERIFY2(list->fontMetrics().horizontalAdvance(longer) > field - 4, qPrintable(longer));
    if (zone == "Europe/Berlin" && item != "W. Australia")
        QVERIFY(shown != item); // the case the list was cut at
    // On screen, it is what a plain list holding only that form shows.
    QComboBox plain;
    plain.setFont(list->font());
    plain.setPalette(list->palette());
    plain.resize(list->size());
    plain.addItem(shown);
    const auto image = [](QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(image(list), image(&plain));
    // The whole name stays in the open list, the tooltip and for screen readers.
    QCOMPARE(list->itemText(list->currentIndex()), item);
    QCOMPARE(list->toolTip(), item.startsWith("This computer") ? item : QString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Value), item);
}

void TestClockPanel::formThatFits_data()
{
    QTest::addColumn<int>("spare"); // pixels beyond (or short of) a form's width
    QTest::addColumn<int>("form");  // which form's width, 0 the whole name
    QTest::addColumn<QString>("shown");
    const QString full = "This computer (Europe/Berlin)";
    QTest::newRow("room for the whole name") << 0 << 0 << full;
    QTest::newRow("a pixel short of it") << -1 << 0 << "This computer (Berlin)";
    QTest::newRow("room for the second form") << 0 << 2 << "Computer (Berlin)";
    QTest::newRow("a pixel short of the last") << -1 << 3 << "Berl…";
}

void TestClockPanel::formThatFits()
{
    QFETCH(int, spare);
    QFETCH(int, form);
    QFETCH(QString, shown);
    const QStringList forms{"This computer (Europe/Berlin)", "This computer (Berlin)",
                            "Computer (Berlin)", "Berlin"};
    const QFontMetrics metrics(zones()->font());
    const int width = metrics.horizontalAdvance(forms[form]) + spare;
    const QString text = fittingText(forms[0], forms.mid(1), metrics, width);
    if (shown.endsWith(u'…')) {
        QVERIFY2(text.endsWith(u'…') && metrics.horizontalAdvance(text) <= width, qPrintable(text));
        QVERIFY2(forms[3].startsWith(text.chopped(1)), qPrintable(text));
    } else {
        QCOMPARE(text, shown);
    }
}

CIRRANOX_UI_TEST_MAIN(TestClockPanel)
#include "tst_clockpanel.moc"
