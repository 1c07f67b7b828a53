// SPDX-License-Identifier: MIT
// The four conversion tabs in the real window: the 22 option buttons and the
// one selection across them, Convert and its messages, Reset, Enter in inp.

#include "app/convertframe.h"
#include "app/mainwindow.h"
#include "app/panels/conversionpanel.h"
#include "app/panels/panel.h"
#include "app/pasteguard.h"
#include "app/style.h"
#include "app/tabstrip.h"

#include "tests/support/uifixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// The conversion tab (1 to 4) whose panel holds the option named `name`; 0 for none.
int tabOf(const QString& name)
{
    for (int tab = 1; tab <= kConversionTabCount; ++tab)
        for (const ConversionOptionLayout& option :
             conversionPanelLayout(ConversionTab(tab - 1)).options)
            if (name == QLatin1String(option.name))
                return tab;
    return 0;
}

struct Window
{
    FakePlatform platform;
    MainWindow w{platform};

    Window()
    {
        w.load();
        w.show();
        w.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&w); }

    QLineEdit* inp() { return child<QLineEdit>(&w, "inp"); }
    QLineEdit* outp() { return child<QLineEdit>(&w, "outp"); }
    QLabel* inunit() { return child<QLabel>(&w, "inunit"); }
    QLabel* outunit() { return child<QLabel>(&w, "outunit"); }
    QRadioButton* option(const QString& name) { return w.findChild<QRadioButton*>(name); }
    // The options that are on, across all four panels.
    QStringList selected()
    {
        QStringList on;
        for (int tab = 1; tab <= kConversionTabCount; ++tab)
            for (QRadioButton* b : w.panel(tab)->findChildren<QRadioButton*>())
                if (b->isChecked())
                    on << b->objectName();
        return on;
    }
    void showTab(int tab)
    {
        QTest::mouseClick(w.tabs(), Qt::LeftButton, {}, w.tabs()->tabRect(tab - 1).center());
    }
    // A click on the option's circle, on whichever panel is in front.
    void click(const QString& name)
    {
        QRadioButton* b = option(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Picks a kind as a user does: its tab, then the option.
    void pick(int tab, const QString& name)
    {
        showTab(tab);
        click(name);
    }
    void convert(const QString& text)
    {
        inp()->setText(text);
        QTest::mouseClick(child<QPushButton>(&w, "Command2"), Qt::LeftButton);
    }
    QStringList frame()
    {
        return {inp()->text(), outp()->text(), inunit()->text(), outunit()->text()};
    }
};

} // namespace

class TestConversionFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void oneSelectionAcrossPanels_data();
    void oneSelectionAcrossPanels();
    void selectionSurvivesTabsResetAndConvert();
    void convertUsesHiddenPanelsSelection();
    void keysStayOnThePanelInFront_data();
    void keysStayOnThePanelInFront();
    void arrowsBetweenTwoEquallyNear_data();
    void arrowsBetweenTwoEquallyNear();
    void badInput_data();
    void badInput();
    void noKindSelectedChangesNothing();
    void bearingInDegrees();
    void unusableNumbers_data();
    void unusableNumbers();
    void numbersInTheUsersScript_data();
    void numbersInTheUsersScript();
    void enterInInputConverts();
    void answerPastesBack_data();
    void answerPastesBack();
    void textLongerThanTheBoxIsRefused_data();
    void textLongerThanTheBoxIsRefused();
    void everyBoxIsGuarded_data();
    void everyBoxIsGuarded();
    void everyCaptionFits();

private:
};

void TestConversionFrame::oneSelectionAcrossPanels_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("otherTab");
    QTest::addColumn<QString>("other"); // on before the click
    // The value converted after the click, and the frame it leaves. Each value is
    // large enough that a change in the last digit of the kind's factor shows,
    // and that 273.15 -> 273.16 or 1.8 -> 1.9 does; no other kind gives this text.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    using L = QStringList;
    // clang-format off
    QTest::newRow("F->C, C->F on") << 1 << "fc" << "Fahrenheit -> Celsius" << 1 << "cf"
        << "451" << L{"232.8", "°F", "°C"};
    QTest::newRow("C->F, Knots on") << 1 << "cf" << "Celsius -> Fahrenheit" << 4 << "ktsmph"
        << "1234.5" << L{"2254.1", "°C", "°F"};
    QTest::newRow("F->K, mb->Pa on") << 1 << "fk" << "Fahrenheit -> Kelvin" << 2 << "mmPa"
        << "40.09" << L{"277.6", "°F", "°K"};
    QTest::newRow("C->K, in->cm on") << 1 << "ck" << "Celsius -> Kelvin" << 3 << "incm"
        << "10.295" << L{"283.4", "°C", "°K"};
    QTest::newRow("K->F, F->C on") << 1 << "kf" << "Kelvin -> Fahrenheit" << 1 << "fc"
        << "300.02" << L{"80.4", "°K", "°F"};
    QTest::newRow("K->C, F->C on") << 1 << "kc" << "Kelvin -> Celsius" << 1 << "fc"
        << "300.005" << L{"26.9", "°K", "°C"};
    QTest::newRow("mb->inHg, C->F on") << 2 << "mbin" << "millibars -> Inches of Hg" << 1 << "cf"
        << "2500" << L{"73.83", "mb", "in of Hg"};
    QTest::newRow("inHg->mb, m/s on") << 2 << "inmb" << "Inches of Hg -> millibars" << 4 << "msmph"
        << "250" << L{"8466", "in of Hg", "mb"};
    QTest::newRow("mb->Pa, Pa->mb on") << 2 << "mmPa" << "millibars -> pascals" << 2 << "Pamm"
        << "25" << L{"2500.00", "mb", "Pa"};
    QTest::newRow("Pa->mb, mm->in on") << 2 << "Pamm" << "pascals -> millibars" << 3 << "mmin"
        << "2500" << L{"25.00", "Pa", "mb"};
    QTest::newRow("in->cm, direction on") << 3 << "incm" << "inches -> centimeters" << 4 << "direc"
        << "25" << L{"63.50", "in", "cm"};
    QTest::newRow("cm->in, K->C on") << 3 << "cmin" << "centimeters -> inches" << 1 << "kc"
        << "250" << L{"98.50", "cm", "in"};
    QTest::newRow("in->mm, cm->in on") << 3 << "inmm" << "inches -> millimeters" << 3 << "cmin"
        << "25" << L{"635.00", "in", "mm"};
    QTest::newRow("mm->in, mb->inHg on") << 3 << "mmin" << "millimeters -> inches" << 2 << "mbin"
        << "2500" << L{"98.50", "mm", "in"};
    QTest::newRow("MPH->Knots, C->F on") << 4 << "mphkts" << "MPH -> Knots" << 1 << "cf"
        << "250" << L{"217.4", "mph", "kts"};
    QTest::newRow("Knots->MPH, MPH->Knots on") << 4 << "ktsmph" << "Knots -> MPH" << 4 << "mphkts"
        << "250" << L{"287.5", "kts", "mph"};
    QTest::newRow("MPH->km/h, inHg->mb on") << 4 << "mphkmh" << "MPH -> km/h" << 2 << "inmb"
        << "250" << L{"402.5", "mph", "km/h"};
    QTest::newRow("km/h->MPH, in->mm on") << 4 << "kmhmph" << "km/h -> MPH" << 3 << "inmm"
        << "2500" << L{"1553.5", "km/h", "mph"};
    QTest::newRow("direction, K->F on") << 4 << "direc" << "Degree -> Direction" << 1 << "kf"
        << "200" << L{"SSW", "°", ""};
    QTest::newRow("MPH->m/s, Knots->m/s on") << 4 << "mphms" << "MPH -> Meters/Second" << 4 << "ktsms"
        << "25000" << L{"11176.0", "mph", "m/s"};
    QTest::newRow("Knots->m/s, Pa->mb on") << 4 << "ktsms" << "Knots -> Meters/Second" << 2 << "Pamm"
        << "250000" << L{"128697.8", "knots", "m/s"};
    QTest::newRow("m/s->MPH, F->K on") << 4 << "msmph" << "Meters/Second -> MPH" << 1 << "fk"
        << "25000" << L{"55923.5", "m/s", "mph"};
    // clang-format on
}

void TestConversionFrame::oneSelectionAcrossPanels()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, otherTab);
    QFETCH(QString, other);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    Window win;
    QVERIFY(win.ready());
    QCOMPARE(win.selected(), QStringList()); // none at start-up

    QRadioButton* b = win.option(name);
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), static_cast<QWidget*>(win.w.panel(tab)));
    QCOMPARE(b->text(), caption);

    win.pick(otherTab, other);
    win.showTab(tab);
    win.convert("10");
    const QStringList before = win.frame();
    win.click(name);
    QCOMPARE(win.selected(), QStringList{name});
    // Selecting touches nothing in the frame.
    QCOMPARE(win.frame(), before);
    // Back on the other tab, its option is off too.
    win.showTab(otherTab);
    QCOMPARE(win.selected(), QStringList{name});

    // Convert, from the other tab, performs the kind this option names.
    win.convert(value);
    QCOMPARE(win.frame(), QStringList{value} + shown);
    QVERIFY(win.platform.messages.isEmpty());
}

void TestConversionFrame::selectionSurvivesTabsResetAndConvert()
{
    Window win;
    QVERIFY(win.ready());
    win.pick(1, "cf");
    for (int tab : {2, 3, 4, 7, 1})
        win.showTab(tab);
    QCOMPARE(win.selected(), QStringList{"cf"});

    win.convert("37");
    QCOMPARE(win.frame(), QStringList({"37", "98.6", "°C", "°F"}));
    QCOMPARE(win.selected(), QStringList{"cf"});

    // Pressed from the keyboard, Reset keeps the focus where it is.
    auto* reset = child<QPushButton>(&win.w, "Command3");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Space);
    QCOMPARE(win.frame(), QStringList({"", "", "", ""}));
    QCOMPARE(win.selected(), QStringList{"cf"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reset));
    // Reset again on an empty frame: still nothing to say.
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(win.frame(), QStringList({"", "", "", ""}));
    QVERIFY(win.platform.messages.isEmpty());
}

void TestConversionFrame::convertUsesHiddenPanelsSelection()
{
    Window win;
    QVERIFY(win.ready());
    win.pick(1, "cf");
    win.showTab(4);
    win.convert("100");
    QCOMPARE(win.frame(), QStringList({"100", "212.0", "°C", "°F"}));
    // The compass kind on the Wind panel is performed from the Temperature tab.
    win.pick(4, "direc");
    win.showTab(1);
    win.convert("45");
    QCOMPARE(win.outp()->text(), QString("NE"));
}

void TestConversionFrame::keysStayOnThePanelInFront_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("trail"); // the selection after each press
    // clang-format off
    QTest::newRow("Down to the last Temperature option")
        << 1 << "fc" << int(Qt::Key_Down) << QStringList{"cf", "fk", "ck", "ck"};
    QTest::newRow("Up stops at the first Temperature option")
        << 1 << "ck" << int(Qt::Key_Up) << QStringList{"fk", "cf", "fc", "fc"};
    QTest::newRow("Right across the Temperature columns")
        << 1 << "fc" << int(Qt::Key_Right) << QStringList{"kf", "kf"};
    QTest::newRow("Up stops at the first Atmospheric option")
        << 2 << "mbin" << int(Qt::Key_Up) << QStringList{"mbin", "mbin"};
    QTest::newRow("Down the Atmospheric options")
        << 2 << "mbin" << int(Qt::Key_Down) << QStringList{"inmb", "mmPa", "Pamm", "Pamm"};
    QTest::newRow("Down the Precipitation options")
        << 3 << "incm" << int(Qt::Key_Down) << QStringList{"cmin", "inmm", "mmin", "mmin"};
    QTest::newRow("Up the Wind panel's right column")
        << 4 << "msmph" << int(Qt::Key_Up) << QStringList{"ktsms", "mphms", "direc", "direc"};
    QTest::newRow("Left across the Wind columns")
        << 4 << "msmph" << int(Qt::Key_Left) << QStringList{"kmhmph", "kmhmph"};
    // The arrows follow the grid: Up and Down keep to the column, Left and
    // Right cross to the nearest option of the other column.
    QTest::newRow("Left stays in the left Temperature column")
        << 1 << "fc" << int(Qt::Key_Left) << QStringList{"fc", "fc"};
    QTest::newRow("Down stays in the right Temperature column")
        << 1 << "kf" << int(Qt::Key_Down) << QStringList{"kc", "kc"};
    QTest::newRow("Up the right Temperature column")
        << 1 << "kc" << int(Qt::Key_Up) << QStringList{"kf", "kf"};
    QTest::newRow("Right from the bottom row to the nearest")
        << 1 << "ck" << int(Qt::Key_Right) << QStringList{"kc", "kc"};
    QTest::newRow("Left across the second Temperature row")
        << 1 << "kc" << int(Qt::Key_Left) << QStringList{"cf", "cf"};
    QTest::newRow("Right across the last Wind row")
        << 4 << "kmhmph" << int(Qt::Key_Right) << QStringList{"msmph", "msmph"};
    QTest::newRow("Right stays in the right Wind column")
        << 4 << "ktsms" << int(Qt::Key_Right) << QStringList{"ktsms"};
    // clang-format on
}

void TestConversionFrame::keysStayOnThePanelInFront()
{
    // The 22 options are one selection, but an arrow key moves it only among
    // the options of the panel in front, and Tab stops at that panel's option.
    QFETCH(int, tab);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QStringList, trail);
    Window win;
    QVERIFY(win.ready());
    const int otherTab = tab == 1 ? 2 : 1;
    const QString other = tab == 1 ? "mmPa" : "fc";
    win.pick(otherTab, other); // a selection on another panel first
    win.pick(tab, start);
    for (const QString& expected : trail) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(win.selected(), QStringList{expected});
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    // Round the Tab chain from the tab strip: the selected option is its stop.
    win.w.tabs()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(win.w.tabs(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), trail.last());
    // The other panel keeps its own stop, the option last focused there.
    win.showTab(otherTab);
    win.w.tabs()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(win.w.tabs(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), other);
}

void TestConversionFrame::arrowsBetweenTwoEquallyNear_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("moved"); // "name=y": options moved to that height
    QTest::addColumn<QString>("expected");
    // The Temperature panel's rows are 16 px apart. With an option of the
    // other column as far above as another is below, the upper one is taken,
    // as a reader reads the column.
    QTest::newRow("Right between two equally near")
        << "fk" << int(Qt::Key_Right) << QStringList{"kf=80", "kc=112"} << "kf";
    QTest::newRow("Left between two equally near")
        << "kc" << int(Qt::Key_Left) << QStringList{"kc=88"} << "cf";
    QTest::newRow("Left to the nearer of two, by a pixel")
        << "kc" << int(Qt::Key_Left) << QStringList{"kc=89"} << "fk";
}

void TestConversionFrame::arrowsBetweenTwoEquallyNear()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QStringList, moved);
    QFETCH(QString, expected);
    Window win;
    QVERIFY(win.ready());
    win.showTab(1);
    for (const QString& move : moved) {
        QRadioButton* option = win.option(move.section(u'=', 0, 0));
        option->move(option->x(), move.section(u'=', 1).toInt());
    }
    win.click(start);
    QCOMPARE(win.selected(), QStringList{start});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(win.selected(), QStringList{expected});
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

void TestConversionFrame::badInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("empty") << "" << "Please enter a value before hitting the Convert Button!";
    QTest::newRow("a single blank") << " " << "Please enter a valid number!";
    QTest::newRow("a word") << "warm" << "Please enter a valid number!";
    QTest::newRow("white space only: tab and no-break space")
        << QString::fromUtf16(u"\t\u00a0") << "Please enter a valid number!";
    QTest::newRow("a space inside a number") << "10 13" << "Please enter a valid number!";
    QTest::newRow("two points") << "1.2.3" << "Please enter a valid number!";
    // A decimal comma where the locale writes a point is told which it writes.
    const QString comma = "Please enter a valid number! This locale's decimal separator is “.”, "
                          "as in 1.5, and a number takes no thousands separator.";
    QTest::newRow("a decimal comma") << "1,5" << comma;
    QTest::newRow("a decimal comma and the unit") << "1013,25 mb" << comma;
    QTest::newRow("a unit of another quantity")
        << "1013.25 %" << "The value must be in mb, not “%”.";
    QTest::newRow("a word after the number") << "1013.25 hPa" << "Please enter a valid number!"
                                            ;
    // clang-format on
}

void TestConversionFrame::badInput()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    Window win;
    QVERIFY(win.ready());
    win.pick(2, "mbin");
    win.convert("1013.25");
    QCOMPARE(win.frame(), QStringList({"1013.25", "29.92", "mb", "in of Hg"}));

    auto* convert = child<QPushButton>(&win.w, "Command2");
    convert->setFocus();
    win.inp()->setText(text);
    QTest::mouseClick(convert, Qt::LeftButton);
    QCOMPARE(win.platform.messages, QStringList{message});
    // No earlier answer stays beside the refused input.
    QCOMPARE(win.frame(), QStringList({text, "", "", ""}));
    QCOMPARE(win.outp()->accessibleDescription(), QString());
    // The refused text waits in the Input, selected, to be typed over.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(win.inp()));
    QCOMPARE(win.inp()->selectedText(), text);
    QCOMPARE(win.selected(), QStringList{"mbin"});
}

void TestConversionFrame::noKindSelectedChangesNothing()
{
    // The options of three tabs are out of sight, so everyone is told; a unit
    // typed with the number is no reason to say otherwise.
    const QString message = "Nothing was converted: first choose a conversion on the "
                            "Temperature, Atmospheric, Precipitation or Wind tab.";
    for (const QString& typed : {QString("12"), QString("100.0 °C")}) {
        Window win;
        QVERIFY(win.ready());
        win.outp()->setText("typed by the user");
        win.convert(typed);
        QCOMPARE(win.frame(), QStringList({typed, "typed by the user", "", ""}));
        QCOMPARE(win.platform.messages, QStringList{message});
    }
}

void TestConversionFrame::bearingInDegrees()
{
    Window win;
    QVERIFY(win.ready());
    win.pick(4, "mphkts");
    win.convert("23");
    win.click("direc");
    // The bearing's own unit, not the wind units of the conversion before.
    win.convert("200");
    QCOMPARE(win.frame(), QStringList({"200", "SSW", "°", ""}));
    QVERIFY(win.platform.messages.isEmpty());
    for (const char* outside : {"360.5", "-1", "400"}) {
        win.platform.messages.clear();
        win.convert(outside);
        QCOMPARE(win.platform.messages, QStringList{"A bearing must be from 0 to 360 degrees."});
        QCOMPARE(win.frame(), QStringList({outside, "", "", ""}));
    }
}

void TestConversionFrame::unusableNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
    QTest::newRow("1e308 C in F is beyond a double") << c << 1 << "cf"
                                                     << "1e308"
                                                     << "The result is too large to show.";
    QTest::newRow("1e308 F in C has 309 digits") << c << 1 << "fc"
                                                 << "1e308"
                                                 << "The result is too large to show.";
    QTest::newRow("1e400 is too large, not a word") << c << 1 << "fc"
                                                    << "1e400"
                                                    << "The value is too large a number.";
    // In German "." groups thousands: "1.000" may be a thousand.
    const QString grouped = "The value could be read as thousands; type it without a thousands "
                            "separator, as in 1000, and decimals as in 1,5.";
    QTest::newRow("German 1.000 is refused, not read as 1") << german << 1 << "cf"
                                                            << "1.000" << grouped;
    QTest::newRow("German 101.325 is refused") << german << 2 << "mmPa"
                                               << "101.325" << grouped;
    QTest::newRow("German 1.000,5 is refused") << german << 1 << "cf"
                                               << "1.000,5" << grouped;
    // Nothing is colder than absolute zero; each scale names it in its own unit.
    QTest::newRow("-459.68 F is below absolute zero")
        << c << 1 << "fk"
        << "-459.68"
        << "The temperature cannot be below absolute zero, -459.67 °F.";
    QTest::newRow("German -273,16 C is below absolute zero")
        << german << 1 << "cf"
        << "-273,16"
        << "The temperature cannot be below absolute zero, -273,15 °C.";
    QTest::newRow("-500 F is below absolute zero")
        << c << 1 << "fc"
        << "-500"
        << "The temperature cannot be below absolute zero, -459.67 °F.";
    QTest::newRow("-5 K is below absolute zero")
        << c << 1 << "kf"
        << "-5"
        << "The temperature cannot be below absolute zero, 0 °K.";
    // Nor is any speed, depth or pressure below zero, said in the same form.
    QTest::newRow("-5 mb is below zero") << c << 2 << "mbin"
                                         << "-5"
                                         << "The pressure cannot be below zero, 0 mb.";
    QTest::newRow("-0.01 in of Hg is below zero")
        << c << 2 << "inmb"
        << "-0.01"
        << "The pressure cannot be below zero, 0 in of Hg.";
    QTest::newRow("-1 in of rain is below zero") << c << 3 << "incm"
                                                 << "-1"
                                                 << "The depth cannot be below zero, 0 in.";
    QTest::newRow("-0,5 mm in German is below zero") << german << 3 << "mmin"
                                                     << "-0,5"
                                                     << "The depth cannot be below zero, 0 mm.";
    QTest::newRow("-10 knots is below zero") << c << 4 << "ktsms"
                                             << "-10"
                                             << "The wind speed cannot be below zero, 0 knots.";
    QTest::newRow("-3 km/h is below zero") << c << 4 << "kmhmph"
                                           << "-3"
                                           << "The wind speed cannot be below zero, 0 km/h.";
}

void TestConversionFrame::unusableNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(int, tab);
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Window win;
    win.platform.fakeLocale = locale;
    QVERIFY(win.ready());
    win.pick(tab, option);
    win.convert("37");
    QVERIFY(!win.outp()->text().isEmpty());
    win.convert(text);
    QCOMPARE(win.platform.messages, QStringList{message});
    // No earlier answer stays beside the refused input.
    QCOMPARE(win.frame(), QStringList({text, "", "", ""}));
    QCOMPARE(win.outp()->accessibleDescription(), QString());
    // The window goes on working.
    win.convert("300");
    QVERIFY(!win.outp()->text().isEmpty());
}

void TestConversionFrame::numbersInTheUsersScript_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    const QLocale german(QLocale::German, QLocale::Germany),
        arabic(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("German 1.5 cannot be grouping: one and a half") << german << 1 << "cf"
                                                                   << "1.5"
                                                                   << "34,7";
    QTest::newRow("German 1000.5 cannot be grouping") << german << 1 << "ck"
                                                      << "1000.5"
                                                      << "1273,7";
    QTest::newRow("German 1,5 with the comma") << german << 1 << "cf"
                                               << "1,5"
                                               << "34,7";
    QTest::newRow("German 1013.250, four digits before the point, is a decimal")
        << german << 2 << "mbin"
        << "1013.250"
        << "29,92";
    QTest::newRow("German 0.125 cannot be grouping") << german << 3 << "incm"
                                                     << "0.125"
                                                     << "0,32";
    QTest::newRow("Arabic-Indic 1.5 read, answer in the same digits")
        << arabic << 1 << "cf" << QString::fromUtf16(u"\u0661\u066B\u0665")
        << QString::fromUtf16(u"\u0663\u0664\u066B\u0667");
    QTest::newRow("ASCII digits in Arabic, answer in the clock's digits")
        << arabic << 1 << "fc"
        << "212" << QString::fromUtf16(u"\u0661\u0660\u0660\u066B\u0660");
    QTest::newRow("pasted with a tab and a no-break space around it")
        << QLocale::c() << 1 << "fc" << QString::fromUtf16(u"\t212\u00a0") << "100.0";
    QTest::newRow("Arabic-Indic negative")
        << arabic << 1 << "cf" << QString::fromUtf16(u"\u061C-\u0664\u0660")
        << QString::fromUtf16(u"-\u0664\u0660\u066B\u0660");
}

void TestConversionFrame::numbersInTheUsersScript()
{
    QFETCH(QLocale, locale);
    QFETCH(int, tab);
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, result);
    Window win;
    win.platform.fakeLocale = locale;
    QVERIFY(win.ready());
    win.pick(tab, option);
    win.convert(text);
    QCOMPARE(win.platform.messages, QStringList());
    QCOMPARE(win.outp()->text(), result);
}

void TestConversionFrame::enterInInputConverts()
{
    Window win;
    QVERIFY(win.ready());
    win.pick(3, "inmm");
    win.inp()->setFocus();
    // Everything Convert accepts can be typed: sign, exponent, decimal point.
    QTest::keyClicks(win.inp(), "+2.5e-1");
    QTest::keyClick(win.inp(), Qt::Key_Return);
    QCOMPARE(win.frame(), QStringList({"+2.5e-1", "6.35", "in", "mm"}));
    QTest::keyClick(win.inp(), Qt::Key_Backspace);
    QTest::keyClicks(win.inp(), "2");
    QTest::keyClick(win.inp(), Qt::Key_Enter);
    QCOMPARE(win.outp()->text(), QString("0.64"));
}

void TestConversionFrame::answerPastesBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("there"); // the kind whose answer is copied, with its input
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("back"); // the kind it is pasted into
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
    QTest::newRow("100 C is 212.0 F, which is 100.0 C") << c << "cf"
                                                        << "100"
                                                        << "fc"
                                                        << "100.0"
                                                        << "";
    QTest::newRow("German 1013,25 mb is 29,92 in of Hg, which is 1013 mb") << german << "mbin"
                                                                           << "1013,25"
                                                                           << "inmb"
                                                                           << "1013"
                                                                           << "";
    QTest::newRow("23 mph is 20.0 kts, which is 23.0 mph") << c << "mphkts"
                                                           << "23"
                                                           << "ktsmph"
                                                           << "23.0"
                                                           << "";
    // The same answer into a kind of another unit is refused by name.
    QTest::newRow("212.0 °F into Celsius -> Kelvin") << c << "cf"
                                                     << "100"
                                                     << "ck"
                                                     << ""
                                                     << "The value must be in °C, not “°F”.";
    QTest::newRow("20.0 kts into km/h -> MPH") << c << "mphkts"
                                               << "23"
                                               << "kmhmph"
                                               << ""
                                               << "The value must be in km/h, not “kts”.";
}

void TestConversionFrame::answerPastesBack()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, there);
    QFETCH(QString, input);
    QFETCH(QString, back);
    QFETCH(QString, output);
    QFETCH(QString, message);
    Window win;
    win.platform.fakeLocale = locale;
    QVERIFY(win.ready());
    const int tab = tabOf(there);
    QVERIFY2(tab > 0, qPrintable(there));
    win.pick(tab, there);
    win.convert(input);
    // Copied as the user copies it, with its unit, and pasted with Ctrl+V.
    win.outp()->setFocus();
    QTest::keyClick(win.outp(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, win.outp()->text() + u' ' + win.outunit()->text());
    win.click(back);
    win.inp()->clear();
    win.inp()->setFocus();
    QTest::keyClick(win.inp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(win.inp()->text(), copied);
    QTest::mouseClick(child<QPushButton>(&win.w, "Command2"), Qt::LeftButton);
    QCOMPARE(win.platform.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // A refusal empties the output, as every refusal does.
    QCOMPARE(win.outp()->text(), message.isEmpty() ? output : QString());
}

void TestConversionFrame::textLongerThanTheBoxIsRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("length"); // of the text put in
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("taken");
    // The box takes 32767 characters, as Qt's boxes do.
    QTest::newRow("a paste that just fits") << "12" << false << 32765 << "paste" << true;
    QTest::newRow("a paste one character too long") << "12" << false << 32766 << "paste" << false;
    QTest::newRow("a paste over a selection counts without it")
        << "12345" << true << 32767 << "paste" << true;
    QTest::newRow("a 40,005-character paste") << "" << false << 40005 << "paste" << false;
    QTest::newRow("a drop that is too long") << "" << false << 40005 << "drop" << false;
    QTest::newRow("a drop that just fits") << "" << false << 32767 << "drop" << true;
    // A drop puts its text in where it lands, beside the box's selected text.
    QTest::newRow("a drop with the box's text selected counts it")
        << "12345" << true << 32763 << "drop" << false;
    // The box's own menu: its Paste is guarded as Ctrl+V is.
    QTest::newRow("the menu's Paste that just fits") << "12" << false << 32765 << "menu" << true;
    QTest::newRow("the menu's Paste one character too long")
        << "12" << false << 32766 << "menu" << false;
    QTest::newRow("the menu's Paste over a selection counts without it")
        << "12345" << true << 32767 << "menu" << true;
    // The middle button puts the selection in beside the box's own selected
    // text, which stays. Where the platform has a selection (X11).
    QTest::newRow("a middle click that just fits") << "" << false << 32767 << "middle" << true;
    QTest::newRow("a middle click one character too long")
        << "12" << false << 32766 << "middle" << false;
    QTest::newRow("a middle click with the box's text selected counts it")
        << "12345" << true << 32763 << "middle" << false;
}

void TestConversionFrame::textLongerThanTheBoxIsRefused()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(int, length);
    QFETCH(QString, route);
    QFETCH(bool, taken);
    Window win;
    QVERIFY(win.ready());
    win.inp()->setText(before);
    if (selected)
        win.inp()->selectAll();
    const QString text(length, u'7');
    if (route == "paste") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(win.inp(), Qt::Key_V, Qt::ControlModifier);
    } else if (route == "menu") {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  win.inp()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(win.inp(), &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Named from Qt 6.5 on; before, known by its shortcut.
        const auto actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->objectName() == QLatin1String("edit-paste") ||
                   a->text().endsWith(QLatin1String("\tCtrl+V"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
    } else if (route == "middle") {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste; tst_conversionframe_x11 runs the "
                  "row under Xvfb");
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(win.inp(), Qt::MiddleButton, {}, QPoint(2, win.inp()->height() / 2));
    } else {
        QMimeData data;
        data.setText(text);
        // As a drag does: it enters the box, then drops there.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(win.inp(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(win.inp(), &drop);
    }
    if (taken) {
        QCOMPARE(win.inp()->text(), (selected ? QString() : before) + text);
        QCOMPARE(win.platform.messages, QStringList());
    } else {
        QCOMPARE(win.inp()->text(), before); // never a cut text
        QCOMPARE(win.platform.messages,
                 QStringList("That text is longer than the 32767 characters the box takes, so "
                             "it was not put in."));
    }
}

void TestConversionFrame::everyBoxIsGuarded_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    const std::pair<int, const char*> boxes[] = {
        {1, "inp"},    {5, "windspeed"}, {5, "temperature"}, {6, "RH"},
        {6, "temp"},   {7, "txtZulu"},   {8, "txtRHTemp"},   {8, "txtRHDew"},
        {9, "txtDry"}, {9, "txtWet"},    {9, "txtPressure"}, {10, "severein"},
    };
    for (const auto& [tab, box] : boxes)
        QTest::newRow(box) << tab << QString::fromLatin1(box);
}

void TestConversionFrame::everyBoxIsGuarded()
{
    // Every box the user types in, on every tab, refuses a text longer than it takes.
    QFETCH(int, tab);
    QFETCH(QString, box);
    Window win;
    QVERIFY(win.ready());
    win.showTab(tab);
    auto* edit = child<QLineEdit>(&win.w, qPrintable(box));
    edit->setText(QStringLiteral("12"));
    edit->setFocus(Qt::TabFocusReason);
    // Longer than the box takes, whatever of it is selected (Tab selects it all).
    QGuiApplication::clipboard()->setText(QString(edit->maxLength() + 1, u'7'));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("12"));
    QCOMPARE(win.platform.messages, QStringList(PasteGuard::tooLongMessage(edit)));
}

void TestConversionFrame::everyCaptionFits()
{
    Window win;
    QVERIFY(win.ready());
    for (int tab = 1; tab <= 4; ++tab) {
        win.showTab(tab);
        Panel* panel = win.w.panel(tab);
        for (QRadioButton* b : panel->findChildren<QRadioButton*>()) {
            // What the style draws: the circle whole, the caption unclipped.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect circle =
                b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b);
            const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            const QFontMetrics metrics = b->fontMetrics();
            QVERIFY2(b->rect().contains(circle), qPrintable(b->objectName()));
            QVERIFY2(metrics.horizontalAdvance(b->text()) <= text.width(),
                     qPrintable(QString("%1 needs %2 px, has %3")
                                    .arg(b->objectName())
                                    .arg(metrics.horizontalAdvance(b->text()))
                                    .arg(text.width())));
            QVERIFY2(metrics.height() <= b->height(), qPrintable(b->objectName()));
            QVERIFY2(panel->rect().contains(b->geometry()), qPrintable(b->objectName()));
        }
        for (QLabel* l : panel->findChildren<QLabel*>()) {
            if (!l->wordWrap())
                continue;
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                     qPrintable(QString("%1 wraps to %2 px, has %3")
                                    .arg(l->objectName())
                                    .arg(l->heightForWidth(l->width()))
                                    .arg(l->height())));
        }
    }
}

CIRRANOX_UI_TEST_MAIN(TestConversionFrame)
#include "tst_conversionframe.moc"
