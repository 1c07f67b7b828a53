// SPDX-License-Identifier: MIT
// The menus' own features and the Severe tab, headless through the recording
// fake: the options round trip, the calculator launcher, the reference windows,
// the About window's clicks and centring, and the Severe panel's answers.

#include "app/aboutbox.h"
#include "app/calculatorlauncher.h"
#include "app/mainwindow.h"
#include "app/optionsdialog.h"
#include "app/panels/severepanel.h"
#include "app/referencewindow.h"

#include "conversion/conversions.h"
#include "platform/searchpath.h"

#include "tests/support/uifixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace cirranox;
using namespace cirranox::test;

namespace {

const QStringList kIndexButtons = {"TT", "KI", "LI", "Sweat", "Cape"};

// Opens File > Options and runs `act` on the dialog while it is "open".
void withOptions(FakePlatform& fake, MainWindow& w, const std::function<void(QWidget*)>& act)
{
    bool opened = false;
    fake.onModal = [&](QWidget* dialog) {
        opened = true;
        act(dialog);
    };
    w.menu().fileOptions->trigger();
    fake.onModal = nullptr;
    QVERIFY(opened);
}

// A radio button takes a click only on its circle or caption, not on the
// empty rest of its box.
void clickOption(QWidget* panel, const QString& name)
{
    auto* option = child<QRadioButton>(panel, qPrintable(name));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void optionsRoundTrip();
    void optionsEveryWayOut_data();
    void optionsEveryWayOut();
    void optionsUnwritableStore();
    void optionsWhereKeepOnTopCannotWork();
    void calculatorChoice();
    void calculatorStart_data();
    void calculatorStart();
    void calculatorOnPath_data();
    void calculatorOnPath();
    void searchPathKeepsOnlyAbsoluteEntries_data();
    void searchPathKeepsOnlyAbsoluteEntries();
    void referenceWindows_data();
    void referenceWindows();
    void referencePagesAgree();
    void factorsAsStated_data();
    void factorsAsStated();
    void keysUsersExpect();
    void usingPageIsTheReadmes();
    void aboutClicks_data();
    void aboutClicks();
    void aboutTabWalksItsTexts();
    void aboutCloseButton();
    void aboutCentredEachTime();
    void severeStartsBlankAndKeepsOneChoice();
    void severeMessages_data();
    void severeMessages();

private:
};

void TestMenus::optionsRoundTrip()
{
    FakePlatform fake;
    fake.settingsStore.insert("alwaysontop", "False");
    MainWindow w(fake);

    withOptions(fake, w, [](QWidget* dialog) {
        auto* box = child<QCheckBox>(dialog, "chkOnTop");
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
        QVERIFY(!child<QLabel>(dialog, "lblOnTopUnavailable")->isVisibleTo(dialog));
        QTest::mouseClick(box, Qt::LeftButton);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(fake.settingsStore.value("alwaysontop"), QString("True"));
    // In force at once, not only from the next start.
    QCOMPARE(fake.keptOnTop, QList<QPointer<QWidget>>{&w});
    QVERIFY(fake.releasedFromTop.isEmpty());

    // Reopened, it shows what was stored; Cancel writes nothing.
    const qsizetype writes = fake.settingsWrites.size();
    withOptions(fake, w, [](QWidget* dialog) {
        auto* box = child<QCheckBox>(dialog, "chkOnTop");
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(fake.settingsWrites.size(), writes);
    QCOMPARE(fake.settingsStore.value("alwaysontop"), QString("True"));
    QCOMPARE(fake.keptOnTop.size(), 1);
    QVERIFY(fake.releasedFromTop.isEmpty());

    withOptions(fake, w, [](QWidget* dialog) {
        QTest::mouseClick(child<QCheckBox>(dialog, "chkOnTop"), Qt::LeftButton);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(fake.settingsStore.value("alwaysontop"), QString("False"));
    QCOMPARE(fake.releasedFromTop, QList<QPointer<QWidget>>{&w});
    QCOMPARE(fake.keptOnTop.size(), 1);
    QVERIFY(fake.messages.isEmpty());
}

void TestMenus::optionsEveryWayOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("the close box") << "close" << false;
}

void TestMenus::optionsEveryWayOut()
{
    // The box ticked by Space, then the dialog left one way or another.
    QFETCH(QString, how);
    QFETCH(bool, saved);
    FakePlatform fake;
    fake.settingsStore.insert("alwaysontop", "False");
    MainWindow w(fake);
    bool closed = false;
    withOptions(fake, w, [&](QWidget* dialog) {
        auto* box = child<QCheckBox>(dialog, "chkOnTop");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        if (how == "OK")
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (how == "Cancel")
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else if (how == "Enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            dialog->close();
        closed = !dialog->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(fake.settingsStore.value("alwaysontop"), QString(saved ? "True" : "False"));
    QCOMPARE(fake.settingsWrites.isEmpty(), !saved);
    QVERIFY(fake.messages.isEmpty());
}

void TestMenus::optionsUnwritableStore()
{
    FakePlatform fake;
    fake.settingsWritable = false;
    MainWindow w(fake);
    bool closed = false;
    withOptions(fake, w, [&](QWidget* dialog) {
        QTest::mouseClick(child<QCheckBox>(dialog, "chkOnTop"), Qt::LeftButton);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(fake.messages,
             QStringList{"Cirranox could not save the option, so it stays as it was."});
    QVERIFY(!fake.settingsStore.contains("alwaysontop"));
    // Nor does the window change.
    QVERIFY(fake.keptOnTop.isEmpty());
}

void TestMenus::optionsWhereKeepOnTopCannotWork()
{
    FakePlatform fake;
    const QString reason = "This desktop keeps no window above the others.";
    fake.keepOnTopWorks = {false, reason};
    fake.settingsStore.insert("alwaysontop", "True");
    MainWindow w(fake);
    withOptions(fake, w, [&](QWidget* dialog) {
        // The stored choice shows, greyed, with the reason beside it.
        auto* box = child<QCheckBox>(dialog, "chkOnTop");
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        auto* why = child<QLabel>(dialog, "lblOnTopUnavailable");
        QVERIFY(why->isVisibleTo(dialog));
        QCOMPARE(why->text(), reason);
        QTest::mouseClick(box, Qt::LeftButton);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttons");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(fake.settingsStore.value("alwaysontop"), QString("True"));
    QVERIFY(fake.keptOnTop.isEmpty());
    QVERIFY(fake.releasedFromTop.isEmpty());
}

void TestMenus::calculatorChoice()
{
#if defined(Q_OS_LINUX)
    // Several installed: all of them, by their full paths, in the usual list's order.
    const auto found = desktopCalculators([](const QString& name) {
        return name == "xcalc" || name == "galculator" ? "/usr/bin/" + name : QString();
    });
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].program, QString("/usr/bin/galculator"));
    QCOMPARE(found[1].program, QString("/usr/bin/xcalc"));
    QVERIFY(found[0].arguments.isEmpty());
    QVERIFY(desktopCalculators([](const QString&) { return QString(); }).isEmpty());
#elif defined(Q_OS_WIN)
    // Windows' own where it is found; none, as under Wine, where it is not.
    const auto found = desktopCalculators([](const QString& name) {
        return name == "calc" ? QString("C:/Windows/System32/calc.exe") : QString();
    });
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].program, QString("C:/Windows/System32/calc.exe"));
    QVERIFY(desktopCalculators([](const QString&) { return QString(); }).isEmpty());
#else
    QSKIP("the search applies to Linux and Windows desktops");
#endif
}

void TestMenus::calculatorStart_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("none installed: told so")
        << QString() << QStringList()
        << QStringList{"No desktop calculator was found on this computer."};
    QTest::newRow("installed and starts: no message")
        << "kcalc" << QStringList{"/usr/bin/kcalc"} << QStringList();
    QTest::newRow("installed but fails to start: told so")
        << "kcalc" << QStringList() << QStringList{"The desktop calculator could not be started."};
    QTest::newRow("the first fails to start: the next one starts")
        << "gnome-calculator kcalc" << QStringList{"/usr/bin/kcalc"} << QStringList();
}

void TestMenus::calculatorStart()
{
#if defined(Q_OS_LINUX)
    QFETCH(QString, installed);
    QFETCH(QStringList, startable);
    QFETCH(QStringList, messages);
    FakePlatform fake;
    fake.startablePrograms = startable;
    startDesktopCalculator(fake, nullptr, [&](const QString& name) {
        return installed.split(' ').contains(name) ? "/usr/bin/" + name : QString();
    });
    QCOMPARE(fake.messages, messages);
    QCOMPARE(fake.started.size(), startable.size());
    if (!startable.isEmpty())
        QCOMPARE(fake.started.first().program, startable.first());
#else
    QSKIP("the search applies to Linux desktops");
#endif
}

void TestMenus::calculatorOnPath_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test's folder
    QTest::addColumn<QString>("started");
    QTest::addColumn<QStringList>("messages");
    const QStringList none{"No desktop calculator was found on this computer."};
    // The current folder holds a gnome-calculator and relbin/ a kcalc, both good.
    QTest::newRow("a relative entry is not searched") << "relbin"
                                                      << "" << none;
    QTest::newRow("dot is not searched") << "."
                                         << "" << none;
    QTest::newRow("an empty entry (the current folder) is not searched") << ":@/empty"
                                                                         << "" << none;
    QTest::newRow("an absolute entry after relative ones is") << ".:relbin:@/good"
                                                              << "@/good/xcalc" << QStringList();
    QTest::newRow("one that fails to start is passed over for the next")
        << "@/broken:@/good"
        << "@/good/xcalc" << QStringList();
    QTest::newRow("none starts: told so")
        << "@/broken"
        << "" << QStringList{"The desktop calculator could not be started."};
}

void TestMenus::calculatorOnPath()
{
#if defined(Q_OS_LINUX)
    QFETCH(QString, path);
    QFETCH(QString, started);
    QFETCH(QStringList, messages);
    QTemporaryDir dir;
    const QString root = dir.path();
    auto makeProgram = [&](const QString& file, const QByteArray& content) {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    };
    const QByteArray good = "#!/bin/sh\nexit 0\n";
    // Executable by its mode, but no format the system can run.
    const QByteArray broken = "\x01\x02 not a program\n";
    makeProgram(root + "/gnome-calculator", good);
    makeProgram(root + "/relbin/kcalc", good);
    makeProgram(root + "/good/xcalc", good);
    makeProgram(root + "/broken/gnome-calculator", broken);
    makeProgram(root + "/broken/galculator", broken);
    QDir().mkpath(root + "/empty");

    const QString oldPath = qEnvironmentVariable("PATH");
    const QString oldCwd = QDir::currentPath();
    qputenv("PATH", QString(path).replace('@', root).toLocal8Bit());
    QDir::setCurrent(root);
    FakePlatform fake;
    // The system's verdict without starting anything: a process started from a
    // sanitized test corrupts the leak checker's thread records. A script runs;
    // a file in no format the system knows does not.
    fake.starter = [](const QString& program, const QStringList&) {
        QFile f(program);
        return QFileInfo(program).isExecutable() && f.open(QIODevice::ReadOnly) &&
               f.read(2) == "#!";
    };
    startDesktopCalculator(fake, nullptr);
    QDir::setCurrent(oldCwd);
    qputenv("PATH", oldPath.toLocal8Bit());

    QCOMPARE(fake.messages, messages);
    QCOMPARE(fake.started.isEmpty() ? QString() : fake.started.first().program,
             QString(started).replace('@', root));
#else
    QSKIP("the search applies to Linux desktops");
#endif
}

void TestMenus::searchPathKeepsOnlyAbsoluteEntries_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("kept"); // empty: PATH is removed
    QTest::newRow("absolute entries stay in order")
        << QByteArray("/usr/local/bin:/usr/bin:/bin") << QByteArray("/usr/local/bin:/usr/bin:/bin");
    QTest::newRow("a dot first") << QByteArray(".:/usr/bin") << QByteArray("/usr/bin");
    QTest::newRow("an empty entry first") << QByteArray(":/usr/bin") << QByteArray("/usr/bin");
    QTest::newRow("an empty entry between")
        << QByteArray("/usr/bin::/bin") << QByteArray("/usr/bin:/bin");
    QTest::newRow("an empty entry last") << QByteArray("/usr/bin:") << QByteArray("/usr/bin");
    QTest::newRow("folders named relatively")
        << QByteArray("bin:/usr/bin:../tools:./x") << QByteArray("/usr/bin");
    QTest::newRow("only a dot") << QByteArray(".") << QByteArray();
    QTest::newRow("only empty entries") << QByteArray("::") << QByteArray();
}

// The program's own PATH, which everything it starts inherits.
void TestMenus::searchPathKeepsOnlyAbsoluteEntries()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, kept);
    QCOMPARE(absoluteSearchPath(path).value_or(QByteArray()), kept);
    const QByteArray old = qgetenv("PATH");
    qputenv("PATH", path);
    keepOnlyAbsoluteSearchPath();
    const bool set = qEnvironmentVariableIsSet("PATH");
    const QByteArray now = qgetenv("PATH");
    qputenv("PATH", old);
    QCOMPARE(set, !kept.isEmpty());
    QCOMPARE(now, kept);
#else
    QSKIP("the search path as Unix has it");
#endif
}

void TestMenus::referenceWindows_data()
{
    QTest::addColumn<bool>("spotting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("mustShow");
    QTest::newRow("Spotting: hail, criteria, Beaufort, EF")
        << true << "SpottingReference"
        << QStringList{"Golf ball", "58 mph", "Beaufort", "Near gale", "Enhanced Fujita", "EF5"};
    QTest::newRow("Tropical: stages and Saffir-Simpson in three units")
        << false << "TropicalReference"
        << QStringList{"Tropical depression", "Tropical storm", "Saffir",
                       "157 or more",         "137 or more",    "252 or more"};
}

void TestMenus::referenceWindows()
{
    QFETCH(bool, spotting);
    QFETCH(QString, name);
    QFETCH(QStringList, mustShow);
    FakePlatform fake;
    MainWindow w(fake);
    QAction* item = spotting ? w.menu().referenceSpotting : w.menu().referenceTropical;
    item->trigger();
    item->trigger(); // a second choice raises the same window
    const auto windows = w.findChildren<ReferenceWindow*>(name);
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QVERIFY(!windows.first()->isModal());
    const QString text = windows.first()->page()->toPlainText();
    for (const QString& fact : mustShow)
        QVERIFY2(text.contains(fact), qPrintable(fact));
}

void TestMenus::aboutTabWalksItsTexts()
{
    // Tab and Shift+Tab walk the About window's texts, round and back.
    FakePlatform fake;
    AboutBox about(fake);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QStringList walked;
    child<QWidget>(&about, "Lbl_IconWorks")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6; ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    walked << QApplication::focusWidget()->objectName();
    // The contact address is left blank, so it is no stop; the Close button
    // comes last.
    QCOMPARE(walked, QStringList({"Lbl_IconWorks", "Label2", "Lbl_Version", "Label3",
                                  "Lbl_Microsoft", "closeButton", "Lbl_IconWorks"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("closeButton"));
}

void TestMenus::aboutClicks_data()
{
    // A control, "background" or "Escape"; "right background" for the right button;
    // "off NAME", pressed on the control and let go outside it.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("product name closes") << "Lbl_IconWorks" << true;
    QTest::newRow("acknowledgement closes") << "Label2" << true;
    QTest::newRow("version closes") << "Lbl_Version" << true;
    QTest::newRow("authorship notice closes") << "Lbl_Microsoft" << true;
    QTest::newRow("contact address closes") << "Label1" << true;
    QTest::newRow("bare background closes") << "background" << true;
    QTest::newRow("Escape closes") << "Escape" << true;
    QTest::newRow("maker's name stays open") << "Label3" << false;
    QTest::newRow("icon stays open") << "progicon" << false;
    QTest::newRow("the right button on the background stays open") << "right background" << false;
    QTest::newRow("a press on the product name let go outside it stays open")
        << "off Lbl_IconWorks" << false;
}

void TestMenus::aboutClicks()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);
    FakePlatform fake;
    MainWindow w(fake);
    bool openBefore = false, openAfter = true;
    fake.onModal = [&](QWidget* window) {
        openBefore = window->isVisible();
        if (target == "background")
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 140));
        else if (target == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else if (target == "right background")
            QTest::mouseClick(window, Qt::RightButton, {}, QPoint(100, 140));
        else if (target.startsWith("off ")) {
            auto* label = child<QLabel>(window, qPrintable(target.mid(4)));
            QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
        } else
            QTest::mouseClick(child<QLabel>(window, qPrintable(target)), Qt::LeftButton);
        openAfter = window->isVisible();
    };
    w.menu().helpAbout->trigger();
    QVERIFY(openBefore);
    QCOMPARE(openAfter, !closes);
    QCOMPARE(fake.modalsShown.size(), 1);
}

void TestMenus::aboutCloseButton()
{
    FakePlatform fake;
    MainWindow w(fake);
    bool shown = false, closedByClick = false, closedByEnter = false;
    for (bool byEnter : {false, true}) {
        fake.onModal = [&](QWidget* window) {
            auto* button = child<QPushButton>(window, "closeButton");
            // Seen whole inside the picture, with its caption.
            shown = button->isVisible() && window->rect().contains(button->geometry()) &&
                    button->text() == "Close";
            if (byEnter)
                QTest::keyClick(window, Qt::Key_Return);
            else
                QTest::mouseClick(button, Qt::LeftButton);
            (byEnter ? closedByEnter : closedByClick) = !window->isVisible();
        };
        w.menu().helpAbout->trigger();
        QVERIFY(shown);
    }
    QVERIFY(closedByClick);
    QVERIFY(closedByEnter);
}

void TestMenus::aboutCentredEachTime()
{
    FakePlatform fake;
    MainWindow w(fake);
    QPoint at;
    QSize size;
    Qt::WindowFlags flags;
    fake.onModal = [&](QWidget* window) {
        at = window->pos();
        size = window->size();
        flags = window->windowFlags();
        window->close();
    };
    // 1024 x 768 px screen, 6390 x 2550 twips window: (15360 - 6390) / 2 = 4485 twips = 299 px.
    w.menu().helpAbout->trigger();
    QCOMPARE(at, QPoint(299, 299));
    QCOMPARE(size, QSize(426, 170));
    QVERIFY(flags & Qt::FramelessWindowHint);
    // Opened again on another screen, it is centred afresh: (12000 - 6390) / 2 = 2805
    // twips = 187 px across, (9000 - 2550) / 2 = 3225 twips = 215 px down.
    fake.screen = QSize(800 * 15, 600 * 15);
    w.menu().helpAbout->trigger();
    QCOMPARE(at, QPoint(187, 215));
}

namespace {

// The cells of each table row of a reference page, markup removed.
QList<QStringList> tableRows(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html =
        QString::fromUtf8(file.readAll()).replace(QStringLiteral("&ndash;"), QStringLiteral("-"));
    QList<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1);
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

QStringList rowStartingWith(const QList<QStringList>& rows, const QString& first)
{
    for (const QStringList& r : rows)
        if (r.value(0) == first)
            return r;
    return {};
}

} // namespace

void TestMenus::referencePagesAgree()
{
    const QList<QStringList> spotting = tableRows(":/reference/spotting.html");
    const QList<QStringList> tropical = tableRows(":/reference/tropical.html");
    // Hurricane force in knots, mph and km/h, the same on both pages.
    const QStringList beaufort12 = rowStartingWith(spotting, "12");
    const QStringList hurricane = rowStartingWith(tropical, "Hurricane");
    QCOMPARE(beaufort12.mid(2, 3), (QStringList{"64 or more", "74 or more", "119 or more"}));
    QCOMPARE(hurricane.mid(1, 3), beaufort12.mid(2, 3));
    // The Enhanced Fujita km/h rows join: each starts one above the last end.
    int lastEnd = -1;
    for (const char* rating : {"EF0", "EF1", "EF2", "EF3", "EF4"}) {
        const QStringList kmh = rowStartingWith(spotting, rating).value(2).split(u'-');
        QCOMPARE(kmh.size(), 2);
        if (lastEnd >= 0)
            QCOMPARE(kmh[0].toInt(), lastEnd + 1);
        lastEnd = kmh[1].toInt();
    }
    QCOMPARE(rowStartingWith(spotting, "EF5").value(2), QString("over %1").arg(lastEnd));
}

void TestMenus::severeStartsBlankAndKeepsOneChoice()
{
    FakePlatform fake;
    SeverePanel panel;
    panel.attach(fake);
    for (const QString& name : kIndexButtons)
        QVERIFY(!child<QRadioButton>(&panel, qPrintable(name))->isChecked());
    QVERIFY(child<QLineEdit>(&panel, "severein")->text().isEmpty());

    panel.show();
    clickOption(&panel, "KI");
    clickOption(&panel, "Cape");
    QVERIFY(child<QRadioButton>(&panel, "Cape")->isChecked());
    QVERIFY(!child<QRadioButton>(&panel, "KI")->isChecked());
}

void TestMenus::severeMessages_data()
{
    QTest::addColumn<QString>("index"); // empty: none picked
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("enterKey");
    QTest::addColumn<QString>("message");
    const QLocale c = QLocale::c();
    QTest::newRow("no index picked") << ""
                                     << "50" << c << false
                                     << "Choose an index first: Total Totals, K Index, Lifted "
                                        "Index, Sweat or Cape.";
    QTest::newRow("empty value") << "TT"
                                 << "" << c << false
                                 << "Type a value of the index in the Value box.";
    QTest::newRow("blank value counts as empty")
        << "TT"
        << "   " << c << false << "Type a value of the index in the Value box.";
    QTest::newRow("not a number") << "KI"
                                  << "abc" << c << false
                                  << "The value must be a number, such as 52 or -4.5.";
    QTest::newRow("not a number, the example in German")
        << "KI"
        << "abc" << QLocale(QLocale::German, QLocale::Germany) << false
        << "The value must be a number, such as 52 or -4,5.";
    QTest::newRow("a number past a double")
        << "TT"
        << "1e400" << c << false << "The value is too large a number.";
    QTest::newRow("German 1.000 may be thousands")
        << "Sweat"
        << "1.000" << QLocale(QLocale::German, QLocale::Germany) << false
        << "The value could be read as thousands; type it without a thousands separator, as in "
           "1000, and decimals as in 1,5.";
    QTest::newRow("K Index 80.01 is no sounding value")
        << "KI"
        << "80.01" << c << false
        << QString::fromUtf16(u"A K Index lies between \u221280 and 80; check the value.");
    QTest::newRow("negative CAPE is no sounding value")
        << "Cape"
        << "-200" << c << false << "A CAPE value lies between 0 and 10000; check the value.";
    QTest::newRow("LI -7 answered")
        << "LI"
        << "-7" << c << false
        << QString::fromUtf16(
               u"Lifted Index \u22127 is very unstable (from\u00a0\u22129\u00a0to\u00a0"
               u"\u22126).\nSevere thunderstorms are possible.");
    QTest::newRow("LI -0.000001 is not echoed in exponent form")
        << "LI"
        << "-0.000001" << c << false
        << QString::fromUtf16(u"Lifted Index 0 is marginally unstable (from\u00a0above\u00a0"
                              u"\u22123\u00a0to\u00a00).\nThunderstorms are possible with a "
                              u"good trigger.");
    QTest::newRow("Enter in the value box answers too")
        << "TT"
        << "52" << c << true
        << QString::fromUtf16(
               u"Total Totals 52 is intense (from\u00a052\u00a0to\u00a0below\u00a056)."
               u"\nScattered to numerous thunderstorms are possible, a few to "
               u"scattered ones severe, with a few tornadoes.");
    QTest::newRow("German decimal comma read and shown")
        << "Sweat"
        << "312,5" << QLocale(QLocale::German, QLocale::Germany) << false
        << QString::fromUtf16(u"SWEAT index 312,5 is high (from\u00a0300\u00a0to\u00a0below\u00a0"
                              u"400).\nSevere thunderstorms are possible.");
    QTest::newRow("thousands shown without grouping")
        << "Cape"
        << "3600" << QLocale(QLocale::English, QLocale::UnitedStates) << false
        << QString::fromUtf16(u"CAPE 3600 is extremely unstable (3500\u00a0J/kg\u00a0or\u00a0more)."
                              u"\nViolent updrafts are possible, with severe storms and large "
                              u"hail.");
}

void TestMenus::severeMessages()
{
    QFETCH(QString, index);
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(bool, enterKey);
    QFETCH(QString, message);
    FakePlatform fake;
    fake.fakeLocale = locale;
    SeverePanel panel;
    panel.attach(fake);
    panel.show();
    if (!index.isEmpty())
        clickOption(&panel, index);
    auto* value = child<QLineEdit>(&panel, "severein");
    value->setText(text);
    if (enterKey)
        QTest::keyClick(value, Qt::Key_Return);
    else
        QTest::mouseClick(child<QPushButton>(&panel, "Cmd_Severe"), Qt::LeftButton);
    QCOMPARE(fake.messages, QStringList{message});
    QCOMPARE(value->text(), text); // the answer changes nothing on the panel
}

void TestMenus::factorsAsStated_data()
{
    // How the README and the Spotting page write each factor, from 1 of the
    // input unit: the conversions must give exactly that.
    QTest::addColumn<Conversion>("kind");
    QTest::addColumn<QString>("stated"); // %1 is the factor
    QTest::addColumn<bool>("onSpottingPage");
    using enum Conversion;
    QTest::newRow("knots to mph") << KnotsToMph << "1 knot = %1 mph" << true;
    QTest::newRow("mph to km/h") << MphToKmh << "1 mph = %1 km/h" << true;
    QTest::newRow("km/h to mph") << KmhToMph << "1 km/h = %1 mph" << false;
    QTest::newRow("mph to m/s") << MphToMs << "1 mph = %1 m/s" << false;
    QTest::newRow("knots to m/s") << KnotsToMs << "1 knot = %1 m/s" << false;
    QTest::newRow("m/s to mph") << MsToMph << "1 m/s = %1 mph" << false;
    QTest::newRow("in to cm") << InchesToCm << "1 in =\n?%1 cm" << false;
    QTest::newRow("cm to in") << CmToInches << "1 cm = %1 in" << false;
    QTest::newRow("in to mm") << InchesToMm << "1 in = %1 mm" << false;
    QTest::newRow("mm to in") << MmToInches << "1 mm = %1 in" << false;
    QTest::newRow("mb to in of Hg") << MbToInHg << "1 mb = %1 in of Hg" << false;
    QTest::newRow("mb to Pa") << MbToPa << "1 mb = %1 Pa" << false;
}

void TestMenus::factorsAsStated()
{
    QFETCH(Conversion, kind);
    QFETCH(QString, stated);
    QFETCH(bool, onSpottingPage);
    const QString factor = numberToText(convert(kind, 1.0).value);
    const QRegularExpression sentence(
        QString(stated).replace(" ", "\\s+").arg(QRegularExpression::escape(factor)));
    // Where each states the factors it converts with, not where it names
    // others (the exact ones the reference tables were converted with).
    const auto passage = [](const QString& text, const QString& from, const QString& to) {
        const qsizetype start = text.indexOf(from);
        return start < 0 ? QString() : text.mid(start, text.indexOf(to, start) - start);
    };
    QFile readme(QStringLiteral(CIRRANOX_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString factors = passage(QString::fromUtf8(readme.readAll()),
                                    "The factors are this tool's own", "The exact");
    QVERIFY(!factors.isEmpty());
    QVERIFY2(factors.contains(sentence), qPrintable(sentence.pattern()));
    if (onSpottingPage) {
        QFile page(":/reference/spotting.html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString windTab = passage(QString::fromUtf8(page.readAll()),
                                        "The Wind tab keeps its own rounded factors", ")");
        QVERIFY(!windTab.isEmpty());
        QVERIFY2(windTab.contains(sentence), qPrintable(sentence.pattern()));
    }
    // The other way the same factor divides: back to 1.
    if (kind == Conversion::KnotsToMph)
        QCOMPARE(convert(Conversion::MphToKnots, convert(kind, 1.0).value).value, 1.0);
    if (kind == Conversion::MbToInHg)
        QCOMPARE(convert(Conversion::InHgToMb, convert(kind, 1.0).value).value, 1.0);
}

void TestMenus::keysUsersExpect()
{
    FakePlatform fake;
    MainWindow w(fake);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
#if defined(Q_OS_WIN)
    QCOMPARE(w.menu().fileCalculator->text(), QString("W&indows Calculator"));
#else
    // Elsewhere it starts the desktop's own calculator, whatever its name.
    QCOMPARE(w.menu().fileCalculator->text(), QString("&Calculator"));
#endif
    // F1: the page on using Cirranox, beside the window.
    QTest::keyClick(&w, Qt::Key_F1);
    auto* page = w.findChild<ReferenceWindow*>("UsingReference");
    QVERIFY(page);
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), QString("Using Cirranox"));
    page->close();
#if defined(Q_OS_LINUX)
    // Ctrl+Q quits as File > Exit does: the place saved, the program ended.
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(fake.endProgramCalls, 1);
    QCOMPARE(fake.settingsRewrites.size(), 1);
#endif
}

void TestMenus::usingPageIsTheReadmes()
{
    // The page is written from the README's "Using it" when the program is
    // built: its opening, up to the first subsection.
    QFile readme(QStringLiteral(CIRRANOX_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf("\n## Using it\n");
    QVERIFY(start >= 0);
    const qsizetype sub = text.indexOf("\n### ", start);
    QVERIFY(sub > start);
    const QString lead = text.mid(start + 14, sub - start - 14).simplified();
    const QString firstSubsection = text.mid(sub + 5, text.indexOf(u'\n', sub + 5) - sub - 5);

    FakePlatform fake;
    auto* window = ReferenceWindow::showTopic(ReferenceWindow::Topic::Using, fake, nullptr);
    QVERIFY(window);
    const QString page = window->page()->document()->toPlainText().simplified();
    window->close();
    QVERIFY2(page.startsWith("Using Cirranox"), qPrintable(page.left(80)));
    // Every sentence of the lead, in order, markdown marks aside.
    const QString plainLead = QString(lead).remove(u'*').remove(u'`');
    for (const QString& sentence : plainLead.split(". ", Qt::SkipEmptyParts))
        QVERIFY2(page.contains(sentence.left(60)), qPrintable(sentence.left(60)));
    QVERIFY2(!page.contains(firstSubsection), qPrintable(firstSubsection));
    QVERIFY(page.contains("F1 opens these paragraphs"));
}

CIRRANOX_UI_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
