// SPDX-License-Identifier: MIT
// Keyboard and screen-reader use: every box and result speaks its own name,
// Tab walks each tab's boxes and answers in reading order, Enter presses the
// button in focus, and every answer is copied with its unit.

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/tabstrip.h"

#include "platform/qtplatform.h"

#include "tests/support/steps.h"
#include "tests/support/uifixture.h"

#include <QAbstractButton>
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

// A desktop platform whose modal windows are looked at instead of run: shown
// for a moment without their modal loop, where the focus starts and where
// Tab takes it are noted, then they are hidden.
class InspectedPlatform final : public QtPlatform
{
public:
    InspectedPlatform() : QtPlatform(makeMessageBox) {}
    QString shownText;
    bool selectable = false;
    QString firstFocus;    // the object name, or the class of a nameless one
    QString focusAfterTab; // the same
    void showModal(QDialog* dialog) override
    {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return;
        shownText = label->text();
        selectable = (label->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                     (label->textInteractionFlags() & Qt::TextSelectableByKeyboard) &&
                     (label->focusPolicy() & Qt::TabFocus);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        if (QTest::qWaitForWindowActive(dialog)) {
            firstFocus = describe(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focusAfterTab = describe(QApplication::focusWidget());
        }
        dialog->hide();
    }

private:
    static QString describe(const QWidget* w)
    {
        if (!w)
            return QStringLiteral("nothing");
        if (const auto* button = qobject_cast<const QPushButton*>(w))
            return button->text() + QStringLiteral(" button");
        return w->objectName();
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
    void refusedBoxHasTheFocusSelected_data();
    void refusedBoxHasTheFocusSelected();
    void copyMenuOpensFromTheKeyboard_data();
    void copyMenuOpensFromTheKeyboard();
    void focusComesBackAfterTheMenus();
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
        {"lblUTC", "Current UTC time: 12:00:00"},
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
    QTest::newRow("Convert by Space")
        << 1 << QStringList{"fc", "inp=212"} << "Command2" << int(Qt::Key_Space) << "outp"
        << "100.0";
    QTest::newRow("Heat index Reset by the keypad's Enter")
        << 6 << QStringList{"RH=50", "temp=95"} << "Command8" << int(Qt::Key_Enter) << "temp"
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
    // "Ctrl+C" or "menu", after "part " (the first 3 selected) or "all " (all of it);
    // "part" alone is "part Ctrl+C". "before" copied: nothing was.
    QTest::addColumn<QString>("how");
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
    // Its unit in a label of its own: all of it selected is the whole answer.
    QTest::newRow("all of the heat index selected") << 6 << heat << "outf"
                                                    << "all Ctrl+C"
                                                    << "105.2 °F";
    QTest::newRow("part of the heat index from the menu") << 6 << heat << "outf"
                                                          << "part menu"
                                                          << "105";
    QTest::newRow("all of the output from the menu")
        << 1 << QStringList{"fc", "inp=212", "Command2"} << "outp"
        << "all menu"
        << "100.0 °C";
    QTest::newRow("all of the output") << 1 << QStringList{"fc", "inp=212", "Command2"} << "outp"
                                       << "all Ctrl+C"
                                       << "100.0 °C";
    QTest::newRow("an empty result copies nothing") << 5 << QStringList{} << "windchill"
                                                    << "Ctrl+C"
                                                    << "before";
    QTest::newRow("an empty output's menu copies nothing") << 1 << QStringList{"fc"} << "outp"
                                                           << "menu"
                                                           << "before";
    QTest::newRow("moisture's relative humidity")
        << 9 << QStringList{"txtDry=80", "txtWet=70", "txtPressure=29.92", "Command6"} << "lblRel"
        << "Ctrl+C"
        << "61 %";
    // The clocks at the fake instant, noon UTC, on a computer set to UTC.
    QTest::newRow("the local clock from the menu") << 7 << QStringList{} << "lblLocal"
                                                   << "menu"
                                                   << "12:00:00";
    QTest::newRow("the UTC clock") << 7 << QStringList{"cmbZones=Eastern"} << "lblUTC"
                                   << "Ctrl+C"
                                   << "12:00:00";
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
    const bool part = how.startsWith(QLatin1String("part"));
    if (part || how.startsWith(QLatin1String("all "))) {
        auto* label = qobject_cast<QLabel*>(answer);
        auto* box = qobject_cast<QLineEdit*>(answer);
        const int length = part ? 3 : int(label ? label->text().size() : box->text().size());
        if (label)
            label->setSelection(0, length);
        else
            box->setSelection(0, length);
    }
    if (how.endsWith(QLatin1String("menu"))) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  answer->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(answer, &request);
        auto* menu = answer->findChild<QMenu*>(QStringLiteral("copyMenu"));
        QVERIFY(menu);
        // The two charted answers also offer their chart, after Copy.
        const bool charted = result == "windchill" || result == "outf" || result == "outc";
        QCOMPARE(menu->actions().size(), charted ? 2 : 1);
        QCOMPARE(menu->actions().first()->text(), QString("&Copy"));
        QCOMPARE(menu->actions().first()->isEnabled(), copied != QLatin1String("before"));
        menu->actions().first()->trigger();
        menu->close();
    } else {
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
    // OK has the focus, as in any message box: a screen reader says the text
    // once with the box, then the button, and no caret shows in the text
    // until Tab takes the user there.
    QCOMPARE(platform.firstFocus, QString("OK button"));
    QCOMPARE(platform.focusAfterTab, QString("qt_msgbox_label"));
}

void TestKeyboard::refusedBoxHasTheFocusSelected_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps"); // the last presses a button, or Enter in a box
    QTest::addColumn<QString>("focus");     // where the focus is once the message is closed
    QTest::newRow("wind speed missing") << 5 << QStringList{"Command4"} << "windspeed";
    QTest::newRow("wind speed too low")
        << 5 << QStringList{"windspeed=2", "temperature=10", "Command4"} << "windspeed";
    QTest::newRow("wind chill temperature too warm, Enter in the wind speed")
        << 5 << QStringList{"windspeed=20", "temperature=80", "enter:windspeed"} << "temperature";
    QTest::newRow("heat index humidity above 100, Enter in the temperature")
        << 6 << QStringList{"RH=120", "temp=95", "enter:temp"} << "RH";
    QTest::newRow("heat index temperature not a number")
        << 6 << QStringList{"RH=50", "temp=hot", "Command7"} << "temp";
    QTest::newRow("beyond the heat index chart: neither box alone, the focus stays")
        << 6 << QStringList{"RH=100", "temp=120", "Command7"} << "Command7";
    QTest::newRow("dewpoint above the temperature")
        << 8 << QStringList{"txtRHTemp=50", "txtRHDew=60", "ResetRH"} << "txtRHDew";
    QTest::newRow("humidity temperature out of range, Enter in the dewpoint")
        << 8 << QStringList{"txtRHTemp=500", "txtRHDew=60", "enter:txtRHDew"} << "txtRHTemp";
    QTest::newRow("dry bulb out of range")
        << 9 << QStringList{"txtDry=500", "txtWet=70", "txtPressure=29.92", "Command6"} << "txtDry";
    QTest::newRow("wet bulb above the dry bulb")
        << 9 << QStringList{"txtDry=70", "txtWet=80", "txtPressure=29.92", "Command6"} << "txtWet";
    QTest::newRow("station pressure out of range")
        << 9 << QStringList{"txtDry=80", "txtWet=70", "txtPressure=3", "enter:txtDry"}
        << "txtPressure";
    QTest::newRow("map time with no zone: the zone list")
        << 7 << QStringList{"txtZulu=1800Z", "Command9"} << "cmbZones";
    QTest::newRow("map time unreadable")
        << 7 << QStringList{"cmbZones=Eastern", "txtZulu=25:99", "Command9"} << "txtZulu";
    QTest::newRow("severe value not a number")
        << 10 << QStringList{"TT", "severein=abc", "Cmd_Severe"} << "severein";
    QTest::newRow("a severe answer refuses nothing: the focus stays")
        << 10 << QStringList{"TT", "severein=50", "Cmd_Severe"} << "Cmd_Severe";
    QTest::newRow("conversion input not a number")
        << 1 << QStringList{"fc", "inp=abc", "Command2"} << "inp";
    QTest::newRow("bearing past 360") << 4 << QStringList{"direc", "inp=400", "Command2"} << "inp";
}

void TestKeyboard::refusedBoxHasTheFocusSelected()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->selectByUser(tab - 1);
    const QString last = steps.takeLast();
    run(w, steps);
    QVERIFY(platform.messages.isEmpty());
    if (last.startsWith(QLatin1String("enter:"))) {
        auto* box = child<QLineEdit>(&w, qPrintable(last.mid(6)));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        auto* button = child<QAbstractButton>(&w, qPrintable(last));
        button->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(platform.messages.size(), 1);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Its text selected, so what is typed next replaces it.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QCOMPARE(box->selectedText(), box->text());
}

void TestKeyboard::copyMenuOpensFromTheKeyboard_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("shiftF10"); // or the Menu key
    QTest::addColumn<QString>("copied");
    const QStringList windChill{"windspeed=20", "temperature=10", "Command4"};
    const QStringList output{"fc", "inp=212", "Command2"};
    QTest::newRow("Menu key on a result label")
        << 5 << windChill << "windchill" << false << "-8.9 °F";
    QTest::newRow("Shift+F10 on a result label")
        << 5 << windChill << "windchill" << true << "-8.9 °F";
    QTest::newRow("Menu key on the Output") << 1 << output << "outp" << false << "100.0 °C";
    QTest::newRow("Shift+F10 on the Output") << 1 << output << "outp" << true << "100.0 °C";
}

void TestKeyboard::copyMenuOpensFromTheKeyboard()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(bool, shiftF10);
    QFETCH(QString, copied);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabs()->selectByUser(tab - 1);
    run(w, steps);
    auto* answer = child<QWidget>(&w, qPrintable(result));
    answer->setFocus(Qt::TabFocusReason);
    // Through the window, as the desktop delivers them: X's Menu key comes as
    // a keyboard request for a context menu, which goes to the focus.
    if (shiftF10) {
        QTest::keyClick(w.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(w.windowHandle(), &request);
    }
    auto* menu = answer->findChild<QMenu*>(QStringLiteral("copyMenu"));
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Its first item current, so a screen reader says it and Enter takes it.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), QString("copyAnswer"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestKeyboard::focusComesBackAfterTheMenus()
{
    // Alt+F, Escape leaves the bar in charge of the keys; Alt+F, Options from
    // there, then Escape: the control that had the focus has it again.
    FakePlatform platform;
    platform.onModal = [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
    MainWindow w(platform);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* inp = child<QLineEdit>(&w, "inp");
    inp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_O);
    QCOMPARE(platform.modalsShown.size(), 1);
    // The control the window gives the focus to once it is active again.
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(inp));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(inp));
}

CIRRANOX_UI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
