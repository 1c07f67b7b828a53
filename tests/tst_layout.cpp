// SPDX-License-Identifier: MIT
// Every caption fits its box and every tab can be clicked: a fixed layout with
// a clipped label or a covered tab reads as a broken program. Run at scale 1
// and, by CTest, at QT_SCALE_FACTOR=2, each also under a desktop font set the
// way a platform theme sets it (CIRRANOX_TEST_DESKTOP_FONT); the charts also
// at 1.5.

#include "app/aboutbox.h"
#include "app/chartpage.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/referencewindow.h"
#include "app/splashscreen.h"
#include "app/tabstrip.h"

#include "tests/support/uifixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

using namespace cirranox;
using namespace cirranox::test;

namespace {

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Width and height the widget's text needs, or an empty size when it has none.
// The height is the ink of the actual glyphs: a box shorter than the font's
// line still shows a caption whole when no glyph reaches the cut-off part.
QSize needed(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        if (label->wordWrap())
            return {0, label->heightForWidth(label->width())};
        return {fm.horizontalAdvance(label->text()) + 2 * label->margin(),
                fm.tightBoundingRect(label->text()).height()};
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button || button->text().isEmpty())
        return {};
    const QString caption = withoutMnemonic(button->text());
    const int text = fm.horizontalAdvance(caption);
    const int ink = fm.tightBoundingRect(caption).height();
    QStyle* style = button->style();
    if (qobject_cast<QRadioButton*>(button))
        return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + text,
                ink};
    if (qobject_cast<QCheckBox*>(button))
        return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + text,
                ink};
    return {text + 6, ink}; // a push button's bevel
}

// The window a row names ("main", "splash", "about" or "options"), shown.
std::unique_ptr<QWidget> open(const QString& window, FakePlatform& platform)
{
    std::unique_ptr<QWidget> top;
    if (window == QLatin1String("main")) {
        auto* w = new MainWindow(platform);
        w->load();
        top.reset(w);
    } else if (window == QLatin1String("splash")) {
        top = std::make_unique<SplashScreen>(platform, [] { return nullptr; });
    } else if (window == QLatin1String("about")) {
        top = std::make_unique<AboutBox>(platform);
    } else if (window == QLatin1String("options")) {
        top = std::make_unique<OptionsDialog>(platform);
    } else {
        qFatal("no window named %s", qPrintable(window));
    }
    top->show();
    return top;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsFit_data();
    void captionsFit();
    void everyTabCanBeClicked_data();
    void everyTabCanBeClicked();
    void picturesAreDrawnAtTheScreensScale_data();
    void picturesAreDrawnAtTheScreensScale();
    void chartsFit_data();
    void chartsFit();
};

void TestLayout::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, every tab") << "main";
    QTest::newRow("splash") << "splash";
    QTest::newRow("About window") << "about";
    QTest::newRow("options dialog") << "options";
}

void TestLayout::captionsFit()
{
    QFETCH(QString, window);
    FakePlatform platform;
    const std::unique_ptr<QWidget> top = open(window, platform);
    QStringList clipped;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QSize need = needed(w);
        if (need.isEmpty() && need.height() == 0)
            continue;
        if (need.width() > w->width() || need.height() > w->height())
            clipped << QString("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(w->objectName(), w->property("text").toString())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(w->width())
                           .arg(w->height());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
}

void TestLayout::everyTabCanBeClicked_data()
{
    QTest::addColumn<int>("stripPoints"); // 0: the strip keeps its own font
    QTest::newRow("the strip's own font") << 0;
    // Three rows at this size: the band above the panels holds two.
    QTest::newRow("a strip font too large for two rows") << 12;
}

void TestLayout::everyTabCanBeClicked()
{
    QFETCH(int, stripPoints);
    FakePlatform platform;
    MainWindow w(platform);
    w.load();
    TabStrip* strip = w.tabs();
    if (stripPoints > 0)
        strip->setFont(QFont(QStringLiteral("DejaVu Sans"), stripPoints));
    w.show();
    QWidget* central = w.centralWidget();
    for (int current = 0; current < strip->count(); ++current) {
        strip->selectByUser(current);
        // The current tab's row lies against the page.
        int lowest = 0;
        for (int i = 0; i < strip->count(); ++i)
            lowest = qMax(lowest, strip->tabRect(i).bottom());
        QCOMPARE(strip->tabRect(current).bottom(), lowest);
        for (int i = 0; i < strip->count(); ++i) {
            const QRect header = strip->tabRect(i);
            const QPoint centre = strip->mapTo(central, header.center());
            // What a click there reaches: the strip, not a panel over it.
            QVERIFY2(central->childAt(centre) == strip,
                     qPrintable(QString("\"%1\" is covered with \"%2\" current")
                                    .arg(strip->tabText(i), strip->tabText(current))));
            QVERIFY2(strip->rect().contains(header), qPrintable(strip->tabText(i)));
        }
    }
    for (int i = strip->count() - 1; i >= 0; --i) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
        QCOMPARE(strip->currentIndex(), i);
    }
}

void TestLayout::picturesAreDrawnAtTheScreensScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");     // empty: the window's own backdrop
    QTest::addColumn<QString>("file");      // drawn 1:1 at a scale of 1
    QTest::addColumn<QString>("denseFile"); // and at a scale of 2
    QTest::newRow("sun") << "main"
                         << "Image4"
                         << ":/images/sun.png"
                         << ":/images/sun@2x.png";
    QTest::newRow("fireworks") << "main"
                               << "Image3"
                               << ":/images/fireworks.png"
                               << ":/images/fireworks@2x.png";
    QTest::newRow("rain") << "main"
                          << "Image2"
                          << ":/images/rain.png"
                          << ":/images/rain@2x.png";
    QTest::newRow("cloud") << "main"
                           << "Image1"
                           << ":/images/cloud.png"
                           << ":/images/cloud@2x.png";
    QTest::newRow("lightning") << "main"
                               << "Image5"
                               << ":/images/lightning.png"
                               << ":/images/lightning@2x.png";
    QTest::newRow("splash backdrop") << "splash"
                                     << ""
                                     << ":/images/background.png"
                                     << ":/images/background@2x.png";
    QTest::newRow("About backdrop") << "about"
                                    << ""
                                    << ":/images/background.png"
                                    << ":/images/background@2x.png";
    QTest::newRow("About icon") << "about"
                                << "progicon"
                                << ":/icons/cirranox-32.png"
                                << ":/icons/cirranox-64.png";
}

// What is on screen, pixel for pixel at the screen's ratio, is the bitmap
// drawn for that ratio: a 32 px picture stretched to 64 would differ.
void TestLayout::picturesAreDrawnAtTheScreensScale()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, file);
    QFETCH(QString, denseFile);
    FakePlatform platform;
    const std::unique_ptr<QWidget> top = open(window, platform);
    const qreal ratio = top->devicePixelRatioF();
    if (ratio > 1)
        file = denseFile;
    const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(file));

    QImage shown;
    QRect area; // in device pixels, where nothing is drawn over the picture
    if (!label.isEmpty()) {
        QWidget* picture = child<QLabel>(top.get(), qPrintable(label));
        shown = picture->grab().toImage();
        area = expected.rect();
    } else {
        shown = top->grab().toImage();
        // Left of every caption and below the icon on both windows.
        area = QRect(QPoint(0, 40) * ratio, QSize(6, 20) * ratio);
    }
    shown = shown.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QVERIFY2(shown.rect().contains(area), qPrintable(file));
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(expected.pixel(x, y)) == 255 && shown.pixel(x, y) != expected.pixel(x, y))
                ++differing;
    QCOMPARE(differing, 0);
}

void TestLayout::chartsFit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("units");
    QTest::newRow("wind chill, F") << int(ChartKind::WindChill) << int(Units::Imperial);
    QTest::newRow("wind chill, C") << int(ChartKind::WindChill) << int(Units::Metric);
    QTest::newRow("heat index, F") << int(ChartKind::HeatIndex) << int(Units::Imperial);
    QTest::newRow("heat index, C") << int(ChartKind::HeatIndex) << int(Units::Metric);
}

// Every head and cell of a chart shows whole on one line, the widest answer
// line included; and where the screen has room, the window opens wide enough
// for every column.
void TestLayout::chartsFit()
{
    QFETCH(int, kind);
    QFETCH(int, units);
    FakePlatform platform;
    MainWindow main(platform);
    main.load();
    main.show();
    // The coldest corner has the widest cells.
    const ChartReading reading{ChartKind(kind), Units(units), -45, 60};
    ReferenceWindow* window = ReferenceWindow::showChart(ChartKind(kind), Units(units), reading,
                                                         QLocale::c(), platform, &main);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser* page = window->page();
    QVERIFY(chartTable(page->document()));
    // The grid and the key beneath it: the metric key's names are the longest.
    QStringList broken;
    for (QTextFrame* frame : page->document()->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    if (block.isValid() && block.layout()->lineCount() > 1)
                        broken << block.text();
                }
            }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String(" | "))));
    const int room = window->screen()->availableGeometry().width();
    if (window->width() < room)
        QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
    window->close();
}

CIRRANOX_UI_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
