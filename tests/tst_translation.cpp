// SPDX-License-Identifier: MIT
// Every text a user sees goes through the translator. A stand-in translator,
// installed before any window is built, wraps each text it is asked for in
// ⟦…⟧; the windows are then driven down their main paths, and any word shown
// outside the brackets is one the code shows without translating it (a marked
// table entry shown as it stands, a word glued onto a sentence).

#include "app/mainwindow.h"
#include "version.h"

#include "tests/support/steps.h"
#include "tests/support/uifixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include <utility>

using namespace cirranox;
using namespace cirranox::test;

namespace {

const QChar kOpen(0x27E6);  // ⟦
const QChar kClose(0x27E7); // ⟧

using Catalogue = QSet<std::pair<QByteArray, QByteArray>>; // context, source

#ifdef CIRRANOX_CATALOGUE
// What lupdate gathered from the program, by context: a translation file
// holds these and no other pairs. Built only where lupdate is (not in the
// Windows cross build).
Catalogue readCatalogue(const QString& path)
{
    Catalogue found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no catalogue %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("source"))
            found.insert({context, xml.readElementText().toUtf8()});
    }
    if (xml.hasError() || found.isEmpty())
        qFatal("unreadable catalogue %s", qPrintable(path));
    return found;
}
#endif

// Wraps every text in ⟦…⟧. A placeholder is left outside the brackets, so
// .arg() still fills it and what it is filled with is checked on its own.
// Given the catalogue, a text asked for in another context than the one it
// was marked in stays as written, as a real translation would leave it; Qt's
// own texts (contexts QPlatformTheme, QDialogButtonBox …) are Qt's.
class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    Catalogue catalogue;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!catalogue.isEmpty() && !QByteArrayView(context).startsWith("Q") &&
            !catalogue.contains({QByteArray(context), QByteArray(source)}))
            return {};
        static const QRegularExpression placeholder(QStringLiteral("%(L?\\d{1,2}|n)"));
        QString text = QString::fromUtf8(source);
        text.replace(placeholder, QString(kClose) + QStringLiteral("%\\1") + kOpen);
        return kOpen + text + kClose;
    }
};

// Words that are the same in every language, each with its reason.
const QStringList kNotTranslated = {
    QStringLiteral("Cirranox"), // the program's name
    QStringLiteral("UTC"),      // the computer's zone (the fake's), by its IANA id
};

// The words of `text` that lie outside every ⟦…⟧.
QStringList untranslatedWords(const QString& text)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = qMax(0, depth - 1);
        outside += (depth > 0 || c == kClose) ? QChar(u' ') : c;
    }
    static const QRegularExpression markup(QStringLiteral("<[^<>]*>|&[A-Za-z]+;|&#\\d+;"));
    outside.replace(markup, QStringLiteral(" "));
    outside.replace(QLatin1String(kVersion), QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QStringList found;
    for (auto it = word.globalMatch(outside); it.hasNext();) {
        const QString w = it.next().captured();
        if (!kNotTranslated.contains(w))
            found.append(w);
    }
    return found;
}

QString pathOf(const QObject* object)
{
    QStringList parts;
    for (; object; object = object->parent())
        parts.prepend(object->objectName().isEmpty()
                          ? QString::fromLatin1(object->metaObject()->className())
                          : object->objectName());
    return parts.join(u'/');
}

// Collects every shown text of a window and its children, and what of them
// was not translated.
struct Texts
{
    QStringList typed; // what the steps typed, the user's own words
    int seen = 0;
    int translated = 0;
    QStringList offences;

    void check(const QString& where, const QString& text)
    {
        if (text.isEmpty())
            return;
        ++seen;
        if (text.contains(kOpen))
            ++translated;
        QStringList words = untranslatedWords(text);
        if (words.isEmpty())
            return;
        QString shown = text;
        shown.replace(u'\n', QChar(0x23CE)); // ⏎
        if (shown.size() > 160)
            shown = shown.left(160) + QChar(0x2026);
        words.removeDuplicates();
        offences.append(
            QStringLiteral("%1: \"%2\": %3").arg(where, shown, words.join(QStringLiteral(", "))));
    }

    void checkAccessible(const QString& where, QAccessibleInterface* face)
    {
        if (!face)
            return;
        check(where + QStringLiteral(" [accessible name]"), face->text(QAccessible::Name));
        check(where + QStringLiteral(" [accessible description]"),
              face->text(QAccessible::Description));
    }

    void checkWidget(QWidget* widget)
    {
        const QString where = pathOf(widget);
        if (widget->isWindow())
            check(where + QStringLiteral(" [title]"), widget->windowTitle());
        check(where + QStringLiteral(" [tooltip]"), widget->toolTip());
        check(where + QStringLiteral(" [what's this]"), widget->whatsThis());
        check(where + QStringLiteral(" [status tip]"), widget->statusTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            check(where, group->title());
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            if (!typed.contains(box->text()))
                check(where, box->text());
            check(where + QStringLiteral(" [placeholder]"), box->placeholderText());
        }
        if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                check(where + QStringLiteral(" [item %1]").arg(i), list->itemText(i));
        // A page read from a file is translated as a file; a chart page is the
        // program's own.
        if (auto* page = qobject_cast<QTextBrowser*>(widget); page && page->source().isEmpty())
            check(where, page->toPlainText());
        if (auto* strip = qobject_cast<TabStrip*>(widget))
            for (int i = 0; i < strip->count(); ++i) {
                check(where + QStringLiteral(" [tab %1]").arg(i + 1), strip->tabText(i));
                check(where + QStringLiteral(" [tab %1 tooltip]").arg(i + 1), strip->tabToolTip(i));
            }
        for (const QAction* action : widget->actions()) {
            const QString at = where + u'/' + action->objectName();
            check(at, action->text());
            check(at + QStringLiteral(" [tooltip]"), action->toolTip());
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        checkAccessible(where, face);
        // The children a widget draws itself, as the tab strip's tabs.
        for (int i = 0; face && i < face->childCount(); ++i)
            if (QAccessibleInterface* part = face->child(i); part && part->object() == widget)
                checkAccessible(where + QStringLiteral(" [part %1]").arg(i), part);
    }

    void checkWindow(QWidget* window)
    {
        checkWidget(window);
        for (QWidget* widget : window->findChildren<QWidget*>())
            checkWidget(widget);
    }
};

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void untranslatedWordsFound_data();
    void untranslatedWordsFound();
    void noTranslatorShowsTheSourceTexts();

private:
    PseudoTranslator translator_;
};

void TestTranslation::initTestCase()
{
#ifdef CIRRANOX_CATALOGUE
    translator_.catalogue = readCatalogue(QStringLiteral(CIRRANOX_CATALOGUE));
#endif
    // Before any window exists, as a translation loaded at start would be.
    QVERIFY(QCoreApplication::installTranslator(&translator_));
}

void TestTranslation::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("opens");  // a menu item whose window is checked too
    QTest::addColumn<QString>("answer"); // a box the steps must fill, or ""
    QTest::addColumn<int>("messages");   // how many messages the steps raise

    QTest::newRow("at start") << QStringList{} << ""
                              << "" << 0;
    QTest::newRow("Temperature Convert") << QStringList{"page=1", "fc", "inp=212", "Command2"} << ""
                                         << "outp" << 0;
    QTest::newRow("Pressure Convert") << QStringList{"page=2", "mbin", "inp=1013", "Command2"} << ""
                                      << "outp" << 0;
    QTest::newRow("Precipitation Convert")
        << QStringList{"page=3", "incm", "inp=2", "Command2"} << ""
        << "outp" << 0;
    QTest::newRow("Wind Convert to a direction")
        << QStringList{"page=4", "direc", "inp=225", "Command2"} << ""
        << "outp" << 0;
    QTest::newRow("Convert refused") << QStringList{"page=1", "inp=212", "Command2"} << ""
                                     << "" << 1;
    QTest::newRow("Convert of no number")
        << QStringList{"page=1", "fc", "inp=abc", "Command2"} << ""
        << "" << 1;
    QTest::newRow("Wind Chill") << QStringList{"page=5", "windspeed=20", "temperature=10",
                                               "Command4"}
                                << ""
                                << "windchill" << 0;
    QTest::newRow("Heat Index") << QStringList{"page=6", "RH=60", "temp=96", "Command7"} << ""
                                << "outf" << 0;
    QTest::newRow("Heat Index refused")
        << QStringList{"page=6", "RH=150", "temp=96", "Command7"} << ""
        << "" << 1;
    QTest::newRow("Time") << QStringList{"page=7", "cmbZones=⟦Eastern⟧", "tick", "txtZulu=1800Z",
                                         "Command9"}
                          << ""
                          << "lblmap" << 0;
    QTest::newRow("Humidity") << QStringList{"page=8", "txtRHTemp=20", "txtRHDew=10", "ResetRH"}
                              << ""
                              << "lblRH" << 0;
    QTest::newRow("Moisture") << QStringList{"page=9", "txtDry=68", "txtWet=62", "txtPressure=30",
                                             "Command6"}
                              << ""
                              << "lblDew1" << 0;
    QTest::newRow("Severe answer")
        << QStringList{"page=10", "TT", "severein=52", "Cmd_Severe"} << ""
        << "" << 1;
    QTest::newRow("Severe refused") << QStringList{"page=10", "Cmd_Severe"} << ""
                                    << "" << 1;
    QTest::newRow("Options") << QStringList{} << "mnuoptions"
                             << "" << 0;
    QTest::newRow("About") << QStringList{} << "About"
                           << "" << 0;
    QTest::newRow("Spotting reference") << QStringList{} << "mnuSpotting"
                                        << "" << 0;
    QTest::newRow("Tropical reference") << QStringList{} << "mnutrop"
                                        << "" << 0;
    QTest::newRow("Wind chill chart with an answer")
        << QStringList{"page=5", "windspeed=20", "temperature=10", "Command4"}
        << "mnuWindChillChart"
        << "windchill" << 0;
    QTest::newRow("Heat index chart with an answer")
        << QStringList{"page=6", "RH=60", "temp=96", "Command7"} << "mnuHeatIndexChart"
        << "outf" << 0;
}

void TestTranslation::everyShownTextIsTranslated()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, opens);
    QFETCH(QString, answer);
    QFETCH(int, messages);
    FakePlatform fake;
    MainWindow w(fake);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    run(w, steps);
    if (!answer.isEmpty()) {
        QWidget* box = child<QWidget>(&w, qPrintable(answer));
        const QString shown = qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text()
                                                            : qobject_cast<QLabel*>(box)->text();
        QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(answer + " stayed empty"));
    }
    QCOMPARE(fake.messages.size(), messages);

    Texts texts;
    for (const QString& step : std::as_const(steps))
        if (step.contains(u'='))
            texts.typed.append(step.section(u'=', 1));
    if (!opens.isEmpty()) {
        bool modal = false;
        fake.onModal = [&](QWidget* dialog) {
            modal = true;
            texts.checkWindow(dialog);
        };
        child<QAction>(&w, qPrintable(opens))->trigger();
        fake.onModal = nullptr;
        // The About box and Options are modal; the reference windows are the main window's.
        QCOMPARE(modal, opens == QLatin1String("About") || opens == QLatin1String("mnuoptions"));
    }
    texts.checkWindow(&w);
    for (const QString& message : std::as_const(fake.messages))
        texts.check(QStringLiteral("message"), message);

    QVERIFY(texts.seen > 0);
    QVERIFY(texts.translated > 0);
    // One line each: a failure's message would be cut short.
    for (const QString& offence : std::as_const(texts.offences))
        qInfo().noquote() << "shown untranslated:" << offence;
    QVERIFY2(texts.offences.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) shown untranslated, listed above")
                            .arg(texts.offences.size())));
}

// The check itself: what it must find and what it must let pass.
void TestTranslation::untranslatedWordsFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    const QString o(kOpen), c(kClose);
    QTest::newRow("translated") << o + "Wind Chill" + c << QStringList{};
    QTest::newRow("a number filled in")
        << o + "Tomorrow at " + c + "12:00" + o + c << QStringList{};
    QTest::newRow("a name filled in untranslated")
        << o + c + "Eastern" + o + " time" + c << QStringList{"Eastern"};
    QTest::newRow("a translated name filled in")
        << o + c + o + "Eastern" + c + o + " time" + c << QStringList{};
    QTest::newRow("a word glued on") << o + "100.0" + c + " °C" << QStringList{"C"};
    QTest::newRow("shown as it stands")
        << "Fahrenheit -> Celsius" << QStringList{"Fahrenheit", "Celsius"};
    QTest::newRow("markup is no word") << "<b>" + o + "Total" + c + "</b>&nbsp;" << QStringList{};
    QTest::newRow("the program's name and version")
        << "Cirranox " + QLatin1String(kVersion) << QStringList{};
    QTest::newRow("letters of another script")
        << QString::fromUtf8("Восток") << QStringList{QString::fromUtf8("Восток")};
}

void TestTranslation::untranslatedWordsFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(untranslatedWords(text), words);
}

// The stand-in is what the windows' texts went through, and without it they
// are the source texts again.
void TestTranslation::noTranslatorShowsTheSourceTexts()
{
    const auto shown = [] {
        return QCoreApplication::translate("cirranox::clock", "This computer (%1)")
            .arg(QStringLiteral("UTC"));
    };
    QCOMPARE(shown(), kOpen + QStringLiteral("This computer (") + kClose + QStringLiteral("UTC") +
                          kOpen + u')' + kClose);
#ifdef CIRRANOX_CATALOGUE
    // Marked in the clock's context, so another finds no translation.
    QCOMPARE(QCoreApplication::translate("cirranox::app", "This computer (%1)"),
             QStringLiteral("This computer (%1)"));
#endif
    QCoreApplication::removeTranslator(&translator_);
    QCOMPARE(shown(), QStringLiteral("This computer (UTC)"));
    QVERIFY(QCoreApplication::installTranslator(&translator_));
}

CIRRANOX_UI_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
