// SPDX-License-Identifier: MIT
#include "program.h"

#include "mainwindow.h"
#include "maximiseguard.h"
#include "splashscreen.h"

#include "platform/platform.h"

namespace cirranox {

Program::Program(Platform& platform, QObject* parent) : QObject(parent), platform_(platform)
{
    // Ended from outside (a session's end, Ctrl+C), the program ends as
    // File > Exit ends it.
    connect(&endSignals_, &EndSignals::received, this, &Program::end);
    new MaximiseGuard(platform_, this);
}

Program::~Program()
{
    delete splash_.data(); // still there when the program ended early
}

SplashScreen* Program::splash() const
{
    return splash_;
}

void Program::start()
{
    splash_ = new SplashScreen(platform_, [this]() -> QWidget* {
        mainWindow_ = std::make_unique<MainWindow>(platform_);
        mainWindow_->load();
        return mainWindow_.get();
    });
    splash_->start();
    splash_->show();
}

void Program::end()
{
    if (mainWindow_) {
        mainWindow_->shutDown(); // runs once however often it is asked
        return;
    }
    if (!std::exchange(ending_, true))
        platform_.endProgram();
}

} // namespace cirranox
