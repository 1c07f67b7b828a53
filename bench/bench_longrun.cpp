// SPDX-License-Identifier: MIT
// A long run with the zone clock ticking faster than real time: the clock's
// timer slot is driven back to back, the fake clock advancing a second a
// tick, with the window shown and repainted. Reports resident memory after a
// warm-up and at the end; memory must not grow.
// Run: build-test/bench/bench_longrun [SECONDS]   (default 600)

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/panels/zoneclockpanel.h"

#include "memory.h"
#include "tests/support/fakeplatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace cirranox;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;

    test::FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    auto* clock = static_cast<ZoneClockPanel*>(w.panel(7));
    auto* zones = w.findChild<QComboBox*>(QStringLiteral("cmbZones"));
    auto* savings = w.findChild<QCheckBox*>(QStringLiteral("chkSavings"));
    if (!zones || !savings) {
        std::printf("the Time tab has no cmbZones/chkSavings\n");
        return 1;
    }
    zones->setCurrentIndex(zones->findText(QStringLiteral("Eastern")));

    long ticks = 0;
    auto tick = [&] {
        platform.instant = platform.instant.addMSecs(1000);
        if (ticks % 7200 == 0) // now and then the user changes their mind
            savings->setChecked(!savings->isChecked());
        clock->showTime();
        QApplication::processEvents(); // repaint what changed
        ++ticks;
    };
    for (int i = 0; i < 20000; ++i)
        tick();
    const long startKiB = residentKiB();

    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < qint64(seconds * 1000))
        for (int i = 0; i < 1000; ++i)
            tick();
    const long endKiB = residentKiB();

    std::printf("ticks:                 %ld (%.1f days of clock time)\n", ticks, ticks / 86400.0);
    std::printf("wall time:             %.0f s\n", elapsed.elapsed() / 1000.0);
    std::printf("resident after warm-up: %ld KiB\n", startKiB);
    std::printf("resident at the end:    %ld KiB (growth %+ld KiB)\n", endKiB, endKiB - startKiB);
    return 0;
}
