// The real settings store under faults: the program must start, keep what it
// should, and end quietly whatever state the file or its folder is in.

#include "mainwindow.h"
#include "style.h"

#include "qtplatform.h"
#include "uifixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace cirranox;
using namespace cirranox::test;

namespace {

// QSettings settles its folder once per process, so every case shares the fixture's.
QString configHome()
{
    return fixture()->configHome();
}

QString folder()
{
    return configHome() + QStringLiteral("/Cirranox");
}
QString file()
{
    return folder() + QStringLiteral("/Vantorel.conf");
}

void removeAll()
{
    QDir(folder()).removeRecursively();
    QFile::remove(folder());
}

void writeRaw(const QByteArray& bytes)
{
    QDir().mkpath(folder());
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readRaw()
{
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real store and message box; only the end of the program is recorded, so
// no later event loop in this process is stopped before it starts.
class StorePlatform : public QtPlatform
{
public:
    void endProgram() override { ++endProgramCalls; }
    int endProgramCalls = 0;
};

// Starts the program's main window on the real store, moves it, shuts it down.
struct RunResult
{
    QPoint loadedAt;
};
RunResult runOnce(StorePlatform& platform, QPoint moveTo)
{
    MainWindow w(platform);
    w.load();
    RunResult r{w.pos()};
    w.move(moveTo);
    w.shutDown();
    return r;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { removeAll(); }

    void roundTripThroughTheFile();
    void damagedFileStillStarts_data();
    void damagedFileStillStarts();
    void keepsTheAlwaysOnTopChoiceInAGarbledFile();
    void unwritableFolderEndsQuietly_data();
    void unwritableFolderEndsQuietly();
};

void TestSettingsStore::roundTripThroughTheFile()
{
    StorePlatform platform;
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString()); // missing reads empty
    runOnce(platform, QPoint(50, 60));
    QVERIFY(readRaw().contains("[Options]"));
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString("900"));
    QCOMPARE(platform.readSetting(settings::kWindowLeft), QString("750"));
    StorePlatform next;
    QCOMPARE(runOnce(next, QPoint(0, 0)).loadedAt, QPoint(50, 60));
}

void TestSettingsStore::damagedFileStillStarts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QPoint>("loadedAt");
    const QPoint fallback(117, 145);
    QTest::newRow("empty file") << QByteArray() << fallback;
    QTest::newRow("truncated mid-key")
        << QByteArray("[Options]\nvantoreltop=900\nvantorel") << QPoint(117, 60);
    QTest::newRow("truncated mid-value")
        << QByteArray("[Options]\nvantoreltop=900\nvantorelleft=7") << QPoint(0, 60);
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff\xfe[Opt\x01\n=\n\x80\x81", 14) << fallback;
    QTest::newRow("huge numbers")
        << QByteArray("[Options]\nvantoreltop=1e300\nvantorelleft=99999999999999\n") << fallback;
    QTest::newRow("a list where a number should be")
        << QByteArray("[Options]\nvantoreltop=1, 2, 3\n") << fallback;
    QTest::newRow("words") << QByteArray("[Options]\nvantoreltop=top\nvantorelleft=left\n")
                           << fallback;
}

void TestSettingsStore::damagedFileStillStarts()
{
    QFETCH(QByteArray, content);
    QFETCH(QPoint, loadedAt);
    writeRaw(content);
    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, loadedAt);
    // The shutdown replaced the damaged edges with good ones.
    StorePlatform next;
    QCOMPARE(runOnce(next, QPoint(0, 0)).loadedAt, QPoint(20, 30));
}

void TestSettingsStore::keepsTheAlwaysOnTopChoiceInAGarbledFile()
{
    writeRaw("[Options]\nalwaysontop=True\nthis line means nothing\nvantoreltop=\x01\x02\n");
    StorePlatform platform;
    runOnce(platform, QPoint(20, 30));
    StorePlatform next;
    QCOMPARE(next.readSetting(settings::kAlwaysOnTop), QString("True"));
}

void TestSettingsStore::unwritableFolderEndsQuietly_data()
{
    QTest::addColumn<QString>("obstacle");
    // Running as root ignores permission bits, so block the paths themselves.
    QTest::newRow("the folder is a file") << "folder";
    QTest::newRow("the file is a folder") << "file";
}

void TestSettingsStore::unwritableFolderEndsQuietly()
{
    QFETCH(QString, obstacle);
    if (obstacle == "folder") {
        QFile f(folder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(file()));
    }
    StorePlatform platform;
    QVERIFY(!platform.writeSetting(settings::kWindowTop, QStringLiteral("1")));
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString());
    MainWindow w(platform);
    w.load();
    QCOMPARE(w.pos(), QPoint(117, 145));
    w.shutDown(); // says nothing (the guard checks) and does not throw
    QVERIFY(!w.isVisible());
    QCOMPARE(platform.endProgramCalls, 1);
}

CIRRANOX_UI_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
