// SPDX-License-Identifier: MIT
// The 22 conversion kinds and the compass: what Convert would show for a
// value, formatted by the program's own patterns.

#include "conversion/conversions.h"

#include <QTest>

using namespace cirranox;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownResult_data();
    void shownResult();
};

void TestConversion::shownResult_data()
{
    QTest::addColumn<Conversion>("kind");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("shown"); // empty: nothing is shown
    QTest::addColumn<QString>("inunit");
    QTest::addColumn<QString>("outunit");
    QTest::addColumn<int>("status");
    constexpr int number = int(ConversionResult::Status::Number);
    constexpr int point = int(ConversionResult::Status::CompassPoint);
    constexpr int none = int(ConversionResult::Status::NoCompassPoint);
    constexpr int tooLarge = int(ConversionResult::Status::TooLarge);
    constexpr int belowZero = int(ConversionResult::Status::BelowFloor);

    using enum Conversion;

    // Columns: kind, x, shown, inunit, outunit, status.
    // clang-format off
    // The results the program is known to give with its short factors.
    QTest::newRow("212 F is 100.0 C")
        << FahrenheitToCelsius << 212.0 << "100.0" << "°F" << "°C" << number;
    QTest::newRow("98.6 F is 37.0 C")
        << FahrenheitToCelsius << 98.6 << "37.0" << "°F" << "°C" << number;
    QTest::newRow("-40 C is -40.0 F")
        << CelsiusToFahrenheit << -40.0 << "-40.0" << "°C" << "°F" << number;
    QTest::newRow("37 C is 98.6 F")
        << CelsiusToFahrenheit << 37.0 << "98.6" << "°C" << "°F" << number;
    QTest::newRow("300 K is 80.3 F")
        << KelvinToFahrenheit << 300.0 << "80.3" << "°K" << "°F" << number;
    QTest::newRow("0 K is -459.7 F")
        << KelvinToFahrenheit << 0.0 << "-459.7" << "°K" << "°F" << number;
    QTest::newRow("373.15 K is 100.0 C")
        << KelvinToCelsius << 373.15 << "100.0" << "°K" << "°C" << number;
    QTest::newRow("23 mph is 20.0 kts") << MphToKnots << 23.0 << "20.0" << "mph" << "kts" << number;
    QTest::newRow("100 mph is 87.0 kts")
        << MphToKnots << 100.0 << "87.0" << "mph" << "kts" << number;
    QTest::newRow("10 mph is 4.5 m/s") << MphToMs << 10.0 << "4.5" << "mph" << "m/s" << number;
    QTest::newRow("10 knots is 5.1 m/s")
        << KnotsToMs << 10.0 << "5.1" << "knots" << "m/s" << number;
    QTest::newRow("1 in is 2.54 cm") << InchesToCm << 1.0 << "2.54" << "in" << "cm" << number;
    QTest::newRow("2.54 cm is 1.00 in") << CmToInches << 2.54 << "1.00" << "cm" << "in" << number;
    QTest::newRow("1013.25 mb is 29.92 in of Hg")
        << MbToInHg << 1013.25 << "29.92" << "mb" << "in of Hg" << number;
    QTest::newRow("29.92 in of Hg is 1013 mb")
        << InHgToMb << 29.92 << "1013" << "in of Hg" << "mb" << number;
    QTest::newRow("30 in of Hg is 1016 mb")
        << InHgToMb << 30.0 << "1016" << "in of Hg" << "mb" << number;
    QTest::newRow("1013.25 mb is 101325.00 Pa")
        << MbToPa << 1013.25 << "101325.00" << "mb" << "Pa" << number;
    QTest::newRow("101325 Pa is 1013.25 mb")
        << PaToMb << 101325.0 << "1013.25" << "Pa" << "mb" << number;

    // The other kinds. With exact factors 0 F = 255.372 K and 60 mph = 96.56 km/h
    // (NIST SP 811, appendix B.8); the short factors give 96.6 here.
    QTest::newRow("0 F is 255.4 K")
        << FahrenheitToKelvin << 0.0 << "255.4" << "°F" << "°K" << number;
    QTest::newRow("-273.15 C is 0.0 K")
        << CelsiusToKelvin << -273.15 << "0.0" << "°C" << "°K" << number;
    QTest::newRow("20 kts is 23.0 mph") << KnotsToMph << 20.0 << "23.0" << "kts" << "mph" << number;
    QTest::newRow("60 mph is 96.6 km/h")
        << MphToKmh << 60.0 << "96.6" << "mph" << "km/h" << number;
    QTest::newRow("100 km/h is 62.1 mph")
        << KmhToMph << 100.0 << "62.1" << "km/h" << "mph" << number;
    QTest::newRow("10 m/s is 22.4 mph") << MsToMph << 10.0 << "22.4" << "m/s" << "mph" << number;
    QTest::newRow("1 in is 25.40 mm") << InchesToMm << 1.0 << "25.40" << "in" << "mm" << number;
    QTest::newRow("25.4 mm is 1.00 in") << MmToInches << 25.4 << "1.00" << "mm" << "in" << number;
    // Absolute zero as each input scale writes it is the last temperature there is.
    QTest::newRow("-459.67 F is -273.2 C, absolute zero")
        << FahrenheitToCelsius << -459.67 << "-273.2" << "°F" << "°C" << number;
    QTest::newRow("-459.68 F is below absolute zero")
        << FahrenheitToCelsius << -459.68 << "" << "°F" << "°C" << belowZero;
    QTest::newRow("-459.68 F in K is below absolute zero, not -0.0 K")
        << FahrenheitToKelvin << -459.68 << "" << "°F" << "°K" << belowZero;
    QTest::newRow("-273.16 C is below absolute zero")
        << CelsiusToKelvin << -273.16 << "" << "°C" << "°K" << belowZero;
    QTest::newRow("-273.16 C in F is below absolute zero, not -459.7 F")
        << CelsiusToFahrenheit << -273.16 << "" << "°C" << "°F" << belowZero;
    QTest::newRow("-0.01 K is below absolute zero")
        << KelvinToCelsius << -0.01 << "" << "°K" << "°C" << belowZero;
    QTest::newRow("-5 K in F is below absolute zero, not -468.7 F")
        << KelvinToFahrenheit << -5.0 << "" << "°K" << "°F" << belowZero;
    QTest::newRow("a tiny negative result shows no minus")
        << CelsiusToFahrenheit << -17.78 << "0.0" << "°C" << "°F" << number;
    // No speed, depth or pressure is below zero: each kind on both sides of it.
    QTest::newRow("-0.01 mph is below zero") << MphToKnots << -0.01 << "" << "mph" << "kts" << belowZero;
    QTest::newRow("0 mph is 0.0 kts") << MphToKnots << 0.0 << "0.0" << "mph" << "kts" << number;
    QTest::newRow("-0 mph is 0.0 kts, no minus") << MphToKnots << -0.0 << "0.0" << "mph" << "kts" << number;
    QTest::newRow("-0.01 kts is below zero") << KnotsToMph << -0.01 << "" << "kts" << "mph" << belowZero;
    QTest::newRow("0.01 kts is 0.0 mph") << KnotsToMph << 0.01 << "0.0" << "kts" << "mph" << number;
    QTest::newRow("-5 mph in km/h is below zero") << MphToKmh << -5.0 << "" << "mph" << "km/h" << belowZero;
    QTest::newRow("5 mph is 8.1 km/h") << MphToKmh << 5.0 << "8.1" << "mph" << "km/h" << number;
    QTest::newRow("-0.01 km/h is below zero") << KmhToMph << -0.01 << "" << "km/h" << "mph" << belowZero;
    QTest::newRow("0 km/h is 0.0 mph") << KmhToMph << 0.0 << "0.0" << "km/h" << "mph" << number;
    QTest::newRow("-0.01 mph in m/s is below zero") << MphToMs << -0.01 << "" << "mph" << "m/s" << belowZero;
    QTest::newRow("0 mph is 0.0 m/s") << MphToMs << 0.0 << "0.0" << "mph" << "m/s" << number;
    QTest::newRow("-0.01 knots in m/s is below zero") << KnotsToMs << -0.01 << "" << "knots" << "m/s" << belowZero;
    QTest::newRow("0 knots is 0.0 m/s") << KnotsToMs << 0.0 << "0.0" << "knots" << "m/s" << number;
    QTest::newRow("-0.01 m/s is below zero") << MsToMph << -0.01 << "" << "m/s" << "mph" << belowZero;
    QTest::newRow("0 m/s is 0.0 mph") << MsToMph << 0.0 << "0.0" << "m/s" << "mph" << number;
    QTest::newRow("-0.01 in is below zero") << InchesToCm << -0.01 << "" << "in" << "cm" << belowZero;
    QTest::newRow("0 in is 0.00 cm") << InchesToCm << 0.0 << "0.00" << "in" << "cm" << number;
    QTest::newRow("-0.01 cm is below zero") << CmToInches << -0.01 << "" << "cm" << "in" << belowZero;
    QTest::newRow("0.01 cm is 0.00 in") << CmToInches << 0.01 << "0.00" << "cm" << "in" << number;
    QTest::newRow("-0.01 in in mm is below zero") << InchesToMm << -0.01 << "" << "in" << "mm" << belowZero;
    QTest::newRow("0.01 in is 0.25 mm") << InchesToMm << 0.01 << "0.25" << "in" << "mm" << number;
    QTest::newRow("-0.01 mm is below zero") << MmToInches << -0.01 << "" << "mm" << "in" << belowZero;
    QTest::newRow("0 mm is 0.00 in") << MmToInches << 0.0 << "0.00" << "mm" << "in" << number;
    QTest::newRow("-5 mb is below zero, not -0.15 in of Hg") << MbToInHg << -5.0 << "" << "mb" << "in of Hg" << belowZero;
    QTest::newRow("0 mb is 0.00 in of Hg") << MbToInHg << 0.0 << "0.00" << "mb" << "in of Hg" << number;
    QTest::newRow("-0.01 in of Hg is below zero") << InHgToMb << -0.01 << "" << "in of Hg" << "mb" << belowZero;
    QTest::newRow("0.01 in of Hg is 0 mb") << InHgToMb << 0.01 << "0" << "in of Hg" << "mb" << number;
    QTest::newRow("-0.01 mb in Pa is below zero") << MbToPa << -0.01 << "" << "mb" << "Pa" << belowZero;
    QTest::newRow("0.01 mb is 1.00 Pa") << MbToPa << 0.01 << "1.00" << "mb" << "Pa" << number;
    QTest::newRow("-1 Pa is below zero") << PaToMb << -1.0 << "" << "Pa" << "mb" << belowZero;
    QTest::newRow("0 Pa is 0.00 mb") << PaToMb << 0.0 << "0.00" << "Pa" << "mb" << number;

    // 273.15 has no exact double; it shows as a user would round it. A kelvin
    // constant one hundredth low shows in these rows, one high in the window's.
    QTest::newRow("0 C is 273.2 K (half-way)")
        << CelsiusToKelvin << 0.0 << "273.2" << "°C" << "°K" << number;
    QTest::newRow("0 K is -273.2 C (half-way)")
        << KelvinToCelsius << 0.0 << "-273.2" << "°K" << "°C" << number;
    QTest::newRow("32 F is 273.2 K (half-way)")
        << FahrenheitToKelvin << 32.0 << "273.2" << "°F" << "°K" << number;
    // Where 273.14 in place of 273.15 would show 212.1.
    QTest::newRow("373.17 K is 212.0 F")
        << KelvinToFahrenheit << 373.17 << "212.0" << "°K" << "°F" << number;

    // At a tie on the decimal as written, half away from zero, whatever
    // the last bit of the double: a row for each conversion.
    QTest::newRow("1.67 F is -16.85 C, shown -16.9") << FahrenheitToCelsius << 1.67 << "-16.9" << "°F" << "°C" << number;
    QTest::newRow("-24.25 C is -11.65 F, shown -11.7") << CelsiusToFahrenheit << -24.25 << "-11.7" << "°C" << "°F" << number;
    QTest::newRow("0.25 C is 32.45 F, shown 32.5") << CelsiusToFahrenheit << 0.25 << "32.5" << "°C" << "°F" << number;
    QTest::newRow("0.5 F is 255.65 K, shown 255.7") << FahrenheitToKelvin << 0.5 << "255.7" << "°F" << "°K" << number;
    QTest::newRow("-99.4 F is 200.15 K, shown 200.2") << FahrenheitToKelvin << -99.4 << "200.2" << "°F" << "°K" << number;
    QTest::newRow("17.4 K is -428.35 F, shown -428.4") << KelvinToFahrenheit << 17.4 << "-428.4" << "°K" << "°F" << number;
    QTest::newRow("170 K is -103.15 C, shown -103.2") << KelvinToCelsius << 170.0 << "-103.2" << "°K" << "°C" << number;
    QTest::newRow("0.1 C is 273.25 K, shown 273.3") << CelsiusToKelvin << 0.1 << "273.3" << "°C" << "°K" << number;
    QTest::newRow("0.2 C is 273.35 K, shown 273.4") << CelsiusToKelvin << 0.2 << "273.4" << "°C" << "°K" << number;
    QTest::newRow("-273 C is 0.15 K, shown 0.2") << CelsiusToKelvin << -273.0 << "0.2" << "°C" << "°K" << number;
    QTest::newRow("0.0575 mph is 0.05 kts, shown 0.1") << MphToKnots << 0.0575 << "0.1" << "mph" << "kts" << number;
    QTest::newRow("3 kts is 3.45 mph, shown 3.5") << KnotsToMph << 3.0 << "3.5" << "kts" << "mph" << number;
    QTest::newRow("5 mph is 8.05 km/h, shown 8.1") << MphToKmh << 5.0 << "8.1" << "mph" << "km/h" << number;
    QTest::newRow("750 km/h is 466.05 mph, shown 466.1") << KmhToMph << 750.0 << "466.1" << "km/h" << "mph" << number;
    QTest::newRow("156.25 mph is 69.85 m/s, shown 69.9") << MphToMs << 156.25 << "69.9" << "mph" << "m/s" << number;
    QTest::newRow("50000 knots is 25739.55 m/s, shown 25739.6") << KnotsToMs << 50000.0 << "25739.6" << "knots" << "m/s" << number;
    QTest::newRow("2500 m/s is 5592.35 mph, shown 5592.4") << MsToMph << 2500.0 << "5592.4" << "m/s" << "mph" << number;
    QTest::newRow("0.25 in is 0.635 cm, shown 0.64") << InchesToCm << 0.25 << "0.64" << "in" << "cm" << number;
    QTest::newRow("2.5 cm is 0.985 in, shown 0.99") << CmToInches << 2.5 << "0.99" << "cm" << "in" << number;
    QTest::newRow("0.075 in is 1.905 mm, shown 1.91") << InchesToMm << 0.075 << "1.91" << "in" << "mm" << number;
    QTest::newRow("75 mm is 2.955 in, shown 2.96") << MmToInches << 75.0 << "2.96" << "mm" << "in" << number;
    QTest::newRow("500 mb is 14.765 in of Hg, shown 14.77") << MbToInHg << 500.0 << "14.77" << "mb" << "in of Hg" << number;
    QTest::newRow("29.928655 in of Hg is 1013.5 mb, shown 1014") << InHgToMb << 29.928655 << "1014" << "in of Hg" << "mb" << number;
    QTest::newRow("0.00035 mb is 0.035 Pa, shown 0.04") << MbToPa << 0.00035 << "0.04" << "mb" << "Pa" << number;
    QTest::newRow("0.5 Pa is 0.005 mb, shown 0.01") << PaToMb << 0.5 << "0.01" << "Pa" << "mb" << number;

    QTest::newRow("1e308 C in F is too large")
        << CelsiusToFahrenheit << 1e308 << "" << "°C" << "°F" << tooLarge;
    QTest::newRow("-1e308 C in F is below absolute zero")
        << CelsiusToFahrenheit << -1e308 << "" << "°C" << "°F" << belowZero;
    QTest::newRow("1e307 in of Hg in mb is too large")
        << InHgToMb << 1e307 << "" << "in of Hg" << "mb" << tooLarge;
    // Finite, but with more whole digits than a double holds (15).
    QTest::newRow("1e308 F in C, 309 digits, is too large")
        << FahrenheitToCelsius << 1e308 << "" << "°F" << "°C" << tooLarge;
    QTest::newRow("1e13 mb is 1e15 Pa, too large")
        << MbToPa << 1e13 << "" << "mb" << "Pa" << tooLarge;
    QTest::newRow("9.99e12 mb is 999000000000000.00 Pa")
        << MbToPa << 9.99e12 << "999000000000000.00" << "mb" << "Pa" << number;

    // A bearing is in degrees and its point has no unit; each sector limit
    // belongs to the sector below.
    QTest::newRow("0 deg is N") << DegreesToDirection << 0.0 << "N" << "°" << "" << point;
    QTest::newRow("11.25 deg is N") << DegreesToDirection << 11.25 << "N" << "°" << "" << point;
    QTest::newRow("11.3 deg is NNE") << DegreesToDirection << 11.3 << "NNE" << "°" << "" << point;
    QTest::newRow("33.75 deg is NNE") << DegreesToDirection << 33.75 << "NNE" << "°" << "" << point;
    QTest::newRow("90 deg is E") << DegreesToDirection << 90.0 << "E" << "°" << "" << point;
    QTest::newRow("180 deg is S") << DegreesToDirection << 180.0 << "S" << "°" << "" << point;
    QTest::newRow("270 deg is W") << DegreesToDirection << 270.0 << "W" << "°" << "" << point;
    QTest::newRow("348.75 deg is NNW")
        << DegreesToDirection << 348.75 << "NNW" << "°" << "" << point;
    QTest::newRow("348.8 deg is N") << DegreesToDirection << 348.8 << "N" << "°" << "" << point;
    QTest::newRow("360 deg is N") << DegreesToDirection << 360.0 << "N" << "°" << "" << point;
    QTest::newRow("360.5 deg has no point")
        << DegreesToDirection << 360.5 << "" << "°" << "" << none;
    QTest::newRow("-1 deg has no point") << DegreesToDirection << -1.0 << "" << "°" << "" << none;
    QTest::newRow("360.01 deg has no point")
        << DegreesToDirection << 360.01 << "" << "°" << "" << none;
    QTest::newRow("-0.01 deg has no point") << DegreesToDirection << -0.01 << "" << "°" << "" << none;
    // clang-format on
}

void TestConversion::shownResult()
{
    QFETCH(Conversion, kind);
    QFETCH(double, x);
    QFETCH(QString, shown);
    QFETCH(QString, inunit);
    QFETCH(QString, outunit);
    QFETCH(int, status);

    const ConversionKind* k = &conversionKind(kind);
    const ConversionResult result = convert(kind, x);
    QCOMPARE(int(result.status), status);
    const QString text =
        result.status == ConversionResult::Status::CompassPoint ? fromUtf8(result.point)
        : result.status == ConversionResult::Status::Number ? formatNumber(result.value, k->pattern)
                                                            : QString();
    QCOMPARE(text, shown);
    QCOMPARE(fromUtf8(k->inputUnit), inunit);
    QCOMPARE(fromUtf8(k->outputUnit), outunit);
}

QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
