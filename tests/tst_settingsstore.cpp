// SPDX-License-Identifier: MIT
// The real settings store under faults: the program must start, keep what it
// should, and end quietly whatever state the file or its folder is in.

#include "app/mainwindow.h"
#include "app/messagebox.h"

#include "platform/qtplatform.h"
#include "settings/settingsfile.h"
#include "settings/storefile.h"
#include "tests/support/uifixture.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace cirranox;
using namespace cirranox::test;

namespace {

// The fixture's settings home, which every case uses unless it says otherwise.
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

// Where a link's target lives, outside the program's folder.
QString elsewhere()
{
    return configHome() + QStringLiteral("/elsewhere");
}

void removeAll()
{
    QDir(folder()).removeRecursively();
    QFile::remove(folder());
    QDir(elsewhere()).removeRecursively();
}

void writeRaw(const QByteArray& bytes, const QString& path = file())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readRaw(const QString& path = file())
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Every entry under the settings home, links not followed: its kind, a link's
// target, a regular file's bytes. Equal snapshots mean nothing was touched.
QStringList snapshot()
{
    QStringList entries;
    QDirIterator it(configHome(),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        QString what = QStringLiteral("unreadable");
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode))
                what = QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
            else if (S_ISFIFO(st.st_mode))
                what = QStringLiteral("FIFO");
            else if (S_ISDIR(st.st_mode))
                what = QStringLiteral("folder");
            else if (S_ISREG(st.st_mode))
                what = QStringLiteral("file of %1 bytes, %2")
                           .arg(st.st_size)
                           .arg(QString::fromLatin1(
                               QCryptographicHash::hash(readRaw(path), QCryptographicHash::Sha1)
                                   .toHex()));
            what += QStringLiteral(", owner %1:%2, mode %3")
                        .arg(st.st_uid)
                        .arg(st.st_gid)
                        .arg(st.st_mode & 07777, 4, 8, QChar(u'0'));
        }
        entries.append(QDir(configHome()).relativeFilePath(path) + QStringLiteral(": ") + what);
    }
    entries.sort();
    return entries;
}

// A settings file of exactly `size` bytes that puts the window at (50, 60),
// the rest junk keys, as a damaged or hostile file holds.
QByteArray paddedFile(qsizetype size)
{
    QByteArray bytes("[Options]\nvantoreltop=900\nvantorelleft=750\n");
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "junk" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\n";
    bytes.truncate(size - 1);
    return bytes + "\n";
}

// Another user and group; neither need be in the password file.
constexpr uid_t kOtherUser = 1234;
constexpr gid_t kOtherGroup = 1235;

// The process acts as another user while this lives, through its effective
// ids, as root may. Inactive when that cannot be had: not root, or root only
// in name (fakeroot), where the other user could still read root's files.
class ActingAs
{
public:
    ActingAs(uid_t uid, gid_t gid)
    {
        if (::geteuid() != 0)
            return;
        const QByteArray probe = QFile::encodeName(probeFolder_.filePath("probe"));
        const int made = ::open(probe.constData(), O_WRONLY | O_CREAT, 0600);
        if (made < 0)
            return;
        ::close(made);
        groups_.resize(std::max(::getgroups(0, nullptr), 0));
        if (::getgroups(int(groups_.size()), groups_.data()) < 0)
            return;
        if (::setgroups(1, &gid) != 0 || ::setegid(gid) != 0 || ::seteuid(uid) != 0) {
            restore();
            return;
        }
        const int opened = ::open(probe.constData(), O_RDONLY);
        active_ = opened < 0 && errno == EACCES;
        if (opened >= 0)
            ::close(opened);
        if (!active_)
            restore();
    }
    ~ActingAs()
    {
        if (active_)
            restore();
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
    bool active() const { return active_; }

private:
    void restore()
    {
        [[maybe_unused]] const int ids =
            ::seteuid(0) + ::setegid(0) + ::setgroups(groups_.size(), groups_.data());
    }
    // Root's, so it goes only once root is back.
    QTemporaryDir probeFolder_;
    std::vector<gid_t> groups_;
    bool active_ = false;
};

// Gives a file, folder or link itself (not what a link leads to) to a user.
bool giveTo(const QString& path, uid_t uid, gid_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

uid_t ownerOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}
#endif

// What a refused save says on stderr, once.
const QRegularExpression kRefusal("was left as it is, so the settings were not saved");

// Sets an environment variable (or unsets it, given nothing) for one case.
class EnvironmentSetting
{
public:
    EnvironmentSetting(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentSetting() { set(old_); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

// The real store and message box; only the end of the program is recorded, so
// no later event loop in this process is stopped before it starts.
class StorePlatform : public QtPlatform
{
public:
    StorePlatform() : QtPlatform(makeMessageBox) {}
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
    void unwritableByTheUserIsLeftAlone_data();
    void unwritableByTheUserIsLeftAlone();
    void unusualFile_data();
    void unusualFile();
    void handEditedFileKeepsEveryOtherByte_data();
    void handEditedFileKeepsEveryOtherByte();
    void keepsTheModeButNoSetIdBits_data();
    void keepsTheModeButNoSetIdBits();
    void firstFileIsOpenToAllLessTheUmask_data();
    void firstFileIsOpenToAllLessTheUmask();
    void savesWhenTheUnnamedFileCannotBeNamed();
    void leavesAloneWhatAnotherUserCouldHaveMade_data();
    void leavesAloneWhatAnotherUserCouldHaveMade();
    void anotherUserSavesOnlyTheirOwn_data();
    void anotherUserSavesOnlyTheirOwn();
    void linkedFoldersClimbAsTheSystemDoes();
    void staleOrBusyLockNeverHoldsTheEnd_data();
    void staleOrBusyLockNeverHoldsTheEnd();
    void saveWaitsForAnotherSaveUnderWay();
    void halfSavedFileOfAKillIsCleared();
    void fullDiskLeavesNothingBehind_data();
    void fullDiskLeavesNothingBehind();
    void settingsHomeFollowsTheXdgRules_data();
    void settingsHomeFollowsTheXdgRules();
    void noHomeSavesNothingAndSaysSoOnce();
    void pickedZoneComesBackAfterARestart();
};

void TestSettingsStore::roundTripThroughTheFile()
{
    StorePlatform platform;
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString()); // missing reads empty
    runOnce(platform, QPoint(50, 60));
    QVERIFY(readRaw().contains("[Options]"));
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString("900"));
    QCOMPARE(platform.readSetting(settings::kWindowLeft), QString("750"));
    // Several keys at once come back in the keys' order, a missing one empty.
    QCOMPARE(platform.readSettings(
                 {settings::kWindowLeft, settings::kAlwaysOnTop, settings::kWindowTop}),
             QStringList({"750", "", "900"}));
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
    // Deserialised, this asks for a 64 GB list at start-up.
    QTest::newRow("a serialised Qt value is only text")
        << QByteArray("[Options]\nvantoreltop=\"@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)\"\n")
        << fallback;
    QTest::newRow("a quoted value is read without its quotes")
        << QByteArray("[Options]\nvantoreltop=\"900\"\n") << QPoint(117, 60);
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

void TestSettingsStore::unwritableByTheUserIsLeftAlone_data()
{
    // "file", "folder" or "home", made read-only; "unreadable", the file unreadable too
    QTest::addColumn<QString>("readOnly");
    QTest::newRow("a read-only file of the user's own") << "file";
    QTest::newRow("a file the user may not even read") << "unreadable";
    QTest::newRow("a read-only folder") << "folder";
    QTest::newRow("a read-only settings home, no folder yet") << "home";
}

// What the user may not write is left as it stands, quietly: the place is
// read back, nothing is saved, made or left beside. Root may write anything,
// so only a normal user sees this; ctest runs it as one (tst_settingsstore_user).
void TestSettingsStore::unwritableByTheUserIsLeftAlone()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, readOnly);
    if (::geteuid() == 0)
        QSKIP("root may write any file; tst_settingsstore_user runs this as a normal user");
    const QString place = readOnly == "file" || readOnly == "unreadable" ? file()
                          : readOnly == "folder"                         ? folder()
                                                                         : configHome();
    if (readOnly != "home")
        writeRaw("[Options]\nvantoreltop=900\nvantorelleft=750\n");
    QDir().mkpath(configHome());
    const QByteArray native = QFile::encodeName(place);
    QCOMPARE(::chmod(native.constData(), readOnly == "unreadable" ? 0
                                         : readOnly == "file"     ? 0444
                                                                  : 0555),
             0);
    const QStringList before = snapshot();
    StorePlatform platform;
    const QPoint loadedAt = runOnce(platform, QPoint(20, 30)).loadedAt;
    const QStringList after = snapshot();
    ::chmod(native.constData(), 0755);
    const bool nothingRead = readOnly == "home" || readOnly == "unreadable";
    QCOMPARE(loadedAt, nothingRead ? QPoint(117, 145) : QPoint(50, 60));
    QCOMPARE(platform.endProgramCalls, 1);
    QCOMPARE(after, before);
#else
    QSKIP("Unix modes");
#endif
}

void TestSettingsStore::unusualFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("loadedAt");
    QTest::addColumn<bool>("leftAlone"); // nothing under the settings home changes
    const QPoint fallback(117, 145);
    const QPoint stored(50, 60);
    // Read from, each would block the start for good or never end.
    QTest::newRow("a FIFO is left alone") << "fifo" << fallback << true;
    QTest::newRow("a link to a FIFO is left alone") << "link to fifo" << fallback << true;
    QTest::newRow("a link to a device is left alone") << "link to device" << fallback << true;
    QTest::newRow("a link to a link to a FIFO is left alone")
        << "link to link to fifo" << fallback << true;
    QTest::newRow("a link to a regular file is read and written through")
        << "link to file" << stored << false;
    QTest::newRow("a link to a missing file makes no file through it")
        << "link to a missing file" << fallback << true;
    QTest::newRow("a link into missing folders makes none of them")
        << "link to a missing folder" << fallback << true;
    QTest::newRow("a file at the limit is read") << "at limit" << stored << false;
    QTest::newRow("a file over the limit is set aside") << "over limit" << fallback << false;
    QTest::newRow("a file over the limit keeps an earlier one set aside")
        << "over limit again" << fallback << false;
}

void TestSettingsStore::unusualFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QPoint, loadedAt);
    QFETCH(bool, leftAlone);
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QDir().mkpath(elsewhere()));
    const QString fifo = elsewhere() + QStringLiteral("/fifo");
    const QString target = elsewhere() + QStringLiteral("/Vantorel.conf");
    const QByteArray oversized = paddedFile(kMaxStoreBytes + 1);
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    } else if (kind.startsWith("link to")) {
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, elsewhere() + "/link"));
        const QString to = kind == "link to fifo"           ? fifo
                           : kind == "link to device"       ? QStringLiteral("/dev/null")
                           : kind == "link to link to fifo" ? elsewhere() + "/link"
                           : kind == "link to a missing folder"
                               ? elsewhere() + "/missing/deeper/Vantorel.conf"
                               : target;
        if (kind == "link to file")
            writeRaw(paddedFile(100), target);
        QVERIFY(QFile::link(to, file()));
    } else if (kind == "at limit") {
        writeRaw(paddedFile(kMaxStoreBytes));
    } else {
        if (kind == "over limit again")
            writeRaw("earlier", file() + kSetAsideSuffix);
        writeRaw(oversized);
    }
    const QStringList before = snapshot();
    if (kind == "link to a missing file")
        QTest::ignoreMessage(QtWarningMsg, kRefusal);

    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, loadedAt);
    QCOMPARE(platform.endProgramCalls, 1);
    if (leftAlone) {
        QCOMPARE(snapshot(), before);
        return;
    }
    if (kind == "link to file") {
        QCOMPARE(QFileInfo(file()).symLinkTarget(), target);
        QVERIFY(readRaw(target).contains("vantorelleft=300"));
    } else if (kind == "over limit") {
        QCOMPARE(readRaw(file() + kSetAsideSuffix), oversized);
    } else if (kind == "over limit again") {
        QCOMPARE(readRaw(file() + kSetAsideSuffix), QByteArray("earlier"));
        QCOMPARE(readRaw(file() + kSetAsideSuffix + "-2"), oversized);
    }
    // Saved: the next start finds the moved window's place.
    StorePlatform next;
    QCOMPARE(runOnce(next, QPoint(0, 0)).loadedAt, QPoint(20, 30));
#else
    QSKIP("FIFOs and symbolic links as Unix desktops have them");
#endif
}

void TestSettingsStore::pickedZoneComesBackAfterARestart()
{
    // A file as the earlier versions write it: no zone, nothing picked.
    writeRaw("[Options]\nalwaysontop=False\nvantorelleft=2175\nvantoreltop=1755\n");
    {
        StorePlatform platform;
        MainWindow w(platform);
        w.load();
        auto* zones = w.findChild<QComboBox*>(QStringLiteral("cmbZones"));
        QVERIFY(zones);
        QCOMPARE(zones->currentIndex(), -1);
        // Picked as the list does it for the user.
        const int pacific = zones->findText(QStringLiteral("Pacific"));
        zones->setCurrentIndex(pacific);
        Q_EMIT zones->activated(pacific);
        w.shutDown();
    }
    const QByteArray written = readRaw();
    QVERIFY2(written.contains("timezone=America/Los_Angeles"), written.constData());
    // The earlier keys keep their forms, so an earlier version starts as before.
    StorePlatform platform;
    QCOMPARE(platform.readSettings(
                 {settings::kWindowTop, settings::kWindowLeft, settings::kAlwaysOnTop}),
             QStringList({"1755", "2175", "False"}));

    MainWindow w(platform);
    w.load();
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cmbZones"))->currentText(),
             QString("Pacific"));
    w.shutDown();
    QVERIFY(readRaw().contains("timezone=America/Los_Angeles"));
}

void TestSettingsStore::handEditedFileKeepsEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QPoint>("loadedAt");
    QTest::addColumn<QByteArray>("saved"); // after an end at (20, 30): top 450, left 300
    QTest::newRow("comments and other keys")
        << QByteArray("; my notes\n[Options]\n# keep me\nvantoreltop=900\nother=1\n"
                      "vantorelleft=750\n; last words\n")
        << QPoint(50, 60)
        << QByteArray("; my notes\n[Options]\n# keep me\nvantoreltop=450\nother=1\n"
                      "vantorelleft=300\n; last words\n");
    QTest::newRow("bytes that are not UTF-8 in another key")
        << QByteArray("[Options]\nplace=caf\xe9 \xff\xfe\nvantoreltop=900\n") << QPoint(117, 60)
        << QByteArray("[Options]\nplace=caf\xe9 \xff\xfe\nvantoreltop=450\nvantorelleft=300\n");
    QTest::newRow("a byte order mark and CRLF line ends")
        << QByteArray("\xEF\xBB\xBF[Options]\r\nvantoreltop=900\r\nalwaysontop=False\r\n")
        << QPoint(117, 60)
        << QByteArray("\xEF\xBB\xBF[Options]\r\nvantoreltop=450\r\nalwaysontop=False\r\n"
                      "vantorelleft=300\r\n");
    QTest::newRow("lone CR line ends")
        << QByteArray("[Options]\rvantorelleft=750\r") << QPoint(50, 145)
        << QByteArray("[Options]\rvantorelleft=300\rvantoreltop=450\r");
    QTest::newRow("blanks around the equals sign")
        << QByteArray("[Options]\nvantoreltop = 900\t\nvantorelleft\t=\t750\n") << QPoint(50, 60)
        << QByteArray("[Options]\nvantoreltop = 450\nvantorelleft\t=\t300\n");
    QTest::newRow("new keys go after the section's last key, before the next section")
        << QByteArray("[Other]\na=1\n[Options]\nalwaysontop=False\n\n[Later]\nvantoreltop=900\n")
        << QPoint(117, 145)
        << QByteArray("[Other]\na=1\n[Options]\nalwaysontop=False\nvantoreltop=450\n"
                      "vantorelleft=300\n\n[Later]\nvantoreltop=900\n");
    QTest::newRow("no section yet, and no line end at the end")
        << QByteArray("[Other]\na=1") << QPoint(117, 145)
        << QByteArray("[Other]\na=1\n\n[Options]\nvantoreltop=450\nvantorelleft=300\n");
    QTest::newRow("a key given twice: the last line counts and changes")
        << QByteArray("[Options]\nvantoreltop=1\nvantoreltop=900\n") << QPoint(117, 60)
        << QByteArray("[Options]\nvantoreltop=1\nvantoreltop=450\nvantorelleft=300\n");
    // An editor that adds no final line end leaves this: the empty value and
    // the added key sit at one offset.
    QTest::newRow("an empty last value without a line end")
        << QByteArray("[Options]\nvantoreltop=") << QPoint(117, 145)
        << QByteArray("[Options]\nvantoreltop=450\nvantorelleft=300\n");
    QTest::newRow("a new section after a last line ending in a lone CR")
        << QByteArray("[Other]\na=1\r") << QPoint(117, 145)
        << QByteArray("[Other]\na=1\r\r[Options]\nvantoreltop=450\nvantorelleft=300\n");
    QTest::newRow("new keys end as the line they follow")
        << QByteArray("[Options]\nalwaysontop=True\r\n") << QPoint(117, 145)
        << QByteArray("[Options]\nalwaysontop=True\r\nvantoreltop=450\r\nvantorelleft=300\r\n");
    QTest::newRow("a section given twice: the last one takes new keys")
        << QByteArray("[Options]\nvantoreltop=900\n[Other]\nb=2\n[Options]\nalwaysontop=True\n")
        << QPoint(117, 60)
        << QByteArray("[Options]\nvantoreltop=450\n[Other]\nb=2\n[Options]\nalwaysontop=True\n"
                      "vantorelleft=300\n");
}

// Through the real store: an end changes the lines of the keys it writes and
// not one other byte.
void TestSettingsStore::handEditedFileKeepsEveryOtherByte()
{
    QFETCH(QByteArray, content);
    QFETCH(QPoint, loadedAt);
    QFETCH(QByteArray, saved);
    writeRaw(content);
    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, loadedAt);
    QCOMPARE(readRaw(), saved);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"Vantorel.conf"}));
}

void TestSettingsStore::keepsTheModeButNoSetIdBits_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("namedThroughProc"); // false: the unnamed file cannot be named
    for (const bool proc : {true, false}) {
        const char* way = proc ? "" : ", named another way";
        QTest::addRow("0640 stays 0640%s", way) << 0640 << 0640 << proc;
        QTest::addRow("0604 stays 0604%s", way) << 0604 << 0604 << proc;
        QTest::addRow("setuid 04755 becomes 0755%s", way) << 04755 << 0755 << proc;
        QTest::addRow("setgid 02775 becomes 0775%s", way) << 02775 << 0775 << proc;
        QTest::addRow("sticky 01666 becomes 0666%s", way) << 01666 << 0666 << proc;
    }
    // Only root may write a file its mode makes read-only.
    QTest::newRow("read-only 0444 stays 0444 when root saves") << 0444 << 0444 << true;
}

void TestSettingsStore::keepsTheModeButNoSetIdBits()
{
#ifdef Q_OS_UNIX
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, namedThroughProc);
    if (before == 0444 && ::geteuid() != 0)
        QSKIP("only root writes a read-only file");
    writeRaw("[Options]\nvantoreltop=900\n");
    QCOMPARE(::chmod(QFile::encodeName(file()).constData(), mode_t(before)), 0);
    const SettingsFile settings(configHome(), namedThroughProc ? QByteArrayLiteral("/proc/self/fd")
                                                               : QByteArrayLiteral("/nowhere"));
    QVERIFY(settings.write({{settings::kWindowTop, QStringLiteral("450")}}));
    QCOMPARE(readRaw(), QByteArray("[Options]\nvantoreltop=450\n"));
    QCOMPARE(modeOf(file()), mode_t(after));
    QCOMPARE(ownerOf(file()), ::geteuid());
#else
    QSKIP("Unix modes");
#endif
}

void TestSettingsStore::firstFileIsOpenToAllLessTheUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("namedThroughProc");
    for (const bool proc : {true, false}) {
        const char* way = proc ? "" : ", named another way";
        QTest::addRow("umask 022 gives 0644%s", way) << 022 << 0644 << proc;
        QTest::addRow("umask 027 gives 0640%s", way) << 027 << 0640 << proc;
        QTest::addRow("umask 077 gives 0600%s", way) << 077 << 0600 << proc;
        QTest::addRow("umask 002 gives 0664%s", way) << 002 << 0664 << proc;
        QTest::addRow("umask 000 gives 0666%s", way) << 000 << 0666 << proc;
    }
}

void TestSettingsStore::firstFileIsOpenToAllLessTheUmask()
{
#ifdef Q_OS_UNIX
    QFETCH(int, umask);
    QFETCH(int, mode);
    QFETCH(bool, namedThroughProc);
    const SettingsFile settings(configHome(), namedThroughProc ? QByteArrayLiteral("/proc/self/fd")
                                                               : QByteArrayLiteral("/nowhere"));
    const mode_t was = ::umask(mode_t(umask));
    const bool written = settings.write({{settings::kWindowTop, QStringLiteral("450")}});
    ::umask(was);
    QVERIFY(written);
    QCOMPARE(readRaw(), QByteArray("\n[Options]\nvantoreltop=450\n").mid(1));
    QCOMPARE(modeOf(file()), mode_t(mode));
#else
    QSKIP("Unix modes");
#endif
}

// A build chroot without /proc: the unnamed file opens but cannot be named
// there, and a named one takes its place, first file or not.
void TestSettingsStore::savesWhenTheUnnamedFileCannotBeNamed()
{
#ifdef Q_OS_UNIX
    const SettingsFile settings(configHome(), "/nowhere");
    QVERIFY(settings.write({{settings::kWindowTop, QStringLiteral("900")}}));
    QCOMPARE(settings.read({settings::kWindowTop}), QStringList({"900"}));
    QVERIFY(settings.write(
        {{settings::kWindowTop, QStringLiteral("450")}, {settings::kWindowLeft, "300"}}));
    QCOMPARE(readRaw(), QByteArray("[Options]\nvantoreltop=450\nvantorelleft=300\n"));
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"Vantorel.conf"}));
#else
    QSKIP("unnamed files as Linux has them");
#endif
}

void TestSettingsStore::leavesAloneWhatAnotherUserCouldHaveMade_data()
{
    // Who owns each thing laid out under the settings home: "mine" (the user
    // running the tests) or "theirs". The home is given to the test as a
    // path under elsewhere().
    QTest::addColumn<QString>("layout");
    QTest::newRow("a link of theirs in their folder to a private file of mine")
        << "their folder, their link to my secret";
    QTest::newRow("a link of mine in their folder") << "their folder, my link to my secret";
    QTest::newRow("a link of theirs in my folder") << "my folder, their link to my secret";
    QTest::newRow("a link of theirs to a large file of mine is not set aside")
        << "their folder, their link to my large file";
    QTest::newRow("a link of theirs to a missing file in a system folder makes none")
        << "their folder, their link to a missing file";
    QTest::newRow("a file of theirs in my folder") << "my folder, their file";
    QTest::newRow("a file of mine in their folder") << "their folder, my file";
    QTest::newRow("a large file of theirs is not set aside") << "my folder, their large file";
    QTest::newRow("a settings home that is a link of theirs") << "their link as the home";
    QTest::newRow("my link into their folder") << "my link as the home, into their folder";
    QTest::newRow("my link to their file") << "my folder, my link to their file";
}

// Root saving through a settings home that another user controls (su
// without "-" keeps XDG_CONFIG_HOME): nothing changes, anywhere, and the
// refusal is said once.
void TestSettingsStore::leavesAloneWhatAnotherUserCouldHaveMade()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, layout);
    const QString base = elsewhere();
    QVERIFY(QDir().mkpath(base + "/sys"));
    const QString secret = base + "/secret";
    writeRaw("my secret\n", secret);
    QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString large = base + "/large";
    writeRaw(paddedFile(100 * 1024), large);
    QString home = base + "/home";
    const QString program = home + "/Cirranox";
    const QString conf = program + "/Vantorel.conf";
    QVERIFY(QDir().mkpath(program));
    const auto theirs = [](const QString& path) { return giveTo(path, kOtherUser, kOtherGroup); };
    if (!theirs(program) || !giveTo(program, ::geteuid(), ::getegid()))
        QSKIP("needs root, to give files to another user");

    if (layout.startsWith("their folder"))
        QVERIFY(theirs(program));
    if (layout.endsWith("link to my secret")) {
        QVERIFY(QFile::link(secret, conf));
    } else if (layout.endsWith("link to my large file")) {
        QVERIFY(QFile::link(large, conf));
    } else if (layout.endsWith("link to a missing file")) {
        QVERIFY(QFile::link(base + "/sys/ld.so.preload", conf));
    } else if (layout == "my folder, my link to their file") {
        const QString their = base + "/their.conf";
        writeRaw("[Options]\nvantoreltop=900\n", their);
        QVERIFY(theirs(their));
        QVERIFY(QFile::link(their, conf));
    } else if (layout.endsWith("large file")) {
        writeRaw(paddedFile(100 * 1024), conf);
    } else {
        writeRaw("[Options]\nvantoreltop=900\n", conf);
    }
    if (layout.contains("their link to") || layout == "my folder, their file" ||
        layout == "my folder, their large file")
        QVERIFY(theirs(conf));
    if (layout == "their link as the home") {
        QVERIFY(QFile::link(home, base + "/linked"));
        QVERIFY(theirs(base + "/linked"));
        home = base + "/linked";
    } else if (layout == "my link as the home, into their folder") {
        QVERIFY(theirs(home));
        QVERIFY(QFile::link(home, base + "/linked"));
        home = base + "/linked";
    }
    const QStringList before = snapshot();

    QTest::ignoreMessage(QtWarningMsg, kRefusal);
    const SettingsFile settings(home);
    QVERIFY(!settings.write({{settings::kWindowTop, QStringLiteral("450")}}));
    QTest::failOnWarning(kRefusal);
    QVERIFY(!settings.write({{settings::kAlwaysOnTop, QStringLiteral("True")}}));
    settings.read({settings::kWindowTop}); // sets nothing aside either
    QCOMPARE(snapshot(), before);
    QVERIFY(!QFileInfo::exists(base + "/sys/ld.so.preload"));
#else
    QSKIP("Unix owners and links");
#endif
}

void TestSettingsStore::anotherUserSavesOnlyTheirOwn_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("their own linked dotfiles are read and written through") << "dotfiles";
    QTest::newRow("a first file is theirs") << "first file";
    // Write and search, but no listing: the save cannot lock it, and still saves.
    QTest::newRow("a folder of theirs they may not list") << "unlisted folder";
    // Before, the rename made it the saver's.
    QTest::newRow("a file of a third user in their folder is left alone, though they may write it")
        << "a third user's file";
}

// As a user who is not root, through the real effective ids.
void TestSettingsStore::anotherUserSavesOnlyTheirOwn()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, layout);
    QTemporaryDir top;
    QCOMPARE(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
    const QString home = top.filePath("home");
    const QString dotfiles = home + "/dotfiles";
    const QString target = layout == "dotfiles" ? dotfiles + "/private/Vantorel.conf"
                                                : home + "/.config/Cirranox/Vantorel.conf";
    if (layout == "dotfiles") {
        QVERIFY(QDir().mkpath(dotfiles + "/config/Cirranox"));
        QVERIFY(QDir().mkpath(dotfiles + "/private"));
        writeRaw("[Options]\nvantoreltop=900\n", target);
        QVERIFY(QFile::link("dotfiles/config", home + "/.config"));
        QVERIFY(QFile::link("../../private/Vantorel.conf",
                            dotfiles + "/config/Cirranox/Vantorel.conf"));
    } else {
        QVERIFY(QDir().mkpath(home + "/.config/Cirranox"));
        if (layout == "a third user's file" || layout == "unlisted folder")
            writeRaw("[Options]\nvantoreltop=900\n", target);
    }
    QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    bool given = giveTo(home, kOtherUser, kOtherGroup);
    while (given && it.hasNext())
        given = giveTo(it.next(), kOtherUser, kOtherGroup);
    if (layout == "a third user's file") {
        given = given && giveTo(target, kOtherUser + 1, kOtherGroup + 1);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    }
    if (!given)
        QSKIP("needs root, to act as another user");
    if (layout == "unlisted folder")
        QCOMPARE(::chmod(QFile::encodeName(home + "/.config/Cirranox").constData(), 0300), 0);
    const QByteArray was = readRaw(target);
    bool written = false;
    {
        const ActingAs other(kOtherUser, kOtherGroup);
        if (!other.active())
            QSKIP("needs root that can act as another user (not fakeroot)");
        if (layout == "a third user's file")
            QTest::ignoreMessage(QtWarningMsg, kRefusal);
        const SettingsFile settings(home + "/.config");
        written = settings.write({{settings::kWindowTop, QStringLiteral("450")}});
    }
    if (layout == "a third user's file") {
        QVERIFY(!written);
        QCOMPARE(readRaw(target), was);
        QCOMPARE(ownerOf(target), kOtherUser + 1);
        return;
    }
    QVERIFY(written);
    QCOMPARE(readRaw(target), QByteArray("[Options]\nvantoreltop=450\n"));
    QCOMPARE(ownerOf(target), kOtherUser);
    if (layout == "dotfiles") {
        QVERIFY(QFileInfo(home + "/.config").isSymLink());
        QVERIFY(QFileInfo(dotfiles + "/config/Cirranox/Vantorel.conf").isSymLink());
    }
#else
    QSKIP("Unix owners and links");
#endif
}

// ~/.config is a link into a dotfiles folder, and the settings file a link
// from there: "../.." climbs from where the link really is.
void TestSettingsStore::linkedFoldersClimbAsTheSystemDoes()
{
#ifdef Q_OS_UNIX
    QTemporaryDir home;
    const QString dotfiles = home.filePath("dotfiles");
    QVERIFY(QDir().mkpath(dotfiles + "/config/Cirranox"));
    QVERIFY(QDir().mkpath(dotfiles + "/private"));
    writeRaw("[Options]\nvantoreltop=900\nvantorelleft=750\n", dotfiles + "/private/Vantorel.conf");
    QVERIFY(QFile::link("dotfiles/config", home.filePath(".config")));
    QVERIFY(
        QFile::link("../../private/Vantorel.conf", dotfiles + "/config/Cirranox/Vantorel.conf"));
    const EnvironmentSetting xdg("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));

    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, QPoint(50, 60));
    QCOMPARE(readRaw(dotfiles + "/private/Vantorel.conf"),
             QByteArray("[Options]\nvantoreltop=450\nvantorelleft=300\n"));
    QVERIFY(!QFileInfo::exists(home.filePath("private")));
    QCOMPARE(QFileInfo(home.filePath(".config")).symLinkTarget(), dotfiles + "/config");
    QVERIFY(QFileInfo(dotfiles + "/config/Cirranox/Vantorel.conf").isSymLink());
#else
    QSKIP("symbolic links as Unix desktops have them");
#endif
}

void TestSettingsStore::staleOrBusyLockNeverHoldsTheEnd_data()
{
    QTest::addColumn<QByteArray>("lockFile"); // an earlier version's lock file, if any
    QTest::addColumn<bool>("folderHeld");     // another process holds the save's lock now
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("an empty lock file left by a kill") << QByteArray("") << false;
    QTest::newRow("a lock file naming a process that is gone")
        << "4194305\ncirranox\n" + host + "\n"
        << false; // above every pid_max
    QTest::newRow("a lock file naming a live cirranox")
        << QByteArray::number(QCoreApplication::applicationPid()) + "\ncirranox\n" + host + "\n"
        << false;
    QTest::newRow("the folder locked by another process for good") << QByteArray() << true;
}

// A wait for a lock would show here as the suite's time limit running out.
void TestSettingsStore::staleOrBusyLockNeverHoldsTheEnd()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, lockFile);
    QFETCH(bool, folderHeld);
    writeRaw("[Options]\nvantoreltop=900\n");
    const QString lock = file() + ".lock";
    if (!folderHeld)
        writeRaw(lockFile, lock);
    // Another open of the folder is another holder, even in this process.
    const int held = ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    if (folderHeld)
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    StorePlatform platform;
    runOnce(platform, QPoint(20, 30));
    ::close(held);
    QCOMPARE(platform.endProgramCalls, 1);
    QCOMPARE(readRaw(), QByteArray("[Options]\nvantoreltop=450\nvantorelleft=300\n"));
    // Nothing of its own left beside the file, and another's lock file untouched.
    QStringList expected{"Vantorel.conf"};
    if (!folderHeld)
        expected.append("Vantorel.conf.lock");
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             expected);
    if (!folderHeld)
        QCOMPARE(readRaw(lock), lockFile);
#else
    QSKIP("the kernel's file locks");
#endif
}

// Another Cirranox holds the folder while it saves its own key; a save that
// starts then waits for it, reads again and keeps that key beside its own.
// The other holder is another open of the folder (a lock of its own, as
// another process's is), released once the save has opened the folder to
// take the lock: it writes then, as a save under way would, and lets go.
void TestSettingsStore::saveWaitsForAnotherSaveUnderWay()
{
#ifdef Q_OS_LINUX
    writeRaw("[Options]\nvantoreltop=900\n");
    const QByteArray native = QFile::encodeName(folder());
    const int held = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    StorePlatform platform;
    MainWindow w(platform);
    w.load();
    w.move(QPoint(20, 30));
    // Watched from here on: the save's own open of the folder is the first.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, native.constData(), IN_OPEN) >= 0);
    const QByteArray other = "[Options]\nvantoreltop=900\ntimezone=Eastern\n";
    const QByteArray otherPath = QFile::encodeName(folder() + "/.other.new");
    std::thread otherSave([&] {
        alignas(inotify_event) char events[4096];
        for (bool folderOpened = false; !folderOpened;) {
            const ssize_t got = ::read(watch, events, sizeof events);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                folderOpened = folderOpened || event->len == 0; // the folder itself
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        const int fd = ::open(otherPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, other.constData(), other.size());
            ::close(fd);
            ::rename(otherPath.constData(), QFile::encodeName(file()).constData());
        }
        ::close(held);
    });
    w.shutDown();
    otherSave.join();
    ::close(watch);
    QCOMPARE(platform.endProgramCalls, 1);
    QCOMPARE(readRaw(),
             QByteArray("[Options]\nvantoreltop=450\ntimezone=Eastern\nvantorelleft=300\n"));
#else
    QSKIP("the kernel's file locks and inotify");
#endif
}

// A save killed after naming its new file but before the rename leaves it
// beside the settings file; the next start clears it, unless a save is under
// way there now.
void TestSettingsStore::halfSavedFileOfAKillIsCleared()
{
#ifdef Q_OS_UNIX
    writeRaw("[Options]\nvantoreltop=900\n");
    const QString pending = folder() + "/.Vantorel.conf.new";
    writeRaw("[Options]\nvantoreltop=1\n", pending);
    const QStringList both{".Vantorel.conf.new", "Vantorel.conf"};
    const QStringList one{"Vantorel.conf"};
    const auto entries = [] {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    StorePlatform platform;
    const int held = ::open(QFile::encodeName(folder()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString("900"));
    ::close(held);
    QCOMPARE(entries(), both);
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString("900"));
    QCOMPARE(entries(), one);
    QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, QPoint(117, 60));
    QCOMPARE(readRaw(), QByteArray("[Options]\nvantoreltop=450\nvantorelleft=300\n"));
    QCOMPARE(entries(), one);
#else
    QSKIP("the kernel's file locks");
#endif
}

void TestSettingsStore::fullDiskLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("no settings home yet") << "nothing";
    QTest::newRow("a settings home without the program's folder") << "home";
    QTest::newRow("a file already there") << "file";
}

// A disk that takes no byte more, as the file size limit makes one.
void TestSettingsStore::fullDiskLeavesNothingBehind()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, before);
    QDir(configHome()).removeRecursively();
    if (before != "nothing")
        QVERIFY(QDir().mkpath(configHome()));
    const QByteArray old("[Options]\nvantoreltop=900\n");
    if (before == "file")
        writeRaw(old);
    const QStringList was = snapshot();
    StorePlatform platform;
    struct rlimit limit;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit full = {0, limit.rlim_max};
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool written = platform.writeSettings({{settings::kWindowTop, QStringLiteral("450")}});
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!written);
    QCOMPARE(QFileInfo::exists(configHome()), before != "nothing");
    QCOMPARE(snapshot(), was);
    QDir().mkpath(configHome());
#else
    QSKIP("the file size limit");
#endif
}

void TestSettingsStore::settingsHomeFollowsTheXdgRules_data()
{
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected"); // empty: nothing is saved
    QTest::newRow("an absolute XDG_CONFIG_HOME")
        << QByteArray("/srv/conf/") << QByteArray("/home/a") << "/srv/conf";
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored")
        << QByteArray("conf") << QByteArray("/home/a") << "/home/a/.config";
    QTest::newRow("an empty XDG_CONFIG_HOME")
        << QByteArray() << QByteArray("/home/a") << "/home/a/.config";
    QTest::newRow("no home at all") << QByteArray() << QByteArray() << "";
    QTest::newRow("a relative XDG_CONFIG_HOME and no home")
        << QByteArray("conf") << QByteArray() << "";
    QTest::newRow("a relative HOME") << QByteArray() << QByteArray("home/a") << "";
}

void TestSettingsStore::settingsHomeFollowsTheXdgRules()
{
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    QCOMPARE(configHome(xdgConfigHome, home).value_or(QString()), expected);
}

void TestSettingsStore::noHomeSavesNothingAndSaysSoOnce()
{
    const EnvironmentSetting xdg("XDG_CONFIG_HOME", std::nullopt);
    const EnvironmentSetting home("HOME", std::nullopt);
    QTemporaryDir cwd;
    const QString wasCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    const bool rootHadConfig = QFileInfo::exists("/.config");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings will not be saved"));
    QTest::failOnWarning(QRegularExpression("settings will not be saved"));
    {
        StorePlatform platform;
        QCOMPARE(runOnce(platform, QPoint(20, 30)).loadedAt, QPoint(117, 145));
        QVERIFY(!platform.writeSetting(settings::kAlwaysOnTop, QStringLiteral("True")));
        StorePlatform next;
        QCOMPARE(next.readSetting(settings::kAlwaysOnTop), QString());
    }
    QDir::setCurrent(wasCurrent);
    QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // Nothing at the root of the file system either (cleared, if a fault put
    // it there, so the next run judges afresh).
    const bool madeAtRoot = !rootHadConfig && QFileInfo::exists("/.config");
    if (madeAtRoot)
        QDir("/.config").removeRecursively();
    QVERIFY(!madeAtRoot);
}

CIRRANOX_UI_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
