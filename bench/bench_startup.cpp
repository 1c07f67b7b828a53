// SPDX-License-Identifier: MIT
// Start-up costs: the main window's load handler, and, in one run, the real
// program (bench_cirranox, the program with startupprobe.cpp linked in) beside
// the smallest Qt window with a menu and tabs (bench_baseline, same probe):
// when each window is first on screen after the process is started, and the
// resident memory 2 s after the main window shows. Given another build's
// bench_cirranox (built with other flags), it starts that one too in each
// round and sets the two side by side.
// Run: build-test/bench/bench_startup [OTHER_BENCH_CIRRANOX] (with an X display).

#include "app/application.h"
#include "app/mainwindow.h"

#include "tests/support/fakeplatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

using namespace cirranox;

namespace {

constexpr double kSplashTimersMs = 1100;
constexpr double kHandOverMs = 10;

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The starts of one program, by measure.
struct Starts
{
    std::vector<double> splash, shown, rss;
};

// One start of a probed program: milliseconds from its start to the splash
// (-1 without one) and to the main window on screen, and its memory then.
struct Start
{
    double splashMs;
    double mainMs;
    double residentKiB;
};

std::optional<Start> startOnce(const QString& program, const QString& settingsDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsDir);
    p.setProcessEnvironment(env);
    const double startedAt = monotonicMs();
    p.start(program, {});
    if (!p.waitForFinished(30000))
        p.kill();
    const QStringList f = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' ');
    if (f.size() != 3)
        return std::nullopt;
    const double splashAt = f[0].toDouble();
    return Start{splashAt < 0 ? -1 : splashAt - startedAt, f[1].toDouble() - startedAt,
                 f[2].toDouble()};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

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
    std::printf("load handler (MainWindow::load):      %8.3f ms  (target < 20 ms)\n",
                median(loadOnly));
    std::printf("construction + load median:           %8.3f ms\n", median(withConstruction));

    // 2. Real start-ups, the two programs in turn, settings in a throw-away folder.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/bench_cirranox");
    const QString baseline = dir + QStringLiteral("/bench_baseline");
    const QString other = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir settings;
    // Two builds of the program differ by a few milliseconds at most: more
    // rounds to tell them apart.
    const int kStarts = other.isEmpty() ? 7 : 15;
    std::vector<double> splash, shown, rss, baseShown, baseRss;
    Starts others;
    for (int i = 0; i < kStarts; ++i) {
        // The two builds take turns at going first.
        std::optional<Start> o;
        if (!other.isEmpty() && i % 2)
            o = startOnce(other, settings.path());
        const std::optional<Start> s = startOnce(program, settings.path());
        if (!other.isEmpty() && !(i % 2))
            o = startOnce(other, settings.path());
        const std::optional<Start> b = startOnce(baseline, settings.path());
        if (!s || !b || (!other.isEmpty() && !o))
            continue;
        splash.push_back(s->splashMs);
        shown.push_back(s->mainMs);
        rss.push_back(s->residentKiB);
        baseShown.push_back(b->mainMs);
        baseRss.push_back(b->residentKiB);
        if (o) {
            others.splash.push_back(o->splashMs);
            others.shown.push_back(o->mainMs);
            others.rss.push_back(o->residentKiB);
        }
    }
    if (shown.empty()) {
        std::printf("start-up children failed (no display?)\n");
        return 1;
    }
    std::printf("medians of %zu starts each, from process start:\n", shown.size());
    std::printf("baseline window on screen:            %8.1f ms\n", median(baseShown));
    std::printf("splash on screen:                     %8.1f ms  (%+.1f ms against the baseline; "
                "target <= +10)\n",
                median(splash), median(splash) - median(baseShown));
    // The splash holds the screen for its two timers, 1000 + 100 ms, from
    // where the baseline has its window: no start can beat that, and 10 ms is
    // what the hand-over may add.
    const double mainTarget = median(baseShown) + kSplashTimersMs + kHandOverMs;
    std::printf("main window on screen:                %8.1f ms  (target <= %.1f: the baseline's "
                "window + %.0f + %.0f ms)\n",
                median(shown), mainTarget, kSplashTimersMs, kHandOverMs);
    std::printf("resident memory 2 s later, program:   %8.0f KiB\n", median(rss));
    std::printf("resident memory 2 s later, baseline:  %8.0f KiB\n", median(baseRss));
    std::printf("memory ratio:                         %8.3f  (target <= 1.10, aim 1.05)\n",
                median(rss) / median(baseRss));
    if (!others.shown.empty()) {
        std::printf("the other build (%s), in the same rounds:\n", qPrintable(other));
        std::printf("splash on screen:                     %8.1f ms  (this build %+.1f ms)\n",
                    median(others.splash), median(splash) - median(others.splash));
        std::printf("main window on screen:                %8.1f ms  (this build %+.1f ms)\n",
                    median(others.shown), median(shown) - median(others.shown));
        std::printf("resident memory 2 s later:            %8.0f KiB (this build %+.0f KiB)\n",
                    median(others.rss), median(rss) - median(others.rss));
        std::printf("memory ratio to the baseline:         %8.3f\n",
                    median(others.rss) / median(baseRss));
    }
    return 0;
}
