// SPDX-License-Identifier: MIT
// Time of one Convert press, from its handler to the result and unit labels
// written, over many presses; the median is printed, nothing is asserted.

#include "app/convertframe.h"
#include "app/mainwindow.h"

#include "tests/support/fakeplatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace cirranox;

namespace {

constexpr int kPresses = 20001;
constexpr int kWarmUp = 200;

struct Press
{
    const char* option;
    const char* input;
};

// Median time of one press in microseconds. The two presses alternate, so each
// timed press really rewrites the output and both unit labels.
double medianMicroseconds(MainWindow& w, Press first, Press second)
{
    auto* inp = w.findChild<QLineEdit*>(QStringLiteral("inp"));
    auto prepare = [&](Press p) {
        w.findChild<QRadioButton*>(QString::fromLatin1(p.option))->setChecked(true);
        inp->setText(QString::fromLatin1(p.input));
    };
    ConvertFrame* frame = w.convertFrame();
    std::vector<qint64> ns(kPresses);
    QElapsedTimer timer;
    for (int i = -kWarmUp; i < kPresses; ++i) {
        prepare(i % 2 ? second : first);
        timer.start();
        frame->convert();
        const qint64 elapsed = timer.nsecsElapsed();
        if (i >= 0)
            ns[std::size_t(i)] = elapsed;
    }
    std::nth_element(ns.begin(), ns.begin() + kPresses / 2, ns.end());
    return double(ns[kPresses / 2]) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::FakePlatform platform;
    MainWindow w(platform);
    w.load();
    w.show();

    // Kinds near the start and the end of the table, and the compass.
    const struct
    {
        const char* name;
        Press first, second;
    } cases[] = {
        {"F->C / C->F", {"fc", "98.6"}, {"cf", "37"}},
        {"mb->Pa / Pa->mb", {"mmPa", "1013.25"}, {"Pamm", "101325"}},
        {"mph->kts / bearing", {"mphkts", "23"}, {"direc", "200"}},
    };
    for (const auto& c : cases)
        std::printf("convert press (%s): median %.2f us over %d presses\n", c.name,
                    medianMicroseconds(w, c.first, c.second), kPresses);
    return 0;
}
