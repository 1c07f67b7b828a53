// SPDX-License-Identifier: MIT
// The real cirranox binary's command line, run with no display at all: what
// --version, --help and a wrong option print and return, and that Qt's own
// options still reach Qt. Also the UTF-8 locale the program takes before Qt
// starts, so that an empty environment starts it without a word.

#include "platform/utf8locale.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected status for a run that Qt ends itself (qFatal aborts), and for one
// where the windows start: the test reads what it waits for, then kills it.
constexpr int kQtAborts = -1;
constexpr int kWindowsStart = -2;

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void run_data();
    void run();
    void utf8LocaleChanges_data();
    void utf8LocaleChanges();
};

void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // Patterns that stdout and stderr must match; an empty one means nothing printed.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version =
        QStringLiteral("^Cirranox %1\n$").arg(QRegularExpression::escape(CIRRANOX_VERSION));
    const QString usage =
        QStringLiteral("^Usage: \\S*cirranox(\\.exe)? \\[options\\]\n.*-h, --help.*"
                       "-v, --version.*\n$");
    QTest::newRow("--version: name and version, status 0")
        << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v is --version") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("--help: usage on stdout, status 0") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("unknown option: the error and usage on stderr, status 2")
        << QStringList{"--frobnicate"} << 2 << ""
        << "^cirranox: Unknown option 'frobnicate'.\n\nUsage: .*-v, --version.*\n$";
    QTest::newRow("an argument that is no option: status 2")
        << QStringList{"notes.txt"} << 2 << ""
        << "^cirranox: Unexpected argument 'notes.txt'.\n\nUsage: ";
    QTest::newRow("Qt's -platform and its value are not refused")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << version << "";
    QTest::newRow("-platform reaches Qt")
        << QStringList{"-platform", "nosuchplatform"} << kQtAborts << ""
        << "platform plugin \"nosuchplatform\"";
#ifndef Q_OS_WIN // an X11 option; Windows' Qt has none like it
    QTest::newRow("-display reaches Qt")
        << QStringList{"-display", ":2147483647"} << kQtAborts << ""
        << "could not connect to display :2147483647";
#endif
    QTest::newRow("-style reaches Qt")
        << QStringList{"-platform", "offscreen", "-style=nosuchstyle"} << kWindowsStart << ""
        << "invalid style override 'nosuchstyle'";
}

void TestCommandLine::run()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // No display of any kind: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
    // Settings and runtime files go to a private folder; sanitizer settings
    // pass through, so an instrumented build reports the same way.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    const QProcessEnvironment parent = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // Windows starts no program without these; PATH finds the Qt libraries.
    // Without a console, Qt's own messages go to the debugger unless asked.
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    for (const char* name : {"PATH", "SystemRoot", "WINDIR", "TEMP", "TMP"})
#else
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
#endif
    {
        if (parent.contains(QString::fromLatin1(name)))
            env.insert(QString::fromLatin1(name), parent.value(QString::fromLatin1(name)));
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CIRRANOX_BINARY), args);
    QVERIFY2(program.waitForStarted(-1), qPrintable(program.errorString()));

    const QRegularExpression errPattern(err, QRegularExpression::DotMatchesEverythingOption);
    QByteArray errText;
    if (status == kWindowsStart) {
        // Read until Qt has acted on the option, then stop the windows.
        program.setReadChannel(QProcess::StandardError);
        while (!errPattern.match(QString::fromLocal8Bit(errText)).hasMatch() &&
               program.state() == QProcess::Running) {
            program.waitForReadyRead(-1);
            errText += program.readAllStandardError();
        }
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
    }
    QVERIFY(program.waitForFinished(-1));
    errText += program.readAllStandardError();
    const QString outText = QString::fromLocal8Bit(program.readAllStandardOutput());

    if (status >= 0) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
    } else if (status == kQtAborts) {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }
    if (out.isEmpty())
        QCOMPARE(outText, QString());
    else
        QVERIFY2(QRegularExpression(out, QRegularExpression::DotMatchesEverythingOption)
                     .match(outText)
                     .hasMatch(),
                 qPrintable(QStringLiteral("stdout was: ") + outText));
    if (err.isEmpty())
        QCOMPARE(QString::fromLocal8Bit(errText), QString());
    else
        QVERIFY2(errPattern.match(QString::fromLocal8Bit(errText)).hasMatch(),
                 qPrintable(QStringLiteral("stderr was: ") + QString::fromLocal8Bit(errText)));
}

void TestCommandLine::utf8LocaleChanges_data()
{
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QStringList>("locales");     // those that can be set
    QTest::addColumn<QStringList>("changes");     // NAME=value, or -NAME to remove it

    const QStringList common{"C.UTF-8", "de_DE.UTF-8"};
    QTest::newRow("UTF-8 already: nothing changes")
        << QByteArray("UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << common << QStringList{};
    QTest::newRow("utf8 in lower case is UTF-8 too")
        << QByteArray("utf8") << QStringList{"LANG=de_DE.utf8"} << common << QStringList{};
    QTest::newRow("no locale set: C.UTF-8") << QByteArray("ANSI_X3.4-1968") << QStringList{}
                                            << common << QStringList{"LC_CTYPE=C.UTF-8"};
    QTest::newRow("an 8-bit German keeps German")
        << QByteArray("ISO-8859-15") << QStringList{"LANG=de_DE@euro"} << common
        << QStringList{"LC_CTYPE=de_DE.UTF-8"};
    QTest::newRow("LC_CTYPE outranks LANG")
        << QByteArray("ANSI_X3.4-1968") << QStringList{"LANG=de_DE.UTF-8", "LC_CTYPE=POSIX"}
        << common << QStringList{"LC_CTYPE=C.UTF-8"};
    QTest::newRow("a language with no UTF-8 locale: C.UTF-8")
        << QByteArray("ISO-8859-1") << QStringList{"LANG=fr_FR"} << common
        << QStringList{"LC_CTYPE=C.UTF-8"};
    // LC_ALL would hide LC_CTYPE: its value goes where it applied, the rest stays.
    QTest::newRow("LC_ALL in 8 bits: moved to LANG and the categories set")
        << QByteArray("ISO-8859-1")
        << QStringList{"LC_ALL=de_DE.ISO-8859-1", "LANG=en_US.UTF-8", "LC_TIME=en_GB.UTF-8"}
        << common
        << QStringList{"-LC_ALL", "LANG=de_DE.ISO-8859-1", "LC_TIME=de_DE.ISO-8859-1",
                       "LC_CTYPE=de_DE.UTF-8"};
    QTest::newRow("no UTF-8 locale at all: left to Qt")
        << QByteArray("ANSI_X3.4-1968") << QStringList{} << QStringList{"C"} << QStringList{};
}

void TestCommandLine::utf8LocaleChanges()
{
    QFETCH(QByteArray, codeset);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, locales);
    QFETCH(QStringList, changes);

    QHash<QByteArray, QByteArray> variables;
    for (const QString& entry : environment)
        variables.insert(entry.section(u'=', 0, 0).toLatin1(), entry.section(u'=', 1).toLatin1());
    QStringList made;
    for (const cirranox::LocaleVariable& change : cirranox::utf8LocaleChanges(
             codeset, [&](const char* name) { return variables.value(name); },
             [&](const QByteArray& name) { return locales.contains(QString::fromLatin1(name)); }))
        made.append(change.value ? QString::fromLatin1(change.name + '=' + *change.value)
                                 : QStringLiteral("-") + QString::fromLatin1(change.name));
    QCOMPARE(made, changes);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
