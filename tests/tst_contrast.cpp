// SPDX-License-Identifier: MIT
// Every text a window shows reads at WCAG AA (4.5:1) under a light and under a
// dark desktop palette: each control's text colour against what lies behind it,
// the reference pages' cells, and the splash and About captions against the
// brightest part of the picture under them.

#include "app/aboutbox.h"
#include "app/chartpage.h"
#include "app/colours.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/referencewindow.h"
#include "app/splashscreen.h"

#include "tests/support/uifixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

#include <cmath>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// qt6ct's "darker" scheme (/usr/share/qt6ct/colors/darker.conf), the roles in
// its order.
QPalette darkPalette()
{
    const QPalette::ColorRole roles[] = {QPalette::WindowText,     QPalette::Button,
                                         QPalette::Light,          QPalette::Midlight,
                                         QPalette::Dark,           QPalette::Mid,
                                         QPalette::Text,           QPalette::BrightText,
                                         QPalette::ButtonText,     QPalette::Base,
                                         QPalette::Window,         QPalette::Shadow,
                                         QPalette::Highlight,      QPalette::HighlightedText,
                                         QPalette::Link,           QPalette::LinkVisited,
                                         QPalette::AlternateBase,  QPalette::NoRole,
                                         QPalette::ToolTipBase,    QPalette::ToolTipText,
                                         QPalette::PlaceholderText};
    const char* colours[] = {"#ffffff", "#424245", "#979797",  "#5e5c5b", "#302f2e", "#4a4947",
                             "#ffffff", "#ffffff", "#ffffff",  "#3d3d3d", "#222020", "#e7e4e0",
                             "#12608a", "#f9f9f9", "#0986d3",  "#a70b06", "#5c5b5a", "#ffffff",
                             "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette palette;
    for (size_t i = 0; i < std::size(roles); ++i)
        if (roles[i] != QPalette::NoRole)
            palette.setColor(roles[i], QColor::fromString(QLatin1String(colours[i])));
    return palette;
}

QPalette lightPalette()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

struct Pair
{
    QString what;
    QColor text;
    QColor ground;
};

// The colour a widget's text is drawn on: its own base for a box, the button
// face for a button, otherwise the nearest ancestor that paints a background.
QColor groundBehind(QWidget* w)
{
    for (QWidget* x = w->parentWidget(); x; x = x->parentWidget())
        if (x->autoFillBackground() || x->isWindow())
            return x->palette().color(x->backgroundRole());
    return w->palette().color(QPalette::Window);
}

void collectControls(QWidget* top, QList<Pair>& pairs)
{
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isEnabled() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QPalette& p = w->palette();
        const QString name = w->objectName();
        if (qobject_cast<QLineEdit*>(w)) {
            pairs.append({name, p.color(QPalette::Text), p.color(QPalette::Base)});
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) {
            pairs.append({name, p.color(QPalette::ButtonText), p.color(QPalette::Button)});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->text().trimmed().isEmpty())
                pairs.append({name, p.color(w->foregroundRole()), groundBehind(w)});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().trimmed().isEmpty() && label->pixmap().isNull())
                pairs.append({name, p.color(w->foregroundRole()), groundBehind(w)});
        } else if (name == QLatin1String("tabs")) {
            pairs.append({name, p.color(QPalette::WindowText), groundBehind(w)});
        }
    }
}

// Captions over the splash and About picture: against the brightest pixel of
// the picture inside the caption's box.
void collectOverPicture(QWidget* window, QList<Pair>& pairs)
{
    const QImage picture(QStringLiteral(":/images/background.png"));
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().trimmed().isEmpty())
            continue;
        const QRect box = label->geometry().intersected(picture.rect());
        QColor brightest = Qt::black;
        QPoint where;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (relativeLuminance(picture.pixelColor(x, y)) > relativeLuminance(brightest)) {
                    brightest = picture.pixelColor(x, y);
                    where = {x, y};
                }
        pairs.append({QString("%1 at %2,%3").arg(label->objectName()).arg(where.x()).arg(where.y()),
                      label->palette().color(label->foregroundRole()), brightest});
    }
}

void collectPage(QTextBrowser* page, QList<Pair>& pairs)
{
    const QTextDocument* document = page->document();
    const QColor base = page->palette().color(QPalette::Base);
    const QColor text = page->palette().color(QPalette::Text);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QColor ground = base;
        const QTextCursor at(block);
        if (const QTextTable* table = at.currentTable()) {
            const QBrush cell = table->cellAt(at).format().background();
            if (cell.style() != Qt::NoBrush)
                ground = cell.color();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor shown =
                format.foreground().style() == Qt::NoBrush ? text : format.foreground().color();
            const QColor behind =
                format.background().style() == Qt::NoBrush ? ground : format.background().color();
            pairs.append({fragment.text().left(30), shown, behind});
        }
    }
}

// A main window with something in each place a text can appear: a
// conversion result and a heat index with its risk mark.
std::unique_ptr<MainWindow> filledMainWindow(FakePlatform& platform)
{
    auto w = std::make_unique<MainWindow>(platform);
    w->load();
    w->show();
    child<QRadioButton>(w.get(), "fc")->click();
    child<QLineEdit>(w.get(), "inp")->setText(QStringLiteral("212"));
    child<QPushButton>(w.get(), "Command2")->click();
    child<QLineEdit>(w.get(), "RH")->setText(QStringLiteral("50"));
    child<QLineEdit>(w.get(), "temp")->setText(QStringLiteral("95"));
    child<QPushButton>(w.get(), "Command7")->click();
    return w;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contrastRatioAsWcagDefinesIt_data();
    void contrastRatioAsWcagDefinesIt();
    void luminanceFollowsTheSrgbCurve();
    void readableOnKeepsWhatReads();
    void everyTextReads_data();
    void everyTextReads();
    void chartShadesStayApart_data();
    void chartShadesStayApart();
    void coloursAreTheIntendedShades_data();
    void coloursAreTheIntendedShades();
    void cleanup() { QApplication::setPalette(lightPalette()); }
};

void TestContrast::contrastRatioAsWcagDefinesIt_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // WCAG 2.1 contrast ratio; #767676 is the lightest grey that passes AA on white.
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("#767676 on white passes")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white fails")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("the mark blue on Fusion's grey")
        << kMarkBlue << QColor(0xef, 0xef, 0xef) << 10.37;
    QTest::newRow("a colour on itself")
        << QColor(0x12, 0x60, 0x8a) << QColor(0x12, 0x60, 0x8a) << 1.0;
}

void TestContrast::contrastRatioAsWcagDefinesIt()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
    QCOMPARE(qRound(contrastRatio(b, a) * 100), qRound(ratio * 100));
}

void TestContrast::luminanceFollowsTheSrgbCurve()
{
    // A grey's luminance is its channels' linear value (the weights add to 1).
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        const double expected = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        QVERIFY2(qAbs(relativeLuminance(QColor(v, v, v)) - expected) < 1e-12,
                 qPrintable(QString::number(v)));
    }
}

void TestContrast::readableOnKeepsWhatReads()
{
    const QColor fusionGrey(0xef, 0xef, 0xef);
    QCOMPARE(readableOn(kMarkBlue, fusionGrey), kMarkBlue);
    // On qt6ct's darker window the blue lightens, staying blue, just enough.
    const QColor darkWindow(0x22, 0x20, 0x20);
    const QColor lighter = readableOn(kMarkBlue, darkWindow);
    QVERIFY(contrastRatio(lighter, darkWindow) >= kMinimumContrast);
    QVERIFY(contrastRatio(lighter, darkWindow) < 6.0);
    QVERIFY2(lighter.blue() > lighter.red(), qPrintable(lighter.name()));
    // A mid grey, where neither direction has much room.
    const QColor mid(0x76, 0x76, 0x76);
    QVERIFY(contrastRatio(readableOn(mid, mid), mid) >= kMinimumContrast);
}

void TestContrast::everyTextReads_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const char* window : {"main", "splash", "about", "options", "spotting", "tropical"})
        for (bool dark : {false, true})
            QTest::newRow(qPrintable(QString("%1, %2").arg(window, dark ? "dark" : "light")))
                << QString::fromLatin1(window) << dark;
    // The charts, with an answer marked on each.
    for (const char* window :
         {"wind chill chart F", "wind chill chart C", "heat index chart F", "heat index chart C"})
        for (bool dark : {false, true})
            QTest::newRow(qPrintable(QString("%1, %2").arg(window, dark ? "dark" : "light")))
                << QString::fromLatin1(window) << dark;
    // The desktop's theme changes while the window is open.
    QTest::newRow("main, turned dark while open") << QStringLiteral("main later") << true;
    QTest::newRow("wind chill chart F, turned dark while open")
        << QStringLiteral("wind chill chart F later") << true;
}

void TestContrast::everyTextReads()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    const bool later = window.endsWith(QLatin1String(" later"));
    QApplication::setPalette(dark && !later ? darkPalette() : lightPalette());
    FakePlatform platform;
    QList<Pair> pairs;
    std::unique_ptr<QWidget> top;
    if (window.startsWith(QLatin1String("main"))) {
        top = filledMainWindow(platform);
        // As a theme's change reaches an open window (QApplication only passes
        // it on from a running event loop).
        if (later)
            top->setPalette(darkPalette());
        collectControls(top.get(), pairs);
    } else if (window == QLatin1String("splash") || window == QLatin1String("about")) {
        if (window == QLatin1String("splash"))
            top = std::make_unique<SplashScreen>(platform, [] { return nullptr; });
        else
            top = std::make_unique<AboutBox>(platform);
        top->show();
        collectOverPicture(top.get(), pairs);
    } else if (window == QLatin1String("options")) {
        top = std::make_unique<OptionsDialog>(platform);
        top->show();
        collectControls(top.get(), pairs);
    } else if (window.contains(QLatin1String("chart"))) {
        const ChartKind kind =
            window.startsWith(QLatin1String("wind")) ? ChartKind::WindChill : ChartKind::HeatIndex;
        const Units units = window.contains(QLatin1String(" C")) ? Units::Metric : Units::Imperial;
        // A marked cell in each chart's gravest band, where its text is bold.
        const ChartReading reading =
            kind == ChartKind::WindChill
                ? ChartReading{kind, units, units == Units::Metric ? -45.0 : -40.0, 60.0}
                : ChartReading{kind, units, units == Units::Metric ? 40.0 : 104.0, 55.0};
        auto* page =
            ReferenceWindow::showChart(kind, units, reading, QLocale::c(), platform, nullptr);
        top.reset(page);
        if (later)
            page->setPalette(darkPalette());
        collectPage(page->page(), pairs);
        collectControls(page, pairs);
    } else {
        auto* page = ReferenceWindow::showTopic(window == QLatin1String("spotting")
                                                    ? ReferenceWindow::Topic::Spotting
                                                    : ReferenceWindow::Topic::Tropical,
                                                platform, nullptr);
        top.reset(page);
        collectPage(page->page(), pairs);
        collectControls(page, pairs);
    }
    QVERIFY(!pairs.isEmpty());
    QStringList faint;
    for (const Pair& pair : pairs) {
        const double ratio = contrastRatio(pair.text, pair.ground);
        if (ratio < kMinimumContrast)
            faint << QString("%1: %2 on %3 is %4:1")
                         .arg(pair.what, pair.text.name(), pair.ground.name())
                         .arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
}

void TestContrast::chartShadesStayApart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("shades"); // the printed charts' colours, mildest first
    const QStringList frostbite{"#a9d8f5", "#5b8fd8", "#40208c"};
    const QStringList canada{"#bfe3f5", "#6fa8dc", "#3d5fb0", "#5b1f8f"};
    const QStringList heat{"#ffff99", "#ffd700", "#ff8c00", "#c00000"};
    for (bool dark : {false, true}) {
        const QString in = dark ? QStringLiteral(", dark") : QStringLiteral(", light");
        QTest::newRow(qPrintable("NWS frostbite blues" + in))
            << int(ChartKind::WindChill) << int(Units::Imperial) << dark << frostbite;
        QTest::newRow(qPrintable("Environment Canada's blues" + in))
            << int(ChartKind::WindChill) << int(Units::Metric) << dark << canada;
        QTest::newRow(qPrintable("NWS heat yellows to red" + in))
            << int(ChartKind::HeatIndex) << int(Units::Imperial) << dark << heat;
    }
}

// Each band's shade is the printed one, its text reads on it, and no two
// shades (nor a shade and the unshaded ground) are near each other.
void TestContrast::chartShadesStayApart()
{
    QFETCH(int, kind);
    QFETCH(int, units);
    QFETCH(bool, dark);
    QFETCH(QStringList, shades);
    const QPalette palette = dark ? darkPalette() : lightPalette();
    const Chart chart = chartOf(ChartKind(kind), Units(units));
    QCOMPARE(chart.bands.size(), shades.size());
    QList<QColor> grounds{palette.color(QPalette::Base)};
    for (int band = 0; band < chart.bands.size(); ++band) {
        const ChartShade shade = chartShade(chart, band, palette);
        QCOMPARE(shade.ground.name(), shades[band]);
        QVERIFY2(contrastRatio(shade.text, shade.ground) >= kMinimumContrast,
                 qPrintable(shade.text.name() + " on " + shade.ground.name()));
        grounds.append(shade.ground);
    }
    // Apart by at least a quarter of the way from black to white in some mix
    // of channels, so neighbours are told apart at a glance.
    auto distance = [](const QColor& a, const QColor& b) {
        const double r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
        return std::sqrt(r * r + g * g + bl * bl);
    };
    for (qsizetype i = 0; i < grounds.size(); ++i)
        for (qsizetype j = i + 1; j < grounds.size(); ++j)
            QVERIFY2(distance(grounds[i], grounds[j]) >= 64,
                     qPrintable(grounds[i].name() + " and " + grounds[j].name()));
}

namespace {

// The colours the program chose for itself in a window, by what each is for.
QMap<QString, QColor> chosenShades(QWidget* top)
{
    QMap<QString, QColor> shades;
    const auto colourOf = [top](const char* name, QPalette::ColorRole role) {
        return child<QWidget>(top, name)->palette().color(role);
    };
    if (qobject_cast<MainWindow*>(top)) {
        for (const char* mark : {"optf", "optc", "Label25", "Label24"})
            shades[QString("mark %1").arg(mark)] = colourOf(mark, QPalette::WindowText);
        shades["output ground"] = colourOf("outp", QPalette::Base);
        shades["output text"] = colourOf("outp", QPalette::Text);
        shades["rule shade"] = colourOf("Line2", QPalette::Window);
        shades["rule light"] = colourOf("Line3", QPalette::Window);
    } else if (auto* reference = qobject_cast<ReferenceWindow*>(top)) {
        // The first head cell's ground and text, and the first note's text.
        const QTextDocument* document = reference->page()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextCursor at(block);
            const QTextTable* table = at.currentTable();
            const QTextCharFormat text = block.begin().fragment().charFormat();
            if (table && !shades.contains("head ground")) {
                const QBrush ground = table->cellAt(at).format().background();
                if (ground.style() != Qt::NoBrush) {
                    shades["head ground"] = ground.color();
                    shades["head text"] = text.foreground().color();
                }
            } else if (!table && !shades.contains("note") &&
                       text.foreground().style() != Qt::NoBrush) {
                shades["note"] = text.foreground().color();
            }
        }
    } else {
        for (auto* label : top->findChildren<QLabel*>())
            if (!label->text().trimmed().isEmpty())
                shades[QString("caption %1").arg(label->objectName())] =
                    label->palette().color(label->foregroundRole());
    }
    return shades;
}

} // namespace

void TestContrast::coloursAreTheIntendedShades_data()
{
    // A contrast check passes a wrong shade that happens to read, and a colour
    // left over from the palette before; each shade is checked itself, after
    // every change of theme either way.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("palettes"); // opened under the first, then turned to each
    QTest::addColumn<QStringList>("shades");   // "what=#rrggbb", each colour chosenShades finds
    const QStringList marks{"mark Label24", "mark Label25", "mark optc", "mark optf"};
    const auto each = [](const QStringList& whats, const char* shade) {
        QStringList all;
        for (const QString& what : whats)
            all << what + u'=' + QLatin1String(shade);
        return all;
    };
    // Light: the program's own colours. Dark (qt6ct's "darker", window
    // #222020, base #3d3d3d): the mark blue moved half way to white, the
    // least step that reads at 4.5:1; the output a fifth of the way from the
    // base to the text; the rules the window's own shade darker and lighter
    // by 160 %.
    const QStringList mainLight =
        each(marks, "#0000c0") + QStringList{"output ground=#c0c0c0", "output text=#000000",
                                             "rule shade=#808080", "rule light=#ffffff"};
    const QStringList mainDark =
        each(marks, "#8080e0") + QStringList{"output ground=#646464", "output text=#ffffff",
                                             "rule shade=#151414", "rule light=#363333"};
    // The heads a fifth of the way from the base to the highlight, the notes
    // three tenths of the way from the text to the base.
    const QStringList pageLight{"head ground=#d6e8f4", "head text=#000000", "note=#4d4d4d"};
    const QStringList pageDark{"head ground=#34444c", "head text=#ffffff", "note=#c5c5c5"};
    // The captions over the picture are white under any theme.
    const QStringList splash =
        each({"caption Label5", "caption Label7", "caption Label8", "caption Label9"}, "#ffffff");
    const QStringList about = each({"caption Label2", "caption Label3", "caption Lbl_IconWorks",
                                    "caption Lbl_Microsoft", "caption Lbl_Version"},
                                   "#ffffff");
    const QList<std::tuple<const char*, QStringList, QStringList>> windows{
        {"main", mainLight, mainDark},
        {"spotting", pageLight, pageDark},
        {"tropical", pageLight, pageDark},
        {"splash", splash, splash},
        {"about", about, about}};
    const QList<QStringList> turns{
        {"light"}, {"dark"}, {"light", "dark"}, {"light", "dark", "light"}, {"dark", "light"}};
    for (const auto& [window, light, dark] : windows)
        for (const QStringList& palettes : turns)
            QTest::newRow(qPrintable(QString("%1, %2").arg(window, palettes.join(" to "))))
                << QString::fromLatin1(window) << palettes
                << (palettes.last() == QLatin1String("dark") ? dark : light);
}

void TestContrast::coloursAreTheIntendedShades()
{
    QFETCH(QString, window);
    QFETCH(QStringList, palettes);
    QFETCH(QStringList, shades);
    const auto paletteNamed = [](const QString& name) {
        return name == QLatin1String("dark") ? darkPalette() : lightPalette();
    };
    QApplication::setPalette(paletteNamed(palettes.first()));
    FakePlatform platform;
    std::unique_ptr<QWidget> top;
    if (window == QLatin1String("main")) {
        top = filledMainWindow(platform);
    } else if (window == QLatin1String("splash")) {
        top = std::make_unique<SplashScreen>(platform, [] { return nullptr; });
    } else if (window == QLatin1String("about")) {
        top = std::make_unique<AboutBox>(platform);
    } else {
        top.reset(ReferenceWindow::showTopic(window == QLatin1String("spotting")
                                                 ? ReferenceWindow::Topic::Spotting
                                                 : ReferenceWindow::Topic::Tropical,
                                             platform, nullptr));
    }
    top->show();
    // Each later palette as a theme's change reaches an open window.
    for (const QString& name : palettes.mid(1)) {
        QApplication::setPalette(paletteNamed(name));
        QCoreApplication::processEvents();
    }
    QStringList found;
    const QMap<QString, QColor> chosen = chosenShades(top.get());
    for (auto it = chosen.begin(); it != chosen.end(); ++it)
        found << it.key() + u'=' + it.value().name();
    shades.sort();
    QCOMPARE(found, shades);
}

CIRRANOX_UI_TEST_MAIN(TestContrast)
#include "tst_contrast.moc"
