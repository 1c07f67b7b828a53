// SPDX-License-Identifier: MIT
// The charts in the reference window, driven as a user drives them: the two
// Reference menu items, "Show on the chart" in a result's context menu and its
// key, the chart following each new answer, the marked cell and the line under
// the chart, the copies, and what a screen reader reads and hears.

#include "app/accessibility/events.h"
#include "app/chartpage.h"
#include "app/mainwindow.h"
#include "app/referencewindow.h"

#include "tests/support/steps.h"
#include "tests/support/uifixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// Tab numbers count from one, while selectByUser() is given an index from zero, hence the tab - 1
// where these are used.
constexpr int kWindChillTab = 5;
constexpr int kHeatIndexTab = 6;

// What screen readers are told to say, as the program sends it.
QStringList& said()
{
    // The list lives in a function because record() is a plain callback with no object to store
    // into. The tests share it, so init() empties it, and readAndHeard() clears it again right
    // before the steps it listens to.
    static QStringList messages;
    return messages;
}

void record(QAccessibleEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The type is checked before the cast, which is valid for announcement events alone. Their
    // class exists from Qt 6.8 on, so the older branch must not name it.
    if (event.type() == QAccessible::Announcement)
        said().append(static_cast<QAccessibleAnnouncementEvent&>(event).message());
#else
    // Before Qt 6.8: the notification object, which has no QObject.
    if (event.type() == QAccessible::ObjectShow && !event.object())
        said().append(event.accessibleInterface()->text(QAccessible::Name));
#endif
}

ReferenceWindow* openChart(MainWindow& w, ChartKind kind)
{
    // The chart windows are direct children of the main window, told apart by object name. Null
    // means the chart has not been built, which several tests rely on, so these names must stay in
    // step with those the program sets.
    return w.findChild<ReferenceWindow*>(kind == ChartKind::WindChill
                                             ? QStringLiteral("WindChillChart")
                                             : QStringLiteral("HeatIndexChart"),
                                         Qt::FindDirectChildrenOnly);
}

// The text of the chart's cell at the grid's row and column, heads excluded.
QString cellOnPage(ReferenceWindow* chart, int row, int column)
{
    QTextTable* table = chartTable(chart->page()->document());
    // Row 0 and column 0 of the table hold the heads, so the grid's (0, 0) is the table's (1, 1).
    // Marks count on the grid, as the arguments here and in outlined() do.
    const QTextTableCell cell = table->cellAt(row + 1, column + 1);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

bool outlined(ReferenceWindow* chart, int row, int column)
{
    QTextTable* table = chartTable(chart->page()->document());
    // A cell counts as marked when its top border is wider than zero. If the page came to mark a
    // cell by other means, this test and the one in outlinedCells() would have to change with it.
    return table->cellAt(row + 1, column + 1).format().toTableCellFormat().topBorder() > 0;
}

int outlinedCells(ReferenceWindow* chart)
{
    QTextTable* table = chartTable(chart->page()->document());
    int count = 0;
    // Goes over the whole table without the shift by one, so an outline that landed on a head is
    // counted too.
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c)
            count += table->cellAt(r, c).format().toTableCellFormat().topBorder() > 0;
    return count;
}

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { watchAccessibilityEvents(record); }
    void init();
    void cleanup();
    void menuItemsOpenTheChartInThePanelsUnits_data();
    void menuItemsOpenTheChartInThePanelsUnits();
    void showOnTheChart_data();
    void showOnTheChart();
    void nothingToShowBeforeAnAnswer();
    void followsEveryNewAnswer();
    void offTheGridGetsTheLineAlone();
    void copiesAsTextAndImage();
    void cellsInTheHeadsDigits_data();
    void cellsInTheHeadsDigits();
    void readAndHeard();

private:
    // Members are destroyed in reverse order, so the window goes before the platform it was built
    // on. Swapping these two lines would turn that round.
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
};

// Qt Test calls this before each row of a test's table as well as before each test, so no answer
// or open chart carries over from one row to the next.
void TestChartWindow::init()
{
    platform_ = std::make_unique<FakePlatform>();
    window_ = std::make_unique<MainWindow>(*platform_);
    window_->load();
    window_->show();
    // Shortcuts and focus need an active window. Without the wait, a Ctrl+M sent by a test could
    // go unheard.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    said().clear();
}

void TestChartWindow::cleanup()
{
    // A message left on the platform fails the test. One that expects a message has to check and
    // clear it itself, as nothingToShowBeforeAnAnswer() does.
    QVERIFY(platform_->messages.isEmpty());
    window_.reset();
}

void TestChartWindow::menuItemsOpenTheChartInThePanelsUnits_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstHead");
    QTest::addColumn<QString>("line");
    QTest::newRow("wind chill, nothing calculated")
        << kWindChillTab << QStringList() << "Wind chill (°F)"
        << "40 °F"
        << "No answer is marked: calculate on the Wind Chill tab, then choose \"Show on the "
           "chart\" (Ctrl+M).";
    // Nothing is calculated here, so the °C has to come from the panel's unit option and not from
    // an answer.
    QTest::newRow("wind chill in C is Environment Canada's chart")
        << kWindChillTab << QStringList{"COption"} << "Wind chill (°C)"
        << "5 °C"
        << "No answer is marked: calculate on the Wind Chill tab, then choose \"Show on the "
           "chart\" (Ctrl+M).";
    QTest::newRow("wind chill with an answer standing")
        << kWindChillTab << QStringList{"windspeed=15", "temperature=0", "Command4"}
        << "Wind chill (°F)"
        << "40 °F"
        << "15 mph and 0 °F: wind chill \u221219.4 °F, frostbite in about 30 minutes";
    QTest::newRow("heat index") << kHeatIndexTab << QStringList{"RH=60", "temp=96", "Command7"}
                                << "Heat index (°F)"
                                << "80 °F"
                                << "60 % and 96 °F: heat index 116.1 °F, danger";
    QTest::newRow("heat index in C")
        << kHeatIndexTab << QStringList{"CelsiusOption", "RH=60", "temp=35.6", "Command7"}
        << "Heat index (°C)"
        << "26.7 °C"
        << "60 % and 35.6 °C: heat index 46.9 °C, danger";
}

void TestChartWindow::menuItemsOpenTheChartInThePanelsUnits()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    QFETCH(QString, firstHead);
    QFETCH(QString, line);
    const bool wind = tab == kWindChillTab;
    const ChartKind kind = wind ? ChartKind::WindChill : ChartKind::HeatIndex;
    window_->tabs()->selectByUser(tab - 1);
    run(*window_, steps);
    // Nothing is built until asked for.
    QVERIFY(!openChart(*window_, kind));
    (wind ? window_->menu().referenceWindChillChart : window_->menu().referenceHeatIndexChart)
        ->trigger();
    ReferenceWindow* chart = openChart(*window_, kind);
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->chart().title, title);
    QCOMPARE(chart->chart().columnHeads.first(), firstHead);
    // Without an answer the mark's line is empty, while the page tells the user how to get one.
    // The expected line serves both checks: a "No answer" text is turned into an empty one for the
    // mark, and is then looked for as it stands on the page.
    QCOMPARE(chart->mark().line.isEmpty() ? QString() : chart->mark().line,
             line.startsWith("No answer") ? QString() : line);
    QVERIFY2(chart->page()->document()->find(line).hasSelection(), qPrintable(line));
    // The other chart stays unbuilt.
    QVERIFY(!openChart(*window_, wind ? ChartKind::HeatIndex : ChartKind::WindChill));
}

void TestChartWindow::showOnTheChart_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    // The widget that receives the menu request or the key. It need not show a result: "RH" is the
    // humidity box.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("how"); // "menu" or "key"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    const QStringList windChill{"windspeed=15", "temperature=0", "Command4"};
    const QStringList heatIndex{"RH=60", "temp=96", "Command7"};
    QTest::newRow("wind chill, context menu") << kWindChillTab << windChill << "windchill"
                                              << "menu" << 2 << 8 << "\u221219";
    QTest::newRow("wind chill, Ctrl+M") << kWindChillTab << windChill << "windchill"
                                        << "key" << 2 << 8 << "\u221219";
    QTest::newRow("heat index in F, context menu") << kHeatIndexTab << heatIndex << "outf"
                                                   << "menu" << 4 << 8 << "116";
    // Asking from the °C result still opens the °F chart, because the units come from the panel's
    // option. The cell therefore reads 116 and not 47.
    QTest::newRow("heat index in C row, context menu") << kHeatIndexTab << heatIndex << "outc"
                                                       << "menu" << 4 << 8 << "116";
    QTest::newRow("heat index, Ctrl+M from the humidity box") << kHeatIndexTab << heatIndex << "RH"
                                                              << "key" << 4 << 8 << "116";
}

void TestChartWindow::showOnTheChart()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, cell);
    const ChartKind kind = tab == kWindChillTab ? ChartKind::WindChill : ChartKind::HeatIndex;
    window_->tabs()->selectByUser(tab - 1);
    run(*window_, steps);
    auto* target = child<QWidget>(window_.get(), qPrintable(result));
    target->setFocus(Qt::TabFocusReason);
    if (how == QLatin1String("menu")) {
        // sendEvent() returns once the event has been handled, so the menu can be looked up right
        // after it. A menu run in an event loop of its own would hold the test at this point.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  target->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(target, &request);
        auto* menu = target->findChild<QMenu*>(QStringLiteral("copyMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QAction* show = menu->actions().at(1);
        QCOMPARE(show->objectName(), QString("showOnChart"));
        QCOMPARE(show->text(), QString("Show on the c&hart"));
        QCOMPARE(show->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(show->isEnabled());
        show->trigger();
        // Triggering the action from code does not close the popup, and one left open would take
        // the input that follows.
        menu->close();
    } else {
        QTest::keyClick(target, Qt::Key_M, Qt::ControlModifier);
    }
    ReferenceWindow* chart = openChart(*window_, kind);
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // 15 mph and 0 °F are row (15 - 5) / 5 = 2 and column (40 - 0) / 5 = 8. 60 % and 96 °F are row
    // (60 - 40) / 5 = 4 and column (96 - 80) / 2 = 8.
    QCOMPARE(chart->mark().row, row);
    QCOMPARE(chart->mark().column, column);
    // The cell on the page is the one outlined, and the only one.
    QCOMPARE(cellOnPage(chart, row, column), cell);
    QVERIFY(outlined(chart, row, column));
    QCOMPARE(outlinedCells(chart), 1);
    // The key is named where a sighted user looks for it.
    if (result != QLatin1String("RH"))
        QCOMPARE(target->toolTip(), QString("Ctrl+M shows this answer on the chart."));
}

void TestChartWindow::nothingToShowBeforeAnAnswer()
{
    window_->tabs()->selectByUser(kWindChillTab - 1);
    auto* result = child<QLabel>(window_.get(), "windchill");
    // With no answer the key must not even build an unmarked chart, unlike the menu item, which
    // opens one.
    QTest::keyClick(result, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!openChart(*window_, ChartKind::WindChill));
    // A refused calculation leaves nothing to show either.
    run(*window_, {"windspeed=15", "temperature=0", "Command4", "temperature=60", "Command4"});
    // The steps calculate a good answer first and then ask for 60 °F, which is refused with one
    // message. The refusal has to remove the earlier answer, or Ctrl+M would still open a chart
    // for it.
    QCOMPARE(platform_->messages.size(), 1);
    // cleanup() fails on a message that is still there.
    platform_->messages.clear();
    QTest::keyClick(result, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!openChart(*window_, ChartKind::WindChill));
}

void TestChartWindow::followsEveryNewAnswer()
{
    window_->tabs()->selectByUser(kWindChillTab - 1);
    run(*window_, {"windspeed=15", "temperature=0", "Command4"});
    QTest::keyClick(child<QWidget>(window_.get(), "windchill"), Qt::Key_M, Qt::ControlModifier);
    ReferenceWindow* chart = openChart(*window_, ChartKind::WindChill);
    QVERIFY(chart);
    QCOMPARE(chart->mark().column, 8);
    // A second Calculate moves the mark without being asked.
    run(*window_, {"windspeed=60", "temperature=-45", "Command4"});
    // The same pointer shows that the open window was updated and not replaced.
    QCOMPARE(openChart(*window_, ChartKind::WindChill), chart);
    // 60 mph and -45 °F are the last row and column of the 12 by 18 grid, so an index one too high
    // would show here.
    QCOMPARE(chart->mark().row, 11);
    QCOMPARE(chart->mark().column, 17);
    QCOMPARE(cellOnPage(chart, 11, 17), QString("\u221298"));
    QVERIFY(outlined(chart, 11, 17));
    QCOMPARE(outlinedCells(chart), 1);
    QVERIFY(chart->page()->document()->find("60 mph and \u221245 °F").hasSelection());
    // And a change of units brings the metric chart with it.
    run(*window_, {"COption", "windspeed=20", "temperature=-25", "Command4"});
    // The chart and its mark are read afresh, since the change of units brings another grid: 20
    // km/h is now row (20 - 5) / 5 = 3 and -25 °C is column (5 + 25) / 5 = 6.
    QCOMPARE(chart->chart().title, QString("Wind chill (°C)"));
    QCOMPARE(cellOnPage(chart, chart->mark().row, chart->mark().column), QString("\u221237"));
    // The heat index chart was never opened, so it is never built.
    window_->tabs()->selectByUser(kHeatIndexTab - 1);
    run(*window_, {"RH=60", "temp=96", "Command7"});
    QVERIFY(!openChart(*window_, ChartKind::HeatIndex));
}

void TestChartWindow::offTheGridGetsTheLineAlone()
{
    window_->tabs()->selectByUser(kWindChillTab - 1);
    run(*window_, {"windspeed=75", "temperature=-20", "Command4"});
    QTest::keyClick(child<QWidget>(window_.get(), "windchill"), Qt::Key_M, Qt::ControlModifier);
    ReferenceWindow* chart = openChart(*window_, ChartKind::WindChill);
    QVERIFY(chart);
    // 75 mph is past the last row at 60 mph, although -20 °F has a column. The chart opens all the
    // same and gives the answer in its line.
    QVERIFY(!chart->mark().onGrid());
    QCOMPARE(outlinedCells(chart), 0);
    QVERIFY(chart->page()->document()->find("(beyond the chart's grid)").hasSelection());
}

void TestChartWindow::cellsInTheHeadsDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("Arabic digits") << "ar_EG";
    QTest::newRow("Persian digits") << "fa_IR";
}

// The cells are written in the digits the heads are, never Latin digits under
// Arabic-Indic heads.
void TestChartWindow::cellsInTheHeadsDigits()
{
    QFETCH(QString, locale);
    const QLocale shown(locale);
    for (const ChartKind kind : {ChartKind::WindChill, ChartKind::HeatIndex}) {
        // The chart is opened directly because this call takes the locale as an argument, which
        // leaves the application's own locale alone. No reading is passed, as the digits are all
        // that is tested.
        ReferenceWindow* chart = ReferenceWindow::showChart(kind, Units::Imperial, std::nullopt,
                                                            shown, *platform_, window_.get());
        QVERIFY(chart);
        // 40 °F at 5 mph, 36; 80 °F at 40 %, 80.
        const bool wind = kind == ChartKind::WindChill;
        QVERIFY2(chart->chart().columnHeads.first().startsWith(shown.toString(wind ? 40 : 80)),
                 qPrintable(chart->chart().columnHeads.first()));
        QCOMPARE(cellOnPage(chart, 0, 0), shown.toString(wind ? 36 : 80));
        chart->close();
    }
}

void TestChartWindow::copiesAsTextAndImage()
{
    window_->menu().referenceHeatIndexChart->trigger();
    ReferenceWindow* chart = openChart(*window_, ChartKind::HeatIndex);
    QVERIFY(chart);
    // Emptied first, so that text left from before cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(chart, "copyChartText"), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    // The copy must match the chart on show. The fixed opening checked next catches what this
    // comparison cannot, a fault shared by both sides.
    QCOMPARE(text, chartAsTabSeparated(chart->chart()));
    QVERIFY(text.startsWith("Relative humidity (%) \\ Air temperature (°F)\t80\t82"));
    QTest::mouseClick(child<QPushButton>(chart, "copyChartImage"), Qt::LeftButton);
    const QImage image = QGuiApplication::clipboard()->image();
    QVERIFY(!image.isNull());
    // The whole page, drawn: wider than the grid, and not one blank colour.
    QTextTable* table = chartTable(chart->page()->document());
    // The table's place on the page, in logical units. The image counts device pixels, hence the
    // factor below: at a ratio of 2, a grid 600 wide needs an image at least 1200 pixels wide.
    // Using bottom() for the height takes in what stands above the table.
    const QRectF grid = chart->page()->document()->documentLayout()->frameBoundingRect(table);
    QVERIFY(image.width() >= grid.width() * image.devicePixelRatio());
    QVERIFY(image.height() >= grid.bottom() * image.devicePixelRatio());
    // A point 70 % across and 10 % down the table, compared with a pixel at the image's corner.
    // Equal colours would mean that the table or its shading was not drawn. The point has to lie
    // on a shaded cell, so new bands or a new grid may call for another one.
    const QPoint danger =
        (grid.topLeft() + QPointF(grid.width() * 0.7, grid.height() * 0.1)).toPoint() *
        image.devicePixelRatio();
    QVERIFY(image.pixelColor(danger) != image.pixelColor(1, 1));
}

void TestChartWindow::readAndHeard()
{
    window_->tabs()->selectByUser(kWindChillTab - 1);
    run(*window_, {"windspeed=15", "temperature=0", "Command4"});
    // Emptied after the calculation, so the list compared below holds what Ctrl+M caused.
    // Comparing the whole list also catches a line that is said twice.
    said().clear();
    QTest::keyClick(child<QWidget>(window_.get(), "windchill"), Qt::Key_M, Qt::ControlModifier);
    const QString line = "15 mph and 0 °F: wind chill \u221219.4 °F, frostbite in about 30 minutes";
    // The marked line is said once the chart shows it.
    QCOMPARE(said(), QStringList{line});
    ReferenceWindow* chart = openChart(*window_, ChartKind::WindChill);
    QTextBrowser* page = chart->page();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
    QVERIFY(text);
    // Puts the caret where the text is first found and asks for the line around it, as a screen
    // reader does when the caret moves. The caret has to be set first, because the offset comes
    // from cursorPosition(). The call fills start and end, which are not needed here.
    auto readAt = [&](const QString& what) {
        const QTextCursor found = page->document()->find(what);
        QTextCursor caret(page->document());
        caret.setPosition(found.selectionStart());
        page->setTextCursor(caret);
        int start = -1, end = -1;
        // The cells keep their words together with no-break spaces.
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .replace(u'\u00a0', u' ');
    };
    // A row is read whole, each cell with its column's head.
    const QString row = readAt("\u221226");
    // The caret stands in the cell for 15 mph and -5 °F, yet the text begins at the row's head: a
    // line is the whole table row here, and not the line inside the cell.
    QVERIFY2(row.startsWith("Wind: 15 mph; 40 °F: 32; 35 °F: 25;"), qPrintable(row));
    QVERIFY2(row.contains("; 0 °F: \u221219; \u22125 °F: \u221226;"), qPrintable(row));
    QVERIFY2(row.endsWith("\u221245 °F: \u221277\n"), qPrintable(row));
    // And the marked line as a line of its own.
    QCOMPARE(readAt("15 mph and 0"), line + u'\n');
    // A second answer is said as the chart follows it.
    said().clear();
    run(*window_, {"windspeed=30", "temperature=-20", "Command4"});
    // Just the last message is compared, so something said earlier during the calculation does not
    // matter, but the chart's line has to come after it.
    QCOMPARE(said().last(),
             QString("30 mph and \u221220 °F: wind chill \u221253.0 °F, frostbite in about 10 "
                     "minutes"));
}

CIRRANOX_UI_TEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
