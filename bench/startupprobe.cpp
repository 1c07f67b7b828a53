// SPDX-License-Identifier: MIT
// Linked into each program bench_startup starts: prints, on one line, when the
// splash and the main window were first exposed on screen (CLOCK_MONOTONIC ms,
// -1 for no splash) and the resident memory 2 s after the main window, then
// ends the process without its shutdown (which would write settings).

#include "memory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kSettleMs = 2000;

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class ExposeProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || mainAt_ >= 0)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        if (window->type() == Qt::SplashScreen) {
            if (splashAt_ < 0)
                splashAt_ = monotonicMs();
            return false;
        }
        mainAt_ = monotonicMs();
        QTimer::singleShot(kSettleMs, this, [this] {
            std::printf("%.2f %.2f %ld\n", splashAt_, mainAt_, residentKiB());
            std::fflush(stdout);
            std::_Exit(0);
        });
        return false;
    }

private:
    double splashAt_ = -1;
    double mainAt_ = -1;
};

void installProbe()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ExposeProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
