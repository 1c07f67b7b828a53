// Start-up costs: the main window's load handler, process start to main window
// shown (through the real splash and its timers), and resident memory once
// shown against an empty Qt Widgets window measured in the same run.
// Run: build-test/bench/bench_startup (under xvfb-run for an X display).

#include "mainwindow.h"
#include "splashscreen.h"
#include "style.h"

#include "fakeplatform.h"
#include "memory.h"
#include "qtplatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

using namespace cirranox;

namespace {

// Milliseconds since this process was started by the kernel.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 overall
    const double up = uptime.readAll().split(' ').first().toDouble();
    return (up - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Shows a window, lets it settle, prints one line and quits.
int runChild(QApplication& app, bool baseline)
{
    QtPlatform platform;
    std::unique_ptr<MainWindow> mainWindow;
    QWidget empty;
    if (baseline) {
        empty.resize(328, 276);
        empty.show();
        QTimer::singleShot(300, [&] {
            std::printf("%ld\n", residentKiB());
            app.quit();
        });
        return app.exec();
    }
    double shownAt = -1;
    auto* splash = new SplashScreen(platform, [&]() -> QWidget* {
        mainWindow = std::make_unique<MainWindow>(platform);
        mainWindow->load();
        return mainWindow.get();
    });
    QElapsedTimer sinceSplash;
    sinceSplash.start();
    double splashToShown = -1;
    splash->start();
    splash->show();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (shownAt < 0 && mainWindow && mainWindow->isVisible()) {
            shownAt = msSinceProcessStart();
            splashToShown = double(sinceSplash.nsecsElapsed()) / 1e6;
            QTimer::singleShot(300, [&] {
                std::printf("%.1f %ld %.1f\n", shownAt, residentKiB(), splashToShown);
                std::fflush(stdout);
                std::_Exit(0); // skip the shutdown: it would write settings
            });
        }
    });
    poll.start();
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyApplicationIdentity(app);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--child-startup")))
        return runChild(app, false);
    if (args.contains(QStringLiteral("--child-baseline")))
        return runChild(app, true);

    // 1. The load handler alone, and with the window's construction.
    constexpr int kLoads = 200;
    std::vector<double> loadOnly, withConstruction;
    for (int i = 0; i < kLoads; ++i) {
        test::FakePlatform platform;
        QElapsedTimer t;
        t.start();
        MainWindow w(platform);
        const double constructed = double(t.nsecsElapsed()) / 1e6;
        w.load();
        const double total = double(t.nsecsElapsed()) / 1e6;
        withConstruction.push_back(total);
        loadOnly.push_back(total - constructed);
    }
    std::printf("load handler (MainWindow::load):       %8.3f ms  (target < 20 ms)\n",
                median(loadOnly));
    std::printf("construction + load median:          %8.3f ms\n", median(withConstruction));

    // 2 and 3. Real start-ups in child processes, settings in a throw-away folder.
    QTemporaryDir settings;
    auto child = [&](const char* mode) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        p.waitForFinished(30000);
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' ');
    };
    std::vector<double> shown, rss, base, sinceSplash;
    constexpr int kStarts = 5;
    for (int i = 0; i < kStarts; ++i) {
        const QStringList s = child("--child-startup");
        const QStringList b = child("--child-baseline");
        if (s.size() == 3 && b.size() == 1) {
            shown.push_back(s[0].toDouble());
            sinceSplash.push_back(s[2].toDouble());
            rss.push_back(s[1].toDouble());
            base.push_back(b[0].toDouble());
        }
    }
    if (shown.empty()) {
        std::printf("start-up children failed (no display?)\n");
        return 1;
    }
    std::printf("process start to main window shown:  %8.1f ms\n", median(shown));
    // The splash holds the screen for its two timers, 1000 + 100 ms, from its load.
    std::printf("splash load to main window shown:    %8.1f ms  (%.1f ms after the splash's "
                "1100 ms; target < 60)\n",
                median(sinceSplash), median(sinceSplash) - 1100.0);
    std::printf("resident memory, main window shown:  %8.0f KiB\n", median(rss));
    std::printf("resident memory, empty Qt window:    %8.0f KiB\n", median(base));
    std::printf("ratio:                               %8.3f  (target <= 1.10)\n",
                median(rss) / median(base));
    return 0;
}
