// SPDX-License-Identifier: MIT
// The four calculator panels in the loaded main window: the labels a user
// first sees, what each unit choice and Reset clear and keep, results that
// agree with the published charts, and one sentence for every bad input.

#include "app/mainwindow.h"
#include "app/panels/panel.h"
#include "app/tabstrip.h"

#include "tests/support/uifixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// Tabs as numbered on the strip.
constexpr int kWindChill = 5, kHeatIndex = 6, kHumidity = 8, kMoisture = 9;

// The text of a named box or label.
QString textOf(QWidget* root, const QString& name)
{
    if (auto* box = root->findChild<QLineEdit*>(name))
        return box->text();
    if (auto* label = root->findChild<QLabel*>(name))
        return label->text();
    return QStringLiteral("<no %1>").arg(name);
}

// Writes "name=text" pairs into boxes (as typed) and labels (as left by an
// earlier calculation), or picks the text in a list.
void fill(QWidget* root, const QStringList& pairs)
{
    for (const QString& pair : pairs) {
        const QString name = pair.section(u'=', 0, 0);
        const QString text = pair.section(u'=', 1);
        if (auto* box = root->findChild<QLineEdit*>(name)) {
            box->clear();
            QTest::keyClicks(box, text);
        } else if (auto* label = root->findChild<QLabel*>(name)) {
            label->setText(text);
        } else if (auto* list = root->findChild<QComboBox*>(name)) {
            QVERIFY2(list->findText(text) >= 0, qPrintable(text));
            list->setCurrentIndex(list->findText(text));
        } else {
            QFAIL(qPrintable("no box or label " + name));
        }
    }
}

void click(QWidget* root, const QString& name)
{
    auto* button = root->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable("no button " + name));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestCalculatorPanels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void textsAtCreation_data();
    void textsAtCreation();
    void unitChoiceAndReset_data();
    void unitChoiceAndReset();
    void resultsAgreeWithCharts_data();
    void resultsAgreeWithCharts();
    void enterInEveryBoxAnswers_data();
    void enterInEveryBoxAnswers();
    void badInputIsOneSentence_data();
    void badInputIsOneSentence();
    void rangeEndsAreAnswered_data();
    void rangeEndsAreAnswered();

private:
    // The loaded window with the tab picked as a user would.
    QWidget* openTab(int tab);

    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<MainWindow> window_;
};

void TestCalculatorPanels::init()
{
    platform_ = std::make_unique<FakePlatform>();
}

void TestCalculatorPanels::cleanup()
{
    window_.reset();
}

QWidget* TestCalculatorPanels::openTab(int tab)
{
    window_ = std::make_unique<MainWindow>(*platform_);
    window_->load();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return nullptr;
    window_->tabs()->setCurrentIndex(tab - 1);
    window_->showSelectedTab();
    return window_->panel(tab);
}

void TestCalculatorPanels::textsAtCreation_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("wind chill") << kWindChill
                                << QStringList{"windunit= ", "tunit= ", "windchill=",
                                               "FOption=°F - MPH", "COption=°C - km/h"};
    QTest::newRow("heat index") << kHeatIndex
                                << QStringList{"tempunit=", "optf= ", "optc= ", "outf=",
                                               "FahrenheitOption=Fahrenheit"};
    QTest::newRow("humidity") << kHumidity
                              << QStringList{"lbltemp=", "lbldew=", "lblRH=", "ResetRH=Calculate",
                                             "Command_RH=Reset"};
    QTest::newRow("moisture") << kMoisture
                              << QStringList{
                                     "dryunit=",  "pressunit=",         "Label25= ",
                                     "Label24= ", "optF2=°F/In. of Hg", "optC2=°C/Millibars"};
}

void TestCalculatorPanels::textsAtCreation()
{
    QFETCH(int, tab);
    QFETCH(QStringList, texts);
    // Created, not yet loaded: what the load sequence then relabels.
    MainWindow w(*platform_);
    QWidget* panel = w.panel(tab);
    for (const QString& pair : texts) {
        const QString name = pair.section(u'=', 0, 0);
        const QString expected = pair.section(u'=', 1);
        if (auto* button = panel->findChild<QAbstractButton*>(name))
            QCOMPARE(button->text(), expected);
        else
            QCOMPARE(textOf(panel, name), expected);
    }
}

void TestCalculatorPanels::unitChoiceAndReset_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("before"); // "name=text" typed or left on screen
    QTest::addColumn<QStringList>("clicks"); // buttons, in order
    QTest::addColumn<QStringList>("after");  // "name=text" expected
    QTest::addColumn<QString>("selected");   // the unit option that is on

    // Right after the load, no click.
    QTest::newRow("wind chill starts in MPH and F")
        << kWindChill << QStringList() << QStringList()
        << QStringList{"windunit=MPH",         "tunit=°F",           "windchill=",
                       "windspeed=",           "temperature=",       "Label2=Wind Speed:",
                       "Label12=Temperature:", "Label13=Wind Chill:"}
        << "FOption";
    QTest::newRow("heat index starts in F with empty results")
        << kHeatIndex << QStringList() << QStringList()
        << QStringList{"tempunit=°F", "outf=",     "outc=",     "optf=", "optc=",
                       "Label5=%",    "Label8=°F", "Label9=°C", "RH=",   "temp="}
        << "FahrenheitOption";
    QTest::newRow("humidity starts in F")
        << kHumidity << QStringList() << QStringList()
        << QStringList{"lbltemp=°F", "lbldew=°F", "lblRH=", "txtRHTemp=", "txtRHDew="} << "optF1";
    QTest::newRow("moisture starts in F and In. Hg")
        << kMoisture << QStringList() << QStringList()
        << QStringList{"dryunit=°F", "wetunit=°F", "pressunit=In. Hg", "lblRel=",
                       "lblDew1=",   "Label25= ",  "Label24= "}
        << "optF2";

    // The unit choice: each panel clears a different part.
    QTest::newRow("wind chill C clears the result, keeps the inputs")
        << kWindChill << QStringList{"windspeed=20", "temperature=10", "windchill=-9.0 °F"}
        << QStringList{"COption"}
        << QStringList{"windunit=km/h", "tunit=°C", "windchill=", "windspeed=20", "temperature=10"}
        << "COption";
    QTest::newRow("wind chill back to F relabels and clears")
        << kWindChill << QStringList{"windspeed=20", "temperature=-5"}
        << QStringList{"COption", "Command4", "FOption"}
        << QStringList{"windunit=MPH", "tunit=°F", "windchill=", "windspeed=20", "temperature=-5"}
        << "FOption";
    QTest::newRow("heat index C clears both results and markers, keeps the inputs")
        << kHeatIndex
        << QStringList{"RH=60", "temp=96", "outf=116.0", "outc=46.7", "optf=!!!", "optc=!!!"}
        << QStringList{"CelsiusOption"}
        << QStringList{"tempunit=°C", "outf=",   "outc=",    "optf=",     "optc=",
                       "RH=60",       "temp=96", "Label5=%", "Label8=°F", "Label9=°C"}
        << "CelsiusOption";
    QTest::newRow("heat index back to F clears a real result")
        << kHeatIndex << QStringList{"RH=60", "temp=35"}
        << QStringList{"CelsiusOption", "Command7", "FahrenheitOption"}
        << QStringList{"tempunit=°F", "outf=", "outc=", "optf=", "optc=", "RH=60", "temp=35"}
        << "FahrenheitOption";
    // The inputs stay; an answer worked out in the other units does not.
    QTest::newRow("humidity C relabels and clears, keeps the inputs")
        << kHumidity << QStringList{"txtRHTemp=20", "txtRHDew=10", "lblRH=53 %"}
        << QStringList{"optC1"}
        << QStringList{"lbltemp=°C", "lbldew=°C", "lblRH=", "txtRHTemp=20", "txtRHDew=10"}
        << "optC1";
    QTest::newRow("humidity back to F clears a real result")
        << kHumidity << QStringList{"txtRHTemp=20", "txtRHDew=10"}
        << QStringList{"optC1", "ResetRH", "optF1"}
        << QStringList{"lbltemp=°F", "lbldew=°F", "lblRH=", "txtRHTemp=20", "txtRHDew=10"}
        << "optF1";
    QTest::newRow("moisture millibars relabels and clears, keeps the inputs")
        << kMoisture
        << QStringList{"txtDry=68", "txtWet=62", "txtPressure=30", "lblRel=71 %", "lblDew1=58.4 °F"}
        << QStringList{"optC2"} << QStringList{"dryunit=°C", "wetunit=°C",    "pressunit=millibars",
                                               "lblRel=",    "lblDew1=",      "txtDry=68",
                                               "txtWet=62",  "txtPressure=30"}
        << "optC2";
    QTest::newRow("moisture back to inches clears a frost point and its caption")
        << kMoisture << QStringList{"txtDry=-3.5", "txtWet=-3.5", "txtPressure=850"}
        << QStringList{"optC2", "Command6", "optF2"}
        << QStringList{"pressunit=In. Hg",
                       "lblRel=", "lblDew1=", "Label26=Dewpoint Temp:", "txtDry=-3.5"}
        << "optF2";

    // Reset empties inputs and results and leaves the unit choice alone.
    QTest::newRow("wind chill reset in C")
        << kWindChill << QStringList{"windspeed=20", "temperature=-5"}
        << QStringList{"COption", "Command4", "Command5"}
        << QStringList{"windspeed=", "temperature=", "windchill=", "windunit=km/h", "tunit=°C"}
        << "COption";
    QTest::newRow("heat index reset in C")
        << kHeatIndex << QStringList{"RH=60", "temp=35"}
        << QStringList{"CelsiusOption", "Command7", "Command8"}
        << QStringList{"RH=", "temp=", "outf=", "outc=", "optf=", "optc=", "tempunit=°C"}
        << "CelsiusOption";
    QTest::newRow("humidity reset in C")
        << kHumidity << QStringList{"txtRHTemp=20", "txtRHDew=10"}
        << QStringList{"optC1", "ResetRH", "Command_RH"}
        << QStringList{"txtRHTemp=", "txtRHDew=", "lblRH=", "lbltemp=°C", "lbldew=°C"} << "optC1";
    QTest::newRow("moisture reset in millibars")
        << kMoisture << QStringList{"txtDry=20", "txtWet=15", "txtPressure=1000"}
        << QStringList{"optC2", "Command6", "Command1"}
        << QStringList{"txtDry=",  "txtWet=",    "txtPressure=", "lblRel=",
                       "lblDew1=", "dryunit=°C", "wetunit=°C",   "pressunit=millibars"}
        << "optC2";
}

void TestCalculatorPanels::unitChoiceAndReset()
{
    QFETCH(int, tab);
    QFETCH(QStringList, before);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, after);
    QFETCH(QString, selected);
    QWidget* panel = openTab(tab);
    QVERIFY(panel);
    fill(panel, before);
    for (const QString& name : clicks)
        click(panel, name);
    for (const QString& pair : after)
        QCOMPARE(textOf(panel, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
    auto* option = panel->findChild<QRadioButton*>(selected);
    QVERIFY(option);
    QVERIFY(option->isChecked());
    QCOMPARE(platform_->messages, QStringList());
}

void TestCalculatorPanels::resultsAgreeWithCharts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("option"); // the unit option to pick first, or none
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("enter"); // Enter in the last box instead of Calculate
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("chart");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("unit"); // written after the number, if any
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("also"); // other "name=text" expected

    // NWS Wind Chill Chart [NWS-WCCHART]; the chart rounds to whole degrees.
    QTest::newRow("0 F in 15 mph reads -19 F")
        << kWindChill << "C"
        << "" << QStringList{"windspeed=15", "temperature=0"} << false << "windchill" << -19.0
        << 0.5 << " °F" << 1 << QStringList();
    QTest::newRow("blanks and a no-break space around the numbers are passed over")
        << kWindChill << "C"
        << "" << QStringList{"windspeed=15 ", QString::fromUtf16(u"temperature=\u00a00 ")} << false
        << "windchill" << -19.0 << 0.5 << " °F" << 1 << QStringList();
    QTest::newRow("Enter in the temperature box calculates")
        << kWindChill << "C"
        << "" << QStringList{"windspeed=30", "temperature=-20"} << true << "windchill" << -53.0
        << 0.5 << " °F" << 1 << QStringList();
    QTest::newRow("German decimal comma in and out")
        << kWindChill << "de_DE"
        << "" << QStringList{"windspeed=15", "temperature=0,0"} << false << "windchill" << -19.0
        << 0.5 << " °F" << 1 << QStringList();
    // Answers copied with their units paste back: the units the boxes show,
    // or the conversions' spelling of them.
    QTest::newRow("15 mph and 0.0 °F, pasted with their units, read -19 F")
        << kWindChill << "C"
        << "" << QStringList{"windspeed=15.0 mph", "temperature=0.0 °F"} << false << "windchill"
        << -19.0 << 0.5 << " °F" << 1 << QStringList();
    QTest::newRow("20 km/h and -25.0 °C, pasted with their units, read -37 C")
        << kWindChill << "C"
        << "COption" << QStringList{"windspeed=20.0 km/h", "temperature=-25.0°C"} << false
        << "windchill" << -37.0 << 0.5 << " °C" << 1 << QStringList();
    // Environment Canada Wind Chill Calculation Chart [MSC-WCCHART]
    QTest::newRow("-25 C in 20 km/h reads -37 C")
        << kWindChill << "C"
        << "COption" << QStringList{"windspeed=20", "temperature=-25"} << false << "windchill"
        << -37.0 << 0.5 << " °C" << 1 << QStringList();
    // NWS Heat Index Chart [NWS-HICHART]: 116 F, in the danger band
    QTest::newRow("96 F at 60 % reads 116 F, danger")
        << kHeatIndex << "C"
        << "" << QStringList{"RH=60", "temp=96"} << true << "outf" << 116.0 << 0.5 << "" << 1
        << QStringList{"optf=!!!", "optc=!!!"};
    QTest::newRow("60 % and 96.0 °F, pasted with their units, read 116 F")
        << kHeatIndex << "C"
        << "" << QStringList{"RH=60 %", "temp=96.0 °F"} << false << "outf" << 116.0 << 0.5 << ""
        << 1 << QStringList{"optf=!!!", "optc=!!!"};
    QTest::newRow("96 F typed in C reads 116 F as 46.7 C")
        << kHeatIndex << "C"
        << "CelsiusOption" << QStringList{"RH=60", "temp=35.5555556"} << false << "outc"
        << (116.0 - 32.0) / 1.8 << 0.5 / 1.8 << "" << 1 << QStringList{"optc=!!!"};
    // The risk mark follows the number as shown: 79.93 shows 79.9, no mark;
    // 79.96 shows 80.0, caution.
    QTest::newRow("80 F at 40 % reads 79.9 F, no mark")
        << kHeatIndex << "C"
        << "" << QStringList{"RH=40", "temp=80"} << false << "outf" << 79.9 << 0.0 << "" << 1
        << QStringList{"optf=", "optc="};
    QTest::newRow("81 F at 32 % reads 80.0 F, caution")
        << kHeatIndex << "C"
        << "" << QStringList{"RH=32", "temp=81"} << false << "outf" << 80.0 << 0.0 << "" << 1
        << QStringList{"optf=!", "optc=!"};
    // Smithsonian saturation vapour pressures, 12.272 / 23.373 hPa [LIST1951];
    // shown to the whole percent.
    QTest::newRow("68 F with dewpoint 50 F is 52.5 %")
        << kHumidity << "C"
        << "" << QStringList{"txtRHTemp=68", "txtRHDew=50"} << true << "lblRH"
        << 100 * 12.272 / 23.373 << 0.5 + 0.2 << " %" << 0 << QStringList();
    QTest::newRow("20 C with dewpoint 10 C is 52.5 %")
        << kHumidity << "C"
        << "optC1" << QStringList{"txtRHTemp=20", "txtRHDew=10"} << false << "lblRH"
        << 100 * 12.272 / 23.373 << 0.5 + 0.2 << " %" << 0 << QStringList();
    QTest::newRow("dewpoint at the temperature is 100 %")
        << kHumidity << "C"
        << "" << QStringList{"txtRHTemp=41", "txtRHDew=41"} << false << "lblRH" << 100.0 << 0.0
        << " %" << 0 << QStringList{"lblRH=100 %"};
    // US Army psychrometer table [TM5-3610-285-14], and the US Weather Bureau
    // tables at 30 inches [WARD1899]
    QTest::newRow("68 F over 62 F at 30 In. Hg is 71 %")
        << kMoisture << "C"
        << "" << QStringList{"txtDry=68", "txtWet=62", "txtPressure=30"} << true << "lblRel" << 71.0
        << 0.5 + 0.5 << " %" << 0 << QStringList();
    QTest::newRow("68.0 °F over 62.0 °F at 30.00 in of Hg, pasted, is 71 %")
        << kMoisture << "C"
        << "" << QStringList{"txtDry=68.0 °F", "txtWet=62.0 °F", "txtPressure=30.00 in of Hg"}
        << false << "lblRel" << 71.0 << 0.5 + 0.5 << " %" << 0 << QStringList();
    QTest::newRow("61 F over 55 F at 30 In. Hg has dewpoint 50 F")
        << kMoisture << "C"
        << "" << QStringList{"txtDry=61", "txtWet=55", "txtPressure=30"} << false << "lblDew1"
        << 50.0 << 0.5 << " °F" << 1 << QStringList{"Label26=Dewpoint Temp:"};
    // Below freezing the tables print the frost point, and so does the panel:
    // table 4 at 25.00 in, 20 F less 6.4 [WB235]
    QTest::newRow("20 F over 13.6 F at 25 In. Hg has frost point -14 F")
        << kMoisture << "C"
        << "" << QStringList{"txtDry=20", "txtWet=13.6", "txtPressure=25"} << false << "lblDew1"
        << -14.0 << 0.5 << " °F" << 1 << QStringList{"Label26=Frost Point:"};
    QTest::newRow("equal bulbs in millibars are saturated air")
        << kMoisture << "C"
        << "optC2" << QStringList{"txtDry=3.5", "txtWet=3.5", "txtPressure=850"} << false
        << "lblDew1" << 3.5 << 0.0 << " °C" << 1 << QStringList{"lblRel=100 %", "lblDew1=3.5 °C"};
    // An iced bulb: saturated over ice, which is 97 % over water at -3.5 C
    // ([WMO-CIMO], [WB235]); its frost point is the air temperature, where
    // the dewpoint over water would read -4.0 C.
    QTest::newRow("equal bulbs at 850 mb, pasted, are saturated air")
        << kMoisture << "C"
        << "optC2" << QStringList{"txtDry=3.5 °C", "txtWet=3.5 °C", "txtPressure=850.00 mb"}
        << false << "lblDew1" << 3.5 << 0.0 << " °C" << 1 << QStringList{"lblRel=100 %"};
    QTest::newRow("equal iced bulbs in millibars are 97 %, frost point -3.5 C")
        << kMoisture << "C"
        << "optC2" << QStringList{"txtDry=-3.5", "txtWet=-3.5", "txtPressure=850"} << false
        << "lblDew1" << -3.5 << 0.0 << " °C" << 1
        << QStringList{"lblRel=97 %", "lblDew1=-3.5 °C", "Label26=Frost Point:"};
}

void TestCalculatorPanels::resultsAgreeWithCharts()
{
    QFETCH(int, tab);
    QFETCH(QString, locale);
    QFETCH(QString, option);
    QFETCH(QStringList, inputs);
    QFETCH(bool, enter);
    QFETCH(QString, result);
    QFETCH(double, chart);
    QFETCH(double, tolerance);
    QFETCH(QString, unit);
    QFETCH(int, decimals);
    QFETCH(QStringList, also);
    platform_->fakeLocale = QLocale(locale);
    QWidget* panel = openTab(tab);
    QVERIFY(panel);
    if (!option.isEmpty())
        click(panel, option);
    fill(panel, inputs);
    if (enter) {
        auto* last = panel->findChild<QLineEdit*>(inputs.last().section(u'=', 0, 0));
        QTest::keyClick(last, Qt::Key_Return);
    } else {
        QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
        auto calculate = std::find_if(buttons.begin(), buttons.end(),
                                      [](QPushButton* b) { return b->text() == "Calculate"; });
        QVERIFY(calculate != buttons.end());
        QTest::mouseClick(*calculate, Qt::LeftButton);
    }
    QCOMPARE(platform_->messages, QStringList());

    const QString shown = textOf(panel, result);
    QVERIFY2(shown.endsWith(unit), qPrintable(shown));
    const QString number = shown.chopped(unit.size());
    const auto value = platform_->toNumber(number);
    QVERIFY2(value.has_value(), qPrintable(shown));
    // The number is written in the one pattern for its kind, with this locale.
    QCOMPARE(number, platform_->format(*value, NumberPattern(decimals)));
    QVERIFY2(std::fabs(*value - chart) <= tolerance + 1e-9,
             qPrintable(QString("%1 is not within %2 of %3").arg(shown).arg(tolerance).arg(chart)));
    for (const QString& pair : also)
        QCOMPARE(textOf(panel, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
}

void TestCalculatorPanels::enterInEveryBoxAnswers_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");    // where Enter is pressed
    QTest::addColumn<QString>("result"); // shows an answer after it; empty: a message does
    const QStringList chill{"windspeed=15", "temperature=0"};
    const QStringList heat{"RH=50", "temp=90"};
    const QStringList humidity{"txtRHTemp=70", "txtRHDew=50"};
    const QStringList moisture{"txtDry=70", "txtWet=60", "txtPressure=29.92"};
    for (const char* box : {"windspeed", "temperature"})
        QTest::addRow("wind chill, Enter in %s", box)
            << kWindChill << chill << QString::fromLatin1(box) << "windchill";
    for (const char* box : {"RH", "temp"})
        QTest::addRow("heat index, Enter in %s", box)
            << kHeatIndex << heat << QString::fromLatin1(box) << "outf";
    for (const char* box : {"txtRHTemp", "txtRHDew"})
        QTest::addRow("humidity, Enter in %s", box)
            << kHumidity << humidity << QString::fromLatin1(box) << "lblRH";
    for (const char* box : {"txtDry", "txtWet", "txtPressure"})
        QTest::addRow("moisture, Enter in %s", box)
            << kMoisture << moisture << QString::fromLatin1(box) << "lblDew1";
    QTest::newRow("map time, Enter in txtZulu")
        << 7 << QStringList{"cmbZones=Eastern", "txtZulu=1800Z"} << "txtZulu"
        << "lblmap";
    QTest::newRow("severe index, Enter in severein")
        << 10 << QStringList{"severein=-7"} << "severein"
        << "";
}

void TestCalculatorPanels::enterInEveryBoxAnswers()
{
    QFETCH(int, tab);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(QString, result);
    QWidget* panel = openTab(tab);
    QVERIFY(panel);
    fill(panel, inputs);
    if (!result.isEmpty())
        QCOMPARE(textOf(panel, result), QString());
    auto* pressed = panel->findChild<QLineEdit*>(box);
    QVERIFY(pressed);
    QTest::keyClick(pressed, Qt::Key_Return);
    if (result.isEmpty()) {
        QCOMPARE(platform_->messages.size(), 1); // the answer
    } else {
        QCOMPARE(platform_->messages, QStringList());
        QVERIFY(!textOf(panel, result).isEmpty());
    }
}

void TestCalculatorPanels::badInputIsOneSentence_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");

    const QString windSpeeds = "Wind chill is defined only for wind speeds above %1 and up to %2.";
    QTest::newRow("wind chill, empty wind speed")
        << kWindChill << "" << QStringList{"temperature=10"} << "Please type the wind speed.";
    QTest::newRow("wind chill, temperature not a number")
        << kWindChill << "" << QStringList{"windspeed=10", "temperature=cold"}
        << "The temperature must be a number.";
    QTest::newRow("wind chill, a space inside the wind speed")
        << kWindChill << "" << QStringList{"windspeed=1 5", "temperature=10"}
        << "The wind speed must be a number.";
    QTest::newRow("wind chill, a wind speed of blanks only")
        << kWindChill << "" << QStringList{"windspeed=   ", "temperature=10"}
        << "The wind speed must be a number.";
    QTest::newRow("wind chill, 51 F is too warm")
        << kWindChill << "" << QStringList{"windspeed=10", "temperature=51"}
        << "Wind chill is defined only for temperatures from -130 to 50 °F.";
    QTest::newRow("wind chill, 11 C is too warm")
        << kWindChill << "COption" << QStringList{"windspeed=10", "temperature=11"}
        << "Wind chill is defined only for temperatures from -90 to 10 °C.";
    // Below absolute zero a temperature meets the range of the formula, in its unit.
    QTest::newRow("wind chill, -500 F is below any air")
        << kWindChill << "" << QStringList{"windspeed=10", "temperature=-500"}
        << "Wind chill is defined only for temperatures from -130 to 50 °F.";
    QTest::newRow("wind chill, 3 MPH is too light")
        << kWindChill << "" << QStringList{"windspeed=3", "temperature=10"}
        << windSpeeds.arg("3", "300 MPH");
    QTest::newRow("wind chill, 4.81 km/h (2.99 mph) is too light")
        << kWindChill << "COption" << QStringList{"windspeed=4.81", "temperature=-10"}
        << windSpeeds.arg("4.83", "480 km/h");

    QTest::newRow("heat index, empty humidity")
        << kHeatIndex << "" << QStringList{"temp=90"} << "Please type the relative humidity.";
    QTest::newRow("heat index, 101 %") << kHeatIndex << "" << QStringList{"RH=101", "temp=90"}
                                       << "The relative humidity must be from 0 to 100 %.";
    QTest::newRow("heat index, temperature not a number")
        << kHeatIndex << "" << QStringList{"RH=50", "temp=hot"}
        << "The temperature must be a number.";
    QTest::newRow("heat index, 140 F at 100 % is beyond the chart")
        << kHeatIndex << "" << QStringList{"RH=100", "temp=140"}
        << "These readings are beyond the heat index chart, which ends at 137 °F; heat stroke "
           "is highly likely.";
    QTest::newRow("heat index, 45 C at 60 % is beyond the chart")
        << kHeatIndex << "CelsiusOption" << QStringList{"RH=60", "temp=45"}
        << "These readings are beyond the heat index chart, which ends at 58 °C; heat stroke "
           "is highly likely.";
    QTest::newRow("heat index, 140.1 F")
        << kHeatIndex << "" << QStringList{"RH=0", "temp=140.1"}
        << "The heat index is given only for temperatures from -130 to 140 °F.";
    QTest::newRow("heat index, 61 C")
        << kHeatIndex << "CelsiusOption" << QStringList{"RH=50", "temp=61"}
        << "The heat index is given only for temperatures from -90 to 60 °C.";

    QTest::newRow("humidity, empty temperature")
        << kHumidity << "" << QStringList{"txtRHDew=50"} << "Please type the temperature.";
    QTest::newRow("humidity, empty dewpoint")
        << kHumidity << "" << QStringList{"txtRHTemp=70"} << "Please type the dewpoint.";
    QTest::newRow("humidity, dewpoint above the temperature")
        << kHumidity << "" << QStringList{"txtRHTemp=70", "txtRHDew=70.1"}
        << "The dewpoint cannot be above the temperature.";
    QTest::newRow("humidity, 141 F")
        << kHumidity << "" << QStringList{"txtRHTemp=141", "txtRHDew=50"}
        << "The temperature must be from -130 to 140 °F.";
    QTest::newRow("humidity, 60.1 C")
        << kHumidity << "optC1" << QStringList{"txtRHTemp=60.1", "txtRHDew=10"}
        << "The temperature must be from -90 to 60 °C.";
    QTest::newRow("humidity, dewpoint -130.1 F")
        << kHumidity << "" << QStringList{"txtRHTemp=20", "txtRHDew=-130.1"}
        << "The dewpoint must be from -130 to 140 °F.";
    QTest::newRow("humidity, dewpoint -91 C")
        << kHumidity << "optC1" << QStringList{"txtRHTemp=-20", "txtRHDew=-91"}
        << "The dewpoint must be from -90 to 60 °C.";

    QTest::newRow("moisture, empty pressure")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60"}
        << "Please type the station pressure.";
    QTest::newRow("moisture, pressure with a thousands comma")
        << kMoisture << "optC2" << QStringList{"txtDry=20", "txtWet=15", "txtPressure=1,013"}
        << "The station pressure must be a number. This locale's decimal separator is “.”, as "
           "in 1.5, and a number takes no thousands separator.";
    // A unit other than the box's is refused by name, whatever its quantity.
    QTest::newRow("heat index, 96 % for a temperature")
        << kHeatIndex << "" << QStringList{"RH=60", "temp=96 %"}
        << "The temperature must be in °F, not “%”.";
    QTest::newRow("heat index, 60 °F for the humidity")
        << kHeatIndex << "" << QStringList{"RH=60 °F", "temp=96"}
        << "The relative humidity must be in %, not “°F”.";
    QTest::newRow("wind chill, knots for MPH")
        << kWindChill << "" << QStringList{"windspeed=20.0 kts", "temperature=10"}
        << "The wind speed must be in MPH, not “kts”.";
    QTest::newRow("humidity in C, a dewpoint in F")
        << kHumidity << "optC1" << QStringList{"txtRHTemp=20", "txtRHDew=50.0 °F"}
        << "The dewpoint must be in °C, not “°F”.";
    QTest::newRow("moisture in millibars, inches of mercury")
        << kMoisture << "optC2"
        << QStringList{"txtDry=20", "txtWet=15", "txtPressure=29.92 in of Hg"}
        << "The station pressure must be in millibars, not “in of Hg”.";
    QTest::newRow("moisture, a decimal comma")
        << kMoisture << "" << QStringList{"txtDry=70,5", "txtWet=60", "txtPressure=30"}
        << "The dry-bulb temperature must be a number. This locale's decimal separator is “.”, "
           "as in 1.5, and a number takes no thousands separator.";
    QTest::newRow("moisture, empty wet bulb")
        << kMoisture << "" << QStringList{"txtDry=70", "txtPressure=30"}
        << "Please type the wet-bulb temperature.";
    QTest::newRow("moisture, dry bulb not a number")
        << kMoisture << "" << QStringList{"txtDry=7O", "txtWet=60", "txtPressure=30"}
        << "The dry-bulb temperature must be a number.";
    QTest::newRow("moisture, wet bulb -130.1 F")
        << kMoisture << "" << QStringList{"txtDry=20", "txtWet=-130.1", "txtPressure=30"}
        << "The wet-bulb temperature must be from -130 to 140 °F.";
    QTest::newRow("moisture, wet bulb -90.1 C")
        << kMoisture << "optC2" << QStringList{"txtDry=-20", "txtWet=-90.1", "txtPressure=1000"}
        << "The wet-bulb temperature must be from -90 to 60 °C.";
    QTest::newRow("moisture, dry bulb 60.1 C")
        << kMoisture << "optC2" << QStringList{"txtDry=60.1", "txtWet=30", "txtPressure=1000"}
        << "The dry-bulb temperature must be from -90 to 60 °C.";
    QTest::newRow("moisture, 8.85 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=8.85"}
        << "The station pressure must be from 8.86 to 32.48 In. Hg.";
    QTest::newRow("moisture, 32.49 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=32.49"}
        << "The station pressure must be from 8.86 to 32.48 In. Hg.";
    QTest::newRow("moisture, 1100.1 millibars")
        << kMoisture << "optC2" << QStringList{"txtDry=20", "txtWet=15", "txtPressure=1100.1"}
        << "The station pressure must be from 300 to 1100 millibars.";
    QTest::newRow("moisture, wet bulb above dry bulb")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=71", "txtPressure=30"}
        << "The wet-bulb temperature cannot be above the dry-bulb temperature.";
    QTest::newRow("moisture, 33 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=33"}
        << "The station pressure must be from 8.86 to 32.48 In. Hg.";
    QTest::newRow("moisture, 30 millibars typed as inches")
        << kMoisture << "optC2" << QStringList{"txtDry=20", "txtWet=15", "txtPressure=30"}
        << "The station pressure must be from 300 to 1100 millibars.";
    QTest::newRow("moisture, wet bulb -274 C is below any air")
        << kMoisture << "optC2" << QStringList{"txtDry=-20", "txtWet=-274", "txtPressure=1000"}
        << "The wet-bulb temperature must be from -90 to 60 °C.";
    QTest::newRow("moisture, dry bulb 141 F")
        << kMoisture << "" << QStringList{"txtDry=141", "txtWet=60", "txtPressure=30"}
        << "The dry-bulb temperature must be from -130 to 140 °F.";
    QTest::newRow("moisture, readings drier than the formula")
        << kMoisture << "" << QStringList{"txtDry=104", "txtWet=50", "txtPressure=30"}
        << "These readings are drier than the psychrometer formula can resolve; check the "
           "wet-bulb temperature.";
}

void TestCalculatorPanels::badInputIsOneSentence()
{
    QFETCH(int, tab);
    QFETCH(QString, option);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QWidget* panel = openTab(tab);
    QVERIFY(panel);
    if (!option.isEmpty())
        click(panel, option);
    // What an earlier calculation left, risk marks and all, does not belong to
    // the refused inputs: it goes. The inputs stay to be corrected.
    const QStringList results{"windchill", "outf",  "outc",   "optf",
                              "optc",      "lblRH", "lblRel", "lblDew1"};
    for (const QString& name : results)
        if (auto* label = panel->findChild<QLabel*>(name))
            label->setText("earlier");
    if (auto* caption = panel->findChild<QLabel*>("Label26"))
        caption->setText("Frost Point:");
    fill(panel, inputs);
    QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->text() == "Calculate")
            QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(platform_->messages, QStringList{message});
    for (const QString& name : results)
        if (auto* label = panel->findChild<QLabel*>(name))
            QCOMPARE(label->text(), QString());
    if (auto* caption = panel->findChild<QLabel*>("Label26"))
        QCOMPARE(caption->text(), QString("Dewpoint Temp:"));
    for (const QString& pair : inputs)
        QCOMPARE(textOf(panel, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
}

void TestCalculatorPanels::rangeEndsAreAnswered_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    // The ends themselves, typed in the unit system the panel converts from:
    // a conversion that lands a rounding step outside refuses them. The rows
    // a tenth beyond are in badInputIsOneSentence.
    QTest::newRow("heat index at 60 C")
        << kHeatIndex << "CelsiusOption" << QStringList{"RH=0", "temp=60"} << "outc";
    QTest::newRow("heat index at -90 C")
        << kHeatIndex << "CelsiusOption" << QStringList{"RH=50", "temp=-90"} << "outc";
    QTest::newRow("humidity at 140 F")
        << kHumidity << "" << QStringList{"txtRHTemp=140", "txtRHDew=140"} << "lblRH";
    QTest::newRow("humidity at -130 F")
        << kHumidity << "" << QStringList{"txtRHTemp=-130", "txtRHDew=-130"} << "lblRH";
    QTest::newRow("humidity at 60 C")
        << kHumidity << "optC1" << QStringList{"txtRHTemp=60", "txtRHDew=60"} << "lblRH";
    QTest::newRow("moisture, dry bulb 140 F")
        << kMoisture << "" << QStringList{"txtDry=140", "txtWet=120", "txtPressure=30"} << "lblRel";
    QTest::newRow("moisture, both bulbs -130 F")
        << kMoisture << "" << QStringList{"txtDry=-130", "txtWet=-130", "txtPressure=30"}
        << "lblRel";
    QTest::newRow("moisture, 8.86 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=8.86"} << "lblRel";
    QTest::newRow("moisture, 32.48 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=32.48"}
        << "lblRel";
    // Within a ten-thousandth of an inch of the ends: a change in the last
    // digit of the inch's 33.8639 hPa moves them outside.
    QTest::newRow("moisture, 8.859 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=8.859"}
        << "lblRel";
    QTest::newRow("moisture, 32.4829 In. Hg")
        << kMoisture << "" << QStringList{"txtDry=70", "txtWet=60", "txtPressure=32.4829"}
        << "lblRel";
    QTest::newRow("moisture, 300 millibars")
        << kMoisture << "optC2" << QStringList{"txtDry=20", "txtWet=15", "txtPressure=300"}
        << "lblRel";
}

void TestCalculatorPanels::rangeEndsAreAnswered()
{
    QFETCH(int, tab);
    QFETCH(QString, option);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QWidget* panel = openTab(tab);
    QVERIFY(panel);
    if (!option.isEmpty())
        click(panel, option);
    fill(panel, inputs);
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->text() == "Calculate")
            QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(platform_->messages, QStringList());
    QVERIFY2(platform_->toNumber(textOf(panel, result).section(u' ', 0, 0)).has_value(),
             qPrintable(textOf(panel, result)));
}

CIRRANOX_UI_TEST_MAIN(TestCalculatorPanels)
#include "tst_calculators_panels.moc"
