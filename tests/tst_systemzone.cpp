// SPDX-License-Identifier: MIT
// The computer's zone as the program learns it: read once, read again when a
// zone file is rewritten, replaced or made, and where there is no folder of
// zone files, once a minute. A made-up folder stands for /etc and a made-up
// reader for the system.

#include "platform/systemzone.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace cirranox;

namespace {

// Far more than inotify takes on a loaded machine; only a hang reaches it.
constexpr int kHangLimitMs = 30000;

bool write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

class TestSystemZone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        zone_ = QTimeZone("Europe/Berlin");
        reads_ = 0;
    }

    void readOnceAtStart();
    void changesOfTheFilesAreNoticed_data();
    void changesOfTheFilesAreNoticed();
    void withoutZoneFilesAskedEachMinute();

private:
    SystemZone::Reader reader()
    {
        return [this] {
            ++reads_;
            return zone_;
        };
    }
    QString file(const char* name) const { return folder_->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> folder_;
    QTimeZone zone_;
    int reads_ = 0;
};

void TestSystemZone::readOnceAtStart()
{
    QVERIFY(write(file("localtime"), "Berlin"));
    SystemZone watch({file("localtime")}, reader());
    QCOMPARE(watch.zone().id(), QByteArray("Europe/Berlin"));
    zone_ = QTimeZone("Asia/Tokyo");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(watch.zone().id(), QByteArray("Europe/Berlin"));
    QCOMPARE(reads_, 1);
}

void TestSystemZone::changesOfTheFilesAreNoticed_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("otherZone");
    QTest::newRow("the zone file rewritten") << "rewrite" << true;
    QTest::newRow("the zone link replaced by one to another zone") << "relink" << true;
    QTest::newRow("a name file made") << "make" << true;
    QTest::newRow("the zone file rewritten with the same zone") << "rewrite" << false;
}

void TestSystemZone::changesOfTheFilesAreNoticed()
{
    QFETCH(QString, how);
    QFETCH(bool, otherZone);
#ifdef Q_OS_WIN
    QSKIP("Windows keeps its zone in the registry, not in files: it is asked once a minute");
#endif
    // As on most systems, a link into the zone files; a watch on it watches
    // what it points to, which never changes when the link is replaced.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("zoneinfo")));
    QVERIFY(write(file("zoneinfo/Berlin"), "Berlin"));
    QVERIFY(write(file("zoneinfo/Tokyo"), "Tokyo"));
    QVERIFY(QFile::link(file("zoneinfo/Berlin"), file("localtime")));
    SystemZone watch({file("localtime"), file("timezone")}, reader());
    QSignalSpy changed(&watch, &SystemZone::changed);
    QCOMPARE(reads_, 1);

    if (otherZone)
        zone_ = QTimeZone("Asia/Tokyo");
    if (how == QLatin1String("rewrite")) {
        QVERIFY(write(file("localtime"), "Tokyo"));
    } else if (how == QLatin1String("relink")) {
        // A new link put in place in one step, as the system's tools do.
        QVERIFY(QFile::link(file("zoneinfo/Tokyo"), file("localtime.new")));
        QCOMPARE(std::rename(qPrintable(file("localtime.new")), qPrintable(file("localtime"))), 0);
    } else {
        QCOMPARE(how, QString("make"));
        QVERIFY(write(file("timezone"), "Asia/Tokyo\n"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(reads_ > 1, kHangLimitMs);
    QCOMPARE(changed.count(), otherZone ? 1 : 0);
    QCOMPARE(watch.zone().id(), otherZone ? QByteArray("Asia/Tokyo") : QByteArray("Europe/Berlin"));

    // A replaced link is watched again: a change where it now points is seen too.
    const int reads = reads_;
    zone_ = QTimeZone("America/Denver");
    QVERIFY(write(file("localtime"), "Denver"));
    QTRY_VERIFY_WITH_TIMEOUT(reads_ > reads, kHangLimitMs);
    QTRY_COMPARE_WITH_TIMEOUT(watch.zone().id(), QByteArray("America/Denver"), kHangLimitMs);
}

void TestSystemZone::withoutZoneFilesAskedEachMinute()
{
    SystemZone watch({QStringLiteral("/no/such/folder/localtime")}, reader());
    QSignalSpy changed(&watch, &SystemZone::changed);
    auto* poll = watch.findChild<QTimer*>(QStringLiteral("zonePoll"));
    QVERIFY(poll);
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 60 * 1000);

    QVERIFY(QMetaObject::invokeMethod(poll, "timeout"));
    QCOMPARE(reads_, 2);
    QCOMPARE(changed.count(), 0);
    zone_ = QTimeZone("Asia/Tokyo");
    QVERIFY(QMetaObject::invokeMethod(poll, "timeout"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(watch.zone().id(), QByteArray("Asia/Tokyo"));
}

QTEST_GUILESS_MAIN(TestSystemZone)
#include "tst_systemzone.moc"
