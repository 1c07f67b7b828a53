// SPDX-License-Identifier: MIT
// The weather formulas against the services' published charts and tables,
// and the edges of the ranges they are defined on.

#include "calculators/heatindex.h"
#include "calculators/humidity.h"
#include "calculators/pressure.h"
#include "calculators/psychrometer.h"
#include "calculators/temperature.h"
#include "calculators/windchill.h"

#include <QTest>

#include <cmath>

using namespace cirranox;

Q_DECLARE_METATYPE(cirranox::WindChillWhy)
Q_DECLARE_METATYPE(cirranox::HeatIndexWhy)
Q_DECLARE_METATYPE(cirranox::RelativeHumidityWhy)
Q_DECLARE_METATYPE(cirranox::PsychrometerWhy)

namespace {

// A value is within tolerance of a published one; prints all three if not.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                 \
    QVERIFY2(std::fabs((actual) - (expected)) <= (tolerance),                                      \
             qPrintable(QString("%1 is not within %2 of %3")                                       \
                            .arg(actual, 0, 'f', 3)                                                \
                            .arg(tolerance)                                                        \
                            .arg(expected)))

// A published chart rounds to whole degrees; the margin covers the binary
// representation of a value that lies exactly half-way.
constexpr double kWholeDegree = 0.5 + 1e-9;

} // namespace

class TestCalculators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windChillFahrenheitChart_data();
    void windChillFahrenheitChart();
    void windChillCelsiusChart_data();
    void windChillCelsiusChart();
    void windChillDomain_data();
    void windChillDomain();

    void heatIndexChart_data();
    void heatIndexChart();
    void heatIndexBranchEdges_data();
    void heatIndexBranchEdges();
    void heatIndexBelowTheRegression_data();
    void heatIndexBelowTheRegression();
    void heatIndexDomain_data();
    void heatIndexDomain();
    void heatRiskLevels_data();
    void heatRiskLevels();

    void saturationVapourPressureTable_data();
    void saturationVapourPressureTable();
    void relativeHumidityFromDewpointTable_data();
    void relativeHumidityFromDewpointTable();
    void relativeHumidityDomain_data();
    void relativeHumidityDomain();
    void dewpointInvertsSaturation_data();
    void dewpointInvertsSaturation();

    void psychrometerTables_data();
    void psychrometerTables();
    void psychrometerDomain_data();
    void psychrometerDomain();
    void psychrometerIcedBulbTables_data();
    void psychrometerIcedBulbTables();
    void tableFrostPointInvertsSaturation();
    void psychrometerAtFreezing_data();
    void psychrometerAtFreezing();
    void saturationNeverExceeded();
};

void TestCalculators::windChillFahrenheitChart_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("windMph");
    QTest::addColumn<double>("chart");
    QTest::addColumn<double>("tolerance");
    // The formula itself worked to 0.001 F [FCM-R19-2003], where a change in
    // the last digit of any coefficient moves the answer by 0.004 F or more.
    QTest::newRow("-40 F in 60 mph is -90.874") << -40.0 << 60.0 << -90.8735 << 0.0006;
    // NWS Wind Chill Chart, 2001 [NWS-WCCHART]
    QTest::newRow("40 F in 5 mph is 36") << 40.0 << 5.0 << 36.0 << kWholeDegree;
    QTest::newRow("40 F in 60 mph is 25") << 40.0 << 60.0 << 25.0 << kWholeDegree;
    QTest::newRow("30 F in 10 mph is 21") << 30.0 << 10.0 << 21.0 << kWholeDegree;
    QTest::newRow("10 F in 25 mph is -11") << 10.0 << 25.0 << -11.0 << kWholeDegree;
    QTest::newRow("0 F in 15 mph is -19") << 0.0 << 15.0 << -19.0 << kWholeDegree;
    QTest::newRow("-20 F in 30 mph is -53") << -20.0 << 30.0 << -53.0 << kWholeDegree;
    QTest::newRow("-45 F in 5 mph is -63") << -45.0 << 5.0 << -63.0 << kWholeDegree;
    QTest::newRow("-45 F in 60 mph is -98") << -45.0 << 60.0 << -98.0 << kWholeDegree;
}

void TestCalculators::windChillFahrenheitChart()
{
    QFETCH(double, tempF);
    QFETCH(double, windMph);
    QFETCH(double, chart);
    QFETCH(double, tolerance);
    const WindChill wc = windChillF(tempF, windMph);
    QVERIFY(wc.ok());
    QCOMPARE_NEAR(wc.value(), chart, tolerance);
}

void TestCalculators::windChillCelsiusChart_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("windKmh");
    QTest::addColumn<double>("chart");
    QTest::addColumn<double>("tolerance");
    // The formula itself worked to 0.001 C [FCM-R19-2003]
    QTest::newRow("-50 C in 80 km/h is -80.845") << -50.0 << 80.0 << -80.8447 << 0.0006;
    // Environment Canada, Wind Chill Calculation Chart [MSC-WCCHART]
    QTest::newRow("5 C in 5 km/h is 4") << 5.0 << 5.0 << 4.0 << kWholeDegree;
    QTest::newRow("0 C in 80 km/h is -10") << 0.0 << 80.0 << -10.0 << kWholeDegree;
    QTest::newRow("-10 C in 30 km/h is -20") << -10.0 << 30.0 << -20.0 << kWholeDegree;
    QTest::newRow("-25 C in 20 km/h is -37") << -25.0 << 20.0 << -37.0 << kWholeDegree;
    QTest::newRow("-40 C in 45 km/h is -62") << -40.0 << 45.0 << -62.0 << kWholeDegree;
    QTest::newRow("-50 C in 80 km/h is -81") << -50.0 << 80.0 << -81.0 << kWholeDegree;
}

void TestCalculators::windChillCelsiusChart()
{
    QFETCH(double, tempC);
    QFETCH(double, windKmh);
    QFETCH(double, chart);
    QFETCH(double, tolerance);
    const WindChill wc = windChillC(tempC, windKmh);
    QVERIFY(wc.ok());
    QCOMPARE_NEAR(wc.value(), chart, tolerance);
}

void TestCalculators::windChillDomain_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("temp");
    QTest::addColumn<double>("wind");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<WindChillWhy>("why");
    const auto none = WindChillWhy::TemperatureOutOfRange; // unused when defined
    QTest::newRow("50 F is inside") << false << 50.0 << 10.0 << true << none;
    QTest::newRow("50.1 F is outside")
        << false << 50.1 << 10.0 << false << WindChillWhy::TemperatureOutOfRange;
    QTest::newRow("-130 F is inside") << false << -130.0 << 10.0 << true << none;
    QTest::newRow("-130.1 F is outside")
        << false << -130.1 << 10.0 << false << WindChillWhy::TemperatureOutOfRange;
    QTest::newRow("3.1 mph is inside") << false << 20.0 << 3.1 << true << none;
    QTest::newRow("3 mph is outside")
        << false << 20.0 << 3.0 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("calm is outside")
        << false << 20.0 << 0.0 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("300 mph is inside") << false << 20.0 << 300.0 << true << none;
    QTest::newRow("300.1 mph is outside")
        << false << 20.0 << 300.1 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("10 C is inside") << true << 10.0 << 20.0 << true << none;
    QTest::newRow("10.1 C is outside")
        << true << 10.1 << 20.0 << false << WindChillWhy::TemperatureOutOfRange;
    QTest::newRow("-90 C is inside") << true << -90.0 << 20.0 << true << none;
    QTest::newRow("-90.1 C is outside")
        << true << -90.1 << 20.0 << false << WindChillWhy::TemperatureOutOfRange;
    // 3 mph is 4.828032 km/h: the same limit in both unit systems.
    QTest::newRow("4.83 km/h (3.001 mph) is inside") << true << 0.0 << 4.83 << true << none;
    QTest::newRow("4.828032 km/h, 3 mph itself, is outside")
        << true << 0.0 << 4.828032 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("4.81 km/h (2.99 mph) is outside")
        << true << 0.0 << 4.81 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("4.8 km/h is outside")
        << true << 0.0 << 4.8 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("2.99 mph is outside")
        << false << 20.0 << 2.99 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("3.001 mph is inside") << false << 20.0 << 3.001 << true << none;
    QTest::newRow("480 km/h is inside") << true << 0.0 << 480.0 << true << none;
    QTest::newRow("480.1 km/h is outside")
        << true << 0.0 << 480.1 << false << WindChillWhy::WindOutOfRange;
    QTest::newRow("NaN is outside")
        << true << std::nan("") << 20.0 << false << WindChillWhy::TemperatureOutOfRange;
}

void TestCalculators::windChillDomain()
{
    QFETCH(bool, metric);
    QFETCH(double, temp);
    QFETCH(double, wind);
    QFETCH(bool, defined);
    QFETCH(WindChillWhy, why);
    const WindChill wc = metric ? windChillC(temp, wind) : windChillF(temp, wind);
    QCOMPARE(wc.ok(), defined);
    if (defined) {
        // Wind takes heat away: the index is never above the air temperature
        // in the range it is defined on.
        QVERIFY2(wc.value() <= temp, qPrintable(QString::number(wc.value())));
    } else {
        QCOMPARE(wc.why(), why);
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, wc.value());
    }
}

void TestCalculators::heatIndexChart_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("chart");
    // NWS Heat Index Chart [NWS-HICHART]
    QTest::newRow("80 F at 40 % is 80") << 80.0 << 40.0 << 80.0;
    QTest::newRow("90 F at 40 % is 91") << 90.0 << 40.0 << 91.0;
    QTest::newRow("110 F at 40 % is 136") << 110.0 << 40.0 << 136.0;
    QTest::newRow("90 F at 50 % is 95") << 90.0 << 50.0 << 95.0;
    QTest::newRow("96 F at 60 % is 116") << 96.0 << 60.0 << 116.0;
    QTest::newRow("100 F at 65 % is 136") << 100.0 << 65.0 << 136.0;
    QTest::newRow("88 F at 80 % is 106") << 88.0 << 80.0 << 106.0;
    QTest::newRow("92 F at 90 % is 131") << 92.0 << 90.0 << 131.0;
    QTest::newRow("90 F at 100 % is 132") << 90.0 << 100.0 << 132.0;
}

void TestCalculators::heatIndexChart()
{
    QFETCH(double, tempF);
    QFETCH(double, humidity);
    QFETCH(double, chart);
    const HeatIndex hi = heatIndexF(tempF, humidity);
    QVERIFY(hi.ok());
    QCOMPARE_NEAR(hi.value(), chart, kWholeDegree);
}

void TestCalculators::heatIndexBranchEdges_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("wpc");
    // The WPC calculator's steps [NWS-HI], read 2026-12-22 and worked by hand to
    // 0.01 F: Steadman's form while it gives 79 F or less, else the regression;
    // minus the dry adjustment at 13 % or less between 80 and 112 F; plus the
    // humid one above 85 % between 80 and 87 F. The chart [NWS-HICHART] omits
    // the humid adjustment, so these rows pin each branch and its edges.
    QTest::newRow("Steadman 79.26 F hands over to the regression") << 78.0 << 80.0 << 80.30;
    QTest::newRow("Steadman 79.58 F at 80 F, 40 % hands over") << 80.0 << 40.0 << 79.93;
    QTest::newRow("dry adjustment at 100 F, 5 %") << 100.0 << 5.0 << 92.50;
    QTest::newRow("dry adjustment at its peak, 95 F, 0 %") << 95.0 << 0.0 << 87.32;
    // Below 95 F the adjustment runs on the distance from 95 F, not its sign.
    QTest::newRow("dry adjustment below its peak, 85 F, 5 %") << 85.0 << 5.0 << 80.77;
    QTest::newRow("humid adjustment at 80 F, 100 %") << 80.0 << 100.0 << 89.29;
    QTest::newRow("humid adjustment at 80 F, 95 %") << 80.0 << 95.0 << 87.80;
    QTest::newRow("humid adjustment at 84 F, 95 %") << 84.0 << 95.0 << 100.88;
    QTest::newRow("no humid adjustment above 87 F") << 88.0 << 100.0 << 121.21;
    QTest::newRow("no humid adjustment below 80 F") << 79.0 << 100.0 << 83.80;
}

void TestCalculators::heatIndexBranchEdges()
{
    QFETCH(double, tempF);
    QFETCH(double, humidity);
    QFETCH(double, wpc);
    const HeatIndex hi = heatIndexF(tempF, humidity);
    QVERIFY(hi.ok());
    QCOMPARE_NEAR(hi.value(), wpc, 0.005 + 1e-9);
}

void TestCalculators::heatIndexBelowTheRegression_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Off the chart, below 80 F, Steadman's apparent temperature stays within
    // a few degrees of the air; at 40 F and below it is the air temperature.
    QTest::newRow("40 F is the temperature itself") << 40.0 << 90.0 << 40.0 << 40.0;
    QTest::newRow("-20 F is the temperature itself") << -20.0 << 50.0 << -20.0 << -20.0;
    QTest::newRow("70 F at 50 % is mild") << 70.0 << 50.0 << 68.0 << 71.0;
    QTest::newRow("76 F at 90 % stays below 80") << 76.0 << 90.0 << 76.0 << 80.0;
}

void TestCalculators::heatIndexBelowTheRegression()
{
    QFETCH(double, tempF);
    QFETCH(double, humidity);
    QFETCH(double, low);
    QFETCH(double, high);
    const HeatIndex hi = heatIndexF(tempF, humidity);
    QVERIFY(hi.ok());
    QVERIFY2(hi.value() >= low && hi.value() <= high, qPrintable(QString::number(hi.value())));
}

void TestCalculators::heatIndexDomain_data()
{
    QTest::addColumn<double>("tempF");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<HeatIndexWhy>("why");
    const auto none = HeatIndexWhy::TemperatureOutOfRange;
    QTest::newRow("0 % is inside") << 95.0 << 0.0 << true << none;
    QTest::newRow("-0.1 % is outside") << 95.0 << -0.1 << false << HeatIndexWhy::HumidityOutOfRange;
    QTest::newRow("100 % is inside") << 85.0 << 100.0 << true << none;
    QTest::newRow("100.1 % is outside")
        << 85.0 << 100.1 << false << HeatIndexWhy::HumidityOutOfRange;
    QTest::newRow("140 F is inside") << 140.0 << 0.0 << true << none;
    // The chart prints whole degrees up to 137 F [NWS-HICHART]
    QTest::newRow("106 F at 50 % is 137.3, on the chart") << 106.0 << 50.0 << true << none;
    QTest::newRow("110 F at 45 % is 143.4, beyond the chart")
        << 110.0 << 45.0 << false << HeatIndexWhy::BeyondChart;
    QTest::newRow("140 F at 100 % is beyond the chart, not 642.3")
        << 140.0 << 100.0 << false << HeatIndexWhy::BeyondChart;
    QTest::newRow("140.1 F is outside")
        << 140.1 << 10.0 << false << HeatIndexWhy::TemperatureOutOfRange;
    QTest::newRow("-130 F is inside") << -130.0 << 10.0 << true << none;
    QTest::newRow("-130.1 F is outside")
        << -130.1 << 10.0 << false << HeatIndexWhy::TemperatureOutOfRange;
}

void TestCalculators::heatIndexDomain()
{
    QFETCH(double, tempF);
    QFETCH(double, humidity);
    QFETCH(bool, defined);
    QFETCH(HeatIndexWhy, why);
    const HeatIndex hi = heatIndexF(tempF, humidity);
    QCOMPARE(hi.ok(), defined);
    if (defined)
        QVERIFY(std::isfinite(hi.value()));
    else
        QCOMPARE(hi.why(), why);
}

void TestCalculators::heatRiskLevels_data()
{
    QTest::addColumn<double>("heatIndex");
    QTest::addColumn<QString>("marker");
    // The shaded bands of the NWS Heat Index Chart [NWS-HICHART], taken on
    // the value as shown, to the tenth.
    QTest::newRow("79.9 F has no level") << 79.9 << "";
    QTest::newRow("80.0 F is caution") << 80.0 << "!";
    QTest::newRow("89.9 F is caution") << 89.9 << "!";
    QTest::newRow("90.0 F is extreme caution") << 90.0 << "!!";
    QTest::newRow("102.9 F is extreme caution") << 102.9 << "!!";
    QTest::newRow("103.0 F is danger") << 103.0 << "!!!";
    QTest::newRow("124.9 F is danger") << 124.9 << "!!!";
    QTest::newRow("125.0 F is extreme danger") << 125.0 << "!!!!";
}

void TestCalculators::heatRiskLevels()
{
    QFETCH(double, heatIndex);
    QFETCH(QString, marker);
    const HeatRisk* risk = heatRisk(heatIndex);
    QCOMPARE(risk ? QString::fromUtf8(risk->marker) : QString(), marker);
}

void TestCalculators::saturationVapourPressureTable_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("table");
    QTest::addColumn<bool>("ice");
    QTest::addColumn<double>("tolerance"); // relative
    // Bolton gives his fit as within 0.3 % of the Smithsonian Meteorological
    // Tables' values over water, hPa [LIST1951], from -35 to 35 C.
    constexpr double fit = 0.0035;
    QTest::newRow("-30 C") << -30.0 << 0.5088 << false << fit;
    QTest::newRow("-10 C") << -10.0 << 2.8627 << false << fit;
    QTest::newRow("0 C") << 0.0 << 6.1078 << false << fit;
    QTest::newRow("10 C") << 10.0 << 12.272 << false << fit;
    QTest::newRow("20 C") << 20.0 << 23.373 << false << fit;
    QTest::newRow("30 C") << 30.0 << 42.430 << false << fit;
    QTest::newRow("40 C") << 40.0 << 73.777 << false << fit;
    // The fits themselves to 1e-6, where a change in the last digit of any of
    // their constants shows: Bolton's over water [BOLTON1980], Magnus's over
    // ice [WMO-CIMO].
    QTest::newRow("Bolton's fit at 55 C") << 55.0 << 158.544125 << false << 1e-6;
    QTest::newRow("Magnus's ice fit at -40 C") << -40.0 << 0.1284984 << true << 1e-5;
}

void TestCalculators::saturationVapourPressureTable()
{
    QFETCH(double, tempC);
    QFETCH(double, table);
    QFETCH(bool, ice);
    QFETCH(double, tolerance);
    const auto es = ice ? saturationVapourPressureOverIce(tempC) : saturationVapourPressure(tempC);
    QVERIFY(es.has_value());
    QCOMPARE_NEAR(*es, table, tolerance * table);
}

void TestCalculators::relativeHumidityFromDewpointTable_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("dewpointC");
    QTest::addColumn<double>("percent");
    // Ratios of the Smithsonian tables' vapour pressures over water [LIST1951]
    QTest::newRow("30 C with dewpoint 20 C") << 30.0 << 20.0 << 100 * 23.373 / 42.430;
    QTest::newRow("20 C with dewpoint 10 C") << 20.0 << 10.0 << 100 * 12.272 / 23.373;
    QTest::newRow("10 C with dewpoint 0 C") << 10.0 << 0.0 << 100 * 6.1078 / 12.272;
    QTest::newRow("0 C with dewpoint -10 C") << 0.0 << -10.0 << 100 * 2.8627 / 6.1078;
    QTest::newRow("40 C with dewpoint 30 C") << 40.0 << 30.0 << 100 * 42.430 / 73.777;
    QTest::newRow("dewpoint at the temperature is saturation") << 25.0 << 25.0 << 100.0;
}

void TestCalculators::relativeHumidityFromDewpointTable()
{
    QFETCH(double, tempC);
    QFETCH(double, dewpointC);
    QFETCH(double, percent);
    const RelativeHumidity rh = relativeHumidityFromDewpoint(tempC, dewpointC);
    QVERIFY(rh.ok());
    // Two vapour pressures each within Bolton's 0.3 %.
    QCOMPARE_NEAR(rh.value(), percent, 0.2);
}

void TestCalculators::relativeHumidityDomain_data()
{
    QTest::addColumn<double>("tempC");
    QTest::addColumn<double>("dewpointC");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<RelativeHumidityWhy>("why");
    const auto none = RelativeHumidityWhy::TemperatureOutOfRange;
    QTest::newRow("dewpoint 0.1 C above is refused")
        << 20.0 << 20.1 << false << RelativeHumidityWhy::DewpointAboveTemperature;
    QTest::newRow("60 C is inside") << 60.0 << 20.0 << true << none;
    QTest::newRow("60.1 C is outside")
        << 60.1 << 20.0 << false << RelativeHumidityWhy::TemperatureOutOfRange;
    QTest::newRow("dewpoint -90 C is inside") << 0.0 << -90.0 << true << none;
    QTest::newRow("dewpoint -90.1 C is outside")
        << 0.0 << -90.1 << false << RelativeHumidityWhy::DewpointOutOfRange;
    QTest::newRow("-90 C is inside") << -90.0 << -90.0 << true << none;
    QTest::newRow("-90.1 C is outside")
        << -90.1 << -95.0 << false << RelativeHumidityWhy::TemperatureOutOfRange;
    QTest::newRow("dewpoint 60 C is inside") << 60.0 << 60.0 << true << none;
    QTest::newRow("dewpoint 60.1 C is outside")
        << 60.0 << 60.1 << false << RelativeHumidityWhy::DewpointOutOfRange;
}

void TestCalculators::relativeHumidityDomain()
{
    QFETCH(double, tempC);
    QFETCH(double, dewpointC);
    QFETCH(bool, defined);
    QFETCH(RelativeHumidityWhy, why);
    const RelativeHumidity rh = relativeHumidityFromDewpoint(tempC, dewpointC);
    QCOMPARE(rh.ok(), defined);
    if (defined)
        QVERIFY(rh.value() > 0.0 && rh.value() <= 100.0);
    else
        QCOMPARE(rh.why(), why);
}

void TestCalculators::dewpointInvertsSaturation_data()
{
    QTest::addColumn<double>("tempC");
    QTest::newRow("-40 C") << -40.0;
    QTest::newRow("0 C") << 0.0;
    QTest::newRow("23.5 C") << 23.5;
    QTest::newRow("55 C") << 55.0;
}

void TestCalculators::dewpointInvertsSaturation()
{
    QFETCH(double, tempC);
    // Saturated air has its dewpoint at its own temperature.
    const auto dewpoint = dewpointFromVapourPressure(*saturationVapourPressure(tempC));
    QVERIFY(dewpoint.has_value());
    QCOMPARE_NEAR(*dewpoint, tempC, 1e-9);
    QVERIFY(!dewpointFromVapourPressure(0.0).has_value());
    QVERIFY(!dewpointFromVapourPressure(-1.0).has_value());
}

void TestCalculators::psychrometerTables_data()
{
    QTest::addColumn<double>("dryF");
    QTest::addColumn<double>("wetF");
    QTest::addColumn<double>("pressureInHg");
    QTest::addColumn<double>("humidity");  // percent, or NaN when the table gives none
    QTest::addColumn<double>("dewpointF"); // or NaN
    QTest::addColumn<double>("tolerance"); // in the table's unit
    const double none = std::nan("");
    // US Army psychrometer relative humidity table, whole percent [TM5-3610-285-14]
    QTest::newRow("68 F over 62 F is 71 %") << 68.0 << 62.0 << 30.0 << 71.0 << none << kWholeDegree;
    // The psychrometer formula itself [NWS-PSY] over Bolton's fit, to 0.001 %,
    // where a change in the last digit of either constant shows.
    QTest::newRow("140 F over 122 F at 32 in is 57.929 %")
        << 140.0 << 122.0 << 32.0 << 57.92940 << none << 0.0005;
    // US Weather Bureau psychrometric tables at 30 inches, whole degrees [WARD1899]
    QTest::newRow("47 F over 44 F has dewpoint 41 F")
        << 47.0 << 44.0 << 30.0 << none << 41.0 << kWholeDegree;
    QTest::newRow("61 F over 55 F has dewpoint 50 F")
        << 61.0 << 55.0 << 30.0 << none << 50.0 << kWholeDegree;
    QTest::newRow("62 F over 56 F has dewpoint 52 F")
        << 62.0 << 56.0 << 30.0 << none << 52.0 << kWholeDegree;
    // NWS psychrometric tables, 23.00 inches, the whole 49 F depression column
    // (page dpp23_104_110_49_53), whole degrees; below 32 F they print the
    // frost point. This near the dry limit a 1 % change in the wet bulb's
    // saturation pressure moves the dewpoint about 1 F, and the tables'
    // saturation pressures run about 1 % below Bolton's [WB235]
    QTest::newRow("110 F over 61 F at 23 in has dewpoint 22 F")
        << 110.0 << 61.0 << 23.0 << none << 22.0 << 2.0;
    QTest::newRow("109 F over 60 F at 23 in has dewpoint 19 F")
        << 109.0 << 60.0 << 23.0 << none << 19.0 << 2.0;
    QTest::newRow("108 F over 59 F at 23 in has dewpoint 14 F")
        << 108.0 << 59.0 << 23.0 << none << 14.0 << 2.0;
    QTest::newRow("107 F over 58 F at 23 in has dewpoint 9 F")
        << 107.0 << 58.0 << 23.0 << none << 9.0 << 2.0;
    QTest::newRow("106 F over 57 F at 23 in has dewpoint 3 F")
        << 106.0 << 57.0 << 23.0 << none << 3.0 << 2.0;
}

void TestCalculators::psychrometerTables()
{
    QFETCH(double, dryF);
    QFETCH(double, wetF);
    QFETCH(double, pressureInHg);
    QFETCH(double, humidity);
    QFETCH(double, dewpointF);
    QFETCH(double, tolerance);
    const auto m = psychrometerMoisture(fahrenheitToCelsius(dryF), fahrenheitToCelsius(wetF),
                                        inHgToHpa(pressureInHg));
    QVERIFY(m.ok());
    if (!std::isnan(humidity))
        QCOMPARE_NEAR(m->relativeHumidity, humidity, tolerance);
    if (!std::isnan(dewpointF))
        QCOMPARE_NEAR(celsiusToFahrenheit(m->tablePointC()), dewpointF, tolerance);
    // Above freezing the tables print the dewpoint itself.
    QCOMPARE(m->frostPointC.has_value(), dewpointF < 32.0);
}

void TestCalculators::psychrometerDomain_data()
{
    QTest::addColumn<double>("dryC");
    QTest::addColumn<double>("wetC");
    QTest::addColumn<double>("pressureHpa");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<PsychrometerWhy>("why");
    const auto none = PsychrometerWhy::TooDry;
    QTest::newRow("equal bulbs are saturated air") << 15.0 << 15.0 << 1000.0 << true << none;
    QTest::newRow("wet bulb 0.1 C above dry is refused")
        << 15.0 << 15.1 << 1000.0 << false << PsychrometerWhy::WetBulbAboveDryBulb;
    QTest::newRow("300 hPa is inside") << 15.0 << 10.0 << 300.0 << true << none;
    QTest::newRow("299.9 hPa is outside")
        << 15.0 << 10.0 << 299.9 << false << PsychrometerWhy::PressureOutOfRange;
    QTest::newRow("1100 hPa is inside") << 15.0 << 10.0 << 1100.0 << true << none;
    QTest::newRow("1100.1 hPa is outside")
        << 15.0 << 10.0 << 1100.1 << false << PsychrometerWhy::PressureOutOfRange;
    QTest::newRow("dry bulb 60 C is inside") << 60.0 << 50.0 << 1000.0 << true << none;
    QTest::newRow("dry bulb 60.1 C is outside")
        << 60.1 << 30.0 << 1000.0 << false << PsychrometerWhy::DryBulbOutOfRange;
    QTest::newRow("both bulbs at -90 C are inside") << -90.0 << -90.0 << 1000.0 << true << none;
    QTest::newRow("dry bulb -90.1 C is outside")
        << -90.1 << -91.0 << 1000.0 << false << PsychrometerWhy::DryBulbOutOfRange;
    QTest::newRow("wet bulb -90.1 C is outside")
        << 10.0 << -90.1 << 1000.0 << false << PsychrometerWhy::WetBulbOutOfRange;
    QTest::newRow("40 C over 10 C leaves no vapour")
        << 40.0 << 10.0 << 1000.0 << false << PsychrometerWhy::TooDry;
}

void TestCalculators::psychrometerDomain()
{
    QFETCH(double, dryC);
    QFETCH(double, wetC);
    QFETCH(double, pressureHpa);
    QFETCH(bool, defined);
    QFETCH(PsychrometerWhy, why);
    const auto m = psychrometerMoisture(dryC, wetC, pressureHpa);
    QCOMPARE(m.ok(), defined);
    if (!defined) {
        QCOMPARE(m.why(), why);
        return;
    }
    QVERIFY(m->relativeHumidity > 0.0 && m->relativeHumidity <= 100.0);
    QVERIFY(m->dewpointC <= dryC + 1e-9);
    // Equal bulbs over water are saturated; an iced pair is saturated over ice,
    // below 100 % with respect to water.
    if (dryC == wetC && wetC >= 0.0) {
        QCOMPARE_NEAR(m->relativeHumidity, 100.0, 1e-9);
        QCOMPARE_NEAR(m->dewpointC, dryC, 1e-9);
    }
}

void TestCalculators::psychrometerIcedBulbTables_data()
{
    QTest::addColumn<double>("dryF");
    QTest::addColumn<double>("depressionF");
    QTest::addColumn<double>("pressureInHg");
    QTest::addColumn<double>("frostPointF"); // what the tables print as the dewpoint
    // NWS El Paso's copies of the psychrometric tables [WB235], visited
    // 2026-Dec-22; each group names its page. The driest cells of each page
    // are here: there a tenth of a degree of wet bulb moves the frost point 9
    // to 17 F, and the tables' own ice figures, 2.5 % below to 7 % above
    // today's, moved them up to 3 F.
    // Table 2, 29.00 in, page dpp29_-50_-30_0.1_0.5
    QTest::newRow("29 in, -40 F less 0.1 is -45 F") << -40.0 << 0.1 << 29.0 << -45.0;
    QTest::newRow("29 in, -40 F less 0.2 is -51 F") << -40.0 << 0.2 << 29.0 << -51.0;
    QTest::newRow("29 in, -30 F less 0.1 is -33 F") << -30.0 << 0.1 << 29.0 << -33.0;
    QTest::newRow("29 in, -30 F less 0.3 is -41 F") << -30.0 << 0.3 << 29.0 << -41.0;
    QTest::newRow("29 in, -30 F less 0.5 is -54 F") << -30.0 << 0.5 << 29.0 << -54.0;
    QTest::newRow("29 in, dry end, -44 F less 0.2 is -59 F") << -44.0 << 0.2 << 29.0 << -59.0;
    QTest::newRow("29 in, dry end, -43 F less 0.2 is -57 F") << -43.0 << 0.2 << 29.0 << -57.0;
    // Table 3, 27.00 in, page dpp27_-51_-30_0.1_0.5
    QTest::newRow("27 in, -40 F less 0.2 is -50 F") << -40.0 << 0.2 << 27.0 << -50.0;
    QTest::newRow("27 in, -30 F less 0.1 is -32 F") << -30.0 << 0.1 << 27.0 << -32.0;
    QTest::newRow("27 in, -30 F less 0.5 is -51 F") << -30.0 << 0.5 << 27.0 << -51.0;
    QTest::newRow("27 in, dry end, -32 F less 0.5 is -59 F") << -32.0 << 0.5 << 27.0 << -59.0;
    QTest::newRow("27 in, dry end, -31 F less 0.5 is -55 F") << -31.0 << 0.5 << 27.0 << -55.0;
    QTest::newRow("27 in, dry end, -45 F less 0.2 is -60 F") << -45.0 << 0.2 << 27.0 << -60.0;
    // Its vapour pressure at -51 F is misprinted (0.0010 for 0.0019), not
    // its frost point.
    QTest::newRow("27 in, -51 F less 0.1 is -60 F") << -51.0 << 0.1 << 27.0 << -60.0;
    // Table 4, 25.00 in, page dpp25_15_20_6.2_7.6
    QTest::newRow("25 in, 20 F less 6.2 is -12 F") << 20.0 << 6.2 << 25.0 << -12.0;
    QTest::newRow("25 in, 20 F less 6.4 is -14 F") << 20.0 << 6.4 << 25.0 << -14.0;
    QTest::newRow("25 in, 20 F less 7.0 is -24 F") << 20.0 << 7.0 << 25.0 << -24.0;
    QTest::newRow("25 in, 18 F less 6.8 is -33 F") << 18.0 << 6.8 << 25.0 << -33.0;
    QTest::newRow("25 in, 16 F less 6.4 is -40 F") << 16.0 << 6.4 << 25.0 << -40.0;
    QTest::newRow("25 in, dry end, 16 F less 6.6 is -56 F") << 16.0 << 6.6 << 25.0 << -56.0;
    QTest::newRow("25 in, dry end, 19 F less 7.4 is -55 F") << 19.0 << 7.4 << 25.0 << -55.0;
    QTest::newRow("25 in, dry end, 20 F less 7.6 is -47 F") << 20.0 << 7.6 << 25.0 << -47.0;
    // Table 5, 23.00 in, page dpp23_-52_-30_0.1_0.5
    QTest::newRow("23 in, -40 F less 0.1 is -44 F") << -40.0 << 0.1 << 23.0 << -44.0;
    QTest::newRow("23 in, -40 F less 0.3 is -56 F") << -40.0 << 0.3 << 23.0 << -56.0;
    QTest::newRow("23 in, -30 F less 0.5 is -47 F") << -30.0 << 0.5 << 23.0 << -47.0;
    QTest::newRow("23 in, dry end, -42 F less 0.3 is -60 F") << -42.0 << 0.3 << 23.0 << -60.0;
    // Table 5, page dpp23_76_80_32.5_34.5: a wet bulb above freezing in air so
    // dry that the vapour would saturate below it, where the tables print the
    // frost point too.
    QTest::newRow("23 in, 80 F less 32.5 is 6 F") << 80.0 << 32.5 << 23.0 << 6.0;
    QTest::newRow("23 in, 79 F less 32.5 is 0 F") << 79.0 << 32.5 << 23.0 << 0.0;
}

void TestCalculators::psychrometerIcedBulbTables()
{
    QFETCH(double, dryF);
    QFETCH(double, depressionF);
    QFETCH(double, pressureInHg);
    QFETCH(double, frostPointF);
    const auto m =
        psychrometerMoisture(fahrenheitToCelsius(dryF), fahrenheitToCelsius(dryF - depressionF),
                             inHgToHpa(pressureInHg));
    QVERIFY(m.ok());
    QVERIFY(m->frostPointC.has_value());
    QCOMPARE(m->tablePointC(), *m->frostPointC);
    // Whole degrees, and the dry end's steepness named above.
    QCOMPARE_NEAR(celsiusToFahrenheit(*m->frostPointC), frostPointF, 2.0);
    // The dewpoint over water of the same vapour lies several degrees lower.
    QVERIFY2(m->dewpointC < *m->frostPointC - 1.0, qPrintable(QString::number(m->dewpointC)));
}

void TestCalculators::tableFrostPointInvertsSaturation()
{
    // Air saturated over ice has its frost point at its own temperature, on
    // the tables' figures, between them and beyond the coldest, every 0.05 C.
    for (int step = -1800; step <= 0; ++step) {
        const double t = step / 20.0;
        const auto frostPoint = tableFrostPoint(*tableSaturationOverIce(t));
        QVERIFY(frostPoint.has_value());
        if (!(std::abs(*frostPoint - t) < 1e-9))
            QFAIL(qPrintable(QString("frost point of saturation at %1 C is %2 C")
                                 .arg(t)
                                 .arg(*frostPoint, 0, 'g', 17)));
    }
    QVERIFY(!tableFrostPoint(0.0).has_value());
    QVERIFY(!tableFrostPoint(-1.0).has_value());
}

void TestCalculators::psychrometerAtFreezing_data()
{
    QTest::addColumn<double>("wetC");
    QTest::addColumn<bool>("iced");
    QTest::newRow("wet bulb 0.5 C is water") << 0.5 << false;
    QTest::newRow("wet bulb 0 C is water") << 0.0 << false;
    QTest::newRow("wet bulb -0.5 C is iced") << -0.5 << true;
    QTest::newRow("wet bulb -20 C is iced") << -20.0 << true;
}

void TestCalculators::psychrometerAtFreezing()
{
    QFETCH(double, wetC);
    QFETCH(bool, iced);
    // Equal bulbs: the air is saturated over what covers the bulb.
    const auto e = psychrometricVapourPressure(wetC, wetC, 1000.0);
    QVERIFY(e.ok());
    const double saturation =
        iced ? *tableSaturationOverIce(wetC) : *saturationVapourPressure(wetC);
    QCOMPARE_NEAR(e.value(), saturation, 1e-12);
    // The dry bulb enters only through the depression, whichever side of
    // freezing it reads: what covers the wet bulb decides the saturation.
    const auto drop = [&](double dryC) {
        return (e.value() - psychrometricVapourPressure(dryC, wetC, 1000.0).value()) /
               (dryC - wetC);
    };
    QCOMPARE_NEAR(drop(wetC + 0.25), drop(wetC + 1.0), 1e-12);
    // Either side of 0 C the readings run on without a step: the two fits
    // meet at 6.112 hPa and share the psychrometer constant.
    const auto below = psychrometerMoisture(3.0, -0.001, 1000.0);
    const auto above = psychrometerMoisture(3.0, 0.001, 1000.0);
    QVERIFY(below.ok() && above.ok());
    QCOMPARE_NEAR(above->dewpointC - below->dewpointC, 0.0, 0.01);
}

void TestCalculators::saturationNeverExceeded()
{
    // Dewpoint at the temperature, and equal bulbs, across the whole range
    // in steps of 0.05 C: 100.00000000000001 % once showed at -25 C.
    for (int step = -1800; step <= 1200; ++step) {
        const double t = step / 20.0;
        const RelativeHumidity rh = relativeHumidityFromDewpoint(t, t);
        QVERIFY(rh.ok());
        if (!(rh.value() <= 100.0 && rh.value() > 100.0 - 1e-9))
            QFAIL(qPrintable(
                QString("RH at T = Td = %1 C is %2").arg(t).arg(rh.value(), 0, 'g', 17)));
        for (const double p : {300.0, 1013.25, 1100.0}) {
            const auto m = psychrometerMoisture(t, t, p);
            QVERIFY(m.ok());
            if (!(m->relativeHumidity <= 100.0 && m->dewpointC <= t))
                QFAIL(qPrintable(QString("equal bulbs at %1 C, %2 hPa: %3 %, dewpoint %4 C")
                                     .arg(t)
                                     .arg(p)
                                     .arg(m->relativeHumidity, 0, 'g', 17)
                                     .arg(m->dewpointC, 0, 'g', 17)));
        }
    }
}

QTEST_APPLESS_MAIN(TestCalculators)
#include "tst_calculators.moc"
