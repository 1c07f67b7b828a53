// SPDX-License-Identifier: MIT
// How long a chart takes to open, and to follow a new answer, beside the
// reference window opening a topic (Reference > Tropical) in the same run:
// medians, and each as a ratio of the topic's. Nothing is asserted.
// Run: build-test/bench/bench_charts (offscreen unless QT_QPA_PLATFORM says otherwise).

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/referencewindow.h"

#include "tests/support/fakeplatform.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace cirranox;

namespace {

constexpr int kRounds = 201;

// The offscreen platform's note on every window raised says nothing here.
void quietRaise(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(message));
}
constexpr int kWarmUp = 10;

// Median of `step` in milliseconds; `after` runs untimed after each round.
double medianMs(const std::function<void()>& step, const std::function<void()>& after)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = -kWarmUp; i < kRounds; ++i) {
        timer.start();
        step();
        QApplication::processEvents(); // the window's first paint
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        after();
        if (i >= 0)
            ms.push_back(elapsed);
    }
    std::nth_element(ms.begin(), ms.begin() + kRounds / 2, ms.end());
    return ms[kRounds / 2];
}

void closeAll(MainWindow& w)
{
    for (ReferenceWindow* window :
         w.findChildren<ReferenceWindow*>(QString(), Qt::FindDirectChildrenOnly))
        delete window;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietRaise);
    QApplication app(argc, argv);
    setUpApplication(app);
    test::FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();
    const auto close = [&] { closeAll(w); };

    const double topic = medianMs(
        [&] { ReferenceWindow::showTopic(ReferenceWindow::Topic::Tropical, platform, &w); }, close);
    const ChartReading wind{ChartKind::WindChill, Units::Imperial, 0, 15};
    const ChartReading heat{ChartKind::HeatIndex, Units::Imperial, 96, 60};
    const double openWind = medianMs(
        [&] {
            ReferenceWindow::showChart(wind.kind, wind.units, wind, platform.locale(), platform,
                                       &w);
        },
        close);
    const double openHeat = medianMs(
        [&] {
            ReferenceWindow::showChart(heat.kind, heat.units, heat, platform.locale(), platform,
                                       &w);
        },
        close);
    // Following: the chart stays open; two answers in turn, so each moves the mark.
    ReferenceWindow::showChart(wind.kind, wind.units, wind, platform.locale(), platform, &w);
    bool second = false;
    const double follow = medianMs(
        [&] {
            second = !second;
            ReferenceWindow::followAnswer(
                second ? ChartReading{ChartKind::WindChill, Units::Imperial, -20, 30} : wind,
                platform.locale(), &w);
        },
        [] {});
    close();

    std::printf("reference window, Tropical topic opened: median %.2f ms over %d\n", topic,
                kRounds);
    std::printf("wind chill chart opened: median %.2f ms, %.2f x the topic\n", openWind,
                openWind / topic);
    std::printf("heat index chart opened: median %.2f ms, %.2f x the topic\n", openHeat,
                openHeat / topic);
    std::printf("wind chill chart following a new answer: median %.2f ms, %.2f x the topic\n",
                follow, follow / topic);
    return 0;
}
