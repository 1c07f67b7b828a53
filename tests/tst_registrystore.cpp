// SPDX-License-Identifier: MIT
// The settings in the Windows registry, through the program's own store and
// main window: plain strings under HKEY_CURRENT_USER, and every value of
// another type, size or reach read as missing, so the window starts at its
// usual place and nothing else is lost. Built and run on Windows only, under
// a key of the suite's own.

#include "app/mainwindow.h"
#include "app/messagebox.h"

#include "platform/qtplatform.h"
#include "settings/registrystore.h"
#include "tests/support/uifixture.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

using namespace cirranox;
using namespace cirranox::test;

namespace {

QString suiteKey()
{
    return QStringLiteral("Software\\Cirranox\\Tests\\%1").arg(QCoreApplication::applicationPid());
}

QString optionsKey()
{
    return suiteKey() + QStringLiteral("\\Options");
}

void removeAll()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(suiteKey().utf16()));
}

// Written as another program (or a hand with regedit) would, through QSettings,
// which picks the registry type from the value's.
std::unique_ptr<QSettings> rawStore()
{
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + optionsKey(),
                                       QSettings::NativeFormat);
}

// The value's registry type, REG_NONE when it is missing.
DWORD valueType(const QString& name)
{
    DWORD type = REG_NONE;
    const QString path = optionsKey();
    RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()),
                 reinterpret_cast<const wchar_t*>(name.utf16()), RRF_RT_ANY, &type, nullptr,
                 nullptr);
    return type;
}

// The real store at the suite's key; only the end of the program is recorded.
class StorePlatform : public QtPlatform
{
public:
    StorePlatform() : QtPlatform(makeMessageBox, RegistryStore(optionsKey())) {}
    void endProgram() override { ++endProgramCalls; }
    void keepOnTop(QWidget*, bool onTop) override { keptOnTop += onTop ? 1 : 0; }
    int endProgramCalls = 0;
    int keptOnTop = 0;
};

QPoint runOnce(StorePlatform& platform, QPoint moveTo)
{
    MainWindow w(platform);
    w.load();
    const QPoint loadedAt = w.pos();
    w.move(moveTo);
    w.shutDown();
    return loadedAt;
}

} // namespace

class TestRegistryStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { removeAll(); }
    void cleanupTestCase() { removeAll(); }

    void theProgramsKey();
    void roundTripAsStrings();
    void badValueStillStarts_data();
    void badValueStillStarts();
    void unwritableKeyEndsQuietly();
};

void TestRegistryStore::theProgramsKey()
{
    // Where the installer, the uninstaller and users' scripts look.
    QCOMPARE(registryKeyPath(), QString("Software\\Cirranox\\Vantorel\\Options"));
}

void TestRegistryStore::roundTripAsStrings()
{
    StorePlatform platform;
    QCOMPARE(platform.readSetting(settings::kWindowTop), QString()); // missing reads empty
    runOnce(platform, QPoint(50, 60));
    QCOMPARE(valueType(QStringLiteral("vantoreltop")), DWORD(REG_SZ));
    QCOMPARE(valueType(QStringLiteral("vantorelleft")), DWORD(REG_SZ));
    QCOMPARE(rawStore()->value(QStringLiteral("vantoreltop")), QVariant(QString("900")));
    QCOMPARE(platform.readSettings(
                 {settings::kWindowLeft, settings::kAlwaysOnTop, settings::kWindowTop}),
             QStringList({"750", "", "900"}));
    StorePlatform next;
    QCOMPARE(runOnce(next, QPoint(0, 0)), QPoint(50, 60));
}

void TestRegistryStore::badValueStillStarts_data()
{
    // The top edge as another type or size; the left edge and the keep-on-top
    // choice are good strings beside it.
    QTest::addColumn<QVariant>("top");
    QTest::addColumn<QPoint>("loadedAt");
    const QPoint usualTop(50, 145);
    QTest::newRow("REG_DWORD") << QVariant(int(900)) << usualTop;
    QTest::newRow("REG_QWORD") << QVariant(qlonglong(900)) << usualTop;
    QTest::newRow("REG_MULTI_SZ") << QVariant(QStringList{"900", "750"}) << usualTop;
    QTest::newRow("REG_BINARY holding the text 900")
        << QVariant(QString("900") + QChar(0)) << usualTop;
    QTest::newRow("empty REG_SZ") << QVariant(QString()) << usualTop;
    QTest::newRow("huge REG_SZ") << QVariant(QString("900") +
                                             QString(int(kMaxRegistryValueBytes), u' '))
                                 << usualTop;
    QTest::newRow("a good REG_SZ beside them") << QVariant(QString("900")) << QPoint(50, 60);
}

void TestRegistryStore::badValueStillStarts()
{
    QFETCH(QVariant, top);
    QFETCH(QPoint, loadedAt);
    {
        const auto raw = rawStore();
        raw->setValue(QStringLiteral("vantoreltop"), top);
        raw->setValue(QStringLiteral("vantorelleft"), QStringLiteral("750"));
        raw->setValue(QStringLiteral("alwaysontop"), QStringLiteral("True"));
        raw->sync();
        QCOMPARE(raw->status(), QSettings::NoError);
    }
    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)), loadedAt);
    QCOMPARE(platform.keptOnTop, 1);
    // The end replaced the bad value with a good string, and kept the rest.
    QCOMPARE(valueType(QStringLiteral("vantoreltop")), DWORD(REG_SZ));
    StorePlatform next;
    QCOMPARE(runOnce(next, QPoint(0, 0)), QPoint(20, 30));
    QCOMPARE(next.readSetting(settings::kAlwaysOnTop), QString("True"));
}

void TestRegistryStore::unwritableKeyEndsQuietly()
{
    {
        StorePlatform platform;
        runOnce(platform, QPoint(50, 60));
    }
    // Everyone may read the key, nobody may write it.
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    QVERIFY(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr));
    HKEY key = nullptr;
    const QString path = optionsKey();
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                           WRITE_DAC, &key),
             LONG(ERROR_SUCCESS));
    const LONG set = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly);
    RegCloseKey(key);
    LocalFree(readOnly);
    QCOMPARE(set, LONG(ERROR_SUCCESS));
    HKEY probe = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                      KEY_SET_VALUE, &probe) == ERROR_SUCCESS) {
        RegCloseKey(probe);
        QSKIP("this system does not enforce the key's permissions (Wine does not)");
    }

    StorePlatform platform;
    QCOMPARE(runOnce(platform, QPoint(20, 30)), QPoint(50, 60));
    QCOMPARE(platform.endProgramCalls, 1);
    StorePlatform next;
    QCOMPARE(next.readSettings({settings::kWindowTop, settings::kWindowLeft}),
             QStringList({"900", "750"}));
}

CIRRANOX_UI_TEST_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
