// The main window's life: load sequence and settings, shutdown by every
// route, tab navigation, the rule lines, and the splash hand-over.

#include "app/convertframe.h"
#include "app/mainwindow.h"
#include "app/panels/panel.h"
#include "app/program.h"
#include "app/splashscreen.h"
#include "app/style.h"
#include "app/tabstrip.h"

#include "platform/endsignals.h"
#include "platform/geometry.h"
#include "tests/support/uifixture.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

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
    void tabSelectionWhileMaximizedKeepsSize();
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

void TestMainWindow::shutdownOnEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("shutsDown");
    QTest::addColumn<bool>("placeKnown");
    QTest::newRow("File > Exit") << "exit" << true << true;
    QTest::newRow("close box") << "close" << true << true;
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
    QTest::newRow("normal window") << Qt::WindowNoState;
    // Maximised, the window stands where the desktop put it, not where the user did.
    QTest::newRow("maximised window keeps its normal place") << Qt::WindowMaximized;
}

void TestMainWindow::shutdownSavesMovedPosition()
{
    QFETCH(Qt::WindowState, state);
    FakePlatform platform;
    {
        MainWindow w(platform);
        w.load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.move(40, 70);
        w.setWindowState(state);
        QCoreApplication::processEvents(); // the platform's geometry change
        if (state == Qt::WindowMaximized)
            QCOMPARE(w.pos(), QPoint(0, 0));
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
    w.resize(400, 200); // the user drags the window; the width must stay
    fillConvertFrame(w);

    w.tabs()->setCurrentIndex(to - 1);
    w.showSelectedTab();
    QCOMPARE(frontPanel(w), to);
    QCOMPARE(w.height(), tall ? w.tallHeight() : w.shortHeight());
    QCOMPARE(w.width(), 400);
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

void TestMainWindow::tabSelectionWhileMaximizedKeepsSize()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    w.setWindowState(Qt::WindowMaximized);
    const QSize before = w.size();
    w.tabs()->setCurrentIndex(5);
    w.showSelectedTab();
    QCOMPARE(frontPanel(w), 6);
    QCOMPARE(w.size(), before);
}

void TestMainWindow::resizeStretchesRuleLines()
{
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    w.resize(600, w.height());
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
    QCOMPARE(captions(w.menu().file),
             QStringList(
                 {"mnuoptions:&Options...", "optCalc:W&indows Calculator", "-", "mnuExit:E&xit"}));
    QCOMPARE(w.menu().file->actions().at(2)->objectName(), QString("mnusep2"));
    QCOMPARE(w.menu().reference->title(), QString("&Reference"));
    QCOMPARE(captions(w.menu().reference),
             QStringList({"mnuSpotting:&Spotting", "mnutrop:&Tropical"}));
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
