// SPDX-License-Identifier: MIT
#pragma once
// The start-up window: shows the name and version for about a second, loads
// the main window while still on screen, then hands over to it.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class SplashScreen;
}

namespace cirranox {

class Platform;

class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    // loadMain creates and loads the main window hidden and returns it.
    SplashScreen(Platform& platform, std::function<QWidget*()> loadMain, QWidget* parent = nullptr);
    ~SplashScreen() override;

    // Centres the window and starts the first timer.
    void start();
    // Builds and loads the main window, hidden, once. Queued by the splash's
    // first paint, so the work is done while the splash waits, not at the
    // hand-over.
    void buildMainWindow();
    // Loads the main window (once) and starts the hand-over timer.
    void loadMainWindow();
    // Hides the splash, shows the main window and destroys the splash.
    void handOver();

    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Platform& platform_;
    std::function<QWidget*()> loadMain_;
    std::unique_ptr<Ui::SplashScreen> ui;
    // The controls by role, filled once after setupUi; beside each, its object name.
    struct Controls
    {
        QLabel* icon = nullptr;        // Image3
        QLabel* productName = nullptr; // Label5
        QLabel* version = nullptr;     // Label7
        QLabel* maker = nullptr;       // Label8
        QLabel* copyright = nullptr;   // Label9: the authorship notice
    } controls_;
    QPixmap background_;
    QTimer timer1_;
    QTimer timer2_;
    QWidget* main_ = nullptr;
    bool built_ = false;
    bool buildQueued_ = false;
    bool handedOver_ = false;
};

} // namespace cirranox
