// SPDX-License-Identifier: MIT
// Windows that look like one program: every message box in the same font with
// bare buttons and no indent, and the reference windows placed beside the main
// window (or centred on it), wholly on the screen.

#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/panels/panel.h"
#include "app/referencewindow.h"
#include "app/splashscreen.h"
#include "app/tabstrip.h"
#include "numbers/geometry.h"
#include "platform/qtplatform.h"

#include "tests/support/uifixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>

using namespace cirranox;
using namespace cirranox::test;

class TestLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // No icon theme: a button showing an icon would show Qt's fallback.
    void initTestCase() { QIcon::setThemeSearchPaths({}); }

    void messageLooksTheSameOnEveryPanel_data();
    void messageLooksTheSameOnEveryPanel();
    void besideOrCentred_data();
    void besideOrCentred();
    void referenceWindowOpensBesideTheMainWindow();
    void chartWindowsArePlacedAtTheirOwnSize_data();
    void chartWindowsArePlacedAtTheirOwnSize();
    void captionsKeepClearOfTheControlsBesideThem();
    void oneCreditsWordingAndNoPlaceholderContact();
};

void TestLook::messageLooksTheSameOnEveryPanel_data()
{
    QTest::addColumn<int>("tab");
    // Each row named for its tab, as the strip shows it.
    FakePlatform fake;
    const MainWindow w(fake);
    for (int i = 0; i < MainWindow::kPanelCount; ++i)
        QTest::newRow(qPrintable(w.tabs()->tabText(i))) << i + 1;
}

void TestLook::messageLooksTheSameOnEveryPanel()
{
    QFETCH(int, tab);
    FakePlatform fake;
    MainWindow w(fake);
    w.load();
    const auto box = makeMessageBox(w.panel(tab), QStringLiteral("Please type the wind speed."));
    box->ensurePolished();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    label->ensurePolished();

    // The application's message font, whatever the panel's style sheet says.
    const QFontInfo shown(label->font());
    const QFontInfo expected(QApplication::font("QMessageBox"));
    QCOMPARE(shown.family(), expected.family());
    QCOMPARE(shown.weight(), expected.weight());
    QCOMPARE(shown.italic(), false);

    // No icon: the text starts at the margin. The button gets no picture
    // where the desktop's convention asks for one and its theme has none.
    box->layout()->activate();
    QCOMPARE(label->geometry().left(), box->layout()->contentsMargins().left());
    const auto buttons = box->buttons();
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(buttons.first()->style()->standardIcon(QStyle::SP_DialogOkButton).isNull(),
             "the style offers Qt's fallback picture for OK");
}

void TestLook::besideOrCentred_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("at");
    const QRect screen(0, 0, 1920, 1080);
    const QSize page(660, 520);
    QTest::newRow("room on the right: beside it, tops level")
        << QRect(100, 200, 340, 320) << page << screen << QPoint(448, 200);
    QTest::newRow("room only on the left: beside it there")
        << QRect(1400, 200, 340, 320) << page << screen << QPoint(732, 200);
    QTest::newRow("no room beside: centred on the main window")
        << QRect(300, 300, 340, 320) << page << QRect(0, 0, 1024, 768) << QPoint(140, 200);
    QTest::newRow("centred would leave the screen: pushed onto it")
        << QRect(20, 10, 340, 320) << page << QRect(0, 0, 1024, 768) << QPoint(0, 0);
    QTest::newRow("beside but low: lifted so its bottom stays on")
        << QRect(100, 900, 340, 150) << page << screen << QPoint(448, 560);
    QTest::newRow("second screen to the right, panel on top")
        << QRect(2000, 100, 340, 320) << page << QRect(1920, 30, 1920, 1050) << QPoint(2348, 100);
    QTest::newRow("larger than the screen: its top left corner on it")
        << QRect(100, 100, 340, 320) << QSize(900, 700) << QRect(0, 0, 800, 600) << QPoint(0, 0);
}

void TestLook::besideOrCentred()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QPoint, at);
    QCOMPARE(cirranox::besideOrCentred(main, size, screen), at);
}

// A screen area of the fake's own, apart from the offscreen screen's
// (0, 0, 800, 600): a place worked out from the real screen misses it.
const QRect kFakeArea(-400, 100, 1400, 560);

void TestLook::referenceWindowOpensBesideTheMainWindow()
{
    FakePlatform fake;
    fake.screenAreas = {kFakeArea};
    MainWindow w(fake);
    w.load();
    // Partly off the left edge: the page fits on its right, and Qt's own
    // place for a dialog (centred on its parent) would differ.
    w.move(-200, 60);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.menu().referenceTropical->trigger();
    auto* page = w.findChild<ReferenceWindow*>(QStringLiteral("TropicalReference"));
    QVERIFY(page);
    const QRect free = kFakeArea;
    const QRect placed = page->frameGeometry();
    QVERIFY(placed.left() > w.frameGeometry().right());
    QCOMPARE(placed.topLeft(), cirranox::besideOrCentred(w.frameGeometry(), placed.size(), free));
    QVERIFY(free.contains(placed));
    // Only the first time: chosen again, the open window comes forward where
    // the user has since put it.
    page->move(placed.topLeft() + QPoint(-150, 40));
    const QPoint moved = page->pos();
    w.menu().referenceTropical->trigger();
    QCOMPARE(w.findChild<ReferenceWindow*>(QStringLiteral("TropicalReference")), page);
    QCOMPARE(page->pos(), moved);
}

void TestLook::chartWindowsArePlacedAtTheirOwnSize_data()
{
    QTest::addColumn<bool>("windChill");
    QTest::newRow("wind chill chart") << true;
    QTest::newRow("heat index chart") << false;
}

// A chart window is wider than the other topics: it is placed at the size its
// grid gives it, wholly on the screen.
void TestLook::chartWindowsArePlacedAtTheirOwnSize()
{
    QFETCH(bool, windChill);
    FakePlatform fake;
    fake.screenAreas = {kFakeArea};
    MainWindow w(fake);
    w.load();
    // Where the window has to be centred and kept on the screen, both of which
    // depend on its width.
    w.move(400, 60);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    (windChill ? w.menu().referenceWindChillChart : w.menu().referenceHeatIndexChart)->trigger();
    auto* page = w.findChild<ReferenceWindow*>(windChill ? QStringLiteral("WindChillChart")
                                                         : QStringLiteral("HeatIndexChart"));
    QVERIFY(page);
    QVERIFY(page->width() > 640); // wider than the window the other topics open in
    const QRect free = kFakeArea;
    const QRect placed = page->frameGeometry();
    QCOMPARE(placed.topLeft(), cirranox::besideOrCentred(w.frameGeometry(), placed.size(), free));
    QVERIFY(free.contains(placed));
}

void TestLook::captionsKeepClearOfTheControlsBesideThem()
{
    // A caption's drawn text, not its box, may not touch a box, list or button
    // of the same panel ("Pick your Time Zone:" ran into its drop-down).
    FakePlatform fake;
    MainWindow w(fake);
    w.load();
    QStringList touching;
    for (auto* label : w.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        label->ensurePolished();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = QFontMetrics(label->font())
                               .boundingRect(label->contentsRect(), flags, label->text())
                               .translated(label->pos());
        for (auto* control :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool input = qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QAbstractButton*>(control);
            if (input && text.adjusted(-1, -1, 1, 1).intersects(control->geometry()))
                touching << label->objectName() + u'/' + control->objectName();
        }
    }
    QCOMPARE(touching, QStringList{});
}

void TestLook::oneCreditsWordingAndNoPlaceholderContact()
{
    FakePlatform fake;
    SplashScreen splash(fake, [] { return nullptr; });
    AboutBox about(fake);
    QCOMPARE(child<QLabel>(&about, "Lbl_Microsoft")->text(),
             child<QLabel>(&splash, "Label9")->text());
    for (auto* label : about.findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(u"example."), qPrintable(label->text()));
}

CIRRANOX_UI_TEST_MAIN(TestLook)
#include "tst_look.moc"
