// Keyboard and screen-reader use: every box and result speaks a name, and Tab
// walks each tab's boxes in reading order.

#include "app/mainwindow.h"
#include "app/style.h"
#include "app/tabstrip.h"

#include "tests/support/uifixture.h"

#include <QLineEdit>
#include <QTest>

using namespace cirranox;
using namespace cirranox::test;

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void everyBoxAndResultHasAName_data();
    void everyBoxAndResultHasAName();
    void tabWalksTheBoxesInOrder_data();
    void tabWalksTheBoxesInOrder();

private:
};

void TestKeyboard::everyBoxAndResultHasAName_data()
{
    QTest::addColumn<QString>("name");
    // Input boxes, lists and the labels that show results. (The unit labels
    // read as the unit they show, and nothing while they show none.)
    for (const char* name :
         {"inp",      "outp",   "windspeed",   "temperature", "windchill", "RH",
          "temp",     "outf",   "outc",        "txtRHTemp",   "txtRHDew",  "lblRH",
          "txtDry",   "txtWet", "txtPressure", "lblRel",      "lblDew1",   "cmbZones",
          "lblLocal", "lblUTC", "txtZulu",     "lblmap",      "severein"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestKeyboard::everyBoxAndResultHasAName()
{
    QFETCH(QString, name);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    auto* widget = w.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable("no control " + name));
    QVERIFY2(!widget->accessibleName().trimmed().isEmpty(),
             qPrintable(name + " has no accessible name"));
}

void TestKeyboard::tabWalksTheBoxesInOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Wind Chill") << 5 << QStringList{"windspeed", "temperature", "Command4"};
    QTest::newRow("Heat Index") << 6 << QStringList{"RH", "temp", "Command7"};
    QTest::newRow("Time") << 7 << QStringList{"txtZulu", "Command9"};
    QTest::newRow("Humidity") << 8 << QStringList{"txtRHTemp", "txtRHDew", "ResetRH"};
    QTest::newRow("Moisture") << 9 << QStringList{"txtDry", "txtWet", "txtPressure", "Command6"};
    QTest::newRow("Severe") << 10 << QStringList{"severein", "Cmd_Severe"};
    QTest::newRow("Temperature") << 1 << QStringList{"inp", "Command2", "Command3"};
}

void TestKeyboard::tabWalksTheBoxesInOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->setCurrentIndex(tab - 1);
    w.showSelectedTab();
    w.findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
    for (int k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), order[k]);
    }
}

CIRRANOX_UI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
