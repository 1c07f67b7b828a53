// Every caption fits its box: a fixed layout with a clipped label reads as a
// broken program. Run at scale 1 and, by CTest, at QT_SCALE_FACTOR=2.

#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/splashscreen.h"
#include "app/style.h"

#include "tests/support/uifixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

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

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsFit_data();
    void captionsFit();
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
    std::unique_ptr<QWidget> top;
    if (window == "main") {
        auto* w = new MainWindow(platform);
        w->load();
        top.reset(w);
    } else if (window == "splash") {
        top = std::make_unique<SplashScreen>(platform, [] { return nullptr; });
    } else if (window == "about") {
        top = std::make_unique<AboutBox>(platform);
    } else {
        top = std::make_unique<OptionsDialog>(platform);
    }
    top->show();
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

CIRRANOX_UI_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
