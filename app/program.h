// SPDX-License-Identifier: MIT
#pragma once
// The program's own start and end, as main() runs it: the splash, the main
// window it loads, and the end signals wired to the shutdown.

#include "platform/endsignals.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace cirranox {

class MainWindow;
class Platform;
class SplashScreen;

class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(Platform& platform, QObject* parent = nullptr);
    ~Program() override;

    // Shows the splash, which loads the main window and hands over to it.
    void start();
    // Ends the program as File > Exit does, once; before the main window
    // exists there is no place to save.
    void end();

    MainWindow* mainWindow() const { return mainWindow_.get(); }
    SplashScreen* splash() const;

private:
    Platform& platform_;
    EndSignals endSignals_;
    std::unique_ptr<MainWindow> mainWindow_;
    QPointer<SplashScreen> splash_;
    bool ending_ = false;
};

} // namespace cirranox
