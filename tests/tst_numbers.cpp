// SPDX-License-Identifier: MIT
// The number, time and geometry rules every window relies on.

#include "numbers/boxnumbers.h"
#include "numbers/geometry.h"
#include "numbers/numbers.h"
#include "numbers/screenplace.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace cirranox;

class TestNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void parseWithLocaleSeparator();
    void readInLocale_data();
    void readInLocale();
    void format_data();
    void format();
    void formatUsesLocaleSeparator();
    void formatRoundsTheWrittenDecimal_data();
    void formatRoundsTheWrittenDecimal();
    void textRoundTrip_data();
    void textRoundTrip();
    void centring_data();
    void centring();
    void placeOnScreens_data();
    void placeOnScreens();
    void placeWholeWindow_data();
    void placeWholeWindow();
    void areaHolding_data();
    void areaHolding();
    void readBoxNumber_data();
    void readBoxNumber();
    void boxNumberMessages_data();
    void boxNumberMessages();
};

void TestNumbers::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "212" << true << 212.0;
    QTest::newRow("negative") << "-40" << true << -40.0;
    QTest::newRow("explicit plus") << "+5" << true << 5.0;
    QTest::newRow("decimal") << "98.6" << true << 98.6;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("negative exponent") << "-2.5E-4" << true << -2.5e-4;
    QTest::newRow("largest finite")
        << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    QTest::newRow("underflow reads as zero") << "1e-400" << true << 0.0;
    QTest::newRow("many zeros") << "0000.000" << true << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("one blank") << " " << false << 0.0;
    QTest::newRow("blank after number") << "5 " << true << 5.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("number then word") << "12abc" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("hex") << "0x1A" << false << 0.0;
    QTest::newRow("grouping") << "1,000" << false << 0.0;
    QTest::newRow("beyond double range") << "1e309" << false << 0.0;
    QTest::newRow("huge exponent") << "1e99999999999" << false << 0.0;
    QTest::newRow("overflow spread over digits and exponent") << "1000e306" << false << 0.0;
    QTest::newRow("just above the largest double") << "1.7976931348623159e308" << false << 0.0;
    QTest::newRow("large digits, small exponent") << "12345e304" << true << 1.2345e308;
    QTest::newRow("underflow spread over digits and exponent") << "0.0001e-320" << true << 0.0;
    QTest::newRow("tiny exponent") << "-1e-99999999" << true << -0.0;
    QTest::newRow("double sign") << "--5" << false << 0.0;
}

void TestNumbers::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto parsed = parseNumber(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void TestNumbers::parseWithLocaleSeparator()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(parseNumber(u"1,5", german).value_or(-1), 1.5);
    QCOMPARE(parseNumber(u"1.5", german).value_or(-1), 1.5); // the C form still works
    QVERIFY(!parseNumber(u"1,5", QLocale::c()));
    QVERIFY(!parseNumber(u"1,5.2", german));
}

void TestNumbers::readInLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem"); // NumberReading::Problem
    QTest::addColumn<double>("value");
    using P = NumberReading::Problem;
    const QLocale german(QLocale::German, QLocale::Germany),
        us(QLocale::English, QLocale::UnitedStates), arabic(QLocale::Arabic, QLocale::Egypt),
        persian(QLocale::Persian, QLocale::Iran);
    const int none = int(P::None), grouped = int(P::LooksGrouped), nan = int(P::NotANumber);
    // Where "." groups thousands, digits grouped by threes may mean thousands.
    QTest::newRow("German 1.000 may be a thousand") << german << "1.000" << grouped << 0.0;
    QTest::newRow("German 101.325 may be grouped") << german << "101.325" << grouped << 0.0;
    QTest::newRow("German -1.000.000 may be grouped") << german << "-1.000.000" << grouped << 0.0;
    QTest::newRow("German 2.500,5 may be grouped") << german << "2.500,5" << grouped << 0.0;
    QTest::newRow("German 1.5 cannot be grouping") << german << "1.5" << none << 1.5;
    QTest::newRow("German 1.50 cannot be grouping") << german << "1.50" << none << 1.5;
    QTest::newRow("German 1000.5 cannot be grouping") << german << "1000.5" << none << 1000.5;
    QTest::newRow("German 0.125 cannot be grouping") << german << "0.125" << none << 0.125;
    QTest::newRow("German 1.000e3 is not grouping") << german << "1.000e3" << none << 1000.0;
    // The rule's edges: a first group of one to three digits and no leading
    // zero, then groups of exactly three, then at most a decimal part.
    QTest::newRow("German 999.999 may be grouped") << german << "999.999" << grouped << 0.0;
    QTest::newRow("German 1013.250 stays a decimal") << german << "1013.250" << none << 1013.25;
    QTest::newRow("German .500 stays a decimal") << german << ".500" << none << 0.5;
    QTest::newRow("German 1.0000 stays a decimal") << german << "1.0000" << none << 1.0;
    QTest::newRow("German 1.000.00 is no number") << german << "1.000.00" << nan << 0.0;
    QTest::newRow("German 1.00.000 is no number") << german << "1.00.000" << nan << 0.0;
    QTest::newRow("German 1.0000.000 is no number") << german << "1.0000.000" << nan << 0.0;
    QTest::newRow("German minus sign before 1.000 may be grouped")
        << german << QString::fromUtf16(u"\u22121.000") << grouped << 0.0;
    QTest::newRow("German 1.000,25 may be grouped") << german << "1.000,25" << grouped << 0.0;
    QTest::newRow("German 1.000x is no number") << german << "1.000x" << nan << 0.0;
    QTest::newRow("US 1.000 is one") << us << "1.000" << none << 1.0;
    QTest::newRow("1e400 is too large") << QLocale::c() << "1e400" << int(P::TooLarge) << 0.0;
    // Arabic-Indic and Persian digits, with their decimal separator U+066B.
    QTest::newRow("Arabic 1.5") << arabic << QString::fromUtf16(u"\u0661\u066B\u0665") << none
                                << 1.5;
    QTest::newRow("Arabic minus as the locale writes it")
        << arabic << QString::fromUtf16(u"\u061C-\u0662") << none << -2.0;
    QTest::newRow("Arabic exponent digits")
        << arabic << QString::fromUtf16(u"\u0661e\u0663") << none << 1000.0;
    QTest::newRow("Persian 1.5") << persian << QString::fromUtf16(u"\u06F1\u066B\u06F5") << none
                                 << 1.5;
    QTest::newRow("ASCII digits in Arabic") << arabic << "1.5" << none << 1.5;
    QTest::newRow("two scripts in one number")
        << arabic << QString::fromUtf16(u"1\u0665") << nan << 0.0;
    // White space of any script around a number, as pasted, is passed over;
    // inside one it is not.
    const QLocale c = QLocale::c();
    QTest::newRow("blanks around") << c << "  12  " << none << 12.0;
    QTest::newRow("tab before, line end after") << c << "\t-40\n" << none << -40.0;
    QTest::newRow("German no-break and narrow no-break spaces")
        << german << QString::fromUtf16(u"\u00a0-3,5\u202f") << none << -3.5;
    QTest::newRow("Arabic digits in ideographic spaces")
        << arabic << QString::fromUtf16(u"\u3000\u0661\u066B\u0665\u3000") << none << 1.5;
    QTest::newRow("German grouping is still seen behind a blank")
        << german << " 1.000" << grouped << 0.0;
    // Invisible format marks (Unicode category Cf) count as white space at
    // either end, as bidi text and web pages put them there.
    const struct
    {
        const char* name;
        char16_t mark;
    } marks[] = {
        {"left-to-right mark", u'\u200E'},         {"right-to-left mark", u'\u200F'},
        {"Arabic letter mark", u'\u061C'},         {"left-to-right isolate", u'\u2066'},
        {"right-to-left isolate", u'\u2067'},      {"first strong isolate", u'\u2068'},
        {"pop directional isolate", u'\u2069'},    {"zero-width no-break space", u'\uFEFF'},
        {"zero-width space", u'\u200B'},           {"right-to-left embedding", u'\u202B'},
        {"pop directional formatting", u'\u202C'}, {"word joiner", u'\u2060'},
    };
    for (const auto& [name, mark] : marks) {
        const QString m(QChar{mark});
        QTest::addRow("%s before", name) << c << m + "50" << none << 50.0;
        QTest::addRow("%s after", name) << c << "50" + m << none << 50.0;
        QTest::addRow("%s on both sides of a negative", name)
            << c << m + "-2.5" + m << none << -2.5;
        QTest::addRow("%s inside a number", name) << c << "5" + m + "0" << nan << 0.0;
        QTest::addRow("%s alone", name) << c << m << nan << 0.0;
    }
    QTest::newRow("a mark and a blank after, German")
        << german << QString::fromUtf16(u"12,5\u200F \u2069") << none << 12.5;
    QTest::newRow("a mark before Arabic digits")
        << arabic << QString::fromUtf16(u"\u2067\u0661\u066B\u0665\u2069") << none << 1.5;
    // A format mark outside the BMP, as a pair of UTF-16 code units.
    QTest::newRow("a language tag after")
        << c << QString::fromUtf16(u"50\U000E0001") << none << 50.0;
    QTest::newRow("blank inside a number") << c << "1 000" << nan << 0.0;
    QTest::newRow("no-break space inside a number")
        << c << QString::fromUtf16(u"1\u00a0000") << nan << 0.0;
    QTest::newRow("blank after the sign") << c << "- 5" << nan << 0.0;
    QTest::newRow("white space only") << c << QString::fromUtf16(u" \t\u00a0") << nan << 0.0;
}

void TestNumbers::readInLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, problem);
    QFETCH(double, value);
    const NumberReading reading = readNumber(text, locale);
    QCOMPARE(int(reading.problem), problem);
    QCOMPARE(reading.value.has_value(), problem == int(NumberReading::Problem::None));
    if (reading.value)
        QCOMPARE(*reading.value, value);
}

void TestNumbers::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 100.0 << 1 << "100.0";
    QTest::newRow("273.15 rounds as typed, up") << 273.15 << 1 << "273.2";
    QTest::newRow("0.125 to two decimals") << 0.125 << 2 << "0.13";
    QTest::newRow("2.675 to two decimals") << 2.675 << 2 << "2.68";
    QTest::newRow("half away from zero, negative") << -0.25 << 1 << "-0.3";
    QTest::newRow("whole, half up") << 1016.5 << 0 << "1017";
    QTest::newRow("whole, below half") << 1013.2 << 0 << "1013";
    QTest::newRow("carry through nines") << 9.995 << 2 << "10.00";
    QTest::newRow("small value pads zeros") << 0.004 << 2 << "0.00";
    QTest::newRow("negative rounding to zero has no minus") << -0.04 << 1 << "0.0";
    QTest::newRow("negative") << -459.67 << 1 << "-459.7";
    QTest::newRow("leading zero") << 0.5 << 2 << "0.50";
    QTest::newRow("tiny exponent value") << 1e-20 << 2 << "0.00";
    QTest::newRow("no grouping, no exponent") << 101325.0 << 2 << "101325.00";
    QTest::newRow("huge value stays fixed") << 1e20 << 1 << "100000000000000000000.0";
}

void TestNumbers::format()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, NumberPattern(decimals)), text);
}

void TestNumbers::formatUsesLocaleSeparator()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(formatNumber(12345.678, NumberPattern::TwoDecimals, german), QString("12345,68"));
    // The digits of the locale's clock.
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    QCOMPARE(formatNumber(-12.25, NumberPattern::OneDecimal, arabic),
             QString::fromUtf16(u"-\u0661\u0662\u066B\u0663"));
    QCOMPARE(formatNumberBrief(45.60, NumberPattern::TwoDecimals, german), QString("45,6"));
    QCOMPARE(formatNumberBrief(-0.001, NumberPattern::TwoDecimals), QString("0"));
    QCOMPARE(formatNumber(std::nan(""), NumberPattern::OneDecimal), QString());
    QCOMPARE(formatNumber(HUGE_VAL, NumberPattern::OneDecimal), QString());
}

void TestNumbers::formatRoundsTheWrittenDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("arabic"); // Egypt's digits and separator
    // Each value as the formulas compute it, its last bit off the decimal.
    QTest::newRow("170 - 273.15 is -103.15, rounded away from zero")
        << 170.0 - 273.15 << 1 << "-103.2"
        << "-103,2" << QString::fromUtf16(u"-\u0661\u0660\u0663\u066B\u0662");
    QTest::newRow("-273 + 273.15 is 0.15 after the difference")
        << -273.0 + 273.15 << 1 << "0.2"
        << "0,2" << QString::fromUtf16(u"\u0660\u066B\u0662");
    QTest::newRow("(-99.4 - 32) / 1.8 + 273.15 is 200.15")
        << (-99.4 - 32.0) / 1.8 + 273.15 << 1 << "200.2"
        << "200,2" << QString::fromUtf16(u"\u0662\u0660\u0660\u066B\u0662");
    QTest::newRow("0.1 + 273.15 is 273.25")
        << 0.1 + 273.15 << 1 << "273.3"
        << "273,3" << QString::fromUtf16(u"\u0662\u0667\u0663\u066B\u0663");
    QTest::newRow("0.00035 * 100 is 0.035, to two decimals")
        << 0.00035 * 100.0 << 2 << "0.04"
        << "0,04" << QString::fromUtf16(u"\u0660\u066B\u0660\u0664");
    QTest::newRow("29.928655 / 0.02953 is 1013.5, whole")
        << 29.928655 / 0.02953 << 0 << "1014"
        << "1014" << QString::fromUtf16(u"\u0661\u0660\u0661\u0664");
    // Below a tie by more than arithmetic's error: not a tie.
    QTest::newRow("0.1499999999 stays below the tie")
        << 0.1499999999 << 1 << "0.1"
        << "0,1" << QString::fromUtf16(u"\u0660\u066B\u0661");
    QTest::newRow("-103.1499999 stays below the tie")
        << -103.1499999 << 1 << "-103.1"
        << "-103,1" << QString::fromUtf16(u"-\u0661\u0660\u0663\u066B\u0661");
}

// In every locale, on the decimal the user's own arithmetic gives.
void TestNumbers::formatRoundsTheWrittenDecimal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, c);
    QFETCH(QString, german);
    QFETCH(QString, arabic);
    const NumberPattern pattern(static_cast<NumberPattern>(decimals));
    QCOMPARE(formatNumber(value, pattern), c);
    QCOMPARE(formatNumber(value, pattern, QLocale(QLocale::German, QLocale::Germany)), german);
    QCOMPARE(formatNumber(value, pattern, QLocale(QLocale::Arabic, QLocale::Egypt)), arabic);
    QCOMPARE(roundedAsShown(value, pattern), c.toDouble());
}

void TestNumbers::textRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("stored edge") << double(1755.0f);
    QTest::newRow("negative edge") << double(-300.0f);
    QTest::newRow("fraction") << 0.1;
    QTest::newRow("large") << 1e30;
    QTest::newRow("tiny") << 5e-324;
}

void TestNumbers::textRoundTrip()
{
    QFETCH(double, value);
    const QString text = numberToText(value);
    QCOMPARE(parseNumber(text).value_or(std::nan("")), value);
}

void TestNumbers::centring_data()
{
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("window");
    QTest::addColumn<int>("offset");
    QTest::newRow("as large as the screen") << 15360.0 << 15360.0 << 0;
    QTest::newRow("odd difference loses its half") << 15360.0 << 15353.0 << 3;
    QTest::newRow("larger than the screen") << 15360.0 << 15365.0 << -2;
    QTest::newRow("half twip rounds to even") << 100.5 << 0.0 << 50;
    QTest::newRow("ordinary") << 15360.0 << 5055.0 << 5152;
}

void TestNumbers::centring()
{
    QFETCH(double, screen);
    QFETCH(double, window);
    QFETCH(int, offset);
    QCOMPARE(centredOffset(screen, window), offset);
}

void TestNumbers::placeOnScreens_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("placed");
    // The main window's frame width by a title bar; the designed place.
    const QPoint designed(117, 145);
    const QList<QRect> one{QRect(0, 0, 1024, 768)};
    // A 1920 x 1080 primary with a 1280 x 1024 screen to its left.
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
    QTest::newRow("on screen: as stored") << QPoint(200, 117) << one << QPoint(200, 117);
    QTest::newRow("partly beyond the left edge: moved in")
        << QPoint(-100, 200) << one << QPoint(0, 200);
    QTest::newRow("title bar above the top: moved down")
        << QPoint(200, -20) << one << QPoint(200, 0);
    QTest::newRow("only the bar's top in view at the bottom: moved up")
        << QPoint(200, 750) << one << QPoint(200, 738);
    QTest::newRow("beyond the right edge: moved in") << QPoint(900, 100) << one << QPoint(696, 100);
    QTest::newRow("far off the top left (-15000 twips): the designed place")
        << QPoint(-1000, -1000) << one << designed;
    QTest::newRow("beyond 16-bit X11 coordinates: the designed place")
        << QPoint(40000, -40000) << one << designed;
    QTest::newRow("under a top panel: moved below it")
        << QPoint(200, 0) << QList<QRect>{QRect(0, 27, 1024, 741)} << QPoint(200, 27);
    QTest::newRow("designed place under a left panel: moved beside it")
        << QPoint(-5000, 0) << QList<QRect>{QRect(200, 0, 824, 768)} << QPoint(200, 145);
    QTest::newRow("screen narrower than the window: its left edge")
        << QPoint(50, 50) << QList<QRect>{QRect(0, 0, 300, 400)} << QPoint(0, 50);
    QTest::newRow("on the screen left of the primary: as stored")
        << QPoint(-1000, 100) << two << QPoint(-1000, 100);
    QTest::newRow("across two screens: onto the one it overlaps most")
        << QPoint(-100, 100) << two << QPoint(0, 100);
    QTest::newRow("in the corner below the shorter screen: the designed place")
        << QPoint(-1000, 1040) << two << designed;
    QTest::newRow("that left screen unplugged: the designed place")
        << QPoint(-1000, 100) << one << designed;
    QTest::newRow("no screens known: as stored")
        << QPoint(-1000, 100) << QList<QRect>() << QPoint(-1000, 100);
}

void TestNumbers::placeOnScreens()
{
    QFETCH(QPoint, wanted);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, placed);
    // A window no taller than its title bar: the bar's rule alone.
    QCOMPARE(cirranox::placeOnScreens(wanted, QSize(328, cirranox::kTitleBarPixels),
                                      QPoint(117, 145), areas),
             placed);
}

void TestNumbers::placeWholeWindow_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("placed");
    const QSize window(340, 340);
    const QList<QRect> wide{QRect(0, 0, 1920, 1080)}, small{QRect(0, 0, 1024, 768)};
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
    QTest::newRow("saved at (1800, 1000) on 1920 x 1080: wholly on it")
        << window << QPoint(1800, 1000) << wide << QPoint(1580, 740);
    QTest::newRow("only its bottom off the screen: moved up")
        << window << QPoint(300, 600) << small << QPoint(300, 428);
    QTest::newRow("only its right side off the screen: moved left")
        << window << QPoint(1700, 100) << wide << QPoint(1580, 100);
    QTest::newRow("wholly on the screen: as stored")
        << window << QPoint(100, 100) << wide << QPoint(100, 100);
    QTest::newRow("exactly the screen's size: at its corner")
        << QSize(1024, 768) << QPoint(10, 10) << small << QPoint(0, 0);
    QTest::newRow("near the bottom of the left screen: wholly on that screen")
        << window << QPoint(-500, 1000) << two << QPoint(-500, 684);
    QTest::newRow("off every screen: the designed place, whole")
        << window << QPoint(5000, 5000) << small << QPoint(117, 145);
    // Larger than the screen: the title bar stays where it can be grabbed.
    QTest::newRow("taller than the screen: the title bar's place")
        << QSize(340, 900) << QPoint(200, 500) << small << QPoint(200, 500);
    QTest::newRow("one pixel taller than the screen: the title bar's place")
        << QSize(340, 769) << QPoint(200, 700) << small << QPoint(200, 700);
    QTest::newRow("wider than the screen: its left edge, bar where it was")
        << QSize(1100, 300) << QPoint(50, 600) << small << QPoint(0, 600);
}

void TestNumbers::placeWholeWindow()
{
    QFETCH(QSize, frame);
    QFETCH(QPoint, wanted);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, placed);
    QCOMPARE(cirranox::placeOnScreens(wanted, frame, QPoint(117, 145), areas), placed);
}

void TestNumbers::areaHolding_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("area");
    const QRect primary(0, 0, 1024, 740), right(1024, 0, 1280, 1000);
    QTest::newRow("wholly on the second screen")
        << QRect(1100, 100, 300, 200) << QList<QRect>{primary, right} << right;
    QTest::newRow("across both, more of it on the second")
        << QRect(900, 100, 300, 200) << QList<QRect>{primary, right} << right;
    QTest::newRow("across both, more of it on the primary")
        << QRect(800, 100, 300, 200) << QList<QRect>{primary, right} << primary;
    QTest::newRow("off every screen: the primary")
        << QRect(5000, 100, 300, 200) << QList<QRect>{right, primary} << right;
    QTest::newRow("no screens known: its own frame")
        << QRect(5000, 100, 300, 200) << QList<QRect>{} << QRect(5000, 100, 300, 200);
}

void TestNumbers::areaHolding()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, area);
    QCOMPARE(cirranox::areaHolding(frame, areas), area);
}

void TestNumbers::readBoxNumber_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit"); // the box's
    QTest::addColumn<int>("problem");  // NumberReading::Problem
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("typedUnit");
    using P = NumberReading::Problem;
    const int none = int(P::None), nan = int(P::NotANumber), wrong = int(P::WrongUnit),
              other = int(P::OtherDecimalSeparator);
    const QLocale c = QLocale::c(), us(QLocale::English, QLocale::UnitedStates),
                  german(QLocale::German, QLocale::Germany),
                  arabic(QLocale::Arabic, QLocale::Egypt);
    // An answer as it is copied pastes back into a box of its unit.
    QTest::newRow("100.0 °C into a °C box") << c << "100.0 °C"
                                            << "°C" << none << 100.0 << "";
    QTest::newRow("49 % into a % box") << c << "49 %"
                                       << "%" << none << 49.0 << "";
    QTest::newRow("-8.9 °F, no space") << c << "-8.9°F"
                                       << "°F" << none << -8.9 << "";
    QTest::newRow("no-break space and blanks around")
        << c << QString::fromUtf16(u" 20.0 kts ") << "kts" << none << 20.0 << "";
    QTest::newRow("mph answer into the MPH box") << c << "20.0 mph"
                                                 << "MPH" << none << 20.0 << "";
    QTest::newRow("knots into a kts box") << c << "5 knots"
                                          << "kts" << none << 5.0 << "";
    QTest::newRow("in of Hg into the In. Hg box") << c << "29.92 in of Hg"
                                                  << "In. Hg" << none << 29.92 << "";
    QTest::newRow("mb into the millibars box") << c << "1013 mb"
                                               << "millibars" << none << 1013.0 << "";
    QTest::newRow("German 100,0 °C") << german << "100,0 °C"
                                     << "°C" << none << 100.0 << "";
    QTest::newRow("Arabic digits with their unit")
        << arabic << QString::fromUtf16(u"٤٩ %") << "%" << none << 49.0 << "";
    QTest::newRow("a bearing with its degree sign") << c << "270°"
                                                    << "°" << none << 270.0 << "";
    QTest::newRow("a bare number still") << c << "12"
                                         << "°F" << none << 12.0 << "";
    // Another unit, of the same quantity or another, is refused by name.
    QTest::newRow("°C into a °F box") << c << "100.0 °C"
                                      << "°F" << wrong << 0.0 << "°C";
    QTest::newRow("% into a °F box") << c << "49 %"
                                     << "°F" << wrong << 0.0 << "%";
    QTest::newRow("°F into a bearing box") << c << "270 °F"
                                           << "°" << wrong << 0.0 << "°F";
    QTest::newRow("in (depth) into an in of Hg box") << c << "30 in"
                                                     << "in of Hg" << wrong << 0.0 << "in";
    QTest::newRow("km/h into the MPH box") << c << "20 km/h"
                                           << "MPH" << wrong << 0.0 << "km/h";
    QTest::newRow("a unit where the box takes none") << c << "52 %"
                                                     << "" << wrong << 0.0 << "%";
    // A unit is no number by itself, nor is an unknown word after one.
    QTest::newRow("a unit alone") << c << "°C"
                                  << "°C" << nan << 0.0 << "";
    QTest::newRow("a word for a unit") << c << "12 apples"
                                       << "°C" << nan << 0.0 << "";
    QTest::newRow("a unit twice") << c << "12 °C °C"
                                  << "°C" << nan << 0.0 << "";
    QTest::newRow("a unit before the number") << c << "°C 12"
                                              << "°C" << nan << 0.0 << "";
    // A comma where the locale writes a point.
    QTest::newRow("US 1,5") << us << "1,5"
                            << "" << other << 0.0 << "";
    QTest::newRow("C 1,5 °C") << c << "1,5 °C"
                              << "°C" << other << 0.0 << "";
    QTest::newRow("US 1,000 is no number either") << us << "1,000"
                                                  << "" << other << 0.0 << "";
    QTest::newRow("US 1,5,5 is no number") << us << "1,5,5"
                                           << "" << nan << 0.0 << "";
    QTest::newRow("US 1.5,5 is no number") << us << "1.5,5"
                                           << "" << nan << 0.0 << "";
    QTest::newRow("US 1,x is no number") << us << "1,x"
                                         << "" << nan << 0.0 << "";
    QTest::newRow("German 1,5 is a number") << german << "1,5"
                                            << "" << none << 1.5 << "";
    QTest::newRow("Arabic 1,5 with its own separator") << arabic << "1,5"
                                                       << "" << other << 0.0 << "";
}

void TestNumbers::readBoxNumber()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(int, problem);
    QFETCH(double, value);
    QFETCH(QString, typedUnit);
    const NumberReading reading = cirranox::readBoxNumber(text, unit, locale);
    QCOMPARE(int(reading.problem), problem);
    QCOMPARE(reading.value.has_value(), problem == int(NumberReading::Problem::None));
    if (reading.value)
        QCOMPARE(*reading.value, value);
    QCOMPARE(reading.typedUnit, typedUnit);
}

void TestNumbers::boxNumberMessages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    const QLocale us(QLocale::English, QLocale::UnitedStates),
        arabic(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("another unit names the box's") << us << "49 %"
                                                  << "°F"
                                                  << "The temperature must be in °F, not “%”.";
    QTest::newRow("a box without a unit") << us << "52 %"
                                          << ""
                                          << "Type the temperature without “%”.";
    QTest::newRow("a comma in English names the point")
        << us << "1,5"
        << "°F"
        << "The temperature must be a number. This locale's decimal separator is “.”, as in 1.5, "
           "and a number takes no thousands separator.";
    QTest::newRow("a comma in Arabic names its own separator")
        << arabic << "1,5"
        << ""
        << QString::fromUtf16(u"The temperature must be a number. This locale's decimal separator "
                              u"is “٫”, as in ١٫٥, and a number takes no "
                              u"thousands separator.");
}

void TestNumbers::boxNumberMessages()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QCOMPARE(
        numberProblemMessage(cirranox::readBoxNumber(text, unit, locale), "temperature", locale),
        message);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
