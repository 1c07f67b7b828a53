// SPDX-License-Identifier: MIT
// Interpretation of the severe-weather stability indices: the band each value
// falls in, every boundary, the values that are not sounding values, and the
// answer the user reads.

#include "calculators/severeindices.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace cirranox;

Q_DECLARE_METATYPE(cirranox::SevereIndex)

class TestSevere : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bands_data();
    void bands();
    void notSoundingValues_data();
    void notSoundingValues();
    void noGapsInDomain();
    void answer_data();
    void answer();
    void everyAnswerIsWholeSentences();
    void outOfDomainMessage_data();
    void outOfDomainMessage();
};

void TestSevere::bands_data()
{
    QTest::addColumn<SevereIndex>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("range"); // must hold the value, each end saying its side

    const auto TT = SevereIndex::TotalTotals, KI = SevereIndex::KIndex,
               LI = SevereIndex::LiftedIndex, SW = SevereIndex::Sweat, CA = SevereIndex::Cape;
    auto minus = [](const char16_t* text) { return QString::fromUtf16(text); };
    // Total Totals, K Index and SWEAT: Air Weather Service, AWS/TR-79/006 (rev. 1990), sec. 5.
    QTest::newRow("TT 40 is weak") << TT << 40.0 << "weak"
                                   << "below 44";
    QTest::newRow("TT 43.9 is still weak") << TT << 43.9 << "weak"
                                           << "below 44";
    QTest::newRow("TT 44 is marginal") << TT << 44.0 << "marginal"
                                       << "from 44 to below 46";
    QTest::newRow("TT 45.6 is marginal, in a range past 45") << TT << 45.6 << "marginal"
                                                             << "from 44 to below 46";
    QTest::newRow("TT 46 is moderate") << TT << 46.0 << "moderate"
                                       << "from 46 to below 48";
    QTest::newRow("TT 48 is strong") << TT << 48.0 << "strong"
                                     << "from 48 to below 50";
    QTest::newRow("TT 47.99 is moderate") << TT << 47.99 << "moderate"
                                          << "from 46 to below 48";
    QTest::newRow("TT 50 is very strong") << TT << 50.0 << "very strong"
                                          << "from 50 to below 52";
    QTest::newRow("TT 49.99 is strong") << TT << 49.99 << "strong"
                                        << "from 48 to below 50";
    QTest::newRow("TT 51.99 is very strong") << TT << 51.99 << "very strong"
                                             << "from 50 to below 52";
    QTest::newRow("TT 55.9 is intense") << TT << 55.9 << "intense"
                                        << "from 52 to below 56";
    QTest::newRow("TT 56 is extreme") << TT << 56.0 << "extreme"
                                      << "56 or more";
    QTest::newRow("TT 55.99 is intense") << TT << 55.99 << "intense"
                                         << "from 52 to below 56";
    // The ends of each domain belong to it.
    QTest::newRow("TT 100 is the top of the domain") << TT << 100.0 << "extreme"
                                                     << "56 or more";
    QTest::newRow("TT -50 is the foot of the domain") << TT << -50.0 << "weak"
                                                      << "below 44";
    QTest::newRow("KI 10 is low") << KI << 10.0 << "low"
                                  << "below 20";
    QTest::newRow("KI 19.99 is low") << KI << 19.99 << "low"
                                     << "below 20";
    QTest::newRow("KI -80 is the foot of the domain") << KI << -80.0 << "low"
                                                      << "below 20";
    // The K Index table writes its bands in whole numbers: "less than 20",
    // "20 to 25", "26 to 30", "31 to 35", "above 35". Each band runs up to
    // its written top, and a value between two written bands (25.5) belongs
    // to the upper, as "above 35" says of the last.
    QTest::newRow("KI 20 is slight") << KI << 20.0 << "slight"
                                     << "from 20 to 25";
    QTest::newRow("KI 25 is slight") << KI << 25.0 << "slight"
                                     << "from 20 to 25";
    QTest::newRow("KI 25.01 is moderate") << KI << 25.01 << "moderate"
                                          << "from above 25 to 30";
    QTest::newRow("KI 25.5 is moderate") << KI << 25.5 << "moderate"
                                         << "from above 25 to 30";
    QTest::newRow("KI 26 is moderate") << KI << 26.0 << "moderate"
                                       << "from above 25 to 30";
    QTest::newRow("KI 30 is moderate") << KI << 30.0 << "moderate"
                                       << "from above 25 to 30";
    QTest::newRow("KI 30.01 is high") << KI << 30.01 << "high"
                                      << "from above 30 to 35";
    QTest::newRow("KI 31 is high") << KI << 31.0 << "high"
                                   << "from above 30 to 35";
    QTest::newRow("KI 35 is high") << KI << 35.0 << "high"
                                   << "from above 30 to 35";
    QTest::newRow("KI 35.01 is very high") << KI << 35.01 << "very high"
                                           << "above 35";
    QTest::newRow("KI 35.5 is very high, above 35") << KI << 35.5 << "very high"
                                                    << "above 35";
    QTest::newRow("KI 80 is the top of the domain") << KI << 80.0 << "very high"
                                                    << "above 35";
    QTest::newRow("SWEAT 0 is low") << SW << 0.0 << "low"
                                    << "below 250";
    QTest::newRow("SWEAT 250 is marginal") << SW << 250.0 << "marginal"
                                           << "from 250 to below 300";
    QTest::newRow("SWEAT 249.99 is low") << SW << 249.99 << "low"
                                         << "below 250";
    QTest::newRow("SWEAT 299.5 is marginal, in a range past 299") << SW << 299.5 << "marginal"
                                                                  << "from 250 to below 300";
    QTest::newRow("SWEAT 399.9 is high") << SW << 399.9 << "high"
                                         << "from 300 to below 400";
    QTest::newRow("SWEAT 400 is very high") << SW << 400.0 << "very high"
                                            << "400 or more";
    QTest::newRow("SWEAT 1500 is the top of the domain") << SW << 1500.0 << "very high"
                                                         << "400 or more";
    // Lifted Index: UK Ag Weather Center, "Stability of the Atmosphere: Lifted Index".
    QTest::newRow("LI 0.1 is stable") << LI << 0.1 << "stable"
                                      << "above 0";
    QTest::newRow("LI 0.01 is stable") << LI << 0.01 << "stable"
                                       << "above 0";
    QTest::newRow("LI 50 is the top of the domain") << LI << 50.0 << "stable"
                                                    << "above 0";
    QTest::newRow("LI 0 is marginally unstable")
        << LI << 0.0 << "marginally unstable" << minus(u"from above \u22123 to 0");
    QTest::newRow("LI -1 is marginally unstable, -3 not in its range")
        << LI << -1.0 << "marginally unstable" << minus(u"from above \u22123 to 0");
    QTest::newRow("LI -3 is moderately unstable")
        << LI << -3.0 << "moderately unstable" << minus(u"from above \u22126 to \u22123");
    QTest::newRow("LI -2.99 is marginally unstable")
        << LI << -2.99 << "marginally unstable" << minus(u"from above \u22123 to 0");
    QTest::newRow("LI -5.99 is moderately unstable")
        << LI << -5.99 << "moderately unstable" << minus(u"from above \u22126 to \u22123");
    QTest::newRow("LI -6 is very unstable")
        << LI << -6.0 << "very unstable" << minus(u"from \u22129 to \u22126");
    QTest::newRow("LI -9 is still very unstable")
        << LI << -9.0 << "very unstable" << minus(u"from \u22129 to \u22126");
    QTest::newRow("LI -9.1 is extremely unstable")
        << LI << -9.1 << "extremely unstable" << minus(u"below \u22129");
    QTest::newRow("LI -9.01 is extremely unstable")
        << LI << -9.01 << "extremely unstable" << minus(u"below \u22129");
    QTest::newRow("LI -25 is the foot of the domain")
        << LI << -25.0 << "extremely unstable" << minus(u"below \u22129");
    // CAPE: NAS Pensacola forecaster guidance, "CAPE and Helicity".
    QTest::newRow("CAPE 0 is stable") << CA << 0.0 << "stable"
                                      << "0 J/kg";
    QTest::newRow("CAPE 1 is marginally unstable") << CA << 1.0 << "marginally unstable"
                                                   << "above 0 and below 1000 J/kg";
    QTest::newRow("CAPE 0.01 is marginally unstable") << CA << 0.01 << "marginally unstable"
                                                      << "above 0 and below 1000 J/kg";
    QTest::newRow("CAPE 999.99 is marginally unstable") << CA << 999.99 << "marginally unstable"
                                                        << "above 0 and below 1000 J/kg";
    QTest::newRow("CAPE 1000 is moderately unstable") << CA << 1000.0 << "moderately unstable"
                                                      << "from 1000 to below 2500 J/kg";
    QTest::newRow("CAPE 2500 is very unstable") << CA << 2500.0 << "very unstable"
                                                << "from 2500 to below 3500 J/kg";
    QTest::newRow("CAPE 2499.99 is moderately unstable") << CA << 2499.99 << "moderately unstable"
                                                         << "from 1000 to below 2500 J/kg";
    QTest::newRow("CAPE 3499.99 is very unstable") << CA << 3499.99 << "very unstable"
                                                   << "from 2500 to below 3500 J/kg";
    QTest::newRow("CAPE 3500 is extremely unstable") << CA << 3500.0 << "extremely unstable"
                                                     << "3500 J/kg or more";
    QTest::newRow("CAPE 10000 is the top of the domain") << CA << 10000.0 << "extremely unstable"
                                                         << "3500 J/kg or more";
}

void TestSevere::bands()
{
    QFETCH(SevereIndex, index);
    QFETCH(double, value);
    QFETCH(QString, category);
    QFETCH(QString, range);
    const std::optional<SevereBand> band = interpretSevere(index, value);
    QVERIFY(band.has_value());
    QCOMPARE(QString::fromUtf8(band->category), category);
    QCOMPARE(severeRange(*band, QLocale::c()), range);
}

void TestSevere::notSoundingValues_data()
{
    QTest::addColumn<SevereIndex>("index");
    QTest::addColumn<double>("value");
    QTest::newRow("negative SWEAT") << SevereIndex::Sweat << -1.0;
    QTest::newRow("negative CAPE") << SevereIndex::Cape << -0.5;
    QTest::newRow("CAPE above 10000") << SevereIndex::Cape << 10000.5;
    QTest::newRow("LI above 50") << SevereIndex::LiftedIndex << 51.0;
    QTest::newRow("LI below -25") << SevereIndex::LiftedIndex << -26.0;
    QTest::newRow("TT above 100") << SevereIndex::TotalTotals << 101.0;
    QTest::newRow("KI below -80") << SevereIndex::KIndex << -81.0;
    // A hundredth past each end, the step of the value as shown.
    QTest::newRow("TT 100.01") << SevereIndex::TotalTotals << 100.01;
    QTest::newRow("TT -50.01") << SevereIndex::TotalTotals << -50.01;
    QTest::newRow("KI 80.01") << SevereIndex::KIndex << 80.01;
    QTest::newRow("KI -80.01") << SevereIndex::KIndex << -80.01;
    QTest::newRow("LI 50.01") << SevereIndex::LiftedIndex << 50.01;
    QTest::newRow("LI -25.01") << SevereIndex::LiftedIndex << -25.01;
    QTest::newRow("SWEAT 1500.01") << SevereIndex::Sweat << 1500.01;
    QTest::newRow("SWEAT -0.01") << SevereIndex::Sweat << -0.01;
    QTest::newRow("CAPE 10000.01") << SevereIndex::Cape << 10000.01;
    QTest::newRow("CAPE -0.01") << SevereIndex::Cape << -0.01;
    QTest::newRow("not a number") << SevereIndex::TotalTotals
                                  << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << SevereIndex::Cape << std::numeric_limits<double>::infinity();
}

void TestSevere::notSoundingValues()
{
    QFETCH(SevereIndex, index);
    QFETCH(double, value);
    QVERIFY(!interpretSevere(index, value).has_value());
}

void TestSevere::noGapsInDomain()
{
    // Every value a sounding can give lands in some band: a mistyped bound
    // would leave a hole.
    for (SevereIndex index : {SevereIndex::TotalTotals, SevereIndex::KIndex,
                              SevereIndex::LiftedIndex, SevereIndex::Sweat, SevereIndex::Cape}) {
        const SevereDomain domain = severeDomain(index);
        const double step = (domain.max - domain.min) / 4000.0;
        for (double v = domain.min; v <= domain.max; v += step)
            QVERIFY2(interpretSevere(index, v).has_value(),
                     qPrintable(severeIndexName(index) + QString::number(v)));
        for (const SevereBand& band : severeBands())
            if (band.index == index) {
                if (std::isfinite(band.low))
                    QVERIFY(interpretSevere(index, band.low).has_value());
                if (std::isfinite(band.high))
                    QVERIFY(interpretSevere(index, band.high).has_value());
            }
    }
}

void TestSevere::answer_data()
{
    QTest::addColumn<SevereIndex>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");
    const QLocale c = QLocale::c();
    // As the message box shows it: the range's spaces do not break.
    QTest::newRow("LI -7, heading then meaning")
        << SevereIndex::LiftedIndex << -7.0 << c
        << QString::fromUtf16(u"Lifted Index \u22127 is very unstable (from\u00a0\u22129\u00a0to"
                              u"\u00a0\u22126).\nSevere thunderstorms are possible.");
    QTest::newRow("CAPE 1800 with its unit")
        << SevereIndex::Cape << 1800.0 << c
        << QString::fromUtf16(u"CAPE 1800 is moderately unstable (from\u00a01000\u00a0to\u00a0"
                              u"below\u00a02500\u00a0J/kg).\nStrong thunderstorms are possible.");
    QTest::newRow("LI -0.000001 shows and counts as 0, no exponent")
        << SevereIndex::LiftedIndex << -0.000001 << c
        << QString::fromUtf16(u"Lifted Index 0 is marginally unstable (from\u00a0above\u00a0"
                              u"\u22123\u00a0to\u00a00).\nThunderstorms are possible with a "
                              u"good trigger.");
    QTest::newRow("LI 0.004 shows and counts as 0, not as stable")
        << SevereIndex::LiftedIndex << 0.004 << c
        << QString::fromUtf16(u"Lifted Index 0 is marginally unstable (from\u00a0above\u00a0"
                              u"\u22123\u00a0to\u00a00).\nThunderstorms are possible with a "
                              u"good trigger.");
    QTest::newRow("German decimal comma")
        << SevereIndex::Sweat << 312.5 << QLocale(QLocale::German, QLocale::Germany)
        << QString::fromUtf16(u"SWEAT index 312,5 is high (from\u00a0300\u00a0to\u00a0below"
                              u"\u00a0400).\nSevere thunderstorms are possible.");
}

void TestSevere::answer()
{
    QFETCH(SevereIndex, index);
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);
    const double shown = severeShownValue(value);
    const auto band = interpretSevere(index, shown);
    QVERIFY(band.has_value());
    QCOMPARE(severeAnswer(*band, shown, locale), answer);
}

void TestSevere::everyAnswerIsWholeSentences()
{
    for (const SevereBand& band : severeBands()) {
        const QString meaning = QString::fromUtf8(band.meaning);
        QVERIFY2(meaning.front().isUpper() && meaning.endsWith(u'.'), qPrintable(meaning));
        const double inside = std::isfinite(band.low) ? band.low + 0.5 : band.high - 0.5;
        const QStringList lines = severeAnswer(band, inside, QLocale::c()).split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].endsWith(u"."), qPrintable(lines[0]));
        QCOMPARE(lines[1], meaning);
    }
}

void TestSevere::outOfDomainMessage_data()
{
    QTest::addColumn<SevereIndex>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("Total Totals")
        << SevereIndex::TotalTotals
        << QString::fromUtf16(
               u"A Total Totals value lies between \u221250 and 100; check the value.");
    QTest::newRow("K Index") << SevereIndex::KIndex
                             << QString::fromUtf16(
                                    u"A K Index lies between \u221280 and 80; check the value.");
    QTest::newRow("Lifted Index")
        << SevereIndex::LiftedIndex
        << QString::fromUtf16(u"A Lifted Index lies between \u221225 and 50; check the value.");
    QTest::newRow("SWEAT") << SevereIndex::Sweat
                           << "A SWEAT index lies between 0 and 1500; check the value.";
    QTest::newRow("CAPE") << SevereIndex::Cape
                          << "A CAPE value lies between 0 and 10000; check the value.";
}

void TestSevere::outOfDomainMessage()
{
    QFETCH(SevereIndex, index);
    QFETCH(QString, message);
    QCOMPARE(severeOutOfDomainMessage(index, QLocale::c()), message);
}

QTEST_APPLESS_MAIN(TestSevere)
#include "tst_severe.moc"
