// SPDX-License-Identifier: MIT
// Renders every tab of the main window (each with an example filled in), the
// splash, the About window, the reference pages and two message boxes to PNG files, for the README
// and for looking at the layout at any scale (QT_SCALE_FACTOR=2). The recording platform keeps the
// pictures the same from run to run: a fixed clock, the C locale, no settings read or written. Run
// it through tools/screenshots.sh.

#include "app/aboutbox.h"
#include "app/application.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/panels/heatindexpanel.h"
#include "app/panels/windchillpanel.h"
#include "app/panels/zoneclockpanel.h"
#include "app/referencewindow.h"
#include "app/splashscreen.h"
#include "app/tabstrip.h"

#include "tests/support/fakeplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>

using namespace cirranox;

namespace {

struct Example
{
    QList<std::pair<const char*, const char*>> typed; // box, text
    const char* choose = nullptr;                     // option button to switch on
    const char* press = nullptr;                      // button to press afterwards
};

// One example a tab, as a user would fill it in.
const Example kExamples[MainWindow::kPanelCount] = {
    {{{"inp", "212"}}, "fc", "Command2"},
    {{{"inp", "1013.25"}}, "mbin", "Command2"},
    {{{"inp", "1"}}, "incm", "Command2"},
    {{{"inp", "180"}}, "direc", "Command2"},
    {{{"windspeed", "15"}, {"temperature", "0"}}, nullptr, "Command4"},
    {{{"RH", "50"}, {"temp", "95"}}, nullptr, "Command7"},
    {{{"txtZulu", "1800Z"}}, nullptr, "Command9"},
    {{{"txtRHTemp", "70"}, {"txtRHDew", "55"}}, nullptr, "ResetRH"},
    {{{"txtDry", "75"}, {"txtWet", "65"}, {"txtPressure", "29.92"}}, nullptr, "Command6"},
    {{{"severein", "-7"}}, "LI", nullptr},
};

// A dark theme's colours (qt6ct's "darker" scheme), the roles that matter here.
QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::Window, "#222020"},
        {QPalette::WindowText, "#ffffff"},
        {QPalette::Base, "#3d3d3d"},
        {QPalette::AlternateBase, "#5c5b5a"},
        {QPalette::Text, "#ffffff"},
        {QPalette::Button, "#424245"},
        {QPalette::ButtonText, "#ffffff"},
        {QPalette::Highlight, "#12608a"},
        {QPalette::HighlightedText, "#f9f9f9"},
        {QPalette::Light, "#979797"},
        {QPalette::Midlight, "#5e5c5b"},
        {QPalette::Mid, "#4a4947"},
        {QPalette::Dark, "#302f2e"},
        {QPalette::Shadow, "#e7e4e0"}};
    for (auto [role, colour] : roles)
        palette.setColor(role, QColor::fromString(QLatin1String(colour)));
    return palette;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // "dark": under a dark desktop palette, as a dark theme sets one.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());

    test::FakePlatform platform;
    platform.instant = QDateTime(QDate(2027, 1, 15), QTime(18, 25, 49), QTimeZone::utc());
    platform.zone = QTimeZone("America/New_York");
    auto save = [&](QWidget& w, const QString& name) {
        w.show();
        QApplication::processEvents();
        const bool ok = w.grab().save(out + u'/' + name + QStringLiteral(".png"));
        if (!ok)
            qWarning("could not write %s", qPrintable(name));
        return ok;
    };
    auto find = [](QWidget& root, const char* name) {
        return root.findChild<QWidget*>(QString::fromLatin1(name));
    };

    bool ok = true;
    MainWindow main(platform);
    main.load();
    if (auto* zones = main.findChild<QComboBox*>(QStringLiteral("cmbZones")))
        zones->setCurrentIndex(zones->findText(QStringLiteral("Eastern")));
    static_cast<ZoneClockPanel*>(main.panel(7))->showTime();

    for (int i = 0; i < main.tabs()->count(); ++i) {
        main.tabs()->setCurrentIndex(i);
        main.showSelectedTab();
        const Example& example = kExamples[i];
        if (example.choose)
            if (auto* option = qobject_cast<QAbstractButton*>(find(main, example.choose)))
                option->click();
        for (const auto& [box, text] : example.typed)
            if (auto* edit = qobject_cast<QLineEdit*>(find(main, box)))
                edit->setText(QString::fromUtf8(text));
        if (example.press)
            if (auto* button = qobject_cast<QAbstractButton*>(find(main, example.press)))
                button->click();
        ok &= save(main, QStringLiteral("tab-%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    if (!platform.messages.isEmpty())
        qWarning("an example drew a message: %s", qPrintable(platform.messages.join(u' ')));

    // Two message boxes as the program shows them: the Severe answer, and a
    // typing slip on the Humidity tab.
    auto saveMessage = [&](int tab, const char* press, const QString& name) {
        platform.messages.clear();
        main.tabs()->setCurrentIndex(tab - 1);
        main.showSelectedTab();
        if (auto* button = qobject_cast<QAbstractButton*>(find(main, press)))
            button->click();
        if (platform.messages.size() != 1) {
            qWarning("expected one message for %s", qPrintable(name));
            return false;
        }
        const auto box = makeMessageBox(main.panel(tab), platform.messages.first());
        box->setWindowModality(Qt::NonModal);
        const bool saved = save(*box, name);
        platform.messages.clear();
        return saved;
    };
    ok &= saveMessage(10, "Cmd_Severe", QStringLiteral("message-severe"));
    if (auto* edit = qobject_cast<QLineEdit*>(find(main, "txtRHDew")))
        edit->clear();
    ok &= saveMessage(8, "ResetRH", QStringLiteral("message-humidity"));

    SplashScreen splash(platform, [] { return nullptr; });
    ok &= save(splash, QStringLiteral("splash"));
    AboutBox about(platform);
    ok &= save(about, QStringLiteral("about"));
    ok &= save(*ReferenceWindow::showTopic(ReferenceWindow::Topic::Spotting, platform, &main),
               QStringLiteral("reference-spotting"));
    ok &= save(*ReferenceWindow::showTopic(ReferenceWindow::Topic::Tropical, platform, &main),
               QStringLiteral("reference-tropical"));
    // The two charts with an answer marked: the Wind Chill tab's 15 mph and
    // 0 °F, and 60 % and 96 °F calculated on the Heat Index tab.
    auto* windChill = static_cast<WindChillPanel*>(main.panel(5));
    auto* heatIndex = static_cast<HeatIndexPanel*>(main.panel(6));
    for (auto [box, text] : {std::pair{"RH", "60"}, std::pair{"temp", "96"}})
        if (auto* edit = qobject_cast<QLineEdit*>(find(main, box)))
            edit->setText(QString::fromLatin1(text));
    heatIndex->calculate();
    ok &= windChill->chartReading().has_value() && heatIndex->chartReading().has_value();
    ok &= save(*ReferenceWindow::showChart(ChartKind::WindChill, Units::Imperial,
                                           windChill->chartReading(), platform.locale(), platform,
                                           &main),
               QStringLiteral("chart-windchill"));
    ok &= save(*ReferenceWindow::showChart(ChartKind::HeatIndex, Units::Imperial,
                                           heatIndex->chartReading(), platform.locale(), platform,
                                           &main),
               QStringLiteral("chart-heatindex"));
    return ok && platform.messages.isEmpty() ? 0 : 1;
}
