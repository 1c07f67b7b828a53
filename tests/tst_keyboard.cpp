// Keyboard and screen-reader use: every box and result speaks its own name,
// Tab walks each tab's boxes and answers in reading order, Enter presses the
// button in focus, and every answer is copied with its unit.

#include "app/mainwindow.h"
#include "app/style.h"
#include "app/tabstrip.h"

#include "platform/qtplatform.h"

#include "tests/support/steps.h"
#include "tests/support/uifixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// A desktop platform whose modal windows are looked at instead of run.
class InspectedPlatform final : public QtPlatform
{
public:
    QString shownText;
    bool selectable = false;
    void showModal(QDialog* dialog) override
    {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return;
        shownText = label->text();
        selectable = (label->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                     (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) &&
                     (label->focusPolicy() & Qt::TabFocus);
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyBoxAndResultSaysWhatItIs_data();
    void everyBoxAndResultSaysWhatItIs();
    void tabWalksTheBoxesInOrder_data();
    void tabWalksTheBoxesInOrder();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void answersAreCopiedWithTheirUnit_data();
    void answersAreCopiedWithTheirUnit();
    void messageTextCanBeSelected();
};

void TestKeyboard::everyBoxAndResultSaysWhatItIs_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name"); // what a screen reader reads, before any value
    // Boxes that share a caption ("Temperature:") are told apart by their tab.
    const std::pair<const char*, const char*> rows[] = {
        {"inp", "Input"},
        {"outp", "Output"},
        {"windspeed", "Wind speed"},
        {"temperature", "Temperature"},
        {"windchill", "Wind chill"},
        {"RH", "Relative humidity"},
        {"temp", "Temperature"},
        {"outf", "Heat index in degrees Fahrenheit"},
        {"outc", "Heat index in degrees Celsius"},
        {"txtRHTemp", "Temperature"},
        {"txtRHDew", "Dewpoint"},
        {"lblRH", "Relative humidity"},
        {"txtDry", "Dry-bulb temperature"},
        {"txtWet", "Wet-bulb temperature"},
        {"txtPressure", "Station pressure"},
        {"lblRel", "Relative humidity"},
        {"lblDew1", "Dewpoint temperature"},
        {"cmbZones", "Time zone"},
        // The clock is read afresh when a reader reaches it: the fake's noon.
        {"lblLocal", "Current local time: 12:00:00"},
        {"lblUTC", "Current UTC time"},
        {"txtZulu", "Map or image time in UTC"},
        {"lblmap", "Map time in local time"},
        {"severein", "Index value"},
    };
    for (const auto& [control, name] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
}

void TestKeyboard::everyBoxAndResultSaysWhatItIs()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    auto* widget = w.findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable("no control " + control));
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

void TestKeyboard::tabWalksTheBoxesInOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    // The answers are Tab stops too, after the button that gives them.
    QTest::newRow("Wind Chill") << 5
                                << QStringList{"windspeed", "temperature", "Command4", "windchill",
                                               "Command5"};
    QTest::newRow("Heat Index") << 6 << QStringList{"RH",   "temp", "Command7",
                                                    "outf", "outc", "Command8"};
    QTest::newRow("Time") << 7 << QStringList{"chkSavings", "lblLocal", "lblUTC",
                                              "txtZulu",    "Command9", "lblmap"};
    QTest::newRow("Humidity") << 8
                              << QStringList{"txtRHTemp", "txtRHDew", "ResetRH", "lblRH",
                                             "Command_RH"};
    QTest::newRow("Moisture") << 9 << QStringList{"txtDry", "txtWet",  "txtPressure", "Command6",
                                                  "lblRel", "lblDew1", "Command1"};
    QTest::newRow("Severe") << 10 << QStringList{"severein", "Cmd_Severe"};
    QTest::newRow("Temperature") << 1 << QStringList{"inp", "Command2", "Command3", "outp"};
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

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button"); // focused, then Enter
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text"); // in the box afterwards
    QTest::newRow("Convert by Return")
        << 1 << QStringList{"fc", "inp=212"} << "Command2" << int(Qt::Key_Return) << "outp"
        << "100.0";
    QTest::newRow("Reset by the keypad's Enter") << 1 << QStringList{"fc", "inp=212", "Command2"}
                                                 << "Command3" << int(Qt::Key_Enter) << "outp"
                                                 << "";
    QTest::newRow("Wind chill Reset by Return")
        << 5 << QStringList{"windspeed=20", "temperature=10"} << "Command5" << int(Qt::Key_Return)
        << "windspeed"
        << "";
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, box);
    QFETCH(QString, text);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->selectByUser(tab - 1);
    run(w, steps);
    auto* pressed = child<QPushButton>(&w, qPrintable(button));
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(child<QLineEdit>(&w, qPrintable(box))->text(), text);
    QVERIFY(platform.messages.isEmpty());
}

void TestKeyboard::answersAreCopiedWithTheirUnit_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("how"); // "Ctrl+C", "menu", or "part" (the first 3 selected)
    QTest::addColumn<QString>("copied");
    const QStringList windChill{"windspeed=20", "temperature=10", "Command4"};
    const QStringList heat{"RH=50", "temp=95", "Command7"};
    QTest::newRow("wind chill") << 5 << windChill << "windchill"
                                << "Ctrl+C"
                                << "-8.9 °F";
    QTest::newRow("wind chill from the menu") << 5 << windChill << "windchill"
                                              << "menu"
                                              << "-8.9 °F";
    QTest::newRow("part of the wind chill") << 5 << windChill << "windchill"
                                            << "part"
                                            << "-8.";
    // The heat index units stand in labels of their own beside the numbers.
    QTest::newRow("heat index in °F") << 6 << heat << "outf"
                                      << "Ctrl+C"
                                      << "105.2 °F";
    QTest::newRow("heat index in °C from the menu") << 6 << heat << "outc"
                                                    << "menu"
                                                    << "40.7 °C";
    QTest::newRow("relative humidity")
        << 8 << QStringList{"txtRHTemp=70", "txtRHDew=50", "ResetRH"} << "lblRH"
        << "Ctrl+C"
        << "49 %";
    QTest::newRow("dewpoint") << 9
                              << QStringList{"txtDry=80", "txtWet=70", "txtPressure=29.92",
                                             "Command6"}
                              << "lblDew1"
                              << "menu"
                              << "65.2 °F";
    // The clocks, painted once a second, still copy whole and in part.
    QTest::newRow("the UTC clock") << 7 << QStringList{"cmbZones=Eastern", "tick"} << "lblUTC"
                                   << "Ctrl+C"
                                   << "12:00:00";
    QTest::newRow("part of the local clock from a tick") << 7 << QStringList{"tick"} << "lblLocal"
                                                         << "part"
                                                         << "12:";
    QTest::newRow("map time") << 7 << QStringList{"cmbZones=Eastern", "txtZulu=1800Z", "Command9"}
                              << "lblmap"
                              << "Ctrl+C"
                              << "13:00";
    QTest::newRow("converted output") << 1 << QStringList{"fc", "inp=212", "Command2"} << "outp"
                                      << "Ctrl+C"
                                      << "100.0 °C";
    QTest::newRow("part of the output") << 1 << QStringList{"fc", "inp=212", "Command2"} << "outp"
                                        << "part"
                                        << "100";
    QTest::newRow("a compass point, which has no unit")
        << 4 << QStringList{"direc", "inp=225", "Command2"} << "outp"
        << "menu"
        << "SW";
}

void TestKeyboard::answersAreCopiedWithTheirUnit()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, how);
    QFETCH(QString, copied);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->selectByUser(tab - 1);
    run(w, steps);
    QVERIFY(platform.messages.isEmpty());
    auto* answer = child<QWidget>(&w, qPrintable(result));
    // Reached by Tab, and selectable by mouse and keys.
    QVERIFY(answer->focusPolicy() & Qt::TabFocus);
    if (auto* label = qobject_cast<QLabel*>(answer)) {
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    answer->setFocus(Qt::TabFocusReason);
    if (how == QLatin1String("menu")) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  answer->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(answer, &request);
        auto* menu = answer->findChild<QMenu*>(QStringLiteral("copyMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
        menu->actions().first()->trigger();
        menu->close();
    } else {
        if (how == QLatin1String("part")) {
            if (auto* label = qobject_cast<QLabel*>(answer))
                label->setSelection(0, 3);
            else
                static_cast<QLineEdit*>(answer)->setSelection(0, 3);
        }
        QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestKeyboard::messageTextCanBeSelected()
{
    // The desktop's message box, as a Severe answer shows it: through the
    // platform's modal service, its text selectable by mouse and by keys.
    InspectedPlatform platform;
    const QString answer = QStringLiteral("K Index 35: thunderstorms likely.");
    platform.showMessage(nullptr, answer);
    QCOMPARE(platform.shownText, answer);
    QVERIFY(platform.selectable);
}

CIRRANOX_UI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
