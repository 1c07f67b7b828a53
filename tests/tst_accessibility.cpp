// SPDX-License-Identifier: MIT
// What a screen reader gets through Qt's accessibility interfaces: results
// read with their values and announced once, units and captions tied to their
// boxes, a read-only output, the tab strip's current tab, and no decoration.

#include "app/aboutbox.h"
#include "app/accessibility/events.h"
#include "app/mainwindow.h"
#include "app/panels/zoneclockpanel.h"
#include "app/referencewindow.h"
#include "app/tabstrip.h"
#include "version.h"

#include "tests/support/steps.h"
#include "tests/support/uifixture.h"
#include "tests/support/utc.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>

using namespace cirranox;
using namespace cirranox::test;

namespace {

struct Seen
{
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name; // of what the event is about
};

// Every accessibility event the program sends, as a screen reader would get it.
QList<Seen>& seen()
{
    static QList<Seen> events;
    return events;
}

void record(QAccessibleEvent& event)
{
    QAccessibleInterface* iface = event.accessibleInterface();
    QString name = iface ? iface->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type() == QAccessible::Announcement)
        name = static_cast<QAccessibleAnnouncementEvent&>(event).message();
#endif
    seen().append({event.type(), event.object(), event.child(), name});
}

QStringList announcements()
{
    QStringList said;
    for (const Seen& e : seen())
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (e.type == QAccessible::Announcement)
#else
        // Before Qt 6.8: the notification object, which has no QObject.
        if (e.type == QAccessible::ObjectShow && !e.object)
#endif
            said.append(e.name);
    return said;
}

QAccessibleInterface* accessible(QObject* root, const QString& name)
{
    QObject* found = root->findChild<QObject*>(name);
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void resultsReadWithTheirValue_data();
    void resultsReadWithTheirValue();
    void boxesGiveTheirWholeText_data();
    void boxesGiveTheirWholeText();
    void textInterfacesAtBothEnds_data();
    void textInterfacesAtBothEnds();
    void childrenAtBothEnds_data();
    void childrenAtBothEnds();
    void statesEitherWay();
    void firstFocusIsNoCaretMove_data();
    void firstFocusIsNoCaretMove();
    void zoneIsReadOnFocusAndEachChange();
    void zonePickedFromTheOpenListIsSaidOnce();
    void mapTimeWorkedOutAgainIsAnnouncedOnce();
    void labelsTellTheirNewText();
    void tabChangeEmptiesTheFrameWithoutASelection_data();
    void tabChangeEmptiesTheFrameWithoutASelection();
    void onlyShownControlsReachReaders();
    void boxesCarryTheirUnit_data();
    void boxesCarryTheirUnit();
    void captionsLabelTheirBoxes_data();
    void captionsLabelTheirBoxes();
    void decorationIsHidden_data();
    void decorationIsHidden();
    void outputIsReadOnlyButReachable();
    void tabStripPointsAtTheCurrentTab_data();
    void tabStripPointsAtTheCurrentTab();
    void tabStatesWithTheFocusElsewhere_data();
    void tabStatesWithTheFocusElsewhere();
    void tabChangeFromABoxIsAnnounced();
    void referencePagesHaveACaretAndTables_data();
    void referencePagesHaveACaretAndTables();
    void referenceRowsAreReadWhole_data();
    void referenceRowsAreReadWhole();
    void aboutWindowIsNamedAndItsTextsReachable();

private:
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
};

void TestAccessibility::initTestCase()
{
    // Offscreen, QAccessible::isActive() stays false (setActive only tells
    // observers, and there is no bridge), so Qt passes no event on, not even to
    // an update handler; the program's own events are watched where it sends them.
    watchAccessibilityEvents(record);
}

void TestAccessibility::init()
{
    window_.reset();
    platform_ = std::make_unique<FakePlatform>();
    platform_->zone = QTimeZone("America/New_York");
    platform_->instant = utc(2027, 1, 15, 19, 5, 9);
    window_ = std::make_unique<MainWindow>(*platform_);
    window_->load();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    seen().clear();
}

void TestAccessibility::resultsReadWithTheirValue_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("text"); // QAccessible::Text
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("announced"); // empty: nothing is announced

    const int name = QAccessible::Name, value = QAccessible::Value,
              description = QAccessible::Description;
    QTest::newRow("wind chill") << 5 << QStringList{"windspeed=20", "temperature=10", "Command4"}
                                << "windchill" << name << "Wind chill: -8.9 °F"
                                << "Wind chill: -8.9 °F";
    // The level's advice, a tooltip on the mark, is said once with both rows.
    const QString advice = "Danger: heat cramps or heat exhaustion are likely, and heat stroke "
                           "is possible with long exposure or activity.";
    const QString heat = "Heat index in degrees Fahrenheit: 105.2; "
                         "Heat index in degrees Celsius: 40.7; " +
                         advice;
    // On focus a reader says the name: the advice is there, said once.
    QTest::newRow("heat index in °F with its risk and advice")
        << 6 << QStringList{"RH=50", "temp=95", "Command7"} << "outf" << name
        << "Heat index in degrees Fahrenheit: 105.2, " + advice << heat;
    QTest::newRow("heat index in °C with its risk and advice")
        << 6 << QStringList{"RH=50", "temp=95", "Command7"} << "outc" << name
        << "Heat index in degrees Celsius: 40.7, " + advice << heat;
    // The advice is in the name, not said again as a description: the
    // tooltip's key to the chart is all the description holds.
    QTest::newRow("heat index advice not said again as a description")
        << 6 << QStringList{"RH=50", "temp=95", "Command7"} << "outc" << description
        << "Ctrl+M shows this answer on the chart." << heat;
    QTest::newRow("heat index below the first level says no advice")
        << 6 << QStringList{"RH=40", "temp=79", "Command7"} << "outf" << description
        << "Ctrl+M shows this answer on the chart."
        << "Heat index in degrees Fahrenheit: 78.5; Heat index in degrees Celsius: 25.8";
    QTest::newRow("relative humidity") << 8 << QStringList{"txtRHTemp=70", "txtRHDew=50", "ResetRH"}
                                       << "lblRH" << name << "Relative humidity: 49 %"
                                       << "Relative humidity: 49 %";
    QTest::newRow("moisture: dewpoint")
        << 9 << QStringList{"txtDry=80", "txtWet=70", "txtPressure=29.92", "Command6"} << "lblDew1"
        << name << "Dewpoint temperature: 65.2 °F"
        << "Relative humidity: 61 %; Dewpoint temperature: 65.2 °F";
    QTest::newRow("moisture: frost point below freezing")
        << 9 << QStringList{"txtDry=20", "txtWet=13.6", "txtPressure=25", "Command6"} << "lblDew1"
        << name << "Frost point temperature: -14.0 °F"
        << "Relative humidity: 16 %; Frost point temperature: -14.0 °F";
    // A switch of units keeps the inputs, now in the other scale: the answer
    // goes, with nothing more to say.
    QTest::newRow("relative humidity gone with a switch to °C")
        << 8 << QStringList{"txtRHTemp=70", "txtRHDew=50", "ResetRH", "optC1"} << "lblRH" << name
        << "Relative humidity"
        << "Relative humidity: 49 %";
    QTest::newRow("moisture answers gone with a switch to millibars")
        << 9 << QStringList{"txtDry=80", "txtWet=70", "txtPressure=29.92", "Command6", "optC2"}
        << "lblDew1" << name << "Dewpoint temperature"
        << "Relative humidity: 61 %; Dewpoint temperature: 65.2 °F";
    QTest::newRow("conversion input gives its unit, as the calculator boxes do")
        << 1 << QStringList{"fc", "inp=212", "Command2"} << "inp" << description << "°F"
        << "Output: 100.0 °C";
    QTest::newRow("conversion input's unit goes with Reset")
        << 1 << QStringList{"fc", "inp=212", "Command2", "Command3"} << "inp" << description << ""
        << "Output: 100.0 °C";
    // The greyed daylight box is passed by Tab: the list before it gives why.
    QTest::newRow("a zone without daylight time: the list says why")
        << 7 << QStringList{"cmbZones=W. Australia"} << "cmbZones" << description
        << "W. Australia has no daylight saving time."
        << "";
    QTest::newRow("a zone without daylight time: the greyed box says why")
        << 7 << QStringList{"cmbZones=W. Australia"} << "chkSavings" << description
        << "W. Australia has no daylight saving time."
        << "";
    QTest::newRow("a zone with daylight time again: no reason left")
        << 7 << QStringList{"cmbZones=W. Australia", "cmbZones=Pacific"} << "cmbZones"
        << description << ""
        << "";
    QTest::newRow("the zone list reads its choice, as Qt's own list does")
        << 7 << QStringList{"cmbZones=Central"} << "cmbZones" << name << "Central"
        << "";
    QTest::newRow("converted output")
        << 1 << QStringList{"fc", "inp=212", "Command2"} << "outp" << value << "100.0"
        << "Output: 100.0 °C";
    QTest::newRow("output says which conversion ran on another tab")
        << 1 << QStringList{"fc", "page=2", "inp=212", "Command2"} << "outp" << description
        << "°F to °C"
        << "Output: 100.0 °C";
    QTest::newRow("map time in local time")
        << 7 << QStringList{"cmbZones=Eastern", "txtZulu=1800Z", "Command9"} << "lblmap" << name
        << "Map time in local time: 13:00"
        << "Map time in local time: 13:00";
    QTest::newRow("map time on the previous day, in words")
        << 7 << QStringList{"cmbZones=Eastern", "txtZulu=0300Z", "Command9"} << "lblmap" << name
        << "Map time in local time: 22:00 on the previous day"
        << "Map time in local time: 22:00 on the previous day";
    QTest::newRow("local clock, read but not announced")
        << 7 << QStringList{"tick"} << "lblLocal" << name << "Current local time: 14:05:09"
        << "";
    QTest::newRow("UTC clock, read but not announced")
        << 7 << QStringList{"cmbZones=Eastern", "tick"} << "lblUTC" << name
        << "Current UTC time: 19:05:09"
        << "";
    QTest::newRow("Reset empties the result to its caption")
        << 5 << QStringList{"windspeed=20", "temperature=10", "Command4", "Command5"} << "windchill"
        << name << "Wind chill"
        << "Wind chill: -8.9 °F";
}

void TestAccessibility::resultsReadWithTheirValue()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(int, text);
    QFETCH(QString, expected);
    QFETCH(QString, announced);

    window_->tabs()->selectByUser(tab - 1);
    seen().clear();
    run(*window_, steps);
    if (steps.contains(QStringLiteral("tick")))
        run(*window_, {QStringLiteral("tick")}); // a second tick says nothing new

    QAccessibleInterface* iface = accessible(window_.get(), result);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Text(text)), expected);
    QCOMPARE(announcements(), announced.isEmpty() ? QStringList() : QStringList{announced});
    QVERIFY(platform_->messages.isEmpty());
}

void TestAccessibility::boxesGiveTheirWholeText_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // A reader builds the line from the attribute runs: each must cover it
    // all, or the last character is lost ("212" read as "21", "E" as nothing).
    QTest::newRow("typed input") << 1 << QStringList{"inp=212"} << "inp"
                                 << "212";
    QTest::newRow("pressure with decimals")
        << 9 << QStringList{"txtPressure=29.92"} << "txtPressure"
        << "29.92";
    QTest::newRow("two-letter compass point")
        << 4 << QStringList{"direc", "inp=225", "Command2"} << "outp"
        << "SW";
    QTest::newRow("one-letter compass point")
        << 4 << QStringList{"direc", "inp=90", "Command2"} << "outp"
        << "E";
    QTest::newRow("empty box") << 10 << QStringList{} << "severein"
                               << "";
}

void TestAccessibility::boxesGiveTheirWholeText()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, text);
    window_->tabs()->selectByUser(tab - 1);
    run(*window_, steps);
    QAccessibleTextInterface* t = accessible(window_.get(), box)->textInterface();
    QVERIFY(t);
    QCOMPARE(t->characterCount(), int(text.size()));
    QCOMPARE(t->text(0, t->characterCount()), text);
    int start = -1, end = -1;
    QCOMPARE(t->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        t->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    QCOMPARE(accessible(window_.get(), box)->text(QAccessible::Value), text);
}

void TestAccessibility::textInterfacesAtBothEnds_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("name"); // a control, or "spotting" or "tropical" for a page
    QTest::addColumn<bool>("caret");   // has a caret, a selection and characters on screen
    // A page's text ends in the line end after its last paragraph, which is
    // no place on the page: its caret and selections reach one short of it.
    QTest::addColumn<int>("reach");
    QTest::newRow("typed input") << 1 << QStringList{"inp=212"} << "inp" << true << 0;
    QTest::newRow("one-letter output")
        << 4 << QStringList{"direc", "inp=90", "Command2"} << "outp" << true << 0;
    QTest::newRow("zone list") << 7 << QStringList{"cmbZones=Eastern"} << "cmbZones" << false << 0;
    QTest::newRow("spotting page") << 1 << QStringList{} << "spotting" << true << -1;
    QTest::newRow("tropical page") << 1 << QStringList{} << "tropical" << true << -1;
}

void TestAccessibility::textInterfacesAtBothEnds()
{
    // Offsets run from 0 to the length itself, where the caret stands after
    // typing: every range is asked at both ends and just past them.
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, name);
    QFETCH(bool, caret);
    QFETCH(int, reach);
    window_->tabs()->selectByUser(tab - 1);
    run(*window_, steps);
    QAccessibleInterface* iface = nullptr;
    if (name == QLatin1String("spotting") || name == QLatin1String("tropical")) {
        ReferenceWindow* page = ReferenceWindow::showTopic(name == QLatin1String("spotting")
                                                               ? ReferenceWindow::Topic::Spotting
                                                               : ReferenceWindow::Topic::Tropical,
                                                           *platform_, window_.get());
        QVERIFY(QTest::qWaitForWindowExposed(page));
        iface = QAccessible::queryAccessibleInterface(page->page());
    } else {
        iface = accessible(window_.get(), name);
    }
    QAccessibleTextInterface* t = iface->textInterface();
    QVERIFY(t);
    const int n = t->characterCount();
    QVERIFY(n > 0);
    const QString all = t->text(0, n);
    QCOMPARE(all.size(), n);
    QCOMPARE(t->text(n - 1, n), all.right(1));
    QCOMPARE(t->text(n, n), QString());
    QCOMPARE(t->text(n, n + 1), QString());
    QCOMPARE(t->text(-1, 0), QString());

    int start = -2, end = -2;
    // One attribute run over the whole text, from its first character to its last.
    for (int offset : {0, n - 1}) {
        t->attributes(offset, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{0, n}));
    }
    for (int offset : {-1, n, n + 1}) {
        t->attributes(offset, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{offset, offset}));
    }
    QCOMPARE(t->textAtOffset(0, QAccessible::CharBoundary, &start, &end), all.left(1));
    QCOMPARE((std::pair{start, end}), (std::pair{0, 1}));
    QCOMPARE(t->textAtOffset(n - 1, QAccessible::CharBoundary, &start, &end), all.right(1));
    QCOMPARE((std::pair{start, end}), (std::pair{n - 1, n}));
    // The line at the end is the last line; past it there is none.
    int lastStart = -2, lastEnd = -2;
    const QString last = t->textAtOffset(n - 1, QAccessible::LineBoundary, &lastStart, &lastEnd);
    QVERIFY(all.endsWith(last));
    QCOMPARE(lastEnd, n);
    QCOMPARE(t->textAtOffset(n, QAccessible::LineBoundary, &start, &end), last);
    QCOMPARE((std::pair{start, end}), (std::pair{lastStart, lastEnd}));
    QCOMPARE(t->textAtOffset(n + 1, QAccessible::LineBoundary, &start, &end), QString());

    if (!caret)
        return;
    QVERIFY(!t->characterRect(0).isEmpty());
    QVERIFY(!t->characterRect(n - 1).isEmpty());
    QVERIFY(t->characterRect(n).isEmpty());
    QVERIFY(t->characterRect(n + 1).isEmpty());
    const int e = n + reach;
    t->setCursorPosition(n);
    QCOMPARE(t->cursorPosition(), e);
    t->setCursorPosition(0);
    QCOMPARE(t->cursorPosition(), 0);
    // Selections from the first character and to the last, and all of it
    // asked to the very end.
    for (auto [from, to] :
         {std::pair{0, e}, std::pair{0, 1}, std::pair{e - 1, e}, std::pair{0, n}}) {
        t->setSelection(0, from, to);
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{from, std::min(to, e)}));
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
    }
}

void TestAccessibility::childrenAtBothEnds_data()
{
    QTest::addColumn<QString>("name"); // "centralwidget", "tabs" or "cmbZones"
    QTest::addColumn<int>("count");
    // The page area: the strip, the panel in front and the Convert frame.
    QTest::newRow("page area") << "centralwidget" << -1;
    QTest::newRow("tab strip") << "tabs" << 10;
    QTest::newRow("zone list") << "cmbZones" << 1;
}

void TestAccessibility::childrenAtBothEnds()
{
    // Children are asked by index from 0 to the count less one, and a reader
    // asks at the count and before 0 too: there is nothing there.
    QFETCH(QString, name);
    QFETCH(int, count);
    QAccessibleInterface* iface = accessible(window_.get(), name);
    QVERIFY(iface);
    const int n = iface->childCount();
    if (count >= 0)
        QCOMPARE(n, count);
    QVERIFY(n > 0);
    for (int index : {0, n - 1}) {
        QAccessibleInterface* child = iface->child(index);
        QVERIFY(child);
        QVERIFY(child->isValid());
        QCOMPARE(iface->indexOfChild(child), index);
        QCOMPARE(child->parent(), iface);
    }
    QCOMPARE(iface->child(-1), nullptr);
    QCOMPARE(iface->child(n), nullptr);
    QCOMPARE(iface->indexOfChild(nullptr), -1);
}

void TestAccessibility::statesEitherWay()
{
    // Each state checked where it holds and where it does not.
    window_->tabs()->selectByUser(6);
    QAccessibleInterface* zones = accessible(window_.get(), "cmbZones");
    QVERIFY(zones->state().expandable);
    QVERIFY(!zones->state().expanded);
    zones->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(zones->state().expanded);
    zones->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(!zones->state().expanded);
    window_->tabs()->selectByUser(0);
    const QAccessible::State input = accessible(window_.get(), "inp")->state();
    QVERIFY(input.editable && !input.readOnly);
    const QAccessible::State output = accessible(window_.get(), "outp")->state();
    QVERIFY(output.readOnly && !output.editable);
    QVERIFY(accessible(window_.get(), "inp")->editableTextInterface());
    QCOMPARE(accessible(window_.get(), "outp")->editableTextInterface(), nullptr);
}

void TestAccessibility::firstFocusIsNoCaretMove_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    // Qt's box takes its first caret position for a move and reports it just
    // before the focus: Orca then counts the box as spoken and is silent.
    const std::pair<int, const char*> boxes[] = {
        {1, "inp"},    {1, "outp"},        {5, "windspeed"}, {5, "temperature"}, {6, "RH"},
        {6, "temp"},   {7, "txtZulu"},     {8, "txtRHTemp"}, {8, "txtRHDew"},    {9, "txtDry"},
        {9, "txtWet"}, {9, "txtPressure"}, {10, "severein"},
    };
    for (const auto& [tab, box] : boxes)
        QTest::newRow(box) << tab << QString::fromLatin1(box);
}

void TestAccessibility::firstFocusIsNoCaretMove()
{
    QFETCH(int, tab);
    QFETCH(QString, box);
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->tabs()->selectByUser(tab - 1);
    auto* edit = child<QLineEdit>(window_.get(), qPrintable(box));
    // Qt sends its caret event where it signals this; the caret stays put.
    QSignalSpy moves(edit, &QLineEdit::cursorPositionChanged);
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());
    QCOMPARE(moves.count(), 0);
}

void TestAccessibility::zoneIsReadOnFocusAndEachChange()
{
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->tabs()->selectByUser(6);
    auto* zones = child<QComboBox>(window_.get(), "cmbZones");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(zones);
    QCOMPARE(iface->text(QAccessible::Name), QString("Time zone"));
    // On focus a reader reads the choice as the box's text, and as its name,
    // which flat review reads.
    zones->setCurrentIndex(1);
    QCOMPARE(iface->text(QAccessible::Name), zones->itemText(1));
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
             zones->itemText(1));
    QCOMPARE(iface->text(QAccessible::Value), zones->itemText(1));
    // Each change from the keyboard is said once, with the new zone.
    zones->setFocus(Qt::TabFocusReason);
    seen().clear();
    QTest::keyClick(zones, Qt::Key_Down);
    QCOMPARE(zones->currentIndex(), 2);
    QTest::keyClick(zones, Qt::Key_Up);
    QCOMPARE(announcements(), (QStringList{zones->itemText(2), zones->itemText(1)}));
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
             zones->itemText(1));
    // An item whose text is cut short to fit reads whole.
    zones->setItemData(1, QStringLiteral("Central, America/Chicago"), Qt::AccessibleTextRole);
    QCOMPARE(iface->text(QAccessible::Name), QString("Central, America/Chicago"));
    QCOMPARE(iface->text(QAccessible::Value), QString("Central, America/Chicago"));
}

void TestAccessibility::zonePickedFromTheOpenListIsSaidOnce()
{
    // The reader follows the open list and reads the box once it closes: the
    // program adds only what changed with the zone.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->tabs()->selectByUser(6);
    QCoreApplication::processEvents(); // the tab is said first
    auto* zones = child<QComboBox>(window_.get(), "cmbZones");
    zones->setFocus(Qt::TabFocusReason);
    auto pickFromList = [zones] {
        zones->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(zones->view()->window()));
        QTest::keyClick(zones->view(), Qt::Key_Down);
        QTest::keyClick(zones->view(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the close is over
    };
    seen().clear();
    pickFromList();
    QCOMPARE(zones->currentText(), QString("Central"));
    QCOMPARE(announcements(), QStringList());
    // With a map time shown, the new map time is said, once.
    run(*window_, {"txtZulu=1800Z", "Command9"});
    zones->setFocus(Qt::TabFocusReason);
    seen().clear();
    pickFromList();
    QCOMPARE(zones->currentText(), QString("Eastern"));
    QCOMPARE(announcements(), QStringList{"Map time in local time: 13:00"});
    // A key in the closed list afterwards is said with its zone again.
    seen().clear();
    QTest::keyClick(zones, Qt::Key_Down);
    QCOMPARE(announcements(), QStringList{"Mountain; Map time in local time: 11:00"});
}

void TestAccessibility::mapTimeWorkedOutAgainIsAnnouncedOnce()
{
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->tabs()->selectByUser(6);
    run(*window_, {"cmbZones=Eastern", "txtZulu=0300Z", "Command9"});
    seen().clear();
    // Daylight time ticked by hand: the map time an hour later.
    auto* savings = child<QCheckBox>(window_.get(), "chkSavings");
    savings->setFocus(Qt::TabFocusReason);
    QTest::keyClick(savings, Qt::Key_Space);
    QVERIFY(savings->isChecked());
    QCOMPARE(announcements(), QStringList{"Map time in local time: 23:00 on the previous day"});
    // A new zone: said with the map time it gives.
    auto* zones = child<QComboBox>(window_.get(), "cmbZones");
    zones->setFocus(Qt::TabFocusReason);
    seen().clear();
    QTest::keyClick(zones, Qt::Key_Up);
    QCOMPARE(zones->currentText(), QString("Central"));
    QCOMPARE(announcements(),
             QStringList{"Central; Map time in local time: 21:00 on the previous day"});
    // A tick that changes nothing says nothing.
    seen().clear();
    run(*window_, {"tick"});
    QCOMPARE(announcements(), QStringList());
}

void TestAccessibility::labelsTellTheirNewText()
{
    // A reader told nothing keeps a label's old text, and one that found it
    // hidden while empty keeps skipping it: flat review read "Input: 212
    // Convert", no unit.
    auto* inunit = child<QLabel>(window_.get(), "inunit");
    auto eventsAbout = [](QObject* object) {
        QList<QAccessible::Event> types;
        for (const Seen& e : seen())
            if (e.object == object)
                types.append(e.type);
        return types;
    };
    run(*window_, {"fc", "inp=212", "Command2"});
    QCOMPARE(eventsAbout(inunit), QList<QAccessible::Event>{QAccessible::NameChanged});
    QCOMPARE(QAccessible::queryAccessibleInterface(inunit)->text(QAccessible::Name), QString("°F"));
    seen().clear();
    run(*window_, {"kc", "inp=300", "Command2"});
    QCOMPARE(eventsAbout(inunit), QList<QAccessible::Event>{QAccessible::NameChanged});
    seen().clear();
    run(*window_, {"Command3"});
    QCOMPARE(eventsAbout(inunit), QList<QAccessible::Event>{QAccessible::NameChanged});
    QVERIFY(!QAccessible::queryAccessibleInterface(inunit)->state().invisible);
    // A unit beside a calculator's box, and a caption that changes.
    window_->tabs()->selectByUser(4);
    seen().clear();
    run(*window_, {"COption"});
    QCOMPARE(eventsAbout(child<QLabel>(window_.get(), "windunit")),
             QList<QAccessible::Event>{QAccessible::NameChanged});
}

void TestAccessibility::tabChangeEmptiesTheFrameWithoutASelection_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("selected"); // the focused box's text, as Tab leaves it
    QTest::newRow("in the Input") << "inp" << false;
    QTest::newRow("in the Input, its text selected") << "inp" << true;
    QTest::newRow("in the Output, its text selected") << "outp" << true;
}

void TestAccessibility::tabChangeEmptiesTheFrameWithoutASelection()
{
    // A reader hears a selection made or dropped in the focused box as the
    // user's doing: "selection deleted", "text unselected".
    QFETCH(QString, focus);
    QFETCH(bool, selected);
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    run(*window_, {"fc", "inp=212", "Command2"});
    auto* inp = child<QLineEdit>(window_.get(), "inp");
    auto* outp = child<QLineEdit>(window_.get(), "outp");
    auto* box = focus == QLatin1String("inp") ? inp : outp;
    box->setFocus(Qt::TabFocusReason);
    if (selected)
        box->selectAll();
    else
        box->deselect();
    // Qt tells readers of each change about when it signals it.
    QList<bool> passedOn;
    for (QLineEdit* emptied : {inp, outp}) {
        connect(emptied, &QLineEdit::selectionChanged, this, [&passedOn, emptied] {
            QAccessibleTextSelectionEvent event(emptied, -1, -1);
            passedOn << reachesScreenReaders(event);
        });
        connect(emptied, &QLineEdit::textChanged, this, [&passedOn, emptied] {
            QAccessibleTextRemoveEvent event(emptied, 0, QStringLiteral("212"));
            passedOn << reachesScreenReaders(event);
        });
        connect(emptied, &QLineEdit::cursorPositionChanged, this, [&passedOn, emptied] {
            QAccessibleTextCursorEvent event(emptied, 0);
            passedOn << reachesScreenReaders(event);
        });
    }
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window_->tabs()->currentIndex(), 1);
    QCOMPARE(inp->text(), QString());
    QCOMPARE(outp->text(), QString());
    QVERIFY(!passedOn.isEmpty());
    QVERIFY(!passedOn.contains(true));
}

void TestAccessibility::onlyShownControlsReachReaders()
{
    // The page area lists the panel in front and, on a conversion tab, the
    // Convert frame; the others wait unseen.
    auto children = [this]() -> QStringList {
        QStringList names;
        QAccessibleInterface* area =
            QAccessible::queryAccessibleInterface(window_->centralWidget());
        for (int i = 0; i < area->childCount(); ++i) {
            QAccessibleInterface* c = area->child(i);
            if (area->indexOfChild(c) != i)
                names << QStringLiteral("(out of place)");
            if (c->object()->objectName().startsWith(QLatin1String("tabstrips_")) ||
                c->object()->objectName() == QLatin1String("frame1_1"))
                names << c->object()->objectName();
        }
        return names;
    };
    QCOMPARE(children(), (QStringList{"frame1_1", "tabstrips_1"}));
    window_->tabs()->selectByUser(5);
    QCOMPARE(children(), QStringList{"tabstrips_6"});

    // Events about a hidden control stay in the program, but its hiding and
    // showing go out.
    auto* behind = child<QLabel>(window_.get(), "windchill");
    auto* shown = child<QLabel>(window_.get(), "outf");
    QAccessibleEvent hiddenName(behind, QAccessible::NameChanged);
    QAccessibleEvent shownName(shown, QAccessible::NameChanged);
    QAccessibleEvent hidden(behind, QAccessible::ObjectHide);
    QVERIFY(!reachesScreenReaders(hiddenName));
    QVERIFY(reachesScreenReaders(shownName));
    QVERIFY(reachesScreenReaders(hidden));
    // A window built but not yet shown is hidden as a whole.
    MainWindow unshown(*platform_);
    unshown.load();
    QAccessibleEvent early(child<QLabel>(&unshown, "outf"), QAccessible::NameChanged);
    QVERIFY(!reachesScreenReaders(early));
}

void TestAccessibility::boxesCarryTheirUnit_data()
{
    QTest::addColumn<QString>("option"); // clicked first, if any
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("unit");
    QTest::newRow("wind speed in MPH at start") << ""
                                                << "windspeed"
                                                << "MPH";
    QTest::newRow("wind speed in km/h") << "COption"
                                        << "windspeed"
                                        << "km/h";
    QTest::newRow("wind chill temperature back in °F") << "FOption"
                                                       << "temperature"
                                                       << "°F";
    QTest::newRow("relative humidity in percent") << ""
                                                  << "RH"
                                                  << "%";
    QTest::newRow("heat index temperature in °C") << "CelsiusOption"
                                                  << "temp"
                                                  << "°C";
    QTest::newRow("dewpoint in °C") << "optC1"
                                    << "txtRHDew"
                                    << "°C";
    QTest::newRow("dry bulb in °F at start") << ""
                                             << "txtDry"
                                             << "°F";
    QTest::newRow("station pressure in millibars") << "optC2"
                                                   << "txtPressure"
                                                   << "millibars";
    QTest::newRow("station pressure in In. Hg at start") << ""
                                                         << "txtPressure"
                                                         << "In. Hg";
    QTest::newRow("map time in UTC") << ""
                                     << "txtZulu"
                                     << "UTC/Z";
}

void TestAccessibility::boxesCarryTheirUnit()
{
    QFETCH(QString, option);
    QFETCH(QString, box);
    QFETCH(QString, unit);
    if (!option.isEmpty())
        window_->findChild<QRadioButton*>(option)->click();
    QAccessibleInterface* iface = accessible(window_.get(), box);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Description), unit);
}

void TestAccessibility::captionsLabelTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("input") << "inp"
                           << "Input:";
    QTest::newRow("output") << "outp"
                            << "Output:";
    QTest::newRow("wind speed") << "windspeed"
                                << "Wind Speed:";
    QTest::newRow("wind chill temperature") << "temperature"
                                            << "Temperature:";
    QTest::newRow("heat index humidity") << "RH"
                                         << "Humidity:";
    QTest::newRow("heat index temperature") << "temp"
                                            << "Temperature:";
    QTest::newRow("humidity temperature") << "txtRHTemp"
                                          << "Temperature:";
    QTest::newRow("dewpoint") << "txtRHDew"
                              << "Dewpoint:";
    QTest::newRow("dry bulb") << "txtDry"
                              << "Dry Bulb Temp:";
    QTest::newRow("wet bulb") << "txtWet"
                              << "Wet Bulb Temp:";
    QTest::newRow("station pressure") << "txtPressure"
                                      << "Station Pressure:";
    QTest::newRow("zone list, also after a choice") << "cmbZones"
                                                    << "Pick your Time Zone:";
    QTest::newRow("map time") << "txtZulu"
                              << "Map/Image Time:";
    QTest::newRow("severe index value") << "severein"
                                        << "Value:";
}

void TestAccessibility::captionsLabelTheirBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    if (auto* list = window_->findChild<QComboBox*>(box))
        list->setCurrentText(QStringLiteral("Eastern"));
    QAccessibleInterface* iface = accessible(window_.get(), box);
    QVERIFY(iface);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    // And back: the caption says which box it labels.
    const auto labelled = labels.first().first->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), iface->object());
}

void TestAccessibility::decorationIsHidden_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("rule line under the menus") << 1 << "Line2" << true << QStringList{};
    QTest::newRow("rule line on the Time tab") << 7 << "Line1" << true << QStringList{};
    QTest::newRow("blank label on the Moisture tab") << 9 << "Label24" << true << QStringList{};
    QTest::newRow("heat risk mark with no risk yet") << 6 << "optf" << true << QStringList{};
    // Empty for now: a reader that found it hidden would go on skipping the
    // unit that later shows there. With no name, nothing of it is read.
    QTest::newRow("empty input unit stays") << 1 << "inunit" << false << QStringList{};
    QTest::newRow("empty result keeps its caption") << 5 << "windchill" << false << QStringList{};
    QTest::newRow("a unit that shows") << 5 << "windunit" << false << QStringList{};
    // Flat review meets each text once: a result's name holds its caption,
    // and the heat risk, which the mark beside it shows.
    const QStringList humidity{"txtRHTemp=70", "txtRHDew=50", "ResetRH"};
    const QStringList heat{"RH=50", "temp=95", "Command7"};
    QTest::newRow("humidity result's caption") << 8 << "Label22" << true << humidity;
    QTest::newRow("heat index results' caption") << 6 << "Label1" << true << heat;
    QTest::newRow("heat risk mark beside a result") << 6 << "optc" << true << heat;
    QTest::newRow("wind chill result's caption") << 5 << "Label13" << true << QStringList{};
    QTest::newRow("moisture dewpoint's caption") << 9 << "Label26" << true << QStringList{};
    QTest::newRow("map time's caption") << 7 << "Label28" << true << QStringList{};
    QTest::newRow("local clock's caption") << 7 << "Label3" << true << QStringList{};
    QTest::newRow("an input's caption stays") << 8 << "Label20" << false << humidity;
    QTest::newRow("a unit beside a result stays") << 6 << "Label8" << false << heat;
}

void TestAccessibility::decorationIsHidden()
{
    QFETCH(int, tab);
    QFETCH(QString, widget);
    QFETCH(bool, hidden);
    QFETCH(QStringList, steps);
    window_->tabs()->selectByUser(tab - 1);
    run(*window_, steps);
    auto* shown = child<QWidget>(window_.get(), qPrintable(widget));
    QVERIFY(shown->isVisible()); // on screen; only assistive technology skips it
    QCOMPARE(bool(QAccessible::queryAccessibleInterface(shown)->state().invisible), hidden);
}

void TestAccessibility::outputIsReadOnlyButReachable()
{
    auto* outp = child<QLineEdit>(window_.get(), "outp");
    run(*window_, {"fc", "inp=212", "Command2"});
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(outp);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().focusable);
    QVERIFY(outp->focusPolicy() & Qt::TabFocus);
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
             QString("100.0"));
    outp->setFocus();
    QTest::keyClicks(outp, "9");
    QCOMPARE(outp->text(), QString("100.0"));
    // The units read as what they show.
    QCOMPARE(accessible(window_.get(), "outunit")->text(QAccessible::Name), QString("°C"));
}

void TestAccessibility::tabStripPointsAtTheCurrentTab_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("index");
    QTest::newRow("Right arrow") << "Right" << 1;
    QTest::newRow("End") << "End" << 9;
    QTest::newRow("Left arrow wraps to the last") << "Left" << 9;
    QTest::newRow("Ctrl+Tab") << "CtrlTab" << 1;
    QTest::newRow("Press action") << "Press" << 6;
}

void TestAccessibility::tabStripPointsAtTheCurrentTab()
{
    QFETCH(QString, how);
    QFETCH(int, index);
    TabStrip* strip = window_->tabs();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    strip->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    QCOMPARE(list->text(QAccessible::Name), QString("Pages"));
    QCOMPARE(list->focusChild(), list->child(0));
    QVERIFY(list->child(0)->state().focusable);
    seen().clear();

    if (how == QLatin1String("Press"))
        list->child(index)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    else if (how == QLatin1String("CtrlTab"))
        QTest::keyClick(strip, Qt::Key_Tab, Qt::ControlModifier);
    else
        QTest::keyClick(strip, how == QLatin1String("End")    ? Qt::Key_End
                               : how == QLatin1String("Left") ? Qt::Key_Left
                                                              : Qt::Key_Right);

    QCOMPARE(strip->currentIndex(), index);
    QCOMPARE(list->focusChild(), list->child(index));
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(bool(list->child(i)->state().selected), i == index);
        QCOMPARE(bool(list->child(i)->state().focused), i == index);
    }
    QList<QAccessible::Event> sent;
    for (const Seen& e : seen())
        if (e.object == strip && e.child == index)
            sent.append(e.type);
    QCOMPARE(sent, (QList<QAccessible::Event>{QAccessible::Focus, QAccessible::Selection}));
}

void TestAccessibility::tabStatesWithTheFocusElsewhere_data()
{
    QTest::addColumn<int>("tab");       // picked, 1 to 10
    QTest::addColumn<QString>("focus"); // where the keyboard is then
    QTest::newRow("a box") << 1 << "inp";
    QTest::newRow("a button, the last tab picked") << 10 << "Cmd_Severe";
    QTest::newRow("Tab from the strip to the panel") << 5 << "Tab";
}

void TestAccessibility::tabStatesWithTheFocusElsewhere()
{
    // The picked tab stays selected wherever the keyboard is, and is focused
    // only while the strip has the keyboard.
    QFETCH(int, tab);
    QFETCH(QString, focus);
    TabStrip* strip = window_->tabs();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
    list->child(tab - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (focus == QLatin1String("Tab")) {
        strip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(strip, Qt::Key_Tab);
    } else {
        child<QWidget>(window_.get(), qPrintable(focus))->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!strip->hasFocus());
    QCOMPARE(list->focusChild(), nullptr);
    QVERIFY(!list->state().focused);
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(bool(list->child(i)->state().selected), i == tab - 1);
        QCOMPARE(bool(list->child(i)->state().focused), false);
    }
    // Back on the strip, the picked tab has the focus too.
    strip->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(list->focusChild(), list->child(tab - 1));
    for (int i = 0; i < list->childCount(); ++i)
        QCOMPARE(bool(list->child(i)->state().focused), i == tab - 1);
}

void TestAccessibility::tabChangeFromABoxIsAnnounced()
{
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* inp = child<QLineEdit>(window_.get(), "inp");
    inp->setFocus(Qt::TabFocusReason);
    seen().clear();
    QTest::keyClick(inp, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the check waits for the focus to settle
    QCOMPARE(window_->tabs()->currentIndex(), 1);
    QCOMPARE(announcements(), QStringList{"Atmospheric tab"});
}

void TestAccessibility::referencePagesHaveACaretAndTables_data()
{
    QTest::addColumn<ReferenceWindow::Topic>("topic");
    QTest::newRow("spotting") << ReferenceWindow::Topic::Spotting;
    QTest::newRow("tropical") << ReferenceWindow::Topic::Tropical;
}

void TestAccessibility::referencePagesHaveACaretAndTables()
{
    QFETCH(ReferenceWindow::Topic, topic);
    ReferenceWindow* window = ReferenceWindow::showTopic(topic, *platform_, window_.get());
    QTextBrowser* page = window->page();
    QVERIFY(page->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(page->isReadOnly());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
    QVERIFY(iface->textInterface());
    // Arrow keys move a caret through the text, so a screen reader reads it.
    page->setFocus();
    const int before = iface->textInterface()->cursorPosition();
    QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(iface->textInterface()->cursorPosition() > before);
    // The tables stay tables, their first row header cells.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : page->document()->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 0).firstCursorPosition().charFormat().fontWeight(), QFont::Bold);
    window->close();
}

void TestAccessibility::referenceRowsAreReadWhole_data()
{
    QTest::addColumn<ReferenceWindow::Topic>("topic");
    QTest::addColumn<QString>("cell"); // where the caret stands
    QTest::addColumn<QString>("line"); // what a reader reads there
    QTest::newRow("hail size") << ReferenceWindow::Topic::Spotting << "Marble or mothball"
                               << "Looks like: Marble or mothball; Diameter (inches): 1/2 (0.50)\n";
    QTest::newRow("hail size from its second column")
        << ReferenceWindow::Topic::Spotting << "1/4 (0.25)"
        << "Looks like: Pea; Diameter (inches): 1/4 (0.25)\n";
    QTest::newRow("a table's heads") << ReferenceWindow::Topic::Spotting << "Typical damage"
                                     << "Rating; mph; km/h; Typical damage\n";
    QTest::newRow("hurricane category")
        << ReferenceWindow::Topic::Tropical << "3 (major)"
        << "Category: 3 (major); Knots: 96\u2013112; mph: 111\u2013129; km/h: 178\u2013208; "
           "What the wind can do: Devastating damage: frame houses may lose roof decking and "
           "gable ends, many trees down, electricity and water unavailable for days to weeks.\n";
    QTest::newRow("a heading, as the page has it")
        << ReferenceWindow::Topic::Tropical << "From depression to hurricane"
        << "From depression to hurricane\n";
}

void TestAccessibility::referenceRowsAreReadWhole()
{
    QFETCH(ReferenceWindow::Topic, topic);
    QFETCH(QString, cell);
    QFETCH(QString, line);
    ReferenceWindow* window = ReferenceWindow::showTopic(topic, *platform_, window_.get());
    QTextBrowser* page = window->page();
    const QTextCursor found = page->document()->find(cell);
    QVERIFY(!found.isNull());
    QTextCursor caret(page->document());
    caret.setPosition(found.selectionStart());
    page->setTextCursor(caret);
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(page)->textInterface();
    QVERIFY(t);
    int start = -1, end = -1;
    QCOMPARE(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), line);
    QCOMPARE(t->text(start, end), line);
    // The caret the reader is told of stands on the same text as the page's.
    QCOMPARE(t->text(t->cursorPosition(), t->cursorPosition() + int(cell.size())), cell);
    // And a caret the reader places lands there on the page.
    t->setCursorPosition(t->cursorPosition());
    QCOMPARE(page->textCursor().position(), found.selectionStart());
    window->close();
}

void TestAccessibility::aboutWindowIsNamedAndItsTextsReachable()
{
    AboutBox about(*platform_);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(iface->text(QAccessible::Name), QString("About Cirranox"));
    for (const char* name : {"Lbl_IconWorks", "Label2", "Label3", "Lbl_Microsoft", "Label1"}) {
        // A text is a Tab stop read as what it shows; a label left blank is
        // neither.
        auto* label = child<QLabel>(&about, name);
        const QString shown = label->text().trimmed();
        QCOMPARE(bool(label->focusPolicy() & Qt::TabFocus), !shown.isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), shown);
    }
    // A reader's summary of a window leaves out texts of fewer than three
    // words: the version says whose it is.
    auto* version = child<QLabel>(&about, "Lbl_Version");
    QVERIFY(version->focusPolicy() & Qt::TabFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(version)->text(QAccessible::Name),
             QStringLiteral("Cirranox Version ") + QLatin1String(kVersion));
}

CIRRANOX_UI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
