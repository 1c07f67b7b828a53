// SPDX-License-Identifier: MIT
// The main window's life: load sequence and settings, shutdown by every
// route, tab navigation, the rule lines, and the splash hand-over.

#include "app/convertframe.h"
#include "app/mainwindow.h"
#include "app/maximiseguard.h"
#include "app/panels/panel.h"
#include "app/program.h"
#include "app/splashscreen.h"
#include "app/tabstrip.h"

#include "numbers/geometry.h"
#include "numbers/screenplace.h"
#include "platform/endsignals.h"
#include "tests/support/maximiserequest.h"
#include "tests/support/uifixture.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <csignal>

#ifdef Q_OS_WIN
#include <QAbstractEventDispatcher>

#include <windows.h>
#endif

using namespace cirranox;
using namespace cirranox::test;

namespace {

// The panel at the front of the ten: the last of them in their parent's
// z-order, and the only one not hidden behind it. 0 when that does not agree.
int frontPanel(const MainWindow& w)
{
    int front = 0;
    const QObjectList siblings = w.panel(1)->parentWidget()->children();
    for (int i = 1; i <= MainWindow::kPanelCount; ++i)
        if (front == 0 || siblings.indexOf(w.panel(i)) > siblings.indexOf(w.panel(front)))
            front = i;
    for (int i = 1; i <= MainWindow::kPanelCount; ++i)
        if (w.panel(i)->isVisibleTo(w.panel(i)->parentWidget()) != (i == front))
            return 0;
    return front;
}

void fillConvertFrame(MainWindow& w)
{
    child<QLineEdit>(&w, "inp")->setText("12");
    child<QLineEdit>(&w, "outp")->setText("34");
    child<QLabel>(&w, "inunit")->setText("mb");
    child<QLabel>(&w, "outunit")->setText("Pa");
}

// The session manager's request to save before the session ends, as the
// platform raises it; the program reads nothing of the manager itself.
void endSession()
{
    const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    void* arguments[] = {nullptr, nullptr};
    QMetaObject::activate(qApp, &QGuiApplication::staticMetaObject,
                          request.methodIndex() - QGuiApplication::staticMetaObject.methodOffset(),
                          arguments);
}

bool convertFrameEmpty(MainWindow& w)
{
    return child<QLineEdit>(&w, "inp")->text().isEmpty() &&
           child<QLineEdit>(&w, "outp")->text().isEmpty() &&
           child<QLabel>(&w, "inunit")->text().isEmpty() &&
           child<QLabel>(&w, "outunit")->text().isEmpty();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void firstRunLayout();
    void loadRestoresSettings_data();
    void loadRestoresSettings();
    void placeNearAnEdge_data();
    void placeNearAnEdge();
    void shutdownOnEveryRoute_data();
    void shutdownOnEveryRoute();
    void shutdownSavesMovedPosition_data();
    void shutdownSavesMovedPosition();
    void endSignalShutsDownOnce_data();
    void endSignalShutsDownOnce();
    void sessionEndShutsDownOnce();
    void tabSelection_data();
    void tabSelection();
    void tabClickWithMouse();
    void tabKeys_data();
    void tabKeys();
    void maximiseIsUndone_data();
    void maximiseIsUndone();
    void windowKeepsItsSize_data();
    void windowKeepsItsSize();
    void resizeStretchesRuleLines();
    void menuTree();
    void tabsSpeakToScreenReaders();
    void splashHandsOverOnce_data();
    void splashHandsOverOnce();
    void windowIcons();

private:
};

void TestMainWindow::firstRunLayout()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    QCOMPARE(w.objectName(), QString("MainForm"));
    QCOMPARE(w.windowTitle(), QString("Cirranox"));
    QCOMPARE(w.size(), QSize(328, w.tallHeight()));
    QCOMPARE(w.pos(), QPoint(117, 145));
    QCOMPARE(frontPanel(w), 1);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QVERIFY(convertFrameEmpty(w));
    QVERIFY(platform.keptOnTop.isEmpty());
    // Nothing is written by a load.
    QVERIFY(platform.settingsWrites.isEmpty());

    QCOMPARE(w.tabs()->count(), 10);
    const QStringList captions = {"Temperature", "Atmospheric", "Precipitation", "Wind",
                                  "Wind Chill",  "Heat Index",  "Time",          "Humidity",
                                  "Moisture",    "Severe"};
    const QStringList tips = {"Temperature", "Atmospheric", "Precipitation",    "Wind",
                              "Wind Chill",  "Heat Index",  "Time Conversions", "Relative Humidity",
                              "Moisture",    "Severe Tools"};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(w.tabs()->tabText(i), captions[i]);
        QCOMPARE(w.tabs()->tabToolTip(i), tips[i]);
        QCOMPARE(w.panel(i + 1)->objectName(), QString("tabstrips_%1").arg(i + 1));
        QCOMPARE(w.panel(i + 1)->geometry(), QRect(8, 48, 313, 141));
    }
    // All ten headers fit above the panels, inside the 600-twip band.
    QVERIFY2(w.tabs()->headerHeight() <= twipsToPixels(600),
             qPrintable(QString("header %1 px").arg(w.tabs()->headerHeight())));
    for (int i = 0; i < 10; ++i)
        QVERIFY(w.tabs()->rect().contains(w.tabs()->tabRect(i)));
    QCOMPARE(w.convertFrame()->objectName(), QString("frame1_1"));
    QCOMPARE(w.convertFrame()->geometry(), QRect(4, 193, 317, 61));
}

void TestMainWindow::loadRestoresSettings_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("onTop");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("keptOnTop");
    QTest::newRow("both edges") << "1755"
                                << "3000"
                                << "" << QPoint(200, 117) << false;
    QTest::newRow("only left stored") << ""
                                      << "3000"
                                      << "" << QPoint(200, 145) << false;
    QTest::newRow("only top stored") << "1500"
                                     << ""
                                     << "" << QPoint(117, 100) << false;
    // Read unchanged, then brought onto the screen (placeOnScreens has the cases).
    QTest::newRow("negative edges brought back on screen") << "-300"
                                                           << "-1500"
                                                           << "" << QPoint(0, 0) << false;
    QTest::newRow("far off every screen: the designed place") << "-15000"
                                                              << "-15000"
                                                              << "" << QPoint(117, 145) << false;
    QTest::newRow("garbage top ignored") << "high"
                                         << "3000"
                                         << "" << QPoint(200, 145) << false;
    QTest::newRow("NaN ignored") << "nan"
                                 << "NaN"
                                 << "" << QPoint(117, 145) << false;
    QTest::newRow("absurd value ignored") << "1e30"
                                          << "-1e30"
                                          << "" << QPoint(117, 145) << false;
    QTest::newRow("True keeps on top") << ""
                                       << ""
                                       << "True" << QPoint(117, 145) << true;
    QTest::newRow("lower-case true does not") << ""
                                              << ""
                                              << "true" << QPoint(117, 145) << false;
    QTest::newRow("False does not") << ""
                                    << ""
                                    << "False" << QPoint(117, 145) << false;
    QTest::newRow("padded True does not") << ""
                                          << ""
                                          << "True " << QPoint(117, 145) << false;
}

void TestMainWindow::loadRestoresSettings()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, onTop);
    QFETCH(QPoint, position);
    QFETCH(bool, keptOnTop);
    FakePlatform platform;
    if (!top.isEmpty())
        platform.settingsStore["vantoreltop"] = top;
    if (!left.isEmpty())
        platform.settingsStore["vantorelleft"] = left;
    if (!onTop.isEmpty())
        platform.settingsStore["alwaysontop"] = onTop;
    MainWindow w(platform);
    w.load();
    QCOMPARE(w.pos(), position);
    // Every key in one opening of the store.
    QCOMPARE(platform.settingsReads,
             QList<QStringList>({{"vantoreltop", "vantorelleft", "alwaysontop", "timezone"}}));
    QCOMPARE(platform.keptOnTop.size(), keptOnTop ? 1 : 0);
    if (keptOnTop)
        QCOMPARE(platform.keptOnTop.first().data(), static_cast<QWidget*>(&w));
    QVERIFY(platform.messages.isEmpty());
}

void TestMainWindow::placeNearAnEdge_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("whole"); // the window, with room for its frame, on the screen
    QTest::newRow("(1800, 1000) on 1920 x 1080: all of it in view")
        << QRect(0, 0, 1920, 1080) << "15000"
        << "27000" << true;
    QTest::newRow("only its bottom beyond a 1024 x 768 screen") << QRect(0, 0, 1024, 768) << "9000"
                                                                << "3000" << true;
    // Larger than the screen: the title bar is kept in reach, no more.
    QTest::newRow("a 300 x 200 screen: the title bar on it") << QRect(0, 0, 300, 200) << "1500"
                                                             << "1500" << false;
}

void TestMainWindow::placeNearAnEdge()
{
    QFETCH(QRect, screen);
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, whole);
    FakePlatform platform;
    platform.screenAreas = {screen};
    platform.settingsStore["vantoreltop"] = top;
    platform.settingsStore["vantorelleft"] = left;
    MainWindow w(platform);
    w.load();
    const QPoint stored(left.toInt() / 15, top.toInt() / 15);
    if (whole) {
        // Room on the screen for the desktop's frame: a title bar above, a border around.
        const QRect framed(w.pos(), w.size() + QSize(2 * kFrameBorderPixels,
                                                     kTitleBarPixels + kFrameBorderPixels));
        QVERIFY2(screen.contains(framed), qPrintable(QString("%1,%2 %3x%4")
                                                         .arg(framed.x())
                                                         .arg(framed.y())
                                                         .arg(framed.width())
                                                         .arg(framed.height())));
        // Moved no further than it must: its right or bottom edge at the screen's.
        QVERIFY(framed.right() == screen.right() || w.pos().x() == stored.x());
        QVERIFY(framed.bottom() == screen.bottom() || w.pos().y() == stored.y());
    } else {
        QCOMPARE(w.pos(), QPoint(screen.left(), stored.y()));
    }
}

void TestMainWindow::shutdownOnEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("shutsDown");
    QTest::addColumn<bool>("placeKnown");
    QTest::newRow("File > Exit") << "exit" << true << true;
    QTest::newRow("close box") << "close" << true << true;
    QTest::newRow("the session ends (logging out)") << "session" << true << true;
    // Destruction is the end of an object, not of the program.
    QTest::newRow("window destroyed") << "destroy" << false << true;
    // As on Wayland: what pos() reads there is no place, so the stored one stays.
    QTest::newRow("File > Exit where the desktop hides the place") << "exit" << true << false;
}

void TestMainWindow::shutdownOnEveryRoute()
{
    QFETCH(QString, route);
    QFETCH(bool, shutsDown);
    QFETCH(bool, placeKnown);
    FakePlatform platform;
    platform.placesKnown = placeKnown;
    platform.settingsStore["vantoreltop"] = "1500";
    platform.settingsStore["vantorelleft"] = "-30";
    auto* w = new MainWindow(platform);
    w->load();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPoint at = w->pos();

    if (route == "exit")
        w->menu().fileExit->trigger();
    else if (route == "close")
        w->close();
    else if (route == "session")
        endSession();
    if (route != "destroy")
        QVERIFY(!w->isVisible());
    delete w; // the window's destruction must not save or end a second time

    const QStringList expected = {"vantoreltop=" + Platform::toText(float(pixelsToTwips(at.y()))),
                                  "vantorelleft=" + Platform::toText(float(pixelsToTwips(at.x())))};
    // Both edges in one rewrite: an end between two would keep a new top with an old left.
    QCOMPARE(platform.settingsRewrites,
             shutsDown && placeKnown ? QList<QStringList>{expected} : QList<QStringList>());
    QCOMPARE(platform.endProgramCalls, shutsDown ? 1 : 0);
}

void TestMainWindow::shutdownSavesMovedPosition_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<bool>("movedByDesktop"); // moved again once in that state
    QTest::newRow("normal window") << Qt::WindowNoState << false;
    // Minimised, the window may report a place the desktop chose.
    QTest::newRow("minimised window keeps its normal place") << Qt::WindowMinimized << false;
    QTest::newRow("minimised window moved by the desktop keeps its normal place")
        << Qt::WindowMinimized << true;
}

void TestMainWindow::shutdownSavesMovedPosition()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(bool, movedByDesktop);
    FakePlatform platform;
    {
        MainWindow w(platform);
        w.load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.move(40, 70);
        w.setWindowState(state);
        QCoreApplication::processEvents(); // the platform's geometry change
        if (movedByDesktop) {
            w.move(300, 200); // an icon's place, say
            QCoreApplication::processEvents();
        }
        w.shutDown();
    }
    QCOMPARE(platform.settingsStore["vantoreltop"], QString("1050"));
    QCOMPARE(platform.settingsStore["vantorelleft"], QString("600"));
    // The next start puts the window back there.
    MainWindow again(platform);
    again.load();
    QCOMPARE(again.pos(), QPoint(40, 70));
}

void TestMainWindow::endSignalShutsDownOnce_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("stage"); // how far the start had come
    QTest::addColumn<bool>("saved");
    QTest::newRow("SIGTERM to the main window, as service managers and desktops end programs")
        << SIGTERM << SIGINT << "main window" << true;
    QTest::newRow("SIGINT to the main window, Ctrl+C in a terminal")
        << SIGINT << SIGHUP << "main window" << true;
    QTest::newRow("SIGHUP to the main window, the terminal closed")
        << SIGHUP << SIGTERM << "main window" << true;
    QTest::newRow("SIGTERM before the splash exists ends it unsaved")
        << SIGTERM << SIGTERM << "no splash" << false;
    QTest::newRow("SIGTERM while Qt starts, before anything reads the signals")
        << SIGTERM << SIGHUP << "no reader" << false;
#endif
}

void TestMainWindow::endSignalShutsDownOnce()
{
#ifdef Q_OS_UNIX
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, stage);
    QFETCH(bool, saved);
    FakePlatform platform;
    // As main() does: the signals caught first, then the program's own wiring.
    // The handler has written its byte once raise returns; one pass of the
    // event loop hands it on.
    catchEndSignals();
    if (stage == "no reader")
        QCOMPARE(::raise(first), 0);
    Program program(platform);
    if (stage == "main window") {
        program.start();
        program.splash()->loadMainWindow();
        program.splash()->handOver();
        QVERIFY(program.mainWindow()->isVisible());
        program.mainWindow()->move(40, 70);
    }
    if (stage != "no reader")
        QCOMPARE(::raise(first), 0);
    QCoreApplication::processEvents();
    const QList<QStringList> rewrites =
        saved ? QList<QStringList>{{"vantoreltop=1050", "vantorelleft=600"}} : QList<QStringList>{};
    QCOMPARE(platform.settingsRewrites, rewrites);
    QCOMPARE(platform.endProgramCalls, 1);
    // Another signal while the end is under way (the recorded end leaves the
    // loop running) changes nothing.
    QCOMPARE(::raise(second), 0);
    QCoreApplication::processEvents();
    QCOMPARE(platform.settingsRewrites, rewrites);
    QCOMPARE(platform.endProgramCalls, 1);
#else
    QSKIP("POSIX signals");
#endif
}

void TestMainWindow::sessionEndShutsDownOnce()
{
#ifdef Q_OS_WIN
    FakePlatform platform;
    Program program(platform);
    program.start();
    program.splash()->loadMainWindow();
    program.splash()->handOver();
    QVERIFY(program.mainWindow()->isVisible());
    program.mainWindow()->move(40, 70);
    // As Windows tells each top-level window, through the native event filters
    // only, so nothing of Qt's own session handling answers for the program.
    const auto tell = [](UINT message, WPARAM wParam) {
        MSG msg{};
        msg.message = message;
        msg.wParam = wParam;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                &result);
    };
    // Asked, and an end another program called off: nothing ends.
    tell(WM_QUERYENDSESSION, 0);
    tell(WM_ENDSESSION, FALSE);
    QCOMPARE(platform.settingsRewrites, QList<QStringList>{});
    QCOMPARE(platform.endProgramCalls, 0);
    // The end: saved inside the message, since Windows ends the process once
    // it is answered, and once, though every window is told.
    const QList<QStringList> rewrites{{"vantoreltop=1050", "vantorelleft=600"}};
    tell(WM_ENDSESSION, TRUE);
    QCOMPARE(platform.settingsRewrites, rewrites);
    QCOMPARE(platform.endProgramCalls, 1);
    tell(WM_ENDSESSION, TRUE);
    QCoreApplication::processEvents();
    QCOMPARE(platform.settingsRewrites, rewrites);
    QCOMPARE(platform.endProgramCalls, 1);
#else
    QSKIP("the Windows session's end");
#endif
}

void TestMainWindow::tabSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("tall");
    for (int to = 1; to <= 10; ++to)
        QTest::addRow("tab %d", to) << (to == 1 ? 2 : 1) << to << (to <= 4);
    QTest::newRow("same tab again still empties the frame") << 3 << 3 << true;
    QTest::newRow("calculator back to conversion") << 6 << 2 << true;
}

void TestMainWindow::tabSelection()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, tall);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.tabs()->setCurrentIndex(from - 1);
    w.showSelectedTab();
    fillConvertFrame(w);

    w.tabs()->setCurrentIndex(to - 1);
    w.showSelectedTab();
    QCOMPARE(frontPanel(w), to);
    QCOMPARE(w.height(), tall ? w.tallHeight() : w.shortHeight());
    QCOMPARE(w.width(), 328);
    QVERIFY(convertFrameEmpty(w));
    // The short window ends just below the strip, before the Convert frame.
    const int contentBottom = w.height() - w.menuBar()->sizeHint().height();
    const QRect frame = w.convertFrame()->geometry();
    const QRect strip = w.tabs()->geometry();
    if (tall)
        QVERIFY(frame.bottom() < contentBottom);
    else
        QVERIFY(strip.bottom() < contentBottom && frame.top() >= contentBottom);
}

void TestMainWindow::tabClickWithMouse()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy clicked(w.tabs(), &TabStrip::tabClicked);
    fillConvertFrame(w);
    QTest::mouseClick(w.tabs(), Qt::LeftButton, {}, w.tabs()->tabRect(9).center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(w.tabs()->currentIndex(), 9);
    QCOMPARE(frontPanel(w), 10);
    QCOMPARE(w.height(), w.shortHeight());
    QVERIFY(convertFrameEmpty(w));
    // The keyboard moves along the strip too.
    QTest::keyClick(w.tabs(), Qt::Key_Right);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(frontPanel(w), 1);
    QCOMPARE(w.height(), w.tallHeight());
    // And Ctrl+Shift+Tab from anywhere in the window.
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.tabs()->currentIndex(), 9);
    QCOMPARE(frontPanel(w), 10);
}

void TestMainWindow::tabKeys_data()
{
    QTest::addColumn<int>("from");      // tab, 1 to 10
    QTest::addColumn<QString>("focus"); // "strip", or the object name of a box
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("Ctrl+Tab from a box") << 1 << "inp" << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Tab from the last tab") << 10 << "strip" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab from a box")
        << 6 << "RH" << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 5;
    QTest::newRow("Ctrl+Shift+Tab from the first tab")
        << 1 << "strip" << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << 10;
    QTest::newRow("Ctrl+PgDown") << 3 << "inp" << int(Qt::Key_PageDown) << ctrl << 4;
    QTest::newRow("Ctrl+PgDown from the last tab")
        << 10 << "severein" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+PgUp") << 3 << "strip" << int(Qt::Key_PageUp) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp from the first tab") << 1 << "inp" << int(Qt::Key_PageUp) << ctrl << 10;
    QTest::newRow("Right on the strip") << 4 << "strip" << int(Qt::Key_Right) << none << 5;
    QTest::newRow("Right from the last tab") << 10 << "strip" << int(Qt::Key_Right) << none << 1;
    QTest::newRow("Left on the strip") << 4 << "strip" << int(Qt::Key_Left) << none << 3;
    QTest::newRow("Left from the first tab") << 1 << "strip" << int(Qt::Key_Left) << none << 10;
    QTest::newRow("Home on the strip") << 6 << "strip" << int(Qt::Key_Home) << none << 1;
    QTest::newRow("End on the strip") << 3 << "strip" << int(Qt::Key_End) << none << 10;
    // Only the strip takes them: in a box they move the caret.
    QTest::newRow("Right in a box") << 6 << "temp" << int(Qt::Key_Right) << none << 6;
    QTest::newRow("End in a box") << 2 << "inp" << int(Qt::Key_End) << none << 2;
    // clang-format on
}

void TestMainWindow::tabKeys()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->selectByUser(from - 1);
    QWidget* target = focus == QLatin1String("strip") ? static_cast<QWidget*>(w.tabs())
                                                      : child<QLineEdit>(&w, qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    fillConvertFrame(w);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.tabs()->currentIndex(), to - 1);
    QCOMPARE(frontPanel(w), to);
    // A tab change empties the Convert frame; no change leaves it.
    QCOMPARE(convertFrameEmpty(w), to != from);
}

void TestMainWindow::maximiseIsUndone_data()
{
    QTest::addColumn<bool>("sizeHeld");
    QTest::newRow("a desktop that lets the window keep its size (X11)") << false;
    // Native Wayland: the compositor ends a program whose maximised window
    // draws another size than the one given.
    QTest::newRow("a desktop that holds it to the maximised size") << true;
}

void TestMainWindow::maximiseIsUndone()
{
    QFETCH(bool, sizeHeld);
    FakePlatform platform;
    platform.maximisedSizeHeld = sizeHeld;
    MaximiseGuard guard(platform, nullptr);
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect before = w.geometry();
    const MaximiseRequest maximise(&w);
    // Before the desktop answers, the size is let go where it must be, and
    // held where it may be.
    QCOMPARE(w.minimumSize() != w.maximumSize(), sizeHeld);
    // A tab chosen while the size is let go sets the height once the window
    // is back.
    if (sizeHeld)
        w.tabs()->selectByUser(5);
    QVERIFY(maximise.answered());
    QVERIFY(maximise.restored());
    QTRY_COMPARE(w.height(), sizeHeld ? w.shortHeight() : before.height());
    QCOMPARE(w.width(), before.width());
    QCOMPARE(w.geometry().topLeft(), before.topLeft());
    // Fixed again, and the height still follows the tabs.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.tabs()->selectByUser(sizeHeld ? 0 : 5);
    QCOMPARE(frontPanel(w), sizeHeld ? 1 : 6);
    QCOMPARE(w.height(), sizeHeld ? before.height() : w.shortHeight());
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void TestMainWindow::windowKeepsItsSize_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("tall");
    QTest::newRow("Temperature, with the Convert frame") << 1 << true;
    QTest::newRow("Wind, with the Convert frame") << 4 << true;
    QTest::newRow("Wind Chill, without it") << 5 << false;
    QTest::newRow("Severe, without it") << 10 << false;
}

void TestMainWindow::windowKeepsItsSize()
{
    QFETCH(int, tab);
    QFETCH(bool, tall);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Laid out for one size per tab: nothing to maximise, nothing to drag.
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    w.tabs()->selectByUser(tab - 1);
    const QSize size(328, tall ? w.tallHeight() : w.shortHeight());
    QCOMPARE(w.size(), size);
    QCOMPARE(w.minimumSize(), size);
    QCOMPARE(w.maximumSize(), size);
    QCOMPARE(w.windowHandle()->minimumSize(), size);
    QCOMPARE(w.windowHandle()->maximumSize(), size);
    // Shrunk or stretched from outside, it keeps its size.
    w.resize(200, 150);
    QCOMPARE(w.size(), size);
    w.resize(1024, 768);
    QCOMPARE(w.size(), size);
    // And the height still follows the tab.
    w.tabs()->selectByUser(tall ? 4 : 0);
    QCOMPARE(w.height(), tall ? w.shortHeight() : w.tallHeight());
    QCOMPARE(w.maximumSize(), w.size());
}

void TestMainWindow::resizeStretchesRuleLines()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    w.resize(600, w.height());
    QCOMPARE(w.width(), 328); // the width is fixed
    auto* line2 = child<QFrame>(&w, "Line2");
    auto* line3 = child<QFrame>(&w, "Line3");
    QVERIFY(line2 && line3);
    QCOMPARE(line2->width(), w.frameGeometry().width());
    QCOMPARE(line3->width(), w.frameGeometry().width());
    QCOMPARE(line3->y(), line2->y() + 1);
}

void TestMainWindow::menuTree()
{
    FakePlatform platform;
    MainWindow w(platform);
    auto captions = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QString("-") : a->objectName() + ":" + a->text());
        return out;
    };
    QCOMPARE(w.menu().file->title(), QString("&File"));
#if defined(Q_OS_WIN)
    const QString calculator = "optCalc:W&indows Calculator";
#else
    const QString calculator = "optCalc:&Calculator"; // whatever the desktop's is called
#endif
    QCOMPARE(captions(w.menu().file),
             QStringList({"mnuoptions:&Options...", calculator, "-", "mnuExit:E&xit"}));
    QCOMPARE(w.menu().file->actions().at(2)->objectName(), QString("mnusep2"));
    QCOMPARE(w.menu().reference->title(), QString("&Reference"));
    QCOMPARE(captions(w.menu().reference),
             QStringList({"mnuSpotting:&Spotting", "mnutrop:&Tropical",
                          "mnuWindChillChart:&Wind Chill Chart",
                          "mnuHeatIndexChart:&Heat Index Chart"}));
    QCOMPARE(w.menu().help->title(), QString("&Help"));
    QCOMPARE(captions(w.menu().help), QStringList({"About:&About..."}));
}

void TestMainWindow::tabsSpeakToScreenReaders()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(w.tabs());
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 10);
    QAccessibleInterface* time = strip->child(6);
    QCOMPARE(time->role(), QAccessible::PageTab);
    QCOMPARE(time->text(QAccessible::Name), QString("Time"));
    QCOMPARE(time->text(QAccessible::Description), QString("Time Conversions"));
    QVERIFY(strip->child(0)->state().selected);
    QVERIFY(!time->state().selected);
    // Pressing a tab through the screen reader selects it like a click.
    time->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(frontPanel(w), 7);
    QCOMPARE(w.height(), w.shortHeight());
    QVERIFY(time->state().selected);
}

void TestMainWindow::windowIcons()
{
    FakePlatform platform;
    MainWindow w(platform);
    SplashScreen splash(platform, [] { return nullptr; });
    // The main window offers each bitmap at its own size, as it is in the file.
    const QIcon icon = w.windowIcon();
    const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24},  {32, 32},
                             {48, 48}, {64, 64}, {128, 128}};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        const QImage file = QImage(QStringLiteral(":/icons/cirranox-%1.png").arg(size.width()))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(
            icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            file);
    }
    // Between two sizes, the larger bitmap made smaller; beyond the largest, the largest.
    QCOMPARE(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    QCOMPARE(icon.pixmap(QSize(256, 256), 1.0).size(), QSize(128, 128));
    // The splash, with no title bar and no taskbar entry, offers none.
    QVERIFY(!splash.windowIcon().isNull());
    QVERIFY(splash.windowIcon().availableSizes().isEmpty());
    QVERIFY(splash.windowIcon().pixmap(QSize(32, 32), 1.0).isNull());
}

void TestMainWindow::splashHandsOverOnce_data()
{
    QTest::addColumn<bool>("builtWhileWaiting");
    QTest::newRow("built while the splash waits") << true;
    QTest::newRow("built at the first tick") << false;
}

void TestMainWindow::splashHandsOverOnce()
{
    QFETCH(bool, builtWhileWaiting);
    FakePlatform platform;
    platform.screen = QSize(15360, 11520);
    std::unique_ptr<MainWindow> mainWindow;
    int loads = 0;
    QPointer<SplashScreen> splash = new SplashScreen(platform, [&]() -> QWidget* {
        ++loads;
        mainWindow = std::make_unique<MainWindow>(platform);
        mainWindow->load();
        return mainWindow.get();
    });
    QCOMPARE(splash->objectName(), QString("SplashScreen"));
    QCOMPARE(splash->size(), QSize(461, 181));
    QVERIFY(!splash->timer1().isActive());
    splash->start();
    const QSize outer = splash->frameGeometry().size();
    QCOMPARE(splash->pos(), QPoint(twipsToPixels((15360 - outer.width() * 15) / 2),
                                   twipsToPixels((11520 - outer.height() * 15) / 2)));
    QCOMPARE(splash->timer1().interval(), 1000);
    QVERIFY(splash->timer1().isActive());
    splash->show();
    if (builtWhileWaiting) {
        splash->buildMainWindow();
        QCOMPARE(loads, 1);
        QVERIFY(mainWindow && !mainWindow->isVisible());
        QVERIFY(!splash->timer2().isActive()); // the hand-over still waits for the tick
    }

    splash->loadMainWindow();
    QCOMPARE(loads, 1);
    QVERIFY(mainWindow && !mainWindow->isVisible());
    QVERIFY(splash->timer2().isActive());
    QCOMPARE(splash->timer2().interval(), 100);
    // A second tick before the hand-over changes nothing.
    splash->loadMainWindow();
    QCOMPARE(loads, 1);
    QVERIFY(!mainWindow->isVisible());

    splash->handOver();
    QVERIFY(!splash->isVisible());
    QVERIFY(mainWindow->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

CIRRANOX_UI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
